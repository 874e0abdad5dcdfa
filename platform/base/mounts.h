#pragma once
// Mounted file systems: what stands in for the drives of the platform the
// program was designed for.
#include <string>
#include <vector>

namespace kvr {

// The mount point of the file system that holds a path (or would hold it:
// the nearest folder above that exists), with a trailing '/'.
std::string MountPointOf(const std::string& path);

// The mount points a user would choose a folder from, sorted: the root, the
// file systems on devices (disks, removable media) and network shares;
// not the kernel's own (proc, sysfs, tmpfs ...).
std::vector<std::string> MountedFileSystems();

}  // namespace kvr
