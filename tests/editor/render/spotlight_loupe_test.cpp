#include "editor/render/annotation_painter.h"
#include "editor/render/composition_renderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Smooth colour waves: every pixel differs from its neighbours, and a
// resampling that lands a pixel off shows.
QImage waves(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(int(127 + 120 * std::sin(x / 5.0)), int(127 + 120 * std::cos(y / 7.0)), (x + 2 * y) % 256));
        }
    }
    return image;
}

// The picture drawn one to one on a canvas of its own size, the objects over it.
QImage composed(const DecodedImage& source, const Annotations& objects, QSize canvas,
                CompositionRenderer::Quality quality = CompositionRenderer::Quality::Export)
{
    const EditorSettings settings{.width = canvas.width(), .height = canvas.height(), .padding = 0, .radius = 0, .shadow = 0};
    QImage target(canvas, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    CompositionRenderer::paint(painter, QSizeF(canvas), source, settings, quality, nullptr, &objects);
    return target;
}

// Outside every spotlight the picture is darkened by its amount; inside,
// each pixel is the picture's own. A point in an ellipse's box but outside
// the ellipse is dimmed; a blur changes the outside only.
TEST(Spotlight, DimsOutsideItsShapes_LeavesInsideUntouched_SeveralJoin)
{
    const QImage pixels = waves({400, 300});
    const DecodedImage source(pixels);
    const Annotation box{.kind = Kind::Spotlight, .rect = {20, 20, 100, 60}, .color = 0xFF000000, .dim = 0.5};
    const Annotation round{.kind = Kind::Spotlight, .rect = {200, 100, 120, 120}, .color = 0xFF000000, .round = true};
    const QImage plain = composed(source, {}, {400, 300});
    const QImage lit = composed(source, {box, round}, {400, 300});
    const auto dimmed = [](QRgb p) { return qRgb(qRed(p) / 2, qGreen(p) / 2, qBlue(p) / 2); };
    for (const QPoint inside : {QPoint(25, 25), QPoint(70, 50), QPoint(114, 74), QPoint(260, 160), QPoint(210, 160)}) {
        EXPECT_EQ(lit.pixel(inside), plain.pixel(inside)) << inside.x() << "," << inside.y();
    }
    for (const QPoint outside : {QPoint(5, 5), QPoint(150, 150), QPoint(390, 290), QPoint(203, 103)}) {
        EXPECT_LE(channelDistance(lit.pixel(outside), dimmed(plain.pixel(outside))), 2) << outside.x() << "," << outside.y();
    }

    Annotation blurred = box;
    blurred.blur = true;
    const QImage soft = composed(source, {blurred}, {400, 300});
    EXPECT_EQ(soft.pixel(70, 50), plain.pixel(70, 50)) << "inside stays sharp";
    int changed = 0;
    for (int x = 150; x < 250; ++x) changed += channelDistance(soft.pixel(x, 250), dimmed(plain.pixel(x, 250))) > 3;
    EXPECT_GT(changed, 50) << "outside, the waves are smoothed";
}

// The lens shows its spot enlarged `zoom` times, centred where it is put:
// the same pixels as the spot resampled to the lens's size.
TEST(Loupe, ShowsItsSpotEnlarged_TheSourceResampled_WithARing)
{
    const QImage pixels = waves({400, 300});
    const DecodedImage source(pixels);
    const Annotation loupe{.kind = Kind::Loupe, .rect = {40, 40, 30, 30}, .at = {250, 150}, .color = 0xFFFFFFFF,
                           .width = 4, .round = true, .zoom = 3};
    EXPECT_EQ(loupeLens(loupe), QRectF(205, 105, 90, 90));
    const QImage shown = composed(source, {loupe}, {400, 300});
    const QImage expected = pixels.copy(40, 40, 30, 30).scaled(90, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int worst = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
            if (std::hypot(x + 0.5 - 45, y + 0.5 - 45) > 38) continue;  // the ring's and the edge's pixels
            worst = std::max(worst, channelDistance(shown.pixel(205 + x, 105 + y), expected.pixel(x, y)));
        }
    }
    EXPECT_LE(worst, 6);
    EXPECT_EQ(shown.pixel(250, 106), 0xFFFFFFFFu) << "the ring, at the top";
    EXPECT_EQ(shown.pixel(55, 55), composed(source, {}, {400, 300}).pixel(55, 55)) << "the spot itself is left as it is";

    Annotation square = loupe;
    square.round = false;
    square.line = true;
    const QImage squared = composed(source, {square}, {400, 300});
    EXPECT_LE(channelDistance(squared.pixel(212, 250 - 100 - 32), expected.pixel(7, 13)), 6) << "a square reaches its sides";
    EXPECT_EQ(squared.pixel(40, 55), 0xFFFFFFFFu) << "with a line, the spot is outlined";
}

// On a preview that shows the picture at a quarter, the lens still shows the
// full pixels: a one-pixel checkerboard stays black and white, where the
// preview's own level is a flat grey.
TEST(Loupe, EnlargesTheFullPixels_NotThePreviewsShrunkenLevel)
{
    QImage pixels(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 1200; ++y) {
        for (int x = 0; x < 1600; ++x) pixels.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const DecodedImage source(pixels);
    const Annotation loupe{.kind = Kind::Loupe, .rect = {700, 500, 40, 40}, .at = {800, 600}, .color = 0xFFFFFFFF,
                           .round = false, .zoom = 4};
    const QImage preview = composed(source, {loupe}, {400, 300}, CompositionRenderer::Quality::Fast);
    // The lens: 160 source pixels, 40 on the preview, one for one.
    int extreme = 0;
    int counted = 0;
    for (int y = 135; y < 165; ++y) {
        for (int x = 185; x < 215; ++x) {
            const int grey = qGreen(preview.pixel(x, y));
            extreme += grey < 70 || grey > 185;
            ++counted;
        }
    }
    EXPECT_GT(extreme, counted * 3 / 4);
    const int outside = qGreen(preview.pixel(50, 50));
    EXPECT_GT(outside, 90);
    EXPECT_LT(outside, 165);
}

// A loupe drawn by hand is square (a circle's spot), its lens off the spot on
// the side with room; a click on the lens finds it.
TEST(Loupe, DrawnBesideItsSpot_WhereThePictureHasRoom)
{
    const Annotation style{.color = Annotation::kLoupeColor, .round = true, .zoom = 2};
    const Annotation drawn = drawnFrom(Kind::Loupe, {300, 20}, {340, 35}, false, style);
    EXPECT_EQ(drawn.rect, QRectF(300, 20, 40, 40));
    const Annotation placed = placedLoupe(drawn, QRectF(0, 0, 400, 300));
    EXPECT_FALSE(loupeLens(placed).intersects(placed.rect));
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(loupeLens(placed))) << "down and to the left, where it fits";
    EXPECT_EQ(withHandleAt(placed, 2, {360, 70}).rect, QRectF(300, 20, 60, 50)) << "the spot's corners resize it";
    EXPECT_EQ(withHandleAt(placed, 2, {360, 70}).at, placed.at);
    EXPECT_EQ(annotationAt({placed}, loupeLens(placed).center(), 1), std::optional<std::size_t>(0));
}

}  // namespace
}  // namespace pexiltrove
