/*
 * Holds the geometry and drawing that several kinds of object share. The first half gives pens,
 * readable ink, distances, edge points and text measures to the painting and hit tests. The second
 * half moves and reshapes annotations, and many of its functions have the signatures an ObjectKind
 * row expects, so a row can name them directly. Those that change an annotation work on a copy and
 * return it. Handle indices follow the corner order of cornersOf throughout.
 */
#include "editor/objects/object_geometry.h"

#include "app_core/typeface.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pexiltrove {

QPen strokeOf(const Annotation& a)
{
    return QPen(QColor::fromRgba(a.color), a.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor inkOn(QColor fill)
{
    // Green weighs most and blue least, as the eye sees them. Pure yellow comes to 0.93 and gets
    // dark ink, pure red to 0.21 and gets white. Alpha plays no part.
    const double luminance = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
    return luminance > 0.6 ? QColor(0x17, 0x24, 0x42) : QColor(Qt::white);
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // The foot of the perpendicular, held between both ends; a segment without length counts as
    // the point `a`. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, held to 1, and so a
    // distance of 5.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

QPointF edgeToward(const QRectF& box, bool round, QPointF to)
{
    const QPointF c = box.center();
    const QPointF d = to - c;
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    if (std::abs(d.x()) < 1e-9 && std::abs(d.y()) < 1e-9) return c;
    double t = 0;
    if (round) {
        // Scaled by its radii the ellipse becomes a unit circle, so one over the scaled distance
        // leads to its edge. The tiny minimum keeps a flat box from dividing by zero.
        t = 1 / std::sqrt(std::pow(d.x() / std::max(rx, 1e-9), 2) + std::pow(d.y() / std::max(ry, 1e-9), 2));
    } else {
        // The side met first decides. In a 40 × 20 box, going 40 across and 10 down gives min(0.5,
        // 1), so the point is 20 across and 5 down. 1e9 stands for a side the direction never
        // meets.
        t = std::min(std::abs(d.x()) > 1e-9 ? rx / std::abs(d.x()) : 1e9, std::abs(d.y()) > 1e-9 ? ry / std::abs(d.y()) : 1e9);
    }
    // A target inside the shape is returned itself, not pushed out to the edge.
    return c + d * std::min(t, 1.0);
}

TextLayout::TextLayout(const QString& text, double size, QPointF at, bool pill) : font(typeface()), lines(text.split(QLatin1Char('\n')))
{
    // QFont takes only pixel sizes above zero.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(QFont::DemiBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    ascent = metrics.ascent();
    lineSpacing = metrics.lineSpacing();
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    if (pill) pad = QPointF(size * 0.45, size * 0.25);
    // `at` is the corner of the whole box, padding included. Splitting an empty text still yields
    // one line, so the box keeps a line's height.
    box = QRectF(at, QSizeF(width + 2 * pad.x(), lineSpacing * lines.size() + 2 * pad.y()));
}

void paintNumber(QPainter& painter, QPointF centre, double radius, double size, int number, QColor fill)
{
    QFont font = typeface();
    font.setPixelSize(std::max(1, int(std::lround(size * 0.8))));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(inkOn(fill));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, QString::number(number));
}

}  // namespace pexiltrove

namespace pexiltrove {

// Shifts every position without asking the kind; a new position field in Annotation has to be
// added here, or it stays behind in a drag.
Annotation movedBy(Annotation a, QPointF delta)
{
    a.from += delta;
    a.to += delta;
    a.rect.translate(delta);
    a.at += delta;
    for (QPointF& p : a.points) p += delta;
    return a;
}

Annotation draggedWhole(const Annotation& pressed, QPointF, QPointF delta, bool)
{
    return movedBy(pressed, delta);
}

QPointF constrained(QPointF start, QPointF end, bool square)
{
    if (square) {
        // The longer side wins and each direction is kept: 30 across and 10 up becomes 30 across
        // and 30 up.
        const double side = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
        return start + QPointF(end.x() >= start.x() ? side : -side, end.y() >= start.y() ? side : -side);
    }
    const QLineF line(start, end);
    // QLineF measures angles and builds lines from them in the same sense, so the downward y axis
    // needs no correction.
    const double angle = std::round(line.angle() / 45.0) * 45.0;
    return start + QLineF::fromPolar(line.length(), angle).p2();
}

std::vector<QPointF> cornersOf(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

QRectF withCornerAt(const QRectF& rect, std::size_t index, QPointF to)
{
    const std::vector<QPointF> corners = cornersOf(rect);
    if (index >= corners.size()) return rect;
    // The opposite corner, two places on, stays fixed. Dragging past it turns the rectangle over,
    // and normalizing keeps its size positive.
    return QRectF(corners[(index + 2) % 4], to).normalized();
}

QRectF boxBounds(const Annotation& a)
{
    return a.rect;
}

// Unlike an outlined box, it is hit anywhere inside, with `tolerance` as the margin instead of
// `reach`.
bool hitsBox(const Annotation& a, QPointF at, double, double tolerance)
{
    return a.rect.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(at);
}

std::vector<QPointF> boxHandles(const Annotation& a)
{
    return cornersOf(a.rect);
}

Annotation withBoxCorner(Annotation a, std::size_t index, QPointF to)
{
    a.rect = withCornerAt(a.rect, index, to);
    return a;
}

Annotation drawnBox(Annotation a, QPointF start, QPointF end, bool constrain, const QRectF&)
{
    a.rect = QRectF(start, constrain ? constrained(start, end, true) : end).normalized();
    return a;
}

std::vector<QPointF> noHandles(const Annotation&)
{
    return {};
}

Annotation noHandle(Annotation a, std::size_t, QPointF)
{
    return a;
}

// The object lands where the drag ends; where it began doesn't matter.
Annotation placedAt(Annotation a, QPointF, QPointF end, bool, const QRectF&)
{
    a.at = end;
    return a;
}

}  // namespace pexiltrove
