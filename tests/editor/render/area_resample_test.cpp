/*
 * Checks the area-averaging shrink by comparing resampleArea() with results known in advance: a
 * box-averaged reference, a cut-out of a larger result, or values worked out by hand. In each call
 * a source rectangle is turned by quarter turns and mapped onto a device rectangle that may start
 * between pixels, while a last rectangle picks the device pixels to return. The tests use
 * synthetic pictures and share only the two helpers below.
 */
#include "editor/render/area_resample.h"

#include "app_core/image/decoded_image.h"

#include <QTransform>

#include <cstdint>
#include <random>
#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// Seeded with a fixed number, so every run sees the same picture. The random words are written as
// straight ARGB and converted afterwards, because random bits taken as premultiplied could hold a
// colour above its alpha.
QImage noise(QSize size, bool withAlpha, unsigned seed = 7)
{
    QImage image(size, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const std::uint32_t v = random();
            image.setPixel(x, y, withAlpha ? v : (v | 0xFF000000u));
        }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Returns the largest gap in any one channel, alpha included. A size mismatch is recorded as a
// failure without stopping, so the loops run only over the area both images have.
int maxDifference(const QImage& a, const QImage& b)
{
    EXPECT_EQ(a.size(), b.size());
    int worst = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

TEST(AreaResample, HalvingInEveryQuarterTurn_IsTheTurnedSourceBoxAveraged)
{
    const QImage source = noise({64, 48}, true);
    for (int turns = 0; turns < 4; ++turns) {
        // Reference: the turned source, each 2x2 block averaged.
        const QImage turned = source.transformed(QTransform().rotate(90.0 * turns));
        const QImage expected = halveImage(turned);
        // Takes its size from the turned picture: 64 x 48 gives 32 x 24 for even turns and 24 x 32
        // for odd ones. The whole-number offset keeps each 2x2 block on exactly one device pixel.
        const QRectF device(10, 20, turned.width() / 2.0, turned.height() / 2.0);
        const QImage out = resampleArea(source, QRectF(source.rect()), turns, device, device.toRect());
        // The reference rounds once per halving, the filter once in all.
        EXPECT_LE(maxDifference(out, expected), 1) << turns;
    }
}

TEST(AreaResample, AnyPartOfTheGrid_IsThatPartOfTheWhole)
{
    const QImage source = noise({90, 70}, false);
    const QRectF crop(3.5, 2.25, 80, 61);
    const QRectF device(4.3, 7.6, 31.7, 24.2);
    const QRect whole = device.toAlignedRect();
    for (int turns : {0, 1}) {
        const QImage all = resampleArea(source, crop, turns, device, whole);
        const QRect part(whole.left() + 5, whole.top() + 3, 9, 11);
        const QImage piece = resampleArea(source, crop, turns, device, part);
        // Translating by the whole's corner turns device coordinates into positions in its image,
        // here (5, 3). Exact equality means a pixel depends on its place on the device grid and
        // not on where the requested part begins, as drawing in bands needs.
        EXPECT_EQ(piece, all.copy(part.translated(-whole.topLeft()))) << turns;
    }
}

TEST(AreaResample, OnePixelStrokes_BecomeTheirShareOfGreyNotAliasing)
{
    // Alternate black and white columns, shrunk 2.5 times at a fractional
    // offset: every pixel covers 2.5 columns, i.e. between 40 % and 60 % white.
    QImage source(200, 40, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < source.width(); ++x)
        for (int y = 0; y < source.height(); ++y) source.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    // The device runs from 0.3 to 80.3, so the requested columns 1 to 78 are all fully covered.
    const QRectF device(0.3, 0, 80, 16);
    const QImage out = resampleArea(source, QRectF(source.rect()), 0, device, QRect(1, 2, 78, 12));
    for (int x = 0; x < out.width(); ++x) {
        const int grey = qGreen(out.pixel(x, 5));
        // 40 % of 255 is 102 and 60 % is 153; the bounds leave one level for rounding.
        EXPECT_GE(grey, 101) << x;
        EXPECT_LE(grey, 154) << x;
    }
    // A single 1-px line shrunk three times: exactly a third of its darkness, in one pixel.
    QImage line(30, 3, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::white);
    for (int y = 0; y < 3; ++y) line.setPixel(13, y, 0xFF000000);
    const QImage thin = resampleArea(line, QRectF(line.rect()), 0, QRectF(0, 0, 10, 1), QRect(0, 0, 10, 1));
    // Output pixel 4 averages source columns 12 to 14. One of the three is black, which leaves 255
    // * 2 / 3 = 170.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(qGreen(thin.pixel(x, 0)), x == 4 ? 170 : 255) << x;
}

TEST(AreaResample, EdgesAndTranslucency_StayValid)
{
    // Pixels beyond the stretched rectangle repeat its edge; partly covered
    // ones average only what they cover.
    QImage source(4, 4, QImage::Format_ARGB32_Premultiplied);
    source.fill(0x80402000);  // translucent, premultiplied
    const QImage out = resampleArea(source, QRectF(source.rect()), 0, QRectF(1.5, 1.5, 2, 2), QRect(0, 0, 5, 5));
    // The source is one flat colour, so each correct average is that colour again. Weight lost
    // beyond the edge would show up as a smaller value.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(out.pixel(x, y), 0x80402000u) << x << "," << y;
    // Random alpha: no colour channel above alpha after averaging.
    const QImage mixed = resampleArea(noise({50, 50}, true), QRectF(0, 0, 50, 50), 3, QRectF(0, 0, 13, 13),
                                      QRect(0, 0, 13, 13));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            // Reads the stored premultiplied word directly, since the rule that no colour exceeds
            // its alpha applies to that form.
            const std::uint32_t raw = reinterpret_cast<const std::uint32_t*>(mixed.constScanLine(y))[x];
            const int alpha = int(raw >> 24);
            EXPECT_LE(int((raw >> 16) & 0xFF), alpha);
            EXPECT_LE(int((raw >> 8) & 0xFF), alpha);
            EXPECT_LE(int(raw & 0xFF), alpha);
        }
}

}  // namespace
}  // namespace pexiltrove
