#pragma once

#include "app_core/async/one_shot_timer.h"
#include "app_core/state_holder.h"
#include "editor/model/editor_project.h"
#include "editor/state/command_host.h"
#include "editor/state/editor_history.h"
#include "editor/state/editor_page_state.h"
#include "editor/text/text_recognition.h"
#include "editor/state/export_target.h"
#include "editor/state/session_keeper.h"
#include "editor/state/settings_sink.h"
#include "editor/state/source_loader.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFuture>
#include <functional>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace pexiltrove {

namespace detail {
// A redaction's burn done before it is awaited, as a worker does that
// finishes before the editor gets to wait for it: a seam for tests.
extern bool burnsFinishAtOnce;
}  // namespace detail

class EditorStyles;
class MediaRepository;
class ProjectRepository;
class StyleShelf;

// The editor page's state holder: the one state the views bind to. It keeps
// the settings with their undo history and runs the user's commands on the
// image and the project one at a time (busy, then an error or a message). It
// composes the parts that do the rest: a SourceLoader opens images (a big
// JPEG's quick frame, then its whole decode), a SessionKeeper keeps the work
// in the session, EditorStyles runs the saved styles' commands. Everything on
// the UI thread.
//
// Whoever owns it awaits close() before destroying it.
class EditorPageCubit final : public StateHolder<EditorPageState>, public SettingsSink, private CommandHost {
    Q_DECLARE_TR_FUNCTIONS(EditorPageCubit)

public:
    static constexpr std::chrono::milliseconds kAutosaveDelay = SessionKeeper::kDelay;

    EditorPageCubit(std::shared_ptr<MediaRepository> media, std::shared_ptr<ProjectRepository> projects,
                    std::unique_ptr<OneShotTimer> saveTimer = std::make_unique<QtOneShotTimer>());
    ~EditorPageCubit() override;

    // The current image and settings as a project, or nothing before the first image.
    [[nodiscard]] std::optional<EditorProject> project() const;
    // The image being edited with every redaction burned in: the state's, or,
    // while its burn is still on a worker, one burned here (once).
    [[nodiscard]] ImageHandle burnedImage() const;
    // Whether quitting now would lose work (see SessionKeeper).
    [[nodiscard]] bool workAtRisk() const;
    [[nodiscard]] ProjectRepository& projectRepository() const { return *projects_; }

    // The user's saved styles: a new image starts from their default, style
    // files opened go there, and their commands run here. Without them there
    // are no style commands (styles() is null).
    void setStyles(std::shared_ptr<StyleShelf> shelf);
    [[nodiscard]] EditorStyles* styles() const { return styles_.get(); }

    // Busy until the image shown is its whole decode: a big JPEG shows first
    // from a quick small one, and nothing is exported from that.
    QCoro::Task<> completeImage();
    // The text in the picture, read on a worker once per image and kept; the
    // words under a redaction are left out, so no copy holds what it hides.
    // `progress` hears 0 – 100 on this thread; a set `cancelled` stops the
    // reading (TextRecognition::Cancelled is thrown).
    QCoro::Task<TextRecognition::Result> readText(std::function<void(int)> progress,
                                                  std::shared_ptr<std::atomic<bool>> cancelled);

    void update(const EditorSettings& settings) override;
    // The objects over the image, replaced: one undo step (within a gesture, one for the gesture).
    void setAnnotations(Annotations annotations);
    // Redactions added after the objects there are, one undo step; beyond what
    // a picture holds, neighbours share a box (and the status bar says so).
    void addRedactions(Annotations redactions);
    // A message for the status bar, from a view's own work (text copied, say).
    void showMessage(const QString& message) { publishWith({.message = message}); }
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
    // Several images in one composition (up to kMaxShots): one more from the
    // image dialog after the others (the one being edited stays so), or files
    // (2 or more) that together take the place of what is shown, one undo step.
    QCoro::Task<> addImage();
    // The clipboard's image, added so.
    QCoro::Task<> pasteBeside();
    QCoro::Task<> combineImages(QStringList paths);
    // Screenshots of a page scrolled between them, top first, joined where
    // they overlap into one tall image that opens as a new image would.
    QCoro::Task<> stitchImages(QStringList paths);
    // By place among all the images, 0 first. Removing and moving are one
    // undo step each; choosing which one to edit (its crop, turns and
    // objects) is none.
    void removeShot(int index);
    void moveShot(int from, int to);
    void selectShot(int index);
    // A file opened from outside the app: a project (".pexiltrove") as Open
    // project opens one, a style (".pexiltrove-style") joins the saved
    // styles, anything else as a dropped image.
    QCoro::Task<> openFile(QString path);

private:
    // CommandHost: what the parts with commands of their own use.
    QCoro::Task<> perform(Action action) override;
    [[nodiscard]] OpenCheck openCheck() const override;
    [[nodiscard]] const EditorPageState& pageState() const override { return state(); }
    void say(const QString& message) override { publishWith({.message = message}); }

    template <typename T>
    QCoro::Task<T> whileOpen(QCoro::Task<T> step)
    {
        return pexiltrove::whileOpen(std::move(step), openCheck());
    }
    // `picture`: the backdrop picture that comes with a project (empty bytes:
    // none); without one the current picture stays.
    // `shots`: a project's further images (they replace any there are); without
    // them a new image takes the place of the one being edited.
    QCoro::Task<> load(ImageSource source, EditorSettings settings, std::optional<ImageSource> picture = std::nullopt,
                       Annotations annotations = {}, QStringList skippedKinds = {},
                       std::optional<std::vector<SavedShot>> shots = std::nullopt);
    // Every image in order, the one being edited among them as it stands now.
    [[nodiscard]] std::vector<OtherShot> allShots() const;
    // The patch that shows `all`, editing the one at `edited`.
    [[nodiscard]] EditorPageState::Patch editing(std::vector<OtherShot> all, int edited) const;
    // Images decoded for adding after the others; refused beyond the limits.
    QCoro::Task<> addDecoded(std::vector<ImageSource> sources);
    static std::optional<ImageSource> pictureOf(const QByteArray& bytes);
    QCoro::Task<> loadProject(ImageSource file);
    // A new image's settings: the current look (or the default style's), its framing fresh.
    [[nodiscard]] EditorSettings freshSourceSettings() const;
    // `settings` with the canvas following `image` (made from `source`) while "Original size" is on.
    // With several images, `others` and `shotIndex` place the rest.
    [[nodiscard]] static EditorSettings fitted(const EditorSettings& settings, const ImageHandle& image,
                                               const std::shared_ptr<const ImageSource>& source,
                                               const std::vector<OtherShot>& others = {}, int shotIndex = 0);
    // Shows the whole image of `source` in place of its quick frame, if `source` is still shown.
    void showWhole(const std::shared_ptr<const ImageSource>& source, ImageHandle whole);

    // What one undo step holds: the settings, and the image they were for
    // (the same object while only settings change). The backdrop picture is
    // not undone: a switch to it is, the picture stays for the step forward.
    struct Moment {
        EditorSettings settings;
        std::shared_ptr<const ImageSource> source;
        AnnotationsHandle annotations{};
        std::vector<OtherShot> others{};
        int shotIndex = 0;
        friend bool operator==(const Moment&, const Moment&) = default;
    };
    // Replaced images kept for undo, besides the one shown: each is held
    // encoded (at most 32 MB) and decoded again when it comes back.
    static constexpr int kImagesKeptForUndo = 3;
    [[nodiscard]] Moment moment() const
    {
        return {state().settings, state().source, state().annotations, state().others, state().shotIndex};
    }
    // `moment` with the image being edited now still the one edited, where it
    // is among its images: which one is edited is not a step of its own.
    // `forName`: only to name the step, so the image's pixels need not be at hand.
    [[nodiscard]] Moment stillEditing(Moment moment, bool forName = false) const;
    // Undo or redo arrived at `moment`: settings at once, another image once decoded.
    void arriveAt(Moment moment);
    QCoro::Task<> showAgain(Moment moment);

    void publishHistory();
    // What undo and redo would change from `now`.
    std::pair<QString, QString> historyNames(const Moment& now) const;
    void scheduleSave();
    // Publishes `patch`. An image in it is the source as decoded: the state
    // shows it with the redactions burned in, and again whenever they change.
    void publishWith(const EditorPageState::Patch& patch);

    std::shared_ptr<MediaRepository> media_;
    std::shared_ptr<ProjectRepository> projects_;
    std::unique_ptr<EditorStyles> styles_;
    History<Moment> history_;
    SessionKeeper session_;
    SourceLoader loader_;
    std::optional<QFuture<void>> closing_;
    // The image as decoded, kept for undo while the app runs and never
    // written; the state holds it with the redactions burned in.
    ImageHandle original_;
    Annotations burnedFor_;  // the redactions the state's image has, or is being given on a worker
    // The burn of `burnedFor_` into `original_`, on a worker: one at a time,
    // the newest asked for made once the one under way is done.
    bool burnRunning_ = false;
    void startBurning();
    QCoro::Task<> burnInBackground();
    // One burned here, for burnedImage() while the worker is at it.
    struct BurnedHere {
        ImageHandle from;
        Annotations redactions;
        ImageHandle image;
    };
    mutable std::optional<BurnedHere> burnedHere_;
    // The source's bytes as a saved project keeps them: burned when there
    // are redactions, encoded on a worker once they change.
    struct KeptBytes {
        std::shared_ptr<const ImageSource> source;
        Annotations redactions;
        QFuture<QByteArray> bytes;
    };
    mutable std::optional<KeptBytes> keptBytes_;
    // What stops each reading under way, told when the page closes.
    std::vector<std::weak_ptr<std::atomic<bool>>> reading_;
    // The text last read, and the image it was read in.
    std::weak_ptr<const DecodedImage> textReadIn_;
    TextRecognition::Result textRead_;
    // Starts encoding them for the redactions now, unless that is under way or done.
    void startKeeping() const;
    [[nodiscard]] QByteArray bytesToKeep() const;
    // Cleared on destruction; a coroutine that resumes after that must not touch `this`.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove
