#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include <vector>

class QPainter;

// A rounded rectangle blurred by a Gaussian, as a premultiplied black image
// with the blurred coverage in its alpha. The blur is smooth at the scale of
// sigma, so it is computed on a grid of about sigma/3 and drawn scaled up:
// its cost does not grow with the size of the target.
struct ShadowMask {
    QImage image;  // the colour, premultiplied by the blurred coverage
    QRectF target; // where to draw it, in the caller's units

    static ShadowMask build(const QRectF& shape, double radius, double sigma, QColor colour = Qt::black);

    // Draws the mask, scaled up, over `target`. Nothing is drawn inside
    // `hidden`, an area that something opaque will cover anyway.
    void draw(QPainter& painter, const QRectF& hidden = QRectF()) const;
};

// Three box-blur passes approximating a Gaussian of `sigma`, over a
// row-major float buffer, in place. Outside the buffer counts as zero.
void gaussianBlur(std::vector<float>& values, int width, int height, double sigma);
