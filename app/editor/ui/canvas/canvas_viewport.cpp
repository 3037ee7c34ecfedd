#include "editor/ui/canvas/canvas_viewport.h"

#include <algorithm>
#include <cmath>

namespace pexiltrove {

double CanvasViewport::fitScale(QSizeF area, QSizeF canvasSize)
{
    const double horizontal = (area.width() - kHorizontalMargin) / canvasSize.width();
    const double vertical = (area.height() - kHeaderHeight - kFooterHeight - kVerticalMargin) / canvasSize.height();
    const double fit = std::min(horizontal, vertical);
    // A stage smaller than the margins (or a nonsense size) still gets a positive box.
    if (!std::isfinite(fit)) return kMinFit;
    return std::clamp(fit, kMinFit, kMaxFit);
}

void CanvasViewport::layout(QSizeF area, QSizeF canvasSize)
{
    viewport_ = QSizeF(area.width(), std::max(0.0, area.height() - kHeaderHeight - kFooterHeight));
    canvas_ = canvasSize;
    fit_ = fitScale(area, canvasSize);
}

double CanvasViewport::zoom() const
{
    const double x = std::hypot(transform_.m11(), transform_.m12());
    const double y = std::hypot(transform_.m21(), transform_.m22());
    return std::max(x, y);
}

void CanvasViewport::zoomTo(double scale)
{
    const double s = std::clamp(scale, kMinZoom, kMaxZoom);
    const double vw = viewport_.width();
    const double vh = viewport_.height();
    // Not bounded: a plain zoom about the centre always keeps the box in view.
    transform_ = QTransform(s, 0, 0, s, vw * (1 - s) / 2, vh * (1 - s) / 2);
}

void CanvasViewport::zoomAbout(QPointF focal, double factor)
{
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const double from = zoom();
    const double to = std::clamp(from * factor, kMinZoom, kMaxZoom);
    // The child point under the focal point stays under it.
    const QPointF child = transform_.inverted().map(focal);
    setScaleAndTranslation(to, focal - child * to);
}

void CanvasViewport::panBy(QPointF delta)
{
    setScaleAndTranslation(zoom(), QPointF(transform_.dx(), transform_.dy()) + delta);
}

void CanvasViewport::setScaleAndTranslation(double scale, QPointF translation)
{
    const QPointF t = boundedTranslation(scale, translation);
    transform_ = QTransform(scale, 0, 0, scale, t.x(), t.y());
}

QPointF CanvasViewport::boundedTranslation(double s, QPointF t) const
{
    // On each axis the box lands on [t + s·b0, t + s·b1]; at least `keep` of
    // it stays within [0, v]. When even that cannot be (a stage smaller than
    // the margin), the box is centred.
    const QRectF box = boxInChild();
    auto bound = [s](double v, double t, double b0, double b1) {
        const double keep = std::min(kMinVisibleBox, s * (b1 - b0));
        const double least = keep - s * b1;
        const double most = v - keep - s * b0;
        if (least > most) return (least + most) / 2;
        return std::clamp(t, least, most);
    };
    return QPointF(bound(viewport_.width(), t.x(), box.left(), box.right()),
                   bound(viewport_.height(), t.y(), box.top(), box.bottom()));
}

QRectF CanvasViewport::boxInChild() const
{
    const QSizeF box(canvas_.width() * fit_, canvas_.height() * fit_);
    return QRectF(QPointF((viewport_.width() - box.width()) / 2, (viewport_.height() - box.height()) / 2), box);
}

int CanvasViewport::percent() const
{
    return int(std::floor(fit_ * zoom() * 100 + 0.5));
}

QPointF CanvasViewport::glideOffset(QPointF velocity, double seconds)
{
    // ∫ v₀·kᵗ dt = v₀·(kᵗ − 1)/ln k
    const double k = std::pow(kGlideDecay, seconds);
    return velocity * ((k - 1) / std::log(kGlideDecay));
}

QPointF CanvasViewport::glideVelocity(QPointF velocity, double seconds)
{
    return velocity * std::pow(kGlideDecay, seconds);
}

}  // namespace pexiltrove
