#include "app_core/image/decoded_image.h"

#include "app_core/async/in_parallel.h"
#include "app_core/image/huge_pages.h"


#include <algorithm>
#include <cstdint>
#include <functional>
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

namespace {

// One row of a 2x2 halving: `width` output pixels from two source rows; `dx`
// is 0 where the source is one pixel wide (it is averaged with itself).
void halveRow(const std::uint32_t* row0, const std::uint32_t* row1, std::uint32_t* out, int width, int dx)
{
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

// Runs `rows(first, end)` over [0, height) in bands on the worker pool when
// the output is large.
void inBands(qint64 pixels, int height, const std::function<void(int, int)>& rows)
{
    constexpr qint64 kPixelsPerBand = 1 << 20;
    const int bands = int(std::clamp<qint64>(pixels / kPixelsPerBand, 1, 16));
    if (bands == 1) {
        rows(0, height);
        return;
    }
    inParallel(bands, [&](int band) { rows(height * band / bands, height * (band + 1) / bands); });
}

const std::uint32_t* rowOf(const uchar* bits, qsizetype stride, int y)
{
    return reinterpret_cast<const std::uint32_t*>(bits + y * stride);
}

}  // namespace

QImage halveImage(const QImage& source)
{
    const int width = std::max(1, source.width() / 2);
    const int height = std::max(1, source.height() / 2);
    QImage result = imageOnHugePages(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    const int dx = source.width() > 1 ? 1 : 0;
    const int dy = source.height() > 1 ? 1 : 0;
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar* resultBits = result.bits();
    const qsizetype resultStride = result.bytesPerLine();
    inBands(qint64(width) * height, height, [=](int first, int end) {
        for (int y = first; y < end; ++y) {
            halveRow(rowOf(sourceBits, sourceStride, 2 * y), rowOf(sourceBits, sourceStride, 2 * y + dy),
                     reinterpret_cast<std::uint32_t*>(resultBits + y * resultStride), width, dx);
        }
    });
    return result;
}

QImage quarterImage(const QImage& source)
{
    // The sizes and edge rules of two halvings in turn.
    const int halfWidth = std::max(1, source.width() / 2);
    const int halfHeight = std::max(1, source.height() / 2);
    const int width = std::max(1, halfWidth / 2);
    const int height = std::max(1, halfHeight / 2);
    QImage result = imageOnHugePages(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return result;
    const int dx0 = source.width() > 1 ? 1 : 0;
    const int dy0 = source.height() > 1 ? 1 : 0;
    const int dx1 = halfWidth > 1 ? 1 : 0;
    const int dy1 = halfHeight > 1 ? 1 : 0;
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar* resultBits = result.bits();
    const qsizetype resultStride = result.bytesPerLine();
    inBands(qint64(width) * height, height, [=](int first, int end) {
        // The two rows of the middle image that one output row needs.
        std::vector<std::uint32_t> upper(static_cast<std::size_t>(halfWidth)), lower(static_cast<std::size_t>(halfWidth));
        for (int y = first; y < end; ++y) {
            const int r0 = 2 * y, r1 = 2 * y + dy1;  // rows of the middle image
            halveRow(rowOf(sourceBits, sourceStride, 2 * r0), rowOf(sourceBits, sourceStride, 2 * r0 + dy0), upper.data(),
                     halfWidth, dx0);
            halveRow(rowOf(sourceBits, sourceStride, 2 * r1), rowOf(sourceBits, sourceStride, 2 * r1 + dy0), lower.data(),
                     halfWidth, dx0);
            halveRow(upper.data(), lower.data(), reinterpret_cast<std::uint32_t*>(resultBits + y * resultStride), width, dx1);
        }
    });
    return result;
}

DecodedImage::DecodedImage(QImage full, MipLevels mipLevels, ImageColour colour)
    : DecodedImage(std::move(full), Reduction{}, mipLevels, colour)
{
}

DecodedImage::DecodedImage(QImage full, Reduction reduction, MipLevels mipLevels, ImageColour colour)
    : reduction_(reduction), levels_(std::make_shared<Levels>()), colour_(colour)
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
    levels_->ready = std::make_unique<std::atomic<bool>[]>(levels_->sizes.size());
    levels_->images[0] = full;
    levels_->ready[0].store(true, std::memory_order_release);
    levels_->firstOnDemand = qint64(full.width()) * full.height() >= kFirstLevelOnDemandPixels;
    full_ = std::move(full);
    if (reduction_.factor <= 1) reduction_ = Reduction{full_.size(), 1, {}};
    size_ = reduction_.fullSize;
    if (mipLevels == MipLevels::Now) ensure(levels_->sizes.size() - 1);
}

std::size_t DecodedImage::ensure(std::size_t index) const
{
    if (levels_->ready[index].load(std::memory_order_acquire)) return index;
    const std::lock_guard lock(levels_->building);
    return ensureLocked(index);
}

std::size_t DecodedImage::ensureLocked(std::size_t index) const
{
    Levels& l = *levels_;
    if (l.ready[index].load(std::memory_order_relaxed)) return index;
    // Out of memory once: the nearest larger level that exists is all there is.
    auto nearestLarger = [&l](std::size_t i) {
        while (i > 0 && !l.ready[i].load(std::memory_order_relaxed)) --i;
        return i;
    };
    if (l.exhausted.load(std::memory_order_relaxed)) return nearestLarger(index);
    QImage next;
    if (index == 2 && l.firstOnDemand && !l.ready[1].load(std::memory_order_relaxed)) {
        next = quarterImage(l.images[0]);
    } else {
        const std::size_t from = ensureLocked(index - 1);
        if (from != index - 1) return from;
        next = halveImage(l.images[index - 1]);
    }
    if (next.isNull()) {
        l.exhausted.store(true, std::memory_order_release);
        return nearestLarger(index);
    }
    l.images[index] = std::move(next);
    l.ready[index].store(true, std::memory_order_release);
    return index;
}

std::vector<QImage> DecodedImage::levels() const
{
    std::vector<QImage> all;
    for (std::size_t i = 0; i < levels_->sizes.size(); ++i) {
        if (ensure(i) != i) break;
        all.push_back(levels_->images[i]);
    }
    return all;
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
    return levels_->images[ensure(chosen)];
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
