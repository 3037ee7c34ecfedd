#pragma once

#include <QRectF>

namespace pexiltrove {

// Calls `piece` with the parts of `area` outside `hole`: up to four
// rectangles (above, below, left and right of it) that tile exactly.
template <typename Piece>
void forEachPieceOutside(const QRectF& area, const QRectF& hole, Piece piece)
{
    const QRectF cut = hole.intersected(area);
    if (cut.isEmpty()) {
        if (!area.isEmpty()) piece(area);
        return;
    }
    const QRectF pieces[] = {
        QRectF(QPointF(area.left(), area.top()), QPointF(area.right(), cut.top())),
        QRectF(QPointF(area.left(), cut.bottom()), QPointF(area.right(), area.bottom())),
        QRectF(QPointF(area.left(), cut.top()), QPointF(cut.left(), cut.bottom())),
        QRectF(QPointF(cut.right(), cut.top()), QPointF(area.right(), cut.bottom())),
    };
    for (const QRectF& part : pieces) {
        if (!part.isEmpty()) piece(part);
    }
}

}  // namespace pexiltrove
