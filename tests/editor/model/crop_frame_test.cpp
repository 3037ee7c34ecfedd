/*
 * Checks the crop geometry, in which the kept part is a rectangle in fractions of the picture as
 * shown, from 0 to 1 on both axes. kept and withKept convert between that rectangle and the crop
 * settings, which count from the source's sides; dragged and withAspect produce new rectangles.
 * The shown size matters once a shape is held, because equal fractions are unequal lengths in a
 * picture that is not square.
 */
#include "editor/model/crop_frame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pexiltrove {
namespace {

using CropFrame::Handle;

// Compares the four edges with a small tolerance, since the rectangles come out of floating-point
// sums.
void expectRect(const QRectF& actual, const QRectF& expected, const char* what)
{
    EXPECT_NEAR(actual.left(), expected.left(), 1e-6) << what;
    EXPECT_NEAR(actual.top(), expected.top(), 1e-6) << what;
    EXPECT_NEAR(actual.right(), expected.right(), 1e-6) << what;
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1e-6) << what;
}

// The kept part is read and written as it is shown: after a quarter turn the
// source's left edge is the top.
TEST(CropFrame, KeptIsAsShown_AndWritesBackToTheSourcesSides)
{
    const EditorSettings turned{.cropLeft = 0.1, .cropTop = 0.2, .cropRight = 0.05, .cropBottom = 0.0, .rotation = 1};
    // One turn puts the source's bottom on the left, so left is 0.0, top is cropLeft 0.1, right is
    // 1 - cropTop = 0.8 and bottom is 1 - cropRight = 0.95.
    expectRect(CropFrame::kept(turned), QRectF(QPointF(0.0, 0.1), QPointF(0.8, 0.95)), "turned once");
    EXPECT_EQ(CropFrame::withKept(turned, CropFrame::kept(turned)), turned);
    const EditorSettings cut = CropFrame::withKept(turned, QRectF(QPointF(0.3, 0.0), QPointF(1.0, 0.6)));
    EXPECT_DOUBLE_EQ(cut.cropBottom, 0.3) << "the shown left is the source's bottom";
    EXPECT_DOUBLE_EQ(cut.cropRight, 0.4) << "the shown bottom is the source's right";
    EXPECT_DOUBLE_EQ(CropFrame::withKept(EditorSettings{}, QRectF(-0.2, 0, 1.2, 1)).cropLeft, 0.0) << "clamped";
}

TEST(CropFrame, Dragging_EachHandleStopsAtItsLimits)
{
    const QRectF whole(0, 0, 1, 1);
    const QSizeF shown(1600, 900);
    const struct {
        Handle handle;
        QPointF delta;
        QRectF expected;
        const char* what;
    } cases[] = {
        {Handle::Left, {0.2, 0.3}, QRectF(QPointF(0.2, 0), QPointF(1, 1)), "an edge moves on its own axis"},
        {Handle::Left, {0.9, 0}, QRectF(QPointF(0.45, 0), QPointF(1, 1)), "and stops where the cut is largest"},
        {Handle::BottomRight, {-0.3, -0.1}, QRectF(QPointF(0, 0), QPointF(0.7, 0.9)), "a corner moves two edges"},
        {Handle::TopLeft, {-0.5, -0.5}, whole, "never past the picture"},
        {Handle::Move, {0.1, 0.1}, whole, "the whole picture kept cannot move"},
    };
    // Each row starts again from the whole picture, so no drag builds on the one before.
    for (const auto& c : cases) expectRect(CropFrame::dragged(whole, c.handle, c.delta, shown), c.expected, c.what);

    const QRectF middle(QPointF(0.2, 0.2), QPointF(0.7, 0.7));
    // Asked to go 0.5 right, it goes 0.25: the left cut then reaches 0.45, the same largest cut
    // the Left handle stopped at. The upward 0.05 is not limited and is applied in full.
    expectRect(CropFrame::dragged(middle, Handle::Move, {0.5, -0.05}, shown), middle.translated(0.25, -0.05),
               "moved until it meets the right edge, and still along it");
}

TEST(CropFrame, WithAShape_TheShapeIsKeptWhateverIsDragged)
{
    const QSizeF shown(1600, 900);
    const QRectF square = CropFrame::withAspect(1.0, shown);
    // The fractions differ, 0.5625 by 1, but in pixels both sides are 900, so the shape has to be
    // compared in pixels.
    EXPECT_NEAR(square.width() * shown.width(), square.height() * shown.height(), 1e-6);
    expectRect(square, QRectF(0.5 - 0.28125, 0, 0.5625, 1), "the whole height of a wide picture, centred");
    expectRect(CropFrame::withAspect(16.0 / 9.0, shown), QRectF(0, 0, 1, 1), "the picture's own shape keeps it all");

    for (const Handle handle : {Handle::TopLeft, Handle::Right, Handle::Bottom, Handle::BottomLeft}) {
        // The last argument is the width to height ratio to hold; the drags in the test before
        // leave it out, and there each edge moves freely.
        const QRectF moved = CropFrame::dragged(square, handle, {-0.08, -0.05}, shown, 1.0);
        EXPECT_NEAR(moved.width() * shown.width(), moved.height() * shown.height(), 1e-6) << int(handle);
        EXPECT_TRUE(CropFrame::withinLimits(moved)) << int(handle);
        EXPECT_NE(moved, square) << int(handle);
    }
    // Grown past the picture: it stops, square, at the edge it meets.
    const QRectF grown = CropFrame::dragged(square, Handle::BottomRight, {0.4, 0.4}, shown, 1.0);
    EXPECT_NEAR(grown.width() * shown.width(), grown.height() * shown.height(), 1e-6);
    // The square already spans the full height, so there is no room below, and widening alone
    // would break the shape.
    EXPECT_NEAR(grown.bottom(), 1.0, 1e-6);
}

}  // namespace
}  // namespace pexiltrove
