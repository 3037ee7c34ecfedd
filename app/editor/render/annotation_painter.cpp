#include "editor/render/annotation_painter.h"

#include "app_core/typeface.h"
#include "editor/render/composition_layout.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pexiltrove {

namespace {

using Kind = Annotation::Kind;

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

void paintArrow(QPainter& painter, const Annotation& a)
{
    const QLineF line(a.from, a.to);
    if (line.length() <= 0) return;
    const double head = std::min(arrowHeadLength(a.width), line.length());
    const QLineF back = QLineF(a.to, a.from);
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = a.to + unit * head;
    painter.setPen(strokeOf(a));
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
    case Kind::Redact: return a.rect;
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
        case Kind::Text:
        case Kind::Step: hit = annotationBounds(a).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(point); break;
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
    if (constrain && (kind == Kind::Rect || kind == Kind::Ellipse || kind == Kind::Highlight || kind == Kind::Redact)) {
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
    case Kind::Redact: a.rect = QRectF(start, to).normalized(); break;
    case Kind::Text:
    case Kind::Step: a.at = end; break;
    case Kind::Pen: a.points = {start, end}; break;
    }
    return a;
}

double arrowHeadLength(double width)
{
    return std::max(4.0 * width, 12.0);
}

void paintAnnotations(QPainter& painter, const Annotations& annotations)
{
    if (annotations.empty()) return;
    const std::vector<std::optional<int>> numbers = stepNumbers(annotations);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const Annotation& a = annotations[i];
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
        }
    }
    painter.restore();
}

}  // namespace pexiltrove
