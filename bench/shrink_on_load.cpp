// Shrink on load: a JPEG decoded at 1/2, 1/4 or 1/8 of its size by the scaled
// inverse DCT where the export shrinks it, against the full decode.
//
//   shrink_on_load write DIR   writes DIR/photo.jpg, a 40-MP (7296 x 5472) photo-like JPEG
//   shrink_on_load             prints, for a photo, a text screenshot and a high-detail
//                              picture, the PSNR of the exported image region against the
//                              full decode's, and the times of both loads and exports
//   shrink_on_load sweep       the PSNR of each reduction at a range of scales
#include "app_core/image/decoded_image.h"
#include "app_core/image/image_loader.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_renderer.h"
#include "lanczos_reference.h"
#include "median_time.h"
#include "test_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace pexiltrove {
namespace {

using bench::medianMs;

QByteArray jpeg(const QImage& image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

QImage composed(const DecodedImage& image, const EditorSettings& s)
{
    QImage canvas(int(s.width), int(s.height), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(canvas.size()), image, s, CompositionRenderer::Quality::Fine);
    return canvas;
}

// PSNR over the image box less 4 px on each side (its edges are the card's).
double psnr(const QImage& a, const QImage& b, const QRectF& box)
{
    const QRect inside = box.toAlignedRect().adjusted(4, 4, -4, -4).intersected(a.rect());
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double dr = qRed(p[x]) - qRed(q[x]), dg = qGreen(p[x]) - qGreen(q[x]), db = qBlue(p[x]) - qBlue(q[x]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * inside.width() * inside.height());
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

struct Source {
    const char* name;
    QByteArray bytes;
};

void report(const Source& source, const ImageHandle& full, const char* canvasName, const EditorSettings& s)
{
    const ImageHandle reduced = CompositionExport::loadForExport(source.bytes, s);
    const QImage a = composed(*reduced, s);
    const QImage b = composed(*full, s);
    const CompositionLayout layout = CompositionLayout::compute(QSizeF(s.width, s.height), QSizeF(full->size()), s);
    const double fullLoad = medianMs(3, [&] { ImageLoader::loadNow(source.bytes, DecodedImage::MipLevels::OnDemand); });
    const double reducedLoad = medianMs(3, [&] { CompositionExport::loadForExport(source.bytes, s); });
    const double fullExport = medianMs(3, [&] {
        const ImageHandle image = ImageLoader::loadNow(source.bytes, DecodedImage::MipLevels::OnDemand);
        CompositionExport::renderAndEncode(*image, s, ExportFormat::Jpeg);
    });
    const double reducedExport = medianMs(3, [&] {
        const ImageHandle image = CompositionExport::loadForExport(source.bytes, s);
        CompositionExport::renderAndEncode(*image, s, ExportFormat::Jpeg);
    });
    std::printf("%-14s %-22s %6.3f  1/%d %8.2f dB %9.0f %9.0f %10.0f %10.0f\n", source.name, canvasName,
                layout.contentScale, reduced->reduction(), psnr(a, b, layout.imageBox), fullLoad, reducedLoad, fullExport,
                reducedExport);
}

// PSNR of each reduction at a range of scales against the full decode, and of
// both against a Lanczos-3 reference from the full decode: where the rule's line may lie.
void sweep(const std::vector<Source>& sources)
{
    std::printf("\n%-14s %6s | %-26s | %-35s\n", "", "", "against the full decode", "against Lanczos-3 of the full decode");
    std::printf("%-14s %6s | %8s %8s %8s | %8s %8s %8s %8s\n", "source (JPEG)", "scale", "1/2", "1/4", "1/8", "full",
                "1/2", "1/4", "1/8");
    for (const Source& source : sources) {
        const ImageHandle full = ImageLoader::loadNow(source.bytes, DecodedImage::MipLevels::OnDemand);
        for (const double scale : {0.25, 0.2, 0.167, 0.14, 0.125, 0.1, 0.0833, 0.0625}) {
            const EditorSettings s{.width = std::max<std::int64_t>(256, std::llround(full->width() * scale)),
                                   .height = std::max<std::int64_t>(256, std::llround(full->height() * scale)),
                                   .padding = 0.0, .radius = 0.0, .shadow = 0.0};
            const CompositionLayout layout = CompositionLayout::compute(QSizeF(s.width, s.height), QSizeF(full->size()), s);
            if (std::abs(layout.contentScale - scale) > 0.01 * scale) continue;
            const QRect inside = layout.imageBox.toAlignedRect().adjusted(4, 4, -4, -4);
            const std::vector<double> reference = bench::lanczosReference(full->image(), layout.imageBox, inside);
            const QImage b = composed(*full, s);
            std::vector<double> againstFull, againstLanczos{bench::psnr(b, inside.topLeft(), inside, reference)};
            for (const int factor : {2, 4, 8}) {
                if (scale * factor > 1.0) continue;
                const QImage a = composed(*ImageLoader::loadNow(source.bytes, DecodedImage::MipLevels::OnDemand, factor), s);
                againstFull.push_back(psnr(a, b, layout.imageBox));
                againstLanczos.push_back(bench::psnr(a, inside.topLeft(), inside, reference));
            }
            std::printf("%-14s %6.3f |", source.name, scale);
            for (std::size_t i = 0; i < 3; ++i) {
                if (i < againstFull.size()) std::printf(" %8.2f", againstFull[i]);
                else std::printf(" %8s", "");
            }
            std::printf(" |");
            for (const double value : againstLanczos) std::printf(" %8.2f", value);
            std::printf("\n");
        }
    }
}

int run(bool sweeping)
{
    const std::vector<Source> sources{
        {"photo", jpeg(bench::photoLike(7296, 5472))},
        {"text", jpeg(bench::textScreenshot())},
        {"high detail", jpeg(bench::highDetail())},
    };
    if (sweeping) {
        sweep(sources);
        return 0;
    }
    std::printf("%-14s %-22s %6s  %-3s %11s %9s %9s %10s %10s\n", "source (JPEG)", "canvas", "scale", "dec", "PSNR",
                "load ms", "reduced", "export ms", "reduced");
    for (const Source& source : sources) {
        const ImageHandle full = ImageLoader::loadNow(source.bytes, DecodedImage::MipLevels::OnDemand);
        report(source, full, "default 1600 x 1200", EditorSettings{});
        // Each reduction at the largest scale that takes it: the closest it comes to the full decode's detail.
        for (const int factor : {2, 4, 8}) {
            const double scale = 0.5 / factor;
            // The image fitted into a canvas of its size at that scale, at least the smallest canvas.
            const EditorSettings s{.width = std::max<std::int64_t>(256, std::llround(full->width() * scale)),
                                   .height = std::max<std::int64_t>(256, std::llround(full->height() * scale)),
                                   .padding = 0.0, .radius = 0.0, .shadow = 0.0};
            char name[32];
            std::snprintf(name, sizeof name, "%d x %d, box only", int(s.width), int(s.height));
            report(source, full, name, s);
        }
    }
    return 0;
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArrayView(argv[1]) == "write") {
        QFile file(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("photo.jpg")));
        if (!file.open(QIODevice::WriteOnly) || file.write(pexiltrove::jpeg(pexiltrove::bench::photoLike(7296, 5472))) < 0) return 1;
        return 0;
    }
    return pexiltrove::run(argc == 2 && QByteArrayView(argv[1]) == "sweep");
}
