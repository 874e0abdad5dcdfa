#include "core/folders/folders.h"

#include "core/folders/install_layout.h"
#include "platform/base/mounts.h"
#include "platform/base/xdg_folders.h"

namespace kvr {

FolderState Folders;

std::string GetSpecialFolder(Csidl csidl)
{
    return SpecialFolderPath(csidl);
}

// The "Windows folder" is the vendor folder in the data home; the "System
// folder" is its "runtime" folder. Unlike the platform the program was
// designed for, these paths are not upper-cased: file names are
// case-sensitive here. Each ends with '/'.
std::string GetWindowsDir()
{
    return DataHome() + "/" + InstallLayout::VendorFolder + "/";
}

std::string GetSystemDir()
{
    return GetWindowsDir() + InstallLayout::VendorRuntime + "/";
}

void InitFolders()
{
    Folders.WinDir = GetWindowsDir();
    Folders.SysDir = GetSystemDir();
    Folders.ProgramsDir = GetSpecialFolder(Csidl::CommonPrograms);
    if (Folders.ProgramsDir.empty())
        Folders.ProgramsDir = GetSpecialFolder(Csidl::Programs);
    Folders.MenuMergeDir = MenuMergeFolder();
    Folders.DirectoryEntriesDir = DirectoryEntriesFolder();
    Folders.DesktopDir = GetSpecialFolder(Csidl::Desktop);
    Folders.FontsDir = GetSpecialFolder(Csidl::Fonts);
    Folders.ProgramFilesDir = GetSpecialFolder(Csidl::ProgramFilesX86);
    Folders.WinDrive = MountPointOf(Folders.ProgramFilesDir.empty() ? Folders.WinDir : Folders.ProgramFilesDir);
    if (Folders.ProgramFilesDir.empty())
        Folders.ProgramFilesDir = Folders.WinDrive + "Program Files";
    Folders.InstallDir = Folders.ProgramFilesDir + "/" + InstallLayout::InstallFolder;
}

std::string InstallPath(const std::string& relative)
{
    return Folders.InstallDir + relative;
}

std::string MainProgramLockPath()
{
    return InstallPath(InstallLayout::InExe(InstallLayout::MainProgramLock));
}

std::string RemovedItem::Path() const
{
    return (Base == "/" ? "" : Base) + "/" + Name;
}

std::vector<RemovedItem> RemovedItems()
{
    using namespace InstallLayout;
    const std::string data = "XDG_DATA_HOME", config = "XDG_CONFIG_HOME";
    return {
        {Folders.ProgramFilesDir, InstallFolder, data, true, {Exe, Lib, Isp, Dlg}, InExe(MainProgramLock).substr(1)},
        {Folders.MenuMergeDir, GroupMenu, config, false},
        {Folders.DirectoryEntriesDir, GroupDirectory, data, false},
        {Folders.ProgramsDir, ProgramGroup, data}};
}

}  // namespace kvr
