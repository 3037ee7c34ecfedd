#pragma once

#include "editor/ui/controls/selectable_button.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>

namespace pexiltrove {

class ThumbnailCache;

// One look of the style library: its preview (a plain gradient, or the
// composition in that look once there is an image), its name and a check
// mark when selected.
class LookTile : public SelectableButton {
public:
    // `key` names the tile's thumbnail; `colorA`/`colorB` draw it without one.
    LookTile(QString key, const QString& name, QColor colorA, QColor colorB, const ThumbnailCache& thumbnails,
             QWidget* parent = nullptr);

    void setShowsImage(bool showsImage);
    void setColours(QColor colorA, QColor colorB);
    [[nodiscard]] const QString& key() const { return key_; }
    // Where the preview goes, in the tile's coordinates.
    [[nodiscard]] QRectF previewArea() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    // A small badge over the preview's corner (the default style's), or none.
    [[nodiscard]] virtual QString badge() const { return {}; }
    // Whether the preview is a placeholder that says the look cannot be read.
    [[nodiscard]] virtual bool damaged() const { return false; }

private:
    void paintPreview(QPainter& painter, const QRectF& area) const;

    QString key_;
    QColor colorA_;
    QColor colorB_;
    const ThumbnailCache& thumbnails_;
    bool showsImage_ = false;
};

// One of the ready-made colour presets. Named "<Name> background".
class PresetTile final : public LookTile {
public:
    PresetTile(int preset, const ThumbnailCache& thumbnails, QWidget* parent = nullptr);
    [[nodiscard]] int preset() const { return preset_; }

private:
    int preset_;
};

// One of the user's saved styles, from its file: a damaged one says so and
// does nothing when pressed. It can be dragged to another place in the group.
class StyleTile final : public LookTile {
public:
    static constexpr const char* kDragFormat = "application/x-pexiltrove-style-tile";

    StyleTile(const QString& path, const QString& name, const ThumbnailCache& thumbnails, QWidget* parent = nullptr);

    [[nodiscard]] const QString& path() const { return path_; }
    void setDamaged(const QString& problem);
    void setDefault(bool isDefault);
    [[nodiscard]] bool isDefault() const { return default_; }
    // Where the user asked for the tile's menu (a right click, the Menu key), in global coordinates.
    std::function<void(QPoint)> onMenu;

protected:
    QString badge() const override;
    bool damaged() const override { return !problem_.isEmpty(); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString path_;
    QString problem_;
    bool default_ = false;
    QPoint pressedAt_;
};

}  // namespace pexiltrove
