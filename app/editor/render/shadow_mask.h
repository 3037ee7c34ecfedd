#pragma once

#include "editor/render/blur.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace pexiltrove {

// The card's shadow: a black rounded rectangle blurred by a Gaussian.
struct ShadowMask {
    QImage image;  // black, premultiplied by the blurred coverage
    QRectF target; // where to draw it, in the caller's units

    static ShadowMask build(const QRectF& shape, double radius, double sigma);

    // Draws the mask, scaled up, over `target`. Nothing is drawn inside
    // `hidden`, an area that something opaque will cover anyway.
    void draw(QPainter& painter, const QRectF& hidden = QRectF()) const;
};

}  // namespace pexiltrove
