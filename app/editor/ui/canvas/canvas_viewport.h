#pragma once

#include "editor/ui/number_text.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

namespace pexiltrove {

// The canvas's zoom and pan, as plain geometry: the fit scale from the room
// the page gives, and a uniform scale plus translation on top of it. The
// stage's "child" is a stage-sized area holding the centred preview box; the
// transform maps child coordinates to stage coordinates.
class CanvasViewport {
public:
    static constexpr double kHeaderHeight = 59;
    static constexpr double kFooterHeight = 62;
    static constexpr double kHorizontalMargin = 76;
    static constexpr double kVerticalMargin = 86;
    static constexpr double kMinFit = 0.01;
    static constexpr double kMaxFit = 4.0;
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 16.0;
    static constexpr double kZoomStep = 1.25;
    // How much of the preview box (stage pixels, on each axis) a pan or zoom
    // always leaves on the stage — all of it when it is smaller — so that a
    // flung pan can never lose the picture.
    static constexpr double kMinVisibleBox = 64;

    // The whole canvas is `area` (header, stage and footer) for an output of `canvasSize`.
    void layout(QSizeF area, QSizeF canvasSize);

    [[nodiscard]] QSizeF viewport() const { return viewport_; }
    [[nodiscard]] double fit() const { return fit_; }
    [[nodiscard]] const QTransform& transform() const { return transform_; }
    // The largest of the axis scales; for every transform set here, its uniform scale.
    [[nodiscard]] double zoom() const;

    // A uniform scale about the stage's centre, clamped; any pan is discarded.
    void zoomTo(double scale);
    void zoomIn() { zoomTo(zoom() * kZoomStep); }
    void zoomOut() { zoomTo(zoom() / kZoomStep); }
    void fitToStage() { zoomTo(1.0); }
    // One output pixel per logical pixel, within the clamp.
    void actualPixels() { zoomTo(1.0 / fit_); }

    // Scales by `factor` about `focal` (stage coordinates), clamped, keeping
    // the point under `focal` in place as far as the clamp allows.
    void zoomAbout(QPointF focal, double factor);
    // Moves the view by `delta` stage pixels, as far as the box stays in view.
    void panBy(QPointF delta);
    void reset() { transform_ = QTransform(); }

    // The preview box in child coordinates, and where it lands on the stage.
    [[nodiscard]] QRectF boxInChild() const;
    [[nodiscard]] QRectF boxOnStage() const { return transform_.mapRect(boxInChild()); }

    // "49%": fit × zoom × 100, rounded half up.
    [[nodiscard]] int percent() const;
    [[nodiscard]] QString readout() const { return numberText(percent()) + percentSuffix(); }

    // The fit scale for a stage of `stage` and an output of `canvasSize`.
    static double fitScale(QSizeF area, QSizeF canvasSize);

    // The distance a pan released at `velocity` (pixels per second) has glided
    // after `seconds`, with the speed decaying as v₀ × kGlideDecay^t.
    static QPointF glideOffset(QPointF velocity, double seconds);
    // Speed after `seconds`.
    static QPointF glideVelocity(QPointF velocity, double seconds);
    static constexpr double kGlideDecay = 0.0000135;

private:
    void setScaleAndTranslation(double scale, QPointF translation);
    [[nodiscard]] QPointF boundedTranslation(double scale, QPointF translation) const;

    QSizeF viewport_{0, 0};
    QSizeF canvas_{0, 0};
    double fit_ = 1.0;
    QTransform transform_;
};

}  // namespace pexiltrove
