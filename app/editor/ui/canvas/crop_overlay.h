#pragma once

#include "editor/model/crop_frame.h"

#include <QCoreApplication>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace pexiltrove {

// Over the stage while cropping: the whole picture as shown, the part cut
// away dimmed, the kept part framed with thirds and eight handles. A drag of
// a handle, an edge's band or the middle is one change from its press to its
// release; the arrow keys move the kept part (with Shift, ten times as far)
// and, with Ctrl, move its right and bottom edges; Enter or Escape finishes.
class CropOverlay final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CropOverlay)

public:
    static constexpr double kHandle = 10;  // a handle's side on screen
    static constexpr double kGrab = 12;    // how near a handle or edge a press takes it
    static constexpr double kKeyStep = 0.01;

    explicit CropOverlay(QWidget* parent);

    // Where the whole shown picture lies on the stage, its size in pixels, and
    // the kept part in fractions of it.
    void setFrame(const QRectF& picture, QSizeF shownPixels, const QRectF& kept);
    // The shape a drag keeps (width over height in pixels), or free.
    void setAspect(std::optional<double> aspect) { aspect_ = aspect; }

    [[nodiscard]] QRectF keptOnStage() const;
    [[nodiscard]] const QRectF& kept() const { return kept_; }
    // What a press at `point` takes hold of, or nothing.
    [[nodiscard]] std::optional<CropFrame::Handle> handleAt(QPointF point) const;

    std::function<void()> onBegin;
    std::function<void(const QRectF& kept)> onChange;
    std::function<void()> onEnd;
    std::function<void()> onDone;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    void change(const QRectF& kept);

    QRectF picture_;
    QSizeF shown_;
    QRectF kept_{0, 0, 1, 1};
    std::optional<double> aspect_;
    std::optional<CropFrame::Handle> held_;
    QPointF pressedAt_;
    QRectF pressedKept_;
};

}  // namespace pexiltrove
