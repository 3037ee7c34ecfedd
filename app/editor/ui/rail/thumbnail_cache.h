#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/render/composition_renderer.h"
#include "editor/model/editor_settings.h"

#include <QFutureWatcher>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

// The rail's live thumbnails (presets and saved styles), rendered off the UI thread: one job at a
// time, and while it runs only the newest request waits, so a slider drag
// costs the UI thread nothing but drawing the last finished thumbnails
// (which may be a frame behind).
class ThumbnailCache final {
public:
    // Called on the UI thread whenever a job has finished.
    explicit ThumbnailCache(std::function<void()> onReady);
    ~ThumbnailCache();

    // One thumbnail: what it is called and the settings it draws.
    struct Look {
        QString key;
        EditorSettings settings;
        friend bool operator==(const Look&, const Look&) = default;
    };

    // Thumbnails of each look, at `size` logical pixels and `ratio` device
    // pixels per logical one.
    void request(ImageHandle image, QSize size, double ratio, std::vector<Look> looks, AnnotationsHandle annotations = {},
                 CompositionRenderer::Cards cards = {});

    // The last finished thumbnail of a look, or null.
    [[nodiscard]] const QImage* thumbnail(const QString& key) const;
    // True when every thumbnail of the last request is done.
    [[nodiscard]] bool isCurrent() const { return !running_ && !pending_; }
    [[nodiscard]] int jobsStarted() const { return jobs_; }

    // The settings a preset's thumbnail shows: its look on the current
    // settings, with a lighter shadow for the small size.
    static EditorSettings thumbnailSettings(const EditorSettings& settings, int preset);
    // The same for any look.
    static EditorSettings thumbnailSettings(const EditorSettings& look);
    static QString presetKey(int preset) { return QStringLiteral("preset:") + QString::number(preset); }

private:
    struct Request {
        std::weak_ptr<const DecodedImage> image;
        AnnotationsHandle annotations;  // held: a list is small
        CompositionRenderer::Cards cards;  // with several images
        QSize size;
        double ratio = 1;
        std::vector<Look> looks;
        [[nodiscard]] bool sameAs(const Request& other) const;
    };
    using Rendered = std::vector<std::pair<QString, QImage>>;

    void start(Request request);

    std::function<void()> onReady_;
    QFutureWatcher<Rendered> watcher_;
    std::optional<Request> running_;
    std::optional<Request> pending_;
    std::optional<Request> done_;
    std::map<QString, QImage> thumbnails_;
    int jobs_ = 0;
};

}  // namespace pexiltrove
