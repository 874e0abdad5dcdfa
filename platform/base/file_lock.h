#pragma once
// An exclusive lock on a file, held by a process until it ends: the kernel
// releases it however the process ends, so a killed program leaves no stale
// lock behind. The file is created when missing (mode 0600), is never opened
// through a symbolic link, and its contents are never touched.
#include <string>

namespace kvr {

// Takes the lock for the rest of the process's life: true when this process
// holds it (also when it did already), false when another process holds it.
// Programs this one starts do not inherit it. A file that cannot be opened
// raises its numbered error (76 path not found, 70 permission denied ...).
bool HoldExclusiveLock(const std::string& path);

// True when another process holds the lock; a missing file is not locked.
// Looks only: whatever it takes, it gives back before it returns.
bool ExclusiveLockHeldElsewhere(const std::string& path);

}  // namespace kvr
