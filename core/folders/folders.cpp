/*
 * Fills the shared Folders state once and builds installation paths and lists from it and the
 * InstallLayout names. InitFolders must run before anything else here reads Folders, or
 * InstallPath and the lists get empty folders. RemovedItems, CopiedFiles and ReplacedFiles each
 * build a fresh list on every call. ReplacedFiles also takes in every CopiedFiles entry, so the
 * two lists agree by construction.
 */
#include "core/folders/folders.h"

#include "core/folders/install_layout.h"
#include "platform/base/mounts.h"
#include "platform/base/safe_delete.h"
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
    // The common programs folder is preferred; the user's own is used only when the common one
    // comes back empty.
    Folders.ProgramsDir = GetSpecialFolder(Csidl::CommonPrograms);
    if (Folders.ProgramsDir.empty())
        Folders.ProgramsDir = GetSpecialFolder(Csidl::Programs);
    Folders.MenuMergeDir = MenuMergeFolder();
    Folders.DirectoryEntriesDir = DirectoryEntriesFolder();
    Folders.DesktopDir = GetSpecialFolder(Csidl::Desktop);
    Folders.FontsDir = GetSpecialFolder(Csidl::Fonts);
    Folders.ProgramFilesDir = GetSpecialFolder(Csidl::ProgramFilesX86);
    // With no ProgramFilesX86 folder, the drive is taken from WinDir instead, and the next step
    // puts "Program Files" on it: a WinDrive of "/" gives "/Program Files".
    Folders.WinDrive = MountPointOf(Folders.ProgramFilesDir.empty() ? Folders.WinDir : Folders.ProgramFilesDir);
    if (Folders.ProgramFilesDir.empty())
        Folders.ProgramFilesDir = Folders.WinDrive + "Program Files";
    // InstallDir gets no trailing '/', so the relative paths that InstallPath appends must start
    // with one.
    Folders.InstallDir = Folders.ProgramFilesDir + "/" + InstallLayout::InstallFolder;
}

std::string InstallPath(const std::string& relative)
{
    // This is plain concatenation: "/exe/Corvex.ini" gives InstallDir + "/exe/Corvex.ini", while a
    // name without a leading '/' would run into the folder's name.
    return Folders.InstallDir + relative;
}

std::string MainProgramLockPath()
{
    return InstallPath(InstallLayout::InExe(InstallLayout::MainProgramLock));
}

std::string RemovedItem::Refusal() const
{
    const std::string home = "the home folder HOME=\"" + HomeFolder() + "\"";
    switch (DeleteRefusalInside(Base, Name)) {
    // An empty string means no guard refuses the item.
    case DeleteRefusal::None: return "";
    case DeleteRefusal::HomeNotFullPath: return home + " must be given from the root (/).";
    case DeleteRefusal::HomeIsRoot: return home + " must be a folder of its own, not the root (/).";
    case DeleteRefusal::NotFullPath: return "the folder it lies in is not given from the root (/).";
    case DeleteRefusal::Outside: {
        // With the home a folder of its own, only where the folder Base
        // lies in is the root: the one Variable sets, else (the desktop
        // launcher's) the desktop folder.
        const std::string value = Variable.empty() ? "" : XdgVariable(Variable);
        if (value.empty())
            return "the desktop folder it lies in is the root (/).";
        return Variable + " is set to \"" + value + "\"; it must name a folder other than the root (/).";
    }
    case DeleteRefusal::HoldsKeptFolder:
        return "it is, or holds, the home folder, the desktop folder or a folder an XDG variable names, and those "
               "always stay.";
    }
    // This is reached only for a DeleteRefusal value that none of the cases above lists.
    return "";
}

std::vector<RemovedItem> RemovedItems()
{
    using namespace InstallLayout;
    const std::string data = "XDG_DATA_HOME", config = "XDG_CONFIG_HOME";
    // InExe(MainProgramLock) is "/exe/Kvrmain.lock"; substr(1) drops the leading '/', leaving Last
    // relative to the install folder as "exe/Kvrmain.lock".
    return {
        {Folders.ProgramFilesDir, InstallFolder, data, true, {Exe, Lib, Isp, Dlg}, InExe(MainProgramLock).substr(1)},
        {Folders.MenuMergeDir, GroupMenu, config, false},
        {Folders.DirectoryEntriesDir, GroupDirectory, data, false},
        {Folders.ProgramsDir, ProgramGroup, data},
        {Folders.DesktopDir, StartLink, "", false, {}, {}, true}};
}

std::vector<CopiedFile> CopiedFiles()
{
    using namespace InstallLayout;
    constexpr FileAccess Data = FileAccess::Private, Program = FileAccess::PrivateProgram;
    // The main program and the engine's two data files go into the install folder's exe subfolder.
    const std::string exe = InstallPath(Exe);
    return {{Folders.InstallDir, UsersManual, Data},
            {Folders.InstallDir, Description, Data},
            {exe, MainProgram, Program},
            {exe, SystemFile, Data},
            {exe, MatrixFile, Data},
            {NormalFolder(Folders.WinDir), Uninstaller, Program}};
}

std::vector<ReplacedFile> ReplacedFiles()
{
    using namespace InstallLayout;
    const std::string vendor = NormalFolder(Folders.WinDir);
    std::vector<ReplacedFile> files = {{InstallPath(Exe), FontAlias},
                                       {Folders.DesktopDir, StartLink, false},
                                       {vendor, NewInstallLog},
                                       {vendor, UpdateInstallLog},
                                       {Folders.MenuMergeDir, GroupMenu, false},
                                       {Folders.DirectoryEntriesDir, GroupDirectory, false}};
    // Each group entry lies in the program group folder, which is the program's own folder, so
    // OwnFolder keeps its default of true.
    for (const std::string& entry : GroupEntries)
        files.push_back({InFolder(Folders.ProgramsDir, ProgramGroup), entry});
    // Copied files are added with their own folders, which keeps this list in step with
    // CopiedFiles.
    for (const CopiedFile& copied : CopiedFiles())
        files.push_back({copied.Folder, copied.Name});
    files.push_back({InFolder(vendor, VendorTemp), RepairInstructions});
    return files;
}

}  // namespace kvr
