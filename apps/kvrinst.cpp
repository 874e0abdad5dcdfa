// The installer. Run from the folder that holds the setup files.
//
//   Kvrinst                    the install wizard
//   Kvrinst --non-interactive  no window and no question: the checks and the
//                              install sequence run straight through, every
//                              message goes to standard error, and the exit
//                              status is 0 only for a complete installation.
//                              scripts/run installs this way.
#include "core/folders/install_layout.h"
#include "installer/installer_startup.h"
#include "installer/installer_state.h"
#include "platform/base/msgbox.h"
#include "platform/base/terminate.h"
#include "platform/qt/app.h"
#include "platform/qt/end_request.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const bool unattended = argc == 2 && std::string(argv[1]) == "--non-interactive";
    if (argc > 1 && !unattended) {
        std::fprintf(stderr, "usage: %s [--non-interactive]\n", kvr::InstallLayout::InstallerProgram.c_str());
        return 2;
    }
    if (unattended)
        kvr::UseNoDisplay();
    kvr::PlatformInit(argc, argv);
    // An end asked from outside ends the installer as its Cancel does, in
    // whatever step it is: each file it writes is replaced whole or not at
    // all, and a later run takes away a copy left half-made.
    kvr::EndAtOnceOnSignals();
    if (unattended) {
        kvr::Installer.Unattended = true;
        kvr::SetMsgBoxHandler(nullptr);
        // Every way the installer ends before the sequence has run through is
        // a failure or a refusal.
        kvr::SetEndProgramHook([] {
            std::fflush(nullptr);
            std::_Exit(1);
        });
        kvr::InstallerMain();
        return kvr::Installer.InstallErrors ? 1 : 0;
    }
    kvr::InstallerMain();
    return kvr::RunMessageLoop();
}
