#include "platform/base/text_editor.h"

#include "platform/base/errors.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace kvr {
namespace {

// How long the opener may take to hand the file to the editor before it is
// taken to be running the editor itself.
constexpr auto kOpenerWait = std::chrono::seconds(5);

// xdg-open's exit statuses for a file it cannot open and for no program
// found to open it.
constexpr int kOpenerFileMissing = 2;
constexpr int kOpenerNoProgram = 3;

// The opener's exit, as the thread that reaps it reports it.
struct OpenerExit {
    std::mutex Lock;
    std::condition_variable Done;
    bool Exited = false;
    int Status = 0;
};

void RaiseSpawnError(int rc)
{
    switch (rc) {
    case ENOENT:
    case ENOTDIR: Raise(Err::FileNotFound);
    case EACCES:
    case EPERM: Raise(Err::PermissionDenied);
    case ENOMEM:
    case EAGAIN: Raise(Err::OutOfMemory);
    default: Raise(Err::DeviceIO);
    }
}

void CheckOpenerStatus(int status)
{
    if (WIFEXITED(status)) {
        int code = WEXITSTATUS(status);
        if (code == 0)
            return;
        if (code == kOpenerFileMissing || code == kOpenerNoProgram)
            Raise(Err::FileNotFound);
    }
    Raise(Err::InvalidCall);
}

}  // namespace

void StartTextEditor(const std::string& path)
{
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp reports a failed exec as its result, so a missing opener
    // is known here.
    if (int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); rc != 0)
        RaiseSpawnError(rc);

    // The opener is reaped in the background whenever it ends, so it leaves
    // no zombie even when it outlives the wait below.
    auto exit = std::make_shared<OpenerExit>();
    std::thread([pid, exit] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        std::lock_guard<std::mutex> lock(exit->Lock);
        exit->Exited = true;
        exit->Status = status;
        exit->Done.notify_all();
    }).detach();

    std::unique_lock<std::mutex> lock(exit->Lock);
    if (exit->Done.wait_for(lock, kOpenerWait, [&] { return exit->Exited; }))
        CheckOpenerStatus(exit->Status);
}

}  // namespace kvr
