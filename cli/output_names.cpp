/*
 * Turns a naming template into output file names and tells whether an output would land on an
 * input. A template goes through problem first, because expand assumes its fields are known;
 * expand fills in the fields, and freeName then adds the extension and a number if the name is in
 * use. replacesOneOf compares files on disk by identity rather than by path text. No state is kept
 * between calls.
 */
#include "cli/output_names.h"

#include "app_core/io/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <sys/stat.h>

namespace pexiltrove::OutputNames {
namespace {

// The field text may be empty but holds no braces, so "{}" matches and problem refuses it, while a
// lone "{" is no field and stays in the name as it is.
const QRegularExpression kField(QStringLiteral("\\{([^{}]*)\\}"));
const QStringList kFields{QStringLiteral("name"), QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("style")};

// A field's text as part of one file name: no folder separators, no control
// characters, and none of the invisible ones (bidi controls, zero-width
// spaces) that make a name read otherwise than it is.
QString tame(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    for (QChar& c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    }
    return text;
}

}  // namespace

std::optional<QString> problem(const QString& pattern)
{
    if (pattern.trimmed().isEmpty()) return QStringLiteral("--out-name needs a template, e.g. \"{name}-{date}\"");
    if (pattern.contains(QLatin1Char('/'))) return QStringLiteral("--out-name names a file, not a folder: no \"/\"");
    for (auto match = kField.globalMatch(pattern); match.hasNext();) {
        const QString field = match.next().captured(1);
        if (!kFields.contains(field)) {
            return QStringLiteral("--out-name knows {name}, {date}, {time} and {style}, not {%1}").arg(field);
        }
    }
    return std::nullopt;
}

QString expand(const QString& pattern, const QString& inputFileName, const QString& style, const QDateTime& when)
{
    // Text is copied up to each field, then the field's value, with `at` just past the last match.
    // For "{name}-zephon" and "shot.png", "shot" comes first, `at` becomes 6 and the tail
    // "-zephon" follows. Values are not scanned again, so an input named "{date}.png" keeps its
    // braces.
    QString out;
    qsizetype at = 0;
    for (auto match = kField.globalMatch(pattern); match.hasNext();) {
        const auto found = match.next();
        out += pattern.mid(at, found.capturedStart() - at);
        const QString field = found.captured(1);
        if (field == QStringLiteral("name")) out += tame(withoutLastExtension(inputFileName));
        else if (field == QStringLiteral("date")) out += when.toString(QStringLiteral("yyyy-MM-dd"));
        else if (field == QStringLiteral("time")) out += when.toString(QStringLiteral("HH-mm-ss"));
        else if (field == QStringLiteral("style")) out += tame(style.isEmpty() ? QStringLiteral("custom") : style);
        at = found.capturedEnd();
    }
    out += pattern.mid(at);
    return out;
}

QString freeName(const QString& folder, const QString& base, const QString& extension, bool overwrite,
                 const QSet<QString>& taken)
{
    const QDir dir(folder);
    QString name = base + QLatin1Char('.') + extension;
    // With shot.png and shot-2.png there, the result is shot-3.png. `overwrite` lifts only the
    // check on disk; a name in `taken` is passed over either way.
    for (int n = 2; taken.contains(name) || (!overwrite && QFileInfo::exists(dir.filePath(name))); ++n) {
        name = base + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + extension;
    }
    return dir.filePath(name);
}

std::optional<FileIdentity> identity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

bool replacesOneOf(const QString& output, const QStringList& inputs)
{
    // Only a file that is there can be replaced; an input is there to be read.
    const std::optional<FileIdentity> written = identity(output);
    if (!written) return false;
    // `written` holds a value here, so an input that has no identity compares unequal and counts
    // as not replaced.
    return std::any_of(inputs.begin(), inputs.end(), [&](const QString& input) { return identity(input) == written; });
}

}  // namespace pexiltrove::OutputNames
