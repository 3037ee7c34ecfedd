#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace pexiltrove {

// Awaits one emission of a signal and resumes the coroutine exactly once: with
// the signal's arguments, or with nothing when the sender is destroyed first.
//
// The resumption is queued (never inside the emission, where the sender may
// still be running) through a context object of the wait's own. A wait whose
// context is the sender, as qCoro(sender, signal) has, is dropped when the
// sender goes before the queued call arrives — a dialog deleted on close does —
// and the coroutine then never wakes.
template <typename Sender, typename... Args>
class SignalWait {
public:
    using Arguments = std::tuple<std::remove_cvref_t<Args>...>;

    SignalWait(Sender* sender, void (Sender::*signal)(Args...)) : state_(std::make_shared<State>(sender, signal)) {}

    [[nodiscard]] bool await_ready() const noexcept { return !state_->sender; }
    void await_suspend(std::coroutine_handle<> waiting) { state_->connect(waiting); }
    // The signal's arguments; nothing when the sender went without emitting it.
    std::optional<Arguments> await_resume() { return std::move(state_->result); }

private:
    // Shared, so that copies of the wait (the compiler may make some) are one wait.
    struct State {
        State(Sender* from, void (Sender::*which)(Args...)) : sender(from), signal(which) {}

        void connect(std::coroutine_handle<> handle)
        {
            waiting = handle;
            emitted = QObject::connect(sender.data(), signal, &context,
                                       [this](Args... arguments) { finish(Arguments(arguments...)); });
            destroyed = QObject::connect(sender.data(), &QObject::destroyed, &context, [this] { finish(std::nullopt); });
        }

        void finish(std::optional<Arguments> answer)
        {
            if (finished) return;
            finished = true;
            result = std::move(answer);
            QObject::disconnect(emitted);
            QObject::disconnect(destroyed);
            QMetaObject::invokeMethod(&context, [handle = waiting] { handle.resume(); }, Qt::QueuedConnection);
        }

        QPointer<Sender> sender;
        void (Sender::*signal)(Args...);
        // Lives as long as the wait: its connections and the queued resumption
        // go through it, and are dropped with it if the coroutine is destroyed first.
        QObject context;
        QMetaObject::Connection emitted;
        QMetaObject::Connection destroyed;
        std::coroutine_handle<> waiting;
        std::optional<Arguments> result;
        bool finished = false;
    };

    std::shared_ptr<State> state_;
};

// A signal of a base class awaited on a derived sender: QDialog::finished on a QFileDialog.
template <typename Sender, typename Owner, typename... Args>
SignalWait(Sender*, void (Owner::*)(Args...)) -> SignalWait<Owner, Args...>;

}  // namespace pexiltrove
