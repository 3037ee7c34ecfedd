#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace pexiltrove {

// A restartable one-shot timer. The editor's autosave debounce uses it; tests
// substitute a manual clock.
class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    // Replaces any pending timeout.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) = 0;
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isPending() const = 0;
};

class QtOneShotTimer final : public OneShotTimer {
public:
    QtOneShotTimer();
    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override;
    void cancel() override;
    [[nodiscard]] bool isPending() const override;

private:
    QTimer timer_;
    std::function<void()> onTimeout_;
};

}  // namespace pexiltrove
