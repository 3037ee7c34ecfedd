// Boxes: a rectangle, an ellipse (either outlined or filled) and a
// highlight, a marker's see-through stroke over what it marks.
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_reach.h"

#include <QCoreApplication>
#include <QPainter>

namespace pexiltrove {
namespace {

using Kind = Annotation::Kind;

// All three box kinds share these three functions: the one thing they read, write and check of
// their own is `rect`, and the key has to be the same in each for a saved box to load again.
void read(ObjectReader& r, Annotation& a) { a.rect = r.rect("rect"); }
void write(ObjectWriter& w, const Annotation& a) { w.rect("rect", a.rect); }
void check(ObjectRules& rules, const Annotation& a) { rules.rect(a.rect, "rect"); }

// The pen runs centred on the outline, so half the stroke lies outside the rectangle: a width of 6
// adds 3 on each side.
QRectF strokedBounds(const Annotation& a)
{
    const double pad = a.width / 2;
    return a.rect.adjusted(-pad, -pad, pad, pad);
}
// Outlined: on the outline; filled: anywhere in it.
bool hitsStroked(const Annotation& a, QPointF at, double reach, double)
{
    const QRectF outer = a.rect.adjusted(-reach, -reach, reach, reach);
    // A box no wider or no higher than twice `reach` leaves nothing inside: 100 × 8 with a reach
    // of 5 gives an inner height of -2. QRectF::contains takes a negative size as its mirror
    // image, so without the isEmpty test below such a box would get a small hole where clicks
    // miss.
    const QRectF inner = a.rect.adjusted(reach, reach, -reach, -reach);
    return outer.contains(at) && (a.fill || inner.isEmpty() || !inner.contains(at));
}

void paintRect(const ObjectPaint& p, const Annotation& a)
{
    // What is seen, grown by half the stroke: a side cut off at this edge keeps its own stroke
    // outside the visible part.
    const QRectF reach = grown(p.seen, a.width / 2);
    p.painter.setPen(strokeOf(a));
    if (a.fill) p.painter.setBrush(QColor::fromRgba(a.color));
    // Cut to where its stroke can reach: the sides that move lie out of sight.
    p.painter.drawRect(nearby(a.rect, reach) ? a.rect : cut(a.rect, reach));
}

// A far larger ellipse can't be cut as a rectangle is, since an ellipse in a smaller box is
// another curve. Its path is limited to the reach instead, once for the fill and once for the
// stroke.
void paintEllipse(const ObjectPaint& p, const Annotation& a)
{
    const QRectF reach = grown(p.seen, a.width / 2);
    if (nearby(a.rect, reach)) {
        p.painter.setPen(strokeOf(a));
        if (a.fill) p.painter.setBrush(QColor::fromRgba(a.color));
        p.painter.drawEllipse(a.rect);
        return;
    }
    // The fill comes first, so the inner half of the stroke lies over it. The stroke's path is
    // left open (`false`), or the edges made by the cutting would be drawn as lines.
    if (a.fill) p.painter.fillPath(shapeWithin(a.rect, true, reach), QColor::fromRgba(a.color));
    p.painter.strokePath(within(shapeOf(a.rect, true), reach, false), strokeOf(a));
}

void paintHighlight(const ObjectPaint& p, const Annotation& a)
{
    QColor marker = QColor::fromRgba(a.color);
    // This replaces the colour's own alpha, so the mark lets the picture through even where the
    // colour is opaque, as the tool's yellow is.
    marker.setAlphaF(0.4);
    // Without a pen nothing is drawn outside the rectangle. That is why the cut below needs no
    // margin for a stroke, and why kHighlight can use the plain boxBounds.
    p.painter.setPen(Qt::NoPen);
    p.painter.setBrush(marker);
    p.painter.drawRect(nearby(a.rect, p.seen) ? a.rect : cut(a.rect, p.seen));
}

QString describeRect(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Rectangle"); }
QString describeEllipse(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Ellipse"); }
QString describeHighlight(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Highlight"); }

}  // namespace

namespace kinds {

// The extern declaration in kinds.h has to come first: a const at namespace scope is otherwise
// local to its file. The members must stand in the order ObjectKind declares them, and those left
// out keep their defaults.
const ObjectKind kRect{
    .kind = Kind::Rect, .key = "rect", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Rectangle"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Rectangle"), .icon = "crop_square", .toolKey = Qt::Key_R,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor,
    .controls = StyleControl::Width | StyleControl::Fill,
    .read = read, .write = write, .check = check, .bounds = strokedBounds, .hits = hitsStroked, .handles = boxHandles,
    .withHandle = withBoxCorner, .dragged = draggedWhole, .drawn = drawnBox, .paint = paintRect, .describe = describeRect};

// Bounds, hits and handles are the rectangle's, all measured on the box around the ellipse; the
// drawing is its own.
const ObjectKind kEllipse{
    .kind = Kind::Ellipse, .key = "ellipse", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Ellipse"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Ellipse"), .icon = "radio_button_unchecked", .toolKey = Qt::Key_O,
    .fileColour = Annotation::kDefaultColor, .toolColour = Annotation::kDefaultColor,
    .controls = StyleControl::Width | StyleControl::Fill,
    .read = read, .write = write, .check = check, .bounds = strokedBounds, .hits = hitsStroked, .handles = boxHandles,
    .withHandle = withBoxCorner, .dragged = draggedWhole, .drawn = drawnBox, .paint = paintEllipse, .describe = describeEllipse};

// A marker's yellow when drawn; a file that names no colour means the red of every kind.
const ObjectKind kHighlight{
    .kind = Kind::Highlight, .key = "highlight", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Highlight"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Highlight"), .icon = "highlight", .toolKey = Qt::Key_H,
    .fileColour = Annotation::kDefaultColor, .toolColour = 0xFFFFD400, .controls = unsigned(StyleControl::Width),
    .read = read, .write = write, .check = check, .bounds = boxBounds, .hits = hitsBox, .handles = boxHandles,
    .withHandle = withBoxCorner, .dragged = draggedWhole, .drawn = drawnBox, .paint = paintHighlight, .describe = describeHighlight};

}  // namespace kinds
}  // namespace pexiltrove
