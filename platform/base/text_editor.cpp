#include "platform/base/text_editor.h"

#include "platform/base/errors.h"

#include <cerrno>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace kvr {

void StartTextEditor(const std::string& path)
{
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp reports a failed exec as its result, so a missing opener
    // is known here.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    switch (rc) {
    case 0: break;
    case ENOENT:
    case ENOTDIR: Raise(Err::FileNotFound);
    case EACCES:
    case EPERM: Raise(Err::PermissionDenied);
    case ENOMEM:
    case EAGAIN: Raise(Err::OutOfMemory);
    default: Raise(Err::DeviceIO);
    }
    // The opener may outlive this call by far (some run the editor in the
    // foreground); reap it in the background so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace kvr
