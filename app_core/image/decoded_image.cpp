#include "app_core/image/decoded_image.h"

#include <algorithm>
#include <cstdint>

namespace {

// Levels stop once the longer side is this small; thumbnails never need less.
constexpr int kSmallestLevelSide = 32;

inline std::uint32_t average4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Two channels per lane; four 8-bit values sum to at most 10 bits, so the
    // lanes at bits 0 and 16 never carry into each other.
    constexpr std::uint32_t kLanes = 0x00FF00FFu;
    const std::uint32_t rb = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes);
    const std::uint32_t ag =
        ((a >> 8) & kLanes) + ((b >> 8) & kLanes) + ((c >> 8) & kLanes) + ((d >> 8) & kLanes);
    constexpr std::uint32_t kHalf = 0x00020002u;  // rounds to nearest
    return (((rb + kHalf) >> 2) & kLanes) | ((((ag + kHalf) >> 2) & kLanes) << 8);
}

}  // namespace

QImage halveImage(const QImage& source)
{
    const int width = std::max(1, source.width() / 2);
    const int height = std::max(1, source.height() / 2);
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    // A side of 1 is averaged with itself.
    const int dx = source.width() > 1 ? 1 : 0;
    const int dy = source.height() > 1 ? 1 : 0;
    for (int y = 0; y < height; ++y) {
        const auto* row0 = reinterpret_cast<const std::uint32_t*>(source.constScanLine(2 * y));
        const auto* row1 = reinterpret_cast<const std::uint32_t*>(source.constScanLine(2 * y + dy));
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int x0 = 2 * x;
            out[x] = average4(row0[x0], row0[x0 + dx], row1[x0], row1[x0 + dx]);
        }
    }
    return result;
}

DecodedImage::DecodedImage(QImage full)
{
    if (full.format() != QImage::Format_ARGB32_Premultiplied) {
        full.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    levels_.push_back(std::move(full));
    while (true) {
        const QImage& last = levels_.back();
        if (last.isNull() || std::max(last.width(), last.height()) <= kSmallestLevelSide) break;
        QImage next = halveImage(last);
        if (next.isNull()) break;
        levels_.push_back(std::move(next));
    }
}

const QImage& DecodedImage::levelFor(double scale) const
{
    const double fullWidth = levels_.front().width();
    const double fullHeight = levels_.front().height();
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < levels_.size(); ++i) {
        const QImage& level = levels_[i];
        // Both sides must still cover the target; odd sides make the ratio per axis differ.
        if (level.width() < fullWidth * scale || level.height() < fullHeight * scale) break;
        chosen = i;
    }
    return levels_[chosen];
}
