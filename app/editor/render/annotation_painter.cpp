#include "editor/render/annotation_painter.h"

#include "editor/objects/object_kind.h"
#include "editor/objects/object_reach.h"
#include "editor/render/composition_layout.h"
#include "editor/render/redaction.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pexiltrove {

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

QRectF annotationBounds(const Annotation& a)
{
    return objectKind(a.kind).bounds(a);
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
    for (std::size_t i = annotations.size(); i-- > 0;) {
        const Annotation& a = annotations[i];
        if (objectKind(a.kind).hits(a, point, a.width / 2 + tolerance, tolerance)) return i;
    }
    return std::nullopt;
}

std::vector<QPointF> resizeHandles(const Annotation& a)
{
    return objectKind(a.kind).handles(a);
}

Annotation withHandleAt(Annotation a, std::size_t index, QPointF to)
{
    if (index >= resizeHandles(a).size()) return a;
    return objectKind(a.kind).withHandle(std::move(a), index, to);
}

Annotation drawnFrom(Annotation::Kind kind, QPointF start, QPointF end, bool constrain, const Annotation& style, const QRectF& picture)
{
    Annotation a = style;
    a.kind = kind;
    a.points.clear();
    return objectKind(kind).drawn(std::move(a), start, end, constrain, picture);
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
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const Annotation& a = annotations[i];
        const ObjectKind& kind = objectKind(a.kind);
        // Nothing of it can show (a glyph may reach a little past its advance).
        const double overhang = kind.holdsText ? a.size / 4 : 0;
        if (!kind.paintsBeyond && !touches(kind.bounds(a), grown(seen, overhang))) continue;
        painter.setBrush(Qt::NoBrush);
        kind.paint(ObjectPaint{.painter = painter, .source = source, .area = area, .seen = seen, .all = annotations,
                               .index = i, .number = numbers[i], .covers = covers},
                   a);
    }
    painter.setPen(Qt::NoPen);
    // Out to whole pixels, as a burn takes them.
    for (const Annotation& cover : covers) {
        painter.fillRect(cut(QRectF(cover.rect.normalized().toAlignedRect()), seen), QColor::fromRgba(cover.color | 0xFF000000u));
    }
    painter.restore();
}

}  // namespace pexiltrove
