#pragma once
// Mounted file systems: what stands in for the drives of the platform the
// program was designed for.
#include <functional>
#include <string>
#include <vector>

namespace kvr {

// The mount point of the file system that holds a path (or would hold it:
// the nearest folder above that exists), with a trailing '/'.
std::string MountPointOf(const std::string& path);

// Whether a mount point stands at the path: a folder (not a symbolic link)
// on another file system than the folder that holds it.
bool IsMountPoint(const std::string& path);
// Test seam: answers in its place (nullptr restores the real answer).
void SetMountPointCheck(std::function<bool(const std::string& path)> check);

// The mount points a user would choose a folder from, sorted: the root, the
// file systems on devices (disks, removable media) and network shares;
// not the kernel's own (proc, sysfs, tmpfs ...).
std::vector<std::string> MountedFileSystems();

}  // namespace kvr
