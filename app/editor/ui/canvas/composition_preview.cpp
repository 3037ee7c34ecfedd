#include "editor/ui/canvas/composition_preview.h"

#include "editor/ui/canvas/backdrops.h"

#include <QPainter>

#include <cmath>

namespace pexiltrove {

CompositionPreview::CompositionPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("composition-preview"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CompositionPreview::setView(const CompositionPainter& painter, const QRectF& box, QSizeF layoutSize)
{
    painter_ = painter;
    // The box's corner on the device pixel grid: at 100 % every output pixel
    // then lands on exactly one screen pixel.
    const double ratio = devicePixelRatioF();
    box_ = QRectF(QPointF(std::round(box.left() * ratio) / ratio, std::round(box.top() * ratio) / ratio), box.size());
    layoutSize_ = layoutSize;
    // Only what the stage shows of the box: a zoomed-in 4096² canvas costs no
    // more than the stage's area.
    const QRect visible = box_.toAlignedRect().intersected(QRect(QPoint(0, 0), parentWidget()->size()));
    if (visible.isEmpty()) {
        hide();
        return;
    }
    setGeometry(visible);
    QWidget::show();
    update();
}

void CompositionPreview::paintEvent(QPaintEvent*)
{
    const FrameKey key{.box = box_,
                       .layoutSize = layoutSize_,
                       .geometry = geometry(),
                       .pixelRatio = devicePixelRatioF()};
    const bool stale = !frameKey_ || !(*frameKey_ == key) || frameImage_.lock() != painter_.image() ||
                       frameSettings_ != painter_.settings();
    if (stale) render(key);
    QPainter painter(this);
    // The frame is opaque: a copy, not a blend.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), frame_);
}

void CompositionPreview::render(const FrameKey& key)
{
    const double ratio = key.pixelRatio;
    const QSize pixels = (QSizeF(key.geometry.size()) * ratio).toSize();
    // The same buffer frame after frame while the size holds: no fresh pages to fault in.
    if (frame_.size() != pixels) frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    frame_.setDevicePixelRatio(ratio);
    const bool transparent = painter_.settings().transparent;
    if (transparent) frame_.fill(Qt::white);
    QPainter painter(&frame_);
    if (!transparent) {
        // Any other background covers the whole box; only the partly covered
        // pixels along its right and bottom edges need a ground.
        painter.fillRect(QRectF(key.geometry.width() - 2, 0, 2, key.geometry.height()), Qt::white);
        painter.fillRect(QRectF(0, key.geometry.height() - 2, key.geometry.width(), 2), Qt::white);
    }
    painter.translate(key.box.topLeft() - QPointF(key.geometry.topLeft()));
    const double scale = key.layoutSize.width() > 0 ? key.box.width() / key.layoutSize.width() : 1.0;
    painter.scale(scale, scale);
    const QRectF area(QPointF(0, 0), key.layoutSize);
    painter.setClipRect(area);
    // Only a transparent background lets the checkerboard show; any other
    // covers the whole box.
    if (transparent) paintCheckerboard(painter, area);
    painter_.paint(painter, key.layoutSize);
    painter.end();
    frameKey_ = key;
    frameImage_ = painter_.image();
    frameSettings_ = painter_.settings();
    ++renderCount_;
}

}  // namespace pexiltrove
