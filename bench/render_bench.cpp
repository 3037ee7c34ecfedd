// The composition pipeline: preview paint, shadow mask, full-size export and
// the two encoders, each with the reference it is measured against.
#include "app_core/image/huge_pages.h"
#include "app_core/image/png_encoder.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "editor/render/redaction.h"
#include "editor/render/shadow_mask.h"
#include "editor/render/sample_image.h"

#include "objects.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <turbojpeg.h>

namespace pexiltrove {

namespace {

// A 2880 x 1800 "screenshot": the sample poster scaled up, sharp text included.
const DecodedImage& screenshot()
{
    static const DecodedImage image(drawSamplePoster().scaled(2880, 1800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

const EditorSettings kExportSettings{.width = 4096, .height = 4096, .browserFrame = true};

QImage renderCanvas(const EditorSettings& settings)
{
    QImage canvas(int(settings.width), int(settings.height), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(canvas.size()), screenshot(), settings);
    return canvas;
}

const QImage& exportCanvas()
{
    static const QImage canvas = renderCanvas(kExportSettings);
    return canvas;
}

void PreviewPaint(benchmark::State& state)
{
    QImage canvas(1200, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        CompositionRenderer::paint(painter, QSizeF(1200, 900), screenshot(), EditorSettings{});
    }
}

// A preview frame with objects whose geometry reaches a million pixels out
// (Arg 1) against the frame without them (Arg 0): what little shows is all it costs.
void PreviewPaintFarObjects(benchmark::State& state)
{
    const Annotations objects = state.range(0) ? farObjects(screenshot().size()) : Annotations{};
    QImage canvas(1200, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        CompositionRenderer::paint(painter, QSizeF(1200, 900), screenshot(), EditorSettings{},
                                   CompositionRenderer::Quality::Fast, nullptr, &objects);
    }
}

// A preview frame of several 2880 x 1800 shots in a grid (Arg: how many), as
// a slider drag draws it: against PreviewPaint's one, the frame's budget is 16.7 ms.
void PreviewPaintCards(benchmark::State& state)
{
    static const ImageHandle shot = std::make_shared<const DecodedImage>(screenshot().image());
    CompositionRenderer::Cards cards(std::size_t(state.range(0)), CompositionRenderer::Card{.image = shot});
    const EditorSettings settings{.arrangement = std::int64_t(Arrangement::Grid)};
    QImage canvas(1200, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        CompositionRenderer::paint(painter, QSizeF(1200, 900), *shot, settings, CompositionRenderer::Quality::Fast, nullptr,
                                   nullptr, &cards);
    }
}

// A preview frame with what draws the eye on a 2880 x 1800 shot: Arg(0) none,
// 1 a spotlight, 2 a blurred spotlight, 3 a blurred spotlight and a loupe —
// a drag over any of them is a frame each step, against PreviewPaint's; 4 the
// blurred spotlight while a crop drag moves the picture, so that its blur is
// made anew each frame.
void PreviewPaintFocus(benchmark::State& state)
{
    using Kind = Annotation::Kind;
    Annotations objects;
    if (state.range(0) >= 1) {
        objects.push_back({.kind = Kind::Spotlight, .rect = {300, 200, 1200, 700}, .color = 0xFF000000,
                           .blur = state.range(0) >= 2});
    }
    if (state.range(0) == 3) {
        objects.push_back({.kind = Kind::Loupe, .rect = {500, 400, 160, 160}, .at = {1900, 900}, .color = 0xFFFFFFFF,
                           .round = true, .zoom = 3, .line = true});
    }
    QImage canvas(1200, 900, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        QPainter painter(&canvas);
        const EditorSettings settings{.cropLeft = state.range(0) == 4 ? 0.001 * (++frame % 100) : 0.0};
        CompositionRenderer::paint(painter, QSizeF(1200, 900), screenshot(), settings, CompositionRenderer::Quality::Fast,
                                   nullptr, &objects);
    }
}

void PreviewGradientFillOnly(benchmark::State& state)
{
    QImage canvas(1200, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        QLinearGradient gradient(1100, -100, 100, 1000);
        gradient.setColorAt(0, QColor(0xDC, 0xE7, 0xFF));
        gradient.setColorAt(1, QColor(0x5D, 0x7D, 0xFF));
        painter.fillRect(canvas.rect(), gradient);
    }
}

void ShadowMask4096(benchmark::State& state)
{
    for (auto _ : state) {
        const ShadowMask mask = ShadowMask::build(QRectF(491, 1000, 3113, 2100), 102, 127);
        benchmark::DoNotOptimize(mask.image.constBits());
    }
}

void ExportRenderOnly(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(renderCanvas(kExportSettings).constBits());
}

// What the export draws: the same canvas in 256-row bands, one reused buffer.
void ExportRenderBands(benchmark::State& state)
{
    QImage band = imageOnHugePages(4096, 256, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int first = 0; first < 4096; first += 256) {
            band.fill(Qt::transparent);
            QPainter painter(&band);
            painter.translate(0, -first);
            CompositionRenderer::paint(painter, QSizeF(4096, 4096), screenshot(), kExportSettings,
                                       CompositionRenderer::Quality::Fine);
        }
    }
}

void ExportPng(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray png = CompositionExport::renderAndEncode(screenshot(), kExportSettings, ExportFormat::Png);
        state.counters["MB"] = png.size() / 1e6;
    }
}

// The same export with objects over the picture: Arg(0) none, Arg(50) a busy how-to.
void ExportPngWithObjects(benchmark::State& state)
{
    const Annotations objects = manyObjects(int(state.range(0)), screenshot().size());
    for (auto _ : state) {
        const QByteArray png = CompositionExport::renderAndEncode(screenshot(), kExportSettings, ExportFormat::Png, nullptr, {},
                                                                  &objects);
        state.counters["MB"] = png.size() / 1e6;
    }
}

// The export with a blurred spotlight and a loupe: against ExportPngWithObjects/0.
void ExportPngFocus(benchmark::State& state)
{
    using Kind = Annotation::Kind;
    const Annotations objects{{.kind = Kind::Spotlight, .rect = {300, 200, 1200, 700}, .color = 0xFF000000, .blur = true},
                              {.kind = Kind::Loupe, .rect = {500, 400, 160, 160}, .at = {1900, 900}, .color = 0xFFFFFFFF,
                               .round = true, .zoom = 3, .line = true}};
    for (auto _ : state) {
        const QByteArray png = CompositionExport::renderAndEncode(screenshot(), kExportSettings, ExportFormat::Png, nullptr, {},
                                                                  &objects);
        state.counters["MB"] = png.size() / 1e6;
    }
}

// What a redaction drawn on a 2880 x 1800 shot costs each step of its drag:
// the source burned again, with its levels for the preview. Arg: 0 a solid
// box, 1 a mosaic. Beside it, the copy with levels alone.
void RedactedSource(benchmark::State& state)
{
    const auto shot = std::make_shared<const DecodedImage>(screenshot().image());
    const Annotations boxes{{.kind = Annotation::Kind::Redact, .rect = QRectF(400, 300, 900, 60),
                             .cover = state.range(0) ? Annotation::Cover::Pixels : Annotation::Cover::Solid}};
    for (auto _ : state) benchmark::DoNotOptimize(Redaction::redacted(shot, boxes));
}

// Mosaics over one another on a 4000 x 2000 picture (Arg: how many, each
// nearly the whole picture, each a little to the side of the last): the
// burn's cost follows the picture and the boxes' edges, not their overlaps.
void OverlappingMosaics(benchmark::State& state)
{
    static const QImage wide = screenshot().image().scaled(4000, 2000);
    Annotations boxes;
    std::vector<QRect> rects;
    for (int i = 0; i < state.range(0); ++i) {
        const QRect rect(10 + i % 97, 10 + i % 53, 3800, 1850);
        boxes.push_back({.kind = Annotation::Kind::Redact, .rect = QRectF(rect), .cover = Annotation::Cover::Pixels});
        rects.push_back(rect);
    }
    for (auto _ : state) benchmark::DoNotOptimize(Redaction::burned(wide, boxes, rects));
}

void CopyWithLevels(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<const DecodedImage>(screenshot().image().copy()));
}

void PngEncoderOnly(benchmark::State& state)
{
    const int level = int(state.range(0));
    for (auto _ : state) {
        const QByteArray png = PngEncoder::encode(exportCanvas(), level);
        state.counters["MB"] = png.size() / 1e6;
    }
}

void QtPngWriter(benchmark::State& state)
{
    const QImage straight = exportCanvas().convertToFormat(QImage::Format_ARGB32);
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        straight.save(&buffer, "png");
        state.counters["MB"] = png.size() / 1e6;
    }
}

void ExportJpeg(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray jpeg = CompositionExport::renderAndEncode(screenshot(), kExportSettings, ExportFormat::Jpeg);
        state.counters["MB"] = jpeg.size() / 1e6;
    }
}

void TurboJpegOnly(benchmark::State& state)
{
    QImage opaque = exportCanvas();
    for (int y = 0; y < opaque.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) row[x] |= 0xFF000000u;
    }
    tjhandle handle = tjInitCompress();
    for (auto _ : state) {
        unsigned char* out = nullptr;
        unsigned long size = 0;
        tjCompress2(handle, opaque.constBits(), opaque.width(), int(opaque.bytesPerLine()), opaque.height(), TJPF_BGRA,
                    &out, &size, TJSAMP_444, 95, TJFLAG_ACCURATEDCT);
        tjFree(out);
    }
    tjDestroy(handle);
}

// Peak resident memory of one 4096 x 4096 PNG export, against the canvas,
// the encoded bytes and the source it holds anyway. Run it alone:
// --benchmark_filter=ExportPeakMemory
void ExportPeakMemory(benchmark::State& state)
{
    screenshot();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QByteArray png;
    for (auto _ : state) png = CompositionExport::renderAndEncode(screenshot(), kExportSettings, ExportFormat::Png);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double canvas = 4096.0 * 4096 * 4;
    const double source = 2880.0 * 1800 * 4 * 4 / 3;  // with mip levels
    const double budget = canvas + png.size() + source;
    state.counters["peakMB"] = (after.ru_maxrss - before.ru_maxrss) / 1024.0;
    state.counters["ratio"] = (after.ru_maxrss * 1024.0 - before.ru_maxrss * 1024.0 + source) / budget;
}

BENCHMARK(PreviewPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPaintFarObjects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPaintCards)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPaintFocus)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewGradientFillOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ShadowMask4096)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportRenderOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportRenderBands)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPng)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPngWithObjects)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPngFocus)->Unit(benchmark::kMillisecond);
BENCHMARK(RedactedSource)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OverlappingMosaics)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyWithLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(PngEncoderOnly)->Arg(1)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(QtPngWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(TurboJpegOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace pexiltrove

using namespace pexiltrove;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
