/*
 * Draws the tiles that stand for a look, either a colour preset or a saved style, and lets a saved
 * style be dragged. LookTile paints the frame, preview, badge and name, taking its state from the
 * button and its picture from the thumbnail cache by key. PresetTile and StyleTile supply the key,
 * name and colours, and StyleTile adds the damaged and default states, a menu and the drag.
 * Setters store what changed and ask for a repaint; the drawing itself happens in paintEvent.
 */
#include "editor/ui/rail/look_tile.h"

#include "editor/model/style_presets.h"
#include "editor/render/blur.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace pexiltrove {
namespace {

constexpr double kPreviewInset = 5;
constexpr double kLabelRow = 22;

}  // namespace

LookTile::LookTile(QString key, const QString& name, QColor colorA, QColor colorB, const ThumbnailCache& thumbnails,
                   QWidget* parent)
    : SelectableButton(parent), key_(std::move(key)), colorA_(colorA), colorB_(colorB), thumbnails_(thumbnails)
{
    setText(name);
    // Makes the widget repaint when the pointer enters or leaves, which the underMouse() branch of
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
}

void LookTile::setShowsImage(bool showsImage)
{
    if (showsImage == showsImage_) return;
    showsImage_ = showsImage;
    update();
}

void LookTile::setColours(QColor colorA, QColor colorB)
{
    if (colorA == colorA_ && colorB == colorB_) return;
    colorA_ = colorA;
    colorB_ = colorB;
    update();
}

// The tile less a margin of 5 at the left, top and right and the label row of 22 at the bottom: a
// 100 × 80 tile has a 90 × 53 preview at (5, 5).
QRectF LookTile::previewArea() const
{
    return QRectF(kPreviewInset, kPreviewInset, width() - 2 * kPreviewInset, height() - kPreviewInset - kLabelRow);
}

// Tries the possible pictures in order: the damaged hatching, the cached thumbnail, then the two
// colours as a gradient. It may draw outside the area, so the caller must set the clip.
void LookTile::paintPreview(QPainter& painter, const QRectF& area) const
{
    if (damaged()) {
        // Hatched in the muted ink: a look that cannot be shown.
        painter.fillRect(area, AppTheme::color(AppTheme::FieldFill));
        painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 1.5));
        // Starts one height to the left because the lines lean by that much; otherwise the upper
        // left corner would stay empty. For a 90 × 53 area at x = 5, the starts run from -48 in
        // steps of 9.
        for (double x = area.left() - area.height(); x < area.right(); x += 9) {
            painter.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
        }
        painter.drawPixmap(area.center() - QPointF(9, 9),
                           AppTheme::icon(QStringLiteral("warning"), AppTheme::color(AppTheme::Muted), 18).pixmap(18, 18));
        return;
    }
    // The cache is asked only when the tile shows the image; a null answer falls through to the
    // gradient.
    const QImage* thumbnail = showsImage_ ? thumbnails_.thumbnail(key_) : nullptr;
    if (thumbnail) {
        // Drawn from the corner without scaling to the area, so the thumbnail has to be made at
        // the preview's size to fill it.
        painter.drawImage(area.topLeft(), *thumbnail);
        return;
    }
    QLinearGradient gradient(area.topRight(), area.bottomLeft());
    gradient.setColorAt(0, colorA_);
    gradient.setColorAt(1, colorB_);
    painter.fillRect(area, gradient);
    // A tile that shows the image but has no thumbnail stays a bare gradient, without the
    // placeholder card.
    if (showsImage_) return;
    // A small light card where a picture will go.
    const QRectF card(area.center() - QPointF(24, 15), QSizeF(48, 30));
    const BlurredShape shadow = blurRoundedRect(card.translated(0, 3), 3, 3, Qt::black);
    painter.save();
    // 0x20 is 32, so the black shadow is drawn at about 12.5%. The save and restore around it keep
    // the card itself opaque.
    painter.setOpacity(0x20 / 255.0);
    painter.drawImage(shadow.target, shadow.image);
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::color(AppTheme::Page));
    painter.drawRoundedRect(card, 3, 3);
}

void LookTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the 1.5 pen, so the checked outline is not cut off at the widget's edge.
    const QRectF frame = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);
    // Checked comes first, so a checked tile looks the same when hovered or pressed.
    if (isChecked()) {
        painter.setPen(QPen(blue, 1.5));
        painter.setBrush(AppTheme::color(AppTheme::BlueTint));
        painter.drawRoundedRect(frame, 10, 10);
    } else if (isDown() || underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::color(isDown() ? AppTheme::BlueTint : AppTheme::FieldFill));
        painter.drawRoundedRect(frame, 9, 9);
    }
    if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()), 10);

    const QRectF area = previewArea();
    QPainterPath rounded;
    rounded.addRoundedRect(area, 6, 6);
    // Confines the clip to the preview, along with the pen and brush that paintPreview changes;
    // the badge and label are drawn without it.
    painter.save();
    painter.setClipPath(rounded);
    paintPreview(painter, area);
    painter.restore();

    if (const QString mark = badge(); !mark.isEmpty()) {
        painter.setFont(AppTheme::font(AppTheme::Type::TileBadge));
        // Ten more than the text's width leaves 5 on each side of it.
        const QRectF pill(area.left() + 4, area.top() + 4, painter.fontMetrics().horizontalAdvance(mark) + 10, 14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        painter.drawRoundedRect(pill, 7, 7);
        painter.setPen(AppTheme::color(AppTheme::White));
        painter.drawText(pill, Qt::AlignCenter, mark);
    }

    QFont font = AppTheme::font(AppTheme::Type::Small);
    // The weight is set before the text is measured, so that the name is shortened to fit the font
    // it is drawn in.
    if (isChecked()) font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(AppTheme::color(isChecked() ? AppTheme::Ink : AppTheme::Muted));
    // The 18 taken off the width keeps the name clear of the check mark: in a tile 100 wide the
    // label runs from 7 to 79 and the mark from 81 to 93. The room is kept in unchecked tiles too.
    const QRectF label(kPreviewInset + 2, height() - kLabelRow, width() - 2 * kPreviewInset - 18, kLabelRow - 2);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(label.width())));
    if (isChecked()) {
        painter.drawPixmap(QPointF(width() - kPreviewInset - 14, height() - kLabelRow + (kLabelRow - 2 - 12) / 2),
                           AppTheme::icon(QStringLiteral("check"), blue, 12).pixmap(12, 12));
    }
}

// The preset number is used directly as an index into kColorPresets, so it must be within that
// table.
PresetTile::PresetTile(int preset, const ThumbnailCache& thumbnails, QWidget* parent)
    : LookTile(ThumbnailCache::presetKey(preset), QCoreApplication::translate("StylePresets", kColorPresets[std::size_t(preset)].name),
               QColor::fromRgba(QRgb(kColorPresets[std::size_t(preset)].colorA)),
               QColor::fromRgba(QRgb(kColorPresets[std::size_t(preset)].colorB)), thumbnails, parent),
      preset_(preset)
{
    setAccessibleName(QCoreApplication::translate("LookTile", "%1 background", "a colour preset's accessible name").arg(text()));
}

// The key is the path behind a "style:" prefix. Both colours are white until setColours gives the
// real ones.
StyleTile::StyleTile(const QString& path, const QString& name, const ThumbnailCache& thumbnails, QWidget* parent)
    : LookTile(QStringLiteral("style:") + path, name, Qt::white, Qt::white, thumbnails, parent), path_(path)
{
    setAccessibleName(QCoreApplication::translate("LookTile", "%1 style", "a saved style's accessible name").arg(name));
}

// An empty problem clears the damaged state, together with its tooltip and description.
void StyleTile::setDamaged(const QString& problem)
{
    problem_ = problem;
    setToolTip(problem.isEmpty() ? QString()
                                 : QCoreApplication::translate("LookTile", "%1: %2", "file name: problem").arg(QFileInfo(path_).fileName(), problem));
    setAccessibleDescription(problem.isEmpty() ? QString() : QCoreApplication::translate("LookTile", "Damaged: %1").arg(problem));
    update();
}

void StyleTile::setDefault(bool isDefault)
{
    if (isDefault == default_) return;
    default_ = isDefault;
    // On a damaged tile the description goes on telling the problem; the badge still changes.
    if (problem_.isEmpty())
        setAccessibleDescription(isDefault ? QCoreApplication::translate("LookTile", "Default for new images") : QString());
    update();
}

QString StyleTile::badge() const
{
    //: A badge on the saved style that new images start from.
    return default_ ? QCoreApplication::translate("LookTile", "Default") : QString();
}

void StyleTile::contextMenuEvent(QContextMenuEvent* event)
{
    if (onMenu) onMenu(event->globalPos());
}

void StyleTile::mousePressEvent(QMouseEvent* event)
{
    // Kept in the tile's own coordinates, for measuring the drag distance and as the hot spot of
    // the dragged picture.
    pressedAt_ = event->position().toPoint();
    LookTile::mousePressEvent(event);
}

void StyleTile::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: with a start distance of 10, a move of (6, 3) is still
    // a click and (6, 4) starts the drag.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
        LookTile::mouseMoveEvent(event);
        return;
    }
    // A drag, not a click: the style is not applied when the button comes up.
    setDown(false);
    auto* data = new QMimeData;
    // The path travels as UTF-8, so whoever takes the drop must decode it the same way.
    data->setData(QString::fromLatin1(kDragFormat), path_.toUtf8());
    // Owned by the group, not the tile: the shelf may rebuild its tiles while the drag runs.
    auto* drag = new QDrag(parentWidget());
    drag->setMimeData(data);
    // Taken after setDown(false), so the dragged picture does not show the tile pressed.
    drag->setPixmap(grab());
    drag->setHotSpot(pressedAt_);
    // Returns when the drag is over, by which time the tile may be gone; nothing after this may
    // touch its members.
    drag->exec(Qt::MoveAction);
}

}  // namespace pexiltrove
