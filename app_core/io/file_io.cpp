#include "app_core/io/file_io.h"

#include "app_core/format_error.h"
#include "app_core/image/huge_pages.h"
#include "app_core/io/file_errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pexiltrove {

namespace detail {
WriteCall writeCall = [](int fd, const void* data, unsigned long size) -> long { return ::write(fd, data, size); };
}  // namespace detail

namespace {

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

// Closes the descriptor however the scope is left.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

QByteArray readFileLimited(const QString& path, qint64 limit, const QString& tooLarge)
{
    // Opened without blocking and checked before a byte is read: a named pipe
    // would otherwise wait for a writer for ever, a device never end.
    Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throwFileError(errno, FileAccess::Read, path, "Cannot read");
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) throwFileError(errno, FileAccess::Read, path, "Cannot read");
    if (S_ISDIR(status.st_mode)) throw FormatError(folderNotFileMessage());
    if (!S_ISREG(status.st_mode)) throw FormatError(notAFileMessage());
    // The reported size is only a hint; the reads themselves stop at limit + 1.
    if (status.st_size > limit) throw FormatError(tooLarge);
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    QByteArray bytes;
    // Room for the whole file as it is now, so the reads never move what came before.
    constexpr qint64 kChunk = 1 << 20;
    bytes.reserve(qsizetype(std::min<qint64>(limit + 1, status.st_size + kChunk)));
    // A large file's pages are first touched by the reads: huge ones take a few faults, not thousands.
    adviseHugePages(bytes.data(), std::size_t(bytes.capacity()));
    while (true) {
        const qint64 room = std::min(kChunk, limit + 1 - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + room);
        const ssize_t read = ::read(file.fd, bytes.data() + before, size_t(room));
        if (read < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (read < 0) throwFileError(errno, FileAccess::Read, path, "Cannot read");
        bytes.resize(before + read);
        if (bytes.size() > limit) throw FormatError(tooLarge);
        if (read == 0) break;
    }
    return bytes;
}

// Not QSaveFile: it cannot be given the file's mode (the session's 0600) and
// does not sync the folder after the rename.
void writeFileReplacing(const QString& path, const QByteArray& bytes, std::optional<unsigned> mode)
{
    const QFileInfo target(path);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    // A fresh name that nothing can be waiting at (mkostemp creates it with
    // O_EXCL, so no link planted there is followed), short enough beside any
    // name the folder can hold.
    // The writer's process id in it, so the next start can tell a write cut off by a kill.
    QByteArray temporaryName = folder + "/.pexiltrove-" + QByteArray::number(::getpid()) + "-XXXXXX";
    Descriptor file{::mkostemp(temporaryName.data(), O_CLOEXEC)};
    if (file.fd < 0) throwFileError(errno, FileAccess::Write, path, "Cannot write");

    // From here on a failure takes the temporary file with it.
    const auto abandon = [&](int error, const char* what) {
        ::unlink(temporaryName.constData());
        throwFileError(error, FileAccess::Write, path, what);
    };
    if (!mode) {
        struct stat existing {};
        mode = ::stat(QFile::encodeName(path).constData(), &existing) == 0 ? (existing.st_mode & 07777)
                                                                           : (0666 & ~currentUmask());
    }
    if (::fchmod(file.fd, mode_t(*mode)) != 0) abandon(errno, "Cannot write");

    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const long written = detail::writeCall(file.fd, data, static_cast<unsigned long>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) abandon(written < 0 ? errno : ENOSPC, "Cannot write");
        data += written;
        left -= written;
    }
    if (::fsync(file.fd) != 0) abandon(errno, "Cannot flush");
    const int closing = ::close(std::exchange(file.fd, -1));
    if (closing != 0) abandon(errno, "Cannot write");
    // rename(2) replaces the target in one step (a link there is replaced,
    // not followed); QFile::rename refuses to.
    if (::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) abandon(errno, "Cannot replace");

    const Descriptor folderFd{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folderFd.fd < 0 || ::fsync(folderFd.fd) != 0) throwFileError(errno, FileAccess::Write, path, "Cannot sync the folder of");
}

std::optional<FolderProblem> makeFolder(const QString& path, bool privately)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir()) return std::nullopt;
    // From the root down: the first part that is not a folder is the one to name.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at;
    for (const QString& part : parts) {
        at += QLatin1Char('/') + part;
        const QFileInfo info(at);
        if (info.isDir()) continue;
        if (info.exists() || info.isSymLink()) return FolderProblem{.path = at, .error = ENOTDIR};
        if (::mkdir(QFile::encodeName(at).constData(), privately ? 0700 : 0777) != 0 && !QFileInfo(at).isDir()) {
            return FolderProblem{.path = at, .error = errno};
        }
    }
    return std::nullopt;
}

QString withoutLastExtension(const QString& name)
{
    static const QRegularExpression lastExtension(QStringLiteral("\\.[^.]+$"));
    return QString(name).remove(lastExtension);
}

std::optional<qint64> temporaryWriter(const QString& name)
{
    static const QRegularExpression kName(QStringLiteral("^\\.pexiltrove-(?:(\\d+)-)?[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = kName.match(name);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).isEmpty() ? 0 : match.captured(1).toLongLong();
}

int removeStaleTemporaries(const QString& folder, std::chrono::seconds idle)
{
    const QDir dir(folder);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-idle.count());
    int removed = 0;
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral(".pexiltrove-*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<qint64> writer = temporaryWriter(file.fileName());
        if (!writer) continue;
        // Its writer gone (kill(2) says so of this machine's processes), or it lies untouched.
        const bool gone = *writer > 0 && *writer != ::getpid() && ::kill(pid_t(*writer), 0) != 0 && errno == ESRCH;
        if (!gone && file.lastModified() > before) continue;
        // unlink(2) takes a link away, never what it points to.
        if (::unlink(QFile::encodeName(file.filePath()).constData()) == 0) ++removed;
    }
    return removed;
}

}  // namespace pexiltrove

