#pragma once

#include "editor/state/editor_page_state.h"

#include <QCoroTask>

#include <functional>
#include <type_traits>

namespace pexiltrove {

// Ends a command whose page closed while it waited; the page publishes nothing for it.
struct Abandoned {};

// Whether the page is still there and open: a command goes on after an await only while it is.
using OpenCheck = std::function<bool()>;

// Awaits `step`; when the page closed or was destroyed meanwhile, the command ends there.
template <typename T>
QCoro::Task<T> whileOpen(QCoro::Task<T> step, OpenCheck open)
{
    if constexpr (std::is_void_v<T>) {
        co_await step;
        if (!open()) throw Abandoned{};
    } else {
        T result = co_await step;
        if (!open()) throw Abandoned{};
        co_return result;
    }
}

// What a part of the editor that adds commands of its own (the styles) needs
// of the page: the page's protocol for a user's command, its state, and a way
// to say something or change the settings.
class CommandHost {
public:
    using Action = std::function<QCoro::Task<>()>;

    virtual ~CommandHost() = default;

    // Runs `action` as a user's command: one at a time, ignored while another
    // runs, busy meanwhile, a failure in the state's error.
    virtual QCoro::Task<> perform(Action action) = 0;
    [[nodiscard]] virtual OpenCheck openCheck() const = 0;
    [[nodiscard]] virtual const EditorPageState& pageState() const = 0;
    // The status bar's next message.
    virtual void say(const QString& message) = 0;
    // New settings, as one undo step.
    virtual void update(const EditorSettings& settings) = 0;
};

}  // namespace pexiltrove
