#pragma once

#include "editor/model/style_presets.h"
#include "editor/state/editor_page_state.h"
#include "editor/ui/controls/selectable_button.h"

#include <QCoreApplication>
#include <QWidget>

#include <vector>

namespace pexiltrove {

class SettingsSink;

// A swatch's look on the settings: its two colours as a gradient, the angle
// and everything else kept (the rail's tiles also set the angle).
EditorSettings paletteApplied(const ColorPreset& preset, const EditorSettings& settings);
// Outlined when its first colour is the current first colour, whatever else is set.
bool swatchOutlined(const ColorPreset& preset, const EditorSettings& settings);

class PaletteSwatch final : public SelectableButton {
public:
    static constexpr int kSide = 22;

    PaletteSwatch(const ColorPreset& preset, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }
    [[nodiscard]] const ColorPreset& preset() const { return preset_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ColorPreset& preset_;
};

// The narrow layout's stand-in for the preset rail: "PALETTES" and one swatch
// per colour preset, above the canvas.
class PaletteStrip final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PaletteStrip)

public:
    static constexpr int kHeight = 43;

    explicit PaletteStrip(SettingsSink& sink, QWidget* parent = nullptr);

    void setState(const EditorPageState& state);
    [[nodiscard]] const std::vector<PaletteSwatch*>& swatches() const { return swatches_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SettingsSink& sink_;
    std::optional<EditorSettings> settings_;
    bool busy_ = false;
    std::vector<PaletteSwatch*> swatches_;
};

}  // namespace pexiltrove
