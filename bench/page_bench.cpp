// The whole editor page at 1320 × 850 over a 2880 × 1800 source: one
// settings change from update() until every view that changed has painted,
// beside one full-window fill measured in the same run.
#include "editor/render/sample_image.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/editor_page.h"
#include "editor/ui/rail/preset_rail.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "page_fakes.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace pexiltrove {
namespace {

constexpr QSize kWindow(1320, 850);

QByteArray screenshotPng()
{
    const QImage image = drawSamplePoster().scaled(2880, 1800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

using bench::ClipboardOnly;
using bench::NoSessions;

void runUntil(const std::function<bool()>& done)
{
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

struct ShownPage {
    EditorPageCubit cubit{std::make_shared<ClipboardOnly>(screenshotPng(), QStringLiteral("screenshot.png")),
                          std::make_shared<NoSessions>()};
    Messenger messenger;
    EditorPage page{cubit, DesktopWindowController(MethodChannel(messenger, QStringLiteral("app.pexiltrove/window")))};

    ShownPage()
    {
        page.resize(kWindow);
        page.show();
        auto pasting = cubit.paste();
        runUntil([this] { return bool(cubit.state().image) && !cubit.state().busy; });
        waitForThumbnails();
    }
    ~ShownPage()
    {
        bool closed = false;
        auto closing = [](EditorPageCubit& cubit, bool& closed) -> QCoro::Task<> {
            co_await cubit.close();
            closed = true;
        }(cubit, closed);
        runUntil([&closed] { return closed; });
    }

    void waitForThumbnails() { runUntil([this] { return page.rail()->thumbnails().isCurrent(); }); }
};

void record(benchmark::State& state, std::vector<double> times, const char* name)
{
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters[std::string(name) + "_median_ms"] = times[times.size() / 2];
    state.counters[std::string(name) + "_p95_ms"] = times[times.size() * 95 / 100];
}

// The reference: one gradient fill of the whole window.
void WindowFill(benchmark::State& state)
{
    const double ratio = qApp->devicePixelRatio();
    QImage window((QSizeF(kWindow) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&window);
        QLinearGradient gradient(window.width(), 0, 0, window.height());
        gradient.setColorAt(0, QColor(0xDC, 0xE7, 0xFF));
        gradient.setColorAt(1, QColor(0x5D, 0x7D, 0xFF));
        painter.fillRect(window.rect(), gradient);
    }
}

// The UI thread's own CPU time; waiting for the pool costs it nothing.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Padding stepped: update() → every view that changed painted. "frame" is the
// wall time from update() to the first paint of the canvas, inspector, status
// and rail tiles; "ui" is the UI thread's CPU time until the fourteen
// thumbnails have landed and been painted too; "all" the wall time until then.
//
// The argument: 0 the default look; 1 the blurred image behind, padding
// stepped (the blur is kept from frame to frame); 2 the same with the blur
// itself stepped, worked out anew for every frame.
void PageSettingsChange(benchmark::State& state)
{
    ShownPage shown;
    const int look = int(state.range(0));
    if (look > 0) {
        shown.cubit.update(shown.cubit.state().settings.copyWith({.backdrop = 2}));
        QApplication::processEvents();
        shown.waitForThumbnails();
    }
    std::vector<double> frame;
    std::vector<double> ui;
    std::vector<double> all;
    int step = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = threadCpuMs();
        const double stepped = 0.002 * (step++ % 100);
        const EditorSettings next = look == 2
                                        ? shown.cubit.state().settings.copyWith({.backdropBlur = 0.02 + stepped})
                                        : shown.cubit.state().settings.copyWith({.padding = 0.05 + stepped});
        shown.cubit.update(next);
        QApplication::processEvents();
        frame.push_back(wall.nsecsElapsed() / 1e6);
        shown.waitForThumbnails();
        ui.push_back(threadCpuMs() - cpu);
        all.push_back(wall.nsecsElapsed() / 1e6);
    }
    record(state, frame, "frame");
    record(state, ui, "ui");
    record(state, all, "all");
}

BENCHMARK(WindowFill)->Unit(benchmark::kMillisecond);
BENCHMARK(PageSettingsChange)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pexiltrove::AppTheme::apply(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
