#include "app_core/image/decoded_image.h"

#include "app_core/image/huge_pages.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pexiltrove {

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

// Four output pixels from eight pixels of each of two rows, exactly as average4.
#if defined(__SSE2__)
inline void average8x2(const std::uint32_t* row0, const std::uint32_t* row1, std::uint32_t* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    auto pairSums = [&](__m128i top, __m128i bottom) {
        // 16-bit channel sums of the two rows: pixels 0,1 then pixels 2,3.
        const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
        const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
        // Add neighbours: (0+1), (2+3).
        const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(left, right), _mm_unpackhi_epi64(left, right));
        return _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
    };
    const auto* top = reinterpret_cast<const __m128i*>(row0);
    const auto* bottom = reinterpret_cast<const __m128i*>(row1);
    const __m128i first = pairSums(_mm_loadu_si128(top), _mm_loadu_si128(bottom));
    const __m128i second = pairSums(_mm_loadu_si128(top + 1), _mm_loadu_si128(bottom + 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
}
#endif

}  // namespace

bool allPixelsOpaque(const QImage& image)
{
    const int width = image.width();  // QImage::width() is not inlined
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t all = 0xFFFFFFFFu;
        for (int x = 0; x < width; ++x) all &= row[x];  // no early exit: vectorises
        if ((all >> 24) != 0xFFu) return false;
    }
    return true;
}

QImage halveImage(const QImage& source)
{
    const int width = std::max(1, source.width() / 2);
    const int height = std::max(1, source.height() / 2);
    QImage result = imageOnHugePages(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    // A side of 1 is averaged with itself.
    const int dx = source.width() > 1 ? 1 : 0;
    const int dy = source.height() > 1 ? 1 : 0;
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar* resultBits = result.bits();
    const qsizetype resultStride = result.bytesPerLine();

    auto halveRows = [=](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const auto* row0 = reinterpret_cast<const std::uint32_t*>(sourceBits + 2 * y * sourceStride);
            const auto* row1 = reinterpret_cast<const std::uint32_t*>(sourceBits + (2 * y + dy) * sourceStride);
            auto* out = reinterpret_cast<std::uint32_t*>(resultBits + y * resultStride);
            int x = 0;
#if defined(__SSE2__)
            if (dx == 1) {
                for (; x + 4 <= width; x += 4) average8x2(row0 + 2 * x, row1 + 2 * x, out + x);
            }
#endif
            for (; x < width; ++x) {
                const int x0 = 2 * x;
                out[x] = average4(row0[x0], row0[x0 + dx], row1[x0], row1[x0 + dx]);
            }
        }
    };

    // Large levels are split into bands over the worker pool; the calling
    // thread works on them too, so this never waits on a busy pool.
    constexpr qint64 kPixelsPerBand = 1 << 20;
    const int bands = int(std::clamp<qint64>(qint64(width) * height / kPixelsPerBand, 1, 16));
    if (bands == 1) {
        halveRows(0, height);
    } else {
        std::vector<std::pair<int, int>> ranges;
        for (int band = 0; band < bands; ++band) ranges.emplace_back(height * band / bands, height * (band + 1) / bands);
        QtConcurrent::blockingMap(ranges, [&](const std::pair<int, int>& range) { halveRows(range.first, range.second); });
    }
    return result;
}

DecodedImage::DecodedImage(QImage full, MipLevels mipLevels)
    : DecodedImage(std::move(full), Reduction{}, mipLevels)
{
}

DecodedImage::DecodedImage(QImage full, Reduction reduction, MipLevels mipLevels)
    : reduction_(reduction), levels_(std::make_shared<Levels>())
{
    if (full.format() != QImage::Format_ARGB32_Premultiplied) {
        full.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    opaque_ = !full.isNull() && allPixelsOpaque(full);
    // The sizes halveImage() gives, down to the smallest level.
    QSize size = full.size();
    levels_->sizes.push_back(size);
    while (!full.isNull() && std::max(size.width(), size.height()) > kSmallestLevelSide) {
        size = QSize(std::max(1, size.width() / 2), std::max(1, size.height() / 2));
        levels_->sizes.push_back(size);
    }
    levels_->images = std::make_unique<QImage[]>(levels_->sizes.size());
    levels_->images[0] = full;
    levels_->built.store(1, std::memory_order_release);
    full_ = std::move(full);
    if (reduction_.factor <= 1) reduction_ = Reduction{full_.size(), 1, {}};
    size_ = reduction_.fullSize;
    if (mipLevels == MipLevels::Now) buildUpTo(levels_->sizes.size() - 1);
}

std::size_t DecodedImage::buildUpTo(std::size_t index) const
{
    Levels& l = *levels_;
    std::size_t built = l.built.load(std::memory_order_acquire);
    if (index < built || l.exhausted.load(std::memory_order_acquire)) return built;
    const std::lock_guard lock(l.building);
    built = l.built.load(std::memory_order_relaxed);
    while (built <= index && built < l.sizes.size()) {
        QImage next = halveImage(l.images[built - 1]);
        if (next.isNull()) {
            // Out of memory: the levels so far are all there will be.
            l.exhausted.store(true, std::memory_order_release);
            break;
        }
        l.images[built] = std::move(next);
        l.built.store(++built, std::memory_order_release);
    }
    return built;
}

std::vector<QImage> DecodedImage::levels() const
{
    const std::size_t count = buildUpTo(std::numeric_limits<std::size_t>::max() - 1);
    return std::vector<QImage>(levels_->images.get(), levels_->images.get() + count);
}

const QImage& DecodedImage::levelFor(double scale) const
{
    const std::vector<QSize>& sizes = levels_->sizes;
    const double fullWidth = size_.width();
    const double fullHeight = size_.height();
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        // Both sides must still cover the target; odd sides make the ratio per axis differ.
        if (sizes[i].width() < fullWidth * scale || sizes[i].height() < fullHeight * scale) break;
        chosen = i;
    }
    const std::size_t built = buildUpTo(chosen);
    return levels_->images[std::min(chosen, built - 1)];
}

QRectF DecodedImage::onLevel(const QRectF& rect, const QImage& level) const
{
    if (!isReduced()) {
        const double x = double(level.width()) / width();
        const double y = double(level.height()) / height();
        return QRectF(rect.left() * x, rect.top() * y, rect.width() * x, rect.height() * y);
    }
    // Exact on the reduced pixels (each is `factor` full pixels a side); a
    // further level is taken as the same picture halved.
    const double f = reduction_.factor;
    const double x = double(level.width()) / full_.width();
    const double y = double(level.height()) / full_.height();
    return QRectF((reduction_.origin.x() + rect.left() / f) * x, (reduction_.origin.y() + rect.top() / f) * y,
                  rect.width() / f * x, rect.height() / f * y);
}

}  // namespace pexiltrove
