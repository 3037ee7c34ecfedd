#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/editor_settings.h"

#include <QFutureWatcher>
#include <QImage>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pexiltrove {

// The preset rail's live thumbnails, rendered off the UI thread: one job at a
// time, and while it runs only the newest request waits, so a slider drag
// costs the UI thread nothing but drawing the last finished thumbnails
// (which may be a frame behind).
class ThumbnailCache final {
public:
    // Called on the UI thread whenever a job has finished.
    explicit ThumbnailCache(std::function<void()> onReady);
    ~ThumbnailCache();

    // Thumbnails of `settings` with each wanted preset's look, at `size`
    // logical pixels and `ratio` device pixels per logical one.
    void request(ImageHandle image, const EditorSettings& settings, QSize size, double ratio, std::vector<int> presets);

    // The last finished thumbnail of a preset, or null.
    [[nodiscard]] const QImage* thumbnail(int preset) const;
    // True when every thumbnail of the last request is done.
    [[nodiscard]] bool isCurrent() const { return !running_ && !pending_; }
    [[nodiscard]] int jobsStarted() const { return jobs_; }

    // The settings a preset's thumbnail shows: its look on the current
    // settings, with a lighter shadow for the small size.
    static EditorSettings thumbnailSettings(const EditorSettings& settings, int preset);

private:
    struct Request {
        std::weak_ptr<const DecodedImage> image;
        EditorSettings settings;
        QSize size;
        double ratio = 1;
        std::vector<int> presets;
        [[nodiscard]] bool sameAs(const Request& other) const;
    };
    using Rendered = std::vector<std::pair<int, QImage>>;

    void start(Request request);

    std::function<void()> onReady_;
    QFutureWatcher<Rendered> watcher_;
    std::optional<Request> running_;
    std::optional<Request> pending_;
    std::optional<Request> done_;
    std::map<int, QImage> thumbnails_;
    int jobs_ = 0;
};

}  // namespace pexiltrove
