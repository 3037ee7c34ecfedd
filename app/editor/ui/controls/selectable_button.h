#pragma once

#include <QAbstractButton>
#include <QAccessible>

namespace pexiltrove {

// The base of the painted, checkable buttons (segments, tabs, tiles, pad
// cells, the switch): Tab reaches them, Space or Enter press them, the arrow
// keys move the focus to the nearest one of the same group in their
// direction (without choosing it), a click leaves no focus ring, and a tap
// only reports — the view sets the checked state from the editor's state.
//
// Accessibility sees one of a group of choices: a radio button, checked
// when it is the chosen one (an inspector tab says it is a page tab, the
// switch a check box).
class SelectableButton : public QAbstractButton {
public:
    explicit SelectableButton(QWidget* parent = nullptr);

    void setAccessibleRole(QAccessible::Role role) { role_ = role; }
    [[nodiscard]] QAccessible::Role accessibleRole() const { return role_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}

private:
    // The nearest button of the group in the arrow's direction; none at the edge.
    [[nodiscard]] SelectableButton* neighbour(int key) const;

    QAccessible::Role role_ = QAccessible::RadioButton;
};

}  // namespace pexiltrove
