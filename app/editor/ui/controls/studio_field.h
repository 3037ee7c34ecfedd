#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace pexiltrove {

// A whole number typed by the user, from `min` to `max`: in decimal with an
// optional sign or in hexadecimal after "0x".
std::optional<int> parseWholeNumber(const QString& text, int min, int max);
// "#abc123" or "ABC123": six hexadecimal digits with an optional "#".
std::optional<quint32> parseHexColour(const QString& text);

// A labelled one-line field. Size and colour fields validate and commit a
// value on Enter or when focus leaves, keeping a rejected text with its
// message; a live-text field passes every edit on at once, between the
// gesture its focus opens and closes.
class StudioField final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(StudioField)

public:
    enum class Mode { Size, Colour, LiveText };

    struct Options {
        QString label;
        Mode mode = Mode::Size;
        std::function<void(const QString&)> onCommit;
        std::function<void()> onFocus;
        std::function<void()> onBlur;
        // A colour field's chip was pressed: the colour chooser.
        std::function<void()> onSwatch{};
        // A size field's inclusive range.
        struct Range {
            int min = 0;
            int max = 0;
        } range{};
    };

    explicit StudioField(Options options, QWidget* parent = nullptr);

    // The value from outside. It replaces the text, except while the user is
    // typing and the value itself has not changed.
    void setValue(const QString& value);
    // The colour chip of a colour field.
    void setSwatch(QColor colour);

    // Validates the trimmed text; passes it on when accepted, shows the
    // message when not (and returns false).
    bool commit();
    // A colour field's chip, which opens the chooser; null in other fields.
    [[nodiscard]] QWidget* swatch() const { return swatch_; }

    [[nodiscard]] QLineEdit* edit() const { return edit_; }
    [[nodiscard]] QString error() const { return error_; }

    static constexpr int kMaxLiveLength = 100;
    // "256–4096 px": a size field's message for a number it refuses.
    static QString sizeMessage(Options::Range range)
    {
        return tr("%1–%2 px").arg(range.min).arg(range.max);
    }
    static QString colourMessage() { return tr("Use 6 hex digits"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A field that leaves the screen (another tab, its condition gone) drops
    // what was not accepted: it comes back showing its value.
    void hideEvent(QHideEvent* event) override;

private:
    void setError(const QString& error);

    Options options_;
    QLineEdit* edit_ = nullptr;
    QLabel* errorLine_ = nullptr;
    QWidget* swatch_ = nullptr;
    QString value_;
    QString error_;
};

// A colour as six upper-case hexadecimal digits with its chip; what the user
// commits comes back opaque. The chip opens the colour chooser (a hue field,
// the digits, a picker from the screen, the colours chosen last).
class ColorField final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ColorField)

public:
    ColorField(const QString& label, std::function<void(quint32)> onChanged, QWidget* parent = nullptr);

    void setValue(quint32 argb);
    [[nodiscard]] StudioField* field() const { return field_; }

    // 0xFFDCE7FF → "DCE7FF".
    static QString digits(quint32 argb);

    // The desktop's colour chooser over `over`'s window, at `initial`; a colour
    // chosen is remembered and handed to `chosen` (opaque), while `context` lives.
    static void openChooser(QWidget* over, QRgb initial, QObject* context, std::function<void(QRgb)> chosen);
    // The chooser's "custom colours": the last ones chosen, newest first.
    static void rememberChosen(QColor colour);

private:
    void choose();

    StudioField* field_ = nullptr;
    std::function<void(quint32)> onChanged_;
    quint32 argb_ = 0xFF000000u;
};

}  // namespace pexiltrove
