#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include <vector>

namespace pexiltrove {

// A shape blurred by a Gaussian: the colour premultiplied by the blurred
// coverage, and where to draw it (scaled, with smooth filtering) in the
// caller's units.
struct BlurredShape {
    QImage image;
    QRectF target;
};

// The blur is smooth at the scale of sigma, so it is computed on a grid of
// about sigma/3 and drawn scaled up: its cost does not grow with the size of
// the target.
BlurredShape blurRoundedRect(const QRectF& shape, double radius, double sigma, QColor colour);

// Three box-blur passes approximating a Gaussian of `sigma`, over a
// row-major float buffer, in place. Outside the buffer counts as zero.
void gaussianBlur(std::vector<float>& values, int width, int height, double sigma);

}  // namespace pexiltrove
