#pragma once

#include "editor/state/editor_page_state.h"

#include "editor/ui/controls/selectable_button.h"
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace pexiltrove {

class EditorActions;
class SettingsSink;
class SourceCard;
class ThumbnailCache;

// The preset a composition shows: a gradient of colours behind it, not
// transparent, in exactly a preset's two colours (the angle plays no part).
std::optional<int> selectedPreset(const EditorSettings& settings);

// One look of the style library: its preview (a plain gradient, or the
// composition in that look once there is an image), its name and a check
// mark when selected. A checkable button named "<Name> background".
class PresetTile final : public SelectableButton {
public:
    PresetTile(int preset, const ThumbnailCache& thumbnails, QWidget* parent = nullptr);

    void setShowsImage(bool showsImage);
    [[nodiscard]] int preset() const { return preset_; }
    // Where the preview goes, in the tile's coordinates.
    [[nodiscard]] QRectF previewArea() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    int preset_;
    const ThumbnailCache& thumbnails_;
    bool showsImage_ = false;
};

// The column of fourteen ready-made looks and, with an image, the source card.
class PresetRail final : public QWidget {
public:
    static constexpr int kWidth = 216;

    PresetRail(SettingsSink& sink, EditorActions& actions, QWidget* parent = nullptr);
    ~PresetRail() override;

    void setState(const EditorPageState& state);

    [[nodiscard]] PresetTile* tile(int preset) const { return tiles_[std::size_t(preset)]; }
    [[nodiscard]] const ThumbnailCache& thumbnails() const { return *thumbnails_; }
    [[nodiscard]] SourceCard* sourceCard() const { return sourceCard_; }
    [[nodiscard]] QPushButton* replaceButton() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void requestThumbnails();

    SettingsSink& sink_;
    EditorActions& actions_;
    std::unique_ptr<ThumbnailCache> thumbnails_;
    EditorPageState state_;
    std::vector<PresetTile*> tiles_;
    QScrollArea* list_ = nullptr;
    QWidget* grid_ = nullptr;
    SourceCard* sourceCard_ = nullptr;
};

}  // namespace pexiltrove
