#include "support/messages.h"
#include "app_core/limits.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/pixel_density.h"
#include "support/await.h"
#include "support/images.h"
#include "editor/data/local_project_loader.h"
#include "editor/render/composition_renderer.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <QCoroTask>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

using namespace messages;

QString formatErrorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const FormatError& error) {
        return error.message();
    }
    return {};
}

ImageHandle loadNow(const QByteArray& bytes)
{
    return await(ImageLoader::load(bytes));
}

TEST(ImageLoader, PixelLimits_AreInclusive)
{
    struct Case {
        QSize size;
        bool accepted;
    };
    const Case cases[] = {
        {{16000, 2500}, true},   // exactly 40,000,000 pixels and 16,000 on a side
        {{2500, 16000}, true},
        {{8000, 5000}, true},
        {{16001, 1}, false},     // one pixel wider than a side may be
        {{1, 16001}, false},
        {{8001, 5000}, false},   // 40,005,000 pixels
        {{15625, 2561}, false},  // 40,015,625: past the total with both sides in range
    };
    for (const auto& c : cases) {
        const QString error = formatErrorOf([&] { ImageLoader::checkPixelSize(c.size); });
        EXPECT_EQ(error, c.accepted ? QString() : kTooLarge) << c.size.width() << "x" << c.size.height();
    }
}

TEST(ImageLoader, ByteLimits_AreInclusive)
{
    EXPECT_EQ(formatErrorOf([] { ImageLoader::checkByteLength(0); }), limits::emptyFileMessage());
    EXPECT_EQ(formatErrorOf([] { ImageLoader::checkByteLength(1); }), QString());
    EXPECT_EQ(formatErrorOf([] { ImageLoader::checkByteLength(33'554'432); }), QString());
    EXPECT_EQ(formatErrorOf([] { ImageLoader::checkByteLength(33'554'433); }), kTooHeavy);
}

TEST(ImageLoader, Load_DecodesPngJpegAndWebpAtFullSize)
{
    for (const char* format : {"png", "jpg", "webp"}) {
        const ImageHandle image = loadNow(testimages::encoded({37, 21}, QColor(200, 40, 40), format));
        ASSERT_TRUE(image) << format;
        EXPECT_EQ(image->size(), QSize(37, 21)) << format;
        EXPECT_EQ(image->image().format(), QImage::Format_ARGB32_Premultiplied) << format;
        const QColor centre = image->image().pixelColor(18, 10);
        EXPECT_NEAR(centre.red(), 200, 6) << format;
        EXPECT_NEAR(centre.green(), 40, 6) << format;
    }
}

TEST(ImageLoader, Load_ChecksTheHeaderBeforeDecoding)
{
    // These carry no pixels: had they been decoded, the error would be the decoder's.
    EXPECT_EQ(formatErrorOf([] { loadNow(testimages::pngHeaderOnly({16001, 100})); }), kTooLarge);
    EXPECT_EQ(formatErrorOf([] { loadNow(testimages::pngHeaderOnly({8001, 5000})); }), kTooLarge);
    EXPECT_THROW(loadNow(testimages::pngHeaderOnly({16000, 2500})), ImageDecodeError);
}

TEST(ImageLoader, Load_ExactByteLimitPassesAndOneMoreFails)
{
    // Bytes after the end of a PNG are ignored by its decoder.
    QByteArray bytes = testimages::encoded({4, 4});
    bytes.append(QByteArray(limits::kMaxImageBytes - bytes.size(), '\0'));
    ASSERT_EQ(bytes.size(), 33'554'432);
    EXPECT_EQ(loadNow(bytes)->size(), QSize(4, 4));
    bytes.append('\0');
    EXPECT_EQ(formatErrorOf([&] { loadNow(bytes); }), kTooHeavy);
}

TEST(ImageLoader, Load_RejectsEmptyAndUnreadableBytes)
{
    EXPECT_EQ(formatErrorOf([] { loadNow(QByteArray()); }), limits::emptyFileMessage());
    EXPECT_THROW(loadNow(QByteArray("definitely not an image")), ImageDecodeError);
    QByteArray truncated = testimages::encoded({64, 64});
    truncated.truncate(truncated.size() / 2);
    EXPECT_THROW(loadNow(truncated), std::exception);
    // A JPEG cut inside its header: the reader knows neither size nor format
    // (and reports a format value that is none); the frame decode refuses it.
    const QByteArray headOnly = testimages::encoded({16, 16}, Qt::red, "jpeg").left(60);
    EXPECT_THROW(ImageLoader::decodeFrame(headOnly), ImageDecodeError);
}

// A JPEG that stops before its end marker (written in pieces, cut short) is
// damaged, as a cut PNG is, at every decode size; bytes after the marker are not.
TEST(ImageLoader, AJpegThatEndsBeforeItsEndMarker_IsDamaged)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    const QByteArray whole = testimages::jpeg(picture, 90);
    ASSERT_TRUE(whole.endsWith("\xFF\xD9"));
    for (const qsizetype keep : {whole.size() / 2, whole.size() - 40, whole.size() - 1}) {
        SCOPED_TRACE(keep);
        EXPECT_THROW(loadNow(whole.left(keep)), ImageDecodeError);
        EXPECT_THROW(ImageLoader::loadNow(whole.left(keep), DecodedImage::MipLevels::Now, 4), ImageDecodeError);
    }
    EXPECT_EQ(loadNow(whole + QByteArray("trailing bytes a camera added"))->size(), QSize(160, 120));
}

TEST(ImageLoader, OnlyTheOfferedFormatsAreDecoded_AnIconUnderstatingItsFrameIsRefused)
{
    // What Qt's own reader makes of it: a header of 1 × 1 and a frame of 300 × 200.
    QByteArray icon = testimages::iconUnderstating({300, 200});
    QBuffer buffer(&icon);
    buffer.open(QIODevice::ReadOnly);
    QImageReader qtReader(&buffer);
    ASSERT_EQ(qtReader.size(), QSize(1, 1));
    EXPECT_EQ(qtReader.read().size(), QSize(300, 200));
    // Ours refuses it before any decoder allocates: the container is not one the app takes.
    // The user is told the kind is not one the app opens.
    EXPECT_EQ(formatErrorOf([] { loadNow(testimages::iconUnderstating({300, 200})); }), limits::unsupportedFormatMessage());
    EXPECT_EQ(formatErrorOf([] { ImageLoader::decode(testimages::iconUnderstating({300, 200})); }),
              limits::unsupportedFormatMessage());
    EXPECT_EQ(formatErrorOf([] { loadNow(testimages::encoded({16, 16}, Qt::red, "tiff")); }), limits::unsupportedFormatMessage());
    for (const char* format : {"png", "jpeg", "webp", "bmp"}) {
        EXPECT_EQ(loadNow(testimages::encoded({24, 12}, Qt::red, format))->size(), QSize(24, 12)) << format;
    }
    // Qt writes no GIF: the smallest one, by hand.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
    EXPECT_EQ(loadNow(gif)->size(), QSize(1, 1));
}

TEST(ImageLoader, Load_LargestAllowedImageDecodes)
{
    QImage mono(16000, 2500, QImage::Format_Mono);  // small to encode, 40 MP to decode
    mono.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(mono.save(&buffer, "png"));
    const ImageHandle image = loadNow(bytes);
    EXPECT_EQ(image->size(), QSize(16000, 2500));
}

TEST(DecodedImage, MipLevels_HalveWithABoxFilter)
{
    QImage source(4, 2, QImage::Format_ARGB32_Premultiplied);
    // Left 2x2 block: two white, two black pixels; right block: all mid grey.
    source.setPixel(0, 0, 0xFFFFFFFF);
    source.setPixel(1, 0, 0xFF000000);
    source.setPixel(0, 1, 0xFF000000);
    source.setPixel(1, 1, 0xFFFFFFFF);
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 2; ++y) source.setPixel(x, y, 0x80404040);  // premultiplied half alpha
    const QImage half = halveImage(source);
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.pixel(0, 0), 0xFF808080u);  // (255+0+0+255)/4 rounds to 128
    EXPECT_EQ(half.pixel(1, 0), 0x80404040u);
}

TEST(DecodedImage, Halving_IsTheExactRoundedMeanOfEachBlock_ForAnySizeAndBand)
{
    // Wide and tall enough for the vector path and the split into bands; odd
    // sides drop their last column and row.
    QImage source(2051, 1027, QImage::Format_ARGB32_Premultiplied);
    quint32 seed = 7;
    for (int y = 0; y < source.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const quint32 alpha = seed >> 24;
            const quint32 grey = ((seed >> 8) & 0xFF) * alpha / 255;  // keep it premultiplied
            row[x] = (alpha << 24) | (grey << 16) | (((seed >> 16) & 0xFF) * alpha / 255 << 8) | grey;
        }
    }
    const QImage half = halveImage(source);
    ASSERT_EQ(half.size(), QSize(1025, 513));
    int mismatches = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb p[4] = {source.pixel(2 * x, 2 * y), source.pixel(2 * x + 1, 2 * y),
                               source.pixel(2 * x, 2 * y + 1), source.pixel(2 * x + 1, 2 * y + 1)};
            quint32 expected = 0;
            for (int shift : {0, 8, 16, 24}) {
                const quint32 sum = ((p[0] >> shift) & 0xFF) + ((p[1] >> shift) & 0xFF) +
                                    ((p[2] >> shift) & 0xFF) + ((p[3] >> shift) & 0xFF);
                expected |= ((sum + 2) / 4) << shift;
            }
            if (half.pixel(x, y) != expected) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(DecodedImage, Levels_GoDownToASmallThumbnailAndAreChosenByScale)
{
    QImage full(1000, 600, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::white);
    const DecodedImage image(full);
    const auto& levels = image.levels();
    ASSERT_GE(levels.size(), 5u);
    EXPECT_EQ(levels[1].size(), QSize(500, 300));
    EXPECT_EQ(levels[2].size(), QSize(250, 150));
    EXPECT_LE(std::max(levels.back().width(), levels.back().height()), 32);
    EXPECT_EQ(image.levelFor(1.0).size(), QSize(1000, 600));
    EXPECT_EQ(image.levelFor(0.6).size(), QSize(1000, 600));   // 500 would be too small
    EXPECT_EQ(image.levelFor(0.5).size(), QSize(500, 300));
    EXPECT_EQ(image.levelFor(0.2).size(), QSize(250, 150));
    EXPECT_EQ(image.levelFor(3.0).size(), QSize(1000, 600));   // enlarging uses the full image
    EXPECT_EQ(image.levelFor(0.0001).size(), levels.back().size());
}

TEST(DecodedImage, LevelsOnDemand_AreTheSameLevelsBuiltWhenFirstSampled)
{
    QImage full(700, 450, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 700; ++x) full.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
    const DecodedImage now(full);
    const DecodedImage later(full, DecodedImage::MipLevels::OnDemand);
    for (double scale : {3.0, 1.0, 0.4, 0.1, 0.0001}) {
        EXPECT_EQ(later.levelFor(scale), now.levelFor(scale)) << scale;  // same size and pixels
    }
    EXPECT_EQ(later.levels(), now.levels());
}

TEST(DecodedImageLevels, Quarter_IsTwoHalvingsPixelForPixel)
{
    std::uint32_t seed = 7;
    for (const QSize size : {QSize(1, 1), QSize(1, 7), QSize(7, 1), QSize(5, 5), QSize(9, 6), QSize(3, 2), QSize(37, 23)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int a = int(seed >> 24);
                image.setPixel(x, y, qRgba((int(seed >> 8) & 0xFF) * a / 255, (int(seed >> 16) & 0xFF) * a / 255, a / 2, a));
            }
        }
        EXPECT_EQ(quarterImage(image), halveImage(halveImage(image))) << size.width() << " x " << size.height();
    }
}

TEST(DecodedImageLevels, ALargeImagesFirstLevel_IsBuiltOnlyWhenSampled_TheSameEitherWay)
{
    QImage full(4100, 4000, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < full.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(full.scanLine(y));
        for (int x = 0; x < full.width(); ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    const DecodedImage image(full);
    const QImage quarter = halveImage(halveImage(full));
    // A view at a fifth samples level 2, made straight from the full image.
    EXPECT_EQ(image.levelFor(0.2), quarter);
    // One at a third samples level 1: built now, the same as ever.
    EXPECT_EQ(image.levelFor(0.3), halveImage(full));
    EXPECT_EQ(image.levels().size(), 8u);
    EXPECT_EQ(image.levels()[2], quarter);
}

// A 64 x 32 JPEG, blue but for its red top-left quarter, tagged with `orientation`.
QByteArray markedJpeg(int orientation)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    const QByteArray jpeg = testimages::jpeg(image, 95);
    return testimages::withExifOrientation(jpeg, orientation);
}

enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

// The one corner of `image` that is red, or -1.
int redCorner(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb corners[] = {image.pixel(w / 8, h / 8), image.pixel(w - 1 - w / 8, h / 8), image.pixel(w / 8, h - 1 - h / 8),
                            image.pixel(w - 1 - w / 8, h - 1 - h / 8)};
    int found = -1;
    for (int i = 0; i < 4; ++i) {
        if (isRed(corners[i])) found = found == -1 ? i : -2;
    }
    return found;
}

TEST(ImageLoader, ExifOrientation_IsAppliedByTheLoaderAndShowsInTheComposition)
{
    const struct {
        int orientation;
        QSize upright;
        Corner red;  // where the stored top-left ends up
    } cases[] = {
        {1, {64, 32}, TopLeft},  {2, {64, 32}, TopRight}, {3, {64, 32}, BottomRight}, {4, {64, 32}, BottomLeft},
        {5, {32, 64}, TopLeft},  {6, {32, 64}, TopRight}, {7, {32, 64}, BottomRight}, {8, {32, 64}, BottomLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QByteArray bytes = markedJpeg(c.orientation);
        EXPECT_EQ(ImageLoader::readSize(bytes), c.upright);
        const ImageHandle image = loadNow(bytes);
        ASSERT_EQ(image->size(), c.upright);
        EXPECT_EQ(redCorner(image->image()), c.red);

        // The whole image filling a canvas of its own shape, nothing around it.
        QImage canvas(c.upright * 4, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        CompositionRenderer::paint(painter, QSizeF(canvas.size()), *image,
                                   EditorSettings{.padding = 0.0, .radius = 0.0, .shadow = 0.0, .fill = true});
        painter.end();
        EXPECT_EQ(redCorner(canvas), c.red);
    }
}

// 97 x 57 (no side a multiple of 2, 4 or 8): red rising to the right, blue
// downwards, tagged with `orientation`. Any average of a ramp is the ramp at
// its centre, so a reduced decode drawn in the right place matches the full
// one; a partial last block put at the wrong end shifts it by several levels.
QByteArray rampJpeg(int orientation)
{
    QImage image(97, 57, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 255 / 96, 128, y * 255 / 56));
    }
    const QByteArray jpeg = testimages::jpeg(image, 100);
    return testimages::withExifOrientation(jpeg, orientation);
}

// The whole image filling a canvas of `size`, nothing around it.
QImage filled(const DecodedImage& image, QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(size), image,
                               EditorSettings{.padding = 0.0, .radius = 0.0, .shadow = 0.0, .fill = true},
                               CompositionRenderer::Quality::Fine);
    return canvas;
}

// Over all pixels but the outermost ring, where the edges' own handling differs.
int largestInnerDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 1; y + 1 < a.height(); ++y) {
        for (int x = 1; x + 1 < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

TEST(ImageLoader, ReducedJpeg_DrawsLikeTheFullDecodeInEveryOrientation)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QByteArray bytes = rampJpeg(orientation);
        const ImageHandle full = ImageLoader::loadNow(bytes);
        for (int factor : {2, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", 1/" << factor);
            const ImageHandle reduced = ImageLoader::loadNow(bytes, DecodedImage::MipLevels::Now, factor);
            ASSERT_EQ(reduced->size(), full->size()) << "the layout sees the full size";
            EXPECT_EQ(reduced->reduction(), factor);
            const QSize pixels((full->width() + factor - 1) / factor, (full->height() + factor - 1) / factor);
            EXPECT_EQ(reduced->image().size(), pixels);
            const QSize out(full->width() / factor, full->height() / factor);
            EXPECT_LE(largestInnerDifference(filled(*reduced, out), filled(*full, out)), 6);
        }
    }
}

TEST(ImageLoader, ReducedJpeg_GreyAndProgressiveDrawLikeTheFullDecode)
{
    QImage ramp(97, 57, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y) {
        for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgb(x * 255 / 96, 128, y * 255 / 56));
    }
    auto encoded = [&](const QImage& image, bool progressive) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        writer.setProgressiveScanWrite(progressive);
        writer.write(image);
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"grey", encoded(ramp.convertToFormat(QImage::Format_Grayscale8), false)},
        {"progressive", encoded(ramp, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageHandle full = ImageLoader::loadNow(c.bytes);
        const ImageHandle reduced = ImageLoader::loadNow(c.bytes, DecodedImage::MipLevels::Now, 4);
        ASSERT_EQ(reduced->reduction(), 4);
        const QSize out(full->width() / 4, full->height() / 4);
        EXPECT_LE(largestInnerDifference(filled(*reduced, out), filled(*full, out)), 6);
    }
}

TEST(ImageLoader, ReducedJpeg_FailsWhereTheFullDecodeFails)
{
    const QByteArray whole = rampJpeg(1);
    QByteArray scrambled = whole;
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7) scrambled[i] = char(0xFF);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() * 2 / 3)},
        {"scrambled", scrambled},
        {"header only", whole.left(200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = [&](int reduction) -> std::string {
            try {
                const ImageHandle image = ImageLoader::loadNow(c.bytes, DecodedImage::MipLevels::Now, reduction);
                return image->size() == QSize(97, 57) ? "decoded" : "wrong size";
            } catch (const FormatError& error) {
                return error.message().toStdString();
            } catch (const std::exception&) {
                return "failed";
            }
        };
        EXPECT_EQ(outcome(4), outcome(1));
    }
}

TEST(ImageLoader, ReducedDecode_LeavesOtherFormatsWhole)
{
    const ImageHandle png = ImageLoader::loadNow(testimages::encoded(QSize(64, 40)), DecodedImage::MipLevels::Now, 4);
    EXPECT_EQ(png->reduction(), 1);
    EXPECT_EQ(png->image().size(), QSize(64, 40));
}

TEST(ImageLoader, ReductionFor_KeepsTwoDecodedPixelsPerOutputPixel)
{
    const struct {
        double scale;
        int factor;
    } cases[] = {{2.0, 1}, {0.26, 1}, {0.25, 2}, {0.13, 2}, {0.125, 4}, {0.0625, 8}, {0.001, 8}};
    for (const auto& c : cases) EXPECT_EQ(ImageLoader::reductionFor(c.scale), c.factor) << c.scale;
}

TEST(ImageLoader, ExifQuarterTurn_ChecksTheSidesUpright)
{
    QImage wide(16000, 100, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    const QByteArray jpeg = testimages::jpeg(wide, 80);
    const QByteArray turned = testimages::withExifOrientation(jpeg, 6);
    EXPECT_EQ(ImageLoader::readSize(turned), QSize(100, 16000));
    EXPECT_EQ(loadNow(turned)->size(), QSize(100, 16000));
}

TEST(ImageLoader, TaggedJpegInAProject_OpensUprightAfterARoundTrip)
{
    const QByteArray bytes = markedJpeg(6);
    const EditorProject project = LocalProjectLoader::decode(
        LocalProjectLoader::encode(EditorProject{.name = QStringLiteral("phone.jpg"), .bytes = bytes, .settings = {}}));
    EXPECT_EQ(project.bytes, bytes) << "the source is kept exactly as brought in";
    const ImageHandle image = loadNow(project.bytes);
    EXPECT_EQ(image->size(), QSize(32, 64));
    EXPECT_EQ(redCorner(image->image()), TopRight);
}

}  // namespace

// A picture made at twice a screen's density says so by its name or its
// PNG's resolution; nothing else counts.
TEST(PixelDensity, FromTheNameOrThePngsResolution)
{
    const auto withPhys = [](quint32 perMetre, char unit) {
        QByteArray png = testimages::encoded({4, 4});
        if (const qsizetype own = png.indexOf("pHYs"); own > 0) png.remove(own - 4, 4 + 4 + 9 + 4);  // the writer's 96 dpi
        QByteArray data(9, '\0');
        qToBigEndian(perMetre, data.data());
        qToBigEndian(perMetre, data.data() + 4);
        data[8] = unit;
        QByteArray chunk(4, '\0');
        qToBigEndian(quint32(9), chunk.data());
        chunk += "pHYs" + data;
        QByteArray crc(4, '\0');
        quint32 sum = 0xFFFFFFFFu;  // the PNG's CRC-32 over type and data
        for (const char byte : chunk.mid(4)) {
            sum ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (0xEDB88320u & (0u - (sum & 1u)));
        }
        qToBigEndian(~sum, crc.data());
        png.insert(33, chunk + crc);  // after the signature and IHDR
        return png;
    };
    const QByteArray plain = testimages::encoded({4, 4});
    const struct {
        const char* name;
        QByteArray bytes;
        int density;
    } cases[] = {
        {"shot.png", plain, 1},
        {"shot@2x.png", plain, 2},
        {"/tmp/a@3x.jpeg", plain, 3},
        {"shot@2x copy.png", plain, 1},
        {"retina.png", withPhys(5669, 1), 2},      // 144 dpi
        {"retina.png", withPhys(8504, 1), 3},      // 216 dpi
        {"windows.png", withPhys(3780, 1), 1},     // 96 dpi
        {"print.png", withPhys(11811, 1), 1},      // 300 dpi: no screen's multiple
        {"dense.png", withPhys(14173, 1), 4},      // 360 dpi: at most four
        {"no unit.png", withPhys(5669, 0), 1},
        {"truncated.png", withPhys(5669, 1).left(40), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(pixelDensity(QString::fromUtf8(c.name), c.bytes), c.density) << c.name;
    EXPECT_FALSE(QImage::fromData(withPhys(5669, 1)).isNull()) << "the fixture is a whole PNG";
}

}  // namespace pexiltrove
