/*
 * Both ends of a one-line exchange over a local socket, whose name comes from the data folder so
 * that two starts on the same folder meet. The listening end works through Qt signals and so needs
 * a running event loop. The asking end blocks in waits and needs none.
 */
#include "app/InstanceChannel.h"

#include "util/InstanceChannelName.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace kvt::app {
namespace {

// Each message ends in a newline because both ends wait for canReadLine; without it a message
// would never count as complete.
const QByteArray kRequest = "front\n";
const QByteArray kAnswer = "in front\n";

QString channelName(const std::filesystem::path& dataFolder)
{
    return QString::fromStdString(instanceChannelName(dataFolder));
}

} // namespace

InstanceChannel::InstanceChannel(const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent), name_(channelName(dataFolder))
{
}

bool InstanceChannel::listen(std::function<void()> bringToFront)
{
    bringToFront_ = std::move(bringToFront);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds the folder's lock: a socket left by a program that crashed is stale.
    QLocalServer::removeServer(name_);
    connect(server_, &QLocalServer::newConnection, this, [this] { answer(); });
    return server_->listen(name_);
}

void InstanceChannel::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The server owns its sockets, so without this each finished one would stay until the
        // server goes.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Part of a line may arrive first; it stays buffered until a later readyRead completes
            // it.
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kRequest) {
                if (bringToFront_)
                    bringToFront_();
                socket->write(kAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

// The wait applies to each step, not to the whole call: with 3000, connecting and writing alone
// may take up to 6 seconds.
bool InstanceChannel::askToBringToFront(const std::filesystem::path& dataFolder, int waitMilliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(channelName(dataFolder));
    if (!socket.waitForConnected(waitMilliseconds))
        return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(waitMilliseconds))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(waitMilliseconds))
            return false;
    return socket.readLine() == kAnswer;
}

} // namespace kvt::app
