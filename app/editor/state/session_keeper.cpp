/*
 * Turns bursts of edits into single autosaves: schedule() restarts a timer that leads to flush(),
 * which takes a snapshot through current_ and hands it to the repository. The outcome lands in
 * failing_ and keptOnDisk_, from which workAtRisk() judges whether closing loses work. finish()
 * flushes, then awaits lastSave_, the newest write begun.
 */
#include "editor/state/session_keeper.h"

#include "app_core/async/started_promise.h"
#include "editor/model/project_repository.h"

#include <QCoroFuture>

namespace pexiltrove {
SessionKeeper::SessionKeeper(std::shared_ptr<ProjectRepository> projects, std::unique_ptr<OneShotTimer> timer,
                             std::function<std::optional<EditorProject>()> current, std::function<void(std::exception_ptr)> onFailed)
    : projects_(std::move(projects)),
      timer_(std::move(timer)),
      current_(std::move(current)),
      onFailed_(std::move(onFailed)),
      lastSave_(QtFuture::makeReadyFuture())
{
}

SessionKeeper::~SessionKeeper()
{
    *alive_ = false;
}

void SessionKeeper::schedule()
{
    timer_->start(kDelay, [this] {
        // Not awaited: the debounce only starts the save.
        auto saving = flush();
        (void)saving;
    });
}

void SessionKeeper::cancel()
{
    timer_->cancel();
}

QCoro::Task<> SessionKeeper::flush()
{
    timer_->cancel();
    std::optional<EditorProject> current = current_();
    if (!current) co_return;
    const auto alive = alive_;
    const auto done = startedPromise();
    // Set before the write begins, so a finish() running meanwhile can wait for it.
    lastSave_ = done->future();
    std::exception_ptr failure;
    try {
        auto saving = projects_->autosave(*current);
        co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    const bool failed = failure != nullptr;
    // Finished after a failure too, and before the alive check, or whoever awaits lastSave_ would
    // hang.
    done->finish();
    if (!*alive) co_return;
    failing_ = failed;
    // The snapshot that was written, not the project as it is now: edits made during the write
    // still count as unsaved.
    if (!failed && !projects_->autosaveOff()) keptOnDisk_ = std::move(current);
    if (failed) onFailed_(failure);
}

QCoro::Task<> SessionKeeper::finish()
{
    const auto alive = alive_;
    auto flushing = flush();
    co_await flushing;
    if (!*alive) co_return;
    // A change made while the flush ran may have scheduled another.
    timer_->cancel();
    QFuture<void> last = lastSave_;  // completes whether the write failed or not
    co_await last;
}

bool SessionKeeper::workAtRisk(const std::optional<EditorProject>& current) const
{
    if (!current || current == keptOnDisk_) return false;
    return projects_->autosaveOff().has_value() || failing_;
}

std::optional<QString> SessionKeeper::off() const
{
    return projects_->autosaveOff();
}

}  // namespace pexiltrove
