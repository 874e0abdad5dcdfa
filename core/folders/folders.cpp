#include "core/folders/folders.h"

#include "platform/base/mounts.h"
#include "platform/base/xdg_folders.h"

namespace kvr {

FolderState Folders;

namespace {

std::string WithTrailingSlash(std::string p)
{
    if (p.empty() || p.back() != '/')
        p += '/';
    return p;
}

}  // namespace

std::string GetSpecialFolder(int csidl)
{
    return SpecialFolderPath(csidl);
}

// Unlike the platform the program was designed for, these paths are not
// upper-cased: file names are case-sensitive here.
std::string GetWindowsDir()
{
    return WithTrailingSlash(WindowsDirectory());
}

std::string GetSystemDir()
{
    return WithTrailingSlash(SystemDirectory());
}

void InitFolders()
{
    Folders.WinDir = GetWindowsDir();
    Folders.SysDir = GetSystemDir();
    Folders.ProgramsDir = GetSpecialFolder(Csidl::CommonPrograms);
    if (Folders.ProgramsDir.empty())
        Folders.ProgramsDir = GetSpecialFolder(Csidl::Programs);
    Folders.DesktopDir = GetSpecialFolder(Csidl::Desktop);
    Folders.FontsDir = GetSpecialFolder(Csidl::Fonts);
    Folders.ProgramFilesDir = GetSpecialFolder(Csidl::ProgramFilesX86);
    Folders.WinDrive = MountPointOf(Folders.ProgramFilesDir.empty() ? Folders.WinDir : Folders.ProgramFilesDir);
    if (Folders.ProgramFilesDir.empty())
        Folders.ProgramFilesDir = Folders.WinDrive + "Program Files";
    Folders.InstallDir = Folders.ProgramFilesDir + "/" + InstalledName::InstallFolder;
}

std::string InstallPath(const std::string& relative)
{
    return Folders.InstallDir + relative;
}

std::string MainProgramLockPath()
{
    return InstallPath("/" + InstalledName::MainProgramLock);
}

}  // namespace kvr
