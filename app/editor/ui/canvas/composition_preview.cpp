#include "editor/ui/canvas/composition_preview.h"

#include "editor/render/composition_layout.h"
#include "editor/ui/canvas/backdrops.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace pexiltrove {

CompositionPreview::CompositionPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("composition-preview"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleMs);
    connect(&settleTimer_, &QTimer::timeout, this, [this] { settle(); });
    connect(&fineWatcher_, &QFutureWatcher<QImage>::finished, this, [this] { fineFrameReady(); });
}

CompositionPreview::~CompositionPreview()
{
    // A fine frame still being drawn uses the fonts, which the application
    // tears down when it ends: it finishes (a few milliseconds) before the
    // preview goes.
    fineWatcher_.disconnect(this);
    if (fineWatcher_.isRunning()) fineWatcher_.waitForFinished();
}

void CompositionPreview::setView(const CompositionPainter& painter, const QRectF& box, QSizeF layoutSize)
{
    painter_ = painter;
    // All four edges of the box on whole pixels: every pixel of the widget is
    // then wholly the composition's, with no column or row at an edge only
    // partly covered, showing what lies beneath as a light or dark seam. At
    // 100 % the box is whole pixels already, one output pixel on one pixel.
    box_ = QRectF(QPointF(std::round(box.left()), std::round(box.top())),
                  QSizeF(std::max(1.0, std::round(box.width())), std::max(1.0, std::round(box.height()))));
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
                       framePicture_.lock() != painter_.picture() || frameSettings_ != painter_.settings() ||
                       frameAnnotations_.lock() != painter_.annotations() || frameCards_ != painter_.cards();
    if (stale) render(key);
    QPainter painter(this);
    // The frame is opaque: a copy, not a blend.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), frame_);
}

void CompositionPreview::render(const FrameKey& key)
{
    renderInto(frame_, painter_, key, CompositionRenderer::Quality::Fast);
    frameKey_ = key;
    frameImage_ = painter_.image();
    framePicture_ = painter_.picture();
    frameSettings_ = painter_.settings();
    frameAnnotations_ = painter_.annotations();
    frameCards_ = painter_.cards();
    ++renderCount_;
    ++frameNumber_;
    frameIsFine_ = false;
    if (shrinksImage(key)) settleTimer_.start();
}

bool CompositionPreview::shrinksImage(const FrameKey& key) const
{
    const ImageHandle& image = painter_.image();
    if (!image || key.layoutSize.width() <= 0) return false;
    const CompositionRenderer::Cards& cards = painter_.cards();
    const CompositionLayout layout =
        cards.empty() ? CompositionLayout::compute(key.layoutSize, QSizeF(image->size()), painter_.settings())
                      : CompositionLayout::computeCards(key.layoutSize, CompositionRenderer::shapesOf(cards), painter_.settings()).front();
    return layout.contentScale * key.box.width() / key.layoutSize.width() * key.pixelRatio < 1.0;
}

void CompositionPreview::settle()
{
    // One fine frame at a time; a newer fast frame waits for the running one
    // and is then started from fineFrameReady().
    if (frameIsFine_ || !frameKey_ || fineWatcher_.isRunning()) return;
    // A view changed since the frame will be drawn anew (and settle again).
    if (frameImage_.lock() != painter_.image() || framePicture_.lock() != painter_.picture() ||
        frameSettings_ != painter_.settings() || frameAnnotations_.lock() != painter_.annotations() ||
        frameCards_ != painter_.cards()) {
        return;
    }
    if (!shrinksImage(*frameKey_)) return;
    fineFrameNumber_ = frameNumber_;
    fineWatcher_.setFuture(QtConcurrent::run([painter = painter_, key = *frameKey_] {
        QImage frame;
        renderInto(frame, painter, key, CompositionRenderer::Quality::Fine);
        return frame;
    }));
}

void CompositionPreview::fineFrameReady()
{
    QImage fine = fineWatcher_.future().takeResult();
    if (fineFrameNumber_ != frameNumber_) {
        // Outdated: the view moved on. Its own fine frame is due, unless it is still settling.
        if (!settleTimer_.isActive()) settle();
        return;
    }
    frame_ = std::move(fine);
    frameIsFine_ = true;
    ++fineCount_;
    update();
}

void CompositionPreview::renderInto(QImage& frame, const CompositionPainter& composition, const FrameKey& key,
                                    CompositionRenderer::Quality quality)
{
    const double ratio = key.pixelRatio;
    const QSize pixels = (QSizeF(key.geometry.size()) * ratio).toSize();
    // The same buffer frame after frame while the size holds: no fresh pages to fault in.
    if (frame.size() != pixels) frame = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    const bool transparent = composition.settings().transparent;
    if (transparent) frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.translate(key.box.topLeft() - QPointF(key.geometry.topLeft()));
    // Laid out at its size before the zoom, stretched by a hair where that
    // size is not a whole number of pixels, so that it fills the box exactly.
    if (key.layoutSize.isEmpty()) return;
    painter.scale(key.box.width() / key.layoutSize.width(), key.box.height() / key.layoutSize.height());
    const QRectF area(QPointF(0, 0), key.layoutSize);
    painter.setClipRect(area);
    // Only a transparent background lets the checkerboard show; any other
    // covers the whole box.
    if (transparent) paintCheckerboard(painter, area);
    composition.paint(painter, key.layoutSize, quality);
}

}  // namespace pexiltrove
