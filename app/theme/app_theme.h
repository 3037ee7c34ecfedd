#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRectF>
#include <QString>

#include <optional>

class QApplication;
class QDialog;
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
// The type scale: every kind of text the app shows, each with its size,
// weight and letter spacing in the UI font. A label gets its size from here.
enum class Type {
    Display,        // 30 px extra-bold: the empty state's headline
    DialogTitle,    // 22 px semi-bold, tightened: a dialog's title
    Heading,        // 16 px semi-bold: the About box's name
    Overlay,        // 15 px semi-bold: the drop overlay
    Lead,           // 14 px: the empty state's line under the headline
    SectionTitle,   // 13 px semi-bold: a card's or a panel's title
    Message,        // 13 px medium: a start-up failure
    GroupTitle,     // 12 px semi-bold: a group inside a panel, a heading in a dialog
    ControlLabel,   // 12 px medium: a slider's name, a caption, the document title
    Value,          // 12 px semi-bold: a slider's value, a size tile's ratio
    Body,           // 12 px: running text in a dialog
    Tab,            // 12 px: an inspector tab (semi-bold when open)
    Caption,        // 11 px: hints, subtitles, status details
    FieldLabel,     // 11 px medium: a text field's name
    CaptionStrong,  // 11 px semi-bold: a small heading or value among captions
    Eyebrow,        // 10 px semi-bold, spaced: an upper-case label over a group
    SmallLabel,     // 10 px medium: a file's name on a card
    Small,          // 10 px: the status line, preset and size tile names
    Fine,           // 9 px: the smallest print (a file's size, the privacy note)
    TileBadge,      // 9 px semi-bold: the mark on a look tile
    Badge,          // 8 px medium, spaced: the wordmark's caption
};
QFont font(Type type);
// `base` (a widget's own font) at the size, weight and spacing of `type`.
QFont font(Type type, QFont base);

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

// A label of `type` in the colour of `role`.
QLabel* label(const QString& text, Type type, Role role, QWidget* parent = nullptr);

// The keyboard focus on a control we draw ourselves: a soft 3-pixel halo of
// Brand blue inside `shape`'s edge, distinct from the thin solid border and
// tint that mark a selection (a focused control may be selected too). On a
// Brand blue surface, `onBlue` draws it in white.
void paintFocusRing(QPainter& painter, const QRectF& shape, double radius, bool onBlue = false);
// The keyboard focus: a deep navy, at least 3:1 against the page, white, the
// selection's tint and the brand blue of a filled button, and unlike the
// brand blue that marks a selection.
inline QColor focusColor()
{
    return QColor(0x0A, 0x17, 0x56);
}

// How far apart two colours are for the eye, as WCAG counts it (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

// A small dialog of ours (a question, a name to type): its title bar offers
// only to close it, nothing to minimise or maximise. Before it is shown.
void makeSmallDialog(QDialog* dialog);

// An icon from the Material icons font bundled with the app, by its ligature
// name ("undo", "file_upload", ...), drawn in `color`; disabled, in `disabled`
// (by default the same colour, faded).
QIcon icon(const QString& name, QColor color = AppTheme::color(Muted), int size = 18,
           std::optional<QColor> disabled = std::nullopt);

}  // namespace AppTheme

}  // namespace pexiltrove
