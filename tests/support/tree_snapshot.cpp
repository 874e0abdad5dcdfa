/*
 * Records each path below a folder, relative to it, with a one-line description, so two snapshots
 * compare with ==. Without and KeepShared trim such maps by path before comparing.
 */
#include "tests/support/tree_snapshot.h"

#include "tests/support/temp_home.h"

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

namespace kvr::test {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::directory_entry& entry)
{
    struct stat st = {};
    ::lstat(entry.path().c_str(), &st);
    char mode[8];
    // Keeps only the permission, setuid, setgid and sticky bits, so a st_mode of 0100644 prints as
    // "0644".
    std::snprintf(mode, sizeof mode, "%04o", st.st_mode & 07777);
    // This is tested before is_directory, which follows links, so a link to a folder is recorded
    // as a link.
    if (entry.is_symlink())
        return "link -> " + fs::read_symlink(entry.path()).string();
    if (entry.is_directory())
        return std::string("folder ") + mode;
    return std::string("file ") + mode + ": " + ReadFile(entry.path().string());
}

}  // namespace

TreeSnapshot SnapshotTree(const std::string& folder)
{
    TreeSnapshot snapshot;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
        snapshot[fs::relative(it->path(), folder).string()] = Describe(*it);
    return snapshot;
}

TreeSnapshot Without(TreeSnapshot snapshot, const std::string& relative)
{
    // Drops the item and everything below it but not a sibling sharing the prefix: "home" removes
    // "home/a" and keeps "homes".
    std::erase_if(snapshot,
                  [&](const auto& item) { return item.first == relative || item.first.rfind(relative + "/", 0) == 0; });
    return snapshot;
}

void KeepShared(TreeSnapshot& a, TreeSnapshot& b)
{
    // The copy is taken before a is trimmed, so b is matched against a's original keys.
    const TreeSnapshot first = a;
    std::erase_if(a, [&](const auto& item) { return !b.contains(item.first); });
    std::erase_if(b, [&](const auto& item) { return !first.contains(item.first); });
}

}  // namespace kvr::test
