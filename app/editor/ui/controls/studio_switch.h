#pragma once

#include "editor/ui/controls/selectable_button.h"

namespace pexiltrove {

// A small on/off switch: a rounded track, Brand blue when on, with a white
// knob. Reachable with Tab; Space or Enter toggles it.
class StudioSwitch final : public SelectableButton {
public:
    explicit StudioSwitch(const QString& accessibleName, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {36, 20}; }

protected:
    void paintEvent(QPaintEvent*) override;
    // A switch does toggle: its new state is what it reports.
    void nextCheckState() override { QAbstractButton::nextCheckState(); }
};

}  // namespace pexiltrove
