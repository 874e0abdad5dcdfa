#include "core/ui/startup.h"
#include "platform/qt/app.h"

int main(int argc, char** argv)
{
    kvr::PlatformInit(argc, argv);
    // The Write window is not built yet: after the checks of start-up the
    // program leaves through its ordinary exit.
    kvr::Main([] { kvr::CloseProgram(); });
    return kvr::RunMessageLoop();
}
