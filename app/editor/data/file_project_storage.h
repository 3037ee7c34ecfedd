#pragma once

#include "editor/data/local_project_storage.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace pexiltrove {

// The session as "session.pexiltrove" in one folder (private to the user:
// the folder 0700 when made here, the session 0600), replaced through a fresh
// temporary file: written, flushed to the device, renamed over the old file,
// the folder synced. A reader finds the old session or the new one, never a
// partial file, and a link planted in the folder is never written through.
// File work runs on a worker thread.
//
// One process at a time keeps the folder ("session.lock"); a second one reads
// the session but writes nothing, and so does one that cannot write the
// folder. A lock left by a process that died is taken over. The process that
// takes it clears what writes cut off by a crash left: in the folder, and in
// `otherFolders` (the styles, the last export folders) those not touched for
// an hour.
class FileProjectStorage final : public LocalProjectStorage {
    Q_DECLARE_TR_FUNCTIONS(FileProjectStorage)

public:
    explicit FileProjectStorage(QString directory, QStringList otherFolders = {});

    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<QByteArray>> read() override;
    QCoro::Task<> write(QByteArray bytes) override;
    [[nodiscard]] SessionAccess access() const override { return access_; }
    QCoro::Task<std::optional<QString>> keepAside() override;

    [[nodiscard]] QString file() const { return directory_ + QStringLiteral("/session.pexiltrove"); }
    [[nodiscard]] QString damagedFile() const { return file() + QStringLiteral(".damaged"); }

private:
    QString directory_;
    QStringList otherFolders_;
    std::unique_ptr<QLockFile> lock_;
    SessionAccess access_ = SessionAccess::Writable;
};

}  // namespace pexiltrove
