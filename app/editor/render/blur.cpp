/*
 * Blurs float planes with three box passes and builds the image blurs on top of that. A rounded
 * rectangle is drawn on a coarse grid, its alpha blurred and recoloured, and returned with the
 * rectangle to stretch it over. A whole image is instead split into four premultiplied planes,
 * blurred with a repeated-edge margin that is cut off again. The margin matters because the box
 * passes count anything outside a plane as zero.
 */
#include "editor/render/blur.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace pexiltrove {
namespace {

// Samples per sigma: the upscaled blur then stays within about 2/255 of the
// exact one.
constexpr double kSamplesPerSigma = 2.0;

// Box widths whose three passes have the variance of the Gaussian.
std::array<int, 3> boxWidths(double sigma)
{
    constexpr int kPasses = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / kPasses + 1.0);
    int lower = int(std::floor(ideal));
    // Odd widths only, so that each box is centred on a value and the blur does not shift the
    // picture.
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double lowerCount =
        (12.0 * sigma * sigma - kPasses * lower * lower - 4.0 * kPasses * lower - 3.0 * kPasses) / (-4.0 * lower - 4.0);
    // How many of the passes take the smaller width. For sigma 2, `ideal` is about 4.12, so the
    // widths are 3 and 5; the count is 1.5, rounded to 2, which gives 3, 3, 5.
    const int m = int(std::lround(lowerCount));
    std::array<int, 3> widths{};
    for (int i = 0; i < kPasses; ++i) widths[i] = i < m ? lower : upper;
    return widths;
}

// One box pass of half-width `reach` along lines of `count` values `step` apart.
void boxLine(const float* in, float* out, int count, int step, int reach)
{
    // Divides by the full width even where the box hangs over an end, which is what makes the
    // outside zero: 3, 3, 3 with reach 1 becomes 2, 3, 2.
    const float scale = 1.0f / float(2 * reach + 1);
    float sum = 0;
    for (int i = 0; i <= std::min(reach, count - 1); ++i) sum += in[i * step];
    // A running sum makes the cost independent of `reach`. `in` and `out` must be different
    // buffers, because values leaving the box are read after their place in `out` was written.
    for (int i = 0; i < count; ++i) {
        out[i * step] = sum * scale;
        const int enter = i + reach + 1;
        const int leave = i - reach;
        if (enter < count) sum += in[enter * step];
        if (leave >= 0) sum -= in[leave * step];
    }
}

}  // namespace

void gaussianBlur(std::vector<float>& values, int width, int height, double sigma)
{
    if (sigma <= 0 || width <= 0 || height <= 0) return;
    std::vector<float> scratch(values.size());
    for (int boxWidth : boxWidths(sigma)) {
        const int reach = (boxWidth - 1) / 2;
        // A box of width 1 changes nothing.
        if (reach <= 0) continue;
        // Rows go into `scratch` and columns come back, so the result is in `values` after each
        // pass, also when another is skipped.
        for (int y = 0; y < height; ++y) boxLine(&values[std::size_t(y) * width], &scratch[std::size_t(y) * width], width, 1, reach);
        for (int x = 0; x < width; ++x) boxLine(&scratch[x], &values[x], height, width, reach);
    }
}

void blurCoverage(QImage& coverage, double sigma, QColor colour)
{
    const int width = coverage.width();
    const int height = coverage.height();
    std::vector<float> alpha(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < width; ++x) alpha[std::size_t(y) * width + x] = float(qAlpha(row[x]));
    }
    gaussianBlur(alpha, width, height, sigma);
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(coverage.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Rounds to nearest; the clamp catches small float errors of the running sums.
            const int a = std::clamp(int(alpha[std::size_t(y) * width + x] + 0.5f), 0, 255);
            // Scaling by `a` keeps the pixel premultiplied: red 200 at alpha 128 is stored as 100.
            row[x] = qRgba(red * a / 255, green * a / 255, blue * a / 255, a);
        }
    }
}

QImage blurExtended(const QImage& image, double sigma)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    if (width <= 0 || height <= 0 || sigma <= 0) return source;
    // Blurred over a margin that repeats the edge pixels, so that nothing
    // outside fades the edges.
    const int margin = int(std::ceil(3.0 * sigma)) + 2;
    // With sigma 2 the margin is 8, while the boxes reach 1 + 1 + 2 = 4 pixels, so the zeros
    // outside never get into the part that is kept.
    const int w = width + 2 * margin;
    const int h = height + 2 * margin;
    std::array<std::vector<float>, 4> planes;
    for (auto& plane : planes) plane.resize(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(std::clamp(y - margin, 0, height - 1)));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[std::clamp(x - margin, 0, width - 1)];
            const std::size_t i = std::size_t(y) * w + x;
            planes[0][i] = float(qRed(p));
            planes[1][i] = float(qGreen(p));
            planes[2][i] = float(qBlue(p));
            planes[3][i] = float(qAlpha(p));
        }
    }
    for (auto& plane : planes) gaussianBlur(plane, w, h, sigma);
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y + margin) * w + x + margin;
            auto channel = [&](int c) { return std::clamp(int(planes[std::size_t(c)][i] + 0.5f), 0, 255); };
            const int a = channel(3);
            // The planes are rounded separately, so colour is capped at alpha to stay valid
            // premultiplied data.
            row[x] = qRgba(std::min(channel(0), a), std::min(channel(1), a), std::min(channel(2), a), a);
        }
    }
    return result;
}

BlurredShape blurRoundedRect(const QRectF& shape, double radius, double sigma, QColor colour)
{
    const double margin = 3.0 * sigma + 1.0;
    // Grid cell size in the caller's units, never finer than 1. With sigma 10 it is 5 and the
    // margin 31, so a 100 x 50 shape needs only 33 x 23 cells.
    const double step = std::max(1.0, sigma / kSamplesPerSigma);
    const int width = int(std::ceil((shape.width() + 2 * margin) / step));
    const int height = int(std::ceil((shape.height() + 2 * margin) / step));
    if (width <= 0 || height <= 0) return {};

    QImage coverage(width, height, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        // The painter has its own scope because it must end before the pixels are read and the
        // image is moved.
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scale comes first so that the translation and the path are still in the caller's units.
        painter.scale(1.0 / step, 1.0 / step);
        painter.translate(margin, margin);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), shape.size()), radius, radius);
        painter.fillPath(path, Qt::black);
    }

    blurCoverage(coverage, sigma / step, colour);
    // Uses the rounded-up cell counts, not the shape's size, so that each cell covers exactly
    // `step` units and the blur stays aligned with the shape.
    const QRectF target(shape.left() - margin, shape.top() - margin, width * step, height * step);
    return BlurredShape{std::move(coverage), target};
}

}  // namespace pexiltrove
