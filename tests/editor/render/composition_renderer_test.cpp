/*
 * Checks CompositionRenderer::paint by painting small synthetic pictures onto canvases and reading
 * the pixels back. render() turns settings and a source into an image that starts out clear;
 * channelDistance() and maxDistance() then give the largest channel error of one pixel or of a
 * whole picture. Sample points are either worked out beforehand, mostly for a 1600 x 1200 canvas,
 * or taken from CompositionLayout::compute() with a matching canvas and source size, so a change
 * of the layout's proportions moves the points that many tests rely on. The tests share one red
 * 1000 x 500 picture and otherwise keep nothing between them, so they can run in any order.
 */
#include "app_core/image/decoded_image.h"
#include "support/images.h"
#include "editor/render/composition_renderer.h"

#include "editor/render/composition_layout.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

// A source of vertical stripes: each entry is (fraction of the width where it ends, colour).
DecodedImage stripes(QSize size, std::initializer_list<std::pair<double, QRgb>> bands)
{
    return DecodedImage(testimages::stripes(size, bands));
}

// Paints at one unit per pixel: the logical size handed to paint() equals the canvas size, so
// layout coordinates can be used directly as pixel coordinates.
QImage render(const EditorSettings& settings, const DecodedImage& source, QSize size = {1600, 1200},
              CompositionRenderer::Quality quality = CompositionRenderer::Quality::Fast)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting from clear ones makes alpha 0 mean "nothing
    // was painted here", which the transparent tests depend on.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    CompositionRenderer::paint(painter, QSizeF(size), source, settings, quality);
    return canvas;
}

// Takes the largest difference of the four channels, not their sum, so a tolerance of 1 means no
// channel is off by more than 1. QImage::pixel() returns unpremultiplied colours, and those are
// what is compared.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Reports the worst pixel, not an average, so a single misplaced pixel is enough to exceed a small
// tolerance. The loops follow the size of `a`; `b` must be at least as large.
int maxDistance(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) worst = std::max(worst, channelDistance(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

// The alpha byte is 0xFF in these, so comparing a pixel for equality with one of them also checks
// that it is fully opaque.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
const DecodedImage& redLandscape()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for any test. The 2:1 shape matters: on 1600 x 1200 it gives a card from (144, 272) to
    // (1456, 928), from which many sample points below follow.
    static const DecodedImage image = stripes({1000, 500}, {{1.0, kRed}});
    return image;
}

TEST(CompositionRenderer, Gradient_FarCornersGetExactlyTheTwoColours)
{
    const EditorSettings settings;
    const QImage out = render(settings, redLandscape());
    // The default angle starts the gradient at the top right corner and ends it at the bottom
    // left. Pixel centres lie half a pixel inside those corners, hence the tolerance of 1.
    EXPECT_LE(channelDistance(out.pixel(1599, 0), QRgb(settings.colorA)), 1);
    EXPECT_LE(channelDistance(out.pixel(0, 1199), QRgb(settings.colorB)), 1);
    // The shadow lies below the card, not above it.
    EXPECT_LT(qRed(out.pixel(800, 940)), qRed(out.pixel(800, 260)));
}

TEST(CompositionRenderer, GradientAngle_SetsTheDirection)
{
    // From black to white the red channel directly measures the position along the gradient, and
    // without a shadow nothing else darkens the background.
    const EditorSettings base{.colorA = 0xFF000000, .colorB = 0xFFFFFFFF, .shadow = 0.0};
    struct Case {
        double angle;
        QPoint colourAAt;
        QPoint colourBAt;
    };
    // Angles grow clockwise on screen, since y points down: 0 runs left to right, 90 top to
    // bottom. The points are the middles of opposite canvas edges, outside the card.
    const Case cases[] = {
        {0, {0, 600}, {1599, 600}},  {360, {0, 600}, {1599, 600}}, {90, {800, 0}, {800, 1199}},
        {180, {1599, 600}, {0, 600}}, {270, {800, 1199}, {800, 0}},
    };
    for (const auto& c : cases) {
        const QImage out = render(base.copyWith({.angle = c.angle}), redLandscape());
        EXPECT_LE(qRed(out.pixel(c.colourAAt)), 1) << c.angle;
        EXPECT_GE(qRed(out.pixel(c.colourBAt)), 254) << c.angle;
    }
    // A full turn must match no turn in the whole image, not just at the two sampled ends.
    EXPECT_EQ(render(base.copyWith({.angle = 0}), redLandscape()), render(base.copyWith({.angle = 360}), redLandscape()));

    // In between the colours are interpolated linearly over the canvas's full extent.
    const QImage across = render(base.copyWith({.angle = 0}), redLandscape());
    // Sampled at y 10, above the card. The centre of pixel 400 is at 400.5, so the expected red is
    // 255 * 400.5 / 1600 = 63.8.
    EXPECT_NEAR(qRed(across.pixel(400, 10)), 255.0 * 400.5 / 1600.0, 1.5);
    const QImage diagonal = render(base, redLandscape());  // 135 degrees: (1500, -100) to (100, 1300)
    // Projects the pixel centre (1400.5, 100.5) on the axis, whose vector is (-1400, 1400), and
    // divides by the squared length: (139300 + 280700) / 3920000 = 0.107, a red of about 27.
    const double along = ((1400.5 - 1500) * -1400 + (100.5 + 100) * 1400) / (2.0 * 1400 * 1400);
    EXPECT_NEAR(qRed(diagonal.pixel(1400, 100)), 255.0 * along, 1.5);
}

TEST(CompositionRenderer, SolidBackground_IgnoresTheSecondColourAndAngle)
{
    const EditorSettings solid{.colorA = 0xFF123456, .gradient = false};
    const QImage out = render(solid, redLandscape());
    // Two points near opposite corners must match exactly; any remaining gradient would make them
    // differ.
    EXPECT_EQ(out.pixel(5, 5), 0xFF123456u);
    EXPECT_EQ(out.pixel(1594, 1194), 0xFF123456u);
    // The second colour and the angle are changed together and the whole image compared, so
    // neither may affect a single pixel while the gradient is off.
    EXPECT_EQ(out, render(solid.copyWith({.colorB = 0xFF000000, .angle = 10}), redLandscape()));
}

TEST(CompositionRenderer, Transparent_PaintsNoBackgroundButKeepsShadowAndCard)
{
    const QImage out = render(EditorSettings{.transparent = true}, redLandscape());  // gradient stays true
    EXPECT_EQ(qAlpha(out.pixel(5, 5)), 0);
    EXPECT_EQ(out.pixel(800, 600), kRed);
    // The card ends at y 928, so this pixel is 12 px below it. With no background its colour and
    // alpha come from the shadow alone: black, and less than half opaque.
    const QRgb shadow = out.pixel(800, 940);
    EXPECT_GT(qAlpha(shadow), 0);
    EXPECT_LT(qAlpha(shadow), 128);
    EXPECT_EQ(qRed(shadow), 0);

    // The counterpart without a shadow: the same pixel is clear, which proves that the alpha
    // measured above was the shadow's and not the card's.
    const QImage noShadow = render(EditorSettings{.transparent = true, .shadow = 0.0}, redLandscape());
    EXPECT_EQ(qAlpha(noShadow.pixel(800, 940)), 0);
}

TEST(CompositionRenderer, StrongestShadow_IsHalfOpaqueBlackNearTheCard)
{
    // The limit of 128 is half of 255, rounded up. The lower bound keeps a shadow that is too
    // faint, or missing, from passing.
    const QImage out = render(EditorSettings{.transparent = true, .shadow = 1.0}, redLandscape());
    // Just inside the bottom edge of the shifted shape the blur is near its peak: alpha 0.5 at most.
    const int alpha = qAlpha(out.pixel(800, 935));
    EXPECT_GT(alpha, 40);
    EXPECT_LE(alpha, 128);
}

TEST(CompositionRenderer, Corners_AreRoundedUnlessTheRadiusIsZero)
{
    // With neither background nor shadow, the pixels a corner cuts away have alpha 0 instead of
    // some blended colour.
    const EditorSettings flat{.transparent = true, .shadow = 0.0};
    const QImage rounded = render(flat, redLandscape());
    // One pixel inward on both axes from the card's corner at (144, 272): inside the rectangle but
    // outside the arc.
    EXPECT_EQ(qAlpha(rounded.pixel(145, 273)), 0);  // cut away by the 30 px corner
    const QImage square = render(flat.copyWith({.radius = 0.0}), redLandscape());
    // The card spans x 144 to 1456 and y 272 to 928, so (144, 272) and (1455, 927) are its very
    // first and last pixels. Exact red there shows that a square card has no softened edge.
    EXPECT_EQ(square.pixel(144, 272), kRed);
    EXPECT_EQ(square.pixel(1455, 927), kRed);
}

TEST(CompositionRenderer, QuarterTurns_TurnTheContentClockwise)
{
    // The two halves differ in colour, so a turn in the wrong direction swaps the expected
    // colours; a picture of one colour could not show that.
    const DecodedImage halves = stripes({1000, 500}, {{0.5, kRed}, {1.0, kBlue}});
    const EditorSettings plain{.transparent = true, .radius = 0.0, .shadow = 0.0};
    struct Case {
        std::int64_t rotation;
        QRgb top;
        QRgb bottom;
    };
    // Turned right, the left half of the source ends up on top.
    for (const Case& c : {Case{1, kRed, kBlue}, Case{3, kBlue, kRed}}) {
        // Turned, the content is 500 x 1000 and fits the 912 px height at 456 px width, from x 572
        // to 1028. The point at x 500 is therefore outside it, though inside an unturned card.
        const QImage out = render(plain.copyWith({.rotation = c.rotation}), halves);
        // Portrait box: 456 x 912 centred in the padded area.
        EXPECT_EQ(qAlpha(out.pixel(500, 600)), 0) << c.rotation;
        EXPECT_EQ(out.pixel(800, 200), c.top) << c.rotation;
        EXPECT_EQ(out.pixel(800, 1000), c.bottom) << c.rotation;
    }
    // A half turn keeps the landscape box and swaps the sides, so both points lie on the middle
    // row, left and right of the centre.
    const QImage upsideDown = render(plain.copyWith({.rotation = 2}), halves);
    EXPECT_EQ(upsideDown.pixel(300, 600), kBlue);
    EXPECT_EQ(upsideDown.pixel(1300, 600), kRed);
}

TEST(CompositionRenderer, CropOfBothSides_ShowsOnlyTheMiddleTenth)
{
    // Green covers columns 450 to 550, exactly what is left after cropping 0.45 from both sides.
    // Any red or blue means the crop is shifted or has been ignored.
    const DecodedImage three = stripes({1000, 500}, {{0.45, kRed}, {0.55, kGreen}, {1.0, kBlue}});
    // The strip runs from x 708.8 to 891.2, so 712 and 886 test it a few pixels inside its two
    // edges, where a slightly wrong crop would show first.
    const QImage out = render(EditorSettings{.shadow = 0.0, .cropLeft = 0.45, .cropRight = 0.45}, three);
    // 100 x 500 content fits as 182.4 x 912, centred.
    for (int x : {712, 800, 886}) EXPECT_EQ(out.pixel(x, 600), kGreen) << x;
}

TEST(CompositionRenderer, FillAlignment_PicksTheVisiblePartOfTheContent)
{
    // Red takes up just the leftmost tenth, so it appears near the left edge when the content is
    // aligned left (-1) and is cut off when it is centred (0) or aligned right (1).
    const DecodedImage edge = stripes({1000, 500}, {{0.1, kRed}, {1.0, kBlue}});
    const EditorSettings fill{.radius = 0.0, .shadow = 0.0, .fill = true};
    EXPECT_EQ(render(fill.copyWith({.alignX = -1.0}), edge).pixel(150, 600), kRed);
    EXPECT_EQ(render(fill.copyWith({.alignX = 0.0}), edge).pixel(150, 600), kBlue);
    EXPECT_EQ(render(fill.copyWith({.alignX = 1.0}), edge).pixel(150, 600), kBlue);
}

TEST(CompositionRenderer, WindowFrame_DrawsBarButtonsAndTitle)
{
    // The empty title keeps the middle of the bar free of text, so the pixel at x 800 shows the
    // bare bar colour.
    const EditorSettings framed{.browserFrame = true, .frameTitle = QString()};
    const QImage untitled = render(framed, redLandscape());
    // Bar from y 251.6 to 292.4; buttons at x 166.44, 186.024, 205.608.
    EXPECT_EQ(untitled.pixel(800, 272), 0xFFFAF8F4u);
    // The sample points are the button centres rounded to whole pixels, well inside the discs. The
    // tolerance of 2 leaves room for blending.
    EXPECT_LE(channelDistance(untitled.pixel(166, 272), 0xFFE88475), 2);
    EXPECT_LE(channelDistance(untitled.pixel(186, 272), 0xFFE7BF70), 2);
    EXPECT_LE(channelDistance(untitled.pixel(206, 272), 0xFF9CB997), 2);
    // Eight pixels below the bar's lower edge the picture must begin, not more bar.
    EXPECT_EQ(untitled.pixel(800, 300), kRed);

    const QImage titled = render(framed.copyWith({.frameTitle = QStringLiteral("Made with care")}), redLandscape());
    // Counts the pixels around the bar's centre that differ from the bar colour. The low threshold
    // proves that text was drawn there without depending on the exact glyph shapes.
    int inked = 0;
    for (int x = 700; x < 900; ++x) {
        for (int y = 262; y < 283; ++y) inked += titled.pixel(x, y) != 0xFFFAF8F4u;
    }
    EXPECT_GT(inked, 50);
}

// The dark bar, a browser's address field with its address, and a phone's
// body round the picture with its camera beside a wide one, above a tall one.
TEST(CompositionRenderer, DarkWindow_BrowserWithItsAddress_PhoneBody)
{
    const EditorSettings framed{.browserFrame = true, .frameTitle = QString()};
    EXPECT_EQ(render(framed.copyWith({.frameDark = true}), redLandscape()).pixel(800, 272), 0xFF2B2A2Eu);

    // The bar as the window's (y 251.6 to 292.4); the field from x 236.2 to 1431.5, y 258.9 to 285.1.
    const EditorSettings browser = framed.copyWith({.frameKind = 1, .frameUrl = QString()});
    const QImage empty = render(browser, redLandscape());
    // Three points tell the field from the bar: (800, 272) is inside the field, (800, 254) lies
    // between the bar's top at 251.6 and the field's at 258.9, and x 1445 is past the field's
    // right end at 1431.5.
    EXPECT_EQ(empty.pixel(800, 272), 0xFFECE9E4u);
    EXPECT_EQ(empty.pixel(800, 254), 0xFFFAF8F4u);
    EXPECT_EQ(empty.pixel(1445, 272), 0xFFFAF8F4u);
    EXPECT_LE(channelDistance(empty.pixel(166, 272), 0xFFE88475), 2) << "the buttons stay";
    const QImage addressed = render(browser.copyWith({.frameUrl = QStringLiteral("example.com/docs")}), redLandscape());
    int inked = 0;
    // The address stands at the left of the field, so the search begins just inside the field's
    // edge at 236.2, not around the middle as for a window title.
    for (int x = 240; x < 500; ++x) {
        for (int y = 262; y < 283; ++y) inked += addressed.pixel(x, y) != 0xFFECE9E4u;
    }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(render(browser.copyWith({.frameDark = true}), redLandscape()).pixel(800, 272), 0xFF1D1C20u);

    const EditorSettings phone = framed.copyWith({.shadow = 0, .frameKind = 2});
    for (const bool wide : {true, false}) {
        // One branch is an lvalue and the other a temporary, so the conditional yields a temporary
        // copy even for the wide picture. Binding it to a const reference keeps it alive to the
        // end of the loop body.
        const DecodedImage& image = wide ? redLandscape() : stripes({500, 1000}, {{1.0, kRed}});
        const CompositionLayout layout = CompositionLayout::compute(QSizeF(1600, 1200), QSizeF(image.size()), phone);
        const QImage shown = render(phone, image);
        const double b = layout.bezel;
        // Both points lie half a bezel in from the card's edge, in the middle of the phone's body:
        // one at the left, one at the top. One must show the camera and the other the plain body,
        // and which is which depends on the picture's shape.
        const QPoint beside(int(layout.card.left() + b / 2), int(layout.card.center().y()));
        const QPoint above(int(layout.card.center().x()), int(layout.card.top() + b / 2));
        EXPECT_EQ(shown.pixel(wide ? beside : above), 0xFF9A9CA3u) << "the camera, " << wide;
        EXPECT_EQ(shown.pixel(wide ? above : beside), 0xFFE2E3E7u) << "the body, " << wide;
        EXPECT_EQ(shown.pixel(layout.imageBox.center().toPoint()), kRed);
        EXPECT_EQ(shown.pixel(int(layout.imageBox.left()) + 1, int(layout.imageBox.center().y())), kRed) << "the screen starts inside the bezel";
    }
}

TEST(CompositionRenderer, WindowButtons_StayWholeInsideLargeCorners_AndDoNotMoveBelowThem)
{
    // The radii lie on both sides of the point where the corner's arc would reach the first
    // button. Up to 0.045 the buttons must stay put; from 0.06 on they must move right.
    const struct {
        double radius;
        bool moves;
    } cases[] = {{0.025, false}, {0.045, false}, {0.06, true}, {0.09, true}, {0.12, true}};
    for (const auto& c : cases) {
        const EditorSettings framed{.radius = c.radius, .browserFrame = true, .frameTitle = QString()};
        const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {1000, 500}, framed);
        EXPECT_EQ(layout.buttonShift > 0, c.moves) << c.radius;
        // Every point of every button's rim is inside the rounded card.
        const double r = layout.titleBar;
        const double R = layout.cornerRadius;
        const QPointF arcCentre = layout.card.topLeft() + QPointF(R, R);
        // Repeats the button geometry in units of the bar height: centres at 0.55, 1.03 and 1.51,
        // radius 0.13. For a 40.8 px bar without a shift that puts the centres 22.4, 42.0 and 61.6
        // px from the card's left edge. These factors must match the ones used for drawing.
        for (int i = 0; i < 3; ++i) {
            const QPointF centre(layout.card.left() + layout.buttonShift + (0.55 + 0.48 * i) * r,
                                 layout.card.top() + r / 2);
            // 72 steps of 5 degrees go once round the rim.
            for (int step = 0; step < 72; ++step) {
                const double angle = step * 5 * std::numbers::pi / 180;
                const QPointF rim = centre + 0.13 * r * QPointF(std::cos(angle), std::sin(angle));
                // The arc limits points that are both left of and above its centre. Elsewhere the
                // card's edge is straight, and the distance to the arc's centre says nothing about
                // being inside.
                if (rim.x() < arcCentre.x() && rim.y() < arcCentre.y()) {
                    EXPECT_LE(std::hypot(rim.x() - arcCentre.x(), rim.y() - arcCentre.y()), R + 1e-9)
                        << c.radius << " button " << i;
                }
            }
        }
        // And drawn: each button's colour is there in the output.
        const QImage image = render(framed, redLandscape());
        for (int i = 0; i < 3; ++i) {
            const QRgb colour = std::array{0xFFE88475u, 0xFFE7BF70u, 0xFF9CB997u}[std::size_t(i)];
            // Here the shift is part of the expected position, so a shift that is computed but not
            // used in drawing fails.
            const QPoint centre((layout.card.left() + layout.buttonShift + (0.55 + 0.48 * i) * r),
                                (layout.card.top() + r / 2));
            EXPECT_LE(channelDistance(image.pixel(centre), colour), 2) << c.radius << " button " << i;
        }
    }
}

TEST(CompositionRenderer, ImageCorners_AreAntiAliased_StraightEdgesStayWholePixels)
{
    // White image, black background, no shadow: any grey pixel is partial coverage.
    const DecodedImage white = stripes({1000, 500}, {{1.0, 0xFFFFFFFF}});
    const EditorSettings dark{.colorA = 0xFF000000, .gradient = false, .radius = 0.12, .shadow = 0.0};
    for (const bool framed : {false, true}) {
        const EditorSettings s = dark.copyWith({.browserFrame = framed, .frameTitle = QString()});
        const QImage out = render(s, white);
        const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {1000, 500}, s);
        const double R = layout.cornerRadius;
        const QRectF& c = layout.card;
        // With a frame the bar forms the two top corners, not the picture, so the picture's own
        // rounding is checked at the bottom corners alone.
        std::vector<QRectF> corners{QRectF(c.left(), c.bottom() - R, R, R), QRectF(c.right() - R, c.bottom() - R, R, R)};
        if (!framed) {
            corners.emplace_back(c.left(), c.top(), R, R);
            corners.emplace_back(c.right() - R, c.top(), R, R);
        }
        for (const QRectF& corner : corners) {
            int partial = 0;
            const QRect pixels = corner.toAlignedRect();
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const int red = qRed(out.pixel(x, y));
                    // Values near 0 and 255 count as plain background or picture, so small
                    // rounding errors are not taken for smoothing.
                    partial += red > 8 && red < 247;
                }
            // An arc of radius R crosses about R rows and R columns, so a smooth edge leaves more
            // than R partly covered pixels, while a hard one leaves none.
            EXPECT_GT(partial, int(R)) << "framed " << framed << " corner at " << corner.x() << "," << corner.y();
        }
        // Nothing of the image outside the card: the corner point itself is background.
        EXPECT_EQ(qRed(out.pixel(int(c.left()) + 1, int(c.top() + std::min(R, layout.titleBar + 3)))), 0) << framed;
        // The straight left edge, halfway down: black, then white, nothing between.
        const int y = int(c.center().y());
        // Five pixels across the card's left edge. A grey one among them would mean that the
        // straight edge is smeared over two pixel columns.
        for (int x = int(c.left()) - 2; x <= int(c.left()) + 2; ++x) {
            const int red = qRed(out.pixel(x, y));
            EXPECT_TRUE(red == 0 || red == 255) << "framed " << framed << " x " << x << " red " << red;
        }
    }
}

TEST(CompositionRenderer, TitleBar_TopRowCoveredByItsShare_NoBarRowUnderATransparentImage)
{
    // Bar from y 251.6: the first row is 40 % bar over the background.
    const EditorSettings framed{.colorA = 0xFF000000, .gradient = false, .shadow = 0.0, .browserFrame = true,
                                .frameTitle = QString()};
    const QImage out = render(framed, redLandscape());
    const int bar = qRed(0xFFFAF8F4);
    // On a black background red is proportional to coverage. Row 251 spans y 251 to 252 and the
    // bar starts at 251.6, so it covers 0.4 of the row.
    EXPECT_NEAR(qRed(out.pixel(800, 251)) / double(bar), 0.4, 0.05);

    // An image whose top rows are clear, on a clear background: under the bar's
    // end there is nothing of the bar.
    QImage clearTop(1000, 500, QImage::Format_ARGB32_Premultiplied);
    clearTop.fill(kRed);
    // At 1.312 output pixels per source pixel the 20 clear rows are about 26 px high, so the rows
    // right under the bar have no picture to hide a leftover of it.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 1000; ++x) clearTop.setPixel(x, y, 0);
    const QImage see = render(framed.copyWith({.transparent = true}), DecodedImage(clearTop));
    const CompositionLayout layout = CompositionLayout::compute({1600, 1200}, {1000, 500}, framed);
    // The first row whose centre is at or below the picture's top edge: ceil(292.4 - 0.5) = 292,
    // with its centre at 292.5. That row belongs to the picture and must be clear, although the
    // bar's geometric end at 292.4 lies within it; row 291 is still fully bar.
    const int firstImageRow = int(std::ceil(layout.imageBox.top() - 0.5));
    EXPECT_EQ(qAlpha(see.pixel(800, firstImageRow)), 0);
    EXPECT_EQ(qAlpha(see.pixel(800, firstImageRow - 1)), 255) << "the bar's last row";
}

TEST(CompositionRenderer, BarAndImage_MeetWithoutASeam)
{
    // A 1000 x 501 source on 1000 x 1000 puts the bar's lower edge at y 326.62:
    // the pixel row it crosses must be fully covered, by the bar or the image.
    const DecodedImage white = stripes({1000, 501}, {{1.0, 0xFFFFFFFF}});
    // Black behind a nearly white bar and a white picture makes the smallest gap in coverage
    // visible.
    const EditorSettings framed{.colorA = 0xFF000000, .gradient = false, .shadow = 0.0, .browserFrame = true,
                                .frameTitle = QString()};
    const QImage out = render(framed, white, {1000, 1000});
    // The card reaches from x 120 to 880, so the points include both sides as well as the middle.
    // If bar and picture were each blended by their share of row 326, 0.62 and 0.38, black would
    // shine through: 250 * 0.62 * 0.62 + 255 * 0.38 is about 193, well under 245.
    for (int x : {122, 125, 500, 877}) {
        const QRgb pixel = out.pixel(x, 326);
        EXPECT_EQ(qAlpha(pixel), 255) << x;
        EXPECT_GE(qRed(pixel), 245) << x;
    }
}

TEST(CompositionRenderer, SameSettingsAtFourTimesTheSize_GiveTheSamePicture)
{
    const DecodedImage source = stripes({900, 600}, {{0.3, kRed}, {0.7, 0xFFFFCC00}, {1.0, kBlue}});
    // Frame, title, shadow and a quarter turn together, so that a part sized in fixed pixels
    // instead of relative to the canvas shows up.
    const EditorSettings settings{.browserFrame = true, .frameTitle = QStringLiteral("Scale"), .rotation = 1};
    const QImage small = render(settings, source, {400, 300});
    const QImage large = render(settings, source, {1600, 1200});
    // Two halvings bring 1600 x 1200 down to 400 x 300, averaging the large picture to the size of
    // the small one.
    const QImage reduced = halveImage(halveImage(large));
    ASSERT_EQ(reduced.size(), small.size());
    double total = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) total += channelDistance(small.pixel(x, y), reduced.pixel(x, y));
    // The mean error is limited here, not the worst one: edges and small text may differ
    // noticeably in single pixels, whereas a shifted or wrongly sized part raises the mean.
    EXPECT_LT(total / (400 * 300), 1.5);
}

TEST(CompositionRenderer, CallersTransformAndClip_SurviveAndAreRespected)
{
    QImage canvas(500, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.translate(50, 50);
    // The clip is set after the translation and so is in translated units: on the canvas it covers
    // x 50 to 250 and y 50 to 350.
    painter.setClipRect(QRectF(0, 0, 200, 300));
    // Recorded after the caller's own set-up and before paint(), so the comparison below shows
    // whether paint() left the painter as it found it.
    const QTransform transform = painter.transform();
    const QRegion clip = painter.clipRegion();
    CompositionRenderer::paint(painter, QSizeF(400, 300), redLandscape(), EditorSettings{});
    EXPECT_EQ(painter.transform(), transform);
    EXPECT_EQ(painter.clipRegion(), clip);
    EXPECT_TRUE(painter.hasClipping());
    painter.end();
    // On the canvas the target covers x 50 to 450, so (60, 60) is inside both target and clip,
    // while x 300 is inside the target but beyond the clip's end at 250.
    EXPECT_NE(qAlpha(canvas.pixel(60, 60)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(300, 60)), 0);  // outside the caller's clip
    EXPECT_EQ(qAlpha(canvas.pixel(20, 20)), 0);   // outside the translated target
}

using Quality = CompositionRenderer::Quality;

TEST(CompositionRenderer, FineQuality_ChangesHowTheImageIsSampled_NotWhereItLies)
{
    // A flat image shrunk: the fine path must cover exactly the same pixels,
    // corners and seams included, with the same colour.
    const DecodedImage flat = stripes({2000, 1000}, {{1.0, 0xFF3366CC}});
    // Large corners and a shadow give many partly covered pixels, where a difference in geometry
    // between the two qualities would show most.
    const EditorSettings base{.radius = 0.12, .shadow = 0.5};
    for (const EditorSettings& s :
         {base, base.copyWith({.browserFrame = true, .frameTitle = QString(), .rotation = 1}),
          base.copyWith({.cropLeft = 0.1, .cropBottom = 0.2, .rotation = 2, .fill = true, .alignX = 1.0}),
          base.copyWith({.transparent = true, .radius = 0.0, .rotation = 3})}) {
        // On a flat colour resampling cannot change a value, so a difference above rounding means
        // different coverage. The settings run through all four rotations, with frame, crop, fill
        // and square corners spread among them.
        EXPECT_LE(maxDistance(render(s, flat, {800, 600}, Quality::Fast), render(s, flat, {800, 600}, Quality::Fine)), 1)
            << s.rotation;
    }
}

TEST(CompositionRenderer, FineQuality_AveragesFineDetailWithoutMoire)
{
    // Columns black, white, white: shrunk about 3 times, each pixel covers
    // roughly one black column whatever its phase, so the grey barely varies.
    QImage pattern(2000, 1000, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 2000; ++x) {
        // One black column in three gives a mean of 255 * 2 / 3 = 170, the middle of the range
        // accepted below. Picking single source columns without averaging would give values near 0
        // and 255 instead.
        const QRgb colour = x % 3 == 0 ? 0xFF000000 : 0xFFFFFFFF;
        for (int y = 0; y < 1000; ++y) pattern.setPixel(x, y, colour);
    }
    const DecodedImage source(pattern);
    const EditorSettings s{.shadow = 0.0};
    const CompositionLayout layout = CompositionLayout::compute({800, 600}, {2000, 1000}, s);
    const QImage out = render(s, source, {800, 600}, Quality::Fine);
    // Keeps 30 px away from the edges, so that rounded corners and partly covered border pixels do
    // not count as variation.
    const QRect inside = layout.imageBox.toAlignedRect().adjusted(30, 30, -30, -30);
    int low = 255, high = 0;
    // The pattern is the same in every source row, so one output row is enough to find the
    // extremes.
    for (int x = inside.left(); x <= inside.right(); ++x) {
        low = std::min(low, qGreen(out.pixel(x, inside.center().y())));
        high = std::max(high, qGreen(out.pixel(x, inside.center().y())));
    }
    EXPECT_GE(low, 140);
    EXPECT_LE(high, 200);
}

TEST(CompositionRenderer, OnADeviceWithAPixelRatio_TheSamePictureAsAtTwiceTheScale)
{
    const DecodedImage source = stripes({1500, 1000}, {{0.3, kRed}, {0.7, 0xFFFFCC00}, {1.0, kBlue}});
    const EditorSettings s{.radius = 0.12, .browserFrame = true, .frameTitle = QString()};
    for (const Quality quality : {Quality::Fast, Quality::Fine}) {
        // Both canvases have 800 x 600 real pixels for a 400 x 300 target. One gets there through
        // the painter's scale, the other through the device's pixel ratio; a renderer that looked
        // at just one of them would differ in sharpness or position.
        QImage scaled(800, 600, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        QPainter byScale(&scaled);
        byScale.scale(2, 2);
        CompositionRenderer::paint(byScale, QSizeF(400, 300), source, s, quality);
        byScale.end();
        QImage retina(800, 600, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that painting begins in logical units of 400 x 300.
        // Pixel access by maxDistance() still counts real pixels.
        retina.setDevicePixelRatio(2);
        retina.fill(Qt::transparent);
        QPainter byRatio(&retina);
        CompositionRenderer::paint(byRatio, QSizeF(400, 300), source, s, quality);
        byRatio.end();
        EXPECT_LE(maxDistance(scaled, retina), 1) << int(quality);
    }
}

}  // namespace

}  // namespace pexiltrove

namespace pexiltrove {
namespace {

// The objects over the picture sit on its pixels: a filled square drawn at
// source pixels lands where the same square painted into the image lands,
// cropped, turned and scaled with it; where the crop cut, it is gone.
TEST(CompositionRenderer, Annotations_LandOnTheSourcePixels_TurnedCroppedAndClipped)
{
    QImage plain(200, 120, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::white);
    QImage marked = plain;
    // The painter is a temporary that ends with this statement, so `marked` is complete
    // afterwards. Painting detaches it from `plain`, which stays white.
    QPainter(&marked).fillRect(QRect(40, 30, 50, 40), QColor(0xE5, 0x38, 0x3B));
    // The same rectangle and colour as painted into `marked`. The tiny line width keeps the
    // outline from making the filled square noticeably larger.
    const Annotations square{{.kind = Annotation::Kind::Rect, .rect = QRectF(40, 30, 50, 40), .color = 0xFFE5383B,
                              .width = 0.001, .fill = true}};
    // Ends at source pixel 12 in both directions, while the crop tested below removes 0.1 * 200 =
    // 20 columns and 0.15 * 120 = 18 rows, so nothing of it may remain.
    const Annotations cutAway{{.kind = Annotation::Kind::Rect, .rect = QRectF(2, 2, 10, 10), .color = 0xFF00FF00, .fill = true}};
    const DecodedImage plainImage(plain);
    const DecodedImage markedImage(marked);
    for (const EditorSettings& settings : {EditorSettings{.width = 800, .height = 600, .shadow = 0},
                                           EditorSettings{.width = 800, .height = 600, .shadow = 0, .cropLeft = 0.1,
                                                          .cropTop = 0.15, .rotation = 1},
                                           EditorSettings{.width = 800, .height = 600, .shadow = 0, .browserFrame = true,
                                                          .cropRight = 0.2, .rotation = 3, .fill = true}}) {
        QImage drawn(800, 600, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            CompositionRenderer::paint(painter, QSizeF(800, 600), plainImage, settings, CompositionRenderer::Quality::Fast,
                                       nullptr, &square);
        }
        const QImage expected = render(settings, markedImage, {800, 600});
        // The red part of each: the same place, up to the filtering of the picture's edges.
        const auto redBounds = [](const QImage& image) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // The mark is (229, 56, 59). Blended with white, a pixel passes from about 64
                    // % coverage on, so faint edge pixels do not widen the bounds.
                    const QRgb p = image.pixel(x, y);
                    // Uniting with an empty rectangle gives the other one, so the first match
                    // starts the bounds.
                    if (qRed(p) > 200 && qGreen(p) < 130 && qBlue(p) < 130) bounds |= QRect(x, y, 1, 1);
                }
            }
            return bounds;
        };
        const QRect got = redBounds(drawn);
        const QRect want = redBounds(expected);
        // Without this, two pictures that both lack the square would have equal empty bounds and
        // pass.
        ASSERT_FALSE(want.isEmpty());
        // Two output pixels are less than one source pixel, which is about 3.3 output pixels wide
        // in the uncropped case.
        EXPECT_LE(std::abs(got.left() - want.left()), 2) << "rotation " << settings.rotation;
        EXPECT_LE(std::abs(got.top() - want.top()), 2) << "rotation " << settings.rotation;
        EXPECT_LE(std::abs(got.right() - want.right()), 2) << "rotation " << settings.rotation;
        EXPECT_LE(std::abs(got.bottom() - want.bottom()), 2) << "rotation " << settings.rotation;

        // True for the second settings alone, the one whose crop removes the small green square.
        if (settings.cropLeft > 0) {
            QImage clipped(800, 600, QImage::Format_ARGB32_Premultiplied);
            clipped.fill(Qt::transparent);
            QPainter painter(&clipped);
            CompositionRenderer::paint(painter, QSizeF(800, 600), plainImage, settings, CompositionRenderer::Quality::Fast,
                                       nullptr, &cutAway);
            painter.end();
            // Compared exactly: an object wholly outside the crop must not change even one edge
            // pixel.
            EXPECT_EQ(clipped, render(settings, plainImage, {800, 600})) << "an object where the crop cut is not drawn";
        }
    }
}

}  // namespace
}  // namespace pexiltrove
