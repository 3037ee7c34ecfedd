#pragma once

#include "editor/data/local_project_storage.h"

#include <QString>

namespace pexiltrove {

// The session as "session.pexiltrove" in one folder, replaced through
// "session.pexiltrove.tmp": written, flushed to the device, renamed over the
// old file, the folder synced. A reader finds the old session or the new one,
// never a partial file. File work runs on a worker thread.
class FileProjectStorage final : public LocalProjectStorage {
public:
    explicit FileProjectStorage(QString directory);

    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<QByteArray>> read() override;
    QCoro::Task<> write(QByteArray bytes) override;

    [[nodiscard]] QString file() const { return directory_ + QStringLiteral("/session.pexiltrove"); }
    [[nodiscard]] QString temporaryFile() const { return file() + QStringLiteral(".tmp"); }

private:
    QString directory_;
};

}  // namespace pexiltrove
