#include "editor/render/shadow_mask.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

namespace pexiltrove {

ShadowMask ShadowMask::build(const QRectF& shape, double radius, double sigma, QColor colour)
{
    BlurredShape blurred = blurRoundedRect(shape, radius, sigma, colour);
    return ShadowMask{std::move(blurred.image), blurred.target};
}

void ShadowMask::draw(QPainter& painter, const QRectF& hidden) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!hidden.isEmpty()) {
        // One draw of the whole mask, clipped to what lies outside the hidden
        // area: pieces drawn one by one would each be sampled on their own and
        // meet in faint seams. Rounding the hole inwards keeps the clip exact.
        const QRect hole(QPoint(int(std::ceil(hidden.left())), int(std::ceil(hidden.top()))),
                         QPoint(int(std::floor(hidden.right())) - 1, int(std::floor(hidden.bottom())) - 1));
        QRegion outside(target.toAlignedRect());
        if (hole.isValid()) outside -= QRegion(hole);
        painter.setClipRegion(outside, Qt::IntersectClip);
    }
    painter.drawImage(target, image);
}

}  // namespace pexiltrove
