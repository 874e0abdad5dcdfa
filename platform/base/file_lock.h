#pragma once
// An exclusive lock on a file, held by a process until it ends: the kernel
// releases it however the process ends, so a killed program leaves no stale
// lock behind. The file is created when missing (mode 0600), is never opened
// through a symbolic link, and its contents are never touched: a file the
// user may only read is locked as it is, opened for reading (the lock needs
// no more), and another name of a file (a hard link) is locked as it is.
#include <string>

namespace kvr {

// Takes the lock for the rest of the process's life: true when this process
// holds it (also when it did already), false when another process holds it.
// Programs this one starts do not inherit it. What stands at the path that
// is no ordinary file is cleared first, as the program's own name: a folder
// is set aside whole beside it, a link (never followed) or a special file
// removed; no program holds a lock on any of them. An ordinary file is never
// removed or replaced, for another process may hold it. Clearing is done
// under a lock on the folder, after a second look, so that no process clears
// away the lock file another has just made in place of what both found
// there. What cannot be opened or cleared raises its numbered error (76 path
// not found, 70 permission denied ...).
bool HoldExclusiveLock(const std::string& path);

// True when another process holds the lock; a missing file is not locked.
// Looks only: whatever it takes, it gives back before it returns, and it
// clears nothing: anything but an ordinary file at the path raises its error
// (a link, never followed, or a folder: 70), never waited on.
bool ExclusiveLockHeldElsewhere(const std::string& path);

}  // namespace kvr
