#include "editor/ui/canvas/pill.h"

#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace pexiltrove {

void paintPill(QWidget* widget, AppTheme::Role fill)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::color(AppTheme::Hairline), 1));
    painter.setBrush(AppTheme::color(fill));
    const QRectF frame = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Round ends on its short sides: a tall strip is a pill on end, not an ellipse.
    const double radius = std::min(frame.width(), frame.height()) / 2;
    painter.drawRoundedRect(frame, radius, radius);
}

QToolButton* iconButton(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(AppTheme::icon(icon));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace pexiltrove
