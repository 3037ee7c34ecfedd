/*
 * Draws a segmented strip in two layers and reports which option was clicked. The strip paints the
 * track and the raised card; each option is a child button that paints its label on top, so the
 * card shows through behind it. A click goes out through onPicked and changes no selection by
 * itself in the strip: the owner answers with setSelectedIndex(), which checks the matching button
 * and slides the card. The position is a fraction while sliding, and optionRect() turns it into a
 * rectangle for both layers.
 */
#include "editor/ui/controls/studio_segments.h"

#include "editor/render/blur.h"
#include "editor/ui/controls/selectable_button.h"
#include "theme/app_theme.h"

#include <QPainter>

namespace pexiltrove {
namespace {

constexpr int kHeight = 34;
constexpr int kInset = 3;

// One option: its label only; the strip paints the raise behind it.
class SegmentOption final : public SelectableButton {
public:
    SegmentOption(const QString& label, QWidget* parent) : SelectableButton(parent)
    {
        setText(label);
        setAccessibleName(label);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font = this->font();
        font.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
        // In a narrow inspector (or a language with longer words) a label steps
        // down a size or two, then takes two lines, before it is cut.
        const int room = width() - 8;
        bool fits = false;
        // When no size fits, the loop ends with the font at 10 px, and the wrapped and shortened
        // attempts below go on with that size.
        for (int pixels : {12, 11, 10}) {
            font.setPixelSize(pixels);
            // Measured as it is drawn: on this widget's screen, to the ink's last pixel.
            const QFontMetricsF metrics(font, this);
            // Ink and advance can differ, as with slanted or overhanging glyphs, so both have to
            // fit in the room.
            if ((fits = metrics.boundingRect(text()).width() <= room && metrics.horizontalAdvance(text()) <= room)) break;
        }
        painter.setFont(font);
        painter.setPen(AppTheme::color(isChecked() ? AppTheme::BrandBlue : AppTheme::Muted));
        if (fits) {
            setProperty("textCut", false);
            painter.drawText(rect(), Qt::AlignCenter, text());
            paintFocus(painter);
            return;
        }
        {
            const QRect area = rect().adjusted(4, 0, -4, 0);
            // Breaking between words is tried first; breaking anywhere helps a single long word,
            // which would otherwise stay wider than the area.
            for (int wrap : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
                const QRect needed = painter.fontMetrics().boundingRect(area, Qt::AlignCenter | wrap, text());
                if (needed.width() <= area.width() && needed.height() <= area.height()) {
                    painter.drawText(area, Qt::AlignCenter | wrap, text());
                    setProperty("textCut", false);
                    paintFocus(painter);
                    return;
                }
            }
        }
        // Reached when even two kinds of wrapping do not fit: one line, ended by an ellipsis.
        const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, room);
        // Layout checks look for text cut short against the designer's intent.
        setProperty("textCut", shown != text());
        painter.drawText(rect(), Qt::AlignCenter, shown);
        paintFocus(painter);
    }

private:
    void paintFocus(QPainter& painter)
    {
        if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 7);
    }
};

}  // namespace

SegmentStrip::SegmentStrip(const QStringList& labels, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(kHeight);
    for (int i = 0; i < labels.size(); ++i) {
        auto* option = new SegmentOption(labels[i], this);
        // clicked comes from a press or a key, not from setChecked(), so a selection set by code
        // does not come back as a pick.
        connect(option, &QAbstractButton::clicked, this, [this, i] {
            if (onPicked) onPicked(i);
        });
        options_.push_back(option);
    }
    slide_.setDuration(120);
    slide_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void SegmentStrip::setSelectedIndex(int index)
{
    if (index == selected_) return;
    // Read before selected_ changes and the slide stops, so that an interrupted slide goes on from
    // where the card is: stopped at 1.4 on its way to 2, it moves from 1.4 to the new index.
    const double from = slide_.state() == QAbstractAnimation::Running ? slide_.currentValue().toDouble() : double(selected_);
    selected_ = index;
    for (int i = 0; i < count(); ++i) options_[std::size_t(i)]->setChecked(i == index);
    slide_.stop();
    // With nothing selected before or after (-1), or while hidden, there is no path to show and
    // the card jumps.
    if (from >= 0 && index >= 0 && isVisible()) {
        slide_.setStartValue(from);
        slide_.setEndValue(double(index));
        slide_.start();
    }
    update();
}

// Accepts fractions for the slide. In a strip 306 px wide with three options each is (306 - 6) / 3
// = 100 px wide, so position 1.5 starts at 3 + 150 = 153. The lower bound of 1 avoids dividing by
// zero when there are no labels.
QRectF SegmentStrip::optionRect(double position) const
{
    const double width = (this->width() - 2.0 * kInset) / std::max(1, count());
    return QRectF(kInset + position * width, kInset, width, height() - 2.0 * kInset);
}

void SegmentStrip::resizeEvent(QResizeEvent*)
{
    // No layout manages the options, so their places have to be set again at each new size.
    for (int i = 0; i < count(); ++i) options_[std::size_t(i)]->setGeometry(optionRect(i).toRect());
}

void SegmentStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::color(AppTheme::FieldFill));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    if (selected_ < 0) return;
    const double position = slide_.state() == QAbstractAnimation::Running ? slide_.currentValue().toDouble() : selected_;
    const QRectF raised = optionRect(position);
    // A faint shadow under the raised option.
    const BlurredShape shadow = blurRoundedRect(raised.translated(0, 1), 8, 1.5, AppTheme::color(AppTheme::Ink));
    // The lowered opacity is for the shadow alone; without the restore the white card would be
    // almost transparent too.
    painter.save();
    painter.setOpacity(0.12);
    painter.drawImage(shadow.target, shadow.image);
    painter.restore();
    painter.setBrush(AppTheme::color(AppTheme::White));
    painter.drawRoundedRect(raised, 8, 8);
}

}  // namespace pexiltrove
