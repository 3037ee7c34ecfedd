// Arrows and lines: from one point to another, an arrow with its head at the second.
#include "editor/objects/kinds.h"
#include "editor/objects/lines.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_reach.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pexiltrove {

double arrowHeadLength(double width)
{
    // Four stroke widths, but at least 12, so a thin arrow keeps a visible head: a width of 2
    // gives 12, a width of 5 gives 20.
    return std::max(4.0 * width, 12.0);
}

namespace {

void read(ObjectReader& r, Annotation& a)
{
    a.from = r.point("from");
    a.to = r.point("to");
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.point("from", a.from);
    w.point("to", a.to);
}

void check(ObjectRules& rules, const Annotation& a)
{
    rules.point(a.from, "from");
    rules.point(a.to, "to");
}

// `head` is what sticks out sideways beyond the stroke. The rectangle is normalized before it
// grows: for a line drawn up or to the left its size is negative, and the same adjustment would
// shrink it.
QRectF boundsOf(const Annotation& a, double head)
{
    const double pad = a.width / 2 + head;
    return QRectF(a.from, a.to).normalized().adjusted(-pad, -pad, pad, pad);
}
// Half the head's length, because paintArrow spreads the head that far to each side of the line. A
// width of 4 gives a head of 16 and a margin of 2 + 8 = 10.
QRectF arrowBounds(const Annotation& a) { return boundsOf(a, arrowHeadLength(a.width) / 2); }
QRectF lineBounds(const Annotation& a) { return boundsOf(a, 0); }

// Measured to the segment, not the endless line, so a point past an end counts by its distance to
// that end. The arrow's head gets no test of its own.
bool hits(const Annotation& a, QPointF at, double reach, double) { return distanceToSegment(at, a.from, a.to) <= reach; }

// The order is what withHandle's index means: 0 is the start, and any other index moves the end.
std::vector<QPointF> handles(const Annotation& a) { return {a.from, a.to}; }

Annotation withHandle(Annotation a, std::size_t index, QPointF to)
{
    (index == 0 ? a.from : a.to) = to;
    return a;
}

Annotation drawn(Annotation a, QPointF start, QPointF end, bool constrain, const QRectF&)
{
    a.from = start;
    // Constrained, the line keeps its length and turns to the nearest multiple of 45°.
    a.to = constrain ? constrained(start, end, false) : end;
    return a;
}

void paintArrow(const ObjectPaint& p, const Annotation& a)
{
    const QLineF line(a.from, a.to);
    // Without a length there is no direction, and the division for `unit` below would be by zero.
    if (line.length() <= 0) return;
    // On a short arrow the head shrinks to the line, so its base never lies behind the start: a
    // line of 10 at width 4 gets a head of 10, not 16.
    const double head = std::min(arrowHeadLength(a.width), line.length());
    const QLineF back = QLineF(a.to, a.from);
    // `unit` points from the tip back to the start, so adding it to `a.to` goes backwards along
    // the arrow.
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = a.to + unit * head;
    p.painter.setPen(strokeOf(a));
    // The shaft ends inside the head, short of the tip, or its round cap would blunt the point.
    // With a width of 5 the head is 20 long and the shaft stops 16 from the tip; its cap reaches
    // 2.5 further, where the head is still wide enough to hide it.
    drawLineWithin(p.painter, QLineF(a.from, a.to + unit * (head * 0.8)), p.seen, a.width);
    QPainterPath tip;
    tip.moveTo(a.to);
    tip.lineTo(base + normal * head * 0.5);
    tip.lineTo(base - normal * head * 0.5);
    tip.closeSubpath();
    if (!touches(tip.controlPointRect(), p.seen)) return;
    // The head is filled without an outline; a stroke round it would carry it past the tip and
    // past the margin arrowBounds allows.
    p.painter.setPen(Qt::NoPen);
    p.painter.setBrush(QColor::fromRgba(a.color));
    p.painter.drawPath(tip);
}

// There is no head to hide a cap here, so the shaft runs the full length between both points.
void paintLine(const ObjectPaint& p, const Annotation& a)
{
    p.painter.setPen(strokeOf(a));
    drawLineWithin(p.painter, QLineF(a.from, a.to), p.seen, a.width);
}

QString describeArrow(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Arrow"); }
QString describeLine(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Line"); }

}  // namespace

namespace kinds {

const ObjectKind kArrow{
    .kind = Annotation::Kind::Arrow, .key = "arrow", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Arrow"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Arrow"), .icon = "north_east", .toolKey = Qt::Key_A,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor, .controls = unsigned(StyleControl::Width),
    .read = read, .write = write, .check = check, .bounds = arrowBounds, .hits = hits, .handles = handles,
    .withHandle = withHandle, .dragged = draggedWhole, .drawn = drawn, .paint = paintArrow, .describe = describeArrow};

// Shares all its editing with the arrow; only the margin in its bounds and the painting differ,
// beside its names, icon and key.
const ObjectKind kLine{
    .kind = Annotation::Kind::Line, .key = "line", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Line"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Line"), .icon = "horizontal_rule", .toolKey = Qt::Key_L,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor, .controls = unsigned(StyleControl::Width),
    .read = read, .write = write, .check = check, .bounds = lineBounds, .hits = hits, .handles = handles,
    .withHandle = withHandle, .dragged = draggedWhole, .drawn = drawn, .paint = paintLine, .describe = describeLine};

}  // namespace kinds
}  // namespace pexiltrove
