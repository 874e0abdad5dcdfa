#include "uninstaller/removal.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/errors.h"
#include "platform/base/file_lock.h"
#include "platform/base/files.h"
#include "platform/base/mounts.h"
#include "platform/base/safe_delete.h"

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace kvr {
namespace {

std::function<void()> lockedHook;

// The stayed items the box names at most.
constexpr std::size_t kNamedItems = 10;

// Takes the lock by which a second Kvrmain finds a running one, and holds it
// to the end of the program: a Kvrmain started during the removal finds it
// and says so. False when another process holds it (the main program runs),
// or when it cannot be asked. No lock is taken through a link in place of
// the exe folder, nor where there is no exe folder to run from.
bool HoldMainProgramLock()
{
    if (IsSymbolicLink(InstallPath(InstallLayout::Exe)))
        return true;
    try {
        return HoldExclusiveLock(MainProgramLockPath());
    } catch (const KvrError& e) {
        return e.Code() == Err::PathNotFound || e.Code() == Err::FileNotFound;
    }
}

// What a mount point would cut short the removal of: the targets and their
// own subfolders.
std::vector<std::string> OwnedPaths()
{
    std::vector<std::string> paths;
    for (const RemovedItem& target : RemovedItems()) {
        if (target.Optional)
            continue;
        paths.push_back(target.Path());
        for (const std::string& sub : target.Subfolders)
            paths.push_back(target.Path() + sub);
    }
    return paths;
}

std::string MountPointReason(const std::string& folder)
{
    return folder + " is the mount point of a file system or of a folder mounted there, which the uninstaller does not "
                    "remove: unmount it, then uninstall again.";
}

// A mount table that cannot be read is never taken for one without mounts.
std::string MountTableReason()
{
    return std::string(MountTableFile) +
           " could not be read, so the uninstaller cannot tell whether anything is mounted in the folders it would "
           "remove.";
}

// Why a removal target may not be removed, "" when it may.
std::string TargetRefusal(const RemovedItem& target)
{
    if (const std::string refusal = target.Refusal(); !refusal.empty())
        return "The " + target.Kind() + " " + target.Path() +
               " lies outside the folders the uninstaller may remove from: " + refusal;
    if (IsSymbolicLink(target.Path()))
        return target.Path() + " is a symbolic link, not a " + target.Kind() +
               " of the installation: remove the link, then uninstall again.";
    return "";
}

// What would refuse part of the removal, every check for every folder made
// before anything goes.
std::vector<std::string> RefusalReasons()
{
    std::vector<std::string> reasons;
    std::vector<std::string> refused;
    for (const RemovedItem& target : RemovedItems()) {
        if (target.Optional)
            continue;
        if (std::string reason = TargetRefusal(target); !reason.empty()) {
            reasons.push_back(std::move(reason));
            refused.push_back(target.Path());
        }
    }
    // Every mount at or below a folder, found in the mount table (which
    // lists a folder bind-mounted from the same file system too) and by the
    // file system a folder is on, each named once; nothing is asked through
    // a folder refused above.
    std::optional<std::vector<std::string>> table;
    bool tableRead = false;
    std::vector<std::string> mounts;
    const auto found = [&](const std::string& mount) {
        if (std::find(mounts.begin(), mounts.end(), mount) == mounts.end())
            mounts.push_back(mount);
    };
    for (const std::string& folder : OwnedPaths()) {
        const bool throughRefused = std::any_of(refused.begin(), refused.end(), [&](const std::string& r) {
            return folder == r || folder.rfind(r + "/", 0) == 0;
        });
        if (throughRefused)
            continue;
        if (!tableRead) {
            table = MountTable();
            tableRead = true;
            if (!table)
                reasons.push_back(MountTableReason());
        }
        if (IsMountPoint(folder))
            found(folder);
        if (table)
            for (const std::string& mount : MountPointsAtOrBelow(folder, *table))
                found(mount);
    }
    for (const std::string& mount : mounts)
        reasons.push_back(MountPointReason(mount));
    if (reasons.empty() && !HoldMainProgramLock())
        reasons.push_back("Corvane Ismerel is running: close it, then uninstall again.");
    return reasons;
}

// Why an item stayed.
std::string StayedReason(const std::string& path)
{
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0)
        return "it could not be deleted";
    if (!S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode) && (st.st_mode & 0222) == 0)
        return "it is read-only";
    if (IsMountPoint(path))
        return "a file system or a folder is mounted there";
    return "it could not be deleted";
}

// The items that stayed for a reason of their own (not a folder that only
// holds one that stayed), each with its reason.
void AddStayed(const std::vector<std::string>& stayed, std::vector<std::string>& reasons)
{
    std::vector<std::string> own;
    for (const std::string& path : stayed)
        if (std::none_of(stayed.begin(), stayed.end(),
                         [&](const std::string& other) { return other.rfind(path + "/", 0) == 0; }))
            own.push_back(path);
    for (std::size_t i = 0; i < own.size() && i < kNamedItems; ++i)
        reasons.push_back(own[i] + " stayed: " + StayedReason(own[i]) + ".");
    if (own.size() > kNamedItems)
        reasons.push_back("... and " + std::to_string(own.size() - kNamedItems) + " more.");
}

DeleteReport DeleteTarget(const RemovedItem& target)
{
    return target.Folder ? DeleteFolderInside(target.Base, target.Name, target.Last)
                         : DeleteFileInside(target.Base, target.Name);
}

// Deletes one of the targets: true when it is gone whole; else its reasons
// are added. An optional target is deleted when it can be, and never adds
// a reason.
bool RemoveTarget(const RemovedItem& target, std::vector<std::string>& reasons)
{
    const DeleteReport report = DeleteTarget(target);
    if (target.Optional)
        return true;
    switch (report.Outcome) {
    case DeleteOutcome::Deleted: return true;
    case DeleteOutcome::NotFound: reasons.push_back(target.Path() + " was not found."); break;
    case DeleteOutcome::Refused: reasons.push_back(target.Path() + " could not be removed safely."); break;
    case DeleteOutcome::Incomplete: AddStayed(report.Stayed, reasons); break;
    }
    return false;
}

// Whether the file lies in a folder the removal takes whole.
bool InRemovedFolder(const ReplacedFile& file)
{
    const std::vector<RemovedItem> targets = RemovedItems();
    return std::any_of(targets.begin(), targets.end(), [&](const RemovedItem& target) {
        return target.Folder && (file.Folder == target.Path() || file.Folder.rfind(target.Path() + "/", 0) == 0);
    });
}

// Removes a new file a killed installer run left, name in folder, under the
// guards of DeleteFileInside, when it is an ordinary file; anything else at
// the name (a folder, a link, a FIFO) is none of a kill's leaving and stays,
// as the installer's next run leaves it.
void RemovePartialFile(const std::string& folder, const std::string& name)
{
    struct stat st = {};
    if (::lstat(InFolder(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
        DeleteFileInside(folder, name);
}

// What killed installer runs left half written beside the files the
// installation writes whole outside the folders the removal takes whole:
// each file's new file, its name and ".new", beside the group's menu file
// and directory entry and the desktop launcher, which the removal takes,
// and beside the install logs, the uninstaller and the copy of the repair
// instructions in the vendor folder's Temp, which stay. The program's own
// folders among those are the vendor folder and its Temp: nothing is
// reached through a link in the place of either. Nothing else in those
// folders goes: the user's files that only look like a new file stay.
void RemovePartialFilesLeft()
{
    const std::string vendor = NormalFolder(Folders.WinDir);
    for (const ReplacedFile& file : ReplacedFiles()) {
        if (InRemovedFolder(file))
            continue;
        if (file.OwnFolder && (IsSymbolicLink(vendor) || IsSymbolicLink(file.Folder)))
            continue;
        RemovePartialFile(file.Folder, file.Name + ".new");
    }
}

}  // namespace

void SetMainProgramLockedHook(std::function<void()> hook)
{
    lockedHook = std::move(hook);
}

RemovalReport RemoveInstallation()
{
    RemovalReport report;
    report.Reasons = RefusalReasons();
    if (!report.Reasons.empty()) {
        report.Errors = true;
        report.Refused = true;
        return report;
    }
    if (lockedHook)
        lockedHook();
    for (const RemovedItem& target : RemovedItems())
        if (!RemoveTarget(target, report.Reasons))
            report.Errors = true;
    RemovePartialFilesLeft();
    return report;
}

}  // namespace kvr
