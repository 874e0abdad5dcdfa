#include "uninstaller/removal.h"

#include "core/folders/folders.h"
#include "platform/base/errors.h"
#include "platform/base/file_lock.h"
#include "platform/base/safe_delete.h"

namespace kvr {
namespace {

// Asked through the lock by which a second Kvrmain finds a running one. A
// lock that cannot be asked counts as held.
bool MainProgramRunning()
{
    try {
        return ExclusiveLockHeldElsewhere(MainProgramLockPath());
    } catch (const KvrError&) {
        return true;
    }
}

// InstallDir, the install folder in ProgramFilesDir: never under a running
// main program.
bool RemoveInstallFolder()
{
    if (MainProgramRunning())
        return false;
    return DeleteFolderInside(Folders.ProgramFilesDir, InstalledName::InstallFolder).Outcome ==
           DeleteOutcome::Deleted;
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
