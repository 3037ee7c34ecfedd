#pragma once

#include "editor/model/editor_project.h"
#include "editor/state/editor_page_state.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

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

// What a part of the editor with commands of its own (the styles, the
// images of a composition, reading text) needs of the page: its protocol for
// a user's command, its state, and the few ways a part changes what is shown.
class CommandHost {
public:
    using Action = std::function<QCoro::Task<>()>;

    virtual ~CommandHost() = default;

    // Runs `action` as a user's command: one at a time, ignored while another
    // runs, busy meanwhile, a failure in the state's error.
    virtual QCoro::Task<> perform(Action action) = 0;
    [[nodiscard]] virtual OpenCheck openCheck() const = 0;
    [[nodiscard]] virtual const EditorPageState& pageState() const = 0;
    // The status bar's next message; `savedFile`, the file it tells of having written.
    virtual void say(const QString& message, const QString& savedFile = {}) = 0;
    // New settings, as one undo step.
    virtual void update(const EditorSettings& settings) = 0;
    // Whether a change can be made now: the page open, no command running.
    [[nodiscard]] bool idle() const { return openCheck()() && !pageState().busy; }

    // Inside a command: opens `source` as a new image would (the current
    // look, its framing fresh, one undo step); `beside`, the images that join
    // it, in place of any others there are.
    virtual QCoro::Task<> openImage(ImageSource source, std::optional<std::vector<SavedShot>> beside = std::nullopt) = 0;
    // Shows `shots` (every image, in order), editing the one at `edited`: an
    // undo step with `message` said, or (`undoable` false) only a choice.
    virtual void showShots(std::vector<Shot> shots, int edited, bool undoable, QString message = {}) = 0;
    // The image being edited as decoded (no redaction burned in), once its
    // whole decode is in; none before the first.
    virtual QCoro::Task<ImageHandle> wholeImage() = 0;

    // The work as a project (every image's bytes as kept), or none before the first image.
    [[nodiscard]] virtual std::optional<EditorProject> project() const = 0;
    // Inside a command: a project opened as it was kept, and on disk so.
    virtual QCoro::Task<> openSaved(EditorProject project) = 0;
    // `project` is on disk now: quitting does not lose it.
    virtual void onDisk(EditorProject project) = 0;
};

}  // namespace pexiltrove
