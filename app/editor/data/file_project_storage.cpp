#include "editor/data/file_project_storage.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/io/file_errors.h"
#include "app_core/io/file_io.h"
#include "app_core/limits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <stdexcept>

namespace pexiltrove {

namespace {

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    // All three texts go in through one arg() call, so a "%1" inside a path is not taken for a
    // place marker.
    throw std::runtime_error(QStringLiteral("%1 %2: %3").arg(what, path, reason).toStdString());
}

// Causes the user can remove get their own message, then fileErrorMessage() is asked, and only
// when it has nothing to say does the system's error text go out through fail().
void createFolder(const QString& directory)
{
    const std::optional<FolderProblem> problem = makeFolder(directory, true);
    if (!problem) return;
    // Said so the user can act: which path, and what stands in the way.
    const QString at = QDir::toNativeSeparators(problem->path);
    if (problem->error == ENOTDIR) {
        throw FormatError(FileProjectStorage::tr("“%1” is a file where the app keeps its folder: move it away, then try again.").arg(at));
    }
    if (problem->error == EACCES || problem->error == EPERM || problem->error == EROFS) {
        throw FormatError(FileProjectStorage::tr("“%1” cannot be made: its folder is read-only. Make it writable, then try again.").arg(at));
    }
    const QString cause = fileErrorMessage(problem->error, FileAccess::Write, QFileInfo(problem->path).absolutePath());
    if (!cause.isEmpty()) throw FormatError(QStringLiteral("“%1”: %2").arg(at, cause));
    fail(QStringLiteral("Cannot create the folder"), problem->path, QString::fromLocal8Bit(std::strerror(problem->error)));
}

// Temporary files of writes cut off by a crash (and the fixed name older
// versions used). Only the process holding the lock clears them.
void removeLeftovers(const QString& directory)
{
    const QDir folder(directory);
    for (const QString& name : folder.entryList({QStringLiteral(".pexiltrove-*"), QStringLiteral("session.pexiltrove.tmp")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != QStringLiteral("session.pexiltrove.tmp") && !temporaryWriter(name)) continue;
        // unlink(2) takes a link away, never what it points to.
        ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

std::optional<QByteArray> readFile(const QString& path)
{
    // A missing session is a normal result, not an error, so it is told apart before the reader is
    // called.
    if (!QFileInfo::exists(path)) return std::nullopt;
    // No session the app wrote is larger than a project may be.
    return readFileLimited(path, limits::kMaxProjectFileBytes, limits::projectFileBytesMessage());
}

}  // namespace

FileProjectStorage::FileProjectStorage(QString directory, QStringList otherFolders)
    : directory_(std::move(directory)), otherFolders_(std::move(otherFolders))
{
}

QCoro::Task<> FileProjectStorage::initialize()
{
    auto creating = onWorker([directory = directory_] { createFolder(directory); });
    co_await creating;
    // A repeated call keeps a lock already held; after a failed attempt it tries again.
    if (lock_ && lock_->isLocked()) co_return;
    // The lock file lies in the folder itself, so the folder must exist by now.
    lock_ = std::make_unique<QLockFile>(directory_ + QStringLiteral("/session.lock"));
    // A timeout of 0 means one attempt without waiting for another holder.
    if (lock_->tryLock(0)) {
        access_ = SessionAccess::Writable;
        auto clearing = onWorker([directory = directory_, others = otherFolders_] {
            removeLeftovers(directory);
            for (const QString& folder : others) removeStaleTemporaries(folder, std::chrono::hours(1));
        });
        co_await clearing;
    } else {
        // LockFailedError means that another process holds the lock; other errors, such as missing
        // permission, count as a folder that cannot be written.
        access_ = lock_->error() == QLockFile::LockFailedError ? SessionAccess::HeldElsewhere : SessionAccess::ReadOnly;
    }
}

QCoro::Task<std::optional<QByteArray>> FileProjectStorage::read()
{
    auto reading = onWorker([path = file()] { return readFile(path); });
    co_return co_await reading;
}

QCoro::Task<std::optional<QString>> FileProjectStorage::keepAside()
{
    // Any failed rename gives no path, including the case where there is no session to move.
    auto moving = onWorker([from = file(), to = damagedFile()]() -> std::optional<QString> {
        // One copy, the newest: rename(2) replaces an older one.
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return std::nullopt;
        return to;
    });
    co_return co_await moving;
}

QCoro::Task<> FileProjectStorage::write(QByteArray bytes)
{
    if (access_ != SessionAccess::Writable) co_return;
    auto writing = onWorker([folder = directory_, target = file(), bytes] {
        try {
            writeFileReplacing(target, bytes, 0600);
        } catch (...) {
            // Made read-only since the start (or its disk remounted so): said as such, not as a full disk.
            if (::access(QFile::encodeName(folder).constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
                throw SessionReadOnly();
            }
            throw;
        }
    });
    co_await writing;
}

}  // namespace pexiltrove
