/*
 * Draws synthetic pictures through the export and checks the finished bytes: size, stored colours,
 * embedded profile, transparency, redaction, and agreement with a reference drawn another way.
 * Most tests build a picture whose pixels follow a formula, encode it with renderAndEncode, decode
 * the result and compare it with a whole-canvas painting, a second export or a known colour.
 * Lossless output is mostly held to exact equality, while JPEG, reduced decodes and colour
 * conversion get a stated tolerance. Where a picture passes through loadForExport first, the same
 * settings and options go to both calls, because the load depends on how large and in which colour
 * space the export will be drawn.
 */
#include "editor/render/composition_export.h"
#include "editor/render/redaction.h"
#include "editor/render/composition_layout.h"
#include "editor/render/composition_renderer.h"
#include "app_core/format_error.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/embedded_colour.h"
#include "app_core/image/image_loader.h"
#include "support/await.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "support/images.h"
#include "support/reference_jpeg.h"
#include "support/tagged_images.h"

namespace pexiltrove {

namespace {

using testimages::decode;

// Gives one flat, opaque colour, so a pixel read from the middle of a lossless export has to be
// exactly (20, 160, 90), however the picture was scaled. Several tests below rely on that value
// and on the 2:1 shape.
ImageHandle source()
{
    QImage image(1000, 500, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 160, 90));
    return std::make_shared<const DecodedImage>(image);
}

// Takes the public asynchronous route and waits for its result, with default options and no
// objects. Tests that need options or objects call renderAndEncode directly.
QByteArray exportNow(const EditorSettings& settings, ExportFormat format)
{
    return await(CompositionExport::exportImage(source(), settings, format));
}

// Display P3's own red, which sRGB cannot show: kept, the export is drawn and
// tagged in Display P3 from the unclipped picture, and the backdrop, the
// frame and the objects keep their colours; not kept, it is sRGB as ever.
TEST(CompositionExport, KeepWideColour_DrawsAndTagsDisplayP3_EverythingElseKeepsItsColours)
{
    // The pixels are plain numbers until pngWithProfile attaches a profile: tagged Display P3, the
    // same (255, 0, 0) means a red outside sRGB.
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    const QByteArray file = testimages::pngWithProfile(red, testimages::profileOf(testimages::WideSpace::DisplayP3));
    const EditorSettings settings{.width = 600, .height = 500, .browserFrame = true, .shadowColor = 0xFF3060C0};
    const Annotations objects{
        Annotation{.kind = Annotation::Kind::Rect, .rect = QRectF(20, 20, 120, 80), .color = 0xFF20A040, .fill = true}};
    const ExportOptions keep{.keepWideColour = true};
    // An assertion rather than an expectation: if the file were not seen as wide, the comparisons
    // below would be between two sRGB exports and would prove nothing.
    ASSERT_EQ(CompositionExport::exportSpace(file, keep), ColourConversion::Space::DisplayP3);
    EXPECT_EQ(CompositionExport::exportSpace(testimages::encoded(QSize(4, 4)), keep), ColourConversion::Space::Srgb)
        << "nothing wider to keep";

    // One file, loaded twice: without the option as the reference for everything but the picture,
    // and with it as the export under test.
    const ImageHandle asSrgb = CompositionExport::loadForExport(file, settings);
    const ImageHandle asP3 = CompositionExport::loadForExport(file, settings, keep);
    const CompositionLayout layout =
        CompositionLayout::compute(QSizeF(settings.width, settings.height), QSizeF(asSrgb->size()), settings);
    // 400 is the picture's width, so this is canvas pixels per picture pixel, and inSource turns a
    // picture position into a canvas one. (300, 220) lies clear of the rectangle object, which
    // spans 20 to 140 across and 20 to 100 down; (80, 60), used further on, is that object's
    // centre.
    const double scale = layout.imageBox.width() / 400;
    const auto inSource = [&](double x, double y) { return (layout.imageBox.topLeft() + QPointF(x, y) * scale).toPoint(); };
    const QPoint inPicture = inSource(300, 220);
    const QPoint onBackdrop(8, 8);
    for (ExportFormat format : {ExportFormat::Png, ExportFormat::Jpeg, ExportFormat::WebP}) {
        SCOPED_TRACE(extensionOf(format).toStdString());
        const QByteArray srgb = CompositionExport::renderAndEncode(*asSrgb, settings, format, nullptr, {}, &objects);
        const QByteArray p3 = CompositionExport::renderAndEncode(*asP3, settings, format, nullptr, keep, &objects);
        EXPECT_EQ(embeddedColour(p3).icc, ColourConversion::displayP3Profile());
        EXPECT_TRUE(ColourConversion::isWide(embeddedColour(p3)));
        // decode gives the numbers as they are stored, without regard to the profile, which is
        // what the check for pure red needs. The colour-managed reading comes separately from
        // ImageLoader below.
        const QImage stored = decode(p3);
        const QRgb pure = stored.pixel(inPicture);
        EXPECT_GE(qRed(pure), 253);
        EXPECT_LE(std::max(qGreen(pure), qBlue(pure)), 2) << "the picture's own numbers, not sRGB's clipped red in P3";
        // Read back as a colour-managed reader does, all else is the sRGB export's colour.
        const QImage shown = ImageLoader::loadNow(p3)->image();
        const QImage plain = decode(srgb).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Three pixels under the card's top edge is on the browser frame rather than the picture,
        // and 40 pixels along keeps the sample away from the corner.
        const QPoint onFrame(int(layout.card.left()) + 40, int(layout.card.top()) + 3);
        const QPoint onObject = inSource(80, 60);
        const int tolerance = format == ExportFormat::Jpeg ? 5 : 2;  // each JPEG loses its own way
        for (const QPoint at : {onBackdrop, onFrame, onObject}) {
            const QRgb a = shown.pixel(at);
            const QRgb b = plain.pixel(at);
            EXPECT_LE(std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}), tolerance)
                << at.x() << ", " << at.y();
        }
    }
}

// Kept wide, a redaction still holds: two pictures that differ only under
// the box give the same file.
TEST(CompositionExport, KeepWideColour_WhatARedactionHidesNeverReachesTheFile)
{
    const QByteArray p3 = testimages::profileOf(testimages::WideSpace::DisplayP3);
    QImage one(400, 300, QImage::Format_RGB32);
    one.fill(QColor(255, 0, 0));
    QImage other = one.copy();
    // The differing patch covers 100 to 160 across and 100 to 140 down; the box covers 90 to 170
    // and 90 to 150. That leaves ten pixels of identical red inside the box on every side, so the
    // two pictures agree everywhere outside it.
    QPainter(&other).fillRect(QRect(100, 100, 60, 40), QColor(0, 255, 40));
    // The Pixels cover is the demanding case: a mosaic averaged from what lies beneath would come
    // out different for the two pictures.
    const Annotations redaction{Annotation{.kind = Annotation::Kind::Redact, .rect = QRectF(90, 90, 80, 60),
                                           .color = Annotation::kRedactColor, .cover = Annotation::Cover::Pixels}};
    const EditorSettings settings{.width = 600, .height = 500};
    const ExportOptions keep{.keepWideColour = true};
    for (ExportFormat format : {ExportFormat::Png, ExportFormat::Jpeg, ExportFormat::WebP}) {
        QByteArray files[2];
        int i = 0;
        for (const QImage& picture : {one, other}) {
            const ImageHandle image = CompositionExport::loadForExport(testimages::pngWithProfile(picture, p3), settings, keep);
            // Without this the test could pass on two sRGB exports and say nothing about the wide
            // path.
            ASSERT_TRUE(image->colour().displayP3);
            files[i++] = CompositionExport::renderAndEncode(*image, settings, format, nullptr, keep, &redaction);
        }
        // Whole files are compared, not decoded pixels, so a difference in compressed data or
        // metadata fails as well. This relies on each encoder giving the same bytes for the same
        // input.
        EXPECT_EQ(files[0], files[1]) << extensionOf(format).toStdString();
    }
}

// A redaction keeps a wide picture wide: the bytes a project keeps after it
// hold its colours (burned in Display P3, and tagged so), and an export that
// keeps wide colour draws from them what it draws from the picture itself.
TEST(CompositionExport, KeepWideColour_AfterARedaction_TheKeptPictureIsStillWide)
{
    QImage red(200, 150, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    // The secret patch, 60 to 100 across and 50 to 80 down, lies wholly inside the first box. The
    // second box covers plain red, which brings the other kind of cover into the same picture.
    QPainter(&red).fillRect(QRect(60, 50, 40, 30), QColor(0, 255, 40));
    const QByteArray file = testimages::pngWithProfile(red, testimages::profileOf(testimages::WideSpace::DisplayP3));
    const Annotations boxes{
        Annotation{.kind = Annotation::Kind::Redact, .rect = QRectF(55, 45, 50, 40), .color = Annotation::kRedactColor},
        Annotation{.kind = Annotation::Kind::Redact, .rect = QRectF(10, 10, 30, 30), .color = Annotation::kRedactColor,
                   .cover = Annotation::Cover::Pixels}};
    // The boxes are burned into the encoded file itself, so the result is again a complete picture
    // with its own profile, and can be loaded and exported like the original.
    const QByteArray kept = Redaction::redactedBytes(file, boxes);
    QImage otherSecret = red.copy();
    QPainter(&otherSecret).fillRect(QRect(60, 50, 40, 30), QColor(20, 20, 250));
    EXPECT_EQ(kept, Redaction::redactedBytes(testimages::pngWithProfile(otherSecret, testimages::profileOf(testimages::WideSpace::DisplayP3)), boxes))
        << "nothing of what the box hides";
    EXPECT_TRUE(ColourConversion::isWide(embeddedColour(kept)));
    EXPECT_EQ(embeddedColour(kept).icc, ColourConversion::displayP3Profile());

    const EditorSettings settings{.width = 400, .height = 300};
    const ExportOptions keep{.keepWideColour = true};
    // Both exports are given the boxes. In the original they are drawn at export time; in the kept
    // picture they are already burned in and are drawn over once more, so this also shows that
    // covering twice changes nothing visible.
    const QImage fromOriginal = decode(CompositionExport::renderAndEncode(*CompositionExport::loadForExport(file, settings, keep),
                                                                          settings, ExportFormat::Png, nullptr, keep, &boxes));
    const QImage fromKept = decode(CompositionExport::renderAndEncode(*CompositionExport::loadForExport(kept, settings, keep),
                                                                      settings, ExportFormat::Png, nullptr, keep, &boxes));
    EXPECT_LE(testimages::worstDifference(fromKept, fromOriginal), 2) << "the wide export, from the project as from the picture";
    const QImage stored = decode(kept);
    // (150, 120) is outside both boxes, so it shows whether the picture's untouched part went
    // through the redaction with its wide numbers intact.
    EXPECT_GE(qRed(stored.pixel(150, 120)), 253) << "P3's own red, not sRGB's clipped one";
    EXPECT_LE(std::max(qGreen(stored.pixel(150, 120)), qBlue(stored.pixel(150, 120))), 2);
}

TEST(CompositionExport, DefaultSettings_GiveExactlyTheCanvasSizeInBothFormats)
{
    // The picture is 1000 x 500 and the canvas 1600 x 1200, so the size can only have come from
    // the settings.
    const QByteArray png = exportNow(EditorSettings{}, ExportFormat::Png);
    const QByteArray jpeg = exportNow(EditorSettings{}, ExportFormat::Jpeg);
    // The leading bytes tell which encoder ran, independently of the decoder, which detects the
    // format by itself. The hex escape ends before the P because P is not a hex digit; a letter
    // from A to F there would be swallowed by it.
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    EXPECT_EQ(decode(png).size(), QSize(1600, 1200));
    EXPECT_EQ(decode(jpeg).size(), QSize(1600, 1200));
    EXPECT_EQ(decode(exportNow(EditorSettings{.width = 256, .height = 4096}, ExportFormat::Png)).size(), QSize(256, 4096));
}

TEST(CompositionExport, AtTwoAndThreeTimes_TheCanvasIsDrawnThatMuchLarger_NotUpscaled)
{
    const EditorSettings small{.width = 400, .height = 300, .browserFrame = true};
    for (int scale : {2, 3}) {
        // Scale 2 makes 400 x 300 into 800 x 600. A canvas drawn at 1x and then enlarged would
        // have that size too, which is why the size check alone is not enough.
        const QByteArray scaled = CompositionExport::renderAndEncode(*source(), small, ExportFormat::Png, nullptr, {.scale = scale});
        EXPECT_EQ(decode(scaled).size(), QSize(400 * scale, 300 * scale));
        // The same bytes as the larger canvas drawn at 1x: every edge at the export's own pixels.
        EXPECT_EQ(scaled, CompositionExport::renderAndEncode(*source(), CompositionExport::scaledSettings(small, scale), ExportFormat::Png));
    }
}

// A large export's size is told from the same look drawn smaller: near enough
// to choose a format by, and never the whole export's memory and time.
TEST(CompositionExport, EstimatedBytes_ExactWhenSmall_NearWhenLarge)
{
    QImage noisy(900, 600, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t seed = 7;
    for (int y = 0; y < noisy.height(); ++y) {
        for (int x = 0; x < noisy.width(); ++x) {
            // Unsigned arithmetic wraps by definition, so each run gets the same grain. The top
            // three bits give 0 to 7, which moves green between 120 and 127; red stays within 0 to
            // 210 and blue within 60 to 200.
            seed = seed * 1664525u + 1013904223u;
            // A screenshot-like mix: flat rows of colour with some grain.
            noisy.setPixel(x, y, qRgb((y / 40) * 15, 120 + int(seed >> 29), 200 - (x / 60) * 10));
        }
    }
    const DecodedImage image(noisy);
    const EditorSettings small{.width = 800, .height = 600};
    // At 800 x 600 the estimate has to equal the real file's length to the byte.
    EXPECT_EQ(CompositionExport::estimatedBytes(image, small, ExportFormat::Png),
              CompositionExport::renderAndEncode(image, small, ExportFormat::Png).size());
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Jpeg}) {
        // 1200 x 900 at scale 2 is 2400 x 1800, nine times the pixels of the small case, where the
        // estimate may be approximate. The ratio below allows it to be 35 percent off either way.
        const ExportOptions twice{.scale = 2};
        const double actual = double(CompositionExport::renderAndEncode(image, small.copyWith({.width = 1200, .height = 900}), format,
                                                                        nullptr, twice).size());
        const double estimated = double(CompositionExport::estimatedBytes(image, small.copyWith({.width = 1200, .height = 900}),
                                                                          format, nullptr, twice));
        EXPECT_NEAR(estimated / actual, 1.0, 0.35) << int(format);
    }
}

// "Original size" puts every picture pixel on one pixel of the export: text
// in a screenshot stays as sharp as it was, turned or not, at 1x or at the
// density a @2x picture was made at.
TEST(CompositionExport, OriginalSize_ExportsThePicturesOwnPixels)
{
    // The odd sides would expose a placement that lands on half pixels, and neighbouring pixels
    // differ strongly, so any resampling at all changes the result.
    QImage shot(901, 541, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) shot.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x ^ y) * 11) % 256));
    }
    const DecodedImage image(shot);
    for (const auto& [rotation, density] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{0, 2}}) {
        // The canvas is derived from the picture's size and density rather than set by hand. The
        // radius is zero because rounded corners would cut away pixels that are compared below.
        const EditorSettings settings = CompositionLayout::followingPicture(
            EditorSettings{.radius = 0, .rotation = rotation, .originalSize = true}, QSizeF(shot.size()), density);
        const QImage out = decode(CompositionExport::renderAndEncode(image, settings, ExportFormat::Png, nullptr, {.scale = density}));
        // Computed for the size of the decoded export, not the settings' canvas, so imageBox is in
        // export pixels even at density 2, where the export has twice the canvas's pixels a side.
        const auto layout = CompositionLayout::compute(QSizeF(out.size()), QSizeF(shot.size()), settings);
        const QImage expected = shot.transformed(QTransform().rotate(90.0 * rotation)).convertToFormat(QImage::Format_RGB32);
        // If the box were a pixel too large or small, the copy would differ in size from the
        // expected image and the comparison would fail. Converting both to RGB32 leaves alpha and
        // storage format out of it.
        EXPECT_EQ(out.copy(layout.imageBox.toRect()).convertToFormat(QImage::Format_RGB32), expected)
            << "turns " << rotation << ", density " << density;
    }
}

// A 2400 x 1800 photo as a camera writes it: smooth light, hard-edged shapes, grain.
QByteArray photoJpeg()
{
    // The size is chosen with the reduced-decode cases in mind: 2400 x 1800 divides evenly by 2
    // and 4.
    QImage image(2400, 1800, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 29) - 4;
            // Without the grain this runs from 90 to 248, and the grain adds -4 to 3, so light
            // stays between 86 and 251. Red and green therefore need no clamping; qRgb would keep
            // just the low eight bits of a larger value, turning bright into dark.
            const int light = 90 + (x * 100 / 2400) + (y * 60 / 1800) + grain;
            row[x] = qRgb(light, light * 3 / 4, std::clamp(255 - light, 0, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(230, 200, 40));
    painter.drawEllipse(QPointF(800, 700), 420, 300);
    painter.fillRect(QRect(1500, 300, 600, 900), QColor(30, 60, 140));
    // Drawing has to be finished before the image is read for encoding.
    painter.end();
    return testimages::jpeg(image, 90);
}

// Peak signal-to-noise ratio in decibels over the three colour channels; alpha is ignored. Both
// images must have the same size, since b is read at a's coordinates. Identical images would
// divide by zero, so they get 99. The 45 dB asked for below means a mean squared error of about 2,
// or roughly 1.4 levels per channel.
double psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const double dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    return sum == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 * 3.0 * a.width() * a.height() / sum);
}

TEST(CompositionExport, LoadForExport_DecodesAJpegOnlyAsLargeAsTheExportNeeds)
{
    const QByteArray bytes = photoJpeg();
    // The reference: the same bytes decoded whole, whatever the export needs.
    const ImageHandle full = ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand);
    const struct {
        // For 600 x 450 a half-size decode, 1200 x 900, still has twice the canvas's pixels a
        // side; for 300 x 256 a quarter-size one, 600 x 450, still covers the canvas. The browser
        // frame case checks that the room taken by the frame counts as well, since it leaves the
        // picture less than the full 400 x 300.
        EditorSettings settings;
        int reduction;
    } cases[] = {
        {EditorSettings{}, 1},                                        // shrunk by less than 4: whole
        {EditorSettings{.width = 600, .height = 450}, 2},
        {EditorSettings{.width = 300, .height = 256}, 4},
        {EditorSettings{.width = 400, .height = 300, .browserFrame = true}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.settings.width << " x " << c.settings.height);
        const ImageHandle image = CompositionExport::loadForExport(bytes, c.settings);
        EXPECT_EQ(image->reduction(), c.reduction);
        // A reduced decode still reports the full picture's size, so layout and anything placed in
        // picture coordinates do not depend on how the file was decoded.
        EXPECT_EQ(image->size(), full->size());
        const QByteArray fromFull = CompositionExport::renderAndEncode(*full, c.settings, ExportFormat::Png);
        const QByteArray fromLoad = CompositionExport::renderAndEncode(*image, c.settings, ExportFormat::Png);
        if (c.reduction == 1) EXPECT_EQ(fromLoad, fromFull) << "a whole decode exports the same bytes";
        else EXPECT_GE(psnr(decode(fromLoad), decode(fromFull)), 45.0);
    }
}

TEST(CompositionExport, OptionsBeyondWhatAFormatTakes_AreRefusedWithAReason)
{
    // The limit applies to the scaled canvas, not to the settings: 2048 x 1024 at scale 2 is 4096
    // wide and just fits WebP, while 4096 at scale 2 is 8192 and does not. PNG and JPEG are asked
    // for 12288 a side.
    const EditorSettings largest{.width = 4096, .height = 4096};
    const struct {
        EditorSettings settings;
        ExportFormat format;
        ExportOptions options;
        const char* refusal;
    } cases[] = {
        {largest, ExportFormat::Png, {.scale = 3}, ""},
        {largest, ExportFormat::Jpeg, {.scale = 3}, ""},
        {largest, ExportFormat::WebP, {}, ""},
        {EditorSettings{.width = 2048, .height = 1024}, ExportFormat::WebP, {.scale = 2}, ""},
        {largest, ExportFormat::WebP, {.scale = 2},
         "WebP images can be at most 4096 pixels a side: choose a smaller scale, or PNG or JPEG."},
        {EditorSettings{}, ExportFormat::Png, {.scale = 4}, "Choose a scale of 1×, 2× or 3×."},
        {EditorSettings{}, ExportFormat::Png, {.scale = 0}, "Choose a scale of 1×, 2× or 3×."},
        {EditorSettings{}, ExportFormat::WebP, {.webpQuality = 0}, "Choose a WebP quality from 1 to 100."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompositionExport::refusal(c.settings, c.format, c.options), QString::fromUtf8(c.refusal)) << c.refusal;
    }
    // The renderer enforces the limit too, so a caller that has not asked refusal() first gets an
    // exception instead of a file.
    EXPECT_THROW(CompositionExport::renderAndEncode(*source(), largest, ExportFormat::WebP, nullptr, {.scale = 2}), FormatError);
}

TEST(CompositionExport, WebP_LosslessIsThePngsPixels_LossyIsSmaller_TransparencyKept)
{
    const EditorSettings settings{.width = 480, .height = 360};
    const QImage png = decode(CompositionExport::renderAndEncode(*source(), settings, ExportFormat::Png)).convertToFormat(QImage::Format_ARGB32);
    // With no quality given WebP is lossless; setting webpQuality, as below, selects the lossy
    // encoder.
    const QByteArray lossless = CompositionExport::renderAndEncode(*source(), settings, ExportFormat::WebP);
    ASSERT_TRUE(lossless.startsWith("RIFF"));
    EXPECT_EQ(decode(lossless).convertToFormat(QImage::Format_ARGB32), png);
    const QByteArray lossy = CompositionExport::renderAndEncode(*source(), settings, ExportFormat::WebP, nullptr, {.webpQuality = 70});
    EXPECT_EQ(decode(lossy).size(), QSize(480, 360));
    EXPECT_LT(lossy.size(), lossless.size());
    const QImage clear =
        decode(CompositionExport::renderAndEncode(*source(), settings.copyWith({.transparent = true}), ExportFormat::WebP))
            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(clear.pixel(2, 2)), 0);
    // The middle of the canvas falls on the picture. qRgb carries an alpha of 255, so this checks
    // that the picture stays opaque as well as its colour.
    EXPECT_EQ(clear.pixel(240, 180), qRgb(20, 160, 90));
}

TEST(CompositionExport, TransparentPng_KeepsClearAreasAndTheTranslucentShadow)
{
    const QImage png = decode(exportNow(EditorSettings{.transparent = true}, ExportFormat::Png)).convertToFormat(QImage::Format_ARGB32);
    // All four channels are zero, so a clear pixel carries no leftover colour under its zero
    // alpha.
    EXPECT_EQ(png.pixel(5, 5), 0u);
    const QRgb shadow = png.pixel(800, 940);  // below the card
    EXPECT_GT(qAlpha(shadow), 0);
    EXPECT_LT(qAlpha(shadow), 255);
    // The OR is zero only if each channel is. In straight colour the shadow's strength belongs to
    // alpha alone; any tint here would come from the backdrop or a wrong unpremultiply.
    EXPECT_EQ(qRed(shadow) | qGreen(shadow) | qBlue(shadow), 0) << "straight black";
    EXPECT_EQ(png.pixel(800, 600), qRgb(20, 160, 90));
}

TEST(CompositionExport, TransparentJpeg_IsTheSamePictureOnWhite)
{
    // JPEG has no alpha, so clear areas have to be flattened onto something. The two positions are
    // those of the transparent PNG test: one fully clear, one in the black shadow, which turns
    // grey over white.
    const QImage jpeg = decode(exportNow(EditorSettings{.transparent = true}, ExportFormat::Jpeg));
    EXPECT_GE(qRed(jpeg.pixel(5, 5)), 253);
    EXPECT_GE(qBlue(jpeg.pixel(5, 5)), 253);
    const QRgb shadow = jpeg.pixel(800, 940);
    EXPECT_LT(qRed(shadow), 250);  // darker than white, lighter than black
    EXPECT_GT(qRed(shadow), 100);
}

TEST(CompositionExport, OpaqueJpeg_MatchesThePngUpToCompression)
{
    const EditorSettings settings{.width = 800, .height = 600};
    const QImage png = decode(exportNow(settings, ExportFormat::Png));
    const QImage jpeg = decode(exportNow(settings, ExportFormat::Jpeg));
    double total = 0;
    for (int y = 0; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3) total += std::abs(qGreen(png.pixel(x, y)) - qGreen(jpeg.pixel(x, y)));
    // Every third pixel each way gives 267 columns by 200 rows, so this is the mean difference in
    // green, held under one and a half levels.
    EXPECT_LT(total / (267 * 200), 1.5);
}

TEST(CompositionExport, JpegDrawnInBands_IsByteForByteTheWholeCanvasEncodedAtOnce)
{
    // Bands of the pipeline must meet without seams (the area-filtered image
    // included: a detailed source, shrunk), and the streaming encoder must
    // write the same file as TurboJPEG's one-shot encoder.
    QImage detailed(1000, 500, QImage::Format_ARGB32_Premultiplied);
    // The products run far past 255 and qRgb keeps their low eight bits, which gives dense detail
    // with sharp jumps. A band filtered from the wrong source rows would show up in it.
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 1000; ++x) detailed.setPixel(x, y, qRgb((x * 7) ^ y, (y * 3) & 0xFF, (x + y) % 256));
    const ImageHandle image = std::make_shared<const DecodedImage>(detailed);
    // The first look turns the picture and adds the frame; the second leaves the backdrop clear
    // under a full-strength shadow, so its blending onto white must also match from band to band.
    for (const EditorSettings& settings :
         {EditorSettings{.width = 700, .height = 900, .browserFrame = true, .rotation = 1},
          EditorSettings{.width = 1000, .height = 600, .transparent = true, .shadow = 1.0}}) {
        QImage whole(int(settings.width), int(settings.height), QImage::Format_ARGB32_Premultiplied);
        // The transparent look does not paint its backdrop, so the reference has to start white,
        // as the JPEG export does.
        whole.fill(Qt::white);
        QPainter painter(&whole);
        CompositionRenderer::paint(painter, QSizeF(whole.size()), *image, settings, CompositionRenderer::Quality::Fine);
        painter.end();
        EXPECT_EQ(CompositionExport::renderAndEncode(*image, settings, ExportFormat::Jpeg), testimages::turboJpeg(whole));
    }
}

TEST(CompositionExport, PngDrawnInBands_IsTheWholeCanvasExactly)
{
    // More rows than the band buffers hold at once, and a last band that is cut short.
    QImage detailed(900, 700, QImage::Format_ARGB32_Premultiplied);
    // Alpha is 255 throughout, so these values are valid in a premultiplied format; the
    // translucent pixels of this test come from the shadow and the card's edges.
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 900; ++x) detailed.setPixel(x, y, qRgba((x * 5) ^ y, y & 0xFF, (x * y) & 0xFF, 255));
    const DecodedImage image(detailed);
    const EditorSettings settings{.width = 1000, .height = 1100, .transparent = true, .shadow = 0.8, .browserFrame = true};
    QImage whole(1000, 1100, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    CompositionRenderer::paint(painter, QSizeF(whole.size()), image, settings, CompositionRenderer::Quality::Fine);
    painter.end();
    const QImage png = decode(CompositionExport::renderAndEncode(image, settings, ExportFormat::Png)).convertToFormat(QImage::Format_ARGB32);
    // Straight colour, unpremultiplied the way the encoder does it.
    int differing = 0;
    // The decoded PNG holds straight colour and the painted canvas premultiplied, so the reference
    // is converted pixel by pixel. qUnpremultiply returns 0 for zero alpha, so clear pixels in the
    // file must be all zero too.
    for (int y = 0; y < 1100; ++y)
        for (int x = 0; x < 1000; ++x) differing += png.pixel(x, y) != qUnpremultiply(whole.pixel(x, y));
    EXPECT_EQ(differing, 0);
}

// A blurred spotlight and a loupe read the picture round them: bands that
// each see only their rows must still meet without a seam. (The blur is drawn
// scaled up, and the raster engine's sampling of it may round a level apart
// from one band origin to another: never more.)
TEST(CompositionExport, SpotlightAndLoupe_DrawnInBands_AreTheWholeCanvas)
{
    QImage detailed(900, 1400, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 1400; ++y)
        for (int x = 0; x < 900; ++x) detailed.setPixel(x, y, qRgb((x * 5) ^ y, y & 0xFF, (x * y) & 0xFF));
    const DecodedImage image(detailed);
    // The spotlight spans picture rows 200 to 700. The loupe reads rows 600 to 720 and shows them
    // three times as large, 360 pixels across, centred on row 700: rows 520 to 880. Its lens
    // therefore needs picture rows well away from the ones being drawn, which is what a band could
    // get wrong.
    const Annotations objects{
        {.kind = Annotation::Kind::Spotlight, .rect = {100, 200, 400, 500}, .color = 0xFF000000, .round = true, .blur = true},
        {.kind = Annotation::Kind::Loupe, .rect = {150, 600, 120, 120}, .at = {600, 700}, .color = 0xFFFFFFFF, .round = true,
         .zoom = 3, .line = true}};
    const EditorSettings settings{.width = 900, .height = 1400, .padding = 0.05};
    QImage whole(900, 1400, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    // The reference uses the Export quality and the same objects, painted in one pass over the
    // full canvas.
    CompositionRenderer::paint(painter, QSizeF(whole.size()), image, settings, CompositionRenderer::Quality::Export, nullptr,
                               &objects);
    painter.end();
    const QImage png =
        decode(CompositionExport::renderAndEncode(image, settings, ExportFormat::Png, nullptr, {}, &objects)).convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    int worst = 0;
    for (int y = 0; y < 1400; ++y) {
        for (int x = 0; x < 900; ++x) {
            const QRgb a = png.pixel(x, y);
            const QRgb b = qUnpremultiply(whole.pixel(x, y));
            // Compares whole pixels, so a difference in alpha counts here, although worst measures
            // the three colours alone.
            differing += a != b;
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 1);
    // At most one pixel in ten thousand, fewer than 126 in all. A seam across the full width would
    // be up to 900 pixels and fail this even if each were one level off.
    EXPECT_LT(differing, 900 * 1400 / 10000);
}

}  // namespace

}  // namespace pexiltrove
