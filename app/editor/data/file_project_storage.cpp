#include "editor/data/file_project_storage.h"

#include "app_core/async/on_worker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace pexiltrove {

namespace {

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("%1 %2: %3").arg(what, path, reason).toStdString());
}

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void createFolder(const QString& directory)
{
    if (!QDir().mkpath(directory)) fail(QStringLiteral("Cannot create the folder"), directory, QStringLiteral("mkpath failed"));
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("Cannot read"), path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) fail(QStringLiteral("Cannot read"), path, file.errorString());
    return bytes;
}

void syncFolder(const QString& directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) fail(QStringLiteral("Cannot open the folder"), directory, lastError());
    const int result = ::fsync(fd);
    ::close(fd);
    if (result != 0) fail(QStringLiteral("Cannot sync the folder"), directory, lastError());
}

void replaceFile(const QString& directory, const QString& target, const QString& temporary, const QByteArray& bytes)
{
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail(QStringLiteral("Cannot write"), temporary, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) fail(QStringLiteral("Cannot write"), temporary, file.errorString());
    if (::fsync(file.handle()) != 0) fail(QStringLiteral("Cannot flush"), temporary, lastError());
    file.close();
    // rename(2) replaces the target in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        fail(QStringLiteral("Cannot replace"), target, lastError());
    }
    syncFolder(directory);
}

}  // namespace

FileProjectStorage::FileProjectStorage(QString directory) : directory_(std::move(directory)) {}

QCoro::Task<> FileProjectStorage::initialize()
{
    auto creating = onWorker([directory = directory_] { createFolder(directory); });
    co_await creating;
    if (lock_ && lock_->isLocked()) co_return;
    lock_ = std::make_unique<QLockFile>(directory_ + QStringLiteral("/session.lock"));
    heldElsewhere_ = !lock_->tryLock(0);
}

QCoro::Task<std::optional<QByteArray>> FileProjectStorage::read()
{
    auto reading = onWorker([path = file()] { return readFile(path); });
    co_return co_await reading;
}

QCoro::Task<> FileProjectStorage::write(QByteArray bytes)
{
    if (heldElsewhere_) co_return;
    auto writing = onWorker([directory = directory_, target = file(), temporary = temporaryFile(), bytes] {
        replaceFile(directory, target, temporary, bytes);
    });
    co_await writing;
}

}  // namespace pexiltrove
