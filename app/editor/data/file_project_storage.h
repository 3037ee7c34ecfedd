#pragma once

#include "editor/data/local_project_storage.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace pexiltrove {

// The session as "session.pexiltrove" in one folder, replaced through
// "session.pexiltrove.tmp": written, flushed to the device, renamed over the
// old file, the folder synced. A reader finds the old session or the new one,
// never a partial file. File work runs on a worker thread.
//
// One process at a time keeps the folder ("session.lock"); a second one reads
// the session but writes nothing. A lock left by a process that died is taken over.
class FileProjectStorage final : public LocalProjectStorage {
public:
    explicit FileProjectStorage(QString directory);

    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<QByteArray>> read() override;
    QCoro::Task<> write(QByteArray bytes) override;
    [[nodiscard]] bool heldElsewhere() const override { return heldElsewhere_; }
    QCoro::Task<std::optional<QString>> keepAside() override;

    [[nodiscard]] QString file() const { return directory_ + QStringLiteral("/session.pexiltrove"); }
    [[nodiscard]] QString temporaryFile() const { return file() + QStringLiteral(".tmp"); }
    [[nodiscard]] QString damagedFile() const { return file() + QStringLiteral(".damaged"); }

private:
    QString directory_;
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
};

}  // namespace pexiltrove
