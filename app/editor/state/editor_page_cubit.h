#pragma once

#include "app_core/async/one_shot_timer.h"
#include "app_core/state_holder.h"
#include "editor/model/editor_project.h"
#include "editor/state/command_host.h"
#include "editor/state/editor_files.h"
#include "editor/state/editor_history.h"
#include "editor/state/editor_page_state.h"
#include "editor/state/editor_shots.h"
#include "editor/state/redaction_burner.h"
#include "editor/state/session_keeper.h"
#include "editor/state/settings_sink.h"
#include "editor/state/source_loader.h"
#include "editor/state/text_reading.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFuture>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace pexiltrove {

class EditorStyles;
class MediaRepository;
class ProjectRepository;
class StyleShelf;

// The editor page's state holder: the one state the views bind to. It keeps
// the settings and the objects with their undo history, runs the user's
// commands one at a time (busy, then an error or a message) and opens the
// images they bring. It composes the parts that do the rest, each through
// the CommandHost it is to them: EditorShots (several images), EditorFiles
// (exports and projects), EditorStyles (the saved styles), TextReading; and
// a SourceLoader (a big JPEG's quick frame, then its whole decode), a
// RedactionBurner (the image shown with its redactions burned in) and a
// SessionKeeper (the work kept in the session). Everything on the UI thread.
//
// Whoever owns it awaits close() before destroying it.
class EditorPageCubit final : public StateHolder<EditorPageState>, public SettingsSink, private CommandHost {
    Q_DECLARE_TR_FUNCTIONS(EditorPageCubit)

public:
    static constexpr std::chrono::milliseconds kAutosaveDelay = SessionKeeper::kDelay;

    EditorPageCubit(std::shared_ptr<MediaRepository> media, std::shared_ptr<ProjectRepository> projects,
                    std::unique_ptr<OneShotTimer> saveTimer = std::make_unique<QtOneShotTimer>());
    ~EditorPageCubit() override;

    // The current images and settings as a project, or nothing before the first image.
    [[nodiscard]] std::optional<EditorProject> project() const override;
    // The image being edited with every redaction burned in, even while its burn is on a worker.
    [[nodiscard]] ImageHandle burnedImage() const { return burner_.burned(state().image); }
    // Whether quitting now would lose work (see SessionKeeper).
    [[nodiscard]] bool workAtRisk() const;
    [[nodiscard]] ProjectRepository& projectRepository() const { return *projects_; }

    // The parts with commands of their own.
    [[nodiscard]] EditorShots& shots() { return shots_; }
    [[nodiscard]] EditorFiles& files() { return files_; }
    [[nodiscard]] TextReading& text() { return text_; }
    // The user's saved styles: a new image starts from their default, style
    // files opened go there, and their commands run here. Without them there
    // are no style commands (styles() is null).
    void setStyles(std::shared_ptr<StyleShelf> shelf);
    [[nodiscard]] EditorStyles* styles() const { return styles_.get(); }

    void update(const EditorSettings& settings) override;
    // The objects over the image, replaced: one undo step (within a gesture, one for the gesture).
    void setAnnotations(Annotations annotations);
    // Redactions added after the objects there are, one undo step; beyond what
    // a picture holds, neighbours share a box (and the status bar says so).
    void addRedactions(Annotations redactions);
    // A message for the status bar, from a view's own work (text copied, say).
    void showMessage(const QString& message) { publishWith({.message = message}); }
    void reset() { update(EditorSettings{}); }
    void undo();
    void redo();
    void beginGesture() override;
    void endGesture() override;

    // The session's work back, as it was kept.
    QCoro::Task<> restore();
    QCoro::Task<> flush();
    QCoro::Task<> close();

    // The user's commands for a new image: one at a time, each ignored while
    // another runs; failures end up in the state's error, never with the caller.
    QCoro::Task<> paste();
    QCoro::Task<> dropImage(QString path);
    QCoro::Task<> importImage();
    QCoro::Task<> sample();
    // A screenshot from the desktop (its screenshot portal).
    QCoro::Task<> takeScreenshot();
    // A picture for the backdrop, through the same dialog, loader and limits
    // as an image; the backdrop switches to it.
    QCoro::Task<> choosePicture();
    // Busy until the image shown is its whole decode: a big JPEG shows first
    // from a quick small one, and nothing is exported from that.
    QCoro::Task<> completeImage();
    // A file opened from outside the app: a project (".pexiltrove") as Open
    // project opens one, a style (".pexiltrove-style") joins the saved
    // styles, anything else as a dropped image.
    QCoro::Task<> openFile(QString path);

private:
    // CommandHost: what the parts use.
    QCoro::Task<> perform(Action action) override;
    [[nodiscard]] OpenCheck openCheck() const override;
    [[nodiscard]] const EditorPageState& pageState() const override { return state(); }
    void say(const QString& message, const QString& savedFile) override
    {
        publishWith({.message = message, .savedFile = savedFile});
    }
    QCoro::Task<> openImage(ImageSource source, std::optional<std::vector<SavedShot>> beside) override;
    void showShots(std::vector<Shot> shots, int edited, bool undoable, QString message) override;
    QCoro::Task<ImageHandle> wholeImage() override;
    QCoro::Task<> openSaved(EditorProject project) override;
    void onDisk(EditorProject project) override { session_.keep(std::move(project)); }

    template <typename T>
    QCoro::Task<T> whileOpen(QCoro::Task<T> step)
    {
        return pexiltrove::whileOpen(std::move(step), openCheck());
    }
    // A command that asks for an image (`ask` gives none: nothing happens,
    // or `none` is its error), then opens it as a new image.
    using Asking = std::function<QCoro::Task<std::optional<ImageSource>>()>;
    QCoro::Task<> askThenOpen(Asking ask, QString none = {});
    // What a project or a new image brings: `picture`, the backdrop picture
    // (empty bytes: none; none at all: the current picture stays); `beside`,
    // the further images (they replace any there are; none: the new image
    // takes the place of the one being edited).
    struct Opening {
        ImageSource source;
        EditorSettings settings;
        std::optional<ImageSource> picture{};
        Annotations annotations{};
        QStringList skippedKinds{};
        std::optional<std::vector<SavedShot>> beside{};
    };
    QCoro::Task<> load(Opening opening);
    // What a project brings, as it was kept.
    [[nodiscard]] static Opening openingOf(EditorProject project);
    // A new image's settings: the current look (or the default style's), its framing fresh.
    [[nodiscard]] EditorSettings freshSourceSettings() const;
    // `settings` with the canvas following the images while "Original size"
    // is on; `image` is the pixels of the one at `edited`.
    [[nodiscard]] static EditorSettings fitted(const EditorSettings& settings, const std::vector<Shot>& shots, int edited,
                                               const ImageHandle& image);
    // Shows the whole image of `source` in place of its quick frame, wherever it is among the images.
    void showWhole(const std::shared_ptr<const ImageSource>& source, ImageHandle whole);

    // What one undo step holds: the settings and every image with its
    // framing and objects (the one being edited without its pixels: the
    // same while only settings change). The backdrop picture is not undone:
    // a switch to it is, the picture stays for the step forward.
    struct Moment {
        EditorSettings settings;
        std::vector<Shot> shots;
        int edited = 0;
        [[nodiscard]] const std::shared_ptr<const ImageSource>& source() const;
        friend bool operator==(const Moment&, const Moment&) = default;
    };
    // Replaced images kept for undo, besides the one shown: each is held
    // encoded (at most 32 MB) and decoded again when it comes back.
    static constexpr int kImagesKeptForUndo = 3;
    [[nodiscard]] Moment moment() const;
    // `moment` with the image being edited now still the one edited, where it
    // is among its images: which one is edited is not a step of its own.
    // `forName`: only to name the step, so the image's pixels need not be at hand.
    [[nodiscard]] Moment stillEditing(Moment moment, bool forName = false) const;
    // Undo or redo arrived at `moment`: settings at once, another image once decoded.
    void arriveAt(Moment moment);
    QCoro::Task<> showAgain(Moment moment);
    // A change as one undo step (within a gesture, the gesture's), shown,
    // named and kept in the session; `undoable` false: shown and kept only.
    void commitStep(const EditorPageState::Patch& patch, bool undoable = true);
    void publishHistory();
    // What undo and redo would change from `now`.
    std::pair<QString, QString> historyNames(const Moment& now) const;
    void scheduleSave();
    // Publishes `patch`. An image in it is the source as decoded: the state
    // shows it with the redactions burned in, and again whenever they change.
    void publishWith(const EditorPageState::Patch& patch);
    // Publishes `patch` as it stands, with the image being edited's entry among
    // the images brought up to date.
    void publishListed(const EditorPageState::Patch& patch);

    std::shared_ptr<MediaRepository> media_;
    std::shared_ptr<ProjectRepository> projects_;
    std::unique_ptr<EditorStyles> styles_;
    History<Moment> history_;
    SessionKeeper session_;
    SourceLoader loader_;
    RedactionBurner burner_;
    EditorShots shots_;
    EditorFiles files_;
    TextReading text_;
    std::optional<QFuture<void>> closing_;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
