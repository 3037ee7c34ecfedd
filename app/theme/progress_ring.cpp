/*
 * Draws a pale ring with a brighter arc over it, whose angles follow from a step counter alone.
 * Showing the widget starts the timer, each tick advances the counter and asks for a repaint, and
 * hiding stops it. The counter is kept, so the arc goes on from where it stood.
 */
#include "theme/progress_ring.h"

#include "theme/app_theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimerEvent>

namespace pexiltrove {

namespace {
constexpr int kFrameMs = 16;
constexpr int kStepsPerTurn = 75;  // 1.2 s a turn
}  // namespace

ProgressRing::ProgressRing(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSide, kSide);
    setAccessibleName(QCoreApplication::translate("ProgressRing", "Loading"));
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double kStroke = 3.5;
    const QRectF ring = QRectF(rect()).adjusted(kStroke, kStroke, -kStroke, -kStroke);
    painter.setPen(QPen(AppTheme::color(AppTheme::BlueTint), kStroke));
    painter.drawEllipse(ring);
    QPen arc(AppTheme::color(AppTheme::BrandBlue), kStroke);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // The arc turns and breathes between a quarter and three quarters of the ring.
    const double phase = double(step_ % kStepsPerTurn) / kStepsPerTurn;
    // 90° at phase 0, 180° at a quarter, 270° at half, then back.
    const double sweep = 90.0 + 180.0 * (0.5 - 0.5 * std::cos(phase * 2 * M_PI));
    // Two whole turns a cycle, so the wrap from step 74 to 75 shows no jump.
    const double start = -phase * 360.0 * 2;
    // Qt counts arcs in sixteenths of a degree, counter-clockwise; the minus signs make it run
    // clockwise.
    painter.drawArc(ring, int(start * 16), int(-sweep * 16));
}

void ProgressRing::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
    ++step_;
    update();
}

void ProgressRing::showEvent(QShowEvent*)
{
    timer_.start(kFrameMs, this);
}

void ProgressRing::hideEvent(QHideEvent*)
{
    timer_.stop();
}

}  // namespace pexiltrove
