#include "core/ui/startup.h"
#include "platform/qt/app.h"
#include "write/write_window.h"

int main(int argc, char** argv)
{
    kvr::PlatformInit(argc, argv);
    // Start-up ends by loading the Write window, whose start timer shows it.
    kvr::Main([] { kvr::LoadWriteWindow(); });
    return kvr::RunMessageLoop();
}
