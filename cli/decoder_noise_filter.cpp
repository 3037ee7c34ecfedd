/*
 * Puts a pipe in place of descriptor 2 and lets a detached thread read it line by line: lines with
 * a libpng prefix go to qDebug, the rest to the saved descriptor. filterDecoderNoise fills
 * realStderr and drained, which the reader and restore then use. restore puts the saved descriptor
 * back, so that the reader can come to the end of the pipe, and gives it up to two seconds to
 * finish.
 */
#include "cli/decoder_noise_filter.h"

#include <QByteArray>
#include <QDebug>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <unistd.h>

namespace pexiltrove {
namespace {

// Stays -1 until the filter is set up; stderrIsTerminal then asks descriptor 2 itself.
int realStderr = -1;
std::future<void> drained;

bool isDecoderNoise(const QByteArray& line)
{
    return line.startsWith("libpng ") || line.startsWith("libpng:");
}

void writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written <= 0) return;
        data += written;
        size -= written;
    }
}

void forward(int source)
{
    QByteArray pending;
    char buffer[4096];
    while (true) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got > 0) pending.append(buffer, got);
        // A line without its newline waits in pending for the next read. Once read brings nothing
        // more, what is left goes out as a line of its own.
        for (qsizetype end = pending.indexOf('\n'); end >= 0 || (got <= 0 && !pending.isEmpty());
             end = pending.indexOf('\n')) {
            const qsizetype length = end >= 0 ? end + 1 : pending.size();
            const QByteArray line = pending.left(length);
            pending.remove(0, length);
            if (isDecoderNoise(line)) qDebug("%s", line.trimmed().constData());
            else writeAll(realStderr, line.constData(), line.size());
        }
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    ::close(source);
}

void restore()
{
    std::fflush(stderr);
    // Replacing fd 2 closes the pipe's last writer: the reader sees the end.
    ::dup2(realStderr, STDERR_FILENO);
    if (drained.valid()) drained.wait_for(std::chrono::seconds(2));
}

}  // namespace

void endDecoderNoiseFilter()
{
    restore();
}

bool stderrIsTerminal()
{
    return ::isatty(realStderr >= 0 ? realStderr : STDERR_FILENO) == 1;
}

void filterDecoderNoise()
{
    int ends[2];
    if (realStderr >= 0 || ::pipe(ends) != 0) return;
    realStderr = ::dup(STDERR_FILENO);
    if (realStderr < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) return;
    ::close(ends[1]);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::packaged_task<void()> reader([source = ends[0]] { forward(source); });
    drained = reader.get_future();
    std::thread(std::move(reader)).detach();
    std::atexit(restore);
}

}  // namespace pexiltrove
