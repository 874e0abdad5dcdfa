#include "platform/qt/front_requests.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace kvr {
namespace {

// How long a start waits for the running program to connect and to answer.
constexpr int kAnswerWaitMs = 5000;
const QByteArray kBroughtToFront = "1";

struct Listener {
    std::string Key;
    QPointer<QLocalServer> Server;
    std::function<void()> OnRequest;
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

// Each connection is one request: it is answered once the program is in
// front, and closed.
void AnswerRequests(QLocalServer* server)
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (FrontListener().OnRequest)
            FrontListener().OnRequest();
        socket->write(kBroughtToFront);
        socket->disconnectFromServer();
    }
}

bool InTaskbar(const QWidget* w)
{
    return w->isVisible() && w->windowType() != Qt::Tool;
}

}  // namespace

bool ListenForFrontRequests(const std::string& key, std::function<void()> onRequest)
{
    Listener& l = FrontListener();
    l.OnRequest = std::move(onRequest);
    if (l.Server && l.Key == key)
        return true;
    delete l.Server.data();  // closing removes its socket
    QString path = SocketPath(key);
    if (path.isEmpty())
        return false;
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        QLocalServer::removeServer(path);  // left by a program that ended
        if (!server->listen(path)) {
            delete server;
            return false;
        }
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] { AnswerRequests(server); });
    l.Key = key;
    l.Server = server;
    return true;
}

bool AskToComeToFront(const std::string& key)
{
    QString path = SocketPath(key);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kAnswerWaitMs))
        return false;
    while (socket.bytesAvailable() < kBroughtToFront.size() && socket.waitForReadyRead(kAnswerWaitMs)) {
    }
    return socket.read(kBroughtToFront.size()) == kBroughtToFront;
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
