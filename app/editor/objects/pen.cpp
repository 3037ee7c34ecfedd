// A freehand stroke: the points a drag went through, drawn smoothed.
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_reach.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace pexiltrove {
namespace {

// The key must be the one write uses, or a saved stroke would not load again.
void read(ObjectReader& r, Annotation& a) { a.points = r.points("points", ObjectLimits::kPenPoints); }
void write(ObjectWriter& w, const Annotation& a) { w.points("points", a.points); }
void check(ObjectRules& rules, const Annotation& a) { rules.points(a.points, "points"); }

QRectF bounds(const Annotation& a)
{
    QRectF box;
    // A box of no width and height is null and a union skips it, so each point gets a sliver of
    // size to count.
    for (const QPointF& p : a.points) box |= QRectF(p, QSizeF(0.001, 0.001));
    const double pad = a.width / 2;
    return box.adjusted(-pad, -pad, pad, pad);
}

bool hits(const Annotation& a, QPointF at, double reach, double)
{
    if (a.points.size() == 1) return distanceToSegment(at, a.points[0], a.points[0]) <= reach;
    // Written as p + 1 < size because size is unsigned: size - 1 would wrap round for a stroke of
    // no points.
    for (std::size_t p = 0; p + 1 < a.points.size(); ++p) {
        if (distanceToSegment(at, a.points[p], a.points[p + 1]) <= reach) return true;
    }
    return false;
}

Annotation drawn(Annotation a, QPointF start, QPointF end, bool, const QRectF&)
{
    // Only the two ends, and Shift changes nothing here.
    a.points = {start, end};
    return a;
}

// Through the middles of its segments.
QPainterPath smoothed(const std::vector<QPointF>& points)
{
    QPainterPath path;
    if (points.empty()) return path;
    path.moveTo(points.front());
    if (points.size() < 3) {
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
        if (points.size() == 1) path.lineTo(points.front());
        return path;
    }
    // Each inner point is a control point, not one the curve passes through. For (0,0), (10,0),
    // (10,10), (20,10) the curve bends toward (10,0) to reach (10,5), then toward (10,10) to reach
    // (15,10), and a line ends it at (20,10). Each middle lies on the line between two controls,
    // so the curves meet without a corner.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    path.lineTo(points.back());
    return path;
}

void paint(const ObjectPaint& p, const Annotation& a)
{
    // Half a width more than what is seen, so the round caps at a cut end stay out of sight.
    const QRectF reach = grown(p.seen, a.width / 2);
    p.painter.setPen(strokeOf(a));
    const QPainterPath stroke = smoothed(a.points);
    // The curve stays within the hull of its points, so their bounds can tell whether it needs
    // cutting.
    p.painter.drawPath(nearby(bounds(a), reach) ? stroke : within(stroke, reach, false));
}

QString describe(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Pen"); }

}  // namespace

// With `numbered` left null, stepNumbers gives a stroke no number and the run of steps goes on
// past it.
const ObjectKind kinds::kPen{
    .kind = Annotation::Kind::Pen, .key = "pen", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Pen"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Pen"), .icon = "gesture", .toolKey = Qt::Key_P,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor, .controls = unsigned(StyleControl::Width),
    .drawnAlong = true,
    .read = read, .write = write, .check = check, .bounds = bounds, .hits = hits, .handles = noHandles,
    .withHandle = noHandle, .dragged = draggedWhole, .drawn = drawn, .paint = paint, .describe = describe};

}  // namespace pexiltrove
