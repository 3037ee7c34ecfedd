/*
 * Checks the geometry that places one or several pictures on a canvas: the padded area, the card
 * with its bar or bezel, the image box and the drawing scale. One picture goes through compute,
 * several through computeCards, and both read padding, bar, gap and radius as shares of the unit,
 * the canvas's shorter side. The original-size tests work in two steps: the canvas is first
 * derived from the picture, then the layout is computed on that canvas with matching settings. The
 * tests share only constants, so they can run in any order.
 */
#include "editor/render/composition_layout.h"

#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

// Absorbs floating-point rounding only; sums that run over several cards use a looser 1e-6 further
// down.
constexpr double kEps = 1e-9;

// Takes the four edges, not a position and a size: right and bottom are coordinates on the canvas.
void expectRect(const QRectF& actual, double left, double top, double right, double bottom)
{
    EXPECT_NEAR(actual.left(), left, kEps);
    EXPECT_NEAR(actual.top(), top, kEps);
    EXPECT_NEAR(actual.right(), right, kEps);
    EXPECT_NEAR(actual.bottom(), bottom, kEps);
}

// The shorter side makes the unit 1200, so a setting of 0.01 stands for 12 pixels in the
// expectations on this canvas.
const QSizeF kCanvas(1600, 1200);
const QSizeF kLandscape(1000, 500);

// The padding is 0.12 x 1200 = 144 a side, which leaves 1312 x 912. The 2:1 picture is bound by
// the width: scale 1312 / 1000 = 1.312, height 656. Centring puts the top at 144 + (912 - 656) / 2
// = 272.
TEST(CompositionLayout, DefaultSettings_MatchTheWorkedExample)
{
    const auto layout = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{});
    EXPECT_EQ(layout.unit, 1200);
    expectRect(layout.padded, 144, 144, 1456, 1056);
    EXPECT_EQ(layout.titleBar, 0);
    EXPECT_NEAR(layout.box.width(), 1312, kEps);
    EXPECT_NEAR(layout.box.height(), 656, kEps);
    expectRect(layout.card, 144, 272, 1456, 928);
    expectRect(layout.imageBox, 144, 272, 1456, 928);
    EXPECT_NEAR(layout.cornerRadius, 30, kEps);
    EXPECT_NEAR(layout.contentScale, 1.312, kEps);
    EXPECT_EQ(layout.contentShift, QPointF(0, 0));
}

// The bar is 0.034 x 1200 = 40.8 and is taken off the height before fitting, 912 - 40.8 = 871.2.
// The width still binds, so the picture keeps its size. Card and bar are centred together: the top
// is 600 - 696.8 / 2 = 251.6, and the image starts 40.8 lower.
TEST(CompositionLayout, BrowserFrame_AddsTheBarAboveTheImage)
{
    const auto layout = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.browserFrame = true});
    EXPECT_NEAR(layout.titleBar, 40.8, kEps);
    EXPECT_NEAR(layout.available.height(), 871.2, kEps);
    EXPECT_NEAR(layout.box.width(), 1312, kEps);
    EXPECT_NEAR(layout.box.height(), 656, kEps);
    EXPECT_NEAR(layout.card.top(), 251.6, kEps);
    EXPECT_NEAR(layout.card.height(), 696.8, kEps);
    EXPECT_NEAR(layout.imageBox.top(), 292.4, kEps);
}

// Filling takes the larger ratio, 912 / 500 = 1.824 rather than 1.312. The picture is then 1824
// wide in a card of 1312, an overflow of 512. Centred, 256 would be hidden on each side; a shift
// of +256 brings the left edge into view. The height fits exactly, so there is no vertical shift.
TEST(CompositionLayout, FillAlignedLeft_CoversThePaddedAreaAndShowsTheLeftEdge)
{
    const auto layout =
        CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.fill = true, .alignX = -1.0});
    expectRect(layout.card, 144, 144, 1456, 1056);
    EXPECT_NEAR(layout.contentScale, 1.824, kEps);
    EXPECT_NEAR(layout.contentShift.x(), 256, kEps);
    EXPECT_NEAR(layout.contentShift.y(), 0, kEps);
}

// When fitting, alignment moves the card and not the content inside it, hence the zero shift. This
// card already spans the padded width, so only its bottom edge moves, from 928 when centred to
// 1056.
TEST(CompositionLayout, FitAlignment_MovesTheCardWithinThePaddedArea)
{
    const auto left = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.alignX = -1.0, .alignY = 1.0});
    EXPECT_NEAR(left.card.left(), 144, kEps);
    EXPECT_NEAR(left.card.bottom(), 1056, kEps);
    EXPECT_EQ(left.contentShift, QPointF(0, 0));
}

// One and three quarter turns make the content 500 x 1000, and the height binds: 912 / 1000 gives
// a box of 456 x 912. A half turn leaves the axes as they were.
TEST(CompositionLayout, QuarterTurns_SwapTheContentAxes)
{
    for (std::int64_t rotation : {1, 3}) {
        const auto layout = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.rotation = rotation});
        EXPECT_EQ(layout.content, QSizeF(500, 1000));
        EXPECT_LT(layout.box.width(), layout.box.height()) << "portrait box";
    }
    const auto half = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.rotation = 2});
    EXPECT_EQ(half.content, QSizeF(1000, 500));
}

// Crops are shares of the picture's own width: 0.45 x 1000 = 450 is cut on each side and 100
// remains. The source rectangle stays in picture pixels, whatever the canvas.
TEST(CompositionLayout, CropOnBothSides_KeepsTheMiddleTenth)
{
    const auto layout =
        CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.cropLeft = 0.45, .cropRight = 0.45});
    EXPECT_NEAR(layout.source.left(), 450, kEps);
    EXPECT_NEAR(layout.source.width(), 100, 1e-9);
    EXPECT_NEAR(layout.source.height(), 500, kEps);
}

TEST(CompositionLayout, FitWithTheSameAspect_FillsTheAvailableArea)
{
    // A is 1312 x 912 with the default padding.
    const auto layout = CompositionLayout::compute(kCanvas, QSizeF(1312, 912), EditorSettings{});
    EXPECT_NEAR(layout.box.width(), 1312, kEps);
    EXPECT_NEAR(layout.box.height(), 912, kEps);
}

TEST(CompositionLayout, OversizedRadius_ShrinksToHalfTheShorterSide)
{
    // A very wide source makes a flat card; 0.12 u = 144 is more than its half height.
    const auto layout = CompositionLayout::compute(kCanvas, QSizeF(4000, 100), EditorSettings{.radius = 0.12});
    // The width binds at 1312 / 4000 = 0.328, so the card is 32.8 high and the radius is capped at
    // 16.4.
    EXPECT_NEAR(layout.card.height(), 32.8, kEps);
    EXPECT_NEAR(layout.cornerRadius, 16.4, kEps);
}

// "Original size": the canvas follows the picture so that its content is
// drawn one to one, on whole pixels, with the padding (and bar) around it.
TEST(CompositionLayout, OriginalSize_DrawsTheContentOneToOne_OnWholePixels)
{
    // The unit depends on the canvas being sought, so padding is solved for, not added. For 800 x
    // 500 at 0.12 the shorter side is 500 / (1 - 0.24) = 657.9, and the longer 800 + 0.24 x 657.9
    // = 957.9, giving 958 x 658. For the turned case, the crop leaves 800 x 600, turned to 600 x
    // 800, so 600 / 0.8 = 750 and 800 + 150 = 950.
    const struct {
        const char* what;
        QSizeF image;
        EditorSettings settings;
        int density;
        QSize canvas;  // at the density's scale
    } cases[] = {
        {"a wide terminal", {800, 500}, {.padding = 0.12}, 1, {958, 658}},
        {"a tall phone shot", {500, 800}, {.padding = 0.12}, 1, {658, 958}},
        {"a square with a frame", {1000, 1000}, {.padding = 0.2, .browserFrame = true}, 1, {1667, 1724}},
        {"no padding", {801, 333}, {.padding = 0.0}, 1, {801, 333}},
        {"turned and cropped", {1000, 600}, {.padding = 0.1, .cropLeft = 0.1, .cropRight = 0.1, .rotation = 1}, 1, {750, 950}},
        {"at twice the density", {2880, 1800}, {.padding = 0.12}, 2, {1725, 1185}},
    };
    for (const auto& c : cases) {
        const EditorSettings on = c.settings.copyWith({.originalSize = true});
        // At density 2 the picture counts for half its pixels: 2880 x 1800 becomes 1440 x 900, and
        // 900 / 0.76 = 1184.2 is rounded up to 1185.
        const QSize canvas = CompositionLayout::originalCanvas(on, c.image, c.density);
        EXPECT_EQ(canvas, c.canvas) << c.what;
        const EditorSettings followed = CompositionLayout::followingPicture(on, c.image, c.density);
        EXPECT_EQ(QSize(int(followed.width), int(followed.height)), canvas) << c.what;
        // Exported at the density's scale, every picture pixel is one pixel.
        const auto layout = CompositionLayout::compute(QSizeF(canvas * c.density), c.image, on);
        // Must be exactly 1. Rounding the canvas to whole pixels leaves slightly more room than
        // the picture needs, so a plain fit would give a scale just above 1 and resample it.
        EXPECT_EQ(layout.contentScale, 1.0) << c.what;
        EXPECT_EQ(layout.imageBox.topLeft(), layout.imageBox.topLeft().toPoint()) << c.what;
        // Moving the image to a whole pixel may carry it slightly past the padding, so one pixel
        // of slack is allowed.
        EXPECT_GE(layout.imageBox.left(), layout.padded.left() - 1) << c.what << ": the padding is kept";
        EXPECT_LE(layout.imageBox.right(), layout.padded.right() + 1) << c.what;
    }

    // Kept within the canvas's range: a huge picture is drawn smaller, a tiny one gets more room.
    const EditorSettings on{.originalSize = true};
    // One to one this would need about 9263 x 5263. Bringing the width down to 4096 shrinks the
    // height in proportion, to 2327.
    EXPECT_EQ(CompositionLayout::originalCanvas(on, {8000, 4000}), QSize(4096, 2327));
    // The padded size would be about 126 x 106; each side is raised to 256 by itself, so the
    // proportions of the canvas are not kept.
    EXPECT_EQ(CompositionLayout::originalCanvas(on, {100, 80}), QSize(256, 256));
    // Off, the settings' own canvas stands.
    EXPECT_EQ(CompositionLayout::followingPicture(EditorSettings{}, {800, 500}), EditorSettings{});
}

// A browser's bar is the window's; a phone's body is an even bezel round the
// picture, a share of the picture's shorter side, its corners rounded at
// least three bezels; "Original size" and several images make room for either.
TEST(CompositionLayout, Frames_ABrowsersBarIsTheWindows_APhoneIsAnEvenBezel)
{
    const EditorSettings window{.browserFrame = true};
    const auto windowed = CompositionLayout::compute(kCanvas, kLandscape, window);
    // Kind 1 changes the look alone: bar height and image box must equal the plain window's, and
    // no bezel may appear.
    const auto browser = CompositionLayout::compute(kCanvas, kLandscape, window.copyWith({.frameKind = 1, .frameDark = true}));
    EXPECT_EQ(browser.titleBar, windowed.titleBar);
    EXPECT_EQ(browser.imageBox, windowed.imageBox);
    EXPECT_EQ(browser.bezel, 0);

    // Both orientations are needed because the bezel follows the shorter side, which is the height
    // in one case and the width in the other.
    for (const QSizeF image : {kLandscape, QSizeF(500, 1000)}) {
        // With a radius of 0, any rounding seen below can come only from the bezel.
        const EditorSettings phone = window.copyWith({.radius = 0, .frameKind = 2});
        const auto layout = CompositionLayout::compute(kCanvas, image, phone);
        // The bezel depends on the image size and takes room from it, so both are solved together.
        // For the landscape picture the card is 1.05 times the image width: 1312 / 1.05 = 1249.5
        // wide, 624.8 high, bezel 31.2.
        EXPECT_NEAR(layout.bezel, 0.05 * std::min(layout.imageBox.width(), layout.imageBox.height()), 1e-9)
            << "the body grows with the picture";
        EXPECT_EQ(layout.titleBar, 0);
        const double b = layout.bezel;
        // Qt compares QRectF values approximately, so rounding in the adjustment does no harm.
        EXPECT_EQ(layout.card.adjusted(b, b, -b, -b), layout.imageBox);
        EXPECT_NEAR(layout.imageBox.width() / layout.imageBox.height(), image.width() / image.height(), 1e-9);
        EXPECT_TRUE(layout.padded.adjusted(-kEps, -kEps, kEps, kEps).contains(layout.card));
        EXPECT_TRUE(std::abs(layout.card.width() - layout.padded.width()) < kEps ||
                    std::abs(layout.card.height() - layout.padded.height()) < kEps)
            << "the body fills the padded area one way";
        EXPECT_NEAR(layout.cornerRadius, 3 * b, kEps);

        // Original size: one to one inside the body, on whole pixels.
        const EditorSettings on = phone.copyWith({.originalSize = true});
        const QSize canvas = CompositionLayout::originalCanvas(on, image);
        // The canvas must come from the same settings as the layout, or the room kept for the
        // bezel would not match.
        const auto exact = CompositionLayout::compute(QSizeF(canvas), image, on);
        EXPECT_EQ(exact.contentScale, 1.0);
        EXPECT_EQ(exact.imageBox.topLeft(), exact.imageBox.topLeft().toPoint());
        EXPECT_GE(exact.card.left(), exact.padded.left() - 1);
        EXPECT_GE(exact.card.top(), exact.padded.top() - 1);
    }

    // Two phones side by side: each its own body, the gap between bodies.
    const EditorSettings two = window.copyWith({.gap = 0.05, .frameKind = 2});
    const auto cards = CompositionLayout::computeCards(kCanvas, {{kLandscape, {}}, {kLandscape, {}}}, two);
    for (const CompositionLayout& card : cards) {
        const double b = card.bezel;
        EXPECT_NEAR(b, 0.05 * card.imageBox.height(), 1e-9);
        EXPECT_EQ(card.card.adjusted(b, b, -b, -b), card.imageBox);
    }
    EXPECT_NEAR(cards[1].card.left() - cards[0].card.right(), 0.05 * 1200, 1e-6);
    EXPECT_NEAR(cards[1].card.right(), cards[1].padded.right(), 1e-6);
}

// A picture drawn a hair off its own size is drawn at its own size; anything
// more is scaled as asked.
TEST(CompositionLayout, AFitWithinAHairOfOneToOne_IsOneToOne)
{
    // 1000 x 700 less 84 on each side leaves 832 across; the width binds.
    const auto near = CompositionLayout::compute({1000, 700}, {832 * 0.998, 400}, EditorSettings{});
    EXPECT_EQ(near.contentScale, 1.0);
    // Here the fit is about 1.010, too far off to snap, so the enlargement stays.
    const auto off = CompositionLayout::compute({1000, 700}, {832 * 0.99, 400}, EditorSettings{});
    EXPECT_NEAR(off.contentScale, 1 / 0.99, 1e-9);
}

}  // namespace

}  // namespace pexiltrove

namespace pexiltrove {
namespace {

// One arrangement case. The sign of cardAlign picks the edge that is lined up: negative for top or
// left, zero for the centre, positive for bottom or right.
struct Arranged {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and free of spaces and
    // punctuation.
    const char* name;
    Arrangement arrangement;
    std::vector<QSizeF> images;
    double cardAlign;
    bool frame;
};

// Holds no state of its own; it only hands each case to the test body.
class SeveralCards : public testing::TestWithParam<Arranged> {};

// Whatever the arrangement and sizes: one scale for every image, cards the
// gap apart in their rows and columns, lined up by the alignment, and the
// group as large as the padded canvas allows.
TEST_P(SeveralCards, OneScale_GapsApart_AlignedAndFitted)
{
    const Arranged& c = GetParam();
    const EditorSettings s = EditorSettings{}.copyWith(
        {.browserFrame = c.frame, .arrangement = std::int64_t(c.arrangement), .gap = 0.05, .cardAlign = c.cardAlign});
    std::vector<CompositionLayout::Shape> shapes;
    for (const QSizeF& image : c.images) shapes.push_back({image, {}});
    const std::vector<CompositionLayout> cards = CompositionLayout::computeCards(kCanvas, shapes, s);
    // Stops the test on a wrong count, since the code below calls front() and indexes both lists
    // with the same i.
    ASSERT_EQ(cards.size(), c.images.size());
    // The width is the number of columns and the height the number of rows; cards are stored row
    // by row.
    const QSize grid = CompositionLayout::gridOf(c.arrangement, int(c.images.size()));
    const double gap = 0.05 * 1200;
    const QRectF padded = cards.front().padded;
    // Starts as a null rectangle, which a union ignores, so it grows to the bounds of the cards
    // alone.
    QRectF group;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CompositionLayout& card = cards[i];
        EXPECT_NEAR(card.contentScale, cards.front().contentScale, kEps);
        EXPECT_NEAR(card.imageBox.width(), c.images[i].width() * card.contentScale, 1e-6);
        // The bar is a share of the canvas unit, 40.8 here, and does not shrink with the picture's
        // scale.
        EXPECT_NEAR(card.card.height() - card.imageBox.height(), c.frame ? 0.034 * 1200 : 0.0, 1e-6);
        EXPECT_TRUE(padded.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(card.card)) << i;
        group |= card.card;
        // The first card of a row has no neighbour on its left. In a column this skips each card,
        // and the loops further down check the vertical distances.
        if (i % std::size_t(grid.width()) == 0) continue;
        // The next in its row: the gap from the cell before, never less.
        const CompositionLayout& before = cards[i - 1];
        // In a grid a small card may sit inside a wider cell, so the distance can exceed the gap;
        // only a plain row must match it exactly.
        EXPECT_GE(card.card.left() - before.card.right(), gap - 1e-6) << i;
        if (c.arrangement == Arrangement::Row) {
            EXPECT_NEAR(card.card.left() - before.card.right(), gap, 1e-6);
        }
        const auto edge = [&](const QRectF& r) {
            return c.cardAlign < 0 ? r.top() : c.cardAlign > 0 ? r.bottom() : r.center().y();
        };
        EXPECT_NEAR(edge(card.card), edge(before.card), 1e-6) << i;
    }
    // The card above stands one row's length earlier in the list. A single row has as many columns
    // as cards, so this loop does not run for it.
    for (std::size_t i = std::size_t(grid.width()); i < cards.size(); ++i) {
        EXPECT_GE(cards[i].card.top() - cards[i - std::size_t(grid.width())].card.bottom(), gap - 1e-6) << i;
    }
    if (c.arrangement == Arrangement::Column) {
        for (std::size_t i = 1; i < cards.size(); ++i) {
            EXPECT_NEAR(cards[i].card.top() - cards[i - 1].card.bottom(), gap, 1e-6);
            // A column lines its cards up across the other axis, so the same sign now means left,
            // centre or right.
            const auto edge = [&](const QRectF& r) {
                return c.cardAlign < 0 ? r.left() : c.cardAlign > 0 ? r.right() : r.center().x();
            };
            EXPECT_NEAR(edge(cards[i].card), edge(cards[i - 1].card), 1e-6) << i;
        }
    }
    // Fitted: the group meets the padded area on one axis, centred on both.
    EXPECT_TRUE(std::abs(group.width() - padded.width()) < 1e-6 || std::abs(group.height() - padded.height()) < 1e-6);
    EXPECT_NEAR(group.center().x(), padded.center().x(), 1e-6);
    EXPECT_NEAR(group.center().y(), padded.center().y(), 1e-6);
}

// The first case can be followed by hand: two 800-wide pictures and a gap of 60 in 1312 give a
// scale of (1312 - 60) / 1600 = 0.7825. The others mix sizes, so that one shared scale and the
// alignment have something to prove.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, SeveralCards,
    testing::Values(Arranged{"RowOfTwoAlike", Arrangement::Row, {{800, 600}, {800, 600}}, 0, false},
                    Arranged{"RowTopAligned", Arrangement::Row, {{800, 600}, {400, 300}, {600, 900}}, -1, false},
                    Arranged{"RowBottomAlignedFramed", Arrangement::Row, {{800, 600}, {400, 300}}, 1, true},
                    Arranged{"ColumnLeftAligned", Arrangement::Column, {{1200, 300}, {600, 300}}, -1, false},
                    Arranged{"ColumnCentredFramed", Arrangement::Column, {{1200, 300}, {600, 300}, {900, 200}}, 0, true},
                    Arranged{"GridOfFour", Arrangement::Grid, {{800, 600}, {800, 600}, {400, 300}, {800, 500}}, 0, false},
                    Arranged{"GridOfSix", Arrangement::Grid, {{300, 300}, {300, 200}, {200, 300}, {300, 300}, {100, 100}, {300, 300}}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeveralCardsLayout, GridsAndTheirShortLastRow)
{
    // Two columns up to four images, three from five.
    const std::vector<std::pair<int, QSize>> grids{{2, {2, 1}}, {3, {2, 2}}, {4, {2, 2}}, {5, {3, 2}}, {6, {3, 2}}};
    // Three images already take a 2 x 2 grid with one cell empty.
    for (const auto& [count, grid] : grids) EXPECT_EQ(CompositionLayout::gridOf(Arrangement::Grid, count), grid) << count;
    EXPECT_EQ(CompositionLayout::gridOf(Arrangement::Row, 3), QSize(3, 1));
    EXPECT_EQ(CompositionLayout::gridOf(Arrangement::Column, 3), QSize(1, 3));

    // Three alike in a grid: the third stands under the middle of the two above it.
    const EditorSettings s = EditorSettings{}.copyWith({.arrangement = std::int64_t(Arrangement::Grid)});
    const std::vector<CompositionLayout::Shape> three(3, CompositionLayout::Shape{{400, 300}, {}});
    const auto cards = CompositionLayout::computeCards(kCanvas, three, s);
    // The pictures are alike, so the outer edges of the first two cards enclose the upper row
    // evenly and their midpoint is its centre.
    EXPECT_NEAR(cards[2].card.center().x(), (cards[0].card.left() + cards[1].card.right()) / 2.0, 1e-6);

    // Crop and turns are each image's own.
    const std::vector<CompositionLayout::Shape> framed{{{400, 300}, {.rotation = 1}}, {{400, 300}, {.cropLeft = 0.25}}};
    const auto turned = CompositionLayout::computeCards(kCanvas, framed, EditorSettings{});
    EXPECT_EQ(turned[0].content, QSizeF(300, 400));
    EXPECT_EQ(turned[1].content, QSizeF(300, 300));
    EXPECT_EQ(turned[1].source, QRectF(100, 0, 300, 300));

    // One image alone is placed as ever, with its own framing.
    const auto alone = CompositionLayout::computeCards(kCanvas, {{kLandscape, {.rotation = 1}}}, EditorSettings{});
    // The turn is given here through the settings and above through the shape; both routes must
    // lead to the same card.
    const auto single = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{}.copyWith({.rotation = 1}));
    EXPECT_EQ(alone.front().card, single.card);
}

TEST(SeveralCardsLayout, OriginalSize_DrawsEveryImageOneToOne)
{
    const EditorSettings s = EditorSettings{}.copyWith({.browserFrame = true, .originalSize = true, .arrangement = 0});
    const std::vector<CompositionLayout::Shape> shapes{{{800, 600}, {}}, {{640, 400}, {}}};
    // Returns the settings with width and height replaced by a canvas that holds both pictures,
    // their bars, the gap and the padding. The layout below must use this result for canvas and
    // settings alike.
    const EditorSettings following = CompositionLayout::followingPicture(s, shapes);
    const auto cards = CompositionLayout::computeCards(QSizeF(following.width, following.height), shapes, following);
    EXPECT_EQ(cards[0].contentScale, 1.0);
    EXPECT_EQ(cards[0].imageBox.topLeft(), cards[0].imageBox.topLeft().toPoint());
    // The second picture keeps its own 640 x 400 and is not stretched to match its larger
    // neighbour.
    EXPECT_EQ(cards[1].imageBox.size(), QSizeF(640, 400));
}

}  // namespace
}  // namespace pexiltrove
