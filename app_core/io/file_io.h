#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// Whole-file reads and writes for files the user chose. Blocking: callers
// in the UI run them on a worker.
namespace pexiltrove {

// The whole of a regular file; a FormatError with `tooLarge` when it is
// longer than `limit`. At most limit + 1 bytes are ever read (a file may
// still be growing). Anything but a regular file (a pipe, a device, a socket,
// a folder) is refused at once, never waited on. Failures carry the cause's
// own message where it has one (file_errors.h).
QByteArray readFileLimited(const QString& path, qint64 limit, const QString& tooLarge);

// Replaces `path` with `bytes` by rename: every byte written and checked, the
// file synced to the device, only then renamed over `path`, then the folder
// synced. Any failure removes the temporary file, leaves an existing `path`
// as it was and throws. The temporary file is a fresh unique one beside
// `path`. The file gets `mode`; without one a new file gets the usual
// 0666 & ~umask and a replaced one keeps its permissions.
void writeFileReplacing(const QString& path, const QByteArray& bytes, std::optional<unsigned> mode = std::nullopt);

// Whether `name` is a temporary file of writeFileReplacing's
// (".pexiltrove-", the writer's process id, "-" and six characters; older
// builds wrote no id), and which process wrote it (0: the name does not say).
std::optional<qint64> temporaryWriter(const QString& name);

// The temporary files writeFileReplacing left in `folder` when the process
// writing them was killed, removed: at once when the process that wrote it
// is gone, else when it has not been touched for `idle` — a write still
// running elsewhere (another profile, the command line) touches its file
// far sooner. Links are removed as links. Returns how many went.
int removeStaleTemporaries(const QString& folder, std::chrono::seconds idle);

// Why a folder could not be made: the path at fault (the folder, or one it is
// in) and errno — ENOTDIR when a file stands where a folder must be.
struct FolderProblem {
    QString path;
    int error = 0;
};

// Makes `path` and the folders it is in (new ones 0700 when `privately`).
// Nothing when it is there or was made.
std::optional<FolderProblem> makeFolder(const QString& path, bool privately);

namespace detail {
// The write(2) the writer calls: a seam for tests that make it fail like a full disk.
using WriteCall = long (*)(int fd, const void* data, unsigned long size);
extern WriteCall writeCall;
}  // namespace detail

// The name without its last extension: "shot.final.png" → "shot.final".
QString withoutLastExtension(const QString& name);

}  // namespace pexiltrove
