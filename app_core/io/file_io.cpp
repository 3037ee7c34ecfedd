#include "app_core/io/file_io.h"

#include "app_core/format_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pexiltrove {

namespace detail {
WriteCall writeCall = [](int fd, const void* data, unsigned long size) -> long { return ::write(fd, data, size); };
}  // namespace detail

namespace {

[[noreturn]] void fail(const char* what, const QString& path, int error)
{
    throw std::runtime_error(std::string(what) + " " + path.toStdString() + ": " + std::strerror(error));
}

// The process's umask without changing it (umask(2) would, for every thread).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

}  // namespace

QByteArray readFileLimited(const QString& path, qint64 limit, const QString& tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    // The reported size is only a hint; the reads themselves stop at limit + 1.
    if (file.size() > limit) throw FormatError(tooLarge);
    QByteArray bytes;
    constexpr qint64 kChunk = 1 << 20;
    while (true) {
        const qint64 room = std::min(kChunk, limit + 1 - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + room);
        const qint64 read = file.read(bytes.data() + before, room);
        if (read < 0) throw std::runtime_error("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
        bytes.resize(before + read);
        if (bytes.size() > limit) throw FormatError(tooLarge);
        if (read == 0) break;
    }
    return bytes;
}

void writeFileReplacing(const QString& path, const QByteArray& bytes, const QString& temporary)
{
    const QFileInfo target(path);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    QByteArray temporaryName;
    int fd = -1;
    if (temporary.isEmpty()) {
        temporaryName = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
        fd = ::mkostemp(temporaryName.data(), O_CLOEXEC);
    } else {
        temporaryName = QFile::encodeName(temporary);
        fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd < 0) fail("Cannot write", path, errno);

    // From here on a failure takes the temporary file with it.
    const auto abandon = [&](const char* what, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporaryName.constData());
        fail(what, path, error);
    };
    struct stat existing {};
    const mode_t mode = ::stat(QFile::encodeName(path).constData(), &existing) == 0 ? (existing.st_mode & 07777)
                                                                                     : (0666 & ~currentUmask());
    if (::fchmod(fd, mode) != 0) abandon("Cannot write", errno);

    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const long written = detail::writeCall(fd, data, static_cast<unsigned long>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) abandon("Cannot write", written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    if (::fsync(fd) != 0) abandon("Cannot flush", errno);
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0) abandon("Cannot write", errno);
    // rename(2) replaces the target in one step; QFile::rename refuses to.
    if (::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) abandon("Cannot replace", errno);

    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) fail("Cannot sync the folder of", path, errno);
    const int synced = ::fsync(folderFd);
    const int error = errno;
    ::close(folderFd);
    if (synced != 0) fail("Cannot sync the folder of", path, error);
}

QString withoutLastExtension(const QString& name)
{
    static const QRegularExpression lastExtension(QStringLiteral("\\.[^.]+$"));
    return QString(name).remove(lastExtension);
}

}  // namespace pexiltrove
