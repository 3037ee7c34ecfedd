// The app's batch ("Apply to images…") on its own, for batch_bench.sh:
//   batch_bench make FILE          writes one 2880 x 1800 screenshot-like PNG
//   batch_bench run OUTDIR FILE…   composes each with the default look into
//                                  OUTDIR, two at a time as the app does, and
//                                  prints the wall seconds
#include "editor/render/batch_export.h"
#include "editor/render/sample_image.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>

using namespace pexiltrove;

int main(int argc, char** argv)
{
    // The poster draws text; like the CLI, a GUI application without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QStringLiteral("make")) {
        const QImage shot = drawSamplePoster().scaled(2880, 1800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return shot.save(args[1]) ? 0 : 1;
    }
    if (args.size() < 3 || args[0] != QStringLiteral("run")) {
        std::fputs("usage: batch_bench make FILE | batch_bench run OUTDIR FILE...\n", stderr);
        return 2;
    }
    const QStringList inputs = args.mid(2);
    QElapsedTimer clock;
    clock.start();
    BatchExport batch(inputs, BatchExport::outputsFor(inputs, args[1], ExportFormat::Png, true), EditorSettings{},
                      ExportFormat::Png, nullptr);
    batch.future().waitForFinished();
    int failed = 0;
    for (const auto& result : batch.results()) failed += result.written ? 0 : 1;
    std::printf("%.2f\n", clock.elapsed() / 1000.0);
    return failed == 0 ? 0 : 1;
}
