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

// The coverage (alpha) of `coverage`, a premultiplied ARGB image, blurred by
// `sigma` of its pixels and painted in `colour`, in place.
void blurCoverage(QImage& coverage, double sigma, QColor colour);

// A premultiplied ARGB image blurred by `sigma` of its pixels, its edge pixels
// taken as going on beyond it (a backdrop's edges stay as bright as its middle).
QImage blurExtended(const QImage& image, double sigma);

// Three box-blur passes approximating a Gaussian of `sigma`, over a
// row-major float buffer, in place. Outside the buffer counts as zero.
void gaussianBlur(std::vector<float>& values, int width, int height, double sigma);

}  // namespace pexiltrove
