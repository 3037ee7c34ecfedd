/*
 * Renders thumbnails on a worker thread and keeps the finished images by key for the UI to draw.
 * request() compares what is wanted with the running and the last finished request, then starts a
 * job, parks the request in pending_ or drops it. When the watcher reports the end of a job, its
 * images replace the old ones under the same keys, the parked request starts, and the owner is
 * told through onReady_.
 */
#include "editor/ui/rail/thumbnail_cache.h"

#include "editor/model/style_presets.h"
#include "editor/render/composition_renderer.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace pexiltrove {

ThumbnailCache::ThumbnailCache(std::function<void()> onReady) : onReady_(std::move(onReady))
{
    QObject::connect(&watcher_, &QFutureWatcher<Rendered>::finished, [this] {
        const QFuture<Rendered> future = watcher_.future();
        // A job that ended without a result leaves the earlier thumbnails in place.
        if (future.isValid() && future.resultCount() > 0) {
            for (auto& [key, image] : future.result()) thumbnails_[key] = image;
        }
        // The order matters: running_ must be emptied before start() fills it again, and onReady_
        // comes last so that isCurrent(), or a new request() made from it, sees the settled state.
        done_ = std::exchange(running_, std::nullopt);
        if (pending_) start(*std::exchange(pending_, std::nullopt));
        if (onReady_) onReady_();
    });
}

ThumbnailCache::~ThumbnailCache()
{
    // The job holds only its own copies; waiting keeps its result from landing nowhere.
    watcher_.disconnect();
    watcher_.waitForFinished();
}

EditorSettings ThumbnailCache::thumbnailSettings(const EditorSettings& settings, int preset)
{
    return thumbnailSettings(kColorPresets[std::size_t(preset)].appliedTo(settings));
}

EditorSettings ThumbnailCache::thumbnailSettings(const EditorSettings& look)
{
    return look.copyWith({.shadow = 0.25});
}

bool ThumbnailCache::Request::sameAs(const Request& other) const
{
    // An image already freed locks to null, which differs from any live one, so a new image is not
    // mistaken for it.
    return image.lock() == other.image.lock() && annotations == other.annotations && cards == other.cards && size == other.size &&
           ratio == other.ratio && looks == other.looks;
}

void ThumbnailCache::request(ImageHandle image, QSize size, double ratio, std::vector<Look> looks, AnnotationsHandle annotations,
                             CompositionRenderer::Cards cards)
{
    Request wanted{.image = image, .annotations = std::move(annotations), .cards = std::move(cards), .size = size, .ratio = ratio,
                   .looks = std::move(looks)};
    if (!image || size.isEmpty()) return;
    if (running_) {
        // Only the newest request waits behind the running job.
        if (running_->sameAs(wanted)) pending_.reset();
        else pending_ = std::move(wanted);
        return;
    }
    if (done_ && done_->sameAs(wanted)) return;
    start(std::move(wanted));
}

void ThumbnailCache::start(Request request)
{
    const ImageHandle image = request.image.lock();
    // The request holds the image weakly, so it may be gone by the time a parked request gets its
    // turn; no job is started then.
    if (!image) return;
    ++jobs_;
    running_ = request;
    auto job = [image, annotations = request.annotations, cards = request.cards, size = request.size, ratio = request.ratio,
                looks = request.looks] {
        Rendered rendered;
        for (const Look& look : looks) {
            QImage thumbnail((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            thumbnail.setDevicePixelRatio(ratio);
            thumbnail.fill(Qt::transparent);
            QPainter painter(&thumbnail);
            // Drawn from the smallest mip level that still covers the tile.
            CompositionRenderer::paint(painter, QSizeF(size), *image, look.settings, CompositionRenderer::Quality::Fast, nullptr,
                                       annotations.get(), &cards);
            // The painter must let go of the image before it is moved away.
            painter.end();
            rendered.emplace_back(look.key, std::move(thumbnail));
        }
        return rendered;
    };
    watcher_.setFuture(QtConcurrent::run(std::move(job)));
}

const QImage* ThumbnailCache::thumbnail(const QString& key) const
{
    const auto found = thumbnails_.find(key);
    return found == thumbnails_.end() ? nullptr : &found->second;
}

}  // namespace pexiltrove
