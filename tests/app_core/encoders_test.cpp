/*
 * Checks the JPEG and PNG encoders by the bytes they write and by the pixels a decoder reads back.
 * For JPEG, jpegSegments splits the header by marker, and the first test compares the frame fields
 * and quantisation tables with values worked out here. Writing in bands is checked against writing
 * at once: byte for byte for JPEG, by decoded pixels for PNG. Missing rows and empty images must
 * end in an exception.
 */
#include "app_core/image/jpeg_stream_encoder.h"
#include "app_core/image/png_encoder.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include "support/images.h"
#include "support/reference_jpeg.h"

#include <map>
#include <vector>

namespace pexiltrove {

namespace {

using testimages::decode;
using testimages::streamJpeg;

// The segments of a JPEG file up to the start of scan, by marker.
std::multimap<int, QByteArray> jpegSegments(const QByteArray& jpeg)
{
    // A multimap, because a marker may occur more than once, as those for quantisation and Huffman
    // tables can.
    std::multimap<int, QByteArray> segments;
    // Steps over the start-of-image marker, which has no length field.
    int at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const int marker = quint8(jpeg[at + 1]);
        // The length is big-endian and counts its own two bytes but not the marker: for 16 the
        // payload is 14 bytes from at + 4, and the next segment starts 18 bytes on.
        const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        segments.emplace(marker, jpeg.mid(at + 4, length - 2));
        if (marker == 0xDA) break;  // entropy-coded data follows
        at += 2 + length;
    }
    return segments;
}

// Maps a position in the file's zigzag order to a row-by-row index: entry 2 is 8, so the third
// value stored belongs at the start of the second row.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                             41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                             30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
constexpr int kLuminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int kChrominanceFirstRows[16] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99};

// Rebuilds the 64 entries from two stored rows and the few values below them that are not 99:
// index 18 is row 2, column 2 and gives 56; index 25 is row 3, column 1 and gives 66.
int chrominance(int index)
{
    if (index < 16) return kChrominanceFirstRows[index];
    const int row = index / 8;
    const int column = index % 8;
    if (row == 2) return column == 0 ? 24 : column == 1 ? 26 : column == 2 ? 56 : 99;
    if (row == 3) return column == 0 ? 47 : column == 1 ? 66 : 99;
    return 99;
}

// Quality 95 scales the base tables to 10 percent, as libjpeg does (200 - 2 * 95), and adding 50
// rounds to the nearest: 16 becomes 210 / 100 = 2, and 99 becomes 10. The upper bound is what an
// 8-bit table entry can hold.
int scaledForQuality95(int entry)
{
    return std::clamp((entry * 10 + 50) / 100, 1, 255);
}

TEST(JpegStreamEncoder, WritesBaselineJfif444WithTheQuality95Tables)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 140, 220));
    const QByteArray jpeg = streamJpeg(image);
    // Fatal, since the checks below index the first and last two bytes.
    ASSERT_GE(jpeg.size(), 4);
    EXPECT_EQ(quint8(jpeg[0]), 0xFF);
    EXPECT_EQ(quint8(jpeg[1]), 0xD8);
    EXPECT_EQ(quint8(jpeg[jpeg.size() - 2]), 0xFF);
    EXPECT_EQ(quint8(jpeg[jpeg.size() - 1]), 0xD9);

    const auto segments = jpegSegments(jpeg);
    ASSERT_EQ(segments.count(0xE0), 1u);
    const QByteArray jfif = segments.find(0xE0)->second;
    // The size is given because the literal contains a zero byte, at which a plain conversion
    // would stop.
    EXPECT_EQ(jfif.left(5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(quint8(jfif[5]), 1);   // version 1.01
    EXPECT_EQ(quint8(jfif[6]), 1);
    EXPECT_EQ(quint8(jfif[7]), 0);   // no density units
    EXPECT_EQ((quint8(jfif[8]) << 8) | quint8(jfif[9]), 1);
    EXPECT_EQ((quint8(jfif[10]) << 8) | quint8(jfif[11]), 1);
    EXPECT_EQ(quint8(jfif[12]), 0);  // no thumbnail
    EXPECT_EQ(quint8(jfif[13]), 0);
    EXPECT_EQ(segments.count(0xE1), 0u) << "no EXIF";
    EXPECT_EQ(segments.count(0xC2), 0u) << "not progressive";

    ASSERT_EQ(segments.count(0xC0), 1u) << "baseline";
    const QByteArray frame = segments.find(0xC0)->second;
    // The payload holds the precision, height, width and component count, then three bytes for
    // each component: its id, sampling factors and table number. For component 1 the last two are
    // at 10 and 11; 0x11 means one by one.
    EXPECT_EQ(quint8(frame[0]), 8);
    EXPECT_EQ((quint8(frame[1]) << 8) | quint8(frame[2]), 48);
    EXPECT_EQ((quint8(frame[3]) << 8) | quint8(frame[4]), 64);
    ASSERT_EQ(quint8(frame[5]), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(quint8(frame[6 + 3 * c + 1]), 0x11) << "component " << c << " not subsampled";
        EXPECT_EQ(quint8(frame[6 + 3 * c + 2]), c == 0 ? 0 : 1) << "component " << c << " table";
    }

    std::map<int, std::vector<int>> tables;  // natural order
    for (auto [it, end] = segments.equal_range(0xDB); it != end; ++it) {
        const QByteArray& body = it->second;
        // One segment may carry several tables, each a byte of precision and number followed by 64
        // values, so a body of 130 bytes holds two. The low four bits are the table number.
        for (int at = 0; at + 65 <= body.size(); at += 65) {
            std::vector<int> natural(64);
            for (int i = 0; i < 64; ++i) natural[kZigzag[i]] = quint8(body[at + 1 + i]);
            tables[quint8(body[at]) & 0x0F] = natural;
        }
    }
    ASSERT_EQ(tables.size(), 2u);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(tables[0][i], scaledForQuality95(kLuminance[i])) << i;
        EXPECT_EQ(tables[1][i], scaledForQuality95(chrominance(i))) << i;
    }

    // The standard DC luminance code lengths of Annex K.
    const QByteArray standardDcLuminance("\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    bool found = false;
    for (auto [it, end] = segments.equal_range(0xC4); it != end; ++it) {
        // Position 0 is required, so the table is found only where it opens a segment's payload.
        found = found || it->second.indexOf(standardDcLuminance) == 0;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(decode(jpeg).size(), QSize(64, 48));
}

TEST(JpegStreamEncoder, BandByBand_IsByteForByteTurboJpegsOneShotFile)
{
    // Neither side is a multiple of 8, so the partial blocks at the right and bottom edges are
    // compared too.
    QImage image(90, 70, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 3, y * 2 + x, 255 - y * 3));
    JpegStreamEncoder encoder(image.width(), image.height(), kJpegQuality);
    // Bands go in from top to bottom; the last one is cut to rows 64 to 70 by the min.
    for (int first = 0; first < image.height(); first += 16) encoder.writeRows(image, first, std::min(first + 16, image.height()));
    EXPECT_EQ(encoder.finish(), testimages::turboJpeg(image));
}

TEST(PngEncoder, WritesStraightRgbaThatReadsBackExactly)
{
    QImage image(37, 19, QImage::Format_ARGB32);
    // Odd columns are opaque and even ones fully transparent. Premultiplying wipes the colour of
    // the transparent ones, so below only alpha is checked at (0, 5), and colours only in odd
    // columns.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 7, y * 13, 200, x % 2 ? 255 : 0));
    image.setPixel(3, 3, qRgba(255, 0, 0, 255));
    const QByteArray png = PngEncoder::encode(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The signature takes 8 bytes and the chunk length 4, so the name is at 12 and the data at 16.
    // Width and height fill the next 8 bytes, which puts the depth at 24 and the colour type at
    // 25.
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(quint8(png[24]), 8);  // bits per channel
    EXPECT_EQ(quint8(png[25]), 6);  // RGBA
    const QImage back = decode(png).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixel(3, 3), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(back.pixel(0, 5)), 0);
    EXPECT_EQ(back.pixel(5, 5), image.pixel(5, 5));  // opaque pixels survive exactly
}

TEST(PngEncoder, Streaming_BandByBand_ReadsBackAsTheWholeEncodersPixels)
{
    // Large enough that the output buffer grows several times on the way.
    QImage image(1500, 700, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qPremultiply(qRgba((x * y) % 251, (x * 7) % 256, y % 256, (x + y) % 256)));
    PngEncoder streaming(image.width(), image.height(), PngEncoder::kDefaultLevel, PngEncoder::Mode::Streaming);
    // Bands of 256, 256 and 188 rows.
    for (int first = 0; first < image.height(); first += 256) streaming.appendRows(image.copy(0, first, image.width(), std::min(256, image.height() - first)));
    const QByteArray streamed = streaming.finish();
    // Pixels are compared, not bytes, so the two modes are free to compress differently.
    EXPECT_EQ(decode(streamed), decode(PngEncoder::encode(image)));

    PngEncoder unfinished(8, 8, PngEncoder::kDefaultLevel, PngEncoder::Mode::Streaming);
    // Only 4 of the 8 declared rows are given, so finish must throw instead of returning a short
    // file.
    unfinished.appendRows(image.copy(0, 0, 8, 4));
    EXPECT_THROW(unfinished.finish(), std::runtime_error) << "rows missing";
}

TEST(Encoders, NoPixels_Fail)
{
    // Written out because the message is checked too; ADD_FAILURE does not return, so the JPEG
    // half still runs.
    try {
        PngEncoder::encode(QImage());
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unable to encode image.");
    }
    // Both calls are inside, so it does not matter whether the constructor or finish throws.
    EXPECT_THROW(
        {
            JpegStreamEncoder encoder(0, 0, kJpegQuality);
            encoder.finish();
        },
        std::runtime_error);
}

}  // namespace

}  // namespace pexiltrove
