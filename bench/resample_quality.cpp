// How faithfully a shrunken image survives: PSNR of the image's pixels in a
// composition against a Lanczos-3 reference computed in double precision on
// the very same pixel grid, for the export's area filter, the fast mip path
// and Qt's smooth scaling, with the time each takes. Prints a table.
#include "app_core/image/decoded_image.h"
#include "editor/render/area_resample.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "test_pictures.h"

#include <QPainter>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace pexiltrove {
namespace {

double lanczos3(double x)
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
std::vector<Taps> lanczosTaps(int start, int count, double deviceStart, double deviceLength, int sourceSide)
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

// RGB in doubles, row-major over `pixels`.
std::vector<double> lanczosReference(const QImage& source, const QRectF& device, const QRect& pixels)
{
    const auto columns = lanczosTaps(pixels.left(), pixels.width(), device.left(), device.width(), source.width());
    const auto rows = lanczosTaps(pixels.top(), pixels.height(), device.top(), device.height(), source.height());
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
double psnr(const QImage& image, QPoint origin, const QRect& pixels, const std::vector<double>& reference)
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

// Median wall time of five runs, in milliseconds.
double medianMs(const std::function<void()>& work)
{
    std::array<double, 5> times{};
    for (double& t : times) {
        QElapsedTimer clock;
        clock.start();
        work();
        t = clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

QImage renderCanvas(const DecodedImage& image, const EditorSettings& s, CompositionRenderer::Quality quality)
{
    QImage canvas(int(s.width), int(s.height), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(canvas.size()), image, s, quality);
    return canvas;
}

void measure(const char* name, const QImage& picture)
{
    const DecodedImage image(picture);
    // Square corners and no shadow: every pixel of the box is the image's.
    const EditorSettings s{.width = 1200, .height = 1200, .radius = 0.0, .shadow = 0.0};
    const CompositionLayout layout = CompositionLayout::compute(QSizeF(1200, 1200), QSizeF(image.size()), s);
    const QRectF box = layout.imageBox;
    // Clear of the box's edges, where the references differ in how they end.
    const QRect inside = box.toAlignedRect().adjusted(4, 4, -4, -4);
    const std::vector<double> reference = lanczosReference(image.image(), box, inside);

    using Q = CompositionRenderer::Quality;
    const QImage fine = renderCanvas(image, s, Q::Fine);
    const QImage fast = renderCanvas(image, s, Q::Fast);
    const QSize qtSize = box.size().toSize();
    const QImage qt = image.image().scaled(qtSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect qtInside = QRect(QPoint(0, 0), qtSize).adjusted(4, 4, -4, -4);
    const std::vector<double> qtReference = lanczosReference(image.image(), QRectF(QPointF(0, 0), QSizeF(qtSize)), qtInside);

    // The filter alone, from the full image (the renderer starts from a mip
    // level when the image shrinks by more than half).
    const double areaMs = medianMs([&] { resampleArea(image.image(), QRectF(image.image().rect()), 0, box, box.toAlignedRect()); });
    const double qtMs = medianMs([&] {
        const QImage scaled = image.image().scaled(qtSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        (void)scaled;
    });
    const double fineMs = medianMs([&] { renderCanvas(image, s, Q::Fine); });
    const double fastMs = medianMs([&] { renderCanvas(image, s, Q::Fast); });
    const double jpegMs = medianMs([&] { CompositionExport::renderAndEncode(image, s, ExportFormat::Jpeg); });
    const double pngMs = medianMs([&] { CompositionExport::renderAndEncode(image, s, ExportFormat::Png); });

    std::printf("| %s, %d × %d → %.0f × %.0f | %.2f dB | %.2f dB | %.2f dB | %.1f ms | %.1f ms | %.1f / %.1f ms | %.1f / %.1f ms |\n",
                name, image.width(), image.height(), box.width(), box.height(), psnr(fine, inside.topLeft(), inside, reference),
                psnr(fast, inside.topLeft(), inside, reference), psnr(qt, qtInside.topLeft(), qtInside, qtReference), areaMs,
                qtMs, fastMs, fineMs, jpegMs, pngMs);
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace pexiltrove;
    std::printf("| Source into a 1200² canvas | Area filter (export) | Mip + bilinear (fast) | Qt smooth scale | "
                "Area filter alone | Qt smooth alone | Paint fast / fine | Export JPEG / PNG |\n|---|---|---|---|---|---|---|---|\n");
    measure("photo-like", bench::photoLike());
    measure("high detail", bench::highDetail());
    measure("text screenshot", bench::textScreenshot());
    return 0;
}
