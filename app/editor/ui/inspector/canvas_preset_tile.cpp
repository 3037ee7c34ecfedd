/*
 * Draws two kinds of button for choosing a canvas size: a tile with its shape, ratio, name and
 * pixels stacked, and a row with shape, name and pixels side by side. Both paint themselves
 * entirely, share one function for the frame and focus ring, and fit the canvas's proportions into
 * a small box. Their checked state decides the colours; neither changes the settings itself. A
 * tile's pixel text can be replaced later through setPixels, while a row's is fixed at
 * construction.
 */
#include "editor/ui/inspector/canvas_preset_tile.h"

#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QPainter>

namespace pexiltrove {
namespace {

// A size's button: white with a hairline, or tinted with a blue line when
// it is the canvas's; the focus ring over it.
void paintSizeFrame(QPainter& painter, const QAbstractButton& button, double radius)
{
    // A pen is centred on its path, so the half-pixel inset makes the 1 wide hairline fill exactly
    // the outermost pixels and not spill over the edge.
    const QRectF frame = QRectF(button.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (button.isChecked()) {
        QColor tint = AppTheme::color(AppTheme::BlueTint);
        tint.setAlphaF(0.5);
        painter.setBrush(tint);
        painter.setPen(QPen(AppTheme::color(AppTheme::BrandBlue), 1.5));
    } else {
        painter.setBrush(AppTheme::color(AppTheme::White));
        painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 1));
    }
    painter.drawRoundedRect(frame, radius, radius);
    if (button.hasFocus()) AppTheme::paintFocusRing(painter, QRectF(button.rect()), radius);
}

}  // namespace

// preset_ is set in the initializer list, which original() needs, as it reads preset_ in the body.
CanvasPresetTile::CanvasPresetTile(const CanvasPreset& preset, QWidget* parent) : SelectableButton(parent), preset_(preset)
{
    setText(QCoreApplication::translate("StylePresets", preset.name));
    if (original()) {
        setAccessibleName(QCoreApplication::translate("StylePresets", "Original size"));
        setToolTip(QCoreApplication::translate("StylePresets", "The canvas follows the picture: every pixel drawn as it is"));
    } else {
        setAccessibleName(QStringLiteral("%1 %2").arg(text(), QLatin1String(preset.ratio)));
        // The original size gets no pixel text here; its line stays empty until setPixels is
        // called with a size.
        setPixels(preset.width, preset.height);
    }
    setMinimumHeight(88);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CanvasPresetTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSizeFrame(painter, *this, 10);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);

    // The shape, as large as fits a 26 × 22 box; for the original size, a
    // picture with room around it.
    const double ratio = original() ? 26.0 / 20.0 : double(preset_.width) / double(preset_.height);
    // Fits the width first, then the height if that came out too tall. 1920 by 1080 gives about 26
    // by 14.6 and stays; 1080 by 1920 would give 26 by 46.2, so it becomes about 12.4 by 22. A
    // preset with a width must also have a height, or the ratio has no meaning.
    QSizeF shape(26, 26 / ratio);
    if (shape.height() > 22) shape = QSizeF(22 * ratio, 22);
    // Centred across the tile and within the band from y = 10 to 32: a shape 20 high starts at y =
    // 11.
    const QRectF outline(QPointF((width() - shape.width()) / 2, 10 + (22 - shape.height()) / 2), shape);
    const QColor ink = isChecked() ? blue : AppTheme::color(AppTheme::Muted);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5, original() ? Qt::DotLine : Qt::SolidLine));
    painter.drawRoundedRect(outline, 2, 2);
    if (original()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // The original size's outline is 26 by 20, so these insets leave a filled picture of 14 by
        // 10 in its middle.
        painter.drawRect(outline.adjusted(6, 5, -6, -5));
    }

    painter.setFont(AppTheme::font(AppTheme::Type::Value));
    painter.setPen(AppTheme::color(AppTheme::Ink));
    painter.drawText(QRectF(0, 36, width(), 16), Qt::AlignCenter, QString::fromLatin1(preset_.ratio));
    painter.setFont(AppTheme::font(AppTheme::Type::Small));
    painter.setPen(AppTheme::color(AppTheme::Muted));
    // Measured in the font set just above, so the font has to be set before the name is shortened.
    // The 4 pixels leave 2 free on each side.
    const QString name = painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4);
    // Layout checks look for text cut short against the designer's intent.
    setProperty("textCut", name != text());
    painter.drawText(QRectF(0, 52, width(), 14), Qt::AlignCenter, name);
    painter.drawText(QRectF(0, 67, width(), 14), Qt::AlignCenter, painter.fontMetrics().elidedText(pixels_, Qt::ElideRight, width() - 4));
}

CanvasSizeRow::CanvasSizeRow(const QString& name, std::int64_t width, std::int64_t height, QWidget* parent)
    : SelectableButton(parent), width_(width), height_(height), pixels_(QStringLiteral("%1 × %2").arg(width).arg(height))
{
    setText(name);
    // The two-string form of arg fills both places in one pass, so a name that itself contains
    // "%2" is left as typed.
    setAccessibleName(QStringLiteral("%1 %2").arg(name, pixels_));
    setToolTip(accessibleName());
    setMinimumHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CanvasSizeRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSizeFrame(painter, *this, 8);
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);

    // The shape in an 18 × 14 box at the start of the line.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // A height of 0 is raised to 1 so that the division is defined.
    const double ratio = double(width_) / double(std::max<std::int64_t>(height_, 1));
    QSizeF shape(18, 18 / ratio);
    if (shape.height() > 14) shape = QSizeF(14 * ratio, 14);
    // The box starts 12 from the leading edge and the shape is centred in it. A shape 8 wide in a
    // row 200 wide starts at 17 from left to right, and at 175 from right to left.
    const double shapeX = rtl ? width() - 12 - 18 + (18 - shape.width()) / 2 : 12 + (18 - shape.width()) / 2;
    const QColor ink = isChecked() ? blue : AppTheme::color(AppTheme::Muted);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5));
    painter.drawRoundedRect(QRectF(QPointF(shapeX, (height() - shape.height()) / 2), shape), 2, 2);

    painter.setFont(AppTheme::font(AppTheme::Type::Small));
    // The pixels are measured first, in their own smaller font, because the name gets what room
    // they leave and is the part that is shortened.
    const int pixelsWidth = painter.fontMetrics().horizontalAdvance(pixels_);
    const QRectF pixelsBox = rtl ? QRectF(10, 0, pixelsWidth, height()) : QRectF(width() - 10 - pixelsWidth, 0, pixelsWidth, height());
    painter.setPen(AppTheme::color(AppTheme::Muted));
    painter.drawText(pixelsBox, Qt::AlignVCenter | Qt::AlignLeft, pixels_);
    painter.setFont(AppTheme::font(AppTheme::Type::Value));
    const double nameStart = 12 + 18 + 10;
    // For a row 200 wide with pixels 70 wide, the name gets 200 - 40 - 10 - 70 - 8 = 72. In a row
    // too narrow for both, the room stops at 0 and does not go negative.
    const double room = std::max(0.0, width() - nameStart - 10 - pixelsWidth - 8);
    const QString name = painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(room));
    setProperty("textCut", name != text());
    painter.setPen(AppTheme::color(AppTheme::Ink));
    // Mirrored for right to left: with the same numbers, the box runs from 88 to 160 instead of
    // from 40 to 112.
    const QRectF nameBox = rtl ? QRectF(width() - nameStart - room, 0, room, height()) : QRectF(nameStart, 0, room, height());
    painter.drawText(nameBox, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), name);
}

// A width of 0 or less clears the line. Unchanged text returns early, so repeated calls with the
// same size cause no repaint.
void CanvasPresetTile::setPixels(std::int64_t width, std::int64_t height)
{
    const QString pixels = width > 0 ? QStringLiteral("%1 × %2").arg(width).arg(height) : QString();
    if (pixels == pixels_) return;
    pixels_ = pixels;
    update();
}

}  // namespace pexiltrove
