#pragma once

#include "editor/state/editor_page_state.h"

#include "editor/state/style_shelf.h"
#include "editor/ui/rail/look_tile.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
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

// The column of looks — the user's saved styles, when the editor has them,
// above the fourteen ready-made ones — and, with an image, the source card.
class PresetRail final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PresetRail)

public:
    static constexpr int kWidth = 216;

    PresetRail(SettingsSink& sink, EditorActions& actions, QWidget* parent = nullptr);
    ~PresetRail() override;

    void setState(const EditorPageState& state);
    // Shows the "Your styles" group with these styles.
    void setStyles(const StyleShelfState& styles);

    [[nodiscard]] PresetTile* tile(int preset) const { return tiles_[std::size_t(preset)]; }
    [[nodiscard]] const std::vector<StyleTile*>& styleTiles() const { return styleTiles_; }
    [[nodiscard]] QPushButton* saveStyleButton() const { return saveStyle_; }
    // The menu of a style's commands, as a right click on its tile opens it.
    [[nodiscard]] QMenu* styleMenu(StyleTile* tile);
    [[nodiscard]] const ThumbnailCache& thumbnails() const { return *thumbnails_; }
    [[nodiscard]] SourceCard* sourceCard() const { return sourceCard_; }
    [[nodiscard]] QPushButton* replaceButton() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void requestThumbnails();
    void rebuildStyleTiles();
    void updateStyleTiles();
    void askToSaveStyle();
    void askToRename(const QString& path);
    void askToDelete(const QString& path);
    [[nodiscard]] QSize tileSize() const;
    // Where in the user's order a drop at `point` (in the group's coordinates) puts a style.
    [[nodiscard]] int dropIndex(QPoint point) const;

    SettingsSink& sink_;
    EditorActions& actions_;
    std::unique_ptr<ThumbnailCache> thumbnails_;
    EditorPageState state_;
    std::vector<PresetTile*> tiles_;
    StyleShelfState styles_;
    std::vector<StyleTile*> styleTiles_;
    QWidget* stylesGroup_ = nullptr;
    QWidget* styleGrid_ = nullptr;
    QLabel* stylesHint_ = nullptr;
    QLabel* presetsCaption_ = nullptr;
    QPushButton* saveStyle_ = nullptr;
    QMenu* menu_ = nullptr;
    QScrollArea* list_ = nullptr;
    QWidget* grid_ = nullptr;
    SourceCard* sourceCard_ = nullptr;
};

}  // namespace pexiltrove
