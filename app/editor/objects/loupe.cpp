// A magnifier: a spot of the picture, enlarged two to four times in a lens
// placed beside it, with a ring, a soft shadow and, if asked, the spot
// outlined with a line to its lens.
#include "editor/objects/kinds.h"
#include "editor/objects/loupe.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_reach.h"

#include "app_core/image/decoded_image.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace pexiltrove {

QRectF loupeLens(const Annotation& a)
{
    const QSizeF size = a.rect.size() * std::clamp(a.zoom, Annotation::kMinZoom, Annotation::kMaxZoom);
    return QRectF(a.at - QPointF(size.width() / 2, size.height() / 2), size);
}

Annotation placedLoupe(Annotation a, const QRectF& bounds)
{
    const QSizeF lens = loupeLens(a).size();
    // Diagonally off the spot, its edge a little clear of the spot's.
    const double clear = 0.15 * std::max(a.rect.width(), a.rect.height());
    const QPointF offset((a.rect.width() + lens.width()) / 2 + clear, (a.rect.height() + lens.height()) / 2 + clear);
    const QPointF sides[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    QPointF best = a.rect.center() + QPointF(offset.x(), -offset.y());
    double bestRoom = -1;
    for (const QPointF& side : sides) {
        const QPointF centre = a.rect.center() + QPointF(side.x() * offset.x(), side.y() * offset.y());
        if (bounds.isEmpty()) break;
        const QRectF within = QRectF(centre - QPointF(lens.width() / 2, lens.height() / 2), lens) & bounds;
        const double room = within.width() * within.height();
        if (room > bestRoom + 1e-9) {
            bestRoom = room;
            best = centre;
        }
    }
    a.at = best;
    return a;
}

namespace {

void read(ObjectReader& r, Annotation& a)
{
    a.rect = r.rect("rect");
    a.at = r.point("at");
    a.round = r.choice("shape", {"square", "circle"}, 1) == 1;
    a.zoom = r.number("zoom", Annotation::kMinZoom, rangeMessage("zoom", Annotation::kMinZoom, Annotation::kMaxZoom));
    a.line = r.flag("line");
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.rect("rect", a.rect);
    w.point("at", a.at);
    if (!a.round) w.name("shape", "square");
    if (a.zoom != Annotation::kMinZoom) w.number("zoom", a.zoom);
    if (a.line) w.flag("line");
}

void check(ObjectRules& rules, const Annotation& a)
{
    rules.rect(a.rect, "rect");
    rules.point(a.at, "at");
    rules.within(a.zoom, Annotation::kMinZoom, Annotation::kMaxZoom, "zoom");
}

QRectF bounds(const Annotation& a)
{
    const double pad = a.width / 2;
    const QRectF lens = loupeLens(a);
    const double reach = 0.06 * std::min(lens.width(), lens.height()) * 1.5 + pad;
    return a.rect.adjusted(-pad, -pad, pad, pad) | lens.adjusted(-reach, -reach, reach, reach);
}

bool hits(const Annotation& a, QPointF at, double reach, double)
{
    return loupeLens(a).adjusted(-reach, -reach, reach, reach).contains(at) || a.rect.adjusted(-reach, -reach, reach, reach).contains(at);
}

// Resized by its spot's corners.
std::vector<QPointF> handles(const Annotation& a) { return cornersOf(a.rect); }
Annotation withHandle(Annotation a, std::size_t index, QPointF to)
{
    a.rect = withCornerAt(a.rect, index, to);
    return a;
}

// Picked up alone: held by its lens the lens moves, by its spot the spot; else both.
Annotation dragged(const Annotation& pressed, QPointF pressedAt, QPointF delta, bool alone)
{
    Annotation a = pressed;
    if (alone && loupeLens(pressed).contains(pressedAt)) {
        a.at += delta;
    } else if (alone && pressed.rect.contains(pressedAt)) {
        a.rect.translate(delta);
    } else {
        a = movedBy(pressed, delta);
    }
    return a;
}

// Its spot square, so its lens is a circle; the lens beside it, where the picture has room.
Annotation drawn(Annotation a, QPointF start, QPointF end, bool, const QRectF& picture)
{
    a.rect = QRectF(start, constrained(start, end, true)).normalized();
    return placedLoupe(std::move(a), picture);
}

// A loupe's outline: a circle, or a square with rounded corners.
QPainterPath lensShape(const QRectF& rect, bool round)
{
    QPainterPath path;
    if (round) {
        path.addEllipse(rect);
    } else {
        const double corner = 0.18 * std::min(rect.width(), rect.height());
        path.addRoundedRect(rect, corner, corner);
    }
    return path;
}

// A loupe's outline, as far as it can show in `seen` through a stroke of `width`.
QPainterPath lensWithin(const QRectF& rect, bool round, const QRectF& seen, double width, bool closed)
{
    const QRectF box = grown(seen, width / 2);
    if (!touches(grown(rect, width), box)) return {};
    const QPainterPath shape = lensShape(rect, round);
    return nearby(rect, box) ? shape : within(shape, box, closed);
}

// `covers`: redactions not yet burned into `source`, covered wherever the
// lens shows them.
void paint(const ObjectPaint& p, const Annotation& a)
{
    QPainter& painter = p.painter;
    const DecodedImage* source = p.source;
    const QRectF& seen = p.seen;
    const Annotations& covers = p.covers;
    const QRectF lens = loupeLens(a);
    if (lens.isEmpty() || a.rect.isEmpty()) return;
    const QColor ring = QColor::fromRgba(a.color);
    if (a.line) {
        // Over a faint dark edge: a white line reads on white too.
        const double width = std::max(1.0, a.width * 0.6);
        const QLineF line(edgeToward(a.rect, a.round, lens.center()), edgeToward(lens, a.round, a.rect.center()));
        painter.setBrush(Qt::NoBrush);
        for (const auto& [colour, grow] : {std::pair{QColor(0, 0, 0, 70), std::max(1.0, width * 0.8)}, std::pair{ring, 0.0}}) {
            painter.setPen(QPen(colour, width + grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(lensWithin(a.rect, a.round, seen, width + grow, false));
            drawLineWithin(painter, line, seen, width + grow);
        }
    }
    // A soft shadow: the outline grown in steps, each faint.
    const double reach = 0.06 * std::min(lens.width(), lens.height());
    painter.setPen(Qt::NoPen);
    for (int step = 1; step <= 6; ++step) {
        const double grow = reach * step / 6;
        const QRectF shadow = lens.adjusted(-grow, -grow, grow, grow).translated(0, reach * 0.5);
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawPath(lensWithin(shadow, a.round, seen, 0, true));
    }
    const QPainterPath shape = lensWithin(lens, a.round, seen, 0, true);
    if (shape.isEmpty()) return;
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    if (source && !source->size().isEmpty()) {
        // From the level at the lens's own scale (the full pixels wherever the
        // lens shows them enlarged), never the picture's shrunken one around
        // it: the enlargement is sharp, and a far-out preview does not shimmer.
        const QImage& level = source->levelFor(toDeviceScale(painter) * std::clamp(a.zoom, Annotation::kMinZoom, Annotation::kMaxZoom));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the part of the lens that can show: what it enlarges of the spot, in proportion.
        const QRectF shown = lens & seen;
        const QRectF spot(a.rect.x() + (shown.x() - lens.x()) / lens.width() * a.rect.width(),
                          a.rect.y() + (shown.y() - lens.y()) / lens.height() * a.rect.height(),
                          shown.width() / lens.width() * a.rect.width(), shown.height() / lens.height() * a.rect.height());
        if (!shown.isEmpty()) painter.drawImage(shown, level, source->onLevel(spot, level));
        const QTransform enlarged = QTransform::fromTranslate(lens.x(), lens.y())
                                        .scale(lens.width() / a.rect.width(), lens.height() / a.rect.height())
                                        .translate(-a.rect.x(), -a.rect.y());
        for (const Annotation& cover : covers) {
            const QRectF onLens = enlarged.mapRect(QRectF(cover.rect.normalized().toAlignedRect())) & shown;
            if (!onLens.isEmpty()) painter.fillRect(onLens, QColor::fromRgba(cover.color | 0xFF000000u));
        }
    } else {
        painter.fillPath(shape, QColor(0x80, 0x80, 0x80));
    }
    painter.restore();
    painter.setPen(QPen(ring, a.width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lensWithin(lens, a.round, seen, a.width, false));
}

QString describe(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Magnifier"); }

}  // namespace

const ObjectKind kinds::kLoupe{
    .kind = Annotation::Kind::Loupe, .key = "loupe", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Magnifier"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Magnifier"), .icon = "zoom_in", .toolKey = Qt::Key_M,
    .fileColour = Annotation::kLoupeColor, .toolColour = Annotation::kLoupeColor, .round = true,
    .controls = StyleControl::Width | StyleControl::Round | StyleControl::Line | StyleControl::Zoom,
    .roundName = QT_TRANSLATE_NOOP("ObjectKinds", "Circle"),
    .read = read, .write = write, .check = check, .bounds = bounds, .hits = hits, .handles = handles,
    .withHandle = withHandle, .dragged = dragged, .drawn = drawn, .paint = paint, .describe = describe};

}  // namespace pexiltrove
