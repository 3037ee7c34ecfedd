#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRectF>
#include <QString>

#include <optional>

class QApplication;
class QLabel;
class QPainter;
class QWidget;

namespace pexiltrove {

// The look every screen shares: the palette roles, the UI font and the styling
// of Qt's controls built from them.
namespace AppTheme {

enum Role : QRgb {
    BrandBlue = 0xFF335CFF,  // primary, focus, slider, selection, the brand mark
    Ink = 0xFF172442,        // text, tooltips, outlined-button text, menus, the wordmark
    Muted = 0xFF69758B,      // secondary text, hints, text and icon buttons
    Hairline = 0xFFE0E6F0,   // outlines, dividers, field and panel borders
    FieldFill = 0xFFF3F6FC,  // text fields, highest surface, preview grounds
    Page = 0xFFF6F8FC,       // page background
    BlueTint = 0xFFEAF0FF,   // inactive slider track, selected preset tile
    White = 0xFFFFFFFF,      // surfaces, dialogs, menus, outlined buttons
    Error = 0xFFC62828,      // a field's error line (a tone of our own: the palette has no error role)
};

inline QColor color(Role role)
{
    return QColor::fromRgba(role);
}

inline constexpr int kTooltipDelayMs = 450;

// The platform's UI font on macOS; Inter where it is installed, else the default sans-serif.
QFont uiFont();
// The kinds of text, each with its size and weight in the UI font.
enum class Type {
    SectionTitle,  // 13 px semi-bold: a card's title
    ControlLabel,  // 12 px medium: a slider's name, a caption, the document title
    Value,         // 12 px semi-bold: a slider's value, a size tile's ratio
    Tab,           // 12 px: an inspector tab (semi-bold when open)
    Small,         // 10 px: the status line, preset and size tile names
    Overlay,       // 15 px semi-bold: the drop overlay
};
QFont font(Type type);

// Light whatever the system's setting.
QPalette palette();
// Popup menus and tooltips with rounded corners, or square ones.
QString styleSheet(bool roundedPopups = true);

// Whether a compositor draws the windows, so that a popup's transparent
// corners show what is behind it. Plain X11 without one shows them black.
bool compositorRunning();

// Fusion with our palette, font, style sheet and the few controls a style
// sheet cannot draw (sliders, rounded popups, the tooltip delay). Popups are
// rounded where a compositor runs, unless told.
void apply(QApplication& application, std::optional<bool> roundedPopups = std::nullopt);

// A label in the UI font at `pixelSize`, `weight` and the colour of `role`,
// its letters spaced by `letterSpacing` pixels (captions, headings).
QLabel* label(const QString& text, int pixelSize, QFont::Weight weight, Role role, QWidget* parent = nullptr,
              double letterSpacing = 0.0);

// The keyboard focus on a control we draw ourselves: a soft 3-pixel halo of
// Brand blue inside `shape`'s edge, distinct from the thin solid border and
// tint that mark a selection (a focused control may be selected too). On a
// Brand blue surface, `onBlue` draws it in white.
void paintFocusRing(QPainter& painter, const QRectF& shape, double radius, bool onBlue = false);
inline QColor focusColor()
{
    QColor halo = color(BrandBlue);
    halo.setAlpha(115);
    return halo;
}

// An icon from the Material icons font bundled with the app, by its ligature
// name ("undo", "file_upload", ...), drawn in `color`; disabled, in `disabled`
// (by default the same colour, faded).
QIcon icon(const QString& name, QColor color = AppTheme::color(Muted), int size = 18,
           std::optional<QColor> disabled = std::nullopt);

}  // namespace AppTheme

}  // namespace pexiltrove
