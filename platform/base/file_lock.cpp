#include "platform/base/file_lock.h"

#include "platform/base/files.h"

#include <cerrno>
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
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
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

}  // namespace

bool HoldExclusiveLock(const std::string& path)
{
    if (HeldLocks().contains(path))
        return true;
    int fd = OpenLockFile(path, O_RDWR | O_CREAT);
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
