#include "editor/render/annotation_painter.h"

#include "app_core/typeface.h"
#include "editor/render/blur.h"
#include "editor/render/composition_layout.h"
#include "editor/render/redaction.h"
#include "editor/render/render_cache.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pexiltrove {

namespace {

using Kind = Annotation::Kind;

// A spotlight's blur, of the picture's shorter side.
constexpr double kSpotlightBlur = 0.01;

QPen strokeOf(const Annotation& a)
{
    QPen pen(QColor::fromRgba(a.color), a.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// White or near-black, whichever reads better on `fill`.
QColor inkOn(QColor fill)
{
    const double luminance = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
    return luminance > 0.6 ? QColor(0x17, 0x24, 0x42) : QColor(Qt::white);
}

// ---- what can show -------------------------------------------------------
//
// Geometry far beyond the picture costs the painter as much as what shows:
// a stroke is outlined and rasterised whole. So every object is first cut to
// the part of the picture the painter can reach (`area`, source pixels),
// grown by what its stroke can reach, and curves are split until each piece
// is small beside it. What shows is the same; the cost follows it.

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
    return grown(area, std::max(area.width(), area.height())).contains(box);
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

void paintArrow(QPainter& painter, const Annotation& a, const QRectF& seen)
{
    const QLineF line(a.from, a.to);
    if (line.length() <= 0) return;
    const double head = std::min(arrowHeadLength(a.width), line.length());
    const QLineF back = QLineF(a.to, a.from);
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = a.to + unit * head;
    painter.setPen(strokeOf(a));
    drawLineWithin(painter, QLineF(a.from, a.to + unit * (head * 0.8)), seen, a.width);
    QPainterPath tip;
    tip.moveTo(a.to);
    tip.lineTo(base + normal * head * 0.5);
    tip.lineTo(base - normal * head * 0.5);
    tip.closeSubpath();
    if (!touches(tip.controlPointRect(), seen)) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(a.color));
    painter.drawPath(tip);
}

// A text object as it is set: its font, lines, the pill's padding and the
// box it all takes. Drawing and hit-testing read the same.
struct TextLayout {
    QFont font;
    QStringList lines;
    double ascent = 0;
    double lineSpacing = 0;
    QPointF pad;  // inside the pill, none without one
    QRectF box;

    explicit TextLayout(const Annotation& a) : font(typeface()), lines(a.text.split(QLatin1Char('\n')))
    {
        font.setPixelSize(std::max(1, int(std::lround(a.size))));
        font.setWeight(QFont::DemiBold);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        ascent = metrics.ascent();
        lineSpacing = metrics.lineSpacing();
        double width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        if (a.fill) pad = QPointF(a.size * 0.45, a.size * 0.25);
        box = QRectF(a.at, QSizeF(width + 2 * pad.x(), lineSpacing * lines.size() + 2 * pad.y()));
    }
};

void paintText(QPainter& painter, const Annotation& a)
{
    const TextLayout text(a);
    painter.setFont(text.font);
    QColor ink = QColor::fromRgba(a.color);
    if (a.fill) {
        // On a pill of its colour: legible on any picture.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(text.box, text.box.height() / 2, text.box.height() / 2);
        ink = inkOn(ink);
    }
    painter.setPen(ink);
    for (int i = 0; i < text.lines.size(); ++i) {
        painter.drawText(a.at + text.pad + QPointF(0, text.ascent + text.lineSpacing * i), text.lines[i]);
    }
}

void paintStep(QPainter& painter, const Annotation& a, int number)
{
    const double radius = a.size * 0.75;
    const QColor fill = QColor::fromRgba(a.color);
    painter.setPen(QPen(Qt::white, std::max(1.0, a.size / 12)));
    painter.setBrush(fill);
    painter.drawEllipse(a.at, radius, radius);
    QFont font = typeface();
    font.setPixelSize(std::max(1, int(std::lround(a.size * 0.8))));
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(inkOn(fill));
    painter.drawText(QRectF(a.at.x() - radius, a.at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, QString::number(number));
}

// A freehand stroke, smoothed: through the middles of its segments.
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
    for (std::size_t i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    path.lineTo(points.back());
    return path;
}

// The scale from source pixels to device pixels.
double toDeviceScale(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    return std::sqrt(std::abs(t.determinant()));
}

QPainterPath spotShape(const QRectF& rect, bool round)
{
    QPainterPath path;
    if (round) {
        path.addEllipse(rect);
    } else {
        path.addRect(rect);
    }
    return path;
}

// A box's or an ellipse's area, as far as it lies in `box`.
QPainterPath shapeWithin(const QRectF& rect, bool round, const QRectF& box)
{
    if (!touches(rect, box)) return {};
    if (!round) return spotShape(cut(rect, box), false);
    const QPainterPath shape = spotShape(rect, true);
    return nearby(rect, box) ? shape : within(shape, box, true);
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

// Every spotlight at once: the rest of the picture shaded (and blurred) in
// the first one's way, each one's shape left clear, so several join.
// `seen`: `area` grown by a little more than a device pixel.
void paintSpotlights(QPainter& painter, const Annotations& annotations, const DecodedImage* source, const QRectF& area,
                     const QRectF& seen)
{
    const Annotation* first = nullptr;
    QPainterPath holes;
    holes.setFillRule(Qt::WindingFill);
    // What can be seen of the picture: the picture's clip, the same for every
    // band of an export, so that bands meet without a seam.
    for (const Annotation& a : annotations) {
        if (a.kind != Kind::Spotlight) continue;
        if (!first) first = &a;
        holes.addPath(shapeWithin(a.rect, a.round, seen));
    }
    if (!first || area.isEmpty()) return;
    QPainterPath rest;
    rest.addRect(area.adjusted(-1, -1, 1, 1));
    rest = rest.subtracted(holes);

    painter.save();
    painter.setClipPath(rest, Qt::IntersectClip);
    if (first->blur && source && !source->size().isEmpty()) {
        // A blur is smooth at its own scale: made on the level where its sigma
        // is about two pixels (or the one the device sees, if coarser), and
        // drawn scaled up; its cost follows neither the picture's size nor the band's.
        const double sigma = std::max(2.0, kSpotlightBlur * std::min(source->width(), source->height()));
        const QImage& level = source->levelFor(std::min(toDeviceScale(painter), 2.0 / sigma));
        const double perSourceX = double(level.width()) / source->width();
        const double perSourceY = double(level.height()) / source->height();
        const double margin = 3 * sigma;
        const QRectF wanted = area.adjusted(-margin, -margin, margin, margin) & QRectF(QPointF(0, 0), QSizeF(source->size()));
        const QRect onLevel = source->onLevel(wanted, level).toAlignedRect() & level.rect();
        if (!onLevel.isEmpty()) {
            // Kept: every frame of a drag, and every band of an export, asks for the same one.
            const QByteArray key = RenderCache::key("spotlight", level.cacheKey(),
                                                    {double(onLevel.x()), double(onLevel.y()), double(onLevel.width()),
                                                     double(onLevel.height()), sigma * perSourceX});
            QImage blurred = RenderCache::find(key);
            if (blurred.isNull()) {
                blurred = blurExtended(level.copy(onLevel).convertToFormat(QImage::Format_ARGB32_Premultiplied), sigma * perSourceX);
                RenderCache::keep(key, blurred);
            }
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(onLevel.x() / perSourceX, onLevel.y() / perSourceY, onLevel.width() / perSourceX,
                                     onLevel.height() / perSourceY),
                              blurred);
        }
    }
    QColor shade = QColor::fromRgba(first->color);
    shade.setAlphaF(std::clamp(first->dim, 0.0, 1.0));
    painter.fillRect(area.adjusted(-1, -1, 1, 1), shade);
    painter.restore();
}

// Where the line from the middle of `box` toward `to` leaves the shape in it.
QPointF edgeToward(const QRectF& box, bool round, QPointF to)
{
    const QPointF c = box.center();
    const QPointF d = to - c;
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    if (std::abs(d.x()) < 1e-9 && std::abs(d.y()) < 1e-9) return c;
    double t = 0;
    if (round) {
        t = 1 / std::sqrt(std::pow(d.x() / std::max(rx, 1e-9), 2) + std::pow(d.y() / std::max(ry, 1e-9), 2));
    } else {
        t = std::min(std::abs(d.x()) > 1e-9 ? rx / std::abs(d.x()) : 1e9, std::abs(d.y()) > 1e-9 ? ry / std::abs(d.y()) : 1e9);
    }
    return c + d * std::min(t, 1.0);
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
void paintLoupe(QPainter& painter, const Annotation& a, const DecodedImage* source, const QRectF& seen, const Annotations& covers)
{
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

}  // namespace

QTransform sourceToTarget(const CompositionLayout& layout, std::int64_t rotation)
{
    QTransform t;
    t.translate(layout.imageBox.center().x(), layout.imageBox.center().y());
    t.translate(layout.contentShift.x(), layout.contentShift.y());
    t.rotate(90.0 * double(rotation));
    t.scale(layout.contentScale, layout.contentScale);
    t.translate(-layout.source.center().x(), -layout.source.center().y());
    return t;
}

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

QRectF annotationBounds(const Annotation& a)
{
    const double pad = a.width / 2;
    switch (a.kind) {
    case Kind::Arrow:
    case Kind::Line: {
        const double head = a.kind == Kind::Arrow ? arrowHeadLength(a.width) / 2 : 0;
        return QRectF(a.from, a.to).normalized().adjusted(-pad - head, -pad - head, pad + head, pad + head);
    }
    case Kind::Rect:
    case Kind::Ellipse: return a.rect.adjusted(-pad, -pad, pad, pad);
    case Kind::Highlight:
    case Kind::Spotlight:
    case Kind::Redact: return a.rect;
    case Kind::Loupe: {
        const QRectF lens = loupeLens(a);
        const double reach = 0.06 * std::min(lens.width(), lens.height()) * 1.5 + pad;
        return a.rect.adjusted(-pad, -pad, pad, pad) | lens.adjusted(-reach, -reach, reach, reach);
    }
    case Kind::Text: return TextLayout(a).box;
    case Kind::Step: {
        const double radius = a.size * 0.75 + std::max(1.0, a.size / 12);
        return QRectF(a.at.x() - radius, a.at.y() - radius, 2 * radius, 2 * radius);
    }
    case Kind::Pen: {
        QRectF box;
        for (const QPointF& p : a.points) box |= QRectF(p, QSizeF(0.001, 0.001));
        return box.adjusted(-pad, -pad, pad, pad);
    }
    }
    return {};
}

Selection annotationsWithin(const Annotations& annotations, const QTransform& toView, const QRectF& band,
                            const QRectF& visible)
{
    Selection within;
    const QRectF area = band.normalized();
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const QRectF shown = toView.mapRect(annotationBounds(annotations[i])) & visible;
        if (!shown.isEmpty() && area.contains(shown)) within.push_back(i);
    }
    return within;
}

std::optional<std::size_t> annotationAt(const Annotations& annotations, QPointF point, double tolerance)
{
    for (std::size_t i = annotations.size(); i-- > 0;) {
        const Annotation& a = annotations[i];
        const double reach = a.width / 2 + tolerance;
        bool hit = false;
        switch (a.kind) {
        case Kind::Arrow:
        case Kind::Line: hit = distanceToSegment(point, a.from, a.to) <= reach; break;
        case Kind::Rect:
        case Kind::Ellipse: {
            // Outlined: on the outline; filled: anywhere in it.
            const QRectF outer = a.rect.adjusted(-reach, -reach, reach, reach);
            const QRectF inner = a.rect.adjusted(reach, reach, -reach, -reach);
            hit = outer.contains(point) && (a.fill || inner.isEmpty() || !inner.contains(point));
            break;
        }
        case Kind::Highlight:
        case Kind::Redact:
        case Kind::Spotlight:
        case Kind::Text:
        case Kind::Step: hit = annotationBounds(a).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(point); break;
        case Kind::Loupe:
            hit = loupeLens(a).adjusted(-reach, -reach, reach, reach).contains(point) ||
                  a.rect.adjusted(-reach, -reach, reach, reach).contains(point);
            break;
        case Kind::Pen:
            for (std::size_t p = 0; p + 1 < a.points.size() && !hit; ++p) hit = distanceToSegment(point, a.points[p], a.points[p + 1]) <= reach;
            if (a.points.size() == 1) hit = distanceToSegment(point, a.points[0], a.points[0]) <= reach;
            break;
        }
        if (hit) return i;
    }
    return std::nullopt;
}

std::vector<QPointF> resizeHandles(const Annotation& a)
{
    switch (a.kind) {
    case Kind::Arrow:
    case Kind::Line: return {a.from, a.to};
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Highlight:
    case Kind::Spotlight:
    case Kind::Loupe:
    case Kind::Redact: return {a.rect.topLeft(), a.rect.topRight(), a.rect.bottomRight(), a.rect.bottomLeft()};
    default: return {};
    }
}

Annotation withHandleAt(Annotation a, std::size_t index, QPointF to)
{
    const std::vector<QPointF> handles = resizeHandles(a);
    if (index >= handles.size()) return a;
    if (a.kind == Kind::Arrow || a.kind == Kind::Line) {
        (index == 0 ? a.from : a.to) = to;
        return a;
    }
    a.rect = QRectF(handles[(index + 2) % 4], to).normalized();
    return a;
}

Annotation movedBy(Annotation a, QPointF delta)
{
    a.from += delta;
    a.to += delta;
    a.rect.translate(delta);
    a.at += delta;
    for (QPointF& p : a.points) p += delta;
    return a;
}

Annotation drawnFrom(Annotation::Kind kind, QPointF start, QPointF end, bool constrain, const Annotation& style)
{
    Annotation a = style;
    a.kind = kind;
    a.points.clear();
    QPointF to = end;
    if (constrain && (kind == Kind::Arrow || kind == Kind::Line)) {
        // To the nearest 45° step, keeping the length.
        const QLineF line(start, end);
        const double angle = std::round(line.angle() / 45.0) * 45.0;
        QLineF snapped = QLineF::fromPolar(line.length(), angle);
        to = start + snapped.p2();
    }
    // A loupe's spot is square, so its lens is a circle.
    if ((constrain && (kind == Kind::Rect || kind == Kind::Ellipse || kind == Kind::Highlight || kind == Kind::Redact ||
                       kind == Kind::Spotlight)) ||
        kind == Kind::Loupe) {
        const double side = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
        to = start + QPointF(end.x() >= start.x() ? side : -side, end.y() >= start.y() ? side : -side);
    }
    switch (kind) {
    case Kind::Arrow:
    case Kind::Line:
        a.from = start;
        a.to = to;
        break;
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Highlight:
    case Kind::Spotlight:
    case Kind::Redact: a.rect = QRectF(start, to).normalized(); break;
    case Kind::Loupe:
        a.rect = QRectF(start, to).normalized();
        a.at = placedLoupe(a, QRectF()).at;
        break;
    case Kind::Text:
    case Kind::Step: a.at = end; break;
    case Kind::Pen: a.points = {start, end}; break;
    }
    return a;
}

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

double arrowHeadLength(double width)
{
    return std::max(4.0 * width, 12.0);
}

void paintAnnotations(QPainter& painter, const Annotations& annotations, const DecodedImage* source)
{
    if (annotations.empty()) return;
    const QRectF area = reachable(painter, source);
    if (area.isEmpty()) return;
    // Cuts are made out of sight: a little beyond the area, in source pixels
    // and in the device's (a far-out preview shows many source pixels in one).
    const QRectF seen = grown(area, std::max(2.0, 3.0 / std::max(toDeviceScale(painter), 1e-6)));
    const std::vector<std::optional<int>> numbers = stepNumbers(annotations);
    // Redactions are burned into the source before anything draws it; those
    // not burned in yet (a burn still on its way) are covered here, over all.
    const Annotations covers = Redaction::notBurnedInto(annotations, source);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool spotlit = false;
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const Annotation& a = annotations[i];
        // All spotlights where the first stands: what is drawn before is shaded, what after is not.
        if (a.kind == Kind::Spotlight) {
            if (!std::exchange(spotlit, true)) paintSpotlights(painter, annotations, source, area, seen);
            continue;
        }
        // Nothing of it can show (a glyph may reach a little past its advance).
        const double overhang = a.kind == Kind::Text ? a.size / 4 : 0;
        if (!touches(annotationBounds(a), grown(seen, overhang))) continue;
        painter.setBrush(Qt::NoBrush);
        // What a stroke of the object's width can reach of the area.
        const QRectF reach = grown(seen, a.width / 2);
        switch (a.kind) {
        case Kind::Arrow: paintArrow(painter, a, seen); break;
        case Kind::Line:
            painter.setPen(strokeOf(a));
            drawLineWithin(painter, QLineF(a.from, a.to), seen, a.width);
            break;
        case Kind::Rect:
            painter.setPen(strokeOf(a));
            if (a.fill) painter.setBrush(QColor::fromRgba(a.color));
            // Cut to where its stroke can reach: the sides that move lie out of sight.
            painter.drawRect(nearby(a.rect, reach) ? a.rect : cut(a.rect, reach));
            break;
        case Kind::Ellipse:
            if (nearby(a.rect, reach)) {
                painter.setPen(strokeOf(a));
                if (a.fill) painter.setBrush(QColor::fromRgba(a.color));
                painter.drawEllipse(a.rect);
                break;
            }
            if (a.fill) painter.fillPath(shapeWithin(a.rect, true, reach), QColor::fromRgba(a.color));
            painter.strokePath(within(spotShape(a.rect, true), reach, false), strokeOf(a));
            break;
        case Kind::Highlight: {
            // A marker's see-through stroke over the text it marks.
            QColor marker = QColor::fromRgba(a.color);
            marker.setAlphaF(0.4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(marker);
            painter.drawRect(nearby(a.rect, seen) ? a.rect : cut(a.rect, seen));
            break;
        }
        case Kind::Text: paintText(painter, a); break;
        case Kind::Step: paintStep(painter, a, numbers[i].value_or(1)); break;
        // Burned in, or covered after the rest.
        case Kind::Redact: break;
        case Kind::Pen: {
            painter.setPen(strokeOf(a));
            const QPainterPath stroke = smoothed(a.points);
            painter.drawPath(nearby(annotationBounds(a), reach) ? stroke : within(stroke, reach, false));
            break;
        }
        case Kind::Spotlight: break;
        case Kind::Loupe: paintLoupe(painter, a, source, seen, covers); break;
        }
    }
    painter.setPen(Qt::NoPen);
    // Out to whole pixels, as a burn takes them.
    for (const Annotation& cover : covers) {
        painter.fillRect(cut(QRectF(cover.rect.normalized().toAlignedRect()), seen), QColor::fromRgba(cover.color | 0xFF000000u));
    }
    painter.restore();
}

}  // namespace pexiltrove
