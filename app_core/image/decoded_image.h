#pragma once

#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

namespace pexiltrove {

// A decoded raster in premultiplied ARGB together with its mip levels
// (successive 2x2 box-filtered halvings), built once per load so that any
// downscaled draw can start from a level close to its target size. Immutable;
// shared by the state, the preview and the export, and freed with its last holder.
class DecodedImage {
public:
    explicit DecodedImage(QImage full);

    [[nodiscard]] const QImage& image() const { return levels_.front(); }
    [[nodiscard]] QSize size() const { return levels_.front().size(); }
    [[nodiscard]] int width() const { return levels_.front().width(); }
    [[nodiscard]] int height() const { return levels_.front().height(); }

    // No pixel has alpha below 255: whatever the image covers, it hides.
    [[nodiscard]] bool isOpaque() const { return opaque_; }

    // Level 0 is the full image; each further level halves both sides.
    [[nodiscard]] const std::vector<QImage>& levels() const { return levels_; }

    // The smallest level that is still at least `scale` times the full size
    // (scale = target pixels / source pixels), so the final bilinear step
    // never shrinks by more than 2x.
    [[nodiscard]] const QImage& levelFor(double scale) const;

private:
    std::vector<QImage> levels_;
    bool opaque_ = false;
};

using ImageHandle = std::shared_ptr<const DecodedImage>;

// No pixel of a 32-bit ARGB image has alpha below 255.
bool allPixelsOpaque(const QImage& image);

// One 2x2 box-filter halving of a premultiplied ARGB image (odd last row or
// column dropped). Exposed for tests and benchmarks.
QImage halveImage(const QImage& source);

}  // namespace pexiltrove
