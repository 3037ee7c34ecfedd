#include "editor/ui/canvas/backdrops.h"

#include "theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pexiltrove {

namespace {

// One cell of the dot pattern at the device's pixel ratio: the backdrop
// with the dot at (8, 8). The stage is filled with it as a tiled brush,
// which costs one pass whatever the number of dots.
const QImage& dotTile(double ratio)
{
    static thread_local QImage tile;
    if (tile.isNull() || tile.devicePixelRatio() != ratio) {
        const int side = int(std::ceil(kWorkspaceDotSpacing * ratio));
        tile = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        tile.setDevicePixelRatio(ratio);
        tile.fill(kCanvasBackdrop);
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWorkspaceDot);
        painter.drawEllipse(QPointF(kWorkspaceDotStart, kWorkspaceDotStart), kWorkspaceDotRadius, kWorkspaceDotRadius);
    }
    return tile;
}

}  // namespace

void paintWorkspaceDots(QPainter& painter, QSizeF size, const QRectF& dirty)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // Dots stop where the stage does: a cell is only drawn while its dot's centre is inside.
    const double columns = std::ceil((size.width() - kWorkspaceDotStart) / kWorkspaceDotSpacing);
    const double rows = std::ceil((size.height() - kWorkspaceDotStart) / kWorkspaceDotSpacing);
    const QRectF patterned(0, 0, std::max(0.0, columns) * kWorkspaceDotSpacing, std::max(0.0, rows) * kWorkspaceDotSpacing);
    painter.fillRect(dirty, kCanvasBackdrop);
    painter.fillRect(dirty.intersected(patterned).intersected(QRectF(QPointF(0, 0), size)), QBrush(dotTile(ratio)));
}

void paintCheckerboard(QPainter& painter, const QRectF& area)
{
    painter.fillRect(area, Qt::white);
    // Only the cells the painter's clip lets through are worth a fill.
    const QRectF visible = painter.hasClipping() ? painter.clipBoundingRect().intersected(area) : area;
    if (visible.isEmpty()) return;
    const int firstColumn = std::max(0, int(std::floor((visible.left() - area.left()) / kCheckerCell)));
    const int firstRow = std::max(0, int(std::floor((visible.top() - area.top()) / kCheckerCell)));
    const QColor tint = AppTheme::color(AppTheme::FieldFill);
    for (int row = firstRow;; ++row) {
        const double y = area.top() + row * kCheckerCell;
        if (y >= visible.bottom() || y >= area.bottom()) break;
        for (int column = firstColumn + ((firstColumn + row) % 2); ; column += 2) {
            const double x = area.left() + column * kCheckerCell;
            if (x >= visible.right() || x >= area.right()) break;
            painter.fillRect(QRectF(x, y, kCheckerCell, kCheckerCell).intersected(area), tint);
        }
    }
}

}  // namespace pexiltrove
