// pexiltrove-cli watch: compose each new image that appears in a folder.
#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/pixel_density.h"
#include "app_core/io/file_io.h"
#include "app_core/limits.h"
#include "cli/cli_commands.h"
#include "cli/output_names.h"
#include "editor/render/composition_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unistd.h>

#include <sys/inotify.h>

namespace pexiltrove {
namespace {

// A file is taken once it has not changed for this long: a screenshot tool
// writing it in pieces is done by then.
constexpr qint64 kQuietMs = 250;
// A file that still does not compose after this long unchanged is reported as bad.
constexpr qint64 kGiveUpMs = 2000;

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    (void)!::write(signalPipe[1], &byte, 1);
}

struct Seen {
    qint64 size = -1;
    QDateTime modified;
    QElapsedTimer quiet;     // since the last change
    bool done = false;       // composed, or reported as bad
    bool failedOnce = false; // tried as it is now, and failed
};

// The folder's own change events (inotify): the name of each file created,
// written, closed, moved in or changed, as it happens. An idle folder costs
// nothing; only the files still settling are looked at until they rest.
class FolderEvents {
public:
    FolderEvents(const QString& folder, std::function<void(const QString& name)> touched,
                 std::function<void()> overflowed)
        : touched_(std::move(touched)), overflowed_(std::move(overflowed))
    {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) throw FormatError(QStringLiteral("The folder's changes cannot be followed."));
        constexpr std::uint32_t kChanges = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_ATTRIB;
        if (::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), kChanges) < 0) {
            ::close(fd_);
            throw FormatError(QStringLiteral("The folder's changes cannot be followed."));
        }
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { read(); });
    }
    ~FolderEvents()
    {
        notifier_.reset();
        ::close(fd_);
    }

private:
    void read()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        while (true) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) return;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW) overflowed_();
                else if (event->len > 0) touched_(QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(const QString&)> touched_;
    std::function<void()> overflowed_;
};

class Watcher {
public:
    Watcher(const CliOptions& options, ExportFormat format, const ImageHandle& picture, QString pattern, QString style)
        : options_(options),
          format_(format),
          picture_(picture),
          pattern_(std::move(pattern)),
          style_(std::move(style)),
          folder_(QDir(options.inputs.front()).absolutePath()),
          events_(folder_, [this](const QString& name) { touched(name); }, [this] { scanAll(); })
    {
        // What is there already was not "new".
        for (const QFileInfo& file : candidates()) {
            Seen& seen = seen_[file.absoluteFilePath()];
            seen.size = file.size();
            seen.modified = file.lastModified();
            seen.done = true;
        }
        QObject::connect(&tick_, &QTimer::timeout, [this] { settle(); });
        tick_.setInterval(50);
    }

private:
    QFileInfoList candidates() const
    {
        QStringList patterns;
        for (const QString& extension : FileKinds::imageExtensions()) patterns.append(QStringLiteral("*.") + extension);
        QDir dir(folder_);
        dir.setNameFilters(patterns);
        // Hidden files are a writer's temporary names, not screenshots yet.
        return dir.entryInfoList(QDir::Files | QDir::CaseSensitive, QDir::Name);
    }

    [[nodiscard]] bool isOwnOutput(const QFileInfo& file) const
    {
        const std::optional<OutputNames::FileIdentity> id = OutputNames::identity(file.absoluteFilePath());
        if (!id) return false;
        const auto it = written_.find(*id);
        return it != written_.end() && it->second == std::pair(file.size(), file.lastModified());
    }

    // A file of the folder changed: an image among them settles from now.
    void touched(const QString& name)
    {
        if (name.startsWith(QLatin1Char('.'))) return;
        const QString extension = QFileInfo(name).suffix();
        if (!FileKinds::imageExtensions().contains(extension)) return;  // case-sensitive, as the listing
        const QFileInfo file(folder_ + QLatin1Char('/') + name);
        if (!file.isFile()) return;
        look(file);
    }

    // Events were lost: everything in the folder is looked at once.
    void scanAll()
    {
        for (const QFileInfo& file : candidates()) look(file);
    }

    void look(const QFileInfo& file)
    {
        // The watch's own outputs are never inputs, whatever path leads to them.
        if (isOwnOutput(file)) return;
        const QString path = file.absoluteFilePath();
        Seen& seen = seen_[path];
        if (seen.size == file.size() && seen.modified == file.lastModified()) return;
        seen.size = file.size();
        seen.modified = file.lastModified();
        seen.quiet.start();
        seen.done = false;
        seen.failedOnce = false;
        settling_.insert(path);
        if (!tick_.isActive()) tick_.start();
    }

    // Only the files still settling: each is composed once it has rested.
    void settle()
    {
        for (const QString& path : std::set<QString>(settling_)) {
            const QFileInfo file(path);
            Seen& seen = seen_[path];
            if (!file.isFile()) {
                settling_.erase(path);
                seen_.erase(path);
                continue;
            }
            if (seen.size != file.size() || seen.modified != file.lastModified()) {
                seen.size = file.size();
                seen.modified = file.lastModified();
                seen.quiet.start();
                seen.failedOnce = false;
                continue;
            }
            if (seen.quiet.elapsed() < kQuietMs || (seen.failedOnce && seen.quiet.elapsed() < kGiveUpMs)) continue;
            compose(path, seen);
            if (seen.done) settling_.erase(path);
        }
        if (settling_.empty()) tick_.stop();
    }

    void compose(const QString& path, Seen& seen)
    {
        const QString base = OutputNames::expand(pattern_, QFileInfo(path).fileName(), style_, QDateTime::currentDateTime());
        try {
            const QByteArray input = readFileLimited(path, limits::kMaxImageBytes, limits::imageBytesMessage());
            const ImageHandle image = CompositionExport::loadForExport(
                input, settingsForImage(options_.settings, options_.settingsOptions, nullptr), options_.exportOptions);
            const EditorSettings settings =
                settingsForImage(options_.settings, options_.settingsOptions, image.get(), pixelDensity(path, input));
            const QByteArray bytes = CompositionExport::renderAndEncode(*image, settings, format_, picture_.get(), options_.exportOptions);
            const QString output = OutputNames::freeName(options_.outDir, base, extensionOf(format_), options_.overwrite, {});
            if (OutputNames::replacesOneOf(output, {path})) {
                seen.done = true;
                std::fprintf(stderr, "%s: %s\n", path.toUtf8().constData(), replacesInputMessage().toUtf8().constData());
                std::fflush(stderr);
                return;
            }
            // The output folder removed while watching is made again; what fails there is said of it.
            if (const std::optional<QString> problem = createFolder(options_.outDir)) {
                throw OutputFailure{.path = options_.outDir, .message = *problem};
            }
            writeOutput(output, bytes);
            if (const auto id = OutputNames::identity(output)) {
                const QFileInfo written(output);
                written_[*id] = {written.size(), written.lastModified()};
            }
            seen.done = true;
            if (!options_.quiet) std::printf("%s\n", output.toUtf8().constData());
            std::fflush(stdout);
        } catch (const OutputFailure& failure) {
            seen.done = true;
            std::fprintf(stderr, "%s: %s\n", failure.path.toUtf8().constData(), failure.message.toUtf8().constData());
            std::fflush(stderr);
        } catch (...) {
            // Perhaps still being written: tried again when it changes; reported once it has rested.
            if (!seen.failedOnce) {
                seen.failedOnce = true;
                return;
            }
            seen.done = true;
            std::fprintf(stderr, "%s: %s\n", path.toUtf8().constData(), detailedMessage(std::current_exception()).toUtf8().constData());
            std::fflush(stderr);
        }
    }

    const CliOptions& options_;
    ExportFormat format_;
    ImageHandle picture_;
    QString pattern_;
    QString style_;
    QString folder_;
    FolderEvents events_;
    QTimer tick_;
    std::map<QString, Seen> seen_;
    std::set<QString> settling_;
    // The outputs written, as they were: a file that later takes one's inode is not one.
    std::map<OutputNames::FileIdentity, std::pair<qint64, QDateTime>> written_;
};

}  // namespace

int runWatch(const CliOptions& options, ExportFormat format, const ImageHandle& picture, const QString& style)
{
    const QString pattern = options.outName.isEmpty() ? OutputNames::kDefaultTemplate : options.outName;
    if (const std::optional<QString> problem = createFolder(options.outDir)) {
        std::fprintf(stderr, "%s: %s\n", options.outDir.toUtf8().constData(), problem->toUtf8().constData());
        return 1;
    }

    // Ctrl+C or a termination ends the watch between images, never inside one.
    if (::pipe(signalPipe) != 0) return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::optional<Watcher> watcher;
    try {
        watcher.emplace(options, format, picture, pattern, style);
    } catch (...) {
        std::fprintf(stderr, "%s: %s\n", options.inputs.front().toUtf8().constData(),
                     detailedMessage(std::current_exception()).toUtf8().constData());
        return 1;
    }
    if (!options.quiet) {
        std::fprintf(stderr, "Watching %s; Ctrl+C ends.\n", QDir::toNativeSeparators(options.inputs.front()).toUtf8().constData());
    }
    QCoreApplication::exec();
    return 0;
}

}  // namespace pexiltrove
