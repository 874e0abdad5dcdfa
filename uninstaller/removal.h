#pragma once
// The removal of an installation, in this order: the install folder with
// everything in it (the user's Dialogues too), the program group (the menu
// file and the directory entry that make it a folder of the desktop's menu,
// then its folder with its entries), and the program's entry on the
// desktop. The install logs, the uninstaller itself, the runtime folder and
// the desktop's shared menu folders stay.
#include <functional>
#include <string>
#include <vector>

namespace kvr {

struct RemovalReport {
    // The install folder, the group's menu file or directory entry, or the
    // group folder was not deleted whole (not there, refused, an item that
    // stayed). The desktop entry's step never sets it.
    bool Errors = false;
    // Nothing was removed: something would have refused part of the
    // removal (the main program running, a link or a place the delete may
    // not touch in place of the install folder, the group's menu file or
    // directory entry or the group folder, a mount point at or below one, a
    // mount table that cannot be read).
    bool Refused = false;
    // Why, one line each: what refused the removal, or what stayed and why.
    // They name paths with their bytes as the file system has them, as the
    // installer's messages do, so that a box shows each path as written.
    std::vector<std::string> Reasons;
};

// Checks first whatever could refuse part of the removal, every check for
// every folder, and removes nothing when anything would; otherwise runs the three steps, and takes
// away the partial files that killed installer runs left beside the
// installation's files on the desktop and in the vendor folder.
RemovalReport RemoveInstallation();

// Test seam: runs once the main program's lock is held, before the install
// folder is deleted. nullptr removes it.
void SetMainProgramLockedHook(std::function<void()> hook);

}  // namespace kvr
