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

// The names of what an installation makes, each in its folder.
namespace InstalledName {
inline const std::string InstallFolder = "Corvane Ismerel";       // in ProgramFilesDir
inline const std::string VendorFolder = "Corvane Technology";     // in the data home: the "Windows folder"
inline const std::string ProgramGroup = "Corvane Technology";     // in ProgramsDir
inline const std::string StartLink = "Corvane Ismerel.desktop";   // in the group folder and on the desktop
inline const std::string MainProgramLock = "exe/Kvrmain.lock";    // in InstallDir
inline const std::string Uninstaller = "Kvrdrop";                 // in the vendor folder
inline const std::string NewInstallLog = "CorvexInstallNew.log";  // in the vendor folder
inline const std::string UpdateInstallLog = "CorvexInstallUpd.log";
}  // namespace InstalledName

}  // namespace kvr
