/*
 * Wraps a single-shot QTimer and holds the one callback it will run. Starting again replaces both
 * the callback and the delay.
 */
#include "app_core/async/one_shot_timer.h"

namespace pexiltrove {

QtOneShotTimer::QtOneShotTimer()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // Move the callback out first: it may start the timer again.
        auto callback = std::move(onTimeout_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        onTimeout_ = nullptr;
        if (callback) callback();
    });
}

void QtOneShotTimer::start(std::chrono::milliseconds delay, std::function<void()> onTimeout)
{
    onTimeout_ = std::move(onTimeout);
    timer_.start(delay);
}

void QtOneShotTimer::cancel()
{
    timer_.stop();
    // Also releases whatever the callback had captured.
    onTimeout_ = nullptr;
}

bool QtOneShotTimer::isPending() const
{
    return timer_.isActive();
}

}  // namespace pexiltrove
