#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QRectF>

#include <optional>

class QPainter;

// What of an object can show: every object is cut to the part of the picture
// the painter can reach before it is stroked, filled or sampled. Geometry far
// beyond the picture costs the painter as much as what shows (a stroke is
// outlined and rasterised whole), so lines are cut to it, curves split until
// each piece misses it or is near it, outlines to be filled cut to a box
// around it. What shows is the same; the cost follows it.
namespace pexiltrove {

class DecodedImage;

// `area` grown by `by` on every side.
QRectF grown(const QRectF& area, double by);

// Whether two boxes meet; unlike QRectF::intersects, a box of no width or
// height (a straight piece along an axis) can meet one too.
bool touches(const QRectF& a, const QRectF& b);

// `rect` cut to `box`; unlike QRectF's intersection, a box of no width or
// height stays the line it is.
QRectF cut(const QRectF& rect, const QRectF& box);

// Whether `box` is small enough beside `area` for the painter to take as it is.
bool nearby(const QRectF& box, const QRectF& area);

// `line` cut to `box` (Liang–Barsky); none when it misses.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& box);

// `path` with what cannot reach `box` left out. For a stroke (`closed`
// false) lines are cut to `box` and the curves that miss it leave gaps (their
// caps fall outside it). For a fill each outline keeps its area inside `box`:
// a curve that misses it becomes its chord, and the whole is cut to a box
// around it, so no point lies far beyond.
QPainterPath within(const QPainterPath& path, const QRectF& box, bool closed);

// The part of the picture the painter can reach, in source pixels: its clip
// (the picture's, the same for every band of an export) or its device.
QRectF reachable(const QPainter& painter, const DecodedImage* source);

// The scale from source pixels to device pixels.
double toDeviceScale(const QPainter& painter);

// A stroke's line, cut to what it can reach of `seen`.
void drawLineWithin(QPainter& painter, const QLineF& line, const QRectF& seen, double width);

// A box's or an ellipse's outline, and its area as far as it lies in `box`.
QPainterPath shapeOf(const QRectF& rect, bool round);
QPainterPath shapeWithin(const QRectF& rect, bool round, const QRectF& box);

}  // namespace pexiltrove
