// How faithfully a shrunken image survives: PSNR of the image's pixels in a
// composition against a Lanczos-3 reference computed in double precision on
// the very same pixel grid, for the export's area filter, the fast mip path
// and Qt's smooth scaling, with the time each takes. Prints a table.
#include "app_core/image/decoded_image.h"
#include "editor/render/area_resample.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "lanczos_reference.h"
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

using bench::lanczosReference;
using bench::psnr;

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

// A source on a 1200² canvas and the Lanczos reference for its box.
struct Judged {
    explicit Judged(const QImage& picture)
        : image(picture),
          layout(CompositionLayout::compute(QSizeF(1200, 1200), QSizeF(image.size()), s)),
          box(layout.imageBox),
          inside(box.toAlignedRect().adjusted(4, 4, -4, -4)),
          reference(lanczosReference(image.image(), box, inside))
    {
    }
    const DecodedImage image;
    // Square corners and no shadow: every pixel of the box is the image's.
    const EditorSettings s{.width = 1200, .height = 1200, .radius = 0.0, .shadow = 0.0};
    const CompositionLayout layout;
    const QRectF box;
    // Clear of the box's edges, where the references differ in how they end.
    const QRect inside;
    const std::vector<double> reference;
};

void measure(const char* name, const QImage& picture)
{
    const Judged judged(picture);
    const DecodedImage& image = judged.image;
    const EditorSettings& s = judged.s;
    const QRect& inside = judged.inside;
    const std::vector<double>& reference = judged.reference;

    using Q = CompositionRenderer::Quality;
    const QImage exported = renderCanvas(image, s, Q::Export);
    const double box = psnr(bench::boxFiltered(image.image(), judged.box, inside), reference);
    const QImage fine = renderCanvas(image, s, Q::Fine);
    const QImage fast = renderCanvas(image, s, Q::Fast);
    const QSize qtSize = judged.box.size().toSize();
    const QImage qt = image.image().scaled(qtSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect qtInside = QRect(QPoint(0, 0), qtSize).adjusted(4, 4, -4, -4);
    const std::vector<double> qtReference = lanczosReference(image.image(), QRectF(QPointF(0, 0), QSizeF(qtSize)), qtInside);

    // The filter alone, from the full image (the renderer starts from a mip
    // level when the image shrinks by more than half).
    const double areaMs =
        medianMs([&] { resampleArea(image.image(), QRectF(image.image().rect()), 0, judged.box, judged.box.toAlignedRect()); });
    const double qtMs = medianMs([&] {
        const QImage scaled = image.image().scaled(qtSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        (void)scaled;
    });
    const double fineMs = medianMs([&] { renderCanvas(image, s, Q::Fine); });
    const double exportPaintMs = medianMs([&] { renderCanvas(image, s, Q::Export); });
    const double fastMs = medianMs([&] { renderCanvas(image, s, Q::Fast); });
    const double jpegMs = medianMs([&] { CompositionExport::renderAndEncode(image, s, ExportFormat::Jpeg); });
    const double pngMs = medianMs([&] { CompositionExport::renderAndEncode(image, s, ExportFormat::Png); });

    // The export against what it would take from the mip level, as the preview does.
    const double before = fineMs - exportPaintMs;
    std::printf("| %s, %d × %d → %.0f × %.0f | %.2f dB | %.2f dB | %.2f dB | %.2f dB | %.2f dB | %.1f ms | %.1f ms | "
                "%.1f / %.1f / %.1f ms | %.1f / %.1f ms (%.2f× / %.2f×) |\n",
                name, image.width(), image.height(), judged.box.width(), judged.box.height(),
                psnr(exported, inside.topLeft(), inside, reference), box, psnr(fine, inside.topLeft(), inside, reference),
                psnr(fast, inside.topLeft(), inside, reference), psnr(qt, qtInside.topLeft(), qtInside, qtReference), areaMs,
                qtMs, fastMs, fineMs, exportPaintMs, jpegMs, pngMs, jpegMs / (jpegMs + before), pngMs / (pngMs + before));
}

// Where the export's area filter starts, for one source: the mip level that
// keeps two or four level pixels per device pixel, or the full image; PSNR
// against the Lanczos reference and the filter's time.
void startingLevel(const char* name, const QImage& picture)
{
    const Judged judged(picture);
    const DecodedImage& image = judged.image;
    const QRectF source(image.image().rect());
    std::printf("| %s |", name);
    for (const double perPixel : {2.0, 4.0, 0.0}) {
        const QImage& level = perPixel > 0 ? image.levelFor(perPixel * judged.layout.contentScale) : image.image();
        const QRectF onLevel = image.onLevel(source, level);
        QImage out;
        const double ms = medianMs([&] { out = resampleArea(level, onLevel, 0, judged.box, judged.inside); });
        std::printf(" %.2f dB, %.1f ms |", psnr(out, QPoint(0, 0), judged.inside, judged.reference), ms);
    }
    std::printf("\n");
}

// What starting from the full image costs a whole export: the paint from the
// full image against the paint from the mip level, and the exports.
void exportCost(const char* name, const QImage& picture, int width, int height)
{
    const DecodedImage image(picture);
    const EditorSettings s{.width = width, .height = height};
    using Q = CompositionRenderer::Quality;
    const double fineMs = medianMs([&] { renderCanvas(image, s, Q::Fine); });
    const double exportPaintMs = medianMs([&] { renderCanvas(image, s, Q::Export); });
    const double jpegMs = medianMs([&] { CompositionExport::renderAndEncode(image, s, ExportFormat::Jpeg); });
    const double pngMs = medianMs([&] { CompositionExport::renderAndEncode(image, s, ExportFormat::Png); });
    const double before = fineMs - exportPaintMs;
    std::printf("| %s → %d × %d | %.0f / %.0f ms | %.0f / %.0f ms | %.2f× / %.2f× |\n", name, width, height, fineMs, exportPaintMs,
                jpegMs, pngMs, jpegMs / (jpegMs + before), pngMs / (pngMs + before));
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace pexiltrove;
    std::printf("| Source into a 1200² canvas | Export (box from the full image) | Box filter (doubles) | Preview (box from "
                "the mip level) | Mip + bilinear (fast) | Qt smooth scale | Area filter alone | Qt smooth alone | Paint fast / "
                "preview / export | Export JPEG / PNG (against the mip start) |\n|---|---|---|---|---|---|---|---|---|---|\n");
    measure("photo-like", bench::photoLike());
    measure("high detail", bench::highDetail());
    measure("text screenshot", bench::textScreenshot());
    measure("wood grain", bench::woodGrain());
    measure("tile pattern", bench::tilePattern());

    std::printf("\n| Where the area filter starts | level with 2 px per pixel | level with 4 px | full image |\n|---|---|---|---|\n");
    startingLevel("photo-like", bench::photoLike());
    startingLevel("high detail", bench::highDetail());
    startingLevel("text screenshot", bench::textScreenshot());
    startingLevel("wood grain", bench::woodGrain());
    startingLevel("tile pattern", bench::tilePattern());

    std::printf("\n| Whole exports | paint from the mip level / full image | export JPEG / PNG | against the mip start |\n"
                "|---|---|---|---|\n");
    const QImage photo = bench::photoLike(7296, 5472);
    exportCost("40-MP photo", photo, 4096, 4096);
    exportCost("40-MP photo", photo, 1600, 1200);
    exportCost("photo-like 4096²", bench::photoLike(), 4096, 4096);
    return 0;
}
