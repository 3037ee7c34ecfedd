#pragma once

#include "editor/model/editor_settings.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace pexiltrove {

// Where every part of a composition goes for a target of a given size. Plain
// geometry, so it can be checked without painting. All lengths derive from
// the shorter side of the target, which makes a preview an exact scaled copy
// of the export.
struct CompositionLayout {
    double unit = 0;            // min(W, H)
    QRectF source;              // crop rectangle in source pixels
    QSizeF content;             // source size after the quarter turns
    QRectF padded;              // target inset by padding on every side
    double titleBar = 0;        // height of the window bar, 0 without frame
    QSizeF available;           // room for the image under the bar
    QSizeF box;                 // image box size, fit or fill
    QRectF card;                // box plus bar, placed by the alignment
    QRectF imageBox;            // card without its bar
    double cornerRadius = 0;    // circular, shrunk to fit the card
    double contentScale = 0;    // source pixels to target units
    QPointF contentShift;       // alignment shift of the content in fill mode

    static CompositionLayout compute(QSizeF target, QSizeF imageSize, const EditorSettings& settings);
};

}  // namespace pexiltrove
