/*
 * Checks what loading does with the colour information a file carries, and what the encoders write
 * about it. Support helpers build each file in memory from known pixels; the loader's result is
 * then compared with an expected colour, or with a plain decode of the same bytes. The first test
 * covers files whose numbers must be converted, the second those whose numbers must stay as they
 * are, and the third takes the encoders' own output back through the loader.
 */
#include "app_core/image/colour_conversion.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "support/images.h"
#include "support/reference_jpeg.h"
#include "support/tagged_images.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace pexiltrove {
namespace {

using namespace testimages;

QImage flat(QColor colour, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An empty result means close enough, so comparing it with "" makes a failing test print both
// colours. Each channel may be off by 2, which leaves room for lossy formats and rounding: 202 for
// 200 passes, 203 does not.
std::string apart(QRgb actual, QColor expected)
{
    const int most = std::max({std::abs(qRed(actual) - expected.red()), std::abs(qGreen(actual) - expected.green()),
                               std::abs(qBlue(actual) - expected.blue())});
    if (most <= 2) return {};
    return "(" + std::to_string(qRed(actual)) + ", " + std::to_string(qGreen(actual)) + ", " + std::to_string(qBlue(actual)) +
           ") where (" + std::to_string(expected.red()) + ", " + std::to_string(expected.green()) + ", " +
           std::to_string(expected.blue()) + ") was due";
}

// The values a colour-managed reader shows for the stored (200, 60, 40).
TEST(ColourConversion, TaggedFiles_DecodeToWhatAColourManagedReaderShows)
{
    const QImage stored = flat(QColor(200, 60, 40));
    const QByteArray p3 = profileOf(WideSpace::DisplayP3);
    const QByteArray adobe = profileOf(WideSpace::AdobeRgb);
    const QColor fromP3(217, 42, 23);
    const QColor fromAdobe(232, 57, 34);
    // The same four ink amounts go into the CMYK file and into cmykAsSrgb, so the file and its
    // expected colour cannot drift apart.
    const double c = 0.6, m = 0.3, y = 0.1, k = 0.1;
    struct Case {
        const char* name;
        QByteArray bytes;
        QColor expected;
        bool wide;
        int reduction = 1;
    };
    // The gAMA value 256/563 is about 0.4547, almost the 0.45455 of the sRGB case in the next
    // test, and the chromaticities differ only in green, (0.21, 0.71) against (0.30, 0.60). A
    // reader that looked at gamma alone could not tell the two files apart.
    const std::vector<Case> cases{
        {"PNG, Display P3", pngWithProfile(stored, p3), fromP3, true},
        {"JPEG, Display P3 over three segments, stored out of order", jpegWithProfile(stored, p3, 3, {3, 1, 2}), fromP3,
         true},
        {"JPEG, Display P3, decoded at half its size", jpegWithProfile(stored, p3), fromP3, true, 2},
        {"WebP, Display P3", webpWithProfile(stored, p3), fromP3, true},
        {"PNG, Adobe RGB", pngWithProfile(stored, adobe), fromAdobe, true},
        {"JPEG, Adobe RGB", jpegWithProfile(stored, adobe), fromAdobe, true},
        {"16-bit PNG, gAMA and cHRM of Adobe RGB",
         png16WithGamma(stored, 256.0 / 563.0,
                        {QPointF(0.3127, 0.3290), QPointF(0.64, 0.33), QPointF(0.21, 0.71), QPointF(0.15, 0.06)}),
         fromAdobe, true},
        {"CMYK JPEG, inverted as Adobe writes it, with its profile",
         cmykJpeg(QSize(40, 32), c, m, y, k, cmykProfile()), cmykAsSrgb(c, m, y, k), false},
    };
    for (const Case& tagged : cases) {
        SCOPED_TRACE(tagged.name);
        const ImageHandle image = ImageLoader::loadNow(tagged.bytes, DecodedImage::MipLevels::OnDemand, tagged.reduction);
        // Fatal on purpose of order: a different reduction ends the test here, before the pixels
        // are looked at, and the cases after it do not run.
        ASSERT_EQ(image->reduction(), tagged.reduction);
        const QImage& pixels = image->image();
        // The middle is taken from the decoded size, since the cases differ in size and one is
        // loaded at reduction 2. In a flat image any position has the same expected colour.
        EXPECT_EQ(apart(pixels.pixel(pixels.width() / 2, pixels.height() / 2), tagged.expected), "");
        EXPECT_EQ(image->colour(), (ImageColour{ImageColour::Origin::Converted, tagged.wide}));
        // The frame alone (the clipboard's way in) is converted alike.
        ImageColour frameColour;
        const QImage frame = ImageLoader::decodeFrame(tagged.bytes, {}, &frameColour);
        EXPECT_EQ(apart(frame.pixel(3, 3), tagged.expected), "");
        EXPECT_EQ(frameColour.origin, ImageColour::Origin::Converted);
    }
    // Without its profile the CMYK file is read by the naive inversion: the
    // profile is what made the difference.
    const QImage naive = decode(cmykJpeg(QSize(40, 32), c, m, y, k, {}));
    // A non-empty text is wanted here: at least one channel must be more than 2 off.
    EXPECT_NE(apart(naive.pixel(3, 3), cmykAsSrgb(c, m, y, k)), "");
}

// Untagged, tagged sRGB in any of the ways files say it, or tagged with a
// profile that cannot be used: the numbers are taken exactly as stored.
TEST(ColourConversion, UntaggedSrgbOrUnusable_NumbersTakenAsStored)
{
    // Three different colours, so that the exact comparison below covers more than one value.
    QImage stored = stripes(QSize(48, 16), {{0.3, qRgb(200, 60, 40)}, {0.6, qRgb(12, 200, 90)}, {1.0, qRgb(3, 4, 250)}});
    stored.convertTo(QImage::Format_RGB32);
    const QByteArray p3 = profileOf(WideSpace::DisplayP3);
    QByteArray damaged = p3;
    // Bytes 36 to 39 of an ICC header hold its signature. Four bytes replace four, so the length
    // stays right and only the signature is wrong; p3 itself stays intact for the JPEG case.
    damaged.replace(36, 4, "xxxx");  // not a profile's signature
    QByteArray untagged;
    QBuffer buffer(&untagged);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stored.save(&buffer, "png"));
    using Origin = ImageColour::Origin;
    struct Case {
        const char* name;
        QByteArray bytes;
        Origin origin;
    };
    // Files with nothing to convert and files with an unusable profile must give the same kind of
    // pixels, but a different origin, so a caller can tell them apart.
    const std::vector<Case> cases{
        {"untagged PNG", untagged, Origin::Srgb},
        {"PNG with an sRGB chunk", pngTaggedSrgb(stored), Origin::Srgb},
        {"PNG with an sRGB profile", pngWithProfile(stored, ColourConversion::srgbProfile()), Origin::Srgb},
        {"16-bit PNG with gAMA 0.45455 and sRGB's cHRM",
         png16WithGamma(stored, 0.45455,
                        {QPointF(0.3127, 0.3290), QPointF(0.64, 0.33), QPointF(0.30, 0.60), QPointF(0.15, 0.06)}),
         Origin::Srgb},
        {"PNG with a damaged profile", pngWithProfile(stored, damaged), Origin::ProfileUnreadable},
        {"JPEG with the second of three segments missing", jpegWithProfile(stored, p3, 3, {1, 3}),
         Origin::ProfileUnreadable},
        {"RGB JPEG with a CMYK profile", jpegWithProfile(stored, cmykProfile(), 2), Origin::ProfileUnreadable},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.name);
        ImageHandle image;
        try {
            image = ImageLoader::loadNow(file.bytes);
        } catch (const std::exception& error) {
            // An exception becomes a failure with its message, and FAIL returns from the test, so
            // the unset image is not used below.
            FAIL() << error.what();
        }
        EXPECT_EQ(image->colour().origin, file.origin);
        // Exact even for the JPEGs, because both sides decode the same bytes. QImage's comparison
        // also looks at the format, hence the conversion.
        EXPECT_EQ(image->image(), decode(file.bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

// Our files say what their numbers are, and read back as they were written.
TEST(ColourConversion, OurPngsAndJpegsSaySrgb_AndReadBackUnchanged)
{
    // Premultiplied from the start, so that the exact comparison at the end sees equal formats.
    const QImage image = flat(QColor(200, 60, 40)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray png = PngEncoder::encode(image);
    EXPECT_TRUE(embeddedColour(png).srgb);
    const QByteArray jpeg = streamJpeg(image);
    EXPECT_EQ(embeddedColour(jpeg).icc, ColourConversion::srgbProfile());
    EXPECT_LT(ColourConversion::srgbProfile().size(), 1024) << "a small price in every file";
    // The JPEG is lossy and held only to the tolerance of apart; the PNG must also match in full
    // after the loop.
    for (const QByteArray& file : {png, jpeg}) {
        const ImageHandle decoded = ImageLoader::loadNow(file);
        EXPECT_EQ(decoded->colour(), ImageColour{});
        EXPECT_EQ(apart(decoded->image().pixel(5, 5), QColor(200, 60, 40)), "");
    }
    EXPECT_EQ(ImageLoader::loadNow(png)->image(), image);
}

}  // namespace
}  // namespace pexiltrove
