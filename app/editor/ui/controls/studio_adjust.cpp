/*
 * Maps a value in display units onto an integer slider and shows it as text in a badge.
 * StudioSlider does the conversion both ways from the range given to setRange, which must
 * therefore come before any value is placed. A user's move runs from valueChanged through
 * display(), which refreshes badge and accessible texts, to the owner's callback; setValue() takes
 * the same display() step with the slider's signals blocked. Mouse presses and releases bracket a
 * drag as one gesture in the SettingsSink.
 */
#include "editor/ui/controls/studio_adjust.h"

#include "editor/state/settings_sink.h"
#include "editor/ui/controls/tabular_label.h"
#include "editor/ui/number_text.h"
#include "theme/app_theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pexiltrove {
namespace {

// The slider's accessible value is its text ("Corner radius 2.5%").
class StudioSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StudioSliderAccessible(StudioSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer, so the cast must first move it to the value interface's
        // part of this object; a plain this would point at the other base.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return slider()->accessibleValue;
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return slider()->displayValue(); }
    // A value set by an assistive technology is the user's edit, one change.
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        // Signals are left unblocked here, so the change reaches valueChanged and the owner as a
        // key press would. positionFor() clamps a number outside the range.
        if (ok && slider()->isEnabled()) slider()->setValue(slider()->positionFor(wanted));
    }
    QVariant maximumValue() const override { return slider()->toDisplay(slider()->maximum()); }
    QVariant minimumValue() const override { return slider()->toDisplay(slider()->minimum()); }
    // One digit of the badge.
    QVariant minimumStepSize() const override { return slider()->toDisplay(slider()->singleStep()) - slider()->toDisplay(0); }

private:
    [[nodiscard]] StudioSlider* slider() const { return static_cast<StudioSlider*>(widget()); }
};

QAccessibleInterface* studioSliderAccessible(const QString&, QObject* object)
{
    if (auto* slider = dynamic_cast<StudioSlider*>(object)) return new StudioSliderAccessible(slider);
    return nullptr;
}

// The badge: tabular figures in Brand blue on a rounded Blue tint.
class Badge final : public QWidget {
public:
    explicit Badge(TabularLabel* text, QWidget* parent) : QWidget(parent)
    {
        setFixedSize(62, 24);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppTheme::color(AppTheme::BlueTint));
        painter.drawRoundedRect(QRectF(rect()), 7, 7);
    }
};

}  // namespace

QString formatBadge(double value, int decimals, const QString& suffix)
{
    const double scale = std::pow(10.0, decimals);
    // std::round rounds halves away from zero; the small nudge keeps 2.45
    // (stored as 2.4499999…) rounding as written.
    const double nudge = value >= 0 ? 1e-9 : -1e-9;
    const double rounded = std::round(value * scale + nudge) / scale;
    // A small negative can round to minus zero: -0.04 with one decimal gives round(-0.4) / 10.
    // Replacing it with plain 0.0 keeps a minus sign out of the badge.
    return numberText(rounded == 0 ? 0.0 : rounded, decimals) + suffix;
}

StudioSlider::StudioSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&studioSliderAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
}

// Turns the range into integer positions. For 0 to 100 with one decimal, digit is 10 and
// resolution_ is 100, so positions run from 0 to 10000; a single step of 10 is 0.1 and a page step
// of 100 is 1.0.
void StudioSlider::setRange(double min, double max, int decimals)
{
    min_ = min;
    max_ = max;
    const double digit = std::pow(10.0, decimals);
    resolution_ = 10 * digit;
    // Narrowing the range can move the current value, which would otherwise be reported as an
    // edit.
    const QSignalBlocker quiet(this);
    QSlider::setRange(0, int(std::lround((max - min) * resolution_)));
    setSingleStep(10);
    setPageStep(100);
}

int StudioSlider::positionFor(double value) const
{
    // Clamping needs min_ to be no greater than max_. With a range of 0 to 100 and one decimal,
    // 2.5 becomes position 250 and 120 becomes 10000.
    return int(std::lround((std::clamp(value, min_, max_) - min_) * resolution_));
}

void StudioSlider::setDisplayValue(double value)
{
    // Blocking stops the signals only; the handle still moves and repaints, as QSlider does that
    // without them.
    const QSignalBlocker quiet(this);
    setValue(positionFor(value));
}

void StudioSlider::mousePressEvent(QMouseEvent* event)
{
    // Begun before the press moves the handle, so the jump is part of the drag.
    if (event->button() == Qt::LeftButton && !pressed_) {
        pressed_ = true;
        if (onPress) onPress();
    }
    QSlider::mousePressEvent(event);
}

void StudioSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so a last move of the handle made by the release still falls
    // inside the gesture.
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (onRelease) onRelease();
    }
}

double StudioSlider::toDisplay(int position) const
{
    // The inverse of positionFor() without the clamp: position 250 at 100 positions per unit from
    // a minimum of 0 gives 2.5.
    return min_ + double(position) / resolution_;
}

double StudioSlider::displayValue() const
{
    return toDisplay(value());
}

StudioAdjust::StudioAdjust(Spec spec, SettingsSink& sink, std::function<void(double)> onChanged, QWidget* parent)
    : QWidget(parent), spec_(std::move(spec))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* heading = new QHBoxLayout;
    auto* label = new QLabel(spec_.label, this);
    label->setFont(AppTheme::font(AppTheme::Type::ControlLabel));
    heading->addWidget(label, 1);
    badge_ = new TabularLabel;
    badge_->setFont(AppTheme::font(AppTheme::Type::Value));
    badge_->setColor(AppTheme::color(AppTheme::BrandBlue));
    heading->addWidget(new Badge(badge_, this));
    column->addLayout(heading);

    slider_ = new StudioSlider(this);
    slider_->setRange(spec_.min, spec_.max, spec_.decimals);
    slider_->setAccessibleName(spec_.label);
    column->addWidget(slider_);

    // Signals come only from the user: every programmatic move is blocked.
    slider_->onPress = [&sink] { sink.beginGesture(); };
    // Both callbacks hold the sink by reference, so it must outlive this slider.
    slider_->onRelease = [&sink] { sink.endGesture(); };
    // The badge is refreshed before the owner is told, so a setValue() made from inside the
    // callback has the last word. onChanged is called without a check and must not be empty.
    connect(slider_, &QSlider::valueChanged, this, [this, onChanged = std::move(onChanged)](int position) {
        const double value = slider_->toDisplay(position);
        display(value);
        onChanged(value);
    });
    // Fills the badge and the accessible texts for the first time, without a report, so it can run
    // after the connection is made.
    setValue(spec_.min);
}

// The two halves may differ: 120 in a range of 0 to 100 puts the handle at 100 while the badge
// reads 120.
void StudioAdjust::setValue(double value)
{
    slider_->setDisplayValue(value);
    display(value);
}

// Writes texts only and never moves the handle, so the valueChanged handler can call it without
// starting another change.
void StudioAdjust::display(double value)
{
    const QString text = formatBadge(value, spec_.decimals, spec_.suffix);
    badge_->setText(text);
    slider_->accessibleValue = spec_.label + QLatin1Char(' ') + text;
    // The bus carries the value only as a number: the text as the badge shows
    // it ("12%") goes as the description.
    slider_->setAccessibleDescription(text);
}

QString StudioAdjust::badgeText() const
{
    return badge_->text();
}

}  // namespace pexiltrove
