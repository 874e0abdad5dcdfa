#pragma once
// The folders the three programs work in, set once by InitFolders.
#include "platform/base/files.h"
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
    std::string Variable;  // the XDG variable that sets the folder Base lies in ("" the desktop folder)
    bool Folder = true;
    // Folders of its own that a mount point would cut its removal short at
    // (relative, "/exe"), and the item it deletes last (relative, "" none).
    std::vector<std::string> Subfolders = {};
    std::string Last = {};
    // An item the installation may lack or the user may have taken over
    // (the desktop launcher): the uninstaller checks nothing of it before
    // the removal, deletes it when it can, and one that is missing or
    // stays is no error. The installer checks it as it checks the others.
    bool Optional = false;
    std::string Path() const { return InFolder(Base, Name); }
    std::string Kind() const { return Folder ? "folder" : "file"; }
    // Why the uninstaller could not remove it, from the cause the guards of
    // the deletion find, worded for the user to follow the words that name
    // the item and a colon; "" when no guard refuses it. The installer's
    // refusal at its start and the uninstaller's both say it.
    std::string Refusal() const;
};

// The items the uninstaller removes, in the order they go: the install
// folder, whose main program's lock goes last, so that it stands while
// anything of the installation does; then the program group's menu file and
// directory entry before its folder, so that the menu loses the group
// before its entries go; last the desktop launcher. The uninstaller's
// checks, its mount check and its removal read this one list, and the
// installer refuses a run whose items it could not remove.
std::vector<RemovedItem> RemovedItems();

// A file the installer copies from the setup folder, where it has the same
// name, into a folder of the installation.
struct CopiedFile {
    std::string Folder, Name;
    FileAccess Access;  // the user's own, whatever the setup file's modes
    std::string Path() const { return InFolder(Folder, Name); }
};

// In the order they are copied: the manual and the description, the main
// program and the engine's data files; the uninstaller goes last, into the
// vendor folder, where it outlives the installation it removes.
std::vector<CopiedFile> CopiedFiles();

// A file the installation writes whole (ReplaceFile, FileCopy), which a
// killed run can leave its new file beside: its name and ".new".
struct ReplacedFile {
    std::string Folder, Name;
    // Folder is the program's own (the install folder's, the group folder,
    // the vendor folder): never entered through a link in its place. The
    // desktop and the menu's folders are the user's.
    bool OwnFolder = true;
    std::string Path() const { return InFolder(Folder, Name); }
};

// Every one of them: the font alias file, the program group's entries, the
// desktop launcher, the install logs, the group's menu file and directory
// entry, the files the installer copies (CopiedFiles), and the repair
// instructions it copies into the vendor folder's Temp. The installer takes away their new files before it
// writes, and the uninstaller those of the files it does not remove with
// their folder. The shared folders the installer writes into (the desktop,
// the menu's) and the vendor folder hold nothing else of the program's.
std::vector<ReplacedFile> ReplacedFiles();

}  // namespace kvr
