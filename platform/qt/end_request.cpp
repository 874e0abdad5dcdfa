#include "platform/qt/end_request.h"

#include "platform/base/files.h"
#include "platform/base/terminate.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kvr {
namespace {

int signalPipe[2] = {-1, -1};
bool readingRequests = false;  // the message loop reads the pipe
std::function<void()> endHandler;

// A signal handler may only write: the message loop reads the byte and
// runs the program's handler.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[0], &byte, 1);
}

// The signal becomes a request: its handler writes to the pipe.
void CatchAsRequest(int sig)
{
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(sig, &action, nullptr);
}

void RunEndRequest()
{
    if (endHandler)
        endHandler();
    else
        EndProgram();
}

}  // namespace

void WatchEndRequests()
{
    // The signals are caught from the first call on, before the application
    // object exists too: what arrives meanwhile waits in the pipe.
    if (signalPipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
            return;
        for (int sig : {SIGTERM, SIGHUP})
            CatchAsRequest(sig);
    }
    if (readingRequests || !QCoreApplication::instance())
        return;
    readingRequests = true;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        RunEndRequest();
    });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager&) { RunEndRequest(); });
}

void TreatInterruptAsEndRequest()
{
    WatchEndRequests();
    if (signalPipe[0] >= 0)
        CatchAsRequest(SIGINT);
}

namespace {

// The file being written goes, then the signal ends the program as it would
// have without a handler.
void EndAtOnce(int sig)
{
    RemoveFileBeingWritten();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void EndAtOnceOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = EndAtOnce;
    sigfillset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

void SetEndRequestHandler(std::function<void()> handler)
{
    endHandler = std::move(handler);
}

}  // namespace kvr
