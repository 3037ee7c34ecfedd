#pragma once

#include "editor/model/editor_settings.h"
#include "editor/model/style_presets.h"

#include "editor/ui/controls/selectable_button.h"

namespace pexiltrove {

// One canvas size: an outline of its shape, the ratio, the name and the
// pixels. The original size (width 0) shows a picture inside its canvas, and
// the pixels it comes to. A selectable button: Tab reaches it, Space or Enter picks it.
class CanvasPresetTile final : public SelectableButton {
public:
    CanvasPresetTile(const CanvasPreset& preset, QWidget* parent = nullptr);
    [[nodiscard]] const CanvasPreset& preset() const { return preset_; }
    [[nodiscard]] QSize sizeHint() const override { return {84, 88}; }
    [[nodiscard]] bool original() const { return preset_.width == 0; }

    // Whether these settings' canvas is this preset.
    [[nodiscard]] bool matches(const EditorSettings& s) const
    {
        return original() ? s.originalSize : !s.originalSize && s.width == preset_.width && s.height == preset_.height;
    }
    // The pixels shown under the name (the original size's change with the picture).
    void setPixels(std::int64_t width, std::int64_t height);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CanvasPreset preset_;
    QString pixels_;
};

// A canvas size on a line of its own: its shape, its name (which may be long:
// where the picture goes, or a name the user gave it) and its pixels.
class CanvasSizeRow final : public SelectableButton {
public:
    CanvasSizeRow(const QString& name, std::int64_t width, std::int64_t height, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {200, 36}; }
    [[nodiscard]] std::int64_t canvasWidth() const { return width_; }
    [[nodiscard]] std::int64_t canvasHeight() const { return height_; }
    [[nodiscard]] bool matches(const EditorSettings& s) const
    {
        return !s.originalSize && s.width == width_ && s.height == height_;
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::int64_t width_;
    std::int64_t height_;
    QString pixels_;
};

}  // namespace pexiltrove
