#pragma once

#include <QAbstractButton>

namespace pexiltrove {

// The base of the painted, checkable buttons (segments, tabs, tiles, pad
// cells, the switch): Tab reaches them, Space or Enter press them, a click
// leaves no focus ring, and a tap only reports — the view sets the checked
// state from the editor's state.
class SelectableButton : public QAbstractButton {
public:
    explicit SelectableButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}
};

}  // namespace pexiltrove
