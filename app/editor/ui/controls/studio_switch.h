#pragma once

#include <QAbstractButton>

namespace pexiltrove {

// A small on/off switch: a rounded track, Brand blue when on, with a white
// knob. Reachable with Tab; Space or Enter toggles it.
class StudioSwitch final : public QAbstractButton {
public:
    explicit StudioSwitch(const QString& accessibleName, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {36, 20}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pexiltrove
