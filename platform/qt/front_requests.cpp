// The requests of a second start on a plain local socket: Qt's own would
// bring in its network library and all that it loads, at every start, for
// this one connection.
#include "platform/qt/front_requests.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kvr {
namespace {

// How long a start waits for the running program to connect and to answer.
constexpr int kAnswerWaitMs = 5000;
constexpr char kBroughtToFront = '1';

// A listening socket and its file; closing removes the file.
class Server : public QObject {
public:
    Server(int fd, QByteArray path) : fd_(fd), path_(std::move(path)), notifier_(fd, QSocketNotifier::Read)
    {
        setParent(QCoreApplication::instance());
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { AnswerRequests(); });
    }
    ~Server() override
    {
        notifier_.setEnabled(false);
        ::close(fd_);
        ::unlink(path_.constData());
    }
    std::function<void()> OnRequest;

private:
    // Each connection is one request: it is answered once the program is in
    // front, and closed.
    void AnswerRequests()
    {
        while (true) {
            int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            if (OnRequest)
                OnRequest();
            // An asker that has gone must not end this program with SIGPIPE.
            (void)!::send(client, &kBroughtToFront, 1, MSG_NOSIGNAL);
            ::close(client);
        }
    }
    int fd_;
    QByteArray path_;
    QSocketNotifier notifier_;
};

struct Listener {
    std::string Key;
    QPointer<Server> Answering;
};

Listener& FrontListener()
{
    static Listener listener;
    return listener;
}

// In the runtime folder, which only the user can enter ("" when there is
// none); the name is a digest of the key, so any key fits a socket's path.
QString SocketPath(const std::string& key)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256);
    return folder + "/kvr-" + QString::fromLatin1(digest.toHex().left(32));
}

// A new local socket, not yet bound or connected, and the address of the
// path; -1 when the path does not fit an address or no socket could be made.
int NewSocket(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// A socket listening at the path, only the user may connect; -1 when none
// could be made.
int Listen(const QByteArray& path)
{
    sockaddr_un address;
    int fd = NewSocket(path, address);
    if (fd < 0)
        return -1;
    const auto* a = reinterpret_cast<const sockaddr*>(&address);
    bool bound = ::bind(fd, a, sizeof address) == 0;
    if (!bound && errno == EADDRINUSE) {
        ::unlink(path.constData());  // left by a program that ended
        bound = ::bind(fd, a, sizeof address) == 0;
    }
    if (!bound || ::chmod(path.constData(), S_IRWXU) != 0 || ::listen(fd, 16) != 0) {
        if (bound)
            ::unlink(path.constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits until the socket is ready for the events or the time is up.
bool WaitFor(int fd, short events)
{
    pollfd p{fd, events, 0};
    int r;
    do
        r = ::poll(&p, 1, kAnswerWaitMs);
    while (r < 0 && errno == EINTR);
    return r > 0;
}

// Connects to the socket at the path, waiting a few seconds at most: the
// connected socket, or -1.
int Connect(const QByteArray& path)
{
    sockaddr_un address;
    int fd = NewSocket(path, address);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    int error = 0;
    socklen_t length = sizeof error;
    if (errno == EAGAIN && WaitFor(fd, POLLOUT) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
        error == 0)
        return fd;
    ::close(fd);
    return -1;
}

bool InTaskbar(const QWidget* w)
{
    return w->isVisible() && w->windowType() != Qt::Tool;
}

}  // namespace

bool ListenForFrontRequests(const std::string& key, std::function<void()> onRequest)
{
    Listener& l = FrontListener();
    if (l.Answering && l.Key == key) {
        l.Answering->OnRequest = std::move(onRequest);
        return true;
    }
    delete l.Answering.data();  // closing removes its socket
    QByteArray path = QFile::encodeName(SocketPath(key));
    int fd = Listen(path);
    if (fd < 0)
        return false;
    l.Key = key;
    l.Answering = new Server(fd, path);
    l.Answering->OnRequest = std::move(onRequest);
    return true;
}

bool AskToComeToFront(const std::string& key)
{
    int fd = Connect(QFile::encodeName(SocketPath(key)));
    if (fd < 0)
        return false;
    char answer = 0;
    ssize_t got = -1;
    while (WaitFor(fd, POLLIN) && (got = ::read(fd, &answer, 1)) < 0 && (errno == EINTR || errno == EAGAIN)) {
    }
    ::close(fd);
    return got == 1 && answer == kBroughtToFront;
}

void BringProgramToFront()
{
    QWidget* target = QApplication::activeModalWidget();
    if (!target) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (bool minimized : {false, true}) {
            for (QWidget* w : windows)
                if (!target && InTaskbar(w) && w->isMinimized() == minimized)
                    target = w;
        }
    }
    if (!target)
        return;
    if (target->isMinimized())
        target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->show();
    target->raise();
    target->activateWindow();
}

}  // namespace kvr
