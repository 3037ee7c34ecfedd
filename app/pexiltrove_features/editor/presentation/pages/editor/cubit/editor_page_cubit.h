#pragma once

#include "app_core/async/one_shot_timer.h"
#include "app_core/state_holder.h"
#include "pexiltrove_features/editor/domain/models/editor_project.h"
#include "pexiltrove_features/editor/presentation/pages/editor/cubit/editor_page_state.h"

#include <QCoroTask>
#include <QFuture>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MediaRepository;
class ProjectRepository;

// The single owner of the editor's state: settings with their undo history,
// the current image, the busy/error protocol of user commands and the
// debounced autosave. Everything runs on the UI thread.
//
// Whoever owns it awaits close() before destroying it.
class EditorPageCubit final : public StateHolder<EditorPageState> {
public:
    static constexpr std::size_t kHistoryDepth = 60;
    static constexpr std::chrono::milliseconds kAutosaveDelay{400};

    EditorPageCubit(std::shared_ptr<MediaRepository> media, std::shared_ptr<ProjectRepository> projects,
                    std::unique_ptr<OneShotTimer> saveTimer = std::make_unique<QtOneShotTimer>());
    ~EditorPageCubit() override;

    // The current image and settings as a project, or nothing before the first image.
    [[nodiscard]] std::optional<EditorProject> project() const;
    [[nodiscard]] ProjectRepository& projectRepository() const { return *projects_; }

    void update(const EditorSettings& settings);
    void reset();
    QCoro::Task<> restore();
    QCoro::Task<> flush();
    QCoro::Task<> close();

    void undo();
    void redo();
    void beginGesture();
    void endGesture();

private:
    using Action = std::function<QCoro::Task<>()>;

    QCoro::Task<> perform(Action action);
    QCoro::Task<> load(ImageSource source, EditorSettings settings);
    QCoro::Task<> restoreSession();
    [[nodiscard]] EditorSettings freshSourceSettings() const;

    void remember(const EditorSettings& settings);
    void publishHistory();
    void scheduleSave();
    void publishWith(const EditorPageState::Patch& patch) { publish(state().copyWith(patch)); }

    std::shared_ptr<MediaRepository> media_;
    std::shared_ptr<ProjectRepository> projects_;
    std::unique_ptr<OneShotTimer> saveTimer_;
    std::vector<EditorSettings> undoStack_;
    std::vector<EditorSettings> redoStack_;
    std::optional<EditorSettings> gestureStart_;
    QFuture<void> lastSave_;
    std::optional<QFuture<void>> closing_;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
