/*
 * Two mouse-transparent widgets paint themselves in the app theme's colours: a tinted, framed
 * notice and a thin bar with a sweeping segment. The bar's animation runs only between its show
 * and hide events, and each new value asks for a repaint, which reads that value back.
 */
#include "editor/ui/canvas/canvas_overlays.h"

#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QPainter>

namespace pexiltrove {

DropOverlay::DropOverlay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("drop-overlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text());
}

void DropOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The opacity is confined to the tint; after the restore, frame and text are drawn at full
    // strength.
    painter.save();
    painter.setOpacity(0.8);
    painter.fillRect(rect(), AppTheme::color(AppTheme::BlueTint));
    painter.restore();
    const QColor blue = AppTheme::color(AppTheme::BrandBlue);
    // The 2-pixel frame inside the widget's edges.
    painter.fillRect(QRect(0, 0, width(), 2), blue);
    painter.fillRect(QRect(0, height() - 2, width(), 2), blue);
    painter.fillRect(QRect(0, 2, 2, height() - 4), blue);
    painter.fillRect(QRect(width() - 2, 2, 2, height() - 4), blue);
    painter.setFont(AppTheme::font(AppTheme::Type::Overlay));
    painter.setPen(blue);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

BusyBar::BusyBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("busy-bar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QCoreApplication::translate("CanvasOverlays", "Working"));
    setFixedHeight(kHeight);
    sweep_.setStartValue(0.0);
    sweep_.setEndValue(1.0);
    sweep_.setDuration(1400);
    sweep_.setLoopCount(-1);
    connect(&sweep_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BusyBar::showEvent(QShowEvent*)
{
    sweep_.start();
}

// The sweep loops without end, so a hidden bar would otherwise go on asking for repaints.
void BusyBar::hideEvent(QHideEvent*)
{
    sweep_.stop();
}

void BusyBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::color(AppTheme::BlueTint));
    // A segment a third of the width sweeping across, entering from the left.
    const double t = sweep_.currentValue().toDouble();
    const double segment = width() / 3.0;
    // Both ends of the loop lie out of sight, so the restart shows no jump: at width 300, left
    // runs from -100 to 300.
    const double left = -segment + t * (width() + segment);
    painter.fillRect(QRectF(left, 0, segment, height()), AppTheme::color(AppTheme::BrandBlue));
}

}  // namespace pexiltrove
