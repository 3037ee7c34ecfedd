#pragma once

#include <QLocalServer>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

#include <functional>

class QLocalSocket;

namespace pexiltrove {

// One app per user and data folder. The first process listens on a private
// local socket; a later one with the same data folder hands its files to it
// and ends (one with another data folder, another profile, runs on its own).
// A socket left behind by a process that died does not stop the next start.
//
// A message is "PXT1", its length (4 bytes, big-endian) and the paths in
// UTF-8, each ended by a zero byte; at most kMaxMessageBytes. A client that
// claims more, sends anything else or stalls is dropped.
class SingleInstance final {
public:
    static constexpr int kReplyTimeoutMs = 3000;
    static constexpr int kMaxMessageBytes = 64 * 1024;
    // A launch sends its message at once: a client quiet for longer is dropped.
    static constexpr int kStallMs = 1000;
    // Connections served at once, so that a burst can never use up the
    // process's files (and with them the socket); the oldest makes room.
    static constexpr int kMaxConnections = 16;

    // The socket in the user's runtime folder, named for the data folder.
    static QString defaultName();

    explicit SingleInstance(QString name = defaultName());

    // True when a running instance answered and took `files` (the caller
    // then exits); false when this process is the first.
    bool handOver(const QStringList& files);
    // Becomes the instance later launches hand their files to. False when
    // the socket cannot be made (the app still runs, alone). Sockets beside
    // it that other profiles left when they were killed go first.
    bool listen(std::function<void(const QStringList& files)> received);

    [[nodiscard]] const QString& name() const { return name_; }

    // The message for `files`, and the files of a whole message (nothing when
    // it is not one); for tests and the two ends.
    static QByteArray encode(const QStringList& files);
    static std::optional<QStringList> decode(const QByteArray& message);

private:
    void serve(QLocalSocket* connection);
    // Listens again when the server stopped (Qt closes it when accepting
    // fails, as it does when the process is out of files), the socket made anew.
    void keepListening();

    QString name_;
    QLocalServer server_;
    std::function<void(const QStringList&)> received_;
    std::deque<QLocalSocket*> connections_;  // served now, oldest first
};

}  // namespace pexiltrove
