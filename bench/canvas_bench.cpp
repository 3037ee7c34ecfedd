// The editor canvas: one settings change from update() to the preview
// painted, pan and zoom frames, and a 40-megapixel source at 4096², each beside
// a full-stage gradient fill measured in the same run. Run it again with
// QT_SCALE_FACTOR=2 for a device pixel ratio of 2.
#include "editor/render/sample_image.h"
#include "editor/ui/canvas/canvas_stage.h"
#include "editor/ui/canvas/composition_preview.h"
#include "editor/ui/canvas/editor_canvas.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "editor/state/settings_sink.h"

#include "objects.h"
#include "support/no_actions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>
#include <vector>

namespace pexiltrove {
namespace {

// Times each iteration of `frame` and reports the median as "median_ms".
template <typename Frame>
void timeFrames(benchmark::State& state, Frame frame)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        frame();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p95_ms"] = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    }
}


// The stage the figures are for: 1200 × 800 (the canvas adds its header and footer).
constexpr QSize kStage(1200, 800);

ImageHandle screenshot()
{
    static const ImageHandle image = std::make_shared<const DecodedImage>(
        drawSamplePoster().scaled(2880, 1800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

ImageHandle photo40Megapixels()
{
    static const ImageHandle image = [] {
        QImage picture(8000, 5000, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 8000, 5000);
        gradient.setColorAt(0, QColor(30, 60, 120));
        gradient.setColorAt(1, QColor(230, 180, 90));
        painter.fillRect(picture.rect(), gradient);
        painter.drawImage(QRect(1000, 800, 6000, 3400), drawSamplePoster());
        painter.end();
        return std::make_shared<const DecodedImage>(std::move(picture));
    }();
    return image;
}

// A shown canvas over `image` with `settings`, its stage kStage.
struct ShownCanvas {
    NoActions actions;
    EditorCanvas canvas{actions};
    EditorPageState state;

    ShownCanvas(ImageHandle image, const EditorSettings& settings)
    {
        state.settings = settings;
        state.image = std::move(image);
        state.source = std::make_shared<const ImageSource>(ImageSource{.name = QStringLiteral("shot.png"), .bytes = "x"});
        canvas.setState(state);
        canvas.resize(kStage.width(), kStage.height() + int(CanvasViewport::kHeaderHeight + CanvasViewport::kFooterHeight));
        canvas.show();
        QApplication::processEvents();
        canvas.repaint();
    }

    // What a frame costs: whatever the change marked dirty, painted and
    // flushed now, as the event loop would before the next frame.
    static void paintFrame() { QApplication::processEvents(); }
};

void StageGradientFill(benchmark::State& state)
{
    const double ratio = qApp->devicePixelRatio();
    QImage stage((QSizeF(kStage) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&stage);
        QLinearGradient gradient(stage.width(), 0, 0, stage.height());
        gradient.setColorAt(0, QColor(0xDC, 0xE7, 0xFF));
        gradient.setColorAt(1, QColor(0x5D, 0x7D, 0xFF));
        painter.fillRect(stage.rect(), gradient);
    }
}

// update() → new state → the preview painted, padding stepped each time.
void SettingsChangeToPaint(benchmark::State& state)
{
    ShownCanvas shown(screenshot(), EditorSettings{.width = 1600, .height = 1200});
    int step = 0;
    timeFrames(state, [&] {
        shown.state.settings = shown.state.settings.copyWith({.padding = 0.05 + 0.002 * (step++ % 100)});
        shown.canvas.setState(shown.state);
        shown.paintFrame();
    });
    state.counters["renders"] = shown.canvas.preview()->renderCount();
}

// The same change with objects over the picture: Arg(0) none, Arg(200) a busy how-to.
void SettingsChangeWithObjects(benchmark::State& state)
{
    ShownCanvas shown(screenshot(), EditorSettings{.width = 1600, .height = 1200});
    if (state.range(0) > 0) {
        shown.state.annotations = std::make_shared<const Annotations>(manyObjects(int(state.range(0)), shown.state.image->size()));
    }
    int step = 0;
    timeFrames(state, [&] {
        shown.state.settings = shown.state.settings.copyWith({.padding = 0.05 + 0.002 * (step++ % 100)});
        shown.canvas.setState(shown.state);
        shown.paintFrame();
    });
}

// Pan frames at zoom 4: only the view moves.
void PanAtZoom4(benchmark::State& state)
{
    ShownCanvas shown(screenshot(), EditorSettings{.width = 1600, .height = 1200});
    shown.canvas.fitToStage();
    for (int i = 0; i < 4; ++i) shown.canvas.zoomIn();  // 1.25⁴ ≈ 2.4, then about the centre
    int step = 0;
    timeFrames(state, [&] {
        QWheelEvent pan(QPointF(600, 400), QPointF(600, 400), QPoint((step++ % 2) ? 7 : -7, 3), QPoint(), Qt::NoButton,
                        Qt::NoModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(shown.canvas.stage(), &pan);
        shown.paintFrame();
    });
}

// Zoom frames about the pointer, between 2× and 6×.
void WheelZoomFrames(benchmark::State& state)
{
    ShownCanvas shown(screenshot(), EditorSettings{.width = 1600, .height = 1200});
    int step = 0;
    timeFrames(state, [&] {
        const int direction = (step++ / 20) % 2 ? -1 : 1;
        QWheelEvent wheel(QPointF(500, 300), QPointF(500, 300), QPoint(), QPoint(0, 12 * direction), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.canvas.stage(), &wheel);
        shown.paintFrame();
    });
}

// A 40-megapixel photo on a 4096² canvas: a settings change at fit, and at zoom 16.
void Photo40MpAtFit(benchmark::State& state)
{
    ShownCanvas shown(photo40Megapixels(), EditorSettings{.width = 4096, .height = 4096});
    int step = 0;
    timeFrames(state, [&] {
        shown.state.settings = shown.state.settings.copyWith({.padding = 0.05 + 0.002 * (step++ % 100)});
        shown.canvas.setState(shown.state);
        shown.paintFrame();
    });
}

void Photo40MpAtZoom16(benchmark::State& state)
{
    ShownCanvas shown(photo40Megapixels(), EditorSettings{.width = 4096, .height = 4096});
    shown.canvas.actualPixels();
    for (int i = 0; i < 20; ++i) shown.canvas.zoomIn();
    int step = 0;
    timeFrames(state, [&] {
        shown.state.settings = shown.state.settings.copyWith({.padding = 0.05 + 0.002 * (step++ % 100)});
        shown.canvas.setState(shown.state);
        shown.paintFrame();
    });
}

class NoSink final : public SettingsSink {
public:
    void update(const EditorSettings&) override {}
    void beginGesture() override {}
    void endGesture() override {}
};

// The rail, tall enough to show all fourteen tiles, over the screenshot.
struct ShownRail {
    NoSink sink;
    NoActions actions;
    PresetRail rail{sink, actions};
    EditorPageState state;

    ShownRail()
    {
        state.image = screenshot();
        state.source = std::make_shared<const ImageSource>(ImageSource{.name = QStringLiteral("shot.png"), .bytes = "x"});
        rail.resize(PresetRail::kWidth, 1400);
        rail.show();
        rail.setState(state);
        waitUntilCurrent();
    }

    void waitUntilCurrent()
    {
        while (!rail.thumbnails().isCurrent()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    }
};

// The reference for the rail: one fill of a 216-px-wide rail.
void RailFill(benchmark::State& state)
{
    const double ratio = qApp->devicePixelRatio();
    QImage rail((QSizeF(PresetRail::kWidth, 1400) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&rail);
        painter.fillRect(rail.rect(), Qt::white);
    }
}

// The UI thread's own work for the rail per settings change of a drag at 60
// changes a second: the new state, the thumbnails that landed since the last
// frame and the tiles they repaint. The rest of each 16-ms frame the UI
// thread sleeps while the pool renders. Arg 0: the same frames with no change.
void RailSettingsChange(benchmark::State& state)
{
    ShownRail shown;
    const bool idle = state.range(0) == 0;
    int step = 0;
    std::vector<double> busy;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!idle) shown.state.settings = shown.state.settings.copyWith({.padding = 0.05 + 0.002 * (step++ % 100)});
        shown.rail.setState(shown.state);
        QApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        busy.push_back(ms);
        std::this_thread::sleep_for(std::chrono::microseconds(std::max<qint64>(0, 16'000 - clock.nsecsElapsed() / 1000)));
    }
    std::sort(busy.begin(), busy.end());
    state.counters["ui_thread_median_ms"] = busy[busy.size() / 2];
    state.counters["jobs"] = shown.rail.thumbnails().jobsStarted();
}

// From one settings change until all fourteen thumbnails show it.
void RailThumbnailsCurrent(benchmark::State& state)
{
    ShownRail shown;
    int step = 0;
    timeFrames(state, [&] {
        shown.state.settings = shown.state.settings.copyWith({.padding = 0.05 + 0.002 * (step++ % 100)});
        shown.rail.setState(shown.state);
        shown.waitUntilCurrent();
    });
}

BENCHMARK(RailFill)->Unit(benchmark::kMillisecond);
BENCHMARK(RailSettingsChange)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(RailThumbnailsCurrent)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(StageGradientFill)->Unit(benchmark::kMillisecond);
BENCHMARK(SettingsChangeToPaint)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(SettingsChangeWithObjects)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(PanAtZoom4)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(WheelZoomFrames)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(Photo40MpAtFit)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(Photo40MpAtZoom16)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
