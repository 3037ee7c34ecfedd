#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for files the user chose. Blocking: callers
// in the UI run them on a worker.
namespace pexiltrove {

// The whole file; a FormatError with `tooLarge` when it is longer than
// `limit`, checked before anything is read.
QByteArray readFileLimited(const QString& path, qint64 limit, const QString& tooLarge);

// Written to a temporary file beside `path`, flushed and renamed over it:
// a failed write never leaves a partial file or touches an existing one.
void writeFileReplacing(const QString& path, const QByteArray& bytes);

// The name without its last extension: "shot.final.png" → "shot.final".
QString withoutLastExtension(const QString& name);

}  // namespace pexiltrove
