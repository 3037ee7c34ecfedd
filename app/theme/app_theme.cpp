/*
 * Gives the application its look: fonts, palette, style sheet, slider drawing, icons and focus
 * rings, coloured by shared roles. apply() puts the global part in place, deciding once whether
 * popups are rounded and telling both ThemeStyle and styleSheet(). The style handles what the
 * sheet cannot express, while icon(), label(), font() and paintFocusRing() serve single widgets
 * and painters. The icon font is loaded on first use and its family name kept for the rest of the
 * run.
 */
#include "theme/app_theme.h"

#include "app_core/typeface.h"
#include "platform/x11_selection.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QGuiApplication>


#include <cmath>
#include <cstdlib>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QDialog>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <memory>

namespace pexiltrove {

namespace {

// Written as #rrggbb for the style sheet; any transparency of the role is dropped.
QString hex(AppTheme::Role role)
{
    return AppTheme::color(role).name(QColor::HexRgb);
}

// What a style sheet cannot say: the slider's track and thumb, translucent
// popups so their rounded corners show, the tooltip delay.
class ThemeStyle final : public QProxyStyle {
public:
    ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay) return AppTheme::kTooltipDelayMs;
        // A press anywhere on a slider's track jumps there and starts a drag, as a native slider does.
        if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
        // Our buttons say what they do in words; the desktop's stock pictures are not ours.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    // A question's icon drawn like the rest of the app's, not the desktop's stock one.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        const auto ours = [](const char* name, AppTheme::Role colour) {
            return AppTheme::icon(QString::fromLatin1(name), AppTheme::color(colour), 40);
        };
        // Only the four message box icons are replaced: blue to ask or inform, the error colour to
        // warn or report a failure. Other icons still come from the base style.
        switch (which) {
        case SP_MessageBoxQuestion: return ours("help_outline", AppTheme::BrandBlue);
        case SP_MessageBoxInformation: return ours("info_outline", AppTheme::BrandBlue);
        case SP_MessageBoxWarning: return ours("warning_amber", AppTheme::Error);
        case SP_MessageBoxCritical: return ours("error_outline", AppTheme::Error);
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The slider is as thick as the halo, 2 * 13 = 26, so the halo is not clipped at the
        // widget's edge; the thumb measures 2 * 6 = 12 both ways. drawComplexControl() paints from
        // the same constants, which keeps the painted thumb and the one the mouse grabs the same
        // size.
        switch (metric) {
        case PM_SliderThickness: return 2 * kOverlayRadius;
        case PM_SliderLength: return 2 * kThumbRadius;
        case PM_SliderControlThickness: return 2 * kThumbRadius;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // The cast gives null when the option is not a slider's; such calls, like those for other
        // controls, go to the base style.
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || !slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Both rectangles come from the style's own geometry, so the painting follows the place
        // where the mouse finds the thumb.
        const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
        const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
        const bool horizontal = slider->orientation == Qt::Horizontal;
        const QPointF centre = QRectF(handle).center();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // Only the groove's length is kept. Its thickness becomes 4 around the middle: a groove
        // centred at y = 13 gives a track from 11 to 15.
        QRectF track = QRectF(groove);
        if (horizontal) {
            track = QRectF(track.left(), track.center().y() - kTrack / 2.0, track.width(), kTrack);
        } else {
            track = QRectF(track.center().x() - kTrack / 2.0, track.top(), kTrack, track.height());
        }
        // The two parts meet at the thumb's centre, and the thumb, painted last, covers the joint.
        // On a horizontal slider the active part lies to the left of the thumb; on a vertical one
        // it lies below, so it fills upwards.
        QRectF active = track;
        QRectF inactive = track;
        if (horizontal) {
            active.setRight(centre.x());
            inactive.setLeft(centre.x());
        } else {
            active.setTop(centre.y());
            inactive.setBottom(centre.y());
        }
        painter->setBrush(AppTheme::color(AppTheme::BlueTint));
        painter->drawRoundedRect(inactive, kTrack / 2.0, kTrack / 2.0);
        painter->setBrush(AppTheme::color(AppTheme::BrandBlue));
        painter->drawRoundedRect(active, kTrack / 2.0, kTrack / 2.0);
        // The halo appears for keyboard focus or while the thumb is the active part. It comes
        // before the thumb so that the solid disc lies on top of it.
        if (slider->state & State_HasFocus || slider->activeSubControls & SC_SliderHandle) {
            QColor overlay = AppTheme::color(AppTheme::BrandBlue);
            overlay.setAlphaF(0.12);
            painter->setBrush(overlay);
            painter->drawEllipse(centre, kOverlayRadius, kOverlayRadius);
        }
        painter->setBrush(AppTheme::color(AppTheme::BrandBlue));  // enabled or not
        painter->drawEllipse(centre, kThumbRadius, kThumbRadius);
        painter->restore();
    }

    explicit ThemeStyle(bool roundedPopups) : roundedPopups_(roundedPopups) {}

    // The tooltip's class is private to Qt, so it can only be recognised by its name, while menus
    // are matched by type.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // Rounded popups and tooltips need a see-through window behind their
        // corners; without a compositor that window shows black there, so they
        // stay square and opaque.
        if (roundedPopups_ && (qobject_cast<QMenu*>(widget) || widget->inherits("QTipLabel"))) {
            widget->setAttribute(Qt::WA_TranslucentBackground);
        }
    }

private:
    bool roundedPopups_ = true;
    static constexpr int kTrack = 4;
    static constexpr int kThumbRadius = 6;
    static constexpr int kOverlayRadius = 13;
};

// Loads the bundled icon font once, on the first call, which needs a running application object.
// If loading fails, the list of families is empty and the empty name is kept, so later calls do
// not try again.
QString iconFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

}  // namespace

namespace AppTheme {

QFont uiFont()
{
#ifdef Q_OS_MACOS
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
#else
    QFont font = typeface();
#endif
    // Sized in pixels, like the type scale and the style sheet, so that text keeps its proportion
    // to the fixed heights and paddings.
    font.setPixelSize(13);
    return font;
}

namespace {

// One step of the type scale. The letter spacing is in pixels, added between letters, and may be
// negative to tighten them.
struct TypeSpec {
    Type type;
    int pixels;
    QFont::Weight weight;
    double letterSpacing = 0.0;
};

// The type scale, largest first.
constexpr TypeSpec kTypeScale[] = {
    {Type::Display, 30, QFont::ExtraBold},      {Type::DialogTitle, 22, QFont::DemiBold, -0.6},
    {Type::Heading, 16, QFont::DemiBold},       {Type::Overlay, 15, QFont::DemiBold},
    {Type::Lead, 14, QFont::Normal},            {Type::SectionTitle, 13, QFont::DemiBold},
    {Type::Message, 13, QFont::Medium},         {Type::GroupTitle, 12, QFont::DemiBold},
    {Type::ControlLabel, 12, QFont::Medium},    {Type::Value, 12, QFont::DemiBold},
    {Type::Body, 12, QFont::Normal},            {Type::Tab, 12, QFont::Normal},
    {Type::Caption, 11, QFont::Normal},         {Type::FieldLabel, 11, QFont::Medium},
    {Type::CaptionStrong, 11, QFont::DemiBold}, {Type::Eyebrow, 10, QFont::DemiBold, 1.1},
    {Type::SmallLabel, 10, QFont::Medium},      {Type::Small, 10, QFont::Normal},
    {Type::Fine, 9, QFont::Normal},             {Type::TileBadge, 9, QFont::DemiBold},
    {Type::Badge, 8, QFont::Medium, 1.0},
};

// A row a type: Badge is the enum's last.
static_assert(std::size(kTypeScale) == std::size_t(Type::Badge) + 1);

// The first matching row wins, so the order of the table does not matter here. The assertion above
// counts rows but does not compare their types: give each type exactly one row, or a type left out
// would come out as Display.
const TypeSpec& spec(Type type)
{
    for (const TypeSpec& spec : kTypeScale) {
        if (spec.type == type) return spec;
    }
    return kTypeScale[0];  // not reached: every type has its row
}

void setType(QFont& font, Type type)
{
    const TypeSpec& s = spec(type);
    font.setPixelSize(s.pixels);
    font.setWeight(s.weight);
    // Zero leaves the base font's own spacing as it was; it does not reset it.
    if (s.letterSpacing != 0.0) font.setLetterSpacing(QFont::AbsoluteSpacing, s.letterSpacing);
}

}  // namespace

QFont font(Type type)
{
    return font(type, uiFont());
}

// Works on its own copy of the base font, which keeps its family and whatever else the type scale
// does not set.
QFont font(Type type, QFont base)
{
    setType(base, type);
    return base;
}

QPalette palette()
{
    // The created style belongs to the caller and is needed only to read its palette, so it is
    // freed on return.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = fusion->standardPalette();
    // Active and inactive get the same colours, so a window does not change its look when it loses
    // the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, color(Page));
        p.setColor(group, QPalette::WindowText, color(Ink));
        p.setColor(group, QPalette::Base, color(White));
        p.setColor(group, QPalette::AlternateBase, color(FieldFill));
        p.setColor(group, QPalette::Text, color(Ink));
        p.setColor(group, QPalette::Button, color(White));
        p.setColor(group, QPalette::ButtonText, color(Ink));
        p.setColor(group, QPalette::Highlight, color(BrandBlue));
        p.setColor(group, QPalette::HighlightedText, color(White));
        p.setColor(group, QPalette::ToolTipBase, color(Ink));
        p.setColor(group, QPalette::ToolTipText, color(White));
        p.setColor(group, QPalette::PlaceholderText, color(Muted));
        p.setColor(group, QPalette::Mid, color(Hairline));
        p.setColor(group, QPalette::Link, color(BrandBlue));
    }
    // Only these four disabled colours are set; the remaining ones, disabled text among them, stay
    // as Fusion's palette has them.
    p.setColor(QPalette::Disabled, QPalette::Window, color(Page));
    p.setColor(QPalette::Disabled, QPalette::Base, color(FieldFill));
    p.setColor(QPalette::Disabled, QPalette::Button, color(White));
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, color(Muted));
    return p;
}

// The colours go in by number: the first arg() call fills %1 to %8 together, and the second fills
// the lowest marker left, %9. A new colour has to fit this numbering, and a percent sign followed
// by a digit anywhere in the sheet would be taken for a marker.
QString styleSheet(bool roundedPopups)
{
    // Style sheets draw a border's sides and corners apart: a translucent
    // colour would darken where they overlap, so the ring goes opaque, as
    // it looks over the white of a button.
    const QColor ring = focusColor();
    // Each channel is mixed with white, which is 1: at an alpha of 0.5, a channel of 0.2 becomes
    // 0.2 * 0.5 + 0.5 = 0.6.
    const double alpha = ring.alphaF();
    const QColor opaqueFocus = QColor::fromRgbF(float(ring.redF() * alpha + (1 - alpha)), float(ring.greenF() * alpha + (1 - alpha)),
                                                float(ring.blueF() * alpha + (1 - alpha)));
    // Focus must not move anything, so border, margin and padding add up alike with and without
    // it: a line edit has 1 + 11 = 2 + 10 above its text, a list 1 + 4 = 2 + 3. Tool buttons carry
    // a transparent 2px border for the ring to colour. Filled and text buttons are equally high,
    // 30 + 2 * 2 and 30 + 2 * (1 + 1). A vertical scroll handle is 10 - 2 * 3 = 4 wide and grows
    // to 10 - 2 * 1 = 8 under the mouse, its radius staying half of that.
    QString sheet = QStringLiteral(R"(
QToolTip { background: %1; color: %8; border: none; border-radius: 6px; padding: 4px 8px; font-size: 11px; }
QLineEdit { background: %5; color: %1; border: 1px solid %4; border-radius: 8px; padding: 11px 10px;
            selection-background-color: %2; selection-color: %8; }
QLineEdit:focus { border: 2px solid %9; padding: 10px 9px; }
QLineEdit:disabled { border: 1px solid transparent; color: %3; }
/* A focus ring keeps a button's size: its 2px take the place of the 1px border and margin. */
QPushButton { background: %8; color: %1; border: 1px solid %4; border-radius: 8px; min-height: 32px; margin: 1px;
              padding: 0px 12px; font-size: 12px; font-weight: 500; }
QPushButton:hover { background: %6; }
QPushButton:pressed { background: %5; }
QPushButton:disabled { color: %3; }
QPushButton, QToolButton { outline: none; }
QPushButton:focus { border: 2px solid %9; margin: 0px; }
QPushButton[variant="filled"] { background: %2; color: %8; border: 2px solid %2; border-radius: 10px; margin: 0px;
                                padding: 0px 11px; min-height: 30px; }
QPushButton[variant="filled"]:hover { background: #2A4FE6; border-color: #2A4FE6; }
QPushButton[variant="filled"]:disabled { background: %4; border-color: %4; color: %3; }
QPushButton[variant="filled"]:focus { border-color: %9; }
QPushButton[variant="text"] { background: transparent; color: %3; border: 1px solid transparent; border-radius: 7px;
                              min-height: 30px; }
QPushButton[variant="text"]:hover { background: %7; }
QPushButton[variant="text"]:focus { border: 2px solid %9; }
QToolButton { background: transparent; color: %3; border: 2px solid transparent; border-radius: 7px; padding: 3px; }
QToolButton:hover { background: %7; }
QToolButton:pressed { background: %5; }
QToolButton:focus { border-color: %9; }
QToolButton:checked { background: %7; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px; }
QScrollBar::handle:vertical { background: rgba(105, 117, 139, 90); border-radius: 2px; min-height: 32px; margin: 2px 3px; }
QScrollBar::handle:horizontal { background: rgba(105, 117, 139, 90); border-radius: 2px; min-width: 32px; margin: 3px 2px; }
QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { background: rgba(105, 117, 139, 150); border-radius: 4px; margin: 1px 1px; }
QScrollBar::handle:horizontal:hover, QScrollBar::handle:horizontal:pressed { background: rgba(105, 117, 139, 150); border-radius: 4px; margin: 1px 1px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QMenu { background: %8; border: 1px solid %4; border-radius: 12px; padding: 6px 0px; }
QMenu::item { color: %1; font-size: 12px; font-weight: 500; padding: 7px 18px; margin: 0px 6px; border-radius: 6px; }
QMenu::item:selected { background: %5; }
QMenu::item:disabled { color: %3; }
QMenu::separator { height: 1px; background: %4; margin: 5px 0px; }
QDialog, QMessageBox { background: %8; }
QListWidget { background: %5; color: %1; border: 1px solid %4; border-radius: 8px; padding: 4px; outline: none; }
QListWidget:focus { border: 2px solid %9; padding: 3px; }
QListWidget::item { padding: 4px 6px; border-radius: 6px; }
QListWidget::item:selected { background: %7; color: %1; }
)")
                        .arg(hex(Ink), hex(BrandBlue), hex(Muted), hex(Hairline), hex(FieldFill), hex(Page),
                             hex(BlueTint), hex(White))
                        .arg(opaqueFocus.name());
    // These rules must come last: with equal selectors the later one wins, so they override the
    // radii above and leave the other properties alone.
    if (!roundedPopups) {
        sheet += QStringLiteral("QToolTip { border-radius: 0px; }\nQMenu { border-radius: 0px; }\n");
    }
    return sheet;
}

bool compositorRunning()
{
    // A compositing manager owns the selection _NET_WM_CM_S<screen>; off X11 there always is one.
    return x11SelectionOwned("_NET_WM_CM_S" + QByteArray::number(0)).value_or(true);
}

// The one answer goes to both the style and the sheet, which have to agree: rounded corners
// without a translucent window would show its background in the corners. It is settled here, so a
// compositor started or stopped later changes nothing until the next call.
void apply(QApplication& application, std::optional<bool> roundedPopups)
{
    const bool rounded = roundedPopups.value_or(compositorRunning());
    QApplication::setStyle(new ThemeStyle(rounded));
    QApplication::setPalette(palette());
    QApplication::setFont(uiFont());
    application.setStyleSheet(styleSheet(rounded));
}

// CustomizeWindowHint switches off the default decorations, so only the title and the close button
// are asked for, with no minimise or maximise. The call replaces all window flags, and changing
// them hides a visible window, so make it before the dialog is shown.
void makeSmallDialog(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QIcon icon(const QString& name, QColor tint, int size, std::optional<QColor> disabled)
{
    QIcon result;
    // Disabled: the same glyph, faded, so a greyed-out button reads as unavailable.
    QColor faded = disabled.value_or(tint);
    // A disabled colour given by the caller is used as it is; otherwise the tint keeps 35 % of its
    // opacity, so an opaque tint ends at 0.35 and a half transparent one at 0.175.
    if (!disabled) faded.setAlphaF(tint.alphaF() * 0.35);
    // Four pixmaps go into the icon, normal and disabled for ordinary and for double density
    // screens: a size of 40 is drawn at 40 and at 80 pixels, which keeps the glyph sharp on both.
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto& [mode, colour] : {std::pair{QIcon::Normal, tint}, std::pair{QIcon::Disabled, faded}}) {
            QPixmap pixmap(QSize(size, size) * ratio);
            // Set before the painter starts: it then works in logical units, and the same
            // rectangle and font size serve both ratios.
            pixmap.setDevicePixelRatio(ratio);
            // A new pixmap's content is undefined until it is filled.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            QFont font(iconFontFamily());
            font.setPixelSize(size);
            painter.setFont(font);
            painter.setPen(colour);
            // The font's ligatures turn the name into its glyph.
            painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, name);
            // Painting has to be finished before the icon takes the pixmap.
            painter.end();
            result.addPixmap(pixmap, mode);
        }
    }
    return result;
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Turns an sRGB channel into linear light, the form in which the weights below apply: 0.5
        // becomes about 0.214.
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void paintFocusRing(QPainter& painter, const QRectF& shape, double radius, bool onBlue)
{
    constexpr double kWidth = 3;
    QColor ring = focusColor();
    if (onBlue) ring = color(White);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, kWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width, 1.5, and the ring's
    // outer edge lands on the shape's edge. The radius shrinks with it, 8 to 6.5, and stops at 0
    // for corners tighter than the inset.
    const double inset = kWidth / 2;
    painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset),
                            std::max(0.0, radius - inset));
    painter.restore();
}

QLabel* label(const QString& text, Type type, Role role, QWidget* parent)
{
    // The parent owns the label; without one, the caller does.
    auto* label = new QLabel(text, parent);
    // Starts from the label's own font rather than uiFont(), so its family stays and only the
    // type's settings change.
    label->setFont(font(type, label->font()));
    QPalette palette = label->palette();
    // Without a colour group this sets all three, so a disabled label keeps the role's colour too.
    palette.setColor(QPalette::WindowText, color(role));
    label->setPalette(palette);
    return label;
}

}  // namespace AppTheme

}  // namespace pexiltrove
