/*
 * Covers redacted boxes with a flat colour or a noisy mosaic. redactedBytes() decodes and goes
 * through redacted() to burnedCopy(), which turns each rectangle into whole pixels with
 * coveredBox() and hands the boxes to burned(). There, every cell's colour is chosen from the
 * unpainted pixels before the first cell is painted. Boxes and redactions are matched by index, so
 * both lists must keep the same order.
 */
#include "editor/render/redaction.h"

#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace pexiltrove::Redaction {

namespace {

// A small, fast generator: the same box always gets the same noise.
std::uint64_t splitMix(std::uint64_t& state)
{
    // The state moves on with each call, so the sequence depends only on the seed and on how many
    // numbers were drawn before.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Sum {
    // Channel totals of premultiplied pixels, so that nearly transparent ones add little colour to
    // the mean.
    double a = 0, r = 0, g = 0, b = 0;
    int count = 0;
    void add(QRgb p)
    {
        a += qAlpha(p);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
        ++count;
    }
};

QRgb premultipliedOf(QRgb straight)
{
    return qPremultiply(straight);
}

}  // namespace

QRect coveredBox(const QRectF& rect, const std::function<QRectF(const QRectF&)>& toPixels, const QSize& pixels)
{
    const QRectF on = toPixels(rect.normalized());
    const int left = int(std::floor(on.left()));
    const int top = int(std::floor(on.top()));
    const int right = int(std::ceil(on.right()));
    const int bottom = int(std::ceil(on.bottom()));
    // QRect's corner points are both inside it, hence the -1: edges at 2.3 and 5.1 widen to 2 and
    // 6 and cover columns 2 to 5. A rectangle wholly off the image gives an empty box, which
    // burned() skips.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), pixels);
}

QImage burned(QImage pixels, const Annotations& redactions, const std::vector<QRect>& boxes)
{
    // The QRgb casts below need 32-bit pixels, and the averages and clamping need premultiplied
    // ones.
    if (pixels.format() != QImage::Format_ARGB32_Premultiplied) pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect bounds = pixels.rect();
    const auto covered = [&](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(), [x, y](const QRect& box) { return box.contains(x, y); });
    };
    const auto at = [&](int x, int y) { return reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x]; };
    // The band around every box is read before any box is painted: a box
    // beside another never reads what the other hides, in any order.
    struct Cell {
        QRect area;
        QRgb colour;
    };
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < redactions.size() && i < boxes.size(); ++i) {
        const Annotation& r = redactions[i];
        const QRect box = boxes[i];
        if (box.isEmpty()) continue;
        // The alpha is forced to opaque, so a translucent redaction colour lets nothing show
        // through.
        const QRgb flat = premultipliedOf(r.color | 0xFF000000u);
        if (r.cover == Annotation::Cover::Solid) {
            cells.push_back({box, flat});
            continue;
        }
        // A third of the shorter side, within 6 to 24 pixels: a 90 × 30 box gets cells of 10, a 12
        // × 12 box 6, and a 300 × 200 box 24.
        const int side = std::clamp(std::min(box.width(), box.height()) / 3, 6, 24);
        // Only the box's position and size go into the seed, so the noise carries nothing of the
        // pixels beneath.
        std::uint64_t seed = (std::uint64_t(std::uint32_t(box.x())) << 32) ^ std::uint64_t(std::uint32_t(box.y())) ^
                             (std::uint64_t(std::uint32_t(box.width())) << 48) ^ (std::uint64_t(box.height()) << 16);
        for (int cy = box.top(); cy <= box.bottom(); cy += side) {
            for (int cx = box.left(); cx <= box.right(); cx += side) {
                // The last column and row are trimmed to the box: at a side of 10, a width of 35
                // gives cells of 10, 10, 10 and 5.
                const QRect area = QRect(cx, cy, side, side) & box;
                // The band's pixels on each side, level with the cell, weighted by nearness.
                std::array<Sum, 4> sides;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int d = 1; d <= kBand; ++d) {
                        // A band pixel counts only if it is in the image and outside every box,
                        // not just this one. A side with no such pixel keeps a count of 0.
                        if (bounds.contains(box.left() - d, y) && !covered(box.left() - d, y)) sides[0].add(at(box.left() - d, y));
                        if (bounds.contains(box.right() + d, y) && !covered(box.right() + d, y)) sides[1].add(at(box.right() + d, y));
                    }
                }
                for (int x = area.left(); x <= area.right(); ++x) {
                    for (int d = 1; d <= kBand; ++d) {
                        if (bounds.contains(x, box.top() - d) && !covered(x, box.top() - d)) sides[2].add(at(x, box.top() - d));
                        if (bounds.contains(x, box.bottom() + d) && !covered(x, box.bottom() + d)) sides[3].add(at(x, box.bottom() + d));
                    }
                }
                const QPointF centre = QRectF(area).center();
                // right() and bottom() name the last pixel inside, so the far edges are one
                // further. In a box 30 wide from x = 10, the first cell of 10 has its centre at
                // 15, 5 from the left edge and 25 from the right, giving weights of 1/26 and
                // 1/626.
                const std::array<double, 4> distance{centre.x() - box.left(), box.right() + 1 - centre.x(),
                                                     centre.y() - box.top(), box.bottom() + 1 - centre.y()};
                double weights = 0, a = 0, red = 0, green = 0, blue = 0;
                for (std::size_t s = 0; s < 4; ++s) {
                    // Skipping an empty side also avoids dividing by its zero count.
                    if (sides[s].count == 0) continue;
                    const double w = 1.0 / (1.0 + distance[s] * distance[s]);
                    weights += w;
                    a += w * sides[s].a / sides[s].count;
                    red += w * sides[s].r / sides[s].count;
                    green += w * sides[s].g / sides[s].count;
                    blue += w * sides[s].b / sides[s].count;
                }
                // Stays the flat colour when no side has a pixel to offer, as when the box fills
                // the image or other boxes surround it.
                QRgb colour = flat;
                if (weights > 0) {
                    const int alpha = int(std::lround(a / weights));
                    // Mostly lighter or darker, a little tinted: a mosaic, not confetti.
                    const std::uint64_t noise = splitMix(seed);
                    // From -16 to 15 and shared by the three channels; each then adds its own -4
                    // to 3.
                    const int light = int(noise & 0x1F) - 16;
                    const auto channel = [&](double sum, int shift) {
                        const int jitter = light + int((noise >> shift) & 0x7) - 4;
                        // The jitter shrinks with the alpha, so 18 at alpha 128 becomes 9, and the
                        // clamp keeps each channel no greater than alpha, as premultiplied pixels
                        // require.
                        return std::clamp(int(std::lround(sum / weights)) + jitter * alpha / 255, 0, alpha);
                    };
                    colour = qRgba(channel(red, 8), channel(green, 16), channel(blue, 24), alpha);
                }
                cells.push_back({area, colour});
            }
        }
    }
    // Painted in the order of the redactions, so where boxes overlap the later one shows.
    for (const Cell& cell : cells) {
        for (int y = cell.area.top(); y <= cell.area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
            std::fill(line + cell.area.left(), line + cell.area.right() + 1, cell.colour);
        }
    }
    return pixels;
}

ImageHandle burnedCopy(const DecodedImage& image, const Annotations& annotations, DecodedImage::MipLevels mipLevels)
{
    // Null means nothing to burn; redacted() then hands back the image it was given, without a
    // copy.
    if (!hasRedactions(annotations)) return nullptr;
    const Annotations redactions = redactionsOf(annotations);
    const QImage& pixels = image.image();
    std::vector<QRect> boxes;
    boxes.reserve(redactions.size());
    for (const Annotation& r : redactions) {
        // Annotation rectangles are in source pixels, so onLevel() maps them to the pixels held
        // here, which may be reduced.
        boxes.push_back(coveredBox(r.rect, [&](const QRectF& rect) { return image.onLevel(rect, pixels); }, pixels.size()));
    }
    QImage result = burned(pixels.copy(), redactions, boxes);
    if (image.isReduced()) {
        return std::make_shared<const DecodedImage>(std::move(result), image.reducedFrom(), mipLevels, image.colour());
    }
    return std::make_shared<const DecodedImage>(std::move(result), mipLevels, image.colour());
}

ImageHandle redacted(const ImageHandle& image, const Annotations& annotations, DecodedImage::MipLevels mipLevels)
{
    if (!image) return image;
    ImageHandle burnt = burnedCopy(*image, annotations, mipLevels);
    return burnt ? burnt : image;
}

QByteArray redactedBytes(const QByteArray& original, const Annotations& annotations)
{
    // Without redactions the bytes pass through undecoded, in whatever format they came.
    if (!hasRedactions(annotations)) return original;
    const ImageHandle whole = ImageLoader::loadNow(original, DecodedImage::MipLevels::OnDemand);
    const ImageHandle burnt = redacted(whole, annotations, DecodedImage::MipLevels::OnDemand);
    return PngEncoder::encode(burnt->image());
}

}  // namespace pexiltrove::Redaction
