#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

namespace pexiltrove {

// The device pixels `pixels` of `sourceRect` (in pixels of `source`, a
// premultiplied ARGB image), turned by `quarterTurns` clockwise and stretched
// onto `deviceRect`. Each pixel is the average of the source area it covers,
// partly covered source pixels weighted by their share: a box filter, which
// keeps fine detail and 1-px strokes crisp when shrinking. A pixel partly
// outside `deviceRect` averages the part it covers; one wholly outside takes
// the nearest edge. The result is exactly `pixels` in size and the same
// whichever part of the grid is asked for.
QImage resampleArea(const QImage& source, const QRectF& sourceRect, int quarterTurns, const QRectF& deviceRect,
                    const QRect& pixels);

}  // namespace pexiltrove
