#include "editor/objects/object_reach.h"

#include "app_core/image/decoded_image.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pexiltrove {

namespace {

// A piece of an outline: a line, or a cubic curve through c1 and c2.
struct Piece {
    QPointF from;
    QPointF c1;
    QPointF c2;
    QPointF to;
    bool curve = false;
};

// The pieces of `path`'s subpaths that can reach `box`, each curve split
// until its halves miss `box` or are near it. `kept` takes each piece that
// may show; `missed` is told of a piece left out (from, to), and `started`
// of each subpath's start.
template <typename Kept, typename Missed, typename Started>
void walkNear(const QPainterPath& path, const QRectF& box, Kept kept, Missed missed, Started started)
{
    const auto split = [&](const Piece& c, int depth, auto& self) -> void {
        const QRectF hull = QPolygonF({c.from, c.c1, c.c2, c.to}).boundingRect();
        if (!touches(hull, box)) return missed(c.from, c.to);
        if (nearby(hull, box) || depth > 48) return kept(c);
        // Halved (de Casteljau): each half hugs its part of the curve.
        const QPointF a = (c.from + c.c1) / 2, b = (c.c1 + c.c2) / 2, d = (c.c2 + c.to) / 2;
        const QPointF e = (a + b) / 2, f = (b + d) / 2, m = (e + f) / 2;
        self(Piece{c.from, a, e, m, true}, depth + 1, self);
        self(Piece{m, f, d, c.to, true}, depth + 1, self);
    };
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            at = e;
            started(at);
            break;
        case QPainterPath::LineToElement:
            kept(Piece{at, {}, {}, e, false});
            at = e;
            break;
        case QPainterPath::CurveToElement:
            split(Piece{at, e, path.elementAt(i + 1), path.elementAt(i + 2), true}, 0, split);
            at = path.elementAt(i + 2);
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
}

// A closed outline cut to `limit` (Sutherland–Hodgman, one side at a time):
// what lies beyond a side is replaced by a run along it. Its curves lie
// within `limit` already.
std::vector<Piece> cutLoop(std::vector<Piece> loop, const QRectF& limit)
{
    for (int side = 0; side < 4 && !loop.empty(); ++side) {
        const double edge = side == 0 ? limit.left() : side == 1 ? limit.right() : side == 2 ? limit.top() : limit.bottom();
        const auto inside = [&](QPointF p) {
            return side == 0 ? p.x() >= edge : side == 1 ? p.x() <= edge : side == 2 ? p.y() >= edge : p.y() <= edge;
        };
        const auto crossing = [&](QPointF a, QPointF b) {
            const double t = side < 2 ? (edge - a.x()) / (b.x() - a.x()) : (edge - a.y()) / (b.y() - a.y());
            return a + (b - a) * t;
        };
        std::vector<Piece> out;
        const auto add = [&out](const Piece& piece) {
            if (!out.empty() && out.back().to != piece.from) out.push_back(Piece{out.back().to, {}, {}, piece.from, false});
            out.push_back(piece);
        };
        for (const Piece& p : loop) {
            const bool from = inside(p.from);
            const bool to = inside(p.to);
            if (p.curve || (from && to)) add(p);
            else if (from) add(Piece{p.from, {}, {}, crossing(p.from, p.to), false});
            else if (to) add(Piece{crossing(p.from, p.to), {}, {}, p.to, false});
        }
        if (!out.empty() && out.back().to != out.front().from) out.push_back(Piece{out.back().to, {}, {}, out.front().from, false});
        loop = std::move(out);
    }
    return loop;
}

}  // namespace

// `area` grown by `by` on every side.
QRectF grown(const QRectF& area, double by)
{
    return area.adjusted(-by, -by, by, by);
}

// Whether two boxes meet; unlike QRectF::intersects, a box of no width or
// height (a straight piece along an axis) can meet one too.
bool touches(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// `rect` cut to `box`; unlike QRectF's intersection, a box of no width or
// height stays the line it is.
QRectF cut(const QRectF& rect, const QRectF& box)
{
    const QRectF r = rect.normalized();
    return QRectF(QPointF(std::max(r.left(), box.left()), std::max(r.top(), box.top())),
                  QPointF(std::min(r.right(), box.right()), std::min(r.bottom(), box.bottom())));
}

// Whether `box` is small enough beside `area` for the painter to take as it is.
bool nearby(const QRectF& box, const QRectF& area)
{
    // Side by side: QRectF::contains takes a box of no width or height (a
    // curve along an axis) as inside nothing, and its pieces would be split without end.
    const QRectF near = grown(area, std::max(area.width(), area.height()));
    return near.left() <= box.left() && box.right() <= near.right() && near.top() <= box.top() && box.bottom() <= near.bottom();
}

// `line` cut to `box` (Liang–Barsky); none when it misses.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& box)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double enter = 0;
    double leave = 1;
    const std::pair<double, double> sides[] = {{-dx, line.x1() - box.left()}, {dx, box.right() - line.x1()},
                                                {-dy, line.y1() - box.top()}, {dy, box.bottom() - line.y1()}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        if (enter > leave) return std::nullopt;
    }
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

// `path` with what cannot reach `box` left out. For a stroke (`closed`
// false) lines are cut to `box` and the curves that miss it leave gaps (their
// caps fall outside it). For a fill each outline keeps its area inside `box`:
// a curve that misses it becomes its chord, and the whole is cut to a box
// around it, so no point lies far beyond.
QPainterPath within(const QPainterPath& path, const QRectF& box, bool closed)
{
    QPainterPath out;
    if (closed) {
        std::vector<Piece> loop;
        const auto finish = [&] {
            if (loop.size() > 0 && loop.back().to != loop.front().from) loop.push_back(Piece{loop.back().to, {}, {}, loop.front().from, false});
            const std::vector<Piece> cut = cutLoop(std::move(loop), grown(box, std::max(box.width(), box.height())));
            loop.clear();
            if (cut.empty()) return;
            out.moveTo(cut.front().from);
            for (const Piece& p : cut) {
                if (p.curve) out.cubicTo(p.c1, p.c2, p.to);
                else out.lineTo(p.to);
            }
            out.closeSubpath();
        };
        walkNear(
            path, box, [&](const Piece& p) { loop.push_back(p); },
            [&](QPointF from, QPointF to) { loop.push_back(Piece{from, {}, {}, to, false}); }, [&](QPointF) { finish(); });
        finish();
        return out;
    }
    QPointF last;  // where `out` stands
    bool joined = false;  // whether `out` goes on from `last`
    walkNear(
        path, box,
        [&](const Piece& p) {
            Piece piece = p;
            if (!p.curve) {
                const std::optional<QLineF> cut = clipped(QLineF(p.from, p.to), box);
                if (!cut) {
                    joined = false;
                    return;
                }
                piece.from = cut->p1();
                piece.to = cut->p2();
            }
            if (!joined || last != piece.from) out.moveTo(piece.from);
            if (piece.curve) out.cubicTo(piece.c1, piece.c2, piece.to);
            else out.lineTo(piece.to);
            last = piece.to;
            joined = piece.to == p.to;
        },
        [&](QPointF, QPointF) { joined = false; }, [&](QPointF) { joined = false; });
    return out;
}

// The part of the picture the painter can reach, in source pixels: its clip
// (the picture's, the same for every band of an export) or its device.
QRectF reachable(const QPainter& painter, const DecodedImage* source)
{
    QRectF area;
    if (painter.hasClipping()) {
        area = painter.clipBoundingRect();
    } else {
        bool invertible = false;
        const QTransform back = painter.deviceTransform().inverted(&invertible);
        if (!invertible) return {};
        area = back.mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    }
    if (source) area &= QRectF(QPointF(0, 0), QSizeF(source->size()));
    return area;
}

// A stroke's line, cut to what it can reach of `seen`.
void drawLineWithin(QPainter& painter, const QLineF& line, const QRectF& seen, double width)
{
    if (const std::optional<QLineF> cut = clipped(line, grown(seen, width / 2))) painter.drawLine(*cut);
}

double toDeviceScale(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    return std::sqrt(std::abs(t.determinant()));
}

QPainterPath shapeOf(const QRectF& rect, bool round)
{
    QPainterPath path;
    if (round) path.addEllipse(rect);
    else path.addRect(rect);
    return path;
}

QPainterPath shapeWithin(const QRectF& rect, bool round, const QRectF& box)
{
    if (!touches(rect, box)) return {};
    if (!round) return shapeOf(cut(rect, box), false);
    const QPainterPath shape = shapeOf(rect, true);
    return nearby(rect, box) ? shape : within(shape, box, true);
}

}  // namespace pexiltrove
