#pragma once

#include "editor/model/annotation.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <cstddef>
#include <vector>

class QPainter;

// What several kinds of object share: their stroke, the ink that reads on a
// colour, a point's distance to a segment, and how a text is set.
namespace pexiltrove {

// An object's stroke: its colour and width, round at the ends and corners.
QPen strokeOf(const Annotation& a);

// White or near-black, whichever reads better on `fill`.
QColor inkOn(QColor fill);

double distanceToSegment(QPointF p, QPointF a, QPointF b);

// Where the line from the middle of `box` toward `to` leaves the shape in it.
QPointF edgeToward(const QRectF& box, bool round, QPointF to);

// A text as it is set at `at` (top left): its font, lines, the pill's padding
// (none without one) and the box it all takes. Drawing and hit-testing read the same.
struct TextLayout {
    QFont font;
    QStringList lines;
    double ascent = 0;
    double lineSpacing = 0;
    QPointF pad;
    QRectF box;

    TextLayout(const QString& text, double size, QPointF at, bool pill);
    explicit TextLayout(const Annotation& a) : TextLayout(a.text, a.size, a.at, a.fill) {}
};

// A number set in a disc of `radius` around `centre`, in the ink that reads on `fill`.
void paintNumber(QPainter& painter, QPointF centre, double radius, double size, int number, QColor fill);

}  // namespace pexiltrove

namespace pexiltrove {

// The object moved by `delta` source pixels, every point of it.
Annotation movedBy(Annotation annotation, QPointF delta);
// A drag's end: `pressed` moved whole.
Annotation draggedWhole(const Annotation& pressed, QPointF pressedAt, QPointF delta, bool alone);

// Where a drag from `start` to `end` ends with Shift: along a 45° step,
// keeping the length, or (`square`) at the corner of a square.
QPointF constrained(QPointF start, QPointF end, bool square);

// A box's four corners; the box with corner `index` taken to `to` against the one opposite.
std::vector<QPointF> cornersOf(const QRectF& rect);
QRectF withCornerAt(const QRectF& rect, std::size_t index, QPointF to);

// A kind that is its `rect` (a mark, a redaction, a spotlight): its bounds,
// a press anywhere in it, its corners as handles, and a drag's box (Shift: a square).
QRectF boxBounds(const Annotation& a);
bool hitsBox(const Annotation& a, QPointF at, double reach, double tolerance);
std::vector<QPointF> boxHandles(const Annotation& a);
Annotation withBoxCorner(Annotation a, std::size_t index, QPointF to);
Annotation drawnBox(Annotation a, QPointF start, QPointF end, bool constrain, const QRectF& picture);

// A kind placed where a click lands (a step, a text): no handles; its `at` where the press ends.
std::vector<QPointF> noHandles(const Annotation& a);
Annotation noHandle(Annotation a, std::size_t index, QPointF to);
Annotation placedAt(Annotation a, QPointF start, QPointF end, bool constrain, const QRectF& picture);

}  // namespace pexiltrove
