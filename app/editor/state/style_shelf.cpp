#include "editor/state/style_shelf.h"

#include "app_core/format_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace pexiltrove {
namespace {

// A folder of the trash: made private (0700) when it is new, and refused
// when it is anything but a folder of its own — a link planted there would
// send the style, and the note, somewhere else.
bool privateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat status {};
    return ::lstat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The desktop's trash in the user's data folder, as the freedesktop trash
// spec lays it out: the file under "files", a note of where it came from
// under "info". Styles live in the same data folder, so this is a rename.
// (Qt's own move to the trash picks a trash by mount point, which container
// file systems can leave blank.)
bool moveToHomeTrash(const QString& path)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QDir trash(data + QStringLiteral("/Trash"));
    if (!QDir().mkpath(data) || !privateFolder(trash.path()) || !privateFolder(trash.filePath(QStringLiteral("files"))) ||
        !privateFolder(trash.filePath(QStringLiteral("info")))) {
        return false;
    }
    const QFileInfo file(path);
    QString name = file.fileName();
    for (int n = 2; QFileInfo::exists(trash.filePath(QStringLiteral("files/") + name)) ||
                    QFileInfo::exists(trash.filePath(QStringLiteral("info/") + name + QStringLiteral(".trashinfo")));
         ++n) {
        name = file.completeBaseName() + QLatin1Char('.') + QString::number(n) + QLatin1Char('.') + file.suffix();
    }
    QFile info(trash.filePath(QStringLiteral("info/") + name + QStringLiteral(".trashinfo")));
    if (!info.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return false;
    info.write("[Trash Info]\nPath=" + QUrl::toPercentEncoding(file.absoluteFilePath(), "/") + "\nDeletionDate=" +
               QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n");
    info.close();
    if (QFile::rename(path, trash.filePath(QStringLiteral("files/") + name))) return true;
    info.remove();
    return false;
}

}  // namespace

StyleShelf::StyleShelf(QString folder) : StateHolder<StyleShelfState>({}), folder_(std::move(folder))
{
    // A burst of changes (a checkout writes many files) is read once it settles.
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    QObject::connect(&settle_, &QTimer::timeout, [this] { readInBackground(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { settle_.start(); });
    QObject::connect(&background_, &QFutureWatcher<Read>::finished, [this] {
        if (backgroundRead_ != reads_) return;  // read again since, on the spot
        Read read = background_.result();
        publishRead(std::move(read.entries), std::move(read.defaultFile));
    });
    refresh();
}

void StyleShelf::watch()
{
    // Watched once they exist: the first save makes the folder. A deleted one
    // leaves the watch by itself.
    const QString parent = QFileInfo(folder_).absolutePath();
    for (const QString& path : {parent, folder_}) {
        if (!watcher_.directories().contains(path) && QFileInfo(path).isDir()) watcher_.addPath(path);
    }
}

void StyleShelf::publishRead(std::vector<StyleLibrary::Entry> entries, QString defaultFile)
{
    publish(StyleShelfState{
        .entries = std::move(entries),
        .defaultFile = std::move(defaultFile),
        .revision = state().revision + 1,
    });
}

void StyleShelf::refresh()
{
    ++reads_;
    watch();
    publishRead(StyleLibrary::list(folder_), StyleLibrary::defaultStyle(folder_));
}

void StyleShelf::readInBackground()
{
    watch();
    backgroundRead_ = ++reads_;
    background_.setFuture(QtConcurrent::run([folder = folder_] {
        return Read{.entries = StyleLibrary::list(folder), .defaultFile = StyleLibrary::defaultStyle(folder)};
    }));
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
    if (trimmed.isEmpty()) throw FormatError(tr("A style needs a name."));
    // One line a style where styles are listed: no line breaks, tabs or other controls.
    if (StyleCodec::hasControls(trimmed)) throw FormatError(tr("A style name is one line of text, without tabs."));
    if (trimmed.size() > StyleCodec::kMaxNameUnits) {
        throw FormatError(tr("A style name can be at most %1 characters long.").arg(StyleCodec::kMaxNameUnits));
    }
    return trimmed;
}

QString StyleShelf::copyName(const QString& name) const
{
    auto taken = [&](const QString& candidate) {
        return std::any_of(state().entries.begin(), state().entries.end(),
                           [&](const auto& e) { return e.style && e.style->name == candidate; });
    };
    // Room for the language's words around the name and a number after them (" 99").
    const QString pattern = tr("%1 copy", "the name of a duplicated style");
    const qsizetype room = StyleCodec::kMaxNameUnits - (pattern.size() - 2) - 3;
    const QString base = pattern.arg(name.left(room));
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

void StyleShelf::update(const QString& path, const EditorSettings& settings)
{
    StyleCodec::EditorStyle style = StyleLibrary::readFile(path);
    style.settings = StyleCodec::styleOf(settings);
    StyleLibrary::replace(path, style);
    refresh();
}

void StyleShelf::remove(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    if (!moveToHomeTrash(path)) throw FormatError(tr("The style could not be moved to the trash."));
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
