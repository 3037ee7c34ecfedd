#pragma once

#include "app_core/async/one_shot_timer.h"
#include "editor/model/editor_project.h"

#include <QCoroTask>
#include <QFuture>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pexiltrove {

class ProjectRepository;

// Keeps the editor's work in the session: an autosave a moment after each
// change (debounced), a flush on demand and before closing, and whether
// quitting now would lose work. It asks `current` for the project to keep
// and tells `onFailed` when an autosave fails. Everything on the UI thread.
class SessionKeeper final {
public:
    static constexpr std::chrono::milliseconds kDelay{400};

    SessionKeeper(std::shared_ptr<ProjectRepository> projects, std::unique_ptr<OneShotTimer> timer,
                  std::function<std::optional<EditorProject>()> current, std::function<void(std::exception_ptr)> onFailed);
    ~SessionKeeper();

    // An autosave after kDelay, replacing one still waiting.
    void schedule();
    void cancel();
    // Writes the current project now; a failure goes to onFailed, never to the caller.
    QCoro::Task<> flush();
    // The last flush, then every write still running: what closing waits for.
    QCoro::Task<> finish();

    // `project` is on disk now (restored, opened or saved by the user).
    void keep(std::optional<EditorProject> project) { keptOnDisk_ = std::move(project); }
    // Whether quitting now would lose `current`: it is not on disk (no
    // project file or session holds it) and the session will not take it
    // (autosaves are off, or the last one failed).
    [[nodiscard]] bool workAtRisk(const std::optional<EditorProject>& current) const;
    // Why autosaves are not kept, while they are not.
    [[nodiscard]] std::optional<QString> off() const;

private:
    std::shared_ptr<ProjectRepository> projects_;
    std::unique_ptr<OneShotTimer> timer_;
    std::function<std::optional<EditorProject>()> current_;
    std::function<void(std::exception_ptr)> onFailed_;
    QFuture<void> lastSave_;
    // The last project known to be on disk: restored, opened, saved, or
    // written by an autosave that was kept.
    std::optional<EditorProject> keptOnDisk_;
    bool failing_ = false;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
