// A spotlight: outside every one, the picture shaded in the first one's
// colour by its dim (and with its blur, blurred); inside each, the picture's
// own pixels. All of them join into one shade, drawn where the first stands.
#include "editor/objects/kinds.h"
#include "editor/objects/object_geometry.h"
#include "editor/objects/object_io.h"
#include "editor/objects/object_reach.h"

#include "app_core/image/decoded_image.h"
#include "editor/render/blur.h"
#include "editor/render/render_cache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pexiltrove {
namespace {

// Its blur, of the picture's shorter side.
constexpr double kSpotlightBlur = 0.01;

void read(ObjectReader& r, Annotation& a)
{
    a.rect = r.rect("rect");
    a.round = r.choice("shape", {"rect", "ellipse"}, 0) == 1;
    a.dim = r.number("dim", Annotation::kDefaultDim, rangeMessage("dim", 0, 1));
    a.blur = r.flag("blur");
}

void write(ObjectWriter& w, const Annotation& a)
{
    w.rect("rect", a.rect);
    if (a.round) w.name("shape", "ellipse");
    if (a.dim != Annotation::kDefaultDim) w.number("dim", a.dim);
    if (a.blur) w.flag("blur");
}

void check(ObjectRules& rules, const Annotation& a)
{
    rules.rect(a.rect, "rect");
    rules.within(a.dim, 0, 1, "dim");
}

// Every spotlight at once: the rest of the picture shaded (and blurred) in
// the first one's way, each one's shape left clear, so several join.
void paintAll(QPainter& painter, const Annotations& annotations, const DecodedImage* source, const QRectF& area,
              const QRectF& seen)
{
    const Annotation* first = nullptr;
    QPainterPath holes;
    holes.setFillRule(Qt::WindingFill);
    // What can be seen of the picture: the picture's clip, the same for every
    // band of an export, so that bands meet without a seam.
    for (const Annotation& a : annotations) {
        if (a.kind != Annotation::Kind::Spotlight) continue;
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

// Only the first paints, all of them: what is drawn before it is shaded, what after is not.
void paint(const ObjectPaint& p, const Annotation&)
{
    for (std::size_t i = 0; i < p.index; ++i) {
        if (p.all[i].kind == Annotation::Kind::Spotlight) return;
    }
    paintAll(p.painter, p.all, p.source, p.area, p.seen);
}

QString describe(const Annotation&, std::optional<int>) { return QCoreApplication::translate("ObjectKinds", "Spotlight"); }

}  // namespace

const ObjectKind kinds::kSpotlight{
    .kind = Annotation::Kind::Spotlight, .key = "spotlight", .name = QT_TRANSLATE_NOOP("ObjectKinds", "Spotlight"),
    .toolName = QT_TRANSLATE_NOOP("ObjectKinds", "Spotlight"), .icon = "vignette", .toolKey = Qt::Key_S,
    .fileColour = Annotation::kSpotlightColor, .toolColour = Annotation::kSpotlightColor,
    .controls = StyleControl::Round | StyleControl::Blur | StyleControl::Shade,
    .roundName = QT_TRANSLATE_NOOP("ObjectKinds", "Ellipse"), .paintsBeyond = true,
    .read = read, .write = write, .check = check, .bounds = boxBounds, .hits = hitsBox, .handles = boxHandles,
    .withHandle = withBoxCorner, .dragged = draggedWhole, .drawn = drawnBox, .paint = paint, .describe = describe};

}  // namespace pexiltrove
