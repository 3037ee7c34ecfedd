// Loading a 40-megapixel PNG the editor's way (header check, decode, mip
// levels) against Qt's plain decode of the same bytes.
#include "app_core/image/image_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace pexiltrove {

namespace {

// A screenshot-like 8000 x 5000 picture: flat panels, a gradient, text-like
// noise. Built once; encoding it takes a few seconds.
const QByteArray& fortyMegapixelPng()
{
    // A function-local static, filled on the first call. main makes that call before the
    // benchmarks start, which keeps the drawing and encoding out of their times.
    static const QByteArray bytes = [] {
        QImage image(8000, 5000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 8000, 5000);
        gradient.setColorAt(0, QColor(0xDC, 0xE7, 0xFF));
        gradient.setColorAt(1, QColor(0x5D, 0x7D, 0xFF));
        painter.fillRect(image.rect(), gradient);
        // A fixed seed, so that repeated runs of one build measure the same picture.
        QRandomGenerator random(42);
        for (int panel = 0; panel < 60; ++panel) {
            const QRect rect(random.bounded(7000), random.bounded(4200), 200 + random.bounded(1500),
                             100 + random.bounded(800));
            painter.fillRect(rect, QColor::fromRgb(random.generate() | 0xFF000000u));
        }
        for (int line = 0; line < 4000; ++line) {
            const int y = random.bounded(5000);
            const int x = random.bounded(7600);
            for (int dot = 0; dot < 300; ++dot) {
                // x is at most 7599 and dot at most 299, so the furthest column is 7898, inside
                // the 8000. About one dot in three is set, dark or white with equal chance.
                if (random.bounded(3) == 0) image.setPixel(x + dot, y, random.bounded(2) ? 0xFF202020u : 0xFFFFFFFFu);
            }
        }
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        return png;
    }();
    return bytes;
}

void QtPlainDecode(benchmark::State& state)
{
    const QByteArray& png = fortyMegapixelPng();
    // The limit is in megabytes and holds for the whole process. This picture needs 8000 x 5000 x
    // 4 bytes, about 153 MiB, more than Qt 6 allows by default, and read() would return a null
    // image.
    QImageReader::setAllocationLimit(256);
    for (auto _ : state) {
        QByteArray copy = png;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QImage image = reader.read();
        if (image.isNull()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.constBits());
    }
    // The size of the compressed PNG, not of the decoded pixels.
    state.counters["MB"] = png.size() / 1e6;
}

// Checks, decode and mip levels, as a load does them, without the event loop.
void LoaderDecodeWithMips(benchmark::State& state)
{
    const QByteArray& png = fortyMegapixelPng();
    for (auto _ : state) {
        ImageLoader::checkByteLength(png.size());
        ImageLoader::checkPixelSize(ImageLoader::readSize(png));
        ImageHandle image = ImageLoader::decode(png);
        benchmark::DoNotOptimize(image->levels().size());
    }
}

// The whole asynchronous load: header on this thread, decode on a worker, awaited.
QCoro::Task<> loadOnce(const QByteArray& png, QEventLoop* loop)
{
    // png and loop are held by reference and pointer across the suspension, so the caller must
    // keep both alive until the task ends.
    ImageHandle image = co_await ImageLoader::load(png);
    benchmark::DoNotOptimize(image->levels().size());
    loop->quit();
}

void LoaderAsyncLoad(benchmark::State& state)
{
    const QByteArray& png = fortyMegapixelPng();
    for (auto _ : state) {
        QEventLoop loop;
        auto loading = loadOnce(png, &loop);
        // The task starts running at the call. If it finished there, its quit() came before exec()
        // and has no effect on it, so entering the loop would wait forever.
        if (!loading.isReady()) loop.exec();
    }
}

void MipLevelsOnly(benchmark::State& state)
{
    // Made once, outside the timed loop, so an iteration covers only the construction of the
    // DecodedImage and the look at its levels.
    QImage full(8000, 5000, QImage::Format_ARGB32_Premultiplied);
    full.fill(0xFF336699u);
    for (auto _ : state) {
        DecodedImage image(full);
        benchmark::DoNotOptimize(image.levels().size());
    }
}

BENCHMARK(QtPlainDecode)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(LoaderDecodeWithMips)->Unit(benchmark::kMillisecond)->MinTime(3.0);
// Decoding happens on a worker, while the library by default goes by the CPU time of the
// benchmark's own thread. Real time makes the iteration count follow the actual wait.
BENCHMARK(LoaderAsyncLoad)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(MipLevelsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pexiltrove

using namespace pexiltrove;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fortyMegapixelPng();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
