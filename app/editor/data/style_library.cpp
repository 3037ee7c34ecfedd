#include "editor/data/style_library.h"

#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/io/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pexiltrove::StyleLibrary {

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Pexiltrove/Pexiltrove/styles");
}

StyleCodec::EditorStyle readFile(const QString& path)
{
    return StyleCodec::decode(
        readFileLimited(path, StyleCodec::kMaxStyleBytes, QStringLiteral("This style is damaged or has invalid settings.")));
}

std::vector<Entry> list(const QString& folder)
{
    std::vector<Entry> entries;
    const QDir dir(folder);
    for (const QFileInfo& file :
         dir.entryInfoList({QStringLiteral("*.") + FileKinds::styleExtension()}, QDir::Files, QDir::Name)) {
        Entry entry{.path = file.absoluteFilePath(), .style = std::nullopt, .problem = {}};
        try {
            entry.style = readFile(entry.path);
        } catch (...) {
            entry.problem = userMessage(std::current_exception());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<StyleCodec::EditorStyle> resolve(const QString& nameOrPath, const QString& folder)
{
    const QFileInfo given(nameOrPath);
    if (given.isFile()) return readFile(given.absoluteFilePath());
    for (const Entry& entry : list(folder)) {
        const bool named = entry.style && entry.style->name.compare(nameOrPath, Qt::CaseInsensitive) == 0;
        if (named || QFileInfo(entry.path).completeBaseName() == nameOrPath) {
            if (!entry.style) return readFile(entry.path);  // says why it cannot be read
            return entry.style;
        }
    }
    return std::nullopt;
}

}  // namespace pexiltrove::StyleLibrary
