/*
 * Builds a row of style controls once and afterwards only shows, hides and marks them for the kind
 * in hand. Clicks and slider moves go out through choose() as a StyleChoice with a single field
 * set, so a listener can merge it into the style it holds. The bar keeps no style of its own:
 * showFor() is handed the current one and finds the children again by object name and dynamic
 * property, which makes those strings a contract between the two methods. The single slider serves
 * four quantities, and its "meaning" property tells the change handler which one a value stands
 * for.
 */
#include "editor/ui/canvas/style_bar.h"

#include "editor/objects/object_kind.h"
#include "editor/ui/canvas/pill.h"
#include "editor/ui/controls/studio_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace pexiltrove {

namespace {

// What the slider sets for a kind: the first of these it shows.
enum class Meaning { Shade, Zoom, Size, Width, None };

// The order of the tests is the priority. A kind with both Size and Width gets a slider for its
// size, while the width buttons still appear, since showFor() decides their visibility separately.
Meaning sliderFor(unsigned controls)
{
    if (shows(controls, StyleControl::Shade)) return Meaning::Shade;
    if (shows(controls, StyleControl::Zoom)) return Meaning::Zoom;
    if (shows(controls, StyleControl::Size)) return Meaning::Size;
    if (shows(controls, StyleControl::Width)) return Meaning::Width;
    return Meaning::None;
}

}  // namespace

// Creates the children in the order they stand in the row, hidden ones included, as showFor() only
// toggles visibility. Buttons of one group share an object name and differ by a property (rgb,
// strokeWidth, textSize, cover), so a renamed object or property must be renamed in showFor() too.
StyleBar::StyleBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(40);
    setObjectName(QStringLiteral("style-bar"));
    setAccessibleName(tr("Drawing style"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(2);
    // A short palette that reads on light and on dark screenshots.
    const std::pair<QRgb, QString> colours[] = {
        {0xFFE5383B, tr("Red")},   {0xFFF77F00, tr("Orange")}, {0xFFFFD400, tr("Yellow")}, {0xFF2E9E48, tr("Green")},
        {0xFF1E88E5, tr("Blue")},  {0xFF172442, tr("Black")},  {0xFFFFFFFF, tr("White")},
    };
    // A checkable button of the bar, its icon drawn by `draw` on 36 × 36.
    const auto choice = [this](const char* kind, const QString& name, const std::function<void(QPainter&)>& draw) {
        // The buttons belong to no exclusive group, so a click toggles only the one clicked. The
        // marks of its neighbours follow when showFor() next runs.
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kind));
        button->setCheckable(true);
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setFixedSize(26, 26);
        QPixmap icon(36, 36);
        // A new pixmap holds undefined pixels, so it is cleared before anything is drawn on it.
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // The painter has to let go of the pixmap before the icon takes its copy.
        painter.end();
        button->setIcon(QIcon(icon));
        // The 36-pixel drawing is shown at 18, so strokes and letters appear at half the size they
        // are drawn.
        button->setIconSize(QSize(18, 18));
        return button;
    };
    for (const auto& [rgb, name] : colours) {
        auto* swatch = choice("style-colour", name, [rgb = rgb](QPainter& painter) {
            painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 2));
            painter.setBrush(QColor::fromRgba(rgb));
            painter.drawEllipse(QRectF(4, 4, 28, 28));
        });
        // Stored whole, alpha included, because showFor() compares the complete QRgb with the
        // colour shown.
        swatch->setProperty("rgb", uint(rgb));
        // The handler outlives the local array, so it carries its own copy of the value. It
        // listens to clicked, which setChecked() does not emit, and that lets showFor() mark
        // buttons without a choice going out.
        connect(swatch, &QToolButton::clicked, this, [this, rgb = rgb] { choose({.color = rgb}); });
        row->addWidget(swatch);
    }
    // Any colour: the desktop's chooser, at the colour shown.
    auto* more = iconButton(QStringLiteral("palette"), tr("More colours…"), this);
    more->setObjectName(QStringLiteral("style-more-colours"));
    more->setAccessibleName(tr("More colours…"));
    more->setFixedSize(26, 26);
    connect(more, &QToolButton::clicked, this, [this] {
        // The starting colour is asked for at each click, so the chooser opens at the current one.
        // With no shownColour set it starts from the annotation default.
        ColorField::openChooser(this, shownColour ? shownColour() : Annotation::kDefaultColor, this,
                                [this](QRgb colour) { choose({.color = colour}); });
    });
    row->addWidget(more);
    row->addSpacing(6);
    // Strokes: three widths and a slider; a text or a step: three sizes and the same slider.
    const std::pair<double, QString> widths[] = {{2, tr("Thin")}, {4, tr("Medium")}, {8, tr("Thick")}};
    for (const auto& [width, name] : widths) {
        auto* button = choice("style-width", name, [width = width](QPainter& painter) {
            // The sample line is a little heavier than the real stroke: width 8 gives a pen of
            // 9.6, about 4.8 pixels once the icon is halved.
            painter.setPen(QPen(AppTheme::color(AppTheme::Ink), width * 1.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(8, 18), QPointF(28, 18));
        });
        button->setProperty("strokeWidth", width);
        connect(button, &QToolButton::clicked, this, [this, width = width] { choose({.screenWidth = width}); });
        row->addWidget(button);
    }
    const std::pair<double, QString> sizes[] = {{16, tr("Small")}, {24, tr("Medium size")}, {40, tr("Large")}};
    for (const auto& [size, name] : sizes) {
        auto* button = choice("style-size", name, [size = size](QPainter& painter) {
            QFont font = AppTheme::uiFont();
            // Scaled to fit the 36-pixel square: size 40 draws a 28-pixel letter, size 16 one of
            // 11 (11.2 cut to a whole number).
            font.setPixelSize(int(size * 0.7));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(AppTheme::color(AppTheme::Ink));
            painter.drawText(QRectF(0, 0, 36, 36), Qt::AlignCenter, QStringLiteral("A"));
        });
        button->setProperty("textSize", size);
        connect(button, &QToolButton::clicked, this, [this, size = size] { choose({.screenSize = size}); });
        row->addWidget(button);
    }
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QStringLiteral("style-slider"));
    slider->setFixedWidth(84);
    // Pressing and releasing the handle bracket the values in between, so the listener can treat a
    // drag as one step. Moving the slider by keyboard emits neither signal, and its choices then
    // arrive without a bracket.
    connect(slider, &QSlider::sliderPressed, this, [this] {
        if (onBeginChoosing) onBeginChoosing();
    });
    connect(slider, &QSlider::sliderReleased, this, [this] {
        if (onEndChoosing) onEndChoosing();
    });
    connect(slider, &QSlider::valueChanged, this, [this, slider](int value) {
        // Changes made by showFor() stop here; otherwise displaying a style would count as
        // choosing one.
        if (showing_) return;
        // The meaning is read when the value changes, not when the signal is connected, so one
        // connection serves whichever quantity showFor() set last. The slider holds integers:
        // shade in hundredths (45 is 0.45) and zoom in tenths (25 is 2.5).
        switch (Meaning(slider->property("meaning").toInt())) {
        case Meaning::Size: return choose({.screenSize = double(value)});
        case Meaning::Shade: return choose({.dim = value / 100.0});
        case Meaning::Zoom: return choose({.zoom = value / 10.0});
        case Meaning::Width: return choose({.screenWidth = double(value)});
        case Meaning::None: return;
        }
    });
    row->addSpacing(4);
    row->addWidget(slider);
    // A redaction: a flat colour or a mosaic of what lies around it, and what it promises.
    const std::pair<Annotation::Cover, QString> covers[] = {{Annotation::Cover::Solid, tr("Solid")},
                                                            {Annotation::Cover::Pixels, tr("Pixels")}};
    for (const auto& [cover, name] : covers) {
        auto* button = choice("style-cover", name, [cover = cover](QPainter& painter) {
            if (cover == Annotation::Cover::Solid) {
                painter.fillRect(QRectF(6, 10, 24, 16), AppTheme::color(AppTheme::Ink));
                return;
            }
            // Three by two tiles of 8 pixels cover the same 24 × 16 area as the solid sample.
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 3; ++x) {
                    painter.fillRect(QRectF(6 + x * 8, 10 + y * 8, 8, 8), QColor::fromHsv((x * 60 + y * 120) % 360, 60, 140 + 20 * x));
                }
            }
        });
        // Kept as an int so that showFor() can compare it with the cover shown.
        button->setProperty("cover", int(cover));
        connect(button, &QToolButton::clicked, this, [this, cover = cover] { choose({.cover = cover}); });
        row->addWidget(button);
    }
    auto* promise = AppTheme::label(tr("Redacted areas are removed from saved files"), AppTheme::Type::Caption, AppTheme::Muted);
    promise->setObjectName(QStringLiteral("style-redact-note"));
    row->addSpacing(6);
    // The label was made without a parent; adding it to the row makes it a child of the bar, which
    // the lookup by name in showFor() depends on.
    row->addWidget(promise);
    row->addSpacing(6);
    auto* fill = iconButton(QStringLiteral("format_color_fill"), tr("Filled"), this);
    fill->setObjectName(QStringLiteral("style-fill"));
    fill->setAccessibleName(tr("Filled"));
    fill->setCheckable(true);
    // A checkable button has already flipped when clicked arrives, so isChecked() is the new
    // state.
    connect(fill, &QToolButton::clicked, this, [this, fill] { choose({.fill = fill->isChecked()}); });
    row->addWidget(fill);
    // A spotlight's and a loupe's own: round or not, the rest blurred, a line to the spot.
    const auto toggle = [&](const char* kind, const char* icon, const QString& name, std::function<StyleChoice(bool)> choiceOf) {
        auto* button = iconButton(QString::fromLatin1(icon), name, this);
        button->setObjectName(QString::fromLatin1(kind));
        button->setCheckable(true);
        // The handler keeps its own copies of the button pointer and of choiceOf, because both are
        // locals of a helper that returns long before a click. choiceOf turns the new state into a
        // choice with only its own field set.
        connect(button, &QToolButton::clicked, this, [this, button, choiceOf = std::move(choiceOf)] { choose(choiceOf(button->isChecked())); });
        row->addWidget(button);
    };
    toggle("style-round", "circle", tr("Round"), [](bool on) { return StyleChoice{.round = on}; });
    toggle("style-blur", "blur_on", tr("Blur the rest"), [](bool on) { return StyleChoice{.blur = on}; });
    toggle("style-line", "timeline", tr("Line to the spot"), [](bool on) { return StyleChoice{.line = on}; });
}

// Call it when the kind or its style changes. Visibility comes from the kind's control flags and
// the marks from `shown`; an unset field leaves its group unmarked and its toggle off, while the
// slider falls back to a default.
void StyleBar::showFor(const ObjectKind& kind, const StyleChoice& shown)
{
    const unsigned controls = kind.controls;
    const bool sized = shows(controls, StyleControl::Size);
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const QString name = button->objectName();
        // Swatches get a mark but no visibility test, so they stay for every kind. The button for
        // more colours matches no branch and is left as it is.
        if (name == QStringLiteral("style-colour")) {
            button->setChecked(shown.color && *shown.color == QRgb(button->property("rgb").toUInt()));
        } else if (name == QStringLiteral("style-width")) {
            const double width = button->property("strokeWidth").toDouble();
            button->setVisible(shows(controls, StyleControl::Width));
            // Within a quarter of the preset counts as that preset: 4 is marked from 3 to 5 and 8
            // from 6 to 10, so a slider value of 5.5 marks none.
            button->setChecked(shown.screenWidth && std::abs(*shown.screenWidth - width) <= width * 0.25);
        } else if (name == QStringLiteral("style-size")) {
            const double size = button->property("textSize").toDouble();
            button->setVisible(sized);
            // The tolerance is a fifth here: 24 is marked up to 28.8 and 40 from 32, so a size of
            // 30 marks none.
            button->setChecked(shown.screenSize && std::abs(*shown.screenSize - size) <= size * 0.2);
        } else if (name == QStringLiteral("style-cover")) {
            button->setVisible(shows(controls, StyleControl::Cover));
            button->setChecked(shown.cover && int(*shown.cover) == button->property("cover").toInt());
        } else if (name == QStringLiteral("style-fill")) {
            button->setVisible(shows(controls, StyleControl::Fill));
            button->setChecked(shown.fill.value_or(false));
            // A kind may have its own word for the fill. The name is set on each call, so the
            // previous kind's word does not linger.
            const QString fillName = kind.fillName ? translatedKindText(kind.fillName) : tr("Filled");
            button->setToolTip(fillName);
            button->setAccessibleName(fillName);
        } else if (name == QStringLiteral("style-round")) {
            button->setVisible(shows(controls, StyleControl::Round));
            button->setChecked(shown.round.value_or(false));
            const QString roundName = kind.roundName ? translatedKindText(kind.roundName) : tr("Round");
            button->setToolTip(roundName);
            button->setAccessibleName(roundName);
        } else if (name == QStringLiteral("style-blur")) {
            button->setVisible(shows(controls, StyleControl::Blur));
            button->setChecked(shown.blur.value_or(false));
        } else if (name == QStringLiteral("style-line")) {
            button->setVisible(shows(controls, StyleControl::Line));
            button->setChecked(shown.line.value_or(false));
        }
    }
    // This lookup and the slider's are used without a null test; they rely on the constructor
    // having made both children under these names.
    findChild<QLabel*>(QStringLiteral("style-redact-note"))->setVisible(shows(controls, StyleControl::Cover));
    auto* slider = findChild<QSlider*>(QStringLiteral("style-slider"));
    const Meaning meaning = sliderFor(controls);
    slider->setVisible(meaning != Meaning::None);
    // Raised before the meaning and the range change, because setRange() clamps the old value and
    // may emit valueChanged by itself. Going from a stroke width of 4 to Shade clamps to 10, which
    // would go out as a dim of 0.1. It must be lowered again on every way out of the switch.
    showing_ = true;
    slider->setProperty("meaning", int(meaning));
    QString sliderName;
    QString shownValue;
    switch (meaning) {
    case Meaning::Shade:
        slider->setRange(10, 90);
        // Rounded, not cut: 0.29 * 100 comes out just under 29 in floating point and would show as
        // 28.
        slider->setValue(int(std::lround(shown.dim.value_or(Annotation::kDefaultDim) * 100)));
        sliderName = tr("Shade");
        // Read back from the slider so that the text agrees with the handle after clamping: a dim
        // of 0.95 shows as 90%.
        shownValue = QStringLiteral("%1%").arg(slider->value());
        break;
    case Meaning::Zoom:
        // The range is in tenths, matching the division by 10 in the change handler.
        slider->setRange(int(Annotation::kMinZoom * 10), int(Annotation::kMaxZoom * 10));
        slider->setValue(int(std::lround(shown.zoom.value_or(Annotation::kMinZoom) * 10)));
        sliderName = tr("Enlargement");
        // The locale picks the decimal sign, so 25 reads 2.5× or 2,5×.
        shownValue = QStringLiteral("%1×").arg(QLocale().toString(slider->value() / 10.0, 'f', 1));
        break;
    case Meaning::Size:
    case Meaning::Width:
    case Meaning::None:
        // sliderFor() tests Size before Width, so in this branch `sized` is true exactly when the
        // meaning is Size. For None the slider is hidden, and the width values only leave it in a
        // valid state.
        slider->setRange(sized ? 8 : 1, sized ? 96 : 24);
        // The fallbacks equal the middle presets, 24 for text and 4 for strokes.
        slider->setValue(int(std::lround(sized ? shown.screenSize.value_or(24) : shown.screenWidth.value_or(4))));
        sliderName = sized ? tr("Text size") : tr("Stroke width");
        shownValue = QStringLiteral("%1 px").arg(slider->value());
        break;
    }
    showing_ = false;
    slider->setAccessibleName(sliderName);
    // The tooltip is written only here, so during a drag it follows as often as the owner calls
    // showFor().
    slider->setToolTip(QStringLiteral("%1: %2").arg(sliderName, shownValue));
}

void StyleBar::paintEvent(QPaintEvent*)
{
    paintPill(this, AppTheme::White);
}

}  // namespace pexiltrove
