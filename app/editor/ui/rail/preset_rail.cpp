#include "editor/ui/rail/preset_rail.h"

#include "editor/model/style_presets.h"
#include "editor/render/blur.h"
#include "editor/state/editor_actions.h"
#include "editor/state/settings_sink.h"
#include "editor/ui/rail/source_card.h"
#include "editor/ui/rail/thumbnail_cache.h"
#include "theme/app_theme.h"
#include "theme/brand_mark.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

constexpr double kTileRatio = 0.94;  // width : height
constexpr int kColumnGap = 10;
constexpr int kRowGap = 12;
constexpr int kSidePadding = 14;
constexpr double kPreviewInset = 5;
constexpr double kLabelRow = 22;


}  // namespace

std::optional<int> selectedPreset(const EditorSettings& s)
{
    if (s.transparent || !s.gradient || BackdropKind(s.backdrop) != BackdropKind::Colours) return std::nullopt;
    for (std::size_t i = 0; i < kColorPresets.size(); ++i) {
        if (s.colorA == kColorPresets[i].colorA && s.colorB == kColorPresets[i].colorB) return int(i);
    }
    return std::nullopt;
}

PresetTile::PresetTile(int preset, const ThumbnailCache& thumbnails, QWidget* parent)
    : SelectableButton(parent), preset_(preset), thumbnails_(thumbnails)
{
    const QString name = QString::fromLatin1(kColorPresets[std::size_t(preset)].name);
    setText(name);
    setAccessibleName(name + QStringLiteral(" background"));
    setAttribute(Qt::WA_Hover);
}

void PresetTile::setShowsImage(bool showsImage)
{
    if (showsImage == showsImage_) return;
    showsImage_ = showsImage;
    update();
}

QRectF PresetTile::previewArea() const
{
    return QRectF(kPreviewInset, kPreviewInset, width() - 2 * kPreviewInset, height() - kPreviewInset - kLabelRow);
}

void PresetTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);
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

    const ColorPreset& look = kColorPresets[std::size_t(preset_)];
    const QRectF area = previewArea();
    QPainterPath rounded;
    rounded.addRoundedRect(area, 6, 6);
    painter.save();
    painter.setClipPath(rounded);
    const QImage* thumbnail = showsImage_ ? thumbnails_.thumbnail(preset_) : nullptr;
    if (thumbnail) {
        painter.drawImage(area.topLeft(), *thumbnail);
    } else {
        QLinearGradient gradient(area.topRight(), area.bottomLeft());
        gradient.setColorAt(0, QColor::fromRgba(QRgb(look.colorA)));
        gradient.setColorAt(1, QColor::fromRgba(QRgb(look.colorB)));
        painter.fillRect(area, gradient);
        if (!showsImage_) {
            // A small light card where a picture will go.
            const QRectF card(area.center() - QPointF(24, 15), QSizeF(48, 30));
            const BlurredShape shadow = blurRoundedRect(card.translated(0, 3), 3, 3, Qt::black);
            painter.save();
            painter.setOpacity(0x20 / 255.0);
            painter.drawImage(shadow.target, shadow.image);
            painter.restore();
            painter.setPen(Qt::NoPen);
            painter.setBrush(AppTheme::color(AppTheme::Page));
            painter.drawRoundedRect(card, 3, 3);
        }
    }
    painter.restore();

    QFont font = AppTheme::font(AppTheme::Type::Small);
    if (isChecked()) font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(AppTheme::color(isChecked() ? AppTheme::Ink : AppTheme::Muted));
    const QRectF label(kPreviewInset + 2, height() - kLabelRow, width() - 2 * kPreviewInset - 18, kLabelRow - 2);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(label.width())));
    if (isChecked()) {
        painter.drawPixmap(QPointF(width() - kPreviewInset - 14, height() - kLabelRow + (kLabelRow - 2 - 12) / 2),
                           AppTheme::icon(QStringLiteral("check"), blue, 12).pixmap(12, 12));
    }
}

PresetRail::PresetRail(SettingsSink& sink, EditorActions& actions, QWidget* parent)
    : QWidget(parent), sink_(sink), actions_(actions), thumbnails_(std::make_unique<ThumbnailCache>([this] {
          for (PresetTile* tile : tiles_) tile->update();
      }))
{
    setObjectName(QStringLiteral("preset-rail"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 1, 12);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    header->setSpacing(8);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);
    header->addWidget(new BrandMark(19, blue, blue, this));
    header->addWidget(AppTheme::label(QStringLiteral("Style library"), 13, QFont::DemiBold, AppTheme::Ink, this), 1);
    column->addLayout(header);
    auto* subtitle = AppTheme::label(QStringLiteral("Find your finishing touch."), 11, QFont::Normal, AppTheme::Muted, this);
    subtitle->setContentsMargins(kSidePadding, 4, kSidePadding, 10);
    column->addWidget(subtitle);

    list_ = new QScrollArea(this);
    list_->setObjectName(QStringLiteral("preset-list"));
    // The tiles take the focus, not the list around them.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setAccessibleName(QStringLiteral("Style library"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_ = new QWidget;
    auto* grid = new QGridLayout(grid_);
    grid->setContentsMargins(kSidePadding, 2, kSidePadding, 8);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kRowGap);
    for (int i = 0; i < int(kColorPresets.size()); ++i) {
        auto* tile = new PresetTile(i, *thumbnails_, grid_);
        grid->addWidget(tile, i / 2, i % 2);
        connect(tile, &QAbstractButton::clicked, this, [this, i] {
            sink_.update(kColorPresets[std::size_t(i)].appliedTo(state_.settings));
        });
        tiles_.push_back(tile);
    }
    list_->setWidget(grid_);
    grid_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { requestThumbnails(); });
    column->addWidget(list_, 1);

    sourceCard_ = new SourceCard([this] { actions_.importImage(); }, this);
    auto* cardHolder = new QHBoxLayout;
    cardHolder->setContentsMargins(kSidePadding, 10, kSidePadding, 10);
    cardHolder->addWidget(sourceCard_);
    column->addLayout(cardHolder);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(kSidePadding, 6, kSidePadding, 0);
    footer->setSpacing(6);
    auto* lock = new QLabel(this);
    lock->setPixmap(AppTheme::icon(QStringLiteral("lock"), AppTheme::color(AppTheme::Muted), 12).pixmap(12, 12));
    footer->addWidget(lock);
    footer->addWidget(AppTheme::label(QStringLiteral("Private by design"), 10, QFont::Normal, AppTheme::Muted, this), 1);
    column->addLayout(footer);

    setState(EditorPageState{});
}

PresetRail::~PresetRail() = default;

QPushButton* PresetRail::replaceButton() const
{
    return sourceCard_->replaceButton();
}

void PresetRail::setState(const EditorPageState& state)
{
    state_ = state;
    const std::optional<int> selected = selectedPreset(state.settings);
    for (PresetTile* tile : tiles_) {
        tile->setChecked(selected == tile->preset());
        tile->setShowsImage(bool(state.image));
    }
    sourceCard_->setState(state);
    requestThumbnails();
}

void PresetRail::requestThumbnails()
{
    if (!state_.image || tiles_.empty()) return;
    // Only the tiles the list shows are worth a render.
    const QRect shown(QPoint(0, list_->verticalScrollBar()->value()), list_->viewport()->size());
    std::vector<int> visible;
    for (PresetTile* tile : tiles_) {
        if (tile->geometry().intersects(shown)) visible.push_back(tile->preset());
    }
    if (visible.empty()) return;
    const QSize size = tiles_.front()->previewArea().size().toSize();
    thumbnails_->request(state_.image, state_.settings, size, devicePixelRatioF(), std::move(visible));
}

void PresetRail::resizeEvent(QResizeEvent*)
{
    // Tiles keep their 0.94 ratio at the width the two columns leave them.
    const int tileWidth = (kWidth - 1 - 2 * kSidePadding - kColumnGap) / 2;
    for (PresetTile* tile : tiles_) tile->setFixedSize(tileWidth, int(std::round(tileWidth / kTileRatio)));
    requestThumbnails();
}

void PresetRail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::White));
    painter.fillRect(QRect(width() - 1, 0, 1, height()), AppTheme::color(AppTheme::Hairline));
}

}  // namespace pexiltrove
