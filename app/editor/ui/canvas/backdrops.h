#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace pexiltrove {

// The stage's workspace: the backdrop colour with dots of radius 0.65 every
// 18 pixels from (8, 8), over the area from (0, 0) to `size`. Only `dirty` is
// painted.
void paintWorkspaceDots(QPainter& painter, QSizeF size, const QRectF& dirty);

// What shows through a transparent composition: white, with every cell of
// 12 × 12 whose column plus row is even tinted (the top-left one included).
// `area` is the box in the painter's units; cells count from its top-left.
void paintCheckerboard(QPainter& painter, const QRectF& area);

inline constexpr QColor kCanvasBackdrop{0xED, 0xF1, 0xF8};
inline constexpr QColor kWorkspaceDot{0xCB, 0xD5, 0xE6};
inline constexpr double kWorkspaceDotRadius = 0.65;
inline constexpr double kWorkspaceDotSpacing = 18;
inline constexpr double kWorkspaceDotStart = 8;
inline constexpr double kCheckerCell = 12;

}  // namespace pexiltrove
