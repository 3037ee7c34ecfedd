/*
 * Draws an image as the backdrop of a canvas, turned and scaled to cover it, leaving out the part
 * something opaque will hide. A blurred backdrop is first rendered onto a coarse grid, blurred and
 * toned there, and kept in the render cache; painting stretches that grid over the canvas. Without
 * a blur the same covering draw goes straight to the painter, and the dim is a translucent black
 * fill on top.
 */
#include "editor/render/image_backdrop.h"

#include "editor/render/blur.h"
#include "editor/render/render_cache.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace pexiltrove {
namespace {

// However small the blur, its grid keeps to about this many cells across the
// shorter side: the cost stays bounded and the smooth upscale hides the cells.
constexpr double kMaxGridCells = 1024.0;

// The source as it shows (turned), scaled to cover `size`, centred; draws in
// `painter`'s current units.
void drawCovering(QPainter& painter, QSizeF size, const ImageBackdrop& b, double devicePerUnit)
{
    // An odd quarter turn swaps the sides: 1600x900 turned once shows as 900x1600, so covering
    // 800x800 takes max(800/900, 800/1600), about 0.89.
    const bool sideways = b.quarterTurns % 2 != 0;
    const double shownWidth = sideways ? b.source.height() : b.source.width();
    const double shownHeight = sideways ? b.source.width() : b.source.height();
    if (shownWidth <= 0 || shownHeight <= 0) return;
    const double scale = std::max(size.width() / shownWidth, size.height() / shownHeight);
    const QImage& level = b.image->levelFor(scale * devicePerUnit);
    const QRectF onLevel = b.image->onLevel(b.source, level);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin moves to the canvas centre before the turn, so a rectangle centred on it stays
    // centred whichever way it is turned.
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(90.0 * b.quarterTurns);
    painter.scale(scale, scale);
    painter.drawImage(QRectF(-b.source.width() / 2.0, -b.source.height() / 2.0, b.source.width(), b.source.height()),
                      level, onLevel);
    painter.restore();
}

// Clips `painter` to `area` less `hidden`, rounded inwards so the clip is exact.
void clipOutside(QPainter& painter, const QRectF& area, const QRectF& hidden)
{
    QRegion outside(area.toAlignedRect());
    if (!hidden.isEmpty()) {
        // QRect takes inclusive corners, hence the -1: a hidden span from 10.4 to 50.6 cuts out
        // pixels 11 to 49, and the partly covered ones at both ends are still painted.
        const QRect hole(QPoint(int(std::ceil(hidden.left())), int(std::ceil(hidden.top()))),
                         QPoint(int(std::floor(hidden.right())) - 1, int(std::floor(hidden.bottom())) - 1));
        if (hole.isValid()) outside -= QRegion(hole);
    }
    painter.setClipRegion(outside, Qt::IntersectClip);
}

// Saturation about the pixel's luma, then the dim, on premultiplied pixels.
void tone(QImage& image, double saturation, double dim)
{
    if (saturation == 1.0 && dim == 0.0) return;
    const float keep = float(1.0 - dim);
    const float s = float(saturation);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const float a = float(qAlpha(p));
            const float luma = 0.2126f * float(qRed(p)) + 0.7152f * float(qGreen(p)) + 0.0722f * float(qBlue(p));
            auto channel = [&](int c) {
                // Luma and channel are both premultiplied, so the result may not exceed alpha.
                // Opaque (200, 100, 50) has luma 117.65; at saturation 0.5 red becomes 158.8, and
                // a dim of 0.5 makes it 79.
                const float saturated = std::clamp(luma + (float(c) - luma) * s, 0.0f, a);
                return std::clamp(int(saturated * keep + 0.5f), 0, int(a));
            };
            row[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), qAlpha(p));
        }
    }
}

double deviceScale(const QPainter& painter)
{
    // The root of the area factor gives the scale of a length whatever the rotation; the absolute
    // value allows for mirroring.
    return std::sqrt(std::abs(painter.combinedTransform().determinant()));
}

}  // namespace

ImageBackdrop::Blurred ImageBackdrop::blurred(QSizeF size) const
{
    const double unit = std::min(size.width(), size.height());
    // Canvas units per cell. At 1200x800 a sigma of 20 gives cells of 10 and a 120x80 grid; a
    // sigma of 1 is held at 800/1024, giving 1536x1024.
    const double grid = std::max(sigma / 2.0, unit / kMaxGridCells);
    const int width = std::max(1, int(std::ceil(size.width() / grid)));
    const int height = std::max(1, int(std::ceil(size.height() / grid)));
    const QRectF target(0, 0, width * grid, height * grid);
    // Whatever changes the pixels must be part of the key, or a stale backdrop would be found.
    const QByteArray key = RenderCache::key(
        "backdrop", image->image().cacheKey(),
        {size.width(), size.height(), source.x(), source.y(), source.width(), source.height(), double(quarterTurns), sigma,
         saturation, dim});
    if (QImage kept = RenderCache::find(key); !kept.isNull()) return {kept, target};

    QImage small(width, height, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        // The painter's scope ends before the blur reads the image it draws on.
        QPainter painter(&small);
        painter.scale(1.0 / grid, 1.0 / grid);
        drawCovering(painter, target.size(), *this, 1.0 / grid);
    }
    QImage result = blurExtended(small, sigma / grid);
    tone(result, saturation, dim);
    RenderCache::keep(key, result);
    return {result, target};
}

void ImageBackdrop::paint(QPainter& painter, QSizeF size, const QRectF& hidden) const
{
    if (!image || image->size().isEmpty()) return;
    painter.save();
    const QRectF area(QPointF(0, 0), size);
    clipOutside(painter, area, hidden);
    if (sigma > 0) {
        const Blurred b = blurred(size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(b.target, b.image);
    } else {
        // The region clip covers whole units, so this one trims to the exact area.
        painter.setClipRect(area, Qt::IntersectClip);
        drawCovering(painter, size, *this, deviceScale(painter));
        if (dim > 0) painter.fillRect(area, QColor(0, 0, 0, int(std::lround(dim * 255))));
    }
    painter.restore();
}

}  // namespace pexiltrove
