#include "editor/ui/controls/studio_switch.h"

#include "theme/app_theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace pexiltrove {

StudioSwitch::StudioSwitch(const QString& accessibleName, QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);  // Tab reaches it; a click does not leave a focus ring
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void StudioSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(isChecked() ? Qt::NoPen : QPen(AppTheme::color(AppTheme::Hairline), 1));
    painter.setBrush(isChecked() ? AppTheme::color(AppTheme::BrandBlue) : AppTheme::color(AppTheme::FieldFill));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double knob = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::color(AppTheme::White));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::color(AppTheme::BrandBlue), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), height() / 2.0, height() / 2.0);
    }
}

void StudioSwitch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace pexiltrove
