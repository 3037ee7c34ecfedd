/*
 * Exports the composition, saves the work as a project and opens one, each as a command run
 * through the page's perform(). Decoding, rendering, encoding and the calls to media_ are awaited
 * through whileOpen(), which throws Abandoned once the page has closed, so the code after them
 * touches the page only while it is open. A step that yields no image, project or path ends the
 * command early, with nothing said.
 */
#include "editor/state/editor_files.h"

#include "app_core/async/on_worker.h"
#include "app_core/file_kinds.h"
#include "app_core/image/image_loader.h"
#include "app_media/media_repository.h"
#include "editor/data/local_project_loader.h"
#include "editor/render/composition_export.h"
#include "editor/state/command_host.h"
#include "editor/state/shot_cards.h"

namespace pexiltrove {

EditorFiles::EditorFiles(CommandHost& page, std::shared_ptr<MediaRepository> media) : page_(page), media_(std::move(media))
{
}

// Each body is a coroutine that the page's perform() keeps alive, with its
// captures, until it finishes.

QCoro::Task<> EditorFiles::exportImage(ExportTarget target, ExportOptions options, Annotations alsoHidden)
{
    // The arguments are captured by value because the body goes on after awaits, when the caller's
    // own may be gone.
    return page_.perform([this, target, options, alsoHidden]() -> QCoro::Task<> {
        // From the images as decoded: the export burns every redaction in itself
        // (the image shown may still be waiting for some of its burn).
        auto completing = page_.wholeImage();
        const ImageHandle image = co_await completing;
        const EditorPageState& state = page_.pageState();
        if (!image || !state.source) co_return;
        // Copied, since `state` refers to the page's live state: the render and the size in the
        // final message then use the same settings.
        const EditorSettings settings = state.settings;
        const QString sourceName = state.source->name;
        const ExportFormat format = formatOf(target);

        // Wide colour is kept in files only (a copy is for any app: sRGB), drawn
        // from the picture's own bytes decoded into Display P3.
        // Several images: each with its own objects, drawn in sRGB.
        EditorPageState asDecoded = state;
        // `asDecoded` is a copy, so swapping images and adding objects here does not reach what
        // the page shows.
        asDecoded.image = image;
        for (Shot& shot : asDecoded.shots) {
            // A shot without an original keeps the image it has.
            if (shot.original) shot.image = shot.original;
        }
        // The annotations are shared and const, so the extra redactions go into a new list and the
        // project's own stays as it is.
        if (!alsoHidden.empty()) {
            Annotations objects = asDecoded.annotations ? *asDecoded.annotations : Annotations{};
            objects.insert(objects.end(), alsoHidden.begin(), alsoHidden.end());
            asDecoded.annotations = std::make_shared<const Annotations>(std::move(objects));
        }
        CompositionRenderer::Cards cards = cardsOf(asDecoded, settings);
        ImageHandle drawn = image;
        // Every condition must hold for the second decode; otherwise, as with a copy or with
        // several cards, the image already decoded is drawn.
        if (target != ExportTarget::Copy && options.keepWideColour && image->colour().wide && cards.empty()) {
            // The worker gets its own handle on the bytes and so never reads the page's state from
            // another thread.
            auto decoding = whileOpen(onWorker([bytes = state.source->bytes] {
                return ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand, 1, ColourConversion::Space::DisplayP3);
            }), page_.openCheck());
            drawn = co_await decoding;
        }
        // Rendered before the save panel opens, so a cancel still costs the render.
        const EditorPageState& now = page_.pageState();
        Annotations objects = now.annotations ? *now.annotations : Annotations{};
        // Added again because this list starts from the page's annotations; the addition above
        // went only into the state the cards are made from.
        objects.insert(objects.end(), alsoHidden.begin(), alsoHidden.end());
        auto rendering = whileOpen(CompositionExport::exportImage(drawn, settings, format, now.picture, options, std::move(objects),
                                                                  std::move(cards)),
                                   page_.openCheck());
        QByteArray bytes = co_await rendering;

        if (target == ExportTarget::Copy) {
            auto copying = whileOpen(media_->copyImage(std::move(bytes)), page_.openCheck());
            const bool outlives = co_await copying;
            page_.say(outlives ? tr("Full-resolution PNG copied to clipboard.")
                               : tr("Full-resolution PNG copied to clipboard. No clipboard manager "
                                    "is running: it can be pasted while Pexiltrove stays open."));
            co_return;
        }
        auto saving = whileOpen(media_->saveBytes(std::move(bytes), suggestedExportName(sourceName, format), extensionOf(format)),
                                page_.openCheck());
        const std::optional<QString> path = co_await saving;
        if (!path) co_return;
        // The size told is the scaled one: settings of 1200 × 800 at scale 2 read 2400 × 1600.
        page_.say(tr("Exported %1 × %2 · %3")
                      .arg(QString::number(settings.width * options.scale), QString::number(settings.height * options.scale), *path),
                  *path);
    });
}

QCoro::Task<> EditorFiles::saveProject()
{
    return page_.perform([this]() -> QCoro::Task<> {
        std::optional<EditorProject> saved = page_.project();
        if (!saved) co_return;
        // The worker encodes a copy, which leaves `saved` intact for onDisk() below.
        auto encoding = whileOpen(onWorker([project = *saved] { return LocalProjectLoader::encode(project); }), page_.openCheck());
        QByteArray bytes = co_await encoding;
        const QString name = tr("Untitled", "the file name offered for a new project") + QLatin1Char('.') + FileKinds::projectExtension();
        auto saving = whileOpen(media_->saveBytes(std::move(bytes), name, FileKinds::projectExtension()), page_.openCheck());
        const std::optional<QString> path = co_await saving;
        if (!path) co_return;
        // Reached only with a path, so a save that yields none leaves the work counted as not on
        // disk. What is handed over is the project that was encoded, not whatever the page holds
        // by now.
        page_.onDisk(std::move(*saved));
        page_.say(tr("Project saved · %1").arg(*path), *path);
    });
}

QCoro::Task<> EditorFiles::openProject()
{
    return page_.perform([this]() -> QCoro::Task<> {
        auto choosing = whileOpen(media_->openProject(), page_.openCheck());
        std::optional<ImageSource> file = co_await choosing;
        if (!file) co_return;
        auto opening = open(std::move(*file));
        co_await opening;
    });
}

QCoro::Task<> EditorFiles::openProject(QString path)
{
    return page_.perform([this, path]() -> QCoro::Task<> {
        auto reading = whileOpen(media_->readProject(path), page_.openCheck());
        ImageSource file = co_await reading;
        auto opening = open(std::move(file));
        co_await opening;
    });
}

// Runs inside the command of either openProject() and does not call perform() itself: the page
// ignores a command started while another runs, so a nested one would be dropped.
QCoro::Task<> EditorFiles::open(ImageSource file)
{
    // If decoding throws, the command ends before openSaved() and the work on the page is not
    // replaced.
    auto decoding = whileOpen(onWorker([bytes = file.bytes] { return LocalProjectLoader::decode(bytes); }), page_.openCheck());
    EditorProject opened = co_await decoding;
    auto opening = page_.openSaved(std::move(opened));
    co_await opening;
}

}  // namespace pexiltrove
