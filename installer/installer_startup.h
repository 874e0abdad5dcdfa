#pragma once
// The installer's start-up and its machine checks.
#include <cstdint>
#include <functional>

namespace kvr {

// Runs once, from the installer's start to the showing of the wizard: the
// setup folder and version, the log's first lines, the folders, the free
// space, the program-files folder, the fonts, a prior installation, the
// background window and the prompt to close other programs, the setup
// folder confirmed (or located by the user), then the wizard, shown without
// waiting. Unattended, it runs the install sequence in the wizard's place.
// Each failed check ends the installer after its own box; any other error
// ends it through the system error box.
void InstallerMain();

// The file system that will hold the installation must have this much
// free space.
constexpr std::uintmax_t MinimumFreeSpace = 20000000;
void CheckDiskSpace();
// The program-files folder ($XDG_DATA_HOME) must be a folder; it is made
// (private, as the XDG rules say) when the user has none yet.
void CheckProgramFilesDir();
// PriorInstall (and UpdateInstall): whether exe/Kvrmain is installed.
void CheckPriorInstall();

// Runs one event of an installer window: the installer's end inside it ends
// the event, and any other error the event leaves ends the installer
// through the system error box.
void RunInstallerEvent(const std::function<void()>& event);
// The system error box for error n, then the end.
[[noreturn]] void ReportSystemError(int n);

}  // namespace kvr
