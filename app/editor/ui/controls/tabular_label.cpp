/*
 * Sets text character by character so that each digit fills an equally wide cell while other
 * characters keep their own advance. digitCell() finds the cell for a font, tabularWidth() sums a
 * text with it, and both the size hint and the painting rely on that sum, so they have to follow
 * the same rule for each character.
 */
#include "editor/ui/controls/tabular_label.h"

#include "theme/app_theme.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pexiltrove {
namespace {

double digitCell(const QFontMetricsF& metrics)
{
    double widest = 0;
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
        widest = std::max(widest, metrics.horizontalAdvance(digit));
    }
    return widest;
}

}  // namespace

TabularLabel::TabularLabel(QWidget* parent) : QWidget(parent), color_(AppTheme::color(AppTheme::Ink))
{
}

void TabularLabel::setText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text);
    // The size hint depends on the text, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void TabularLabel::setColor(QColor color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

void TabularLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

double TabularLabel::tabularWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const double cell = digitCell(metrics);
    double width = 0;
    // isDigit() also accepts decimal digits of other scripts; they get the cell measured from 0 to
    // 9.
    for (const QChar c : text) width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    return width;
}

QSize TabularLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(tabularWidth(font(), text_))), int(std::ceil(metrics.height())));
}

void TabularLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(color_);
    const QFontMetricsF metrics(font());
    const double cell = digitCell(metrics);
    const double total = tabularWidth(font(), text_);
    double x = 0;
    if (alignment_ & Qt::AlignHCenter) x = (width() - total) / 2;
    else if (alignment_ & Qt::AlignRight) x = width() - total;
    // Text is drawn from its baseline: with a height of 20, a line height of 16 and an ascent of
    // 12 it lies at 2 + 12 = 14.
    const double baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    for (const QChar c : text_) {
        const double advance = metrics.horizontalAdvance(c);
        if (c.isDigit()) {
            // A digit is centred in its cell: one 6 px wide in a cell of 8 is moved right by 1.
            painter.drawText(QPointF(x + (cell - advance) / 2, baseline), QString(c));
            x += cell;
        } else {
            painter.drawText(QPointF(x, baseline), QString(c));
            x += advance;
        }
    }
}

}  // namespace pexiltrove
