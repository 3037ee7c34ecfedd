#pragma once

#include "app_core/async/one_shot_timer.h"
#include "app_core/state_holder.h"
#include "editor/model/editor_project.h"
#include "editor/state/editor_history.h"
#include "editor/state/editor_page_state.h"
#include "editor/state/export_target.h"
#include "editor/state/settings_sink.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFuture>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace pexiltrove {

class MediaRepository;
class ProjectRepository;
class StyleShelf;

// The single owner of the editor's state: settings with their undo history,
// the current image, the busy/error protocol of user commands and the
// debounced autosave. Everything runs on the UI thread.
//
// Whoever owns it awaits close() before destroying it.
class EditorPageCubit final : public StateHolder<EditorPageState>, public SettingsSink {
    Q_DECLARE_TR_FUNCTIONS(EditorPageCubit)

public:
    static constexpr std::chrono::milliseconds kAutosaveDelay{400};

    EditorPageCubit(std::shared_ptr<MediaRepository> media, std::shared_ptr<ProjectRepository> projects,
                    std::unique_ptr<OneShotTimer> saveTimer = std::make_unique<QtOneShotTimer>());
    ~EditorPageCubit() override;

    // The current image and settings as a project, or nothing before the first image.
    [[nodiscard]] std::optional<EditorProject> project() const;
    // Whether quitting now would lose work: the current project is not on
    // disk (no project file or session holds it) and the session will not
    // take it (autosaves are off, or the last one failed).
    [[nodiscard]] bool workAtRisk() const;
    [[nodiscard]] ProjectRepository& projectRepository() const { return *projects_; }

    // The user's saved styles: a new image starts from their default, and
    // style files opened go there. Without them no style command does anything.
    void setStyles(std::shared_ptr<StyleShelf> styles) { styles_ = std::move(styles); }
    [[nodiscard]] StyleShelf* styles() const { return styles_.get(); }

    // Busy until the image shown is its whole decode: a big JPEG shows first
    // from a quick small one, and nothing is exported from that.
    QCoro::Task<> completeImage();

    void update(const EditorSettings& settings) override;
    void reset();
    QCoro::Task<> restore();
    QCoro::Task<> flush();
    QCoro::Task<> close();

    void undo();
    void redo();
    void beginGesture() override;
    void endGesture() override;

    // The user's commands: one at a time, each ignored while another runs;
    // failures end up in the state's error, never with the caller.
    QCoro::Task<> paste();
    QCoro::Task<> dropImage(QString path);
    QCoro::Task<> importImage();
    QCoro::Task<> sample();
    // A screenshot from the desktop (its screenshot portal) as the new image.
    QCoro::Task<> takeScreenshot();
    // ("export" itself is a C++ keyword.)
    QCoro::Task<> exportImage(ExportTarget target, ExportOptions options = {});
    QCoro::Task<> saveProject();
    QCoro::Task<> openProject();
    // A picture for the backdrop, through the same dialog, loader and limits
    // as an image; the backdrop switches to it.
    QCoro::Task<> choosePicture();
    // A file opened from outside the app: a project (".pexiltrove") as Open
    // project opens one, a style (".pexiltrove-style") joins the saved
    // styles, anything else as a dropped image.
    QCoro::Task<> openFile(QString path);

    // The current look saved as a style named `name`.
    QCoro::Task<> saveStyle(QString name);
    // A style file chosen in the open panel, added to the saved styles.
    QCoro::Task<> importStyle();
    // The saved style at `path` written where the save panel says.
    QCoro::Task<> exportStyle(QString path);
    // Any other change to the saved styles, with what the status bar says
    // when it is done; a failure ends up in the state's error like any command's.
    using StyleChange = std::function<void(StyleShelf&)>;
    QCoro::Task<> changeStyles(StyleChange change, QString done);
    // The saved style's look on the current settings, as one undo step.
    void applyStyle(const QString& path);

private:
    using Action = std::function<QCoro::Task<>()>;

    QCoro::Task<> perform(Action action);
    // Awaits `step`; when the holder closed or was destroyed meanwhile, the
    // command ends there, publishing nothing.
    template <typename T>
    QCoro::Task<T> whileOpen(QCoro::Task<T> step);
    // `picture`: the backdrop picture that comes with a project (empty bytes:
    // none); without one the current picture stays.
    QCoro::Task<> load(ImageSource source, EditorSettings settings, std::optional<ImageSource> picture = std::nullopt);
    static std::optional<ImageSource> pictureOf(const QByteArray& bytes);
    QCoro::Task<> loadProject(ImageSource file);
    // The whole decode of an image shown from a quick frame, awaited by any number of steps.
    struct WholeDecode {
        QFuture<void> done;
        std::shared_ptr<ImageHandle> image;
        std::shared_ptr<std::exception_ptr> failure;
        std::shared_ptr<const ImageSource> source;  // the image it belongs to
    };
    static WholeDecode startWholeDecode(const QByteArray& bytes);
    // Awaits the pending whole decode (if any) and shows it; throws its failure.
    QCoro::Task<> untilWhole();
    // The same, started by the load itself: a failure goes to the state.
    QCoro::Task<> showWholeWhenDone(WholeDecode whole);
    // Shows the whole image if its source is still the one shown.
    void adoptWhole(const WholeDecode& whole);
    [[nodiscard]] EditorSettings freshSourceSettings() const;
    static QString styleAdded(const QString& path);

    void publishHistory();
    void scheduleSave();
    void publishWith(const EditorPageState::Patch& patch) { publish(state().copyWith(patch)); }

    std::shared_ptr<MediaRepository> media_;
    std::shared_ptr<ProjectRepository> projects_;
    std::shared_ptr<StyleShelf> styles_;
    std::unique_ptr<OneShotTimer> saveTimer_;
    EditorHistory history_;
    QFuture<void> lastSave_;
    // The last project known to be on disk: restored, opened, saved, or
    // written by an autosave that was kept.
    std::optional<EditorProject> keptOnDisk_;
    bool autosaveFailing_ = false;
    std::optional<QFuture<void>> closing_;
    std::optional<WholeDecode> whole_;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
