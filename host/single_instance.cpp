#include "host/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace pexiltrove {
namespace {

// Closed at once and gone with the next turn of the loop: an aborted socket
// need not say it disconnected, and would otherwise stay, holding its place.
void drop(QLocalSocket* connection)
{
    connection->abort();
    connection->deleteLater();
}

constexpr char kAccepted = 'k';
constexpr char kMagic[] = "PXT1";
constexpr int kHeaderBytes = 8;

}  // namespace

QString SingleInstance::defaultName()
{
    // Per user (and per login session where the runtime folder is), and per
    // data folder: a second profile gets a window of its own.
    const QByteArray data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toUtf8();
    const QByteArray key = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/pexiltrove-") +
           QString::fromLatin1(key) + QStringLiteral(".socket");
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
}

QByteArray SingleInstance::encode(const QStringList& files)
{
    QByteArray body;
    for (const QString& file : files) body += file.toUtf8() + '\0';
    QByteArray message(kMagic, 4);
    char length[4];
    qToBigEndian(quint32(body.size()), length);
    message.append(length, 4);
    return message + body;
}

std::optional<QStringList> SingleInstance::decode(const QByteArray& message)
{
    if (message.size() < kHeaderBytes || !message.startsWith(kMagic)) return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(message.constData() + 4);
    if (length > quint32(kMaxMessageBytes) || message.size() != kHeaderBytes + qsizetype(length)) return std::nullopt;
    const QByteArray body = message.mid(kHeaderBytes);
    if (!body.isEmpty() && !body.endsWith('\0')) return std::nullopt;
    QStringList files;
    for (const QByteArray& path : body.split('\0').mid(0, body.count('\0'))) files.append(QString::fromUtf8(path));
    return files;
}

bool SingleInstance::handOver(const QStringList& files)
{
    const QByteArray message = encode(files);
    if (message.size() > kHeaderBytes + kMaxMessageBytes) return false;  // no instance would take it
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kReplyTimeoutMs)) return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(kReplyTimeoutMs)) return false;
    // The reply says the files were taken; without it this process goes on alone.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kReplyTimeoutMs)) return false;
    }
    char reply = 0;
    return socket.getChar(&reply) && reply == kAccepted;
}

namespace {

// Sockets of ours beside `name` that nobody listens on any more: a profile
// whose app was killed. One that answers is left alone (it hears a
// connection that says nothing, and drops it).
void removeAbandonedSockets(const QString& name)
{
    const QFileInfo ours(name);
    static const QRegularExpression kSocket(QStringLiteral("^pexiltrove-[0-9a-f]{16}\\.socket$"));
    for (const QFileInfo& socket : QDir(ours.absolutePath()).entryInfoList({QStringLiteral("pexiltrove-*.socket")}, QDir::System)) {
        if (socket.fileName() == ours.fileName() || !kSocket.match(socket.fileName()).hasMatch() || socket.ownerId() != ::getuid()) continue;
        QLocalSocket probe;
        probe.connectToServer(socket.filePath());
        if (probe.waitForConnected(200)) continue;
        if (probe.error() == QLocalSocket::ConnectionRefusedError) QLocalServer::removeServer(socket.filePath());
    }
}

}  // namespace

bool SingleInstance::listen(std::function<void(const QStringList& files)> received)
{
    received_ = std::move(received);
    removeAbandonedSockets(name_);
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
        while (QLocalSocket* connection = server_.nextPendingConnection()) serve(connection);
        keepListening();
    });
    return true;
}

void SingleInstance::keepListening()
{
    if (server_.isListening() || !received_) return;
    QLocalServer::removeServer(name_);
    if (!server_.listen(name_)) QTimer::singleShot(1000, &server_, [this] { keepListening(); });
}

void SingleInstance::serve(QLocalSocket* connection)
{
    // At the most, the longest waiting makes room: a launch sends its message
    // at once, so the newest is the likeliest to be one.
    if (int(connections_.size()) >= kMaxConnections) {
        QLocalSocket* oldest = connections_.front();
        connections_.pop_front();
        drop(oldest);
    }
    connections_.push_back(connection);
    QObject::connect(connection, &QObject::destroyed, &server_, [this, connection] {
        std::erase(connections_, connection);
        keepListening();  // files are free again
    });
    QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    // A client that does not finish its message in time is dropped.
    QTimer::singleShot(kStallMs, connection, [connection] { drop(connection); });
    QObject::connect(connection, &QLocalSocket::readyRead, connection, [this, connection] {
        if (connection->bytesAvailable() < kHeaderBytes) return;
        const QByteArray header = connection->peek(kHeaderBytes);
        const quint32 length = qFromBigEndian<quint32>(header.constData() + 4);
        // Paths are short: a message that claims more, or is no message, ends the connection.
        if (!header.startsWith(kMagic) || length > quint32(kMaxMessageBytes) ||
            connection->bytesAvailable() > kHeaderBytes + qint64(length)) {
            drop(connection);
            return;
        }
        if (connection->bytesAvailable() < kHeaderBytes + qint64(length)) return;  // the rest is on its way
        const std::optional<QStringList> files = decode(connection->readAll());
        if (!files) {
            drop(connection);
            return;
        }
        connection->putChar(kAccepted);
        connection->flush();
        if (received_) received_(*files);
    });
}

}  // namespace pexiltrove
