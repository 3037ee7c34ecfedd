/*
 * Keeps styles as files in one folder, with the user's order and the default style in two JSON
 * files beside them. Nothing is cached: each listing reads the folder, the order and every style
 * again, and looking a style up by name goes through that listing. Both JSON files refer to styles
 * by file name and are read leniently, so a bad one means no order or no default. Reading a single
 * style throws instead, and the listing turns that into the entry's problem text.
 */
#include "editor/data/style_library.h"

#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/io/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace pexiltrove::StyleLibrary {

QString folder()
{
    // The generic location has no organisation or application name in it, so both are spelled out
    // and every program gets the same folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Pexiltrove/Pexiltrove/styles");
}

StyleCodec::EditorStyle readFile(const QString& path)
{
    return StyleCodec::decode(
        readFileLimited(path, StyleCodec::kMaxStyleBytes,
                        QCoreApplication::translate("StyleLibrary", "This style is damaged or has invalid settings.")));
}

namespace {

const QString kOrderFile = QStringLiteral("order.json");
const QString kDefaultFile = QStringLiteral("default.json");

nlohmann::json readJson(const QString& path)
{
    const QByteArray bytes = readFileLimited(path, 1 << 20, QString());
    // Bad syntax gives a discarded value instead of an exception. It is neither array nor object,
    // so the callers' type checks cover it too.
    return nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
}

// The styles folder, made when it is missing. A file in its place is said of
// itself: "folder access" alone would send the user looking elsewhere.
void makeFolder(const QString& folder)
{
    // Also true when the folder is already there, so this can run before every write.
    if (QDir().mkpath(folder)) return;
    if (QFileInfo(folder).isFile()) {
        throw FormatError(QCoreApplication::translate("StyleLibrary", "%1 is a file, not the styles folder: move it away to keep styles.")
                              .arg(QDir::toNativeSeparators(folder)));
    }
    throw std::runtime_error("The styles folder cannot be made.");
}

void writeJson(const QString& folder, const QString& name, const nlohmann::json& json)
{
    makeFolder(folder);
    const std::string text = json.dump(2) + "\n";
    writeFileReplacing(QDir(folder).filePath(name), QByteArray(text.data(), qsizetype(text.size())));
}

QStringList order(const QString& folder)
{
    QStringList names;
    try {
        const auto json = readJson(QDir(folder).filePath(kOrderFile));
        if (!json.is_array()) return {};
        for (const auto& name : json) {
            // Entries that are not strings are passed over and the rest keep their sequence: ["b",
            // 3, "a"] gives b, a.
            if (name.is_string()) names.append(QString::fromStdString(name.get<std::string>()));
        }
    } catch (...) {
        return {};  // none yet, or unreadable: the names' order
    }
    return names;
}

QString slug(const QString& name)
{
    QString out;
    // Each run of other characters becomes one dash, with none at the start: "My Look (2)!" gives
    // "my-look-2". Letters outside ASCII count as such characters too, so a name made only of them
    // ends up empty and becomes "style".
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            out += c;
        } else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-'))) {
            out += QLatin1Char('-');
        }
    }
    while (out.endsWith(QLatin1Char('-'))) out.chop(1);
    return out.isEmpty() ? QStringLiteral("style") : out.left(60);
}

}  // namespace

QString add(const QString& folder, const StyleCodec::EditorStyle& style)
{
    makeFolder(folder);
    const QString base = slug(style.name);
    const QString extension = QLatin1Char('.') + FileKinds::styleExtension();
    QString path = QDir(folder).filePath(base + extension);
    // The first free number is taken, gaps included: with my-look and my-look-3 there, the new
    // file is my-look-2.
    for (int n = 2; QFileInfo::exists(path); ++n) path = QDir(folder).filePath(base + QLatin1Char('-') + QString::number(n) + extension);
    writeFileReplacing(path, StyleCodec::encode(style));
    return path;
}

void replace(const QString& path, const StyleCodec::EditorStyle& style)
{
    // The path stays as it is even when the style's name changed, so order.json and default.json,
    // which hold file names, still point to it.
    writeFileReplacing(path, StyleCodec::encode(style));
}

void setOrder(const QString& folder, const QStringList& fileNames)
{
    // Made an array outright: a plain json value would be null, and an empty list would be written
    // as null instead of [].
    nlohmann::json names = nlohmann::json::array();
    for (const QString& name : fileNames) names.push_back(name.toStdString());
    writeJson(folder, kOrderFile, names);
}

QString defaultStyle(const QString& folder)
{
    try {
        const auto json = readJson(QDir(folder).filePath(kDefaultFile));
        // The order of these tests matters: on a const object, [] with a key that is absent is
        // undefined, so contains must come first.
        if (json.is_object() && json.contains("style") && json["style"].is_string()) {
            return QString::fromStdString(json["style"].get<std::string>());
        }
    } catch (...) {
    }
    return {};
}

void setDefaultStyle(const QString& folder, const QString& fileName)
{
    nlohmann::json json = nlohmann::json::object();
    // An empty name writes {}, which replaces the earlier default and reads back as none.
    if (!fileName.isEmpty()) json["style"] = fileName.toStdString();
    writeJson(folder, kDefaultFile, json);
}

std::vector<Entry> list(const QString& folder)
{
    std::vector<Entry> entries;
    const QDir dir(folder);
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.") + FileKinds::styleExtension()}, QDir::Files, QDir::Name);
    // Each name's place in the user's order, looked up once (a search of the
    // list for every comparison took seconds for thousands of styles);
    // names not in it go last, in the folder's order.
    const QStringList given = order(folder);
    QHash<QString, qsizetype> place;
    place.reserve(given.size());
    // Going backwards lets earlier places overwrite later ones: for a, b, a the name a gets 2 and
    // then 0.
    for (qsizetype i = given.size() - 1; i >= 0; --i) place.insert(given[i], i);  // the first mention wins
    std::vector<std::pair<qsizetype, QFileInfo>> ranked;
    ranked.reserve(std::size_t(files.size()));
    // Unlisted files all get the rank just past the last place. With the order c, a and the files
    // a, b, c, d the ranks are 1, 2, 0, 2, giving c, a, b, d. The sort must be stable to keep b
    // before d.
    for (const QFileInfo& file : files) ranked.emplace_back(place.value(file.fileName(), given.size()), file);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < files.size(); ++i) files[i] = std::move(ranked[std::size_t(i)].second);
    for (const QFileInfo& file : files) {
        Entry entry{.path = file.absoluteFilePath(), .style = std::nullopt, .problem = {}};
        // Caught per file, so one that cannot be read costs only its own entry; an entry ends up
        // with either a style or a problem.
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
    // A path when it looks like one: a file that only happens to bear a
    // style's name in the current folder is not taken for it.
    const bool path = nameOrPath.contains(QLatin1Char('/')) ||
                      nameOrPath.endsWith(QLatin1Char('.') + FileKinds::styleExtension(), Qt::CaseInsensitive);
    const QFileInfo given(nameOrPath);
    // Something that looks like a path but is no file goes on to the saved styles, since a style's
    // name may hold a slash.
    if (path && given.isFile()) return readFile(given.absoluteFilePath());
    for (const Entry& entry : list(folder)) {
        const bool named = entry.style && entry.style->name.compare(nameOrPath, Qt::CaseInsensitive) == 0;
        // The first match in the listing's order wins, by either name. The file's base name must
        // match in case, and it is the only way to reach a style that could not be read.
        if (named || QFileInfo(entry.path).completeBaseName() == nameOrPath) {
            if (!entry.style) return readFile(entry.path);  // says why it cannot be read
            return entry.style;
        }
    }
    return std::nullopt;
}

}  // namespace pexiltrove::StyleLibrary
