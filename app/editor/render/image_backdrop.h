#pragma once

#include "app_core/image/decoded_image.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace pexiltrove {

// A backdrop drawn from an image, cover-scaled and centred over the canvas:
// a picture of the user's, or the source itself, blurred.
struct ImageBackdrop {
    const DecodedImage* image = nullptr;
    QRectF source;          // in the image's pixels
    int quarterTurns = 0;   // clockwise
    double sigma = 0;       // the blur, in the canvas's units; 0 for none
    double saturation = 1;  // 1 keeps the colours
    double dim = 0;         // black laid over it, 0..1

    // Draws over (0, 0, size), nothing inside `hidden` (which something
    // opaque covers anyway). A blurred one is worked out on a grid of about
    // sigma / 2, from a small mip level, and kept for the next paint.
    void paint(QPainter& painter, QSizeF size, const QRectF& hidden) const;

    // The blurred backdrop on its grid and where it goes; exposed for tests.
    struct Blurred {
        QImage image;
        QRectF target;
    };
    [[nodiscard]] Blurred blurred(QSizeF size) const;
};

}  // namespace pexiltrove
