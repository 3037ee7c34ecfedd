/*
 * Shows which part of a picture is kept and turns mouse and key input into a new kept part. That
 * part is stored in fractions of the picture, so a zoom leaves it alone; keptOnStage turns it into
 * widget coordinates for painting and hit testing. A press stores the handle, the point and the
 * kept part of that moment, and later moves are worked out from these. Mouse and keys both end in
 * change, between onBegin and onEnd. setFrame brings in values from outside and reports nothing
 * back.
 */
#include "editor/ui/canvas/crop_overlay.h"

#include "editor/ui/controls/accessible_role.h"
#include "theme/app_theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace pexiltrove {

namespace {

using H = CropFrame::Handle;

Qt::CursorShape cursorFor(std::optional<H> handle)
{
    if (!handle) return Qt::ArrowCursor;
    switch (*handle) {
    case H::Move: return Qt::SizeAllCursor;
    case H::Left:
    case H::Right: return Qt::SizeHorCursor;
    case H::Top:
    case H::Bottom: return Qt::SizeVerCursor;
    case H::TopLeft:
    case H::BottomRight: return Qt::SizeFDiagCursor;
    case H::TopRight:
    case H::BottomLeft: return Qt::SizeBDiagCursor;
    }
    return Qt::ArrowCursor;
}

}  // namespace

CropOverlay::CropOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("crop-overlay"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    useAccessibleRole<CropOverlay, QAccessible::Canvas>();
    setAccessibleName(tr("Crop"));
    setAccessibleDescription(tr("Arrow keys move the kept part; with Ctrl they size it. Enter finishes."));
}

void CropOverlay::setFrame(const QRectF& picture, QSizeF shownPixels, const QRectF& kept)
{
    if (picture == picture_ && shownPixels == shown_ && kept == kept_) return;
    picture_ = picture;
    shown_ = shownPixels;
    kept_ = kept;
    update();
}

QRectF CropOverlay::keptOnStage() const
{
    // With the picture at (100, 50) and 800 × 600 large, a kept part of (0.25, 0, 0.5, 1) lies at
    // (300, 50) and is 400 × 600.
    return QRectF(picture_.left() + kept_.left() * picture_.width(), picture_.top() + kept_.top() * picture_.height(),
                  kept_.width() * picture_.width(), kept_.height() * picture_.height());
}

std::optional<CropFrame::Handle> CropOverlay::handleAt(QPointF point) const
{
    const QRectF box = keptOnStage();
    if (box.isEmpty()) return std::nullopt;
    // The bands reach kGrab to both sides of an edge: with the left edge at 100, x from 88 to 112
    // is near it. These four tests look at one axis alone, so the edges below also need acrossX or
    // acrossY.
    const bool nearLeft = std::abs(point.x() - box.left()) <= kGrab;
    const bool nearRight = std::abs(point.x() - box.right()) <= kGrab;
    const bool nearTop = std::abs(point.y() - box.top()) <= kGrab;
    const bool nearBottom = std::abs(point.y() - box.bottom()) <= kGrab;
    const bool acrossX = point.x() >= box.left() - kGrab && point.x() <= box.right() + kGrab;
    const bool acrossY = point.y() >= box.top() - kGrab && point.y() <= box.bottom() + kGrab;
    // Corners come before edges, and edges before the middle, because their areas overlap. On a
    // box narrower than two bands a point can be near both sides; the left and the top then win.
    if (nearTop && nearLeft) return H::TopLeft;
    if (nearTop && nearRight) return H::TopRight;
    if (nearBottom && nearLeft) return H::BottomLeft;
    if (nearBottom && nearRight) return H::BottomRight;
    if (nearLeft && acrossY) return H::Left;
    if (nearRight && acrossY) return H::Right;
    if (nearTop && acrossX) return H::Top;
    if (nearBottom && acrossX) return H::Bottom;
    if (box.contains(point)) return H::Move;
    return std::nullopt;
}

void CropOverlay::paintEvent(QPaintEvent*)
{
    if (picture_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = keptOnStage();
    // What is cut away, dimmed: the kept part shows as it will be.
    QPainterPath cut;
    // Points inside both rectangles are counted twice, which the odd-even rule leaves unfilled, so
    // the dimming has a hole where the kept part is.
    cut.addRect(picture_);
    cut.addRect(box);
    cut.setFillRule(Qt::OddEvenFill);
    QColor dim = AppTheme::color(AppTheme::Ink);
    dim.setAlphaF(0.6);
    painter.fillPath(cut, dim);

    QColor thirds(Qt::white);
    thirds.setAlphaF(0.45);
    painter.setPen(QPen(thirds, 1));
    for (int i = 1; i < 3; ++i) {
        const double x = box.left() + box.width() * i / 3.0;
        const double y = box.top() + box.height() * i / 3.0;
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    painter.setPen(QPen(hasFocus() ? AppTheme::focusColor() : QColor(Qt::white), hasFocus() ? 2 : 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);

    painter.setPen(QPen(AppTheme::color(AppTheme::Ink), 1));
    painter.setBrush(Qt::white);
    const std::array<QPointF, 8> handles{box.topLeft(),    QPointF(box.center().x(), box.top()),
                                         box.topRight(),   QPointF(box.right(), box.center().y()),
                                         box.bottomRight(), QPointF(box.center().x(), box.bottom()),
                                         box.bottomLeft(), QPointF(box.left(), box.center().y())};
    for (const QPointF& at : handles) {
        painter.drawRoundedRect(QRectF(at.x() - kHandle / 2, at.y() - kHandle / 2, kHandle, kHandle), 2, 2);
    }
}

void CropOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    held_ = handleAt(event->position());
    if (!held_) return QWidget::mousePressEvent(event);
    pressedAt_ = event->position();
    // Moves start from this copy and not from the last result, so a drag that was held back at a
    // limit does not drift away from the pointer.
    pressedKept_ = kept_;
    if (onBegin) onBegin();
    event->accept();
}

void CropOverlay::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking sends moves without a pressed button too; those just set the cursor.
    if (!held_) {
        setCursor(cursorFor(handleAt(event->position())));
        return;
    }
    if (picture_.isEmpty()) return;
    const QPointF moved = event->position() - pressedAt_;
    // Stage pixels become fractions of the picture: 40 pixels on a picture 800 wide are 0.05. The
    // check above keeps the divisor from being zero.
    const QPointF delta(moved.x() / picture_.width(), moved.y() / picture_.height());
    change(CropFrame::dragged(pressedKept_, *held_, delta, shown_, aspect_));
}

void CropOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (!held_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    held_.reset();
    if (onEnd) onEnd();
}

void CropOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        if (onDone) onDone();
        return;
    }
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return QWidget::keyPressEvent(event);
    }
    // One press moves by 0.01 of the picture's width or height, with Shift by 0.1.
    step *= kKeyStep * ((event->modifiers() & Qt::ShiftModifier) ? 10 : 1);
    const H handle = (event->modifiers() & Qt::ControlModifier) ? H::BottomRight : H::Move;
    // One key press, one step to undo.
    if (onBegin) onBegin();
    change(CropFrame::dragged(kept_, handle, step, shown_, aspect_));
    if (onEnd) onEnd();
}

void CropOverlay::change(const QRectF& kept)
{
    // A drag that gives the same rectangle causes no repaint and no report. kept_ is set before
    // onChange, so a setFrame that comes back with the same values finds nothing to do.
    if (kept == kept_) return;
    kept_ = kept;
    update();
    if (onChange) onChange(kept);
}

}  // namespace pexiltrove
