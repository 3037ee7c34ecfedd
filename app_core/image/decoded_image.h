#pragma once

#include "app_core/image/image_colour.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace pexiltrove {

// A decoded raster in premultiplied ARGB together with its mip levels
// (successive 2x2 box-filtered halvings), built once per load so that any
// downscaled draw can start from a level close to its target size. Immutable;
// shared by the state, the preview and the export, and freed with its last holder.
class DecodedImage {
public:
    // When the levels are built: at once (for the editor, whose preview needs
    // them at its first frame), or on the first draw that samples them (a
    // one-off export that enlarges the image never does).
    enum class MipLevels { Now, OnDemand };

    explicit DecodedImage(QImage full, MipLevels mipLevels = MipLevels::Now, ImageColour colour = {});

    // An image decoded smaller than it is (a JPEG through a scaled inverse
    // DCT): `pixels` shows the whole of a `fullSize` image at 1/`factor`,
    // and the full image's top-left lies at `origin` in them (a partial last
    // block that a turn moved to the start). size() is the full size, so the
    // layout is the same as the full decode's; only the pixels are fewer.
    struct Reduction {
        QSize fullSize;
        int factor = 1;
        QPointF origin;
    };
    DecodedImage(QImage pixels, Reduction reduction, MipLevels mipLevels = MipLevels::Now, ImageColour colour = {});

    // Level 0: the full image, or the reduced pixels of a reduced one.
    [[nodiscard]] const QImage& image() const { return full_; }
    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] int width() const { return size_.width(); }
    [[nodiscard]] int height() const { return size_.height(); }
    // 1 for a full decode; 2, 4 or 8 for a reduced one.
    [[nodiscard]] int reduction() const { return reduction_.factor; }
    [[nodiscard]] const Reduction& reducedFrom() const { return reduction_; }
    [[nodiscard]] bool isReduced() const { return reduction_.factor > 1; }

    // How the decoded numbers came to be sRGB.
    [[nodiscard]] const ImageColour& colour() const { return colour_; }

    // No pixel has alpha below 255: whatever the image covers, it hides.
    [[nodiscard]] bool isOpaque() const { return opaque_; }

    // What was painted into these pixels after decoding, one key each, in
    // order (the redactions burned in: see Redaction::keyOf); none for an
    // image as decoded. Set once, before the image is shared.
    [[nodiscard]] const std::vector<std::uint64_t>& burnedKeys() const { return burned_; }
    void setBurnedKeys(std::vector<std::uint64_t> keys) { burned_ = std::move(keys); }

    // Level 0 is the full image; each further level halves both sides.
    [[nodiscard]] std::vector<QImage> levels() const;

    // The smallest level that is still at least `scale` times the full size
    // (scale = target pixels / source pixels), so the final bilinear step
    // never shrinks by more than 2x. Safe from any thread.
    [[nodiscard]] const QImage& levelFor(double scale) const;

    // `rect`, in the full image's pixels, in the pixels of `level` (one of
    // this image's levels).
    [[nodiscard]] QRectF onLevel(const QRectF& rect, const QImage& level) const;

private:
    // Shared by copies; each level is written once, before it is marked ready.
    struct Levels {
        std::vector<QSize> sizes;                   // every level's, known from the start
        std::unique_ptr<QImage[]> images;           // sizes.size() of them; level 0 is the full image
        std::unique_ptr<std::atomic<bool>[]> ready;
        std::atomic<bool> exhausted{false};
        std::mutex building;
        // A large image's level 1 (a quarter of it) is built only when a
        // draw samples it; level 2 is then made straight from level 0.
        bool firstOnDemand = false;
    };
    // Level `index`, or the nearest larger one when memory ran short; returns which.
    std::size_t ensure(std::size_t index) const;
    std::size_t ensureLocked(std::size_t index) const;

    QImage full_;
    QSize size_;
    Reduction reduction_;
    std::shared_ptr<Levels> levels_;
    bool opaque_ = false;
    ImageColour colour_;
    std::vector<std::uint64_t> burned_;
};

using ImageHandle = std::shared_ptr<const DecodedImage>;

// No pixel of a 32-bit ARGB image has alpha below 255.
bool allPixelsOpaque(const QImage& image);

// One 2x2 box-filter halving of a premultiplied ARGB image (odd last row or
// column dropped). Exposed for tests and benchmarks.
QImage halveImage(const QImage& source);

// halveImage(halveImage(source)), pixel for pixel, without the middle image.
QImage quarterImage(const QImage& source);

// From this many pixels up, level 1 waits until a draw samples it.
inline constexpr qint64 kFirstLevelOnDemandPixels = 16'000'000;

}  // namespace pexiltrove
