#include "pexiltrove_features/editor/presentation/rendering/shadow_mask.h"

#include "pexiltrove_features/editor/presentation/rendering/rect_pieces.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double lowerCount =
        (12.0 * sigma * sigma - kPasses * lower * lower - 4.0 * kPasses * lower - 3.0 * kPasses) / (-4.0 * lower - 4.0);
    const int m = int(std::lround(lowerCount));
    std::array<int, 3> widths{};
    for (int i = 0; i < kPasses; ++i) widths[i] = i < m ? lower : upper;
    return widths;
}

// One box pass of half-width `reach` along lines of `count` values `step` apart.
void boxLine(const float* in, float* out, int count, int step, int reach)
{
    const float scale = 1.0f / float(2 * reach + 1);
    float sum = 0;
    for (int i = 0; i <= std::min(reach, count - 1); ++i) sum += in[i * step];
    for (int i = 0; i < count; ++i) {
        out[i * step] = sum * scale;
        const int enter = i + reach + 1;
        const int leave = i - reach;
        if (enter < count) sum += in[enter * step];
        if (leave >= 0) sum -= in[leave * step];
    }
}

// The fully covered pixels form a convex region (a convex shape blurred by a
// Gaussian), so a rectangle whose four corners are covered is covered
// throughout. Grow one from the middle outwards.
QRect solidCore(const std::vector<float>& alpha, int width, int height)
{
    auto full = [&](int x, int y) { return alpha[std::size_t(y) * width + x] >= 254.5f; };
    const int cx = width / 2;
    const int cy = height / 2;
    if (!full(cx, cy)) return {};
    int left = cx, right = cx, top = cy, bottom = cy;
    auto cornersFull = [&](int l, int t, int r, int b) { return full(l, t) && full(r, t) && full(l, b) && full(r, b); };
    for (bool grew = true; grew;) {
        grew = false;
        if (left > 0 && cornersFull(left - 1, top, right, bottom)) { --left; grew = true; }
        if (right < width - 1 && cornersFull(left, top, right + 1, bottom)) { ++right; grew = true; }
        if (top > 0 && cornersFull(left, top - 1, right, bottom)) { --top; grew = true; }
        if (bottom < height - 1 && cornersFull(left, top, right, bottom + 1)) { ++bottom; grew = true; }
    }
    // Keep a pixel of margin: bilinear sampling of the rim reads one pixel inwards.
    const QRect core(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
    return core.isValid() ? core : QRect();
}

}  // namespace

void gaussianBlur(std::vector<float>& values, int width, int height, double sigma)
{
    if (sigma <= 0 || width <= 0 || height <= 0) return;
    std::vector<float> scratch(values.size());
    for (int boxWidth : boxWidths(sigma)) {
        const int reach = (boxWidth - 1) / 2;
        if (reach <= 0) continue;
        for (int y = 0; y < height; ++y) boxLine(&values[std::size_t(y) * width], &scratch[std::size_t(y) * width], width, 1, reach);
        for (int x = 0; x < width; ++x) boxLine(&scratch[x], &values[x], height, width, reach);
    }
}

ShadowMask ShadowMask::build(const QRectF& shape, double radius, double sigma)
{
    const double margin = 3.0 * sigma + 1.0;
    const double step = std::max(1.0, sigma / kSamplesPerSigma);
    const int width = int(std::ceil((shape.width() + 2 * margin) / step));
    const int height = int(std::ceil((shape.height() + 2 * margin) / step));
    if (width <= 0 || height <= 0) return {};

    QImage coverage(width, height, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / step, 1.0 / step);
        painter.translate(margin, margin);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), shape.size()), radius, radius);
        painter.fillPath(path, Qt::black);
    }

    std::vector<float> alpha(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < width; ++x) alpha[std::size_t(y) * width + x] = float(qAlpha(row[x]));
    }
    gaussianBlur(alpha, width, height, sigma / step);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(coverage.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = std::clamp(int(alpha[std::size_t(y) * width + x] + 0.5f), 0, 255);
            row[x] = qRgba(0, 0, 0, a);
        }
    }
    const QRectF target(shape.left() - margin, shape.top() - margin, width * step, height * step);
    return ShadowMask{std::move(coverage), target, solidCore(alpha, width, height)};
}

void ShadowMask::draw(QPainter& painter, const QRectF& hidden) const
{
    // Pieces that share an edge must tile without the seams that two
    // anti-aliased edges leave; the rim is soft, so nothing is lost.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double sx = target.width() / image.width();
    const double sy = target.height() / image.height();
    auto toTarget = [&](const QRectF& pixels) {
        return QRectF(target.left() + pixels.left() * sx, target.top() + pixels.top() * sy, pixels.width() * sx,
                      pixels.height() * sy);
    };
    // Every piece is a whole-pixel rectangle of the mask, so a piece is
    // sampled exactly as a draw of the whole mask would sample it, however
    // the target is clipped. The hidden area shrinks to whole pixels inside it.
    QRectF hiddenPixels;
    if (!hidden.isEmpty()) {
        const QPointF topLeft(std::ceil((hidden.left() - target.left()) / sx), std::ceil((hidden.top() - target.top()) / sy));
        const QPointF bottomRight(std::floor((hidden.right() - target.left()) / sx),
                                  std::floor((hidden.bottom() - target.top()) / sy));
        if (bottomRight.x() > topLeft.x() && bottomRight.y() > topLeft.y()) hiddenPixels = QRectF(topLeft, bottomRight);
    }
    auto drawRim = [&](const QRectF& pixels) {
        forEachPieceOutside(pixels, hiddenPixels,
                            [&](const QRectF& piece) { painter.drawImage(toTarget(piece), image, piece); });
    };
    const QRectF whole(image.rect());
    if (solid.isEmpty()) {
        drawRim(whole);
        return;
    }
    const QRectF core(solid);
    forEachPieceOutside(core, hiddenPixels, [&](const QRectF& piece) { painter.fillRect(toTarget(piece), Qt::black); });
    forEachPieceOutside(whole, core, drawRim);
}
