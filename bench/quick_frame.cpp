// A big JPEG pasted into the editor page (shown offscreen at 1320 x 850):
// the time until its quick frame is painted, and until the whole image has
// taken its place, against the whole decode with its levels alone (what the
// editor waited for before showing anything). Medians of five.
//
//   quick_frame FILE.jpg
#include "app_core/image/image_loader.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/editor_page.h"
#include "page_fakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace pexiltrove {
namespace {

using bench::ClipboardOnly;
using bench::NoSessions;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int run(const QByteArray& bytes)
{
    std::vector<double> quick, whole, alone;
    for (int i = 0; i < 5; ++i) {
        {
            QElapsedTimer timer;
            timer.start();
            const ImageHandle image = ImageLoader::loadNow(bytes);
            alone.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        EditorPageCubit cubit{std::make_shared<ClipboardOnly>(bytes, QStringLiteral("photo.jpg")), std::make_shared<NoSessions>()};
        Messenger messenger;
        EditorPage page{cubit, DesktopWindowController(MethodChannel(messenger, QStringLiteral("app.pexiltrove/window")))};
        page.resize(1320, 850);
        page.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        auto pasting = cubit.paste();
        // Each state is painted by the next pass of the event loop.
        while (!cubit.state().image) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        quick.push_back(double(timer.nsecsElapsed()) / 1e6);
        while (cubit.state().image->isReduced()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        whole.push_back(double(timer.nsecsElapsed()) / 1e6);
        bool closed = false;
        auto closing = [](EditorPageCubit& cubit, bool& closed) -> QCoro::Task<> {
            co_await cubit.close();
            closed = true;
        }(cubit, closed);
        while (!closed) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double decode = median(alone);
    std::printf("whole decode with levels alone: %.0f ms\n", decode);
    std::printf("quick frame painted:            %.0f ms (%.2f x the whole decode)\n", median(quick), median(quick) / decode);
    std::printf("whole image painted:            %.0f ms (%.2f x the whole decode; target <= 1.2)\n", median(whole),
                median(whole) / decode);
    return 0;
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quick_frame FILE.jpg\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    return pexiltrove::run(file.readAll());
}
