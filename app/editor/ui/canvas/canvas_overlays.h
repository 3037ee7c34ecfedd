#pragma once

#include <QCoreApplication>
#include <QVariantAnimation>
#include <QWidget>

namespace pexiltrove {

// Over the whole stage while files are dragged over the canvas: Blue tint at
// 80 %, a 2-pixel Brand blue frame and "Drop to replace your image". Takes
// no pointer input.
class DropOverlay final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(DropOverlay)

public:
    explicit DropOverlay(QWidget* parent);
    static QString text() { return tr("Drop to replace your image"); }

protected:
    void paintEvent(QPaintEvent*) override;
};

// The indeterminate progress bar, 2 pixels high along the stage's top edge,
// shown while a command runs.
class BusyBar final : public QWidget {
public:
    static constexpr int kHeight = 2;
    explicit BusyBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QVariantAnimation sweep_;
};

}  // namespace pexiltrove
