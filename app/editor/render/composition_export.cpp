#include "editor/render/composition_export.h"

#include "app_core/async/on_worker.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/huge_pages.h"
#include "app_core/image/jpeg_stream_encoder.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_renderer.h"
#include "editor/render/redaction.h"

#include "app_core/format_error.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace pexiltrove {

namespace {

// Rows per band of the export pipeline: small enough that the encoder starts
// early, large enough that each band's fixed painting cost stays negligible.
constexpr int kBandRows = 256;

// Bands being drawn or waiting for the encoder: the drawing runs at most
// two bands ahead, and the same few buffers serve the whole canvas, so an
// export touches a few megabytes of fresh memory instead of the canvas's size.
constexpr int kRingBands = 3;

// Draws the canvas (width x height) band by band on an idle worker and hands
// each finished band, in order, to `consume` on this thread, so that encoding
// overlaps drawing. With no worker idle, this thread draws and encodes in
// turn: it never waits for a worker (Qt's painter splits large fills over the
// workers too, and one waiting for another could wait for good). Each band is
// the composition's rows at its place, every pixel written over `base`.
void paintInBands(int width, int height, const DecodedImage& image, const DecodedImage* picture, const EditorSettings& s,
                  const Annotations* annotations, const CompositionRenderer::Cards* cards, QColor base,
                  const std::function<void(const QImage&)>& consume)
{
    QImage ring = imageOnHugePages(width, kBandRows * kRingBands, QImage::Format_ARGB32_Premultiplied);
    if (ring.isNull()) throw std::runtime_error("Unable to encode image.");
    uchar* bits = ring.bits();
    const qsizetype stride = ring.bytesPerLine();
    const int bands = (height + kBandRows - 1) / kBandRows;
    auto bandImage = [&](int band) {
        const int rows = std::min(kBandRows, height - band * kBandRows);
        return QImage(bits + qsizetype(band % kRingBands) * kBandRows * stride, width, rows, stride,
                      QImage::Format_ARGB32_Premultiplied);
    };
    auto paintBand = [&](int band) {
        QImage target = bandImage(band);
        target.fill(base);
        QPainter p(&target);
        p.translate(0, -band * kBandRows);
        CompositionRenderer::paint(p, QSizeF(width, height), image, s, CompositionRenderer::Quality::Export, picture,
                                   annotations, cards);
    };

    std::mutex mutex;
    std::condition_variable changed;
    int painted = 0;
    int consumed = 0;
    bool stop = false;
    bool painterEnded = false;
    std::exception_ptr paintFailure;
    auto painter = [&] {
        for (int band = 0; band < bands; ++band) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return band - consumed < kRingBands || stop; });
                if (stop) break;
            }
            try {
                paintBand(band);
            } catch (...) {
                const std::lock_guard lock(mutex);
                paintFailure = std::current_exception();
                break;
            }
            const std::lock_guard lock(mutex);
            painted = band + 1;
            changed.notify_all();
        }
        const std::lock_guard lock(mutex);
        painterEnded = true;
        changed.notify_all();
    };
    if (!QThreadPool::globalInstance()->tryStart(painter)) {
        for (int band = 0; band < bands; ++band) {
            paintBand(band);
            consume(bandImage(band));
        }
        return;
    }
    std::exception_ptr consumeFailure;
    try {
        for (int band = 0; band < bands; ++band) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return painted > band || paintFailure; });
                if (paintFailure) break;
            }
            consume(bandImage(band));
            const std::lock_guard lock(mutex);
            consumed = band + 1;
            changed.notify_all();
        }
    } catch (...) {
        consumeFailure = std::current_exception();
        const std::lock_guard lock(mutex);
        stop = true;
        changed.notify_all();
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return painterEnded; });
    }
    if (paintFailure) std::rethrow_exception(paintFailure);
    if (consumeFailure) std::rethrow_exception(consumeFailure);
}

}  // namespace

EditorSettings CompositionExport::scaledSettings(const EditorSettings& settings, int scale)
{
    return settings.copyWith({.width = settings.width * scale, .height = settings.height * scale});
}

QString CompositionExport::refusal(const EditorSettings& settings, ExportFormat format, ExportOptions options)
{
    if (options.scale < 1 || options.scale > ExportOptions::kMaxScale) {
        return QCoreApplication::translate("CompositionExport", "Choose a scale of 1×, 2× or 3×.");
    }
    if (options.webpQuality < 1 || options.webpQuality > ExportOptions::kLossless) {
        return QCoreApplication::translate("CompositionExport", "Choose a WebP quality from 1 to 100.");
    }
    if (options.jpegQuality < 1 || options.jpegQuality > 100) {
        return QCoreApplication::translate("CompositionExport", "Choose a JPEG quality from 1 to 100.");
    }
    const qint64 side = std::max(settings.width, settings.height) * options.scale;
    if (format == ExportFormat::WebP && side > ExportOptions::kMaxWebPSide) {
        return QCoreApplication::translate("CompositionExport",
                                           "WebP images can be at most %1 pixels a side: choose a smaller scale, or PNG or JPEG.")
            .arg(ExportOptions::kMaxWebPSide);
    }
    return {};
}

double CompositionExport::imageScale(const EditorSettings& settings, QSize imageSize, ExportOptions options)
{
    const EditorSettings s = scaledSettings(settings, options.scale);
    return CompositionLayout::compute(QSizeF(s.width, s.height), QSizeF(imageSize), s).contentScale;
}

ColourConversion::Space CompositionExport::exportSpace(const QByteArray& bytes, ExportOptions options)
{
    return options.keepWideColour && ColourConversion::isWide(embeddedColour(bytes)) ? ColourConversion::Space::DisplayP3
                                                                                      : ColourConversion::Space::Srgb;
}

ImageHandle CompositionExport::loadForExport(const QByteArray& bytes, const EditorSettings& settings, ExportOptions options)
{
    int reduction = 1;
    try {
        ImageLoader::checkByteLength(bytes.size());
        const QSize size = ImageLoader::readSize(bytes);
        // A canvas that follows the picture is known once its size is (at the
        // density of one: the larger canvas, the fuller decode).
        const double scale = imageScale(CompositionLayout::followingPicture(settings, QSizeF(size)), size, options);
        if (scale > 0) reduction = ImageLoader::reductionFor(scale);
    } catch (...) {
        // loadNow makes the same checks and reports them.
    }
    return ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand, reduction, exportSpace(bytes, options));
}

namespace {

// The composition drawn in `space`, whose numbers every input already is in.
// Each card with its redactions burned in and drawn no more as objects.
CompositionRenderer::Cards burnedCards(const CompositionRenderer::Cards& cards)
{
    CompositionRenderer::Cards burned = cards;
    for (CompositionRenderer::Card& card : burned) {
        if (!card.annotations) continue;
        if (ImageHandle image = Redaction::burnedCopy(*card.image, *card.annotations, DecodedImage::MipLevels::OnDemand)) {
            card.image = std::move(image);
            Annotations drawn;
            std::copy_if(card.annotations->begin(), card.annotations->end(), std::back_inserter(drawn),
                         [](const Annotation& a) { return a.kind != Annotation::Kind::Redact; });
            card.annotations = std::make_shared<const Annotations>(std::move(drawn));
        }
    }
    return burned;
}

QByteArray encodeDrawn(ColourConversion::Space space, const DecodedImage& image, const EditorSettings& settings,
                       ExportFormat format, const DecodedImage* picture, ExportOptions options, const Annotations* annotations,
                       const CompositionRenderer::Cards* cards = nullptr, bool cardsBurned = false)
{
    if (cards && cards->size() >= 2 && !cardsBurned) {
        // Every image's redactions burned here too; then drawn as the cards alone.
        const CompositionRenderer::Cards burned = burnedCards(*cards);
        return encodeDrawn(space, *burned.front().image, settings, format, picture, options, nullptr, &burned, true);
    }
    if (cards && cards->size() < 2) cards = nullptr;
    // Whatever drew the image before, what a redaction hides is burned out here too.
    const ImageHandle burnt =
        annotations ? Redaction::burnedCopy(image, *annotations, DecodedImage::MipLevels::OnDemand) : ImageHandle{};
    if (burnt) {
        Annotations drawn;
        std::copy_if(annotations->begin(), annotations->end(), std::back_inserter(drawn),
                     [](const Annotation& a) { return a.kind != Annotation::Kind::Redact; });
        return encodeDrawn(space, *burnt, settings, format, picture, options, &drawn);
    }
    if (const QString refused = CompositionExport::refusal(settings, format, options); !refused.isEmpty()) throw FormatError(refused);
    const EditorSettings s = CompositionExport::scaledSettings(settings, options.scale);
    const QByteArray profile = space == ColourConversion::Space::Srgb ? QByteArray() : ColourConversion::profileOf(space);
    const int width = int(s.width);
    const int height = int(s.height);
    if (width <= 0 || height <= 0) throw std::runtime_error("Unable to encode image.");
    if (format == ExportFormat::WebP) {
        // Qt's WebP writer takes the whole picture; it is drawn in one piece.
        QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
        if (canvas.isNull()) throw std::runtime_error("Unable to encode image.");
        canvas.fill(Qt::transparent);
        if (!profile.isEmpty()) canvas.setColorSpace(QColorSpace::fromIccProfile(profile));
        QPainter painter(&canvas);
        CompositionRenderer::paint(painter, QSizeF(width, height), image, s, CompositionRenderer::Quality::Export, picture,
                                   annotations, cards);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "webp");
        writer.setQuality(options.webpQuality);
        if (!writer.write(canvas)) throw std::runtime_error("Unable to encode image.");
        return bytes;
    }
    if (format == ExportFormat::Jpeg) {
        // The white base shows wherever the composition leaves the canvas transparent.
        JpegStreamEncoder encoder(width, height, options.jpegQuality, profile);
        paintInBands(width, height, image, picture, s, annotations, cards, Qt::white,
                     [&](const QImage& band) { encoder.writeRows(band, 0, band.height()); });
        return encoder.finish();
    }
    // A canvas beyond the ordinary (a 2x or 3x export) streams, so memory stays bounded by the bands.
    PngEncoder encoder(width, height, PngEncoder::kDefaultLevel,
                       qint64(width) * height > PngEncoder::kStreamAbovePixels ? PngEncoder::Mode::Streaming
                                                                               : PngEncoder::Mode::Whole);
    encoder.setProfile(profile);
    paintInBands(width, height, image, picture, s, annotations, cards, Qt::transparent, [&](const QImage& band) { encoder.appendRows(band); });
    return encoder.finish();
}

// Every colour of `settings` that is a colour, as `space`'s numbers.
EditorSettings inSpace(EditorSettings settings, ColourConversion::Space space)
{
    const auto convert = [space](std::int64_t& argb) {
        argb = std::int64_t(ColourConversion::fromSrgb(QColor::fromRgba(QRgb(argb)), space).rgba());
    };
    [[maybe_unused]] const auto leave = [](auto&) {};
#define PEXILTROVE_CONVERT_Colour(name) convert(settings.name)
#define PEXILTROVE_CONVERT_Integer(name) leave(settings.name)
#define PEXILTROVE_CONVERT_Number(name) leave(settings.name)
#define PEXILTROVE_CONVERT_Boolean(name) leave(settings.name)
#define PEXILTROVE_CONVERT_Text(name) leave(settings.name)
#define PEXILTROVE_CONVERT(type, name, value, kind, ...) PEXILTROVE_CONVERT_##kind(name);
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_CONVERT)
#undef PEXILTROVE_CONVERT
#undef PEXILTROVE_CONVERT_Colour
#undef PEXILTROVE_CONVERT_Integer
#undef PEXILTROVE_CONVERT_Number
#undef PEXILTROVE_CONVERT_Boolean
#undef PEXILTROVE_CONVERT_Text
    return settings;
}

}  // namespace

QByteArray CompositionExport::renderAndEncode(const DecodedImage& image, const EditorSettings& settings, ExportFormat format,
                                              const DecodedImage* picture, ExportOptions options, const Annotations* annotations,
                                              const CompositionRenderer::Cards* cards)
{
    // Several images are drawn in sRGB: each came in its own space.
    if (!image.colour().displayP3 || (cards && cards->size() >= 2)) {
        return encodeDrawn(ColourConversion::Space::Srgb, image, settings, format, picture, options, annotations, cards);
    }
    // The picture's numbers are Display P3's: everything else drawn with it
    // (the backdrop's colours and picture, the shadow, the border, the
    // objects) is given in sRGB and converted into the same space.
    constexpr auto kP3 = ColourConversion::Space::DisplayP3;
    Annotations objects = annotations ? *annotations : Annotations{};
    for (Annotation& object : objects) {
        object.color = ColourConversion::fromSrgb(QColor::fromRgba(object.color), kP3).rgba();
    }
    ImageHandle backdrop;
    if (picture) {
        QImage pixels = picture->image().copy();
        ColourConversion::fromSrgb(pixels, kP3);
        const ImageColour inP3{.displayP3 = true};
        backdrop = picture->isReduced() ? std::make_shared<const DecodedImage>(std::move(pixels), picture->reducedFrom(),
                                                                               DecodedImage::MipLevels::OnDemand, inP3)
                                        : std::make_shared<const DecodedImage>(std::move(pixels), DecodedImage::MipLevels::OnDemand, inP3);
    }
    return encodeDrawn(kP3, image, inSpace(settings, kP3), format, backdrop.get(), options, annotations ? &objects : nullptr);
}

qint64 CompositionExport::estimatedBytes(const DecodedImage& image, const EditorSettings& settings, ExportFormat format,
                                         const DecodedImage* picture, ExportOptions options, const Annotations* annotations,
                                         const CompositionRenderer::Cards* cards)
{
    const EditorSettings full = scaledSettings(settings, options.scale);
    const double pixels = double(full.width) * double(full.height);
    if (pixels <= kEstimatePixels) return renderAndEncode(image, settings, format, picture, options, annotations, cards).size();
    // The same look on a smaller canvas (every size is a fraction of it), counted up by area.
    const double shrink = std::sqrt(kEstimatePixels / pixels);
    const EditorSettings smaller = full.copyWith({.width = std::max<std::int64_t>(1, std::llround(double(full.width) * shrink)),
                                                  .height = std::max<std::int64_t>(1, std::llround(double(full.height) * shrink))});
    ExportOptions once = options;
    once.scale = 1;
    const qint64 bytes = renderAndEncode(image, smaller, format, picture, once, annotations, cards).size();
    return qint64(double(bytes) * pixels / (double(smaller.width) * double(smaller.height)));
}

QCoro::Task<QByteArray> CompositionExport::exportImage(ImageHandle image, EditorSettings settings, ExportFormat format,
                                                       ImageHandle picture, ExportOptions options, Annotations annotations,
                                                       CompositionRenderer::Cards cards)
{
    auto rendering = onWorker([image, settings, format, picture, options, annotations = std::move(annotations),
                               cards = std::move(cards)] {
        return renderAndEncode(*image, settings, format, picture.get(), options, &annotations, &cards);
    });
    co_return co_await rendering;
}

}  // namespace pexiltrove
