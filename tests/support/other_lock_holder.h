#pragma once
// Another holder of a file's exclusive lock, as a second process would be:
// locks taken through separate opens of a file exclude each other, in one
// process as in two. The lock goes when the holder does.
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kvr::test {

class OtherLockHolder {
public:
    // Opens (creating) the file, for reading only when it may not write it,
    // and tries the lock; Held() tells whether it got it.
    explicit OtherLockHolder(const std::string& path)
        : fd_(Open(path)), held_(fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0)
    {
    }
    ~OtherLockHolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OtherLockHolder(const OtherLockHolder&) = delete;
    OtherLockHolder& operator=(const OtherLockHolder&) = delete;
    bool Held() const { return held_; }

private:
    static int Open(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    int fd_;
    bool held_;
};

}  // namespace kvr::test
