#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

#include <sys/types.h>

// The names batch and watch outputs get: a template of fields, the format's
// extension added, and never a file that is already there unless asked.
namespace pexiltrove::OutputNames {

// Each output's name by default: the input's, then "-zephon", as the editor's exports.
inline const QString kDefaultTemplate = QStringLiteral("{name}-zephon");

// Why `pattern` cannot name files (an unknown field, a folder separator, nothing
// at all), or nothing. Fields: {name} (the input's file name without its
// extension), {date} (2026-12-16), {time} (14-05-09), {style} (the last --style's
// name, or "custom").
std::optional<QString> problem(const QString& pattern);

// The template filled in for one input; a field's text never adds a folder.
QString expand(const QString& pattern, const QString& inputFileName, const QString& style, const QDateTime& when);

// `base` + "." + `extension` in `folder`, or with "-2", "-3", … when that
// name is in `taken` or, unless `overwrite`, already a file there.
QString freeName(const QString& folder, const QString& base, const QString& extension, bool overwrite,
                 const QSet<QString>& taken);

// A file's identity: its device and inode, the same through any link or spelling.
using FileIdentity = std::pair<dev_t, ino_t>;
std::optional<FileIdentity> identity(const QString& path);

// Whether writing `output` would replace one of `inputs`.
bool replacesOneOf(const QString& output, const QStringList& inputs);

}  // namespace pexiltrove::OutputNames
