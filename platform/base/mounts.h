#pragma once
// Mounted file systems: what stands in for the drives of the platform the
// program was designed for.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvr {

// The mount point of the file system that holds a path (or would hold it:
// the nearest folder above that exists), with a trailing '/'.
std::string MountPointOf(const std::string& path);

// The system's mount table: every mount of the process's view, bind mounts
// (a folder mounted at another place, on the same file system or not) among
// them.
inline constexpr const char* MountTableFile = "/proc/self/mountinfo";

// The mount points the table lists, unescaped, in its order; nullopt when
// the table cannot be read or is not in its form (never taken for a table
// without mounts).
std::optional<std::vector<std::string>> MountTable();
// Test seam: the table's text in place of the file's (nullopt: a table that
// cannot be read); nullptr restores the file.
void SetMountTableSource(std::function<std::optional<std::string>()> source);

// Of the mount points of a table, those at the folder or below it, on whole
// path components ("/a/b" holds "/a/b/c", not "/a/b2"). The table's
// paths are canonical: the folder is compared as the canonical path of the
// folder that holds it followed by its own name (a symbolic link in the
// folder's place is not followed: nothing mounted at its target lies inside
// the folder). Each is named through the folder as given.
std::vector<std::string> MountPointsAtOrBelow(const std::string& folder, const std::vector<std::string>& table);

// Whether a mount point stands at the path: a folder (not a symbolic link)
// on another file system than the folder that holds it, or one the mount
// table lists (a folder bind-mounted from the same file system). A table
// that cannot be read leaves the first answer.
bool IsMountPoint(const std::string& path);

// The mount points a user would choose a folder from, sorted: the root, the
// file systems on devices (disks, removable media) and network shares;
// not the kernel's own (proc, sysfs, tmpfs ...).
std::vector<std::string> MountedFileSystems();

}  // namespace kvr
