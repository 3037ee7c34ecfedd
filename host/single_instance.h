#pragma once

#include <QLocalServer>
#include <QString>
#include <QStringList>

#include <functional>

namespace pexiltrove {

// One app per user session. The first process listens on a per-user local
// socket; a later one hands its files to it and ends. A socket left behind by
// a process that died does not stop the next start.
class SingleInstance final {
public:
    static constexpr int kReplyTimeoutMs = 3000;

    // The socket in the user's runtime folder.
    static QString defaultName();

    explicit SingleInstance(QString name = defaultName());

    // True when a running instance answered and took `files` (the caller
    // then exits); false when this process is the first.
    bool handOver(const QStringList& files);
    // Becomes the instance later launches hand their files to. False when
    // the socket cannot be made (the app still runs, alone).
    bool listen(std::function<void(const QStringList& files)> received);

    [[nodiscard]] const QString& name() const { return name_; }

private:
    QString name_;
    QLocalServer server_;
    std::function<void(const QStringList&)> received_;
};

}  // namespace pexiltrove
