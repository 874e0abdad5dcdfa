#pragma once
// Everything below a folder, to compare before and after a step: each
// item's path (relative to the folder) with its kind, its permission bits
// and a file's bytes or a link's target. Links are recorded, never followed.
#include <map>
#include <string>

namespace kvr::test {

using TreeSnapshot = std::map<std::string, std::string>;

TreeSnapshot SnapshotTree(const std::string& folder);

// The snapshot without the item at relative and everything below it.
TreeSnapshot Without(TreeSnapshot snapshot, const std::string& relative);

// Two snapshots without the items that only one of them holds (a Library's
// "isp/" and "dlg/" without a file whose twin is gone).
void KeepShared(TreeSnapshot& a, TreeSnapshot& b);

}  // namespace kvr::test
