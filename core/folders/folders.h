#pragma once
// The folders the three programs work in, set once by InitFolders.
#include "platform/base/xdg_folders.h"

#include <string>
#include <vector>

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

// One item of the installation that the uninstaller removes whole: a
// folder with everything in it, or a file.
struct RemovedItem {
    std::string Base, Name;
    std::string Variable;  // the XDG variable that sets the folder Base lies in
    bool Folder = true;
    // Folders of its own that a mount point would cut its removal short at
    // (relative, "/exe"), and the item it deletes last (relative, "" none).
    std::vector<std::string> Subfolders = {};
    std::string Last = {};
    std::string Path() const;  // Base and Name, one '/' between them
    std::string Kind() const { return Folder ? "folder" : "file"; }
};

// The items the uninstaller removes, in the order they go: the install
// folder, whose main program's lock goes last, so that it stands while
// anything of the installation does; then the program group's menu file and
// directory entry before its folder, so that the menu loses the group
// before its entries go. The uninstaller's checks, its mount check and its
// removal read this one list, and the installer refuses a run whose items
// it could not remove.
std::vector<RemovedItem> RemovedItems();

}  // namespace kvr
