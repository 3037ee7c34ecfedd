#include "editor/render/area_resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pexiltrove {
namespace {

// For each output pixel along one axis: the source pixels it covers and their
// shares, which sum to one.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;  // into weights
    std::vector<float> weights;

    [[nodiscard]] int lowest() const { return first.empty() ? 0 : *std::min_element(first.begin(), first.end()); }
    [[nodiscard]] int highest() const
    {
        int end = 0;
        for (std::size_t n = 0; n < first.size(); ++n) end = std::max(end, first[n] + count[n]);
        return end;
    }
};

struct Axis {
    int pixelStart;      // first device pixel
    int pixelCount;
    double deviceStart;  // where the source rectangle's turned side begins on the device
    double deviceLength;
    double sourceStart;  // the source rectangle's side, in source pixels
    double sourceLength;
    int sourceSide;      // the source image's side
    bool reversed;       // the device axis runs against the source axis
};

Taps tapsFor(const Axis& axis)
{
    Taps taps;
    const double lo = std::max(axis.sourceStart, 0.0);
    const double hi = std::min(axis.sourceStart + axis.sourceLength, double(axis.sourceSide));
    const int lastPixel = std::max(int(std::ceil(hi)) - 1, int(std::floor(lo)));
    for (int m = 0; m < axis.pixelCount; ++m) {
        double q0 = (axis.pixelStart + m - axis.deviceStart) / axis.deviceLength;
        double q1 = (axis.pixelStart + m + 1 - axis.deviceStart) / axis.deviceLength;
        if (axis.reversed) std::tie(q0, q1) = std::pair(1.0 - q1, 1.0 - q0);
        const double a = std::clamp(axis.sourceStart + q0 * axis.sourceLength, lo, hi);
        const double b = std::clamp(axis.sourceStart + q1 * axis.sourceLength, lo, hi);
        taps.offset.push_back(int(taps.weights.size()));
        if (b - a < 1e-9) {
            // Wholly outside: the nearest edge pixel.
            taps.first.push_back(std::clamp(int(std::floor(a)), int(std::floor(lo)), lastPixel));
            taps.count.push_back(1);
            taps.weights.push_back(1.0f);
            continue;
        }
        const int from = int(std::floor(a));
        const int to = std::min(int(std::ceil(b)), lastPixel + 1);
        const std::size_t start = taps.weights.size();
        for (int p = from; p < to; ++p) taps.weights.push_back(float(std::min(b, p + 1.0) - std::max(a, double(p))));
        const double total = b - a;
        for (std::size_t n = start; n < taps.weights.size(); ++n) taps.weights[n] = float(taps.weights[n] / total);
        taps.first.push_back(from);
        taps.count.push_back(to - from);
    }
    return taps;
}

// The row pass works in 16 bits: each source byte times its row's weight
// (a fraction of 65536), kept in 1/256ths of a level. Four pixels per step;
// the sum never exceeds 255 x 256, so it cannot overflow.
inline std::uint16_t weightedByte(std::uint32_t byte, std::uint16_t weight)
{
    return std::uint16_t(((byte << 8) * weight) >> 16);  // what _mm_mulhi_epu16 does
}

constexpr float kFromAccumulated = 1.0f / 256.0f;

#if defined(__SSE2__)
// Rounded and clamped back to bytes; no colour channel above alpha, so the
// result stays valid premultiplied ARGB.
inline std::uint32_t toPixel(__m128 value)
{
    __m128i words = _mm_packs_epi32(_mm_cvtps_epi32(value), _mm_setzero_si128());
    words = _mm_min_epi16(words, _mm_shufflelo_epi16(words, _MM_SHUFFLE(3, 3, 3, 3)));
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// acc[x] = sum over n of weights[n] * rows[n][x], channel by channel, for `width` pixels.
void sumRows(std::uint16_t* acc, const std::uint32_t* const* rows, const std::uint16_t* weights, int count, int width)
{
    const __m128i zero = _mm_setzero_si128();
    // A shrink of up to 1/15 per side has at most 16 rows per output row.
    constexpr int kBroadcast = 16;
    __m128i broadcast[kBroadcast];
    for (int n = 0; n < std::min(count, kBroadcast); ++n) broadcast[n] = _mm_set1_epi16(short(weights[n]));
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        __m128i low = zero, high = zero;
        for (int n = 0; n < count; ++n) {
            const __m128i w = n < kBroadcast ? broadcast[n] : _mm_set1_epi16(short(weights[n]));
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[n] + x));
            low = _mm_add_epi16(low, _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, pixels), w));
            high = _mm_add_epi16(high, _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, pixels), w));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 4 * x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 4 * x + 8), high);
    }
    for (; x < width; ++x)
        for (int c = 0; c < 4; ++c) {
            std::uint16_t sum = 0;
            for (int n = 0; n < count; ++n) sum = std::uint16_t(sum + weightedByte((rows[n][x] >> (8 * c)) & 0xFFu, weights[n]));
            acc[4 * x + c] = sum;
        }
}

std::uint32_t sumTaps(const std::uint16_t* acc, const float* weights, int count)
{
    const __m128i zero = _mm_setzero_si128();
    __m128 sum = _mm_setzero_ps();
    for (int n = 0; n < count; ++n) {
        const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(acc + 4 * n));
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(weights[n]), _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero))));
    }
    return toPixel(_mm_mul_ps(sum, _mm_set1_ps(kFromAccumulated)));
}
#else
void sumRows(std::uint16_t* acc, const std::uint32_t* const* rows, const std::uint16_t* weights, int count, int width)
{
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) {
            std::uint16_t sum = 0;
            for (int n = 0; n < count; ++n) sum = std::uint16_t(sum + weightedByte((rows[n][x] >> (8 * c)) & 0xFFu, weights[n]));
            acc[4 * x + c] = sum;
        }
}

std::uint32_t sumTaps(const std::uint16_t* acc, const float* weights, int count)
{
    float sum[4] = {0, 0, 0, 0};
    for (int n = 0; n < count; ++n)
        for (int c = 0; c < 4; ++c) sum[c] += weights[n] * float(acc[4 * n + c]);
    const float alpha = std::clamp(std::nearbyint(sum[3] * kFromAccumulated), 0.0f, 255.0f);
    std::uint32_t pixel = std::uint32_t(alpha) << 24;
    for (int c = 0; c < 3; ++c)
        pixel |= std::uint32_t(std::clamp(std::nearbyint(sum[c] * kFromAccumulated), 0.0f, alpha)) << (8 * c);
    return pixel;
}
#endif

}  // namespace

QImage resampleArea(const QImage& sourceImage, const QRectF& sourceRect, int quarterTurns, const QRectF& deviceRect,
                    const QRect& pixels)
{
    QImage result(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull() || sourceImage.isNull() || sourceRect.isEmpty() || deviceRect.isEmpty()) {
        if (!result.isNull()) result.fill(Qt::transparent);
        return result;
    }
    const QImage source = sourceImage.format() == QImage::Format_ARGB32_Premultiplied
                              ? sourceImage
                              : sourceImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int turns = ((quarterTurns % 4) + 4) % 4;
    // Which device axis runs along the source's x, and in which direction
    // (clockwise quarter turns, y down).
    const bool xFromDeviceY = turns % 2 == 1;
    const bool xReversed = turns == 2 || turns == 3;
    const bool yReversed = turns == 1 || turns == 2;
    const Axis deviceX{pixels.left(), pixels.width(), deviceRect.left(), deviceRect.width(), 0, 0, 0, false};
    const Axis deviceY{pixels.top(), pixels.height(), deviceRect.top(), deviceRect.height(), 0, 0, 0, false};
    Axis alongX = xFromDeviceY ? deviceY : deviceX;
    Axis alongY = xFromDeviceY ? deviceX : deviceY;
    alongX.sourceStart = sourceRect.left();
    alongX.sourceLength = sourceRect.width();
    alongX.sourceSide = source.width();
    alongX.reversed = xReversed;
    alongY.sourceStart = sourceRect.top();
    alongY.sourceLength = sourceRect.height();
    alongY.sourceSide = source.height();
    alongY.reversed = yReversed;
    const Taps columns = tapsFor(alongX);
    const Taps rows = tapsFor(alongY);

    // Rows first: each output row sums its source rows over the columns in
    // use, then each output pixel sums its columns of that.
    const int xFrom = columns.lowest();
    const int width = columns.highest() - xFrom;
    std::vector<std::uint16_t> acc(std::size_t(width) * 4);
    std::vector<std::uint16_t> rowWeights(rows.weights.size());
    std::transform(rows.weights.begin(), rows.weights.end(), rowWeights.begin(),
                   [](float w) { return std::uint16_t(std::min(65535L, std::lround(w * 65536.0f))); });
    std::vector<const std::uint32_t*> sourceRows;
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar* resultBits = result.bits();
    const qsizetype resultStride = result.bytesPerLine();
    for (std::size_t b = 0; b < rows.first.size(); ++b) {
        sourceRows.clear();
        for (int n = 0; n < rows.count[b]; ++n)
            sourceRows.push_back(reinterpret_cast<const std::uint32_t*>(sourceBits + (rows.first[b] + n) * sourceStride) + xFrom);
        sumRows(acc.data(), sourceRows.data(), rowWeights.data() + rows.offset[b], rows.count[b], width);
        for (std::size_t a = 0; a < columns.first.size(); ++a) {
            const std::uint32_t pixel = sumTaps(acc.data() + 4 * std::size_t(columns.first[a] - xFrom),
                                                columns.weights.data() + columns.offset[a], columns.count[a]);
            const auto x = qsizetype(xFromDeviceY ? b : a);
            const auto y = qsizetype(xFromDeviceY ? a : b);
            reinterpret_cast<std::uint32_t*>(resultBits + y * resultStride)[x] = pixel;
        }
    }
    return result;
}

}  // namespace pexiltrove
