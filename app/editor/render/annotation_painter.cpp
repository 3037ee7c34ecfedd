/*
 * Draws the objects laid over a picture and answers what the editor asks about them: their bounds,
 * what a point hits, their handles, and how they look once moved, resized or newly drawn. Geometry
 * is in source pixels, and the painter's transform carries it to the device. paintAnnotations goes
 * through the list from first to last and annotationAt from last to first, so a click finds the
 * object on top. TextLayout and loupeLens are shared by drawing, bounds and hit-testing, so a
 * change in either shifts all three together.
 */
#include "editor/render/annotation_painter.h"

#include "app_core/typeface.h"
#include "editor/render/blur.h"
#include "editor/render/composition_layout.h"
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
    // Round caps reach half the width past a line's ends, which the padding in annotationBounds
    // covers.
    QPen pen(QColor::fromRgba(a.color), a.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// White or near-black, whichever reads better on `fill`.
QColor inkOn(QColor fill)
{
    // Green weighs most and blue least: pure yellow comes to 0.93 and gets the dark ink, pure red
    // to 0.21 and gets white.
    const double luminance = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
    return luminance > 0.6 ? QColor(0x17, 0x24, 0x42) : QColor(Qt::white);
}

void paintArrow(QPainter& painter, const Annotation& a)
{
    const QLineF line(a.from, a.to);
    // An arrow without length has no direction, and the division for the unit vector needs a
    // length above zero.
    if (line.length() <= 0) return;
    // A short arrow is all head: at width 2 the head would be 12 long, but on an arrow of 5 pixels
    // it is 5.
    const double head = std::min(arrowHeadLength(a.width), line.length());
    const QLineF back = QLineF(a.to, a.from);
    // Points from the tip back toward the tail, so adding it to the tip moves into the arrow.
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = a.to + unit * head;
    painter.setPen(strokeOf(a));
    // The shaft ends inside the head, since its round cap would blunt the point if it ran to the
    // tip. At width 5 the head is 20 long: the shaft stops 16 behind the tip and its cap reaches
    // to 13.5, where the head is still wider than the shaft.
    painter.drawLine(a.from, a.to + unit * (head * 0.8));
    QPainterPath tip;
    tip.moveTo(a.to);
    tip.lineTo(base + normal * head * 0.5);
    tip.lineTo(base - normal * head * 0.5);
    tip.closeSubpath();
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
        // A font's pixel size is a whole number above zero, so 0.3 becomes 1. The padding below
        // uses the unrounded size.
        font.setPixelSize(std::max(1, int(std::lround(a.size))));
        font.setWeight(QFont::DemiBold);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        ascent = metrics.ascent();
        lineSpacing = metrics.lineSpacing();
        double width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        // Without a pill the padding stays zero and the text starts right at the object's
        // position. On a pill at size 20 it starts 9 to the right and 5 down.
        if (a.fill) pad = QPointF(a.size * 0.45, a.size * 0.25);
        // Splitting an empty text still gives one empty line, so the box is at least one line
        // high.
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
        // The pill has taken the object's colour, so the letters need one that stands out from it.
        ink = inkOn(ink);
    }
    painter.setPen(ink);
    for (int i = 0; i < text.lines.size(); ++i) {
        // drawText takes the baseline, not the top of the line, hence the ascent before the first
        // line.
        painter.drawText(a.at + text.pad + QPointF(0, text.ascent + text.lineSpacing * i), text.lines[i]);
    }
}

void paintStep(QPainter& painter, const Annotation& a, int number)
{
    const double radius = a.size * 0.75;
    const QColor fill = QColor::fromRgba(a.color);
    // The position is the disc's middle. At size 24 the radius is 18, the white ring 2 wide and
    // the digits 19 pixels high; annotationBounds repeats the radius and the ring's width, so they
    // have to change together.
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
    // The recorded points steer the curves and the middles between them are where curves meet, so
    // the joins have no corner. For (0,0), (10,0), (10,10) one curve bends by (10,0) to (10,5),
    // and the line after the loop runs on to (10,10).
    for (std::size_t i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    path.lineTo(points.back());
    return path;
}

// The scale from source pixels to device pixels.
double toDeviceScale(const QPainter& painter)
{
    // The determinant is the factor by which areas grow, so its root is the scale of a length. It
    // holds under a quarter turn too, where the matrix's diagonal is zero: a scale of 2 gives 4,
    // then 2.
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
void paintSpotlights(QPainter& painter, const Annotations& annotations, const DecodedImage* source)
{
    const Annotation* first = nullptr;
    QPainterPath holes;
    // Under the default odd-even rule the overlap of two spots would count as outside both and be
    // shaded.
    holes.setFillRule(Qt::WindingFill);
    for (const Annotation& a : annotations) {
        if (a.kind != Kind::Spotlight) continue;
        if (!first) first = &a;
        holes.addPath(spotShape(a.rect, a.round));
    }
    if (!first) return;
    // What can be seen of the picture, in source pixels: the picture's clip,
    // the same for every band of an export, so that bands meet without a seam.
    QRectF area;
    if (painter.hasClipping()) {
        area = painter.clipBoundingRect();
    } else {
        bool invertible = false;
        const QTransform back = painter.deviceTransform().inverted(&invertible);
        // Such a transform squashes the picture to a line or a point, so there is no area to
        // shade.
        if (!invertible) return;
        area = back.mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    }
    if (source) area &= QRectF(QPointF(0, 0), QSizeF(source->size()));
    if (area.isEmpty()) return;
    QPainterPath rest;
    // One pixel larger than the area, so the soft edge of the clip does not leave a lighter rim
    // along the picture's border.
    rest.addRect(area.adjusted(-1, -1, 1, 1));
    rest = rest.subtracted(holes);

    painter.save();
    painter.setClipPath(rest, Qt::IntersectClip);
    if (first->blur && source && !source->size().isEmpty()) {
        // A blur is smooth at its own scale: made on the level where its sigma
        // is about two pixels (or the one the device sees, if coarser), and
        // drawn scaled up; its cost follows neither the picture's size nor the band's.
        const double sigma = std::max(2.0, kSpotlightBlur * std::min(source->width(), source->height()));
        // For a picture of 4000 by 3000 sigma is 30, so a scale of about 0.067 is asked for, or
        // the painter's own if that is smaller. A side of 150 would give 1.5, is raised to 2 and
        // asks for full size.
        const QImage& level = source->levelFor(std::min(toDeviceScale(painter), 2.0 / sigma));
        // Measured from the level that came back, not from the scale asked for, so the blurred
        // piece lands exactly over its place in the picture.
        const double perSourceX = double(level.width()) / source->width();
        const double perSourceY = double(level.height()) / source->height();
        const double margin = 3 * sigma;
        // Blurring near the area's edge draws on pixels beyond it. Three sigmas hold nearly all of
        // their weight; without them the blur would change along the edge.
        const QRectF wanted = area.adjusted(-margin, -margin, margin, margin) & QRectF(QPointF(0, 0), QSizeF(source->size()));
        const QRect onLevel = source->onLevel(wanted, level).toAlignedRect() & level.rect();
        if (!onLevel.isEmpty()) {
            // Kept: every frame of a drag, and every band of an export, asks for the same one.
            const QByteArray key = RenderCache::key("spotlight", level.cacheKey(),
                                                    {double(onLevel.x()), double(onLevel.y()), double(onLevel.width()),
                                                     double(onLevel.height()), sigma * perSourceX});
            // Whatever shapes the blurred pixels belongs in the key: the level's own key, the
            // piece cut from it and the sigma in level pixels. Anything new that alters the blur
            // has to be added, or an outdated image would be found.
            QImage blurred = RenderCache::find(key);
            if (blurred.isNull()) {
                // In premultiplied form transparent pixels carry no colour, so none bleeds into
                // their neighbours as they are averaged.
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
    // Replaces the colour's own alpha: how dark the rest gets depends on dim alone.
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
    // With the target on the middle there is no direction to follow, and the round case would
    // divide by zero.
    if (std::abs(d.x()) < 1e-9 && std::abs(d.y()) < 1e-9) return c;
    double t = 0;
    if (round) {
        // The factor that puts the offset on the ellipse. With both radii 10 and a target 30 right
        // and 40 down it is 0.2, so the line leaves 6 right and 8 down.
        t = 1 / std::sqrt(std::pow(d.x() / std::max(rx, 1e-9), 2) + std::pow(d.y() / std::max(ry, 1e-9), 2));
    } else {
        // The side reached first wins: for a square of half side 10 and the same target, 10/40
        // beats 10/30 and the line leaves 7.5 right and 10 down. An axis without movement gets a
        // huge factor so that it never decides.
        t = std::min(std::abs(d.x()) > 1e-9 ? rx / std::abs(d.x()) : 1e9, std::abs(d.y()) > 1e-9 ? ry / std::abs(d.y()) : 1e9);
    }
    // A target inside the shape is not overshot: the line ends on it.
    return c + d * std::min(t, 1.0);
}

void paintLoupe(QPainter& painter, const Annotation& a, const DecodedImage* source)
{
    const QRectF lens = loupeLens(a);
    if (lens.isEmpty() || a.rect.isEmpty()) return;
    const QColor ring = QColor::fromRgba(a.color);
    if (a.line) {
        // Over a faint dark edge: a white line reads on white too.
        const double width = std::max(1.0, a.width * 0.6);
        // Runs from outline to outline, so that it does not cross the spot being magnified.
        const QLineF line(edgeToward(a.rect, a.round, lens.center()), edgeToward(lens, a.round, a.rect.center()));
        painter.setBrush(Qt::NoBrush);
        // The dark pass has to come first, or it would cover the ring's colour. A width of 5 gives
        // a line of 3 over a dark one of 5.4.
        for (const auto& [colour, grow] : {std::pair{QColor(0, 0, 0, 70), std::max(1.0, width * 0.8)}, std::pair{ring, 0.0}}) {
            painter.setPen(QPen(colour, width + grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(lensShape(a.rect, a.round));
            painter.drawLine(line);
        }
    }
    // A soft shadow: the outline grown in steps, each faint.
    const double reach = 0.06 * std::min(lens.width(), lens.height());
    painter.setPen(Qt::NoPen);
    // The six fills overlap: near the lens all of them add up, at the rim there is one, which
    // makes the fade. For a lens of 100 the largest grows by 6 and sits 3 lower, so the shadow
    // ends 9 below; annotationBounds counts on that.
    for (int step = 1; step <= 6; ++step) {
        const double grow = reach * step / 6;
        const QRectF shadow = lens.adjusted(-grow, -grow, grow, grow).translated(0, reach * 0.5);
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawPath(lensShape(shadow, a.round));
    }
    const QPainterPath shape = lensShape(lens, a.round);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    if (source && !source->size().isEmpty()) {
        // From the level at the lens's own scale (the full pixels wherever the
        // lens shows them enlarged), never the picture's shrunken one around
        // it: the enlargement is sharp, and a far-out preview does not shimmer.
        const QImage& level = source->levelFor(toDeviceScale(painter) * std::clamp(a.zoom, Annotation::kMinZoom, Annotation::kMaxZoom));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole spot is stretched over the whole lens, and the clip rounds it off. onLevel
        // turns the spot's source pixels into those of the chosen level.
        painter.drawImage(lens, level, source->onLevel(a.rect, level));
    } else {
        painter.fillPath(shape, QColor(0x80, 0x80, 0x80));
    }
    painter.restore();
    // The ring comes after the restore, as the lens's clip would cut off the outer half of its
    // stroke.
    painter.setPen(QPen(ring, a.width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

}  // namespace

QTransform sourceToTarget(const CompositionLayout& layout, std::int64_t rotation)
{
    // Each call acts before those above it, so read from the bottom: the middle of the source
    // rectangle goes to the origin, then come scale, turn and placement. With that middle at
    // (100,50), scale 2, one turn and a box centred on (300,200) without shift, (110,50) becomes
    // (20,0), then (0,20), then (300,220). The shift is not turned, being applied after the
    // rotation.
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
    // How far along the segment the nearest point lies, held between its ends. A segment without
    // length counts as its one point, which a pen stroke of a single point relies on.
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
        // The head spreads half its length to either side of the shaft: at width 5 that is 10,
        // plus 2.5 for the stroke.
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
        // The shadow's growth plus its drop, as paintLoupe draws them, and half the ring.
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
        // A rectangle without size is null and would drop out of the union, so each point is given
        // a tiny one.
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
        // Cut to what is visible first, so an object half out of view can be caught by a band
        // round the part that shows. One wholly out of view comes out empty and is not selected.
        const QRectF shown = toView.mapRect(annotationBounds(annotations[i])) & visible;
        if (!shown.isEmpty() && area.contains(shown)) within.push_back(i);
    }
    return within;
}

std::optional<std::size_t> annotationAt(const Annotations& annotations, QPointF point, double tolerance)
{
    // The index is compared before it is lowered, so the loop ends at 0 without the unsigned value
    // wrapping round.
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
            // With a reach of 5 the inner rectangle of an 8 by 8 shape turns inside out and counts
            // as empty, so all of it can be hit. An ellipse is tested by its box, corners
            // included.
            hit = outer.contains(point) && (a.fill || inner.isEmpty() || !inner.contains(point));
            break;
        }
        case Kind::Highlight:
        case Kind::Redact:
        case Kind::Spotlight:
        case Kind::Text:
        case Kind::Step: hit = annotationBounds(a).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(point); break;
        case Kind::Loupe:
            // Either half picks the loupe up: the lens or the spot it magnifies.
            hit = loupeLens(a).adjusted(-reach, -reach, reach, reach).contains(point) ||
                  a.rect.adjusted(-reach, -reach, reach, reach).contains(point);
            break;
        case Kind::Pen:
            for (std::size_t p = 0; p + 1 < a.points.size() && !hit; ++p) hit = distanceToSegment(point, a.points[p], a.points[p + 1]) <= reach;
            // A single point has no segments for the loop above to test.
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
    // Clockwise from the top left. withHandleAt finds the opposite corner by this order, so it
    // must not change alone.
    case Kind::Redact: return {a.rect.topLeft(), a.rect.topRight(), a.rect.bottomRight(), a.rect.bottomLeft()};
    default: return {};
    }
}

Annotation withHandleAt(Annotation a, std::size_t index, QPointF to)
{
    const std::vector<QPointF> handles = resizeHandles(a);
    // Also covers texts, steps and pen strokes, which have no handles and come back unchanged.
    if (index >= handles.size()) return a;
    if (a.kind == Kind::Arrow || a.kind == Kind::Line) {
        (index == 0 ? a.from : a.to) = to;
        return a;
    }
    // The opposite corner holds: moving handle 1, the top right, keeps handle 3, the bottom left.
    // Normalizing lets the drag cross that corner, but afterwards the same index names another
    // one, so feeding each result back in during a drag would hold the wrong corner. A loupe's
    // lens stays centred where it was.
    a.rect = QRectF(handles[(index + 2) % 4], to).normalized();
    return a;
}

Annotation movedBy(Annotation a, QPointF delta)
{
    // Moves the positions of all kinds without asking which one is in use. For a loupe this
    // carries spot and lens along together.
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
    // The style may come from an object with a stroke of its own, whose points must not be carried
    // over.
    a.points.clear();
    QPointF to = end;
    if (constrain && (kind == Kind::Arrow || kind == Kind::Line)) {
        // To the nearest 45° step, keeping the length.
        const QLineF line(start, end);
        // angle and fromPolar count the same way round, so the upward y axis of their angles
        // cancels out. A drag of 10 right and 3 down is at 343.3°, which rounds to 360° and
        // becomes level.
        const double angle = std::round(line.angle() / 45.0) * 45.0;
        QLineF snapped = QLineF::fromPolar(line.length(), angle);
        to = start + snapped.p2();
    }
    // A loupe's spot is square, so its lens is a circle.
    if ((constrain && (kind == Kind::Rect || kind == Kind::Ellipse || kind == Kind::Highlight || kind == Kind::Redact ||
                       kind == Kind::Spotlight)) ||
        kind == Kind::Loupe) {
        // The longer side decides, and the signs keep the drag's direction: 30 right and 10 up
        // becomes 30 right and 30 up.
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
        // Without bounds to fit into, the lens goes to the upper right of the spot. It needs the
        // rectangle set just before.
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
    // The zoom is held in its range here as well as where paintLoupe picks its level; the two must
    // agree for the level to suit the lens.
    const QSizeF size = a.rect.size() * std::clamp(a.zoom, Annotation::kMinZoom, Annotation::kMaxZoom);
    return QRectF(a.at - QPointF(size.width() / 2, size.height() / 2), size);
}

Annotation placedLoupe(Annotation a, const QRectF& bounds)
{
    const QSizeF lens = loupeLens(a).size();
    // Diagonally off the spot, its edge a little clear of the spot's.
    const double clear = 0.15 * std::max(a.rect.width(), a.rect.height());
    // For a spot of 100 and a lens of 200 the gap is 15 and the offset 165: the lens begins 65
    // from the spot's middle, 15 past its edge.
    const QPointF offset((a.rect.width() + lens.width()) / 2 + clear, (a.rect.height() + lens.height()) / 2 + clear);
    // In order of preference: upper right, lower right, upper left, lower left.
    const QPointF sides[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    QPointF best = a.rect.center() + QPointF(offset.x(), -offset.y());
    double bestRoom = -1;
    for (const QPointF& side : sides) {
        const QPointF centre = a.rect.center() + QPointF(side.x() * offset.x(), side.y() * offset.y());
        if (bounds.isEmpty()) break;
        const QRectF within = QRectF(centre - QPointF(lens.width() / 2, lens.height() / 2), lens) & bounds;
        const double room = within.width() * within.height();
        // The place showing most of the lens within the bounds wins, and a tie keeps the earlier
        // one. Starting from -1 lets the first place in even when none of it fits.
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
    // Up to a width of 3 the head stays at 12, so thin arrows still show one.
    return std::max(4.0 * width, 12.0);
}

void paintAnnotations(QPainter& painter, const Annotations& annotations, const DecodedImage* source)
{
    if (annotations.empty()) return;
    const std::vector<std::optional<int>> numbers = stepNumbers(annotations);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool spotlit = false;
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const Annotation& a = annotations[i];
        // Several of the painters below leave their brush set. Without this reset an unfilled
        // shape or a pen stroke after them would be filled.
        painter.setBrush(Qt::NoBrush);
        switch (a.kind) {
        case Kind::Arrow: paintArrow(painter, a); break;
        case Kind::Line:
            painter.setPen(strokeOf(a));
            painter.drawLine(a.from, a.to);
            break;
        case Kind::Rect:
        case Kind::Ellipse:
            painter.setPen(strokeOf(a));
            if (a.fill) painter.setBrush(QColor::fromRgba(a.color));
            if (a.kind == Kind::Rect) painter.drawRect(a.rect);
            else painter.drawEllipse(a.rect);
            break;
        case Kind::Highlight: {
            // A marker's see-through stroke over the text it marks.
            QColor marker = QColor::fromRgba(a.color);
            // Replaces the colour's own alpha, so a marker lets the text through whatever colour
            // is chosen.
            marker.setAlphaF(0.4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(marker);
            painter.drawRect(a.rect);
            break;
        }
        case Kind::Text: paintText(painter, a); break;
        case Kind::Step: paintStep(painter, a, numbers[i].value_or(1)); break;
        // Burned into the source before anything draws it: nothing to add here.
        case Kind::Redact: break;
        case Kind::Pen:
            painter.setPen(strokeOf(a));
            painter.drawPath(smoothed(a.points));
            break;
        // The later spotlights draw nothing in their own place, since the first one's call has
        // already cut out all their shapes.
        case Kind::Spotlight:
            // All of them where the first stands: what is drawn before is shaded, what after is not.
            if (!std::exchange(spotlit, true)) paintSpotlights(painter, annotations, source);
            break;
        case Kind::Loupe: paintLoupe(painter, a, source); break;
        }
    }
    painter.restore();
}

}  // namespace pexiltrove
