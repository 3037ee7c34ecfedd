/*
 * Brings images, styles and projects in from the clipboard, the open panel or a screenshot, and
 * sends results out to the clipboard or to a file. Everything chosen in the open panel goes
 * through chooseAndRead, which gets a path and hands it to readNamed; screenshots and paths given
 * by the caller go to readNamed without a panel. File reads and writes are passed to onWorker,
 * while clipboard calls go over the channel. An empty optional means that there was nothing to
 * take or that no path was chosen, and unusable clipboard replies are thrown as errors.
 */
#include "app_media/desktop_media_composer.h"

#include "app_media/screenshot_portal.h"

#include "app_core/channels/channel_names.h"
#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/io/file_io.h"
#include "app_core/limits.h"
#include "app_core/file_kinds.h"

#include <QCoreApplication>

#include <stdexcept>

namespace pexiltrove {

DesktopMediaComposer::DesktopMediaComposer(MethodChannel clipboard, std::shared_ptr<FileDialogs> dialogs)
    : clipboard_(std::move(clipboard)), dialogs_(std::move(dialogs))
{
}

namespace {

FileTypeGroup projectFiles()
{
    return FileTypeGroup{.label = QCoreApplication::translate("DesktopMediaComposer", "Pexiltrove project"),
                         .extensions = {FileKinds::projectExtension()},
                         .typeIdentifiers = {}};
}

FileTypeGroup styleFiles()
{
    return FileTypeGroup{.label = QCoreApplication::translate("DesktopMediaComposer", "Pexiltrove style"),
                         .extensions = {FileKinds::styleExtension()},
                         .typeIdentifiers = {}};
}

// A style file is at most this big; the style's own check says so in its words.
constexpr qint64 kMaxStyleFileBytes = 64 * 1024;

}  // namespace

QString DesktopMediaComposer::fileName(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is the name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString DesktopMediaComposer::safeFileName(const QString& suggested)
{
    // The later of the two separators decides where the name starts. In "../a\b.png" they stand at
    // 2 and 4, so the cut is at 5 and leaves "b.png"; with neither, -1 + 1 keeps the whole text.
    QString name = suggested.mid(std::max(suggested.lastIndexOf(QLatin1Char('/')), suggested.lastIndexOf(QLatin1Char('\\'))) + 1);
    // These two hold no separator and so survive the cut, yet they stand for folders; an empty
    // suggestion is passed on instead.
    if (name == QStringLiteral(".") || name == QStringLiteral("..")) name.clear();
    return name;
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::pasteImage()
{
    auto reading = clipboard_.invokeMethod(Channels::readImage());
    const QVariant reply = co_await reading;
    // Has to come before the type check: an empty reply is not a byte array either, and would be
    // thrown as an error instead of meaning that there is nothing to paste.
    if (reply.isNull()) co_return std::nullopt;
    if (reply.typeId() != QMetaType::QByteArray) throw std::runtime_error("The clipboard replied with something other than bytes.");
    const QByteArray bytes = reply.toByteArray();
    if (bytes.size() > limits::kMaxImageBytes) throw FormatError(limits::clipboardBytesMessage());
    co_return ImageSource{.name = QStringLiteral("Clipboard.png"), .bytes = bytes};
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::pickImage()
{
    return pickImageAt(DialogPlace::Import);
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::pickPicture()
{
    // Differs from pickImage only in the place handed to the panel; file types, limit and message
    // are shared.
    return pickImageAt(DialogPlace::Picture);
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::pickStyle()
{
    // The message for an oversized file is the one for a damaged style, so a file of 65,537 bytes,
    // one over the limit, is refused with these words.
    auto choosing = chooseAndRead(DialogPlace::Style, styleFiles(), kMaxStyleFileBytes,
                                  QCoreApplication::translate("DesktopMediaComposer", "This style is damaged or has invalid settings."));
    co_return co_await choosing;
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::takeScreenshot()
{
    auto taking = ScreenshotPortal::take();
    const std::optional<QString> path = co_await taking;
    if (!path) co_return std::nullopt;
    // The portal gives a path, not pixels, so the screenshot is read from disk under the same 32
    // MiB limit as a picked image.
    auto reading = readNamed(*path, limits::kMaxImageBytes, limits::imageBytesMessage());
    co_return co_await reading;
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::pickImageAt(DialogPlace place)
{
    auto choosing = chooseAndRead(place,
                                  FileTypeGroup{
                                      .label = QCoreApplication::translate("DesktopMediaComposer", "Images"),
                                      .extensions = FileKinds::imageExtensions(),
                                      .typeIdentifiers = {QStringLiteral("public.png"), QStringLiteral("public.jpeg"),
                                                          QStringLiteral("org.webmproject.webp")},
                                  },
                                  limits::kMaxImageBytes, limits::imageBytesMessage());
    co_return co_await choosing;
}

QCoro::Task<ImageSource> DesktopMediaComposer::readImage(QString path)
{
    return readNamed(std::move(path), limits::kMaxImageBytes, limits::imageBytesMessage());
}

QCoro::Task<std::optional<QString>> DesktopMediaComposer::saveBytes(QByteArray bytes, QString suggestedName,
                                                                     QString extension)
{
    // Projects, styles and exports each keep their own folder.
    const bool project = extension == FileKinds::projectExtension();
    const bool style = extension == FileKinds::styleExtension();
    // Whatever is neither a project nor a style counts as an export: "png" gets the export place,
    // the label "PNG image" and itself as the one extension offered.
    const DialogPlace place = project ? DialogPlace::Project : style ? DialogPlace::Style : DialogPlace::Export;
    const FileTypeGroup files = project ? projectFiles()
                                : style ? styleFiles()
                                        : FileTypeGroup{.label = QCoreApplication::translate("DesktopMediaComposer", "%1 image", "PNG image, JPEG image, …")
                                                                    .arg(extension.toUpper()),
                                                        .extensions = {extension},
                                                        .typeIdentifiers = {}};
    auto choosing = dialogs_->saveFile(place, {files}, safeFileName(suggestedName));
    const std::optional<QString> path = co_await choosing;
    if (!path) co_return std::nullopt;
    // The lambda holds its own path and bytes, so the worker does not reach into this coroutine's
    // variables; QByteArray shares its data, so the capture does not duplicate the content. No
    // mode is passed, so a replaced file keeps its permissions.
    auto writing = onWorker([target = *path, bytes] { writeFileReplacing(target, bytes); });
    co_await writing;
    // Reached only after the write has been awaited, so a returned path names a file that was
    // fully written.
    co_return path;
}

// False comes back only for a reply that holds a value converting to false; a reply without a
// value gives true.
QCoro::Task<bool> DesktopMediaComposer::copyImage(QByteArray pngBytes)
{
    auto writing = clipboard_.invokeMethod(Channels::writeImage(), pngBytes);
    const QVariant outlives = co_await writing;
    // An answer without the flag (an older handler) claims nothing.
    co_return !outlives.isValid() || outlives.toBool();
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::openProject()
{
    // The limit is 50,331,648 bytes for the project plus 44,739,244 for a backdrop picture in
    // Base64, 95,070,892 together.
    auto choosing = chooseAndRead(DialogPlace::Project, projectFiles(), limits::kMaxProjectFileBytes, limits::projectFileBytesMessage());
    co_return co_await choosing;
}

QCoro::Task<ImageSource> DesktopMediaComposer::readProject(QString path)
{
    return readNamed(std::move(path), limits::kMaxProjectFileBytes, limits::projectFileBytesMessage());
}

QCoro::Task<std::optional<ImageSource>> DesktopMediaComposer::chooseAndRead(DialogPlace place, FileTypeGroup files,
                                                                          qint64 limit, QString tooLarge)
{
    auto choosing = dialogs_->openFile(place, {std::move(files)});
    const std::optional<QString> path = co_await choosing;
    if (!path) co_return std::nullopt;
    auto reading = readNamed(*path, limit, std::move(tooLarge));
    co_return co_await reading;
}

QCoro::Task<ImageSource> DesktopMediaComposer::readNamed(QString path, qint64 limit, QString tooLarge)
{
    // The path is copied, not moved, into the lambda because the name is still taken from it after
    // the read.
    auto reading = onWorker([path, limit, tooLarge] { return readFileLimited(path, limit, tooLarge); });
    QByteArray bytes = co_await reading;
    co_return ImageSource{.name = fileName(path), .bytes = std::move(bytes)};
}

}  // namespace pexiltrove
