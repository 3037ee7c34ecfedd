/*
 * Offers the colour presets as a row of small swatches and applies the one clicked. A click builds
 * new settings from the last ones given to setState and sends them to the sink; the outlines are
 * worked out again when changed settings arrive through setState. Until the first setState there
 * is nothing to start from, so clicks do nothing.
 */
#include "editor/ui/palette_strip.h"

#include "editor/state/settings_sink.h"
#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pexiltrove {

EditorSettings paletteApplied(const ColorPreset& preset, const EditorSettings& settings)
{
    // Gradient goes on and transparent goes off so that both colours show, whatever background was
    // set before.
    return settings.copyWith({.colorA = preset.colorA, .colorB = preset.colorB, .gradient = true, .transparent = false});
}

bool swatchOutlined(const ColorPreset& preset, const EditorSettings& settings)
{
    // Presets that share a first colour are outlined together.
    return preset.colorA == settings.colorA;
}

// The swatch refers to the preset instead of copying it, so the preset must outlive the swatch.
PaletteSwatch::PaletteSwatch(const ColorPreset& preset, QWidget* parent) : SelectableButton(parent), preset_(preset)
{
    setFixedSize(kSide, kSide);
    setCheckable(true);
    setToolTip(QCoreApplication::translate("StylePresets", preset.name));
    setAccessibleName(QCoreApplication::translate("StylePresets", preset.name));
    setCursor(Qt::PointingHandCursor);
}

void PaletteSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, kSide, 0);
    fill.setColorAt(0, QColor::fromRgba(QRgb(preset_.colorA)));
    fill.setColorAt(1, QColor::fromRgba(QRgb(preset_.colorB)));
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, kSide, kSide), 5, 5);
    painter.fillPath(square, fill);
    if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()), 5);
    if (isChecked()) {
        // A pen is centred on its path, so the outline moves in by half its width: 0.75 on each
        // side puts its outer edge exactly on the 22-pixel square, and the radius shrinks to 4.25
        // to match.
        constexpr double kBorder = 1.5;
        painter.setPen(QPen(AppTheme::color(AppTheme::BrandBlue), kBorder));
        painter.setBrush(Qt::NoBrush);
        const double inset = kBorder / 2;
        painter.drawRoundedRect(QRectF(inset, inset, kSide - kBorder, kSide - kBorder), 5 - inset, 5 - inset);
    }
}

PaletteStrip::PaletteStrip(SettingsSink& sink, QWidget* parent) : QWidget(parent), sink_(sink)
{
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the row clear of the hairline that paintEvent draws there.
    row->setContentsMargins(20, 0, 20, 1);
    row->setSpacing(8);
    row->addWidget(AppTheme::label(tr("PALETTES"), AppTheme::Type::Eyebrow, AppTheme::Muted, this));
    row->addSpacing(4);
    for (const ColorPreset& preset : kColorPresets) {
        auto* swatch = new PaletteSwatch(preset, this);
        // The captured reference is to the element of kColorPresets, not to a loop copy, so it
        // stays valid after the loop.
        connect(swatch, &QAbstractButton::clicked, this, [this, &preset] {
            if (busy_ || !settings_) return;
            sink_.update(paletteApplied(preset, *settings_));
        });
        swatches_.push_back(swatch);
        row->addWidget(swatch);
    }
    row->addStretch();
}

void PaletteStrip::setState(const EditorPageState& state)
{
    // Stored before the early return, because busy can change while the settings stay the same.
    busy_ = state.busy;
    if (settings_ && *settings_ == state.settings) return;
    settings_ = state.settings;
    for (PaletteSwatch* swatch : swatches_) swatch->setChecked(swatchOutlined(swatch->preset(), state.settings));
}

void PaletteStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::Page));
    painter.fillRect(QRect(0, height() - 1, width(), 1), AppTheme::color(AppTheme::Hairline));
}

}  // namespace pexiltrove
