#include "core/folders/folders.h"

#include "platform/base/special_folders.h"

#include <filesystem>
#include <sys/stat.h>

namespace kvr {

FolderState Folders;

namespace {

std::string WithTrailingSlash(std::string p)
{
    if (p.empty() || p.back() != '/')
        p += '/';
    return p;
}

// The mount point of the file system that holds a path (the "drive").
std::string MountPointOf(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path p = path;
    std::error_code ec;
    while (!p.empty() && !fs::exists(p, ec) && p.has_parent_path() && p.parent_path() != p)
        p = p.parent_path();
    struct stat st{};
    if (p.empty() || ::stat(p.c_str(), &st) != 0)
        return "/";
    dev_t dev = st.st_dev;
    while (p.has_parent_path() && p.parent_path() != p) {
        struct stat up{};
        if (::stat(p.parent_path().c_str(), &up) != 0 || up.st_dev != dev)
            break;
        p = p.parent_path();
    }
    return WithTrailingSlash(p.string());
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
    Folders.InstallDir = Folders.ProgramFilesDir + "/Corvane Ismerel";
}

std::string InstallPath(const std::string& relative)
{
    return Folders.InstallDir + relative;
}

}  // namespace kvr
