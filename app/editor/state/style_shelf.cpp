#include "editor/state/style_shelf.h"

#include "app_core/format_error.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace pexiltrove {

StyleShelf::StyleShelf(QString folder) : StateHolder<StyleShelfState>({}), folder_(std::move(folder))
{
    refresh();
}

void StyleShelf::refresh()
{
    publish(StyleShelfState{
        .entries = StyleLibrary::list(folder_),
        .defaultFile = StyleLibrary::defaultStyle(folder_),
        .revision = state().revision + 1,
    });
}

const StyleLibrary::Entry* StyleShelf::entry(const QString& path) const
{
    const auto& entries = state().entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.path == path; });
    return found == entries.end() ? nullptr : &*found;
}

std::optional<EditorSettings::Patch> StyleShelf::defaultStyle() const
{
    if (state().defaultFile.isEmpty()) return std::nullopt;
    for (const auto& e : state().entries) {
        if (QFileInfo(e.path).fileName() == state().defaultFile && e.style) return e.style->settings;
    }
    return std::nullopt;
}

QString StyleShelf::checkedName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) throw FormatError(QStringLiteral("A style needs a name."));
    if (trimmed.size() > StyleCodec::kMaxNameUnits) {
        throw FormatError(QStringLiteral("A style name can be at most %1 characters long.").arg(StyleCodec::kMaxNameUnits));
    }
    return trimmed;
}

QString StyleShelf::copyName(const QString& name) const
{
    auto taken = [&](const QString& candidate) {
        return std::any_of(state().entries.begin(), state().entries.end(),
                           [&](const auto& e) { return e.style && e.style->name == candidate; });
    };
    const QString base = name.left(StyleCodec::kMaxNameUnits - 8) + QStringLiteral(" copy");
    QString candidate = base;
    for (int n = 2; taken(candidate); ++n) candidate = base + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

QString StyleShelf::placeFirst(QString path)
{
    // A new style goes to the top, where the user looks for it.
    QStringList names{QFileInfo(path).fileName()};
    for (const auto& e : state().entries) {
        if (e.path != path) names.append(QFileInfo(e.path).fileName());
    }
    StyleLibrary::setOrder(folder_, names);
    refresh();
    return path;
}

QString StyleShelf::save(const QString& name, const EditorSettings& settings)
{
    return placeFirst(StyleLibrary::add(folder_, {.name = checkedName(name), .settings = StyleCodec::styleOf(settings)}));
}

QString StyleShelf::duplicate(const QString& path)
{
    const StyleCodec::EditorStyle original = StyleLibrary::readFile(path);
    return placeFirst(StyleLibrary::add(folder_, {.name = copyName(original.name), .settings = original.settings}));
}

QString StyleShelf::importFile(const QString& path)
{
    return placeFirst(StyleLibrary::add(folder_, StyleLibrary::readFile(path)));
}

QString StyleShelf::importBytes(const QByteArray& bytes)
{
    return placeFirst(StyleLibrary::add(folder_, StyleCodec::decode(bytes)));
}

void StyleShelf::rename(const QString& path, const QString& name)
{
    StyleCodec::EditorStyle style = StyleLibrary::readFile(path);
    style.name = checkedName(name);
    StyleLibrary::replace(path, style);
    refresh();
}

void StyleShelf::remove(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    if (!QFile::moveToTrash(path) && !QFile::remove(path)) {
        throw FormatError(QStringLiteral("The style could not be deleted."));
    }
    if (state().defaultFile == fileName) StyleLibrary::setDefaultStyle(folder_, {});
    refresh();
}

void StyleShelf::move(const QString& path, int index)
{
    QStringList names;
    for (const auto& e : state().entries) {
        if (e.path != path) names.append(QFileInfo(e.path).fileName());
    }
    names.insert(std::clamp<qsizetype>(index, 0, names.size()), QFileInfo(path).fileName());
    StyleLibrary::setOrder(folder_, names);
    refresh();
}

void StyleShelf::setDefault(const QString& path)
{
    StyleLibrary::setDefaultStyle(folder_, path.isEmpty() ? QString() : QFileInfo(path).fileName());
    refresh();
}

}  // namespace pexiltrove
