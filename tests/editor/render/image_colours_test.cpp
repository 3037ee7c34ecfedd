/*
 * Checks that pickColours() derives a background from a picture's pixels: a gradient in the
 * dominant hue, a quiet one for grey or clear pictures, or a solid continuation of a flat margin.
 * The pictures are generated here, and colours are compared as lightness, chroma and hue through
 * toLch(), because the exact gradient colours are not fixed.
 */
#include "editor/render/image_colours.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace pexiltrove {
namespace {

// `colour` over most of the picture, in stripes with white, so its edge is
// no flat margin.
DecodedImage mostly(QRgb colour, QRgb other = 0xFFFFFFFF)
{
    // Each 20 px period has 14 px of `colour` and 6 px of `other`, so `colour` covers about 70 %.
    // fromRgba() keeps the alpha, which the fully transparent case needs.
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(other));
    QPainter painter(&image);
    for (int x = 0; x < 320; x += 20) painter.fillRect(x, 0, 14, 200, QColor::fromRgba(colour));
    painter.end();
    return DecodedImage(image);
}

double hueGap(double a, double b)
{
    // Hues wrap at 360: for 350 and 10 the remainder is -20, a gap of 20 and not 340.
    return std::abs(std::remainder(a - b, 360.0));
}

TEST(ImageColours, APicturesDominantColour_GivesAGradientOfItsHue_LightToMid)
{
    const struct {
        const char* family;
        QRgb colour;
    } table[] = {
        {"red", 0xFFE53935},  {"orange", 0xFFFB8C00}, {"yellow", 0xFFFDD835}, {"green", 0xFF43A047},
        {"teal", 0xFF00897B}, {"blue", 0xFF1E88E5},   {"purple", 0xFF8E24AA}, {"pink", 0xFFD81B60},
    };
    for (const auto& row : table) {
        const PickedColours picked = pickColours(mostly(row.colour));
        const Lch want = toLch(row.colour);
        const Lch a = toLch(QRgb(picked.colorA));
        const Lch b = toLch(QRgb(picked.colorB));
        EXPECT_TRUE(picked.gradient) << row.family;
        EXPECT_FALSE(picked.fromMargin) << row.family;
        EXPECT_LT(hueGap(b.h, want.h), 12.0) << row.family << " got hue " << b.h << " want " << want.h;
        EXPECT_LT(hueGap(a.h, want.h), 20.0) << row.family;
        EXPECT_GT(a.l, b.l + 0.2) << row.family;  // a light tint to a mid tone
        // Near grey, hue is meaningless, so a minimum of chroma is required as well.
        EXPECT_GT(b.c, 0.05) << row.family;
    }
}

TEST(ImageColours, AGreyPicture_GetsAQuietGradient_ATransparentOneToo)
{
    // Two greys first, then a picture without one visible pixel, which must still give usable
    // colours.
    for (const DecodedImage& image : {mostly(0xFF808080, 0xFF202020), mostly(0x00000000, 0x00000000)}) {
        const PickedColours picked = pickColours(image);
        EXPECT_TRUE(picked.gradient);
        EXPECT_LT(toLch(QRgb(picked.colorA)).c, 0.03);
        EXPECT_LT(toLch(QRgb(picked.colorB)).c, 0.05);
    }
}

TEST(ImageColours, AFlatMargin_IsContinuedAsASolidBackground)
{
    // A window on a plain backdrop: a uniform margin around busy content.
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x2B, 0x4C, 0x7E));
    QPainter painter(&image);
    // Leaves a margin of 40 px at the sides and 30 px above and below.
    painter.fillRect(40, 30, 320, 240, Qt::white);
    for (int y = 40; y < 260; y += 12) painter.fillRect(60, y, 280, 6, QColor(0xE5, 0x39, 0x35));
    painter.end();
    const PickedColours picked = pickColours(DecodedImage(image));
    EXPECT_TRUE(picked.fromMargin);
    EXPECT_FALSE(picked.gradient);
    // The margin's exact colour, not one close to it, or the join would be visible.
    EXPECT_EQ(QRgb(picked.colorA), qRgb(0x2B, 0x4C, 0x7E));
    // Starts with a transparent background and another backdrop, since both would keep the picked
    // colour from showing and must be reset.
    const EditorSettings applied = picked.appliedTo(EditorSettings{.transparent = true, .backdrop = 2});
    EXPECT_EQ(applied.colorA, picked.colorA);
    EXPECT_FALSE(applied.gradient);
    EXPECT_FALSE(applied.transparent);
    EXPECT_EQ(applied.backdrop, 0);
}

TEST(ImageColours, TheSamePixels_TheSameColours)
{
    const DecodedImage first = mostly(0xFF1E88E5, 0xFFFB8C00);
    const PickedColours once = pickColours(first);
    // copy() makes a separate buffer, so the result has to depend on the pixel values and not on
    // which image holds them.
    const PickedColours again = pickColours(DecodedImage(first.image().copy()));
    EXPECT_EQ(once.colorA, again.colorA);
    EXPECT_EQ(once.colorB, again.colorB);
}

}  // namespace
}  // namespace pexiltrove
