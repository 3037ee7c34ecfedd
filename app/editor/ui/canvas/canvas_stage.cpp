/*
 * Turns keys, mouse drags, wheel scrolls and pinches into pans and zooms of a shared viewport, and
 * paints the dots, focus ring and shadow around the box that viewport describes. Each input
 * handler follows one path: stop any glide, change the viewport, then call changed() to tell the
 * owner. A drag also records timed positions, from which the release works out a speed; if that is
 * high enough, a timer goes on panning until the speed has decayed. Nothing but the dots and the
 * focus ring works until setInteractive(true).
 */
#include "editor/ui/canvas/canvas_stage.h"

#include "editor/render/blur.h"
#include "editor/ui/canvas/backdrops.h"
#include "theme/app_theme.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QRegion>
#include <QWheelEvent>

#include <cmath>

namespace pexiltrove {
namespace {

constexpr double kShadowSigma = 10;
constexpr double kShadowOffset = 6;
constexpr double kShadowOpacity = 0.14;
// Below this speed (pixels per second) a released pan stops where it is.
constexpr double kMinGlideSpeed = 40;
// The moves that tell the speed of a release.
constexpr qint64 kVelocityWindowMs = 80;

// The preview as a screen reader meets it: an image, with a description.
class StageAccessible final : public QAccessibleWidget {
public:
    explicit StageAccessible(QWidget* stage) : QAccessibleWidget(stage, QAccessible::Graphic) {}
};

// The class has no Q_OBJECT, so the class name passed in cannot tell a stage from a plain QWidget;
// the cast does. Null leaves other objects to Qt's other factories.
QAccessibleInterface* stageAccessible(const QString&, QObject* object)
{
    if (auto* stage = dynamic_cast<CanvasStage*>(object)) return new StageAccessible(stage);
    return nullptr;
}

double length(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

}  // namespace

// The viewport is held by reference and must outlive the stage.
CanvasStage::CanvasStage(CanvasViewport& viewport, std::function<void()> onViewChanged, QWidget* parent)
    : QWidget(parent), viewport_(viewport), onViewChanged_(std::move(onViewChanged))
{
    // Accessibility factories are global to the process, so this one is installed once, however
    // many stages are built.
    static const bool installed = [] {
        QAccessible::installFactory(&stageAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("canvas-stage"));
    setAccessibleName(QCoreApplication::translate("CanvasStage", "Preview"));
    setFocusPolicy(Qt::NoFocus);
    grabGesture(Qt::PinchGesture);
    glideTimer_.setInterval(16);
    connect(&glideTimer_, &QTimer::timeout, this, [this] { glideStep(); });
    clock_.start();
}

void CanvasStage::setInteractive(bool interactive)
{
    // Repeating the current state must change nothing: resetting the cursor in mid-drag would
    // replace the closed hand with the open one.
    if (interactive == interactive_) return;
    interactive_ = interactive;
    setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    if (!interactive) stopGlide();
    setCursor(interactive ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
}

double CanvasStage::wheelZoomFactor(double deltaY)
{
    // Being exponential, equal scrolls up and down cancel out: 60 pixels down give about 0.74, 60
    // up about 1.35, and their product is 1.
    return std::exp(-deltaY / 200.0);
}

void CanvasStage::setDescription(const QString& description)
{
    if (description == accessibleDescription()) return;
    setAccessibleDescription(description);
}

void CanvasStage::keyPressEvent(QKeyEvent* event)
{
    const double step = event->modifiers() & Qt::ShiftModifier ? 5 * kKeyPan : kKeyPan;
    QPointF delta;
    switch (event->key()) {
    case Qt::Key_Left: delta = QPointF(step, 0); break;
    case Qt::Key_Right: delta = QPointF(-step, 0); break;
    case Qt::Key_Up: delta = QPointF(0, step); break;
    case Qt::Key_Down: delta = QPointF(0, -step); break;
    default: return QWidget::keyPressEvent(event);  // the canvas takes the zoom keys
    }
    // The event goes to the base class unhandled, so that a parent can still use the arrow keys
    // while there is nothing to pan.
    if (!interactive_) return QWidget::keyPressEvent(event);
    stopGlide();
    viewport_.panBy(delta);
    changed();
}

void CanvasStage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CanvasStage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Call this after every change to the viewport. The stage does not repaint itself here, and the
// callback must not be empty, since calling an empty std::function throws.
void CanvasStage::changed()
{
    onViewChanged_();
}

void CanvasStage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The region, not its bounding box: the opaque preview is cut out of it.
    for (const QRect& dirty : event->region()) paintWorkspaceDots(painter, QSizeF(size()), QRectF(dirty));
    if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()).adjusted(4, 4, -4, -4), 10);
    if (!interactive_) return;
    // The box's soft shadow. Only the part of the box near the stage matters:
    // the blur of the box cut to the stage (plus the blur's reach) is the same
    // there, and its cost stays that of the stage whatever the zoom.
    const QRectF box = viewport_.boxOnStage();
    // Four sigmas out, the blur has practically faded, so whatever is cut off beyond that cannot
    // show on the stage.
    const double reach = 4 * kShadowSigma;
    const QRectF shape = box.translated(0, kShadowOffset).intersected(QRectF(rect()).adjusted(-reach, -reach, reach, reach));
    // The box covers its own shadow: only what lies outside it is drawn.
    const QRect inside(QPoint(int(std::ceil(box.left())), int(std::ceil(box.top()))),
                       QPoint(int(std::floor(box.right())) - 1, int(std::floor(box.bottom())) - 1));
    // The box was rounded inwards, so pixels it covers only in part keep their shadow: edges at
    // 100.3 and 300.6 give columns 101 to 299, as a QRect's second corner is inclusive. A box
    // under a pixel wide can give an invalid rectangle, which cuts out nothing.
    QRegion outside = event->region();
    if (inside.isValid()) outside -= QRegion(inside);
    if (shape.isEmpty() || outside.isEmpty()) return;
    painter.setClipRegion(outside);
    const BlurredShape shadow = blurRoundedRect(shape, 2, kShadowSigma, Qt::black);
    painter.setOpacity(kShadowOpacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shadow.target, shadow.image);
}

bool CanvasStage::event(QEvent* event)
{
    if (interactive_ && event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            stopGlide();
            // The value is an increment, so 0.05 means a factor of 1.05.
            viewport_.zoomAbout(gesture->position(), 1.0 + gesture->value());
            changed();
            return true;
        }
    }
    if (interactive_ && event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // A pinch also reports changes of angle or centre alone. The scale factor is relative
            // to the previous update, not to the start, so successive factors can simply be
            // multiplied in.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                stopGlide();
                viewport_.zoomAbout(mapFromGlobal(pinch->centerPoint()), pinch->scaleFactor());
                changed();
            }
            gestures->accept(pinch);
            return true;
        }
    }
    return QWidget::event(event);
}

void CanvasStage::mousePressEvent(QMouseEvent* event)
{
    // Comes before the button test, so that a press of any button halts a glide.
    stopGlide();
    // The middle button pans too: over the picture the left one may be the drawing tools'.
    if (!interactive_ || (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton)) {
        return QWidget::mousePressEvent(event);
    }
    dragging_ = true;
    lastPosition_ = event->position();
    recentMoves_.clear();
    recentMoves_.emplace_back(clock_.elapsed(), event->position());
    setCursor(Qt::ClosedHandCursor);
}

void CanvasStage::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    const QPointF delta = event->position() - lastPosition_;
    lastPosition_ = event->position();
    const qint64 now = clock_.elapsed();
    // Moves older than the window are dropped, so the speed reflects the end of the drag, not its
    // average. Two are kept whatever their age, so that a slow drag still has a pair to measure.
    recentMoves_.emplace_back(now, event->position());
    while (recentMoves_.size() > 2 && now - recentMoves_.front().first > kVelocityWindowMs) recentMoves_.pop_front();
    viewport_.panBy(delta);
    changed();
}

void CanvasStage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    const QPointF velocity = releaseVelocity();
    if (length(velocity) < kMinGlideSpeed) return;
    glideVelocity_ = velocity;
    // Reset together with the clock, because glideStep() pans by the difference between the two
    // times.
    glideElapsed_ = 0;
    glideClock_.start();
    glideTimer_.start();
}

QPointF CanvasStage::releaseVelocity() const
{
    // A click without a move has only the press recorded, and so no speed.
    if (recentMoves_.size() < 2) return {};
    const auto& [firstTime, firstPosition] = recentMoves_.front();
    const auto& [lastTime, lastPosition] = recentMoves_.back();
    // A pointer that rested before letting go does not fling.
    if (clock_.elapsed() - lastTime > kVelocityWindowMs || lastTime <= firstTime) return {};
    // The times are in milliseconds: 24 pixels in 60 ms make 400 pixels per second.
    return (lastPosition - firstPosition) * (1000.0 / double(lastTime - firstTime));
}

void CanvasStage::glideStep()
{
    // Each step is the distance due by now less that due at the last tick, so a late tick loses
    // nothing. Released at 400 pixels per second, the view glides about 32 pixels in 0.2 seconds
    // before the speed falls below the minimum.
    const double now = glideClock_.elapsed() / 1000.0;
    const QPointF step =
        CanvasViewport::glideOffset(glideVelocity_, now) - CanvasViewport::glideOffset(glideVelocity_, glideElapsed_);
    glideElapsed_ = now;
    viewport_.panBy(step);
    changed();
    // Exponential decay never reaches zero, so without this threshold the timer would run on.
    if (length(CanvasViewport::glideVelocity(glideVelocity_, now)) < kMinGlideSpeed) stopGlide();
}

void CanvasStage::stopGlide()
{
    glideTimer_.stop();
}

void CanvasStage::wheelEvent(QWheelEvent* event)
{
    if (!interactive_) return QWidget::wheelEvent(event);
    stopGlide();
    const bool zoomModifier = event->modifiers() & Qt::ControlModifier;
    if (!event->pixelDelta().isNull() && !zoomModifier) {
        // Two fingers on a trackpad: the content follows the fingers.
        viewport_.panBy(QPointF(event->pixelDelta()));
    } else {
        // Scrolling down zooms out.
        const double deltaY = event->pixelDelta().isNull() ? -event->angleDelta().y() / 120.0 * kPixelsPerNotch
                                                           : -double(event->pixelDelta().y());
        // Qt counts scrolling up as positive, hence the negated deltas: a notch down arrives as
        // -120 and becomes 60. A purely sideways scroll gives a factor of 1.
        viewport_.zoomAbout(event->position(), wheelZoomFactor(deltaY));
    }
    changed();
    event->accept();
}

}  // namespace pexiltrove
