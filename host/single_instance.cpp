#include "host/single_instance.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

namespace pexiltrove {
namespace {

constexpr char kAccepted = 'k';

}  // namespace

QString SingleInstance::defaultName()
{
    // Per user (and per login session where the runtime folder is).
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/pexiltrove.socket");
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
}

bool SingleInstance::handOver(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kReplyTimeoutMs)) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(kReplyTimeoutMs)) return false;
    // The reply says the files were taken; without it this process goes on alone.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kReplyTimeoutMs)) return false;
    }
    char reply = 0;
    return socket.getChar(&reply) && reply == kAccepted;
}

bool SingleInstance::listen(std::function<void(const QStringList& files)> received)
{
    received_ = std::move(received);
    if (!server_.listen(name_)) {
        // Nobody answered before, so the socket is left over from a process that died.
        if (server_.serverError() != QAbstractSocket::AddressInUseError) return false;
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(200)) return false;  // one started meanwhile
        QLocalServer::removeServer(name_);
        if (!server_.listen(name_)) return false;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* connection = server_.nextPendingConnection()) {
            QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            QObject::connect(connection, &QLocalSocket::readyRead, connection, [this, connection] {
                QDataStream stream(connection);
                stream.startTransaction();
                QStringList files;
                stream >> files;
                if (!stream.commitTransaction()) return;  // the rest is still on its way
                connection->putChar(kAccepted);
                connection->flush();
                if (received_) received_(files);
            });
        }
    });
    return true;
}

}  // namespace pexiltrove
