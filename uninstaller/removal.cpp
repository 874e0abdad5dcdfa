#include "uninstaller/removal.h"

#include "core/folders/folders.h"
#include "platform/base/errors.h"
#include "platform/base/file_lock.h"
#include "platform/base/files.h"
#include "platform/base/safe_delete.h"

namespace kvr {
namespace {

std::function<void()> lockedHook;

// Takes the lock by which a second Kvrmain finds a running one, and holds it
// to the end of the program: a Kvrmain started during the removal finds it
// and says so. False when another process holds it (the main program runs),
// or when it cannot be asked. No lock is taken where the delete refuses the
// install folder (a relative path, a link in place of it or of its exe
// folder), nor where there is no exe folder to run from.
bool HoldMainProgramLock()
{
    if (Folders.InstallDir.empty() || Folders.InstallDir[0] != '/' || IsSymbolicLink(Folders.InstallDir) ||
        IsSymbolicLink(InstallPath("/exe")))
        return true;
    try {
        return HoldExclusiveLock(MainProgramLockPath());
    } catch (const KvrError& e) {
        return e.Code() == Err::PathNotFound || e.Code() == Err::FileNotFound;
    }
}

// InstallDir, the install folder in ProgramFilesDir: never under a running
// main program. The lock file goes last, after everything else in the
// folder, so that it stands while anything of the installation does.
bool RemoveInstallFolder()
{
    if (!HoldMainProgramLock())
        return false;
    if (lockedHook)
        lockedHook();
    return DeleteFolderInside(Folders.ProgramFilesDir, InstalledName::InstallFolder, InstalledName::MainProgramLock)
               .Outcome == DeleteOutcome::Deleted;
}

bool RemoveProgramGroup()
{
    return DeleteFolderInside(Folders.ProgramsDir, InstalledName::ProgramGroup).Outcome == DeleteOutcome::Deleted;
}

// A desktop entry that is missing or cannot be deleted is no error.
void RemoveDesktopLink()
{
    DeleteFileInside(Folders.DesktopDir, InstalledName::StartLink);
}

}  // namespace

void SetMainProgramLockedHook(std::function<void()> hook)
{
    lockedHook = std::move(hook);
}

std::int16_t RemoveInstallation()
{
    std::int16_t errorFlag = 0;
    if (!RemoveInstallFolder())
        errorFlag = 1;
    if (!RemoveProgramGroup())
        errorFlag = 1;
    RemoveDesktopLink();
    return errorFlag;
}

}  // namespace kvr
