#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pexiltrove {

// Ends a listener's subscription when it goes out of scope, so that no view
// can forget to unsubscribe. Safe to outlive the holder.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

private:
    std::function<void()> cancel_;
};

// Holds one current state and publishes each new one to its listeners.
// A state equal to the current one notifies nobody; after close nothing is
// published.
template <typename State>
class StateHolder {
public:
    using Listener = std::function<void(const State&)>;

    explicit StateHolder(State initial) : state_(std::move(initial)) {}
    virtual ~StateHolder() = default;
    StateHolder(const StateHolder&) = delete;
    StateHolder& operator=(const StateHolder&) = delete;

    [[nodiscard]] const State& state() const { return state_; }
    [[nodiscard]] bool isClosed() const { return closed_; }

    // The listener hears of every new state while the subscription lives.
    [[nodiscard]] Subscription listen(Listener listener)
    {
        const int id = nextId_++;
        listeners_->push_back({id, std::move(listener)});
        return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
            if (const auto listeners = weak.lock()) {
                std::erase_if(*listeners, [id](const auto& entry) { return entry.first == id; });
            }
        });
    }

protected:
    void publish(State next)
    {
        if (closed_ || next == state_) return;
        state_ = std::move(next);
        // A listener may subscribe or unsubscribe while being notified.
        const auto listeners = *listeners_;
        for (const auto& [id, listener] : listeners) listener(state_);
    }

    // Replaces the state without telling anyone; used only to drop resources
    // while shutting down.
    void replaceQuietly(State next) { state_ = std::move(next); }

    void closeHolder()
    {
        closed_ = true;
        listeners_->clear();
    }

private:
    using Listeners = std::vector<std::pair<int, Listener>>;

    State state_;
    bool closed_ = false;
    int nextId_ = 1;
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace pexiltrove
