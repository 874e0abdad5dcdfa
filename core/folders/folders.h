#pragma once
// The folders the three programs work in, set once by InitFolders.
#include "platform/base/xdg_folders.h"

#include <string>

namespace kvr {

// One instance, Folders. Owner: InitFolders.
struct FolderState {
    std::string WinDir;    // trailing '/'
    std::string SysDir;    // trailing '/'
    std::string WinDrive;  // the mount point holding ProgramFilesDir, trailing '/'
    std::string ProgramsDir;
    std::string MenuMergeDir;         // the menu files that add sub-menus to the desktop's menu
    std::string DirectoryEntriesDir;  // the entries that name those sub-menus
    std::string DesktopDir;
    std::string FontsDir;
    std::string ProgramFilesDir;
    std::string InstallDir;  // no trailing separator
};
extern FolderState Folders;

std::string GetSpecialFolder(Csidl csidl);
std::string GetWindowsDir();
std::string GetSystemDir();
void InitFolders();

// A file of the install folder: InstallPath("/exe/Corvex.ini").
std::string InstallPath(const std::string& relative);

// The file whose lock the running main program holds: one Kvrmain per
// install folder, and no uninstall under a running one.
std::string MainProgramLockPath();

}  // namespace kvr
