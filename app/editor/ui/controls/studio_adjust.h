#pragma once

#include <QSlider>
#include <QString>
#include <QWidget>

#include <functional>

namespace pexiltrove {

class SettingsSink;
class TabularLabel;

// "2.5%": `value` with `decimals` fixed decimals, halves away from zero, then the suffix.
QString formatBadge(double value, int decimals, const QString& suffix);

// The slider of StudioAdjust: a continuous range in display units over an
// integer scale ten times finer than the badge shows, with an accessible
// value such as "Corner radius 2.5%". A key press moves one badge digit.
class StudioSlider final : public QSlider {
public:
    explicit StudioSlider(QWidget* parent = nullptr);

    void setRange(double min, double max, int decimals);
    // The slider position that stands for `value`.
    [[nodiscard]] int positionFor(double value) const;
    // Positions the handle at `value` clamped to the range; reports nothing.
    void setDisplayValue(double value);
    [[nodiscard]] double displayValue() const;
    [[nodiscard]] double toDisplay(int position) const;

    QString accessibleValue;
    // A press and its release, wherever on the slider: the bracket of a drag.
    std::function<void()> onPress;
    std::function<void()> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    double min_ = 0;
    double max_ = 1;
    double resolution_ = 10;  // positions per display unit
};

// A labelled slider with its value in a badge. A drag is one gesture of the
// editor (one undo step); each key press, one ordinary change.
class StudioAdjust final : public QWidget {
public:
    struct Spec {
        QString label;
        QString suffix;
        double min = 0;
        double max = 100;
        int decimals = 0;
    };

    StudioAdjust(Spec spec, SettingsSink& sink, std::function<void(double)> onChanged, QWidget* parent = nullptr);

    // The value in display units, shown unclamped in the badge; reports nothing.
    void setValue(double value);
    [[nodiscard]] StudioSlider* slider() const { return slider_; }
    [[nodiscard]] QString badgeText() const;

private:
    void display(double value);

    Spec spec_;
    StudioSlider* slider_ = nullptr;
    TabularLabel* badge_ = nullptr;
};

}  // namespace pexiltrove
