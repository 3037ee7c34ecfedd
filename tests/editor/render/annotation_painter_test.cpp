#include "editor/render/annotation_painter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;

// What a click finds: the topmost object under it, an outlined box only on its
// outline, a filled one anywhere in it, a line near its stroke.
TEST(AnnotationGeometry, AClickFindsTheTopmostObjectUnderIt)
{
    const Annotations objects{
        {.kind = Kind::Rect, .rect = {0, 0, 100, 100}, .width = 4},
        {.kind = Kind::Line, .from = {0, 50}, .to = {100, 50}, .width = 4},
        {.kind = Kind::Ellipse, .rect = {60, 60, 30, 30}, .fill = true},
    };
    const struct {
        QPointF at;
        std::optional<std::size_t> found;
    } cases[] = {
        {{1, 30}, 0},              // on the box's outline
        {{30, 30}, std::nullopt},  // inside an outlined box: nothing
        {{30, 52}, 1},             // by the line's stroke
        {{75, 75}, 2},             // inside a filled ellipse
        {{75, 50}, 1},             // the line, under nothing else
        {{300, 300}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(annotationAt(objects, c.at, 2), c.found) << c.at.x() << "," << c.at.y();
}

// Brought forward, the picked objects pass the next one not picked, as a run;
// sent back, the one below; the selection follows them.
TEST(AnnotationGeometry, RestackedMovesThePickedPastOneNeighbour)
{
    // Objects told apart by their width: 0, 1, 2, 3.
    Annotations objects;
    for (int i = 0; i < 4; ++i) objects.push_back({.kind = Kind::Line, .width = double(i)});
    const struct {
        Selection picked;
        int by;
        std::vector<int> order;
        Selection after;
    } cases[] = {
        {{1}, +1, {0, 2, 1, 3}, {2}},
        {{0, 1}, +1, {2, 0, 1, 3}, {1, 2}},
        {{0, 2}, +1, {1, 0, 3, 2}, {1, 3}},
        {{3}, +1, {0, 1, 2, 3}, {3}},  // on top already
        {{2, 3}, -1, {0, 2, 3, 1}, {1, 2}},
        {{0, 3}, -1, {0, 1, 3, 2}, {0, 2}},
        {{}, +1, {0, 1, 2, 3}, {}},
    };
    for (const auto& c : cases) {
        const Restacked result = restacked(objects, c.picked, c.by);
        std::vector<int> order;
        for (const Annotation& a : result.annotations) order.push_back(int(a.width));
        EXPECT_EQ(order, c.order) << c.by;
        EXPECT_EQ(result.selection, c.after) << c.by;
    }
}

// A band picks up what lies wholly inside it on the view, turned or not, as far as it shows; hand-drawn points keep two decimals.
TEST(AnnotationGeometry, ABandPicksWhatLiesWhollyInside_PointsSnapToHundredths)
{
    const Annotations objects{
        {.kind = Kind::Rect, .rect = {10, 10, 20, 20}, .width = 2},
        {.kind = Kind::Line, .from = {10, 50}, .to = {90, 50}, .width = 2},
    };
    const QRectF everywhere(-1000, -1000, 2000, 2000);
    const struct {
        QTransform toView;
        QRectF band;
        QRectF visible;
        Selection found;
    } cases[] = {
        {{}, {0, 0, 40, 40}, everywhere, {0}},
        {{}, {40, 40, -40, -40}, everywhere, {0}},  // drawn up and left
        {{}, {0, 0, 100, 60}, everywhere, {0, 1}},
        {{}, {0, 20, 100, 40}, everywhere, {1}},    // half a box is not in
        {{}, {0, 20, 100, 40}, {0, 0, 100, 20}, {}},  // the line not shown
        {{}, {0, 40, 70, 20}, {0, 0, 60, 100}, {1}},   // the line's shown part is in
        {QTransform().rotate(90), {-60, 0, 20, 100}, everywhere, {1}},  // turned: the line stands at x = -50
    };
    for (const auto& c : cases) {
        EXPECT_EQ(annotationsWithin(objects, c.toView, c.band, c.visible), c.found) << c.band.x() << "," << c.band.y();
    }

    const Annotation drawn = snapped({.kind = Kind::Pen, .points = {{10.123456, 3.999}}, .width = 4.0049});
    EXPECT_EQ(drawn.points.front(), QPointF(10.12, 4));
    EXPECT_DOUBLE_EQ(drawn.width, 4);
}

// An arrow's end moves alone; a box's corner against the opposite one.
TEST(AnnotationGeometry, HandlesResize_ShiftKeepsLinesAndBoxesTrue)
{
    const Annotation arrow{.kind = Kind::Arrow, .from = {10, 10}, .to = {50, 10}};
    const Annotation moved = withHandleAt(arrow, 1, {50, 40});
    EXPECT_EQ(moved.from, QPointF(10, 10));
    EXPECT_EQ(moved.to, QPointF(50, 40));
    const Annotation box{.kind = Kind::Rect, .rect = {10, 10, 40, 20}};
    EXPECT_EQ(withHandleAt(box, 0, {0, 5}).rect, QRectF(QPointF(0, 5), QPointF(50, 30)));
    EXPECT_EQ(withHandleAt(box, 2, {5, 0}).rect, QRectF(QPointF(5, 0), QPointF(10, 10))) << "past the opposite corner: turned round";
    EXPECT_TRUE(resizeHandles(Annotation{.kind = Kind::Step}).empty());

    const Annotation diagonal = drawnFrom(Kind::Line, {0, 0}, {100, 90}, true, {});
    EXPECT_NEAR(diagonal.to.x(), diagonal.to.y(), 1e-9) << "45°";
    const Annotation flat = drawnFrom(Kind::Arrow, {0, 0}, {100, 10}, true, {});
    EXPECT_NEAR(flat.to.y(), 0, 1e-9) << "level";
    const Annotation square = drawnFrom(Kind::Rect, {10, 10}, {40, 90}, true, {});
    EXPECT_EQ(square.rect.width(), square.rect.height());
    EXPECT_EQ(movedBy(box, {5, -5}).rect, QRectF(15, 5, 40, 20));
}

}  // namespace
}  // namespace pexiltrove
