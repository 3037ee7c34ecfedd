#pragma once

#include "editor/render/blur.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace pexiltrove {

// A shadow: a rounded rectangle (the card's) or an image's alpha, blurred by
// a Gaussian, in the shadow's colour.
struct ShadowMask {
    QImage image;  // the colour, premultiplied by the blurred coverage
    QRectF target; // where to draw it, in the caller's units

    static ShadowMask build(const QRectF& shape, double radius, double sigma, QColor colour = Qt::black);

    // Draws the mask, scaled up, over `target`. Nothing is drawn inside
    // `hidden`, an area that something opaque will cover anyway.
    void draw(QPainter& painter, const QRectF& hidden = QRectF()) const;
};

}  // namespace pexiltrove
