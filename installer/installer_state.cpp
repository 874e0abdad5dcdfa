/*
 * Defines the shared installer state and the installer's end, and makes the Windows folder and its
 * Temp folder when they are first needed.
 */
#include "installer/installer_state.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/files.h"
#include "platform/base/terminate.h"

namespace kvr {

InstallerState Installer;

void EndInstaller()
{
    EndProgram();
    throw InstallerEnded{};
}

namespace {

void MakeFolderIfMissing(std::string path)
{
    // Drops one trailing '/', so "x/Temp/" is made as "x/Temp"; a path of just "/" is kept as it
    // is.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    MakeOwnFolder(path, FileAccess::Private);
}

}  // namespace

void MakeWindowsFolder()
{
    MakeFolderIfMissing(Folders.WinDir);
}

std::string WindowsTempFolder()
{
    MakeWindowsFolder();
    std::string temp = Folders.WinDir + InstallLayout::VendorTemp;
    MakeFolderIfMissing(temp);
    return temp + "/";
}

}  // namespace kvr
