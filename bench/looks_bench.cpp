// What each look beyond the plain card costs: the paint and the whole PNG
// export at 4096², as ratios to the default look in the same run; the shadow
// cast by a cut-out's alpha; the blurred backdrop from a 40-MP picture; and
// the preview's paint after a settings change with the blurred backdrop on.
// Prints a table.
#include "editor/render/composition_export.h"
#include "editor/render/composition_renderer.h"
#include "editor/render/sample_image.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace pexiltrove;

namespace {

double medianMs(int runs, const std::function<void(int)>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void paintInto(QImage& canvas, const DecodedImage& image, const EditorSettings& s, CompositionRenderer::Quality q)
{
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(double(s.width), double(s.height)), image, s, q);
}

// The sample poster at 2880 x 1800, and the same with a transparent surround: a cut-out.
QImage screenshot()
{
    return drawSamplePoster().scaled(2880, 1800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage cutOut()
{
    QImage image(2880, 1800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xE5, 0x39, 0x35));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(300, 100, 1600, 1600));
    painter.setBrush(QColor(0x1E, 0x88, 0xE5));
    painter.drawRoundedRect(QRectF(1500, 700, 1200, 900), 120, 120);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const DecodedImage shot(screenshot());
    const DecodedImage logo(cutOut());
    const EditorSettings big{.width = 4096, .height = 4096};
    QImage canvas(4096, 4096, QImage::Format_ARGB32_Premultiplied);

    struct Look {
        const char* name;
        const DecodedImage* image;
        EditorSettings settings;
    };
    const Look looks[] = {
        {"default", &shot, big},
        {"soft, far shadow in colour", &shot,
         big.copyWith({.shadow = 0.8, .shadowSoftness = 3.0, .shadowDistance = 0.06, .shadowAngle = 45.0, .shadowColor = 0xFF203060})},
        {"hard shadow (softness 0)", &shot, big.copyWith({.shadow = 0.8, .shadowSoftness = 0.0})},
        {"border", &shot, big.copyWith({.borderWidth = 0.01, .borderOpacity = 0.6})},
        {"blurred image backdrop", &shot, big.copyWith({.backdrop = 2})},
        {"blurred backdrop, least blur", &shot, big.copyWith({.backdrop = 2, .backdropBlur = 0.005})},
        {"cut-out, box shadow", &logo, big.copyWith({.radius = 0.0})},
        {"cut-out, shadow follows it", &logo, big.copyWith({.radius = 0.0, .shadowFollowsImage = true})},
        {"cut-out, follows, softness 0.2", &logo,
         big.copyWith({.radius = 0.0, .shadowSoftness = 0.2, .shadowFollowsImage = true})},
        {"default, again (the run's drift)", &shot, big},
    };
    std::printf("%-34s %12s %8s %14s %8s\n", "look at 4096²", "paint ms", "ratio", "PNG export ms", "ratio");
    CompositionExport::renderAndEncode(shot, big, ExportFormat::Png);  // warm: pages, fonts, caches
    double paintBase = 0, exportBase = 0;
    for (const Look& look : looks) {
        // Each paint a first one: the blur amount moves by a hair, so nothing is kept from the last.
        const double paint = medianMs(5, [&](int i) {
            EditorSettings s = look.settings;
            s.backdropBlur = std::min(0.15, s.backdropBlur + 1e-9 * i);
            s.shadowSoftness = s.shadowSoftness == 0 ? 0 : s.shadowSoftness + 1e-9 * i;
            paintInto(canvas, *look.image, s, CompositionRenderer::Quality::Fine);
        });
        const double exported = medianMs(3, [&](int i) {
            EditorSettings s = look.settings;
            s.backdropBlur = std::min(0.15, s.backdropBlur + 1e-9 * (i + 10));
            CompositionExport::renderAndEncode(*look.image, s, ExportFormat::Png);
        });
        if (paintBase == 0) {
            paintBase = paint;
            exportBase = exported;
        }
        std::printf("%-34s %12.1f %8.2f %14.1f %8.2f\n", look.name, paint, paint / paintBase, exported, exported / exportBase);
    }

    // The blurred backdrop from a 40-MP picture: from a small mip level, never the full image.
    {
        QImage photo(7296, 5472, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&photo);
        painter.drawImage(photo.rect(), shot.image());
        painter.end();
        const DecodedImage forty(photo);
        const EditorSettings s{.backdrop = 2};
        QImage preview(1600, 1200, QImage::Format_ARGB32_Premultiplied);
        const double first = medianMs(5, [&](int i) {
            paintInto(preview, forty, s.copyWith({.backdropBlur = 0.05 + 1e-9 * i}), CompositionRenderer::Quality::Fast);
        });
        const double plain = medianMs(5, [&](int) { paintInto(preview, forty, EditorSettings{}, CompositionRenderer::Quality::Fast); });
        std::printf("\n40-MP source, 1600 x 1200 paint: default %.1f ms, blurred backdrop (blur worked out anew) %.1f ms\n", plain, first);
    }

    // The preview: 1600 x 1200 shown in a 1320 x 850 view, a padding change each frame.
    {
        QImage view(1320, 850, QImage::Format_ARGB32_Premultiplied);
        const double scale = std::min(1320.0 / 1600.0, 850.0 / 1200.0);
        auto frame = [&](const EditorSettings& s) {
            QPainter painter(&view);
            painter.scale(scale, scale);
            CompositionRenderer::paint(painter, QSizeF(1600, 1200), shot, s, CompositionRenderer::Quality::Fast);
        };
        const double plain = medianMs(31, [&](int i) { frame(EditorSettings{.padding = 0.05 + 0.005 * i}); });
        const double blurred = medianMs(31, [&](int i) { frame(EditorSettings{.padding = 0.05 + 0.005 * i, .backdrop = 2}); });
        const double blurChanging =
            medianMs(31, [&](int i) { frame(EditorSettings{.backdrop = 2, .backdropBlur = 0.02 + 0.002 * i}); });
        std::printf("preview 1320 x 850, median of 31 settings changes: default %.1f ms, blurred backdrop %.1f ms "
                    "(padding dragged), %.1f ms (blur dragged)\n",
                    plain, blurred, blurChanging);
    }
    return 0;
}
