#pragma once

// A Lanczos-3 reference for a shrunken image, computed in doubles on the very
// pixel grid being judged, and the PSNR of an image's pixels against it.
#include <QImage>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pexiltrove::bench {

inline double lanczos3(double x)
{
    x = std::abs(x);
    if (x < 1e-12) return 1.0;
    if (x >= 3.0) return 0.0;
    const double px = std::numbers::pi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

struct Taps {
    int first = 0;
    std::vector<double> weights;
};

// The source pixels under one output pixel's Lanczos window, widened by the
// shrink factor (so the reference itself does not alias); edges repeat.
inline std::vector<Taps> lanczosTaps(int start, int count, double deviceStart, double deviceLength, int sourceSide)
{
    const double scale = deviceLength / sourceSide;
    const double support = 3.0 / std::min(scale, 1.0);
    std::vector<Taps> taps(static_cast<std::size_t>(count));
    for (int m = 0; m < count; ++m) {
        const double centre = (start + m + 0.5 - deviceStart) / scale;
        Taps& t = taps[std::size_t(m)];
        t.first = int(std::floor(centre - support));
        const int last = int(std::ceil(centre + support));
        double total = 0;
        for (int p = t.first; p <= last; ++p) {
            const double w = lanczos3((p + 0.5 - centre) * std::min(scale, 1.0));
            t.weights.push_back(w);
            total += w;
        }
        for (double& w : t.weights) w /= total;
    }
    return taps;
}

// A plain box filter's taps (what ImageMagick's -scale does): each output
// pixel the average of the source area it covers, partly covered pixels by
// their share.
inline std::vector<Taps> boxTaps(int start, int count, double deviceStart, double deviceLength, int sourceSide)
{
    const double scale = deviceLength / sourceSide;
    std::vector<Taps> taps(static_cast<std::size_t>(count));
    for (int m = 0; m < count; ++m) {
        const double from = (start + m - deviceStart) / scale;
        const double to = (start + m + 1 - deviceStart) / scale;
        Taps& t = taps[std::size_t(m)];
        t.first = int(std::floor(from));
        for (int p = t.first; p < int(std::ceil(to)); ++p) t.weights.push_back((std::min(to, p + 1.0) - std::max(from, double(p))) / (to - from));
    }
    return taps;
}

// Separable filtering by `columns` and `rows` taps: RGB in doubles, row-major over `pixels`.
inline std::vector<double> filtered(const QImage& source, const QRect& pixels, const std::vector<Taps>& columns,
                                    const std::vector<Taps>& rows);

// RGB in doubles, row-major over `pixels`.
inline std::vector<double> lanczosReference(const QImage& source, const QRectF& device, const QRect& pixels)
{
    return filtered(source, pixels, lanczosTaps(pixels.left(), pixels.width(), device.left(), device.width(), source.width()),
                    lanczosTaps(pixels.top(), pixels.height(), device.top(), device.height(), source.height()));
}

inline std::vector<double> boxFiltered(const QImage& source, const QRectF& device, const QRect& pixels)
{
    return filtered(source, pixels, boxTaps(pixels.left(), pixels.width(), device.left(), device.width(), source.width()),
                    boxTaps(pixels.top(), pixels.height(), device.top(), device.height(), source.height()));
}

inline std::vector<double> filtered(const QImage& source, const QRect& pixels, const std::vector<Taps>& columns,
                                    const std::vector<Taps>& rows)
{
    const int w = source.width(), h = source.height();
    auto clampX = [&](int x) { return std::clamp(x, 0, w - 1); };
    // Columns first, for every source row.
    std::vector<double> across(std::size_t(h) * pixels.width() * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int m = 0; m < pixels.width(); ++m) {
            const Taps& t = columns[std::size_t(m)];
            double r = 0, g = 0, b = 0;
            for (std::size_t n = 0; n < t.weights.size(); ++n) {
                const QRgb p = row[clampX(t.first + int(n))];
                r += t.weights[n] * qRed(p);
                g += t.weights[n] * qGreen(p);
                b += t.weights[n] * qBlue(p);
            }
            double* out = &across[(std::size_t(y) * pixels.width() + m) * 3];
            out[0] = r, out[1] = g, out[2] = b;
        }
    }
    std::vector<double> result(std::size_t(pixels.width()) * pixels.height() * 3);
    for (int j = 0; j < pixels.height(); ++j) {
        const Taps& t = rows[std::size_t(j)];
        for (int m = 0; m < pixels.width(); ++m)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (std::size_t n = 0; n < t.weights.size(); ++n)
                    sum += t.weights[n] * across[(std::size_t(std::clamp(t.first + int(n), 0, h - 1)) * pixels.width() + m) * 3 + c];
                result[(std::size_t(j) * pixels.width() + m) * 3 + c] = std::clamp(sum, 0.0, 255.0);
            }
    }
    return result;
}

// PSNR of `image`'s pixels at `pixels` (placed at `origin` in it) against the reference.
inline double psnr(const QImage& image, QPoint origin, const QRect& pixels, const std::vector<double>& reference)
{
    double squares = 0;
    for (int j = 0; j < pixels.height(); ++j)
        for (int m = 0; m < pixels.width(); ++m) {
            const QRgb p = image.pixel(origin.x() + m, origin.y() + j);
            const double* r = &reference[(std::size_t(j) * pixels.width() + m) * 3];
            squares += (qRed(p) - r[0]) * (qRed(p) - r[0]) + (qGreen(p) - r[1]) * (qGreen(p) - r[1]) +
                       (qBlue(p) - r[2]) * (qBlue(p) - r[2]);
        }
    const double mse = squares / (3.0 * pixels.width() * pixels.height());
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

// PSNR of values, rounded to whole levels as a file holds them, against the reference.
inline double psnr(const std::vector<double>& values, const std::vector<double>& reference)
{
    double squares = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double d = std::round(values[i]) - reference[i];
        squares += d * d;
    }
    return 10.0 * std::log10(255.0 * 255.0 / (squares / double(values.size())));
}

}  // namespace pexiltrove::bench
