#pragma once
// Deleting a folder with everything in it, or a file, that stands by a
// given name in a base folder of the user's home, without ever reaching
// outside it.
//
// The target (the name in the base folder) is refused, and nothing is
// touched, when the home is not a full path or is the root, when the base
// folder is empty, relative or not in its normal form (no ".",
// "..", doubled or trailing '/'), when the name is not one plain component,
// when the target lies neither inside the user's home nor inside the data
// home, the config home or the desktop folder (each may lie outside the
// home), when it is the home, an XDG base folder, the desktop folder or a
// folder above one, when the target is a symbolic link, or when it lies on
// another file system than its base folder.
//
// Inside the target nothing is followed: a symbolic link is deleted as a
// link, its target left alone; a folder on another file system (a mount
// point) is not entered and stays. Nothing is forced: an item the system
// refuses to delete stays, and so does a read-only file (one that nobody
// may write); no permission is changed. The folders above an item that
// stayed stay too.
#include <string>
#include <vector>

namespace kvr {

enum class DeleteOutcome {
    Deleted,     // the target is gone, with everything in it
    NotFound,    // nothing of the kind asked for stands there
    Refused,     // a guard above refused the target: nothing was touched
    Incomplete,  // the items in Stayed are still there
};

struct DeleteReport {
    DeleteOutcome Outcome = DeleteOutcome::Deleted;
    std::vector<std::string> Stayed;  // full paths, each item before its folder
};

// Which guard above that depends only on the paths (not on what stands
// there: a link, another file system) refuses a target, checked in this
// order; nothing is touched, and the target need not exist.
enum class DeleteRefusal {
    None,             // allowed
    HomeNotFullPath,  // the user's home is not a full path in its normal form
    HomeIsRoot,       // the user's home is the root
    NotFullPath,      // the base folder is not a full path in its normal form, or the name not one component
    Outside,          // it lies outside the home, the data and config homes and the desktop folder (one that is
                      // the root allows nothing)
    HoldsKeptFolder,  // it is, or lies above, the home, an XDG base folder or the desktop folder
};
DeleteRefusal DeleteRefusalInside(const std::string& base, const std::string& name);
bool DeleteAllowedInside(const std::string& base, const std::string& name);

// last, a path relative to the target, names an item deleted after every
// other (and the folders that hold it after their other items).
DeleteReport DeleteFolderInside(const std::string& base, const std::string& name, const std::string& last = "");
DeleteReport DeleteFileInside(const std::string& base, const std::string& name);

}  // namespace kvr
