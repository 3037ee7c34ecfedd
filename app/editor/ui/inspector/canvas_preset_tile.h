#pragma once

#include "editor/model/style_presets.h"

#include "editor/ui/controls/selectable_button.h"

namespace pexiltrove {

// One canvas size: an outline of its shape, the ratio and the name. A
// selectable button: Tab reaches it, Space or Enter picks it.
class CanvasPresetTile final : public SelectableButton {
public:
    CanvasPresetTile(const CanvasPreset& preset, QWidget* parent = nullptr);
    [[nodiscard]] const CanvasPreset& preset() const { return preset_; }
    [[nodiscard]] QSize sizeHint() const override { return {84, 74}; }

    // Whether a canvas of width × height is this preset.
    [[nodiscard]] bool matches(std::int64_t width, std::int64_t height) const
    {
        return width == preset_.width && height == preset_.height;
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CanvasPreset preset_;
};

}  // namespace pexiltrove
