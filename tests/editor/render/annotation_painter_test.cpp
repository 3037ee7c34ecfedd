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
