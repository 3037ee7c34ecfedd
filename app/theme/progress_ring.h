#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace pexiltrove {

// An indeterminate circular progress indicator: a turning arc in the brand
// colour. It animates only while it is visible.
class ProgressRing final : public QWidget {
public:
    static constexpr int kSide = 36;

    explicit ProgressRing(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }
    [[nodiscard]] bool isAnimating() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QBasicTimer timer_;
    int step_ = 0;
};

}  // namespace pexiltrove
