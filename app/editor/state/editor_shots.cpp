/*
 * Carries out the commands on several images by handing results to the page: openImage() for what
 * opens as a new image, showShots() for a changed list. The commands that read images run as
 * coroutines inside the page's perform(), and check counts and sizes before handing anything over,
 * so a refusal leaves the composition as it was. Selecting, removing and moving finish at once and
 * do nothing unless the page is idle. No list is kept here; each change starts from a copy of the
 * page state's shots.
 */
#include "editor/state/editor_shots.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"
#include "app_core/limits.h"
#include "app_media/media_repository.h"
#include "editor/render/page_stitch.h"
#include "editor/state/command_host.h"

#include <QFileInfo>

#include <algorithm>

namespace pexiltrove {
namespace {

QString tooManyShotsMessage()
{
    return EditorShots::tr("A composition holds up to %1 images.").arg(kMaxShots);
}

// Every image rides in the project's 48 MB as Base64.
void checkTogether(qint64 bytes)
{
    // Base64 turns 3 bytes into 4, and 1 MB is set aside for the rest of the project. With a 48 MB
    // limit, 47 MB of text remains, which is about 35 MB of image bytes.
    if (bytes * 4 / 3 > limits::kMaxProjectBytes - (1 << 20)) {
        throw FormatError(EditorShots::tr("These images do not fit in one project: together they would exceed 48 MB."));
    }
}

}  // namespace

EditorShots::EditorShots(CommandHost& page, std::shared_ptr<MediaRepository> media) : page_(page), media_(std::move(media))
{
}

// Each body is a coroutine that the page's perform() keeps alive, with its
// captures, until it finishes.

QCoro::Task<> EditorShots::addImage()
{
    return page_.perform([this]() -> QCoro::Task<> {
        // Checked before the dialog opens, so nobody picks an image only to have it refused; add()
        // counts again.
        if (page_.pageState().shotCount() >= kMaxShots) throw FormatError(tooManyShotsMessage());
        auto picking = whileOpen(media_->pickImage(), page_.openCheck());
        std::optional<ImageSource> picked = co_await picking;
        // No choice ends the command quietly, while pasteBeside() reports an empty clipboard as an
        // error.
        if (!picked) co_return;
        std::vector<ImageSource> sources;
        sources.push_back(std::move(*picked));
        auto adding = add(std::move(sources));
        co_await adding;
    });
}

QCoro::Task<> EditorShots::pasteBeside()
{
    return page_.perform([this]() -> QCoro::Task<> {
        if (page_.pageState().shotCount() >= kMaxShots) throw FormatError(tooManyShotsMessage());
        auto pasting = whileOpen(media_->pasteImage(), page_.openCheck());
        std::optional<ImageSource> pasted = co_await pasting;
        if (!pasted) throw FormatError(tr("Copy an image to the clipboard first."));
        std::vector<ImageSource> sources;
        sources.push_back(std::move(*pasted));
        auto adding = add(std::move(sources));
        co_await adding;
    });
}

QCoro::Task<> EditorShots::combine(QStringList paths)
{
    return page_.perform([this, paths]() -> QCoro::Task<> {
        if (paths.size() > kMaxShots) throw FormatError(tooManyShotsMessage());
        std::vector<ImageSource> sources;
        qint64 together = 0;
        // Read one after another, so the images keep the order of `paths` and the first becomes
        // the one opened.
        for (const QString& path : paths) {
            auto reading = whileOpen(media_->readImage(path), page_.openCheck());
            sources.push_back(co_await reading);
            together += sources.back().bytes.size();
        }
        if (sources.empty()) co_return;
        checkTogether(together);
        // The first opens as a new image would, the rest beside it.
        std::vector<SavedShot> rest;
        // Starts at 1 because the first source is moved into openImage() below. For a single file
        // `rest` is empty but still passed, which replaces the other images instead of leaving
        // them beside the new one.
        for (std::size_t i = 1; i < sources.size(); ++i) rest.push_back({.bytes = sources[i].bytes, .frame = {}});
        auto opening = page_.openImage(std::move(sources.front()), std::move(rest));
        co_await opening;
    });
}

QCoro::Task<> EditorShots::stitch(QStringList paths)
{
    return page_.perform([this, paths]() -> QCoro::Task<> {
        std::vector<QByteArray> shots;
        for (const QString& path : paths) {
            auto reading = whileOpen(media_->readImage(path), page_.openCheck());
            shots.push_back((co_await reading).bytes);
        }
        if (shots.empty()) co_return;
        // The job owns the encoded bytes, so it needs nothing from this object while decoding,
        // joining and encoding off the UI thread.
        auto stitching = whileOpen(onWorker([shots = std::move(shots)] {
            std::vector<QImage> decoded;
            for (const QByteArray& bytes : shots) decoded.push_back(ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand)->image());
            const QByteArray png = PngEncoder::encode(PageStitch::stitched(decoded));
            // The limit is tested on the joined PNG, since inputs that each fit can still make a
            // page that does not.
            if (png.size() > limits::kMaxImageBytes) throw FormatError(PageStitch::tooManyBytesMessage());
            return png;
        }), page_.openCheck());
        QByteArray page = co_await stitching;
        // Named after the top screenshot: "shot.1.png" gives "shot.1-page.png".
        const QString name = QFileInfo(paths.front()).completeBaseName() + QStringLiteral("-page.png");
        auto opening = page_.openImage(ImageSource{.name = name, .bytes = std::move(page)});
        co_await opening;
    });
}

// `sources` must hold at least one image, as its front and back are used directly. The images are
// shown together after the last decode, so one that fails adds none of them.
QCoro::Task<> EditorShots::add(std::vector<ImageSource> sources)
{
    const EditorPageState& now = page_.pageState();
    if (!now.source) {
        // None yet: the first opens as a new image would.
        auto opening = page_.openImage(std::move(sources.front()));
        co_await opening;
        co_return;
    }
    if (now.shotCount() + int(sources.size()) > kMaxShots) throw FormatError(tooManyShotsMessage());
    qint64 together = 0;
    // Counts what a project would store: the kept PNG where redactions were burned in, otherwise
    // the source's own bytes.
    for (const Shot& shot : now.shots) together += shot.kept ? shot.kept->size() : shot.source->bytes.size();
    for (const ImageSource& source : sources) together += source.bytes.size();
    checkTogether(together);
    std::vector<Shot> added;
    for (ImageSource& source : sources) {
        auto decoding = whileOpen(ImageLoader::load(source.bytes), page_.openCheck());
        ImageHandle image = co_await decoding;
        // Both handles start as the same decoded image, because a new image has no redactions yet.
        added.push_back({.source = std::make_shared<const ImageSource>(std::move(source)), .original = image, .image = image});
    }
    // Read again after the decodes, so whatever the page published meanwhile is included.
    // Appending leaves earlier places alone, so the edited index still fits.
    std::vector<Shot> all = page_.pageState().shots;
    all.insert(all.end(), added.begin(), added.end());
    const QString message = tr("%n images · %1", "", int(all.size())).arg(added.back().source->name);
    page_.showShots(std::move(all), page_.pageState().shotIndex, true, message);
}

void EditorShots::select(int index)
{
    const EditorPageState& now = page_.pageState();
    if (!page_.idle() || index == now.shotIndex || index < 0 || index >= now.shotCount()) return;
    // Not undoable: choosing an image changes no content.
    page_.showShots(now.shots, index, false);
}

// The last image cannot be removed. With three images and 1 edited, removing 0 gives edited 0, and
// removing 1 gives min(1, 1) = 1, the former third image.
void EditorShots::remove(int index)
{
    const EditorPageState& now = page_.pageState();
    if (!page_.idle() || now.shotCount() < 2 || index < 0 || index >= now.shotCount()) return;
    std::vector<Shot> all = now.shots;
    all.erase(all.begin() + index);
    // The one edited stays so; in its place, the next (the one before, at the end).
    const int edited = index < now.shotIndex ? now.shotIndex - 1 : std::min(now.shotIndex, int(all.size()) - 1);
    page_.showShots(std::move(all), edited, true);
}

void EditorShots::move(int from, int to)
{
    const EditorPageState& now = page_.pageState();
    const int count = now.shotCount();
    if (!page_.idle() || from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    std::vector<Shot> all = now.shots;
    // Copied before the erase, which shifts later images into its slot.
    const Shot moved = all[std::size_t(from)];
    all.erase(all.begin() + from);
    // `to` is the place in the finished list: moving 0 to 2 in A B C D gives B C D, then B C A D.
    all.insert(all.begin() + to, moved);
    // Found by source identity, since the move may have shifted the edited image either way.
    const auto edited = std::find_if(all.begin(), all.end(), [&](const Shot& s) { return s.source == now.source; });
    page_.showShots(std::move(all), int(edited - all.begin()), true);
}

}  // namespace pexiltrove
