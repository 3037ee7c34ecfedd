// A callout: a numbered disc, or a text on a pill, with a tail to the spot it
// points at. Its body and its tip move apart: a drag on the body moves the
// body, the tip has a handle of its own. A numbered one counts among the steps.
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_reach.h"
#include "editor/objects/steps.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pexiltrove {
namespace {

bool numbered(const Annotation& a) { return a.text.isEmpty(); }

// Its body, centred on `at`: a disc for a number, a pill around a text.
QRectF bodyOf(const Annotation& a)
{
    if (numbered(a)) {
        const double radius = stepRadius(a.size);
        return QRectF(a.at.x() - radius, a.at.y() - radius, 2 * radius, 2 * radius);
    }
    QRectF box = TextLayout(a.text, a.size, QPointF(), true).box;
    box.moveCenter(a.at);
    return box;
}

QPainterPath bodyPath(const Annotation& a)
{
    const QRectF body = bodyOf(a);
    QPainterPath path;
    if (numbered(a)) path.addEllipse(body);
    else path.addRoundedRect(body, body.height() / 2, body.height() / 2);
    return path;
}

// The body and a tail from it to the tip, as one shape; no tail while the tip lies in the body.
QPainterPath shapeOf(const Annotation& a)
{
    const QPainterPath body = bodyPath(a);
    if (body.contains(a.to)) return body;
    const QLineF axis(a.at, a.to);
    const QRectF box = bodyOf(a);
    const double half = std::min(box.width(), box.height()) * 0.28;
    const QPointF unit = (a.to - a.at) / std::max(axis.length(), 1e-9);
    const QPointF normal(-unit.y(), unit.x());
    QPainterPath tail;
    tail.moveTo(a.at + normal * half);
    tail.lineTo(a.to);
    tail.lineTo(a.at - normal * half);
    tail.closeSubpath();
    return body.united(tail);
}

double ringOf(const Annotation& a)
{
    return std::max(1.0, a.size / 12);
}

void read(ObjectReader& r, Annotation& a)
{
    a.at = r.point("at");
    a.to = r.point("to");
    if (r.has("text") && r.has("number")) {
        r.refuse(QCoreApplication::translate("AnnotationCodec", "It has “text” or a “number”, not both."));
    }
    if (r.has("text")) a.text = r.text("text");
    a.number = readStepNumber(r);
    a.size = r.number("size", Annotation::kDefaultTextSize, sizeMessage());
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.point("at", a.at);
    w.point("to", a.to);
    if (!a.text.isEmpty()) w.text("text", a.text);
    else if (a.number) w.integer("number", *a.number);
    if (a.size != Annotation::kDefaultTextSize) w.number("size", a.size);
}

void check(ObjectRules& rules, const Annotation& a)
{
    rules.point(a.at, "at");
    rules.point(a.to, "to");
    rules.textLength(a.text, "text");
    if (!a.text.isEmpty() && a.number) rules.refuse(QCoreApplication::translate("AnnotationCodec", "It has “text” or a “number”, not both."));
    rules.stepNumber(a.number);
    rules.aboveZero(a.size, ObjectLimits::kTextSize, "size");
}

QRectF bounds(const Annotation& a)
{
    const double ring = ringOf(a);
    return (bodyOf(a) | QRectF(a.to, QSizeF(0.001, 0.001))).adjusted(-ring, -ring, ring, ring);
}

bool hits(const Annotation& a, QPointF at, double reach, double tolerance)
{
    return bodyOf(a).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(at) ||
           distanceToSegment(at, a.at, a.to) <= reach + ringOf(a);
}

std::vector<QPointF> handles(const Annotation& a) { return {a.to}; }

Annotation withHandle(Annotation a, std::size_t index, QPointF to)
{
    if (index == 0) a.to = to;
    return a;
}

// Held by its body, the body moves and the tip stays; held by the tail, or
// among others, the whole.
Annotation dragged(const Annotation& pressed, QPointF pressedAt, QPointF delta, bool alone)
{
    if (!alone || !bodyOf(pressed).contains(pressedAt)) return movedBy(pressed, delta);
    Annotation a = pressed;
    a.at += delta;
    return a;
}

// From the spot it points at to where its body goes.
Annotation drawn(Annotation a, QPointF start, QPointF end, bool constrain, const QRectF&)
{
    a.to = start;
    a.at = constrain ? constrained(start, end, false) : end;
    return a;
}

void paint(const ObjectPaint& p, const Annotation& a)
{
    if (!touches(bounds(a), p.seen)) return;
    const QColor fill = QColor::fromRgba(a.color);
    // A white ring round body and tail alike: it reads on any picture.
    p.painter.setPen(QPen(Qt::white, ringOf(a), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.painter.setBrush(fill);
    p.painter.drawPath(shapeOf(a));
    if (numbered(a)) {
        paintNumber(p.painter, a.at, stepRadius(a.size), a.size, p.number.value_or(1), fill);
        return;
    }
    const TextLayout text(a.text, a.size, bodyOf(a).topLeft(), true);
    p.painter.setFont(text.font);
    p.painter.setPen(inkOn(fill));
    for (int i = 0; i < text.lines.size(); ++i) {
        p.painter.drawText(text.box.topLeft() + text.pad + QPointF(0, text.ascent + text.lineSpacing * i), text.lines[i]);
    }
}

QString describe(const Annotation& a, std::optional<int> number)
{
    if (!a.text.isEmpty()) return QCoreApplication::translate("ObjectKinds", "Callout: %1").arg(a.text.simplified());
    return number ? QCoreApplication::translate("ObjectKinds", "Callout %1").arg(*number)
                  : QCoreApplication::translate("ObjectKinds", "Callout");
}

}  // namespace

const ObjectKind kinds::kCallout{
    .kind = Annotation::Kind::Callout, .key = "callout", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Callout"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Callout"), .icon = "chat_bubble", .toolKey = Qt::Key_K,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor, .controls = unsigned(StyleControl::Size),
    .holdsText = true, .numbered = numbered,
    .read = read, .write = write, .check = check, .bounds = bounds, .hits = hits, .handles = handles,
    .withHandle = withHandle, .dragged = dragged, .drawn = drawn, .paint = paint, .describe = describe};

}  // namespace pexiltrove
