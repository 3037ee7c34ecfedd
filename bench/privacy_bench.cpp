// Codes and faces found in a 1920 x 1080 screenshot, with and without one of
// each on it. The target: both searches of one picture within 100 ms together.
#include "editor/privacy/codes.h"
#include "editor/privacy/faces.h"

#include <QGuiApplication>
#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <benchmark/benchmark.h>

using namespace pexiltrove;

namespace {

// A chat window: a sidebar, rows of messages.
QImage screenshot()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(248, 249, 251));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 1920, 44), QColor(52, 56, 70));
    painter.fillRect(QRect(0, 44, 300, 1036), QColor(236, 238, 243));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(36, 38, 46));
    // Thirty rows 32 pixels apart put the last baseline at 80 + 29 × 32 = 1008, so all the text
    // stays inside the 1080-pixel height.
    for (int row = 0; row < 30; ++row) {
        painter.drawText(QPoint(20, 80 + row * 32), QStringLiteral("Channel %1").arg(row));
        // Both %1 markers take the same number, 4100 for the first row and 4129 for the last.
        painter.drawText(QPoint(330, 80 + row * 32),
                         QStringLiteral("Anna: the deploy of build %1 is green, the log is at https://ci.example.org/jobs/%1").arg(4100 + row));
    }
    return image;
}

// Starts from the same screenshot as the plain case, so the two pictures differ only by the code
// and the face pasted at the right.
QImage withCodeAndFace()
{
    QImage image = screenshot();
    // Size 0 x 0 asks for the smallest matrix, one cell per module, with a quiet margin of four
    // modules around it.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(std::string("https://example.org/invite/8f3K2q"), 0, 0);
    QImage code(bits.width(), bits.height(), QImage::Format_RGB32);
    for (int y = 0; y < bits.height(); ++y) {
        for (int x = 0; x < bits.width(); ++x) code.setPixel(x, y, bits.get(x, y) ? 0xff141418 : 0xffffffff);
    }
    QPainter painter(&image);
    // Drawn before smoothing is switched on, so each module becomes a hard-edged 4 x 4 block; the
    // photo below is scaled smoothly instead.
    painter.drawImage(QRect(1500, 300, code.width() * 4, code.height() * 4), code);
    const QImage face(QStringLiteral(PEXILTROVE_FACE_PHOTO));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(1500, 650, 240, 240), face);
    return image;
}

void FindCodes(benchmark::State& state, const QImage& image)
{
    size_t found = 0;
    for (auto _ : state) found = Privacy::findCodes(image).size();
    state.counters["found"] = double(found);
}

// The counter keeps the last pass's count, which shows beside the time whether the picture gave
// the expected finds.
void FindFaces(benchmark::State& state, const QImage& image)
{
    size_t found = 0;
    for (auto _ : state) found = Privacy::findFaces(image).size();
    state.counters["found"] = double(found);
}

// One iteration runs the two searches in turn, so its time is the figure to hold against the 100
// ms target.
void Both(benchmark::State& state, const QImage& image)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Privacy::findCodes(image));
        benchmark::DoNotOptimize(Privacy::findFaces(image));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QImage plain = screenshot();
    const QImage both = withCodeAndFace();
    Privacy::findFaces(plain);  // the model loaded, as after a first use
    for (const auto& [name, image] : {std::pair{"plain", &plain}, std::pair{"code+face", &both}}) {
        // Real time makes the reported figure wall time, including any wait for work on other
        // threads.
        benchmark::RegisterBenchmark((std::string("FindCodes/") + name).c_str(), FindCodes, *image)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark((std::string("FindFaces/") + name).c_str(), FindFaces, *image)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark((std::string("Both/") + name).c_str(), Both, *image)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
