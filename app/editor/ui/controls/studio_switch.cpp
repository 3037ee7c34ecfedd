/*
 * Paints a switch from its checked state alone, with no animation, and sets its fixed size and its
 * check box role for accessibility.
 */
#include "editor/ui/controls/studio_switch.h"

#include "theme/app_theme.h"

#include <QPainter>

namespace pexiltrove {

StudioSwitch::StudioSwitch(const QString& accessibleName, QWidget* parent) : SelectableButton(parent)
{
    setAccessibleName(accessibleName);
    setAccessibleRole(QAccessible::CheckBox);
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
    // At 36 by 20 the track is 34 by 18 and the knob 14 wide, with a gap of 2 on each side: it
    // starts at x = 3 when off and at 35 - 2 - 14 = 19 when on.
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::color(AppTheme::White));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) AppTheme::paintFocusRing(painter, QRectF(rect()), height() / 2.0);
}

}  // namespace pexiltrove
