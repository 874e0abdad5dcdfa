// The uninstaller: one window, no command line.
#include "platform/qt/app.h"
#include "uninstaller/uninstall_window.h"

int main(int argc, char** argv)
{
    kvr::PlatformInit(argc, argv);
    kvr::LoadUninstallWindow();
    return kvr::RunMessageLoop();
}
