// Reading a project near the 48 MiB limit whatever it holds: a large image,
// or keys of no meaning (a long list, many keys, one long text). Each case is
// written to a file and read by a fresh process of its own (this program run
// as `project_read_bench FILE`), so its peak memory is the reading's alone;
// prints a table of time and peak memory beyond the file's bytes.
#include "editor/data/local_project_loader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pexiltrove;

namespace {

constexpr qsizetype kLimit = 50'331'648;

QByteArray smallProject()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return LocalProjectLoader::encode(EditorProject{.name = "p.png", .bytes = png, .settings = {}});
}

// The project with `junk` as the value of an unknown key, padded to just under the limit.
QByteArray withJunk(const std::function<QByteArray(qsizetype room)>& junk)
{
    QByteArray project = smallProject();
    project.chop(1);
    const QByteArray head = ",\"junk\":";
    const qsizetype room = kLimit - project.size() - head.size() - 1;
    project += head + junk(room) + '}';
    return project;
}

QByteArray imageProject()
{
    // Base64 of 32 MiB of noise-like bytes is about 44.7 MB.
    QByteArray bytes(33'000'000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 2654435761u) >> 13);
    return LocalProjectLoader::encode(EditorProject{.name = "big.png", .bytes = bytes, .settings = {}});
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The child: reads FILE, then decodes it; prints one table row.
int decodeFile(const char* path, const char* name)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    const long before = peakKilobytes();
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    try {
        (void)LocalProjectLoader::decode(bytes);
    } catch (...) {
        ok = false;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    const double extra = double(peakKilobytes() - before) * 1024.0;
    std::printf("| %s | %.1f MB | %.1f ms | %.1f MB (%.2f× the file) | %s |\n", name, bytes.size() / 1e6, ms, extra / 1e6,
                extra / double(bytes.size()), ok ? "read" : "refused");
    return 0;
}

void measure(const char* self, const char* name, const std::function<QByteArray()>& make)
{
    QTemporaryFile file;
    if (!file.open()) return;
    file.write(make());
    file.close();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray path = file.fileName().toLocal8Bit();
        execl(self, self, path.constData(), name, static_cast<char*>(nullptr));
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3) return decodeFile(argv[1], argv[2]);
    std::printf("| Project | Size | Decode | Peak memory beyond the bytes | Outcome |\n|---|---|---|---|---|\n");
    measure(argv[0], "a 32 MB image", imageProject);
    measure(argv[0], "\"junk\": [0,0,0,…]", [] {
        return withJunk([](qsizetype room) {
            QByteArray list = "[0";
            while (list.size() < room - 1) list += ",0";
            return list + ']';
        });
    });
    measure(argv[0], "\"junk\": {\"k0\":0,\"k1\":0,…}", [] {
        return withJunk([](qsizetype room) {
            QByteArray object = "{";
            for (int i = 0; object.size() < room - 24; ++i) object += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":0";
            return object + '}';
        });
    });
    measure(argv[0], "\"junk\": \"xxxx…\"", [] { return withJunk([](qsizetype room) { return '"' + QByteArray(room - 2, 'x') + '"'; }); });
    return 0;
}
