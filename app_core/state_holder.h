#pragma once

#include <functional>
#include <utility>
#include <vector>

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

    // Returns a handle for unlisten().
    int listen(Listener listener)
    {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }

    void unlisten(int id)
    {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

protected:
    void publish(State next)
    {
        if (closed_ || next == state_) return;
        state_ = std::move(next);
        // A listener may subscribe or unsubscribe while being notified.
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(state_);
    }

    // Replaces the state without telling anyone; used only to drop resources
    // while shutting down.
    void replaceQuietly(State next) { state_ = std::move(next); }

    void closeHolder()
    {
        closed_ = true;
        listeners_.clear();
    }

private:
    State state_;
    bool closed_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};
