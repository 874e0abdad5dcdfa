#include "platform/base/file_lock.h"

#include "platform/base/files.h"

#include <cerrno>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvr {
namespace {

// The locks this process holds, by path. Their files stay open until the
// process ends.
std::map<std::string, int>& HeldLocks()
{
    static std::map<std::string, int> held;
    return held;
}

// Opens the lock file itself, never a link to another file, and never waits
// on a special file put in its place: either is refused as access denied.
int OpenLockFile(const std::string& path, int flags)
{
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        if (errno == ELOOP)
            errno = EACCES;
        return -1;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// Opens the lock file to lock it: for reading and writing, made when
// missing, or, a file the user may only read (restored from a read-only
// copy, say), for reading, which the lock needs no more than. -1 with errno
// set when neither opens.
int OpenToLock(const std::string& path)
{
    int fd = OpenLockFile(path, O_RDWR | O_CREAT);
    if (fd < 0 && errno == EACCES) {
        fd = OpenLockFile(path, O_RDONLY);
        if (fd < 0 && errno == ENOENT)
            errno = EACCES;  // the file could not be made
    }
    return fd;
}

// Whether something other than an ordinary file stands at the path (a
// folder, a link, a special file). Leaves errno as it was.
bool NoFileStandsAt(const std::string& path)
{
    const int saved = errno;
    struct stat st = {};
    const bool other = ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    errno = saved;
    return other;
}

// Clears what stands at the lock's name that is no ordinary file, holding
// the lock of the folder it stands in meanwhile. Every program that clears
// the name does so under that lock and only after looking again, so none
// can take away a lock file that another has just made and locked in the
// place of what it cleared. An ordinary file is never cleared: another
// program may hold it.
void ClearLockName(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        RaiseOpenError(folder, errno);
    try {
        if (::flock(dir, LOCK_EX) != 0)
            RaiseErrno(errno);
        ClearNonFile(path);
    } catch (...) {
        ::close(dir);
        throw;
    }
    ::close(dir);
}

}  // namespace

bool HoldExclusiveLock(const std::string& path)
{
    if (HeldLocks().contains(path))
        return true;
    int fd = OpenToLock(path);
    if (fd < 0 && NoFileStandsAt(path)) {
        ClearLockName(path);
        fd = OpenToLock(path);
    }
    if (fd < 0)
        RaiseOpenError(path, errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return false;
        RaiseErrno(e);
    }
    HeldLocks()[path] = fd;
    return true;
}

bool ExclusiveLockHeldElsewhere(const std::string& path)
{
    if (HeldLocks().contains(path))
        return false;
    int fd = OpenLockFile(path, O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        RaiseOpenError(path, errno);
    }
    // A shared lock is refused only while someone holds the exclusive one;
    // closing the file gives a granted one back.
    bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace kvr
