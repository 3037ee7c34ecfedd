#pragma once

#include "editor/model/editor_settings.h"
#include "editor/model/shot.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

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
    double barInset = 0;        // a border's width round the bar's contents (the bar grows by it)
    double bezel = 0;           // a phone frame's body round the image, on every side
    QSizeF available;           // room for the image under the bar
    QSizeF box;                 // image box size, fit or fill
    QRectF card;                // box plus bar, placed by the alignment
    QRectF imageBox;            // card without its bar
    double cornerRadius = 0;    // circular, shrunk to fit the card
    double buttonShift = 0;     // window buttons moved right to stay whole in a large corner
    double contentScale = 0;    // source pixels to target units
    QPointF contentShift;       // alignment shift of the content in fill mode

    static constexpr double kButtonRadius = 0.13;     // of the bar's height
    static constexpr double kFirstButtonX = 0.55;     // the first button's centre, of the bar's height
    static constexpr double kButtonSpacing = 0.48;

    static CompositionLayout compute(QSizeF target, QSizeF imageSize, const EditorSettings& settings);

    // One image of several: its size and its own crop and turns.
    struct Shape {
        QSizeF imageSize;
        ShotFrame frame;
    };
    // Where each of several images goes (one layout per shape, in order; a
    // single one as compute() places it with the shape's framing). The
    // images keep their sizes to one another — one scale for all, as large
    // as the padded canvas allows — in a row, a column or a grid of two
    // columns (three from five images on), `gap` apart, each in its cell by
    // `cardAlign` and the whole group by `alignX`/`alignY`. Always fitted.
    static std::vector<CompositionLayout> computeCards(QSizeF target, const std::vector<Shape>& shapes,
                                                       const EditorSettings& settings);
    // Columns and rows of the arrangement for `count` images.
    static QSize gridOf(Arrangement arrangement, int count);

    // "Original size": the canvas on which the picture's content, cropped and
    // turned, is drawn one to one — `density` picture pixels to a canvas pixel
    // (2 for a picture made at twice the screen's density) — with the padding
    // and the frame's bar around it. Kept within the canvas's range: a picture
    // too large for it is drawn smaller, one too small has more room around it.
    static QSize originalCanvas(const EditorSettings& settings, QSizeF imageSize, double density = 1.0);
    // The same for several images: the canvas on which the first is drawn one to one.
    static QSize originalCanvas(const EditorSettings& settings, const std::vector<Shape>& shapes, double density = 1.0);
    // The settings with `width` and `height` made to follow the picture while
    // `originalSize` is on; as they are otherwise.
    static EditorSettings followingPicture(const EditorSettings& settings, QSizeF imageSize, double density = 1.0);
    static EditorSettings followingPicture(const EditorSettings& settings, const std::vector<Shape>& shapes,
                                           double density = 1.0);

    // A fitted picture drawn within this share of its own size is drawn at its
    // own size, on whole pixels: sharp, where a hair off would soften it all.
    static constexpr double kOneToOneTolerance = 0.005;

    // How far right the window buttons must move so that the first (and so
    // every) button lies whole inside the card's rounded top-left corner; 0
    // while it already does. A bar of height `bar` in a corner of `radius`.
    static double buttonShiftFor(double bar, double radius);
};

}  // namespace pexiltrove
