/*
 * Estimates what one image costs in memory and what the process may still take, and works out how
 * many jobs fit. No state is shared: the results of perJob and available are what jobsFor expects
 * as its arguments. The file readers return -1 for a failure, which available turns into 0, its
 * value for unknown.
 */
#include "cli/job_memory.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <sys/resource.h>

namespace pexiltrove::JobMemory {
namespace {

// A number from the line of /proc/self/status or /proc/meminfo that starts
// with `key`, in bytes (those files count kilobytes); -1 when absent.
qint64 kilobytesField(const QString& file, const QByteArray& key)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : source.readAll().split('\n')) {
        if (!line.startsWith(key)) continue;
        bool ok = false;
        const qint64 value = line.mid(key.size()).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok ? value * 1024 : -1;
    }
    return -1;
}

qint64 numberIn(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const qint64 value = source.readAll().trimmed().toLongLong(&ok);
    return ok ? value : -1;  // "max" is no number: no limit
}

}  // namespace

qint64 perJob(const QStringList& inputs, QSize canvas)
{
    // The two maxima are kept apart, so the most pixels and the biggest file may come from
    // different inputs.
    qint64 pixels = 0;
    qint64 bytes = 0;
    for (const QString& input : inputs) {
        const QFileInfo file(input);
        // Only regular files are looked into (a pipe would block the reader).
        if (!file.isFile()) continue;
        bytes = std::max(bytes, file.size());
        QImageReader reader(input);
        const QSize size = reader.size();
        if (size.isValid()) pixels = std::max(pixels, qint64(size.width()) * size.height());
    }
    const qint64 canvasBytes = qint64(canvas.width()) * canvas.height() * 4;
    // A 4000 x 3000 image in a file of 5,000,000 bytes on a 1920 x 1080 canvas gives 96,000,000 +
    // 5,000,000 + 16,588,800 = 117,588,800 bytes.
    return pixels * 8 + bytes + 2 * canvasBytes;
}

qint64 available()
{
    qint64 room = kilobytesField(QStringLiteral("/proc/meminfo"), "MemAvailable:");
    const qint64 cgroupLimit = numberIn(QStringLiteral("/sys/fs/cgroup/memory.max"));
    const qint64 cgroupUsed = numberIn(QStringLiteral("/sys/fs/cgroup/memory.current"));
    if (cgroupLimit > 0 && cgroupUsed >= 0) {
        const qint64 left = std::max<qint64>(cgroupLimit - cgroupUsed, 0);
        // A negative room means MemAvailable could not be read; the limit then stands alone
        // instead of losing to -1 in the min.
        room = room < 0 ? left : std::min(room, left);
    }
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        const qint64 used = kilobytesField(QStringLiteral("/proc/self/status"), "VmSize:");
        const qint64 left = std::max<qint64>(qint64(space.rlim_cur) - std::max<qint64>(used, 0), 0);
        room = room < 0 ? left : std::min(room, left);
    }
    return std::max<qint64>(room, 0);
}

int jobsFor(int wanted, qint64 available, qint64 perJob)
{
    // Keeps the bounds of the clamp below in order, 1 to wanted.
    if (wanted < 1) wanted = 1;
    if (available <= 0 || perJob <= 0) return wanted;
    // With 1,000,000,000 bytes available and 117,588,800 per job, 800,000,000 / 117,588,800 gives
    // 6, so 8 wanted jobs become 6.
    const qint64 fit = available * 4 / 5 / perJob;
    return int(std::clamp<qint64>(fit, 1, wanted));
}

}  // namespace pexiltrove::JobMemory
