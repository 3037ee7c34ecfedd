/*
 * Edits a number, a colour or free text in a line with its error beneath, and builds a colour
 * field with a chooser on top of it. In the number and colour modes, Return or loss of focus runs
 * commit(), which parses the text, sets or clears the error and passes accepted text to onCommit;
 * live text is passed on at each edit. value_ holds what the owner last set through setValue(),
 * and a refused entry falls back to it. ColorField adds opaque alpha to typed and chosen colours
 * before reporting them.
 */
#include "editor/ui/controls/studio_field.h"

#include "theme/app_theme.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace pexiltrove {
namespace {

// The colour chip inside a colour field, before its digits: a button that
// opens the colour chooser, reached by Tab like any other.
class Swatch final : public QAbstractButton {
    // The class has no Q_OBJECT, so without this its tr() calls would look in the base class's
    // translation context.
    Q_DECLARE_TR_FUNCTIONS(Swatch)

public:
    explicit Swatch(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(16, 16);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(tr("Choose a colour"));
        setToolTip(tr("Choose a colour"));
    }
    void setColour(QColor colour)
    {
        if (colour == colour_) return;
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 1));
        painter.setBrush(colour_);
        // The half-pixel inset puts the centre of the one-pixel pen on pixel centres, so the
        // outline stays sharp and inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        if (hasFocus()) {
            painter.setPen(QPen(AppTheme::focusColor(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        }
    }

private:
    QColor colour_;
};


}  // namespace

// Takes an optional sign, then decimal or 0x digits, and nothing around them. "0x1F" gives 31,
// "-5" gives -5, and "010" gives 10, since the base is passed explicitly and a leading zero does
// not mean octal. Both limits are included.
std::optional<int> parseWholeNumber(const QString& text, int min, int max)
{
    static const QRegularExpression integer(QStringLiteral("^([+-]?)(?:0[xX]([0-9a-fA-F]+)|([0-9]+))$"));
    const QRegularExpressionMatch match = integer.match(text);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong magnitude =
        match.capturedLength(2) ? match.captured(2).toLongLong(&ok, 16) : match.captured(3).toLongLong(&ok, 10);
    if (!ok) return std::nullopt;  // longer than any number in range
    // The magnitude is parsed without its sign, so it is never negative and negating it cannot
    // overflow. The range check is done on the wide type, before the cast to int.
    const qlonglong value = match.captured(1) == QStringLiteral("-") ? -magnitude : magnitude;
    if (value < min || value > max) return std::nullopt;
    return int(value);
}

// The result has no alpha: "#1A2B3C" gives 0x001A2B3C, and a caller that needs an opaque colour
// must set the top byte.
std::optional<quint32> parseHexColour(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^#?[a-fA-F0-9]{6}$"));
    if (!hex.match(text).hasMatch()) return std::nullopt;
    QString digits = text;
    if (digits.startsWith(QLatin1Char('#'))) digits.remove(0, 1);
    return digits.toUInt(nullptr, 16);
}

StudioField::StudioField(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    column->addWidget(AppTheme::label(options_.label, AppTheme::Type::FieldLabel, AppTheme::Muted, this));
    edit_ = new QLineEdit(this);
    edit_->setPlaceholderText(options_.label);
    edit_->setAccessibleName(options_.label);
    edit_->setClearButtonEnabled(false);
    switch (options_.mode) {
    case Mode::Size:
        edit_->setInputMethodHints(Qt::ImhDigitsOnly);
        break;
    case Mode::Colour:
        // The chip is a child of the line edit and in no layout; eventFilter() places it whenever
        // the edit is resized.
        swatch_ = new Swatch(edit_);
        connect(static_cast<Swatch*>(swatch_), &QAbstractButton::clicked, this, [this] {
            if (options_.onSwatch) options_.onSwatch();
        });
        edit_->setTextMargins(22, 0, 0, 0);
        break;
    case Mode::LiveText:
        // In UTF-16 units, as the project format counts them.
        edit_->setMaxLength(kMaxLiveLength);
        break;
    }
    column->addWidget(edit_);
    errorLine_ = AppTheme::label(QString(), AppTheme::Type::Caption, AppTheme::Error, this);
    errorLine_->hide();
    column->addWidget(errorLine_);

    edit_->installEventFilter(this);
    // Only the user's edits: setText() does not emit textEdited.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The other modes stay silent while typing, since a half-typed number or colour would be
        // refused.
        if (options_.mode == Mode::LiveText && options_.onCommit) options_.onCommit(text);
    });
    connect(edit_, &QLineEdit::returnPressed, this, [this] {
        // A refused value keeps the focus, its reason shown beneath, to be mended.
        if (options_.mode != Mode::LiveText && !commit()) return;
        // Giving up focus commits once more (the same value, which the editor ignores) and ends a gesture.
        edit_->clearFocus();
    });
}

bool StudioField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::Resize && swatch_) {
        // Centres the chip vertically: in an edit 36 high its top is at (36 - 16) / 2 = 10.
        swatch_->move(9, (edit_->height() - swatch_->height()) / 2);
    }
    // Ctrl+E is the export's key, whatever has the focus: a line edit on X11
    // would take it for "end of line" and the shortcut would never fire.
    if (watched == edit_ && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
        event->ignore();
        // Returning true keeps the event from the line edit, which could accept it; left ignored,
        // it lets Qt go on to match the shortcut.
        return true;
    }
    if (watched == edit_ && event->type() == QEvent::FocusIn) {
        if (options_.onFocus) options_.onFocus();
    }
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
        // Left with a refused value: the last good one comes back, the reason stays beneath.
        if (options_.mode != Mode::LiveText && !commit()) edit_->setText(value_);
        // Comes after the commit, so a gesture ended by this callback still contains the last
        // change.
        if (options_.onBlur) options_.onBlur();
    }
    return QWidget::eventFilter(watched, event);
}

void StudioField::setValue(const QString& value)
{
    // Compared before value_ is overwritten. With 10 stored and 12 being typed, a repeated
    // setValue("10") leaves the 12 alone, but setValue("20") replaces it. The early return also
    // leaves the error line as it is, which is how a reason outlives the text put back on loss of
    // focus.
    const bool fresh = value != value_;
    value_ = value;
    // The field mirrors the state, but what is being typed stays until the value itself changes.
    if (value == edit_->text() || (!fresh && edit_->hasFocus())) return;
    edit_->setText(value);  // the caret goes after the last character
    setError({});
}

void StudioField::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // An entry that was never accepted does not survive hiding: the field shows the last set value
    // and no error when it appears again.
    if (edit_->text() != value_) edit_->setText(value_);
    setError({});
}

void StudioField::setSwatch(QColor colour)
{
    // Only the colour mode creates a chip; in the others this does nothing.
    if (auto* chip = static_cast<Swatch*>(swatch_)) chip->setColour(colour);
}

// Callers keep live text away from here, because whatever is not Size is parsed as a colour. The
// owner receives the trimmed text, not the parsed number, and must parse it itself.
bool StudioField::commit()
{
    const QString text = edit_->text().trimmed();
    const bool size = options_.mode == Mode::Size;
    const bool accepted = size ? parseWholeNumber(text, options_.range.min, options_.range.max).has_value()
                               : parseHexColour(text).has_value();
    // Set before onCommit runs, so the callback finds the field already free of an old error.
    setError(accepted ? QString() : size ? sizeMessage(options_.range) : colourMessage());
    if (accepted && options_.onCommit) options_.onCommit(text);
    return accepted;
}

void StudioField::setError(const QString& error)
{
    // An unchanged message ends here, which spares the line edit a new style sheet on every
    // commit.
    if (error == error_) return;
    error_ = error;
    errorLine_->setText(error);
    errorLine_->setVisible(!error.isEmpty());
    edit_->setProperty("error", !error.isEmpty());
    edit_->setStyleSheet(error.isEmpty() ? QString()
                                         : QStringLiteral("QLineEdit { border-color: %1; }")
                                               .arg(AppTheme::color(AppTheme::Error).name()));
}

// Drops the alpha and pads to six upper-case digits: 0xFF00A0C8 gives "00A0C8".
QString ColorField::digits(quint32 argb)
{
    return QStringLiteral("%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

ColorField::ColorField(const QString& label, std::function<void(quint32)> onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new StudioField({.label = label,
                              .mode = StudioField::Mode::Colour,
                              .onCommit =
                                  [this](const QString& text) {
                                      // commit() passes text, so it is parsed again here; "1A2B3C"
                                      // is reported as 0xFF1A2B3C. onChanged_ must not be empty.
                                      if (const auto colour = parseHexColour(text)) onChanged_(*colour | 0xFF000000u);
                                  },
                              .onFocus = {},
                              .onBlur = {},
                              .onSwatch = [this] { choose(); }},
                             this);
    layout->addWidget(field_);
}

void ColorField::choose()
{
    // Reports the choice without touching argb_ or the digits, which change only when the owner
    // calls setValue().
    openChooser(this, argb_, this, [this](QRgb chosen) { onChanged_(chosen); });
}

void ColorField::openChooser(QWidget* over, QRgb initial, QObject* context, std::function<void(QRgb)> chosen)
{
    auto* chooser = new QColorDialog(QColor::fromRgba(initial), over->window());
    chooser->setObjectName(QStringLiteral("colour-chooser"));
    chooser->setWindowTitle(tr("Choose a colour"));
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // Tied to context: if that object is destroyed while the dialog is open, the connection goes
    // with it and the callback is not run.
    connect(chooser, &QColorDialog::colorSelected, context, [chosen = std::move(chosen)](const QColor& colour) {
        if (!colour.isValid()) return;
        rememberChosen(colour);
        chosen(colour.rgba() | 0xFF000000u);
    });
    // Returns at once and does not wait for a choice; the dialog deletes itself when closed.
    chooser->open();
}

// Moves the colour to the front of the custom colours, which all QColorDialogs share. With A, B, C
// stored, choosing B gives B, A, C. White counts as an empty slot and is not carried over, and
// once the slots are full the oldest drops off.
void ColorField::rememberChosen(QColor colour)
{
    colour.setAlpha(255);
    QList<QColor> recent{colour};
    for (int i = 0; i < QColorDialog::customCount() && recent.size() < QColorDialog::customCount(); ++i) {
        const QColor kept = QColorDialog::customColor(i);
        if (kept.isValid() && kept != colour && kept != QColor(Qt::white)) recent.append(kept);
    }
    for (int i = 0; i < recent.size(); ++i) QColorDialog::setCustomColor(i, recent[i]);
}

// Keeps the full value as the chooser's starting colour and passes the digits on to the field,
// whose own rule decides whether they replace what is being typed.
void ColorField::setValue(quint32 argb)
{
    argb_ = argb;
    field_->setValue(digits(argb));
    field_->setSwatch(QColor::fromRgba(argb));
}

}  // namespace pexiltrove
