#pragma once

#include "editor/ui/canvas/canvas_viewport.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace pexiltrove {

// The stage: the workspace dots, the preview box's shadow, and the direct
// manipulation of the view — drag and two-finger scroll pan, the wheel and
// pinches zoom, a flung pan glides on. Everything it changes is the
// viewport it is given; `onViewChanged` then tells the canvas.
class CanvasStage final : public QWidget {
public:
    CanvasStage(CanvasViewport& viewport, std::function<void()> onViewChanged, QWidget* parent);

    // Whether there is a preview to manipulate and a box to shade; only then
    // does the stage take the keyboard focus.
    void setInteractive(bool interactive);
    // What the preview shows, for a screen reader.
    void setDescription(const QString& description);

    // Pixels an arrow key pans the view; with Shift, five times as far.
    static constexpr double kKeyPan = 40;

    // Pixels of scroll per wheel notch (120 eighths of a degree).
    static constexpr double kPixelsPerNotch = 60;
    // The zoom factor for a wheel scroll of `deltaY` logical pixels (down is positive).
    static double wheelZoomFactor(double deltaY);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void changed();
    void stopGlide();
    void glideStep();
    [[nodiscard]] QPointF releaseVelocity() const;

    CanvasViewport& viewport_;
    std::function<void()> onViewChanged_;
    bool interactive_ = false;
    bool dragging_ = false;
    QPointF lastPosition_;
    QElapsedTimer clock_;
    std::deque<std::pair<qint64, QPointF>> recentMoves_;  // (ms, position)
    QTimer glideTimer_;
    QPointF glideVelocity_;
    double glideElapsed_ = 0;
    QElapsedTimer glideClock_;
};

}  // namespace pexiltrove
