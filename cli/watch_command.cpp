// pexiltrove-cli watch: compose each new image that appears in a folder.
#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/io/file_io.h"
#include "app_core/limits.h"
#include "cli/cli_commands.h"
#include "cli/output_names.h"
#include "editor/render/composition_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <map>
#include <unistd.h>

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

class Watcher {
public:
    Watcher(const CliOptions& options, ExportFormat format, const ImageHandle& picture, QString pattern, QString style)
        : options_(options), format_(format), picture_(picture), pattern_(std::move(pattern)), style_(std::move(style))
    {
        // What is there already was not "new".
        for (const QFileInfo& file : candidates()) {
            Seen& seen = seen_[file.absoluteFilePath()];
            seen.size = file.size();
            seen.modified = file.lastModified();
            seen.done = true;
        }
        watcher_.addPath(options.inputs.front());
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { scan(); });
        // Also polled: a file written in place changes its size without a folder event.
        QObject::connect(&tick_, &QTimer::timeout, [this] { scan(); });
        tick_.start(50);
    }

private:
    QFileInfoList candidates() const
    {
        QStringList patterns;
        for (const QString& extension : FileKinds::imageExtensions()) patterns.append(QStringLiteral("*.") + extension);
        QDir dir(options_.inputs.front());
        dir.setNameFilters(patterns);
        // Hidden files are a writer's temporary names, not screenshots yet.
        return dir.entryInfoList(QDir::Files | QDir::CaseSensitive, QDir::Name);
    }

    bool isOwnOutput(const QFileInfo& file) const
    {
        const std::optional<OutputNames::FileIdentity> id = OutputNames::identity(file.absoluteFilePath());
        if (!id) return false;
        const auto it = written_.find(*id);
        return it != written_.end() && it->second == std::pair(file.size(), file.lastModified());
    }

    void scan()
    {
        for (const QFileInfo& file : candidates()) {
            const QString path = file.absoluteFilePath();
            // The watch's own outputs are never inputs, whatever path leads to them.
            if (isOwnOutput(file)) continue;
            Seen& seen = seen_[path];
            if (seen.size != file.size() || seen.modified != file.lastModified()) {
                seen.size = file.size();
                seen.modified = file.lastModified();
                seen.quiet.start();
                seen.done = false;
                seen.failedOnce = false;
                continue;
            }
            if (seen.done || seen.quiet.elapsed() < kQuietMs || (seen.failedOnce && seen.quiet.elapsed() < kGiveUpMs)) continue;
            compose(path, seen);
        }
    }

    void compose(const QString& path, Seen& seen)
    {
        const QString base = OutputNames::expand(pattern_, QFileInfo(path).fileName(), style_, QDateTime::currentDateTime());
        try {
            const ImageHandle image = CompositionExport::loadForExport(
                readFileLimited(path, limits::kMaxImageBytes, limits::imageBytesMessage()),
                settingsForImage(options_.settings, options_.settingsOptions, nullptr), options_.exportOptions);
            const EditorSettings settings = settingsForImage(options_.settings, options_.settingsOptions, image.get());
            const QByteArray bytes = CompositionExport::renderAndEncode(*image, settings, format_, picture_.get(), options_.exportOptions);
            const QString output = OutputNames::freeName(options_.outDir, base, extensionOf(format_), options_.overwrite, {});
            if (OutputNames::replacesOneOf(output, {path})) {
                seen.done = true;
                std::fprintf(stderr, "%s: %s\n", path.toUtf8().constData(), replacesInputMessage().toUtf8().constData());
                std::fflush(stderr);
                return;
            }
            writeFileReplacing(output, bytes);
            if (const auto id = OutputNames::identity(output)) {
                const QFileInfo written(output);
                written_[*id] = {written.size(), written.lastModified()};
            }
            seen.done = true;
            if (!options_.quiet) std::printf("%s\n", output.toUtf8().constData());
            std::fflush(stdout);
        } catch (...) {
            // Perhaps still being written: tried again when it changes; reported once it has rested.
            if (!seen.failedOnce) {
                seen.failedOnce = true;
                return;
            }
            seen.done = true;
            std::fprintf(stderr, "%s: %s\n", path.toUtf8().constData(), userMessage(std::current_exception()).toUtf8().constData());
            std::fflush(stderr);
        }
    }

    const CliOptions& options_;
    ExportFormat format_;
    ImageHandle picture_;
    QString pattern_;
    QString style_;
    QFileSystemWatcher watcher_;
    QTimer tick_;
    std::map<QString, Seen> seen_;
    // The outputs written, as they were: a file that later takes one's inode is not one.
    std::map<OutputNames::FileIdentity, std::pair<qint64, QDateTime>> written_;
};

}  // namespace

int runWatch(const CliOptions& options, ExportFormat format, const ImageHandle& picture, const QString& style)
{
    const QString pattern = options.outName.isEmpty() ? OutputNames::kDefaultTemplate : options.outName;
    if (!QDir().mkpath(options.outDir)) {
        std::fprintf(stderr, "%s: This folder cannot be made.\n", options.outDir.toUtf8().constData());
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

    Watcher watcher(options, format, picture, pattern, style);
    if (!options.quiet) {
        std::fprintf(stderr, "Watching %s; Ctrl+C ends.\n", QDir::toNativeSeparators(options.inputs.front()).toUtf8().constData());
    }
    QCoreApplication::exec();
    return 0;
}

}  // namespace pexiltrove
