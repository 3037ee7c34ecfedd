/*
 * Paints one line of text cut to the width it is given: a zero minimum width lets a layout squeeze
 * the label, and each paint elides the text afresh.
 */
#include "editor/ui/controls/elided_label.h"

#include <QPainter>

namespace pexiltrove {

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shownText());
}

}  // namespace pexiltrove
