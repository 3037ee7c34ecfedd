#include "editor/render/composition_layout.h"

#include <gtest/gtest.h>

namespace pexiltrove {

namespace {

constexpr double kEps = 1e-9;

void expectRect(const QRectF& actual, double left, double top, double right, double bottom)
{
    EXPECT_NEAR(actual.left(), left, kEps);
    EXPECT_NEAR(actual.top(), top, kEps);
    EXPECT_NEAR(actual.right(), right, kEps);
    EXPECT_NEAR(actual.bottom(), bottom, kEps);
}

const QSizeF kCanvas(1600, 1200);
const QSizeF kLandscape(1000, 500);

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

TEST(CompositionLayout, FillAlignedLeft_CoversThePaddedAreaAndShowsTheLeftEdge)
{
    const auto layout =
        CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.fill = true, .alignX = -1.0});
    expectRect(layout.card, 144, 144, 1456, 1056);
    EXPECT_NEAR(layout.contentScale, 1.824, kEps);
    EXPECT_NEAR(layout.contentShift.x(), 256, kEps);
    EXPECT_NEAR(layout.contentShift.y(), 0, kEps);
}

TEST(CompositionLayout, FitAlignment_MovesTheCardWithinThePaddedArea)
{
    const auto left = CompositionLayout::compute(kCanvas, kLandscape, EditorSettings{.alignX = -1.0, .alignY = 1.0});
    EXPECT_NEAR(left.card.left(), 144, kEps);
    EXPECT_NEAR(left.card.bottom(), 1056, kEps);
    EXPECT_EQ(left.contentShift, QPointF(0, 0));
}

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
    EXPECT_NEAR(layout.card.height(), 32.8, kEps);
    EXPECT_NEAR(layout.cornerRadius, 16.4, kEps);
}

// "Original size": the canvas follows the picture so that its content is
// drawn one to one, on whole pixels, with the padding (and bar) around it.
TEST(CompositionLayout, OriginalSize_DrawsTheContentOneToOne_OnWholePixels)
{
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
        const QSize canvas = CompositionLayout::originalCanvas(on, c.image, c.density);
        EXPECT_EQ(canvas, c.canvas) << c.what;
        const EditorSettings followed = CompositionLayout::followingPicture(on, c.image, c.density);
        EXPECT_EQ(QSize(int(followed.width), int(followed.height)), canvas) << c.what;
        // Exported at the density's scale, every picture pixel is one pixel.
        const auto layout = CompositionLayout::compute(QSizeF(canvas * c.density), c.image, on);
        EXPECT_EQ(layout.contentScale, 1.0) << c.what;
        EXPECT_EQ(layout.imageBox.topLeft(), layout.imageBox.topLeft().toPoint()) << c.what;
        EXPECT_GE(layout.imageBox.left(), layout.padded.left() - 1) << c.what << ": the padding is kept";
        EXPECT_LE(layout.imageBox.right(), layout.padded.right() + 1) << c.what;
    }

    // Kept within the canvas's range: a huge picture is drawn smaller, a tiny one gets more room.
    const EditorSettings on{.originalSize = true};
    EXPECT_EQ(CompositionLayout::originalCanvas(on, {8000, 4000}), QSize(4096, 2327));
    EXPECT_EQ(CompositionLayout::originalCanvas(on, {100, 80}), QSize(256, 256));
    // Off, the settings' own canvas stands.
    EXPECT_EQ(CompositionLayout::followingPicture(EditorSettings{}, {800, 500}), EditorSettings{});
}

// A picture drawn a hair off its own size is drawn at its own size; anything
// more is scaled as asked.
TEST(CompositionLayout, AFitWithinAHairOfOneToOne_IsOneToOne)
{
    // 1000 x 700 less 84 on each side leaves 832 across; the width binds.
    const auto near = CompositionLayout::compute({1000, 700}, {832 * 0.998, 400}, EditorSettings{});
    EXPECT_EQ(near.contentScale, 1.0);
    const auto off = CompositionLayout::compute({1000, 700}, {832 * 0.99, 400}, EditorSettings{});
    EXPECT_NEAR(off.contentScale, 1 / 0.99, 1e-9);
}

}  // namespace

}  // namespace pexiltrove
