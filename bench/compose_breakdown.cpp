// Where one compose spends its time: each stage of `pexiltrove-cli compose`
// run alone, in order, on the same data, with wall time, CPU time (user +
// system, all threads) and minor page faults from getrusage; then the real
// pipeline (drawing overlapped with encoding) for comparison. Prints a table.
//
//   build/bench/compose_breakdown [SOURCE.png] [--size 4096]
//
// Without a source, a 2880 x 1800 screenshot-like PNG is generated.
#include "app_core/image/decoded_image.h"
#include "app_core/image/huge_pages.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/jpeg_stream_encoder.h"
#include "app_core/image/png_encoder.h"
#include "app_core/io/file_io.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "editor/render/sample_image.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace pexiltrove {
namespace {

// Differences between two readings, not process totals. CPU time above wall time means that
// several threads were busy at once.
struct Usage {
    double wallMs = 0;
    double cpuMs = 0;
    long faults = 0;
};

double cpuMs(const rusage& u)
{
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

Usage measure(const std::function<void()>& work)
{
    // RUSAGE_SELF covers the whole process, so a stage's worker threads count too. The clock
    // starts after the first reading and is read before the second, which keeps both getrusage
    // calls out of the wall time.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    work();
    const double wall = clock.nsecsElapsed() / 1e6;
    getrusage(RUSAGE_SELF, &after);
    return {wall, cpuMs(after) - cpuMs(before), after.ru_minflt - before.ru_minflt};
}

struct Runs {
    Usage first;  // as in a fresh process: memory not touched before
    Usage best;   // the best of the repeats by wall time, without the machine's noise
};

Runs repeat(int runs, const std::function<void()>& work)
{
    // The first run is also a candidate for the best, so with a single run both halves of the row
    // are equal.
    Runs result{measure(work), {}};
    result.best = result.first;
    for (int i = 1; i < runs; ++i) {
        const Usage u = measure(work);
        // The whole reading is taken over, so the CPU time and faults printed under "best" belong
        // to that one fastest run and are not the lowest of each column. On a tie the earlier run
        // stays.
        if (u.wallMs < result.best.wallMs) result.best = u;
    }
    return result;
}

void row(const char* stage, const Runs& r)
{
    std::printf("| %s | %.1f | %.1f | %ld | %.1f | %.1f | %ld |\n", stage, r.first.wallMs, r.first.cpuMs, r.first.faults,
                r.best.wallMs, r.best.cpuMs, r.best.faults);
}

QByteArray screenshotPng()
{
    const QImage shot = drawSamplePoster().scaled(2880, 1800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return PngEncoder::encode(shot);
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    // Has to come before the QGuiApplication, which chooses its platform plugin as it is
    // constructed. Offscreen lets the bench run without a display; a platform already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace pexiltrove;
    QString sourcePath;
    int side = 4096;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--size") && i + 1 < args.size()) side = args[++i].toInt();
        else sourcePath = args[i];
    }
    // Holds the generated source and the written output, and deletes both when main returns, so it
    // must outlive the stages.
    QTemporaryDir folder;
    if (sourcePath.isEmpty()) {
        sourcePath = folder.filePath(QStringLiteral("shot.png"));
        writeFileReplacing(sourcePath, screenshotPng());
    }
    const EditorSettings settings{.width = side, .height = side};
    constexpr int kRuns = 5;

    // Declared outside the lambdas because each stage feeds later ones: bytes to frame, frame to
    // image, image to canvas, canvas to png and jpeg. Moving a row above the one that fills its
    // input would time it on empty data.
    QByteArray bytes;
    QImage frame;
    Runs readRuns, decodeRuns, loadRuns, pngAlone, jpegAlone, writeRuns, pngPipeline, jpegPipeline;
    ImageHandle image;
    QImage canvas;
    QByteArray png, jpeg;
    std::printf("| Stage | first: wall ms | CPU ms | page faults | best of %d: wall ms | CPU ms | page faults |\n"
                "|---|---|---|---|---|---|---|\n",
                kRuns);
    row("read the file", readRuns = repeat(kRuns, [&] { bytes = readFileLimited(sourcePath, qint64(1) << 30, QString()); }));
    row("decode (Qt's PNG reader)", decodeRuns = repeat(kRuns, [&] { frame = ImageLoader::decodeFrame(bytes); }));
    row("premultiply + mip levels", repeat(kRuns, [&] { image = std::make_shared<const DecodedImage>(frame); }));
    // Replaces the image made by the row above, so both render rows and both pipelines work on
    // this one, with levels on demand.
    row("load as the CLI does (checks, decode, premultiply; levels on demand)", loadRuns = repeat(kRuns, [&] {
        image = ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand);
    }));
    row("render: fresh canvas, painted whole", repeat(kRuns, [&] {
        // A new allocation in each run, made before the old canvas is let go. At side 4096 it
        // takes 4096 x 4096 x 4 bytes, 64 MiB, and QImage leaves the pixels uninitialised, hence
        // the fill.
        canvas = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        CompositionRenderer::paint(painter, QSizeF(canvas.size()), *image, settings, CompositionRenderer::Quality::Fine);
    }));
    row("render: 256-row bands into one reused buffer", repeat(kRuns, [&] {
        // At side 4096 this buffer is 4096 x 256 x 4 bytes, 4 MiB, and serves 16 bands. Its pixels
        // are dropped; the encoder rows below use the canvas of the row above.
        QImage band = imageOnHugePages(side, 256, QImage::Format_ARGB32_Premultiplied);
        for (int first = 0; first < side; first += 256) {
            // The buffer still holds the previous band, which would show through wherever the new
            // one is transparent.
            band.fill(Qt::transparent);
            QPainter painter(&band);
            // Moves canvas row `first` to row 0 of the buffer: in the third band, canvas row 512
            // lands on row 0. The size passed to paint stays that of the full canvas, so the
            // layout does not change from band to band.
            painter.translate(0, -first);
            CompositionRenderer::paint(painter, QSizeF(side, side), *image, settings, CompositionRenderer::Quality::Fine);
        }
    }));
    row("PNG alone: filter + deflate the canvas", pngAlone = repeat(kRuns, [&] { png = PngEncoder::encode(canvas); }));
    row("JPEG alone: the canvas through the encoder", jpegAlone = repeat(kRuns, [&] {
        JpegStreamEncoder encoder(side, side, 95);
        // Shares the canvas's pixels until one of the two is written to. A write through this copy
        // detaches it, so the canvas stays the same for the next repeat.
        QImage opaque = canvas;
        encoder.writeRows(opaque, 0, side);
        jpeg = encoder.finish();
    }));
    const QString out = folder.filePath(QStringLiteral("out"));
    row("write + sync the PNG", writeRuns = repeat(kRuns, [&] { writeFileReplacing(out, png); }));
    // Overwrites the png of the encoder row, so it has to follow the write row, and the sizes
    // printed at the end are those of the pipelines' output.
    row("pipeline: render and encode PNG (overlapped)", pngPipeline = repeat(kRuns, [&] { png = CompositionExport::renderAndEncode(*image, settings, ExportFormat::Png); }));
    row("pipeline: render and encode JPEG (overlapped)", jpegPipeline = repeat(kRuns, [&] { jpeg = CompositionExport::renderAndEncode(*image, settings, ExportFormat::Jpeg); }));
    // The compose as the CLI runs it, in this process, against the two stages
    // no compose can avoid.
    auto ratio = [&](const char* name, const Runs& pipeline, const Runs& encoder) {
        // The load row already contains a decode, so the separate decode row is left out here and
        // used only for the floor. With 10 + 80 + 300 + 30 = 420 ms against 70 + 280 = 350 ms, the
        // ratio printed is 1.20x.
        const double firstCompose = readRuns.first.wallMs + loadRuns.first.wallMs + pipeline.first.wallMs + writeRuns.first.wallMs;
        // Adds up each stage's own best run, so this total need not match any single pass through
        // the stages.
        const double bestCompose = readRuns.best.wallMs + loadRuns.best.wallMs + pipeline.best.wallMs + writeRuns.best.wallMs;
        const double firstFloor = decodeRuns.first.wallMs + encoder.first.wallMs;
        const double bestFloor = decodeRuns.best.wallMs + encoder.best.wallMs;
        std::printf("\n%s: read + load + pipeline + write %.1f ms (first) / %.1f ms (best) against decode + encoder "
                    "alone %.1f / %.1f ms: %.2fx / %.2fx",
                    name, firstCompose, bestCompose, firstFloor, bestFloor, firstCompose / firstFloor, bestCompose / bestFloor);
    };
    ratio("PNG", pngPipeline, pngAlone);
    ratio("JPEG", jpegPipeline, jpegAlone);
    std::printf("\n\nPNG %.2f MB, JPEG %.2f MB, source %d x %d, canvas %d x %d\n", png.size() / 1e6, jpeg.size() / 1e6,
                image->width(), image->height(), side, side);
    return 0;
}
