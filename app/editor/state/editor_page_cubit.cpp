#include "editor/state/editor_page_cubit.h"

#include "app_core/async/on_worker.h"
#include "app_core/async/started_promise.h"
#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/pixel_density.h"
#include "app_media/media_repository.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/local_project_storage.h"
#include "editor/data/style_codec.h"
#include "editor/model/change_name.h"
#include "editor/model/editor_settings_fields.h"
#include "editor/model/project_repository.h"
#include "editor/render/redaction.h"
#include "editor/render/sample_image.h"
#include "editor/state/editor_styles.h"
#include "editor/state/shot_cards.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace pexiltrove {
namespace {

QString autosaveFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const SessionReadOnly&) {
        return EditorPageCubit::tr("Autosave failed: the session folder is read-only. Use Save project to keep a copy.");
    } catch (...) {
        return EditorPageCubit::tr("Autosave failed. Use Save project to keep a copy and check disk space.");
    }
}

Annotations redactionsIn(const AnnotationsHandle& objects)
{
    return objects ? redactionsOf(*objects) : Annotations{};
}

// A step that always brings an image, as one that may not.
QCoro::Task<std::optional<ImageSource>> surely(QCoro::Task<ImageSource> bringing)
{
    co_return co_await bringing;
}

}  // namespace

EditorPageCubit::EditorPageCubit(std::shared_ptr<MediaRepository> media, std::shared_ptr<ProjectRepository> projects,
                                 std::unique_ptr<OneShotTimer> saveTimer)
    : StateHolder(EditorPageState{}),
      media_(std::move(media)),
      projects_(std::move(projects)),
      session_(
          projects_, std::move(saveTimer), [this] { return project(); },
          [this](const std::exception_ptr& failure) {
              if (!isClosed()) publishWith({.error = Wrapped<QString>(autosaveFailure(failure))});
          }),
      burner_(
          [this](ImageHandle image, bool done) {
              if (isClosed()) return;
              EditorPageState::Patch burned{.image = std::move(image)};
              if (done) burned.burning = false;
              publishListed(burned);
          },
          [this](const QString& message) {
              if (!isClosed()) publishWith({.error = Wrapped<QString>(message)});
          }),
      shots_(*this, media_),
      files_(*this, media_),
      text_(*this)
{
    loader_.onWhole = [this](const std::shared_ptr<const ImageSource>& source, ImageHandle whole) {
        showWhole(source, std::move(whole));
    };
    // The quick frame stays on screen; exports say why they cannot run.
    loader_.onFailure = [this](const QString& message) {
        if (!isClosed()) publishWith({.error = Wrapped<QString>(message)});
    };
}

EditorPageCubit::~EditorPageCubit()
{
    *alive_ = false;
}

// A null shelf takes the styles away: the view's style commands then do nothing,
// freshSourceSettings applies no default style and openFile ignores a style file.
void EditorPageCubit::setStyles(std::shared_ptr<StyleShelf> shelf)
{
    CommandHost& host = *this;
    styles_ = shelf ? std::make_unique<EditorStyles>(host, media_, std::move(shelf)) : nullptr;
}

void EditorPageCubit::publishWith(const EditorPageState::Patch& patch)
{
    if (!patch.image && !patch.annotations) return publishListed(patch);
    EditorPageState::Patch shown = patch;
    const Annotations redactions = redactionsIn(patch.annotations ? *patch.annotations : state().annotations);
    const bool changed = burner_.changes(redactions);
    if (const std::optional<RedactionBurner::Shown> burn = burner_.show(patch.image, redactions, state().image)) {
        shown.image = burn->image;
        shown.burning = burn->burning;
    }
    publishListed(shown);
    // After the state says so: a burn that is done at once publishes over it, never under it.
    burner_.start();
    // A drag's every step is not encoded: its end is.
    if (changed && !history_.inGesture()) burner_.keep(state().source, redactions);
}

void EditorPageCubit::publishListed(const EditorPageState::Patch& patch)
{
    EditorPageState next = state().copyWith(patch);
    if (!next.source) {
        next.shots.clear();
        next.shotIndex = 0;
    } else {
        if (next.shots.empty()) next.shots.resize(1);
        next.shotIndex = std::clamp(next.shotIndex, 0, int(next.shots.size()) - 1);
        next.shots[std::size_t(next.shotIndex)] = Shot{.source = next.source, .original = burner_.original(), .image = next.image,
                                                       .frame = ShotFrame::of(next.settings), .annotations = next.annotations};
    }
    publish(std::move(next));
}

std::optional<EditorProject> EditorPageCubit::project() const
{
    if (!state().source) return std::nullopt;
    // The file holds the images in order: the first as its source, framed by the settings.
    std::vector<SavedShot> saved;
    for (std::size_t i = 0; i < state().shots.size(); ++i) {
        const Shot& shot = state().shots[i];
        const Annotations redactions = redactionsIn(shot.annotations);
        // Every image's redactions burn its bytes, whichever way it came to be one of the images.
        const QByteArray bytes = int(i) == state().shotIndex ? burner_.bytesToKeep(shot.source, redactions, state().image)
                                 : shot.kept                 ? *shot.kept
                                 : redactions.empty()        ? shot.source->bytes
                                                             : Redaction::redactedBytes(shot.source->bytes, redactions);
        saved.push_back({bytes, shot.frame, shot.annotations ? *shot.annotations : Annotations{}});
    }
    const auto& picture = state().pictureSource;
    EditorProject project{.name = state().shots.front().source->name, .bytes = saved.front().bytes,
                          .settings = saved.front().frame.appliedTo(state().settings),
                          .picture = picture ? picture->bytes : QByteArray(),
                          .annotations = saved.front().annotations};
    project.shots.assign(saved.begin() + 1, saved.end());
    return project;
}

bool EditorPageCubit::workAtRisk() const
{
    return session_.workAtRisk(project());
}

EditorSettings EditorPageCubit::fitted(const EditorSettings& settings, const std::vector<Shot>& shots, int edited,
                                       const ImageHandle& image)
{
    if (!settings.originalSize || !image || shots.empty() || !shots[std::size_t(edited)].source) return settings;
    EditorPageState shown;
    shown.settings = settings;
    shown.source = shots[std::size_t(edited)].source;
    shown.image = image;
    shown.shots = shots;
    shown.shotIndex = edited;
    return followingShots(settings, shown, pixelDensity(shown.source->name, shown.source->bytes));
}

void EditorPageCubit::showShots(std::vector<Shot> all, int edited, bool undoable, QString message)
{
    // The one edited until now, if left for another: with every redaction
    // burned in (its burn may be on a worker) and the bytes a project keeps of it.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Shot& shot = all[i];
        if (shot.source != state().source || int(i) == edited) continue;
        shot.image = burnedImage();
        const Annotations redactions = redactionsIn(shot.annotations);
        if (!redactions.empty()) {
            shot.kept = std::make_shared<const QByteArray>(burner_.bytesToKeep(shot.source, redactions, state().image));
        }
    }
    const Shot chosen = all[std::size_t(edited)];
    EditorPageState::Patch patch{.settings = fitted(chosen.frame.appliedTo(state().settings), all, edited, chosen.image),
                                 .source = chosen.source,
                                 .image = chosen.original,
                                 .annotations = chosen.annotations,
                                 .shots = std::move(all),
                                 .shotIndex = edited};
    if (!message.isEmpty()) patch.message = message;
    if (!undoable) return publishWith(patch);
    patch.error = Wrapped<QString>{};
    commitStep(patch);
}

void EditorPageCubit::update(const EditorSettings& requested)
{
    if (isClosed() || state().busy) return;
    const EditorSettings settings = fitted(requested, state().shots, state().shotIndex, state().image);
    if (settings == state().settings) return;
    commitStep({.settings = settings, .error = Wrapped<QString>{}});
}

void EditorPageCubit::setAnnotations(Annotations annotations)
{
    if (isClosed() || state().busy || !state().source) return;
    const Annotations* now = state().annotations.get();
    if (annotations == (now ? *now : Annotations{})) return;
    // Only what a project can keep: a change that breaks the file's rules is refused here, not found on reading.
    if (const std::optional<QString> broken = AnnotationCodec::problem(annotations)) {
        publishWith({.error = Wrapped<QString>(annotations.size() > kMaxAnnotations
                                                   ? tr("A picture holds up to %1 objects.").arg(kMaxAnnotations)
                                                   : tr("This change cannot be kept: %1").arg(*broken))});
        return;
    }
    commitStep({.annotations = annotations.empty() ? nullptr : std::make_shared<const Annotations>(std::move(annotations)),
                .error = Wrapped<QString>{}});
}

void EditorPageCubit::addRedactions(Annotations redactions)
{
    if (isClosed() || state().busy || !state().source || redactions.empty()) return;
    Annotations next = state().annotations ? *state().annotations : Annotations{};
    const std::size_t wanted = redactions.size();
    redactions = joinedToFit(std::move(redactions), kMaxAnnotations - std::min(next.size(), kMaxAnnotations));
    if (redactions.empty()) {
        publishWith({.error = Wrapped<QString>(tr("A picture holds up to %1 objects: remove some to redact more.").arg(kMaxAnnotations))});
        return;
    }
    next.insert(next.end(), redactions.begin(), redactions.end());
    setAnnotations(std::move(next));
    if (redactions.size() < wanted) {
        publishWith({.message = tr("%1 pieces of private text redacted in %2 boxes: a picture holds up to %3 objects.")
                                    .arg(wanted)
                                    .arg(redactions.size())
                                    .arg(kMaxAnnotations)});
    }
}

QCoro::Task<> EditorPageCubit::restore()
{
    return perform([this]() -> QCoro::Task<> {
        auto restoring = whileOpen(projects_->restore());
        std::optional<EditorProject> stored = co_await restoring;
        if (stored) {
            auto loading = load(openingOf(std::move(*stored)));
            co_await loading;
            session_.keep(project());
        }
        if (const std::optional<QString> off = session_.off()) publishWith({.notKept = *off});
    });
}

QCoro::Task<> EditorPageCubit::flush()
{
    return session_.flush();
}

QCoro::Task<> EditorPageCubit::close()
{
    if (isClosed()) co_return;
    if (closing_) {
        // A second close waits for the first instead of running again.
        QFuture<void> first = *closing_;
        co_await first;
        co_return;
    }
    const auto alive = alive_;
    const auto done = startedPromise();
    closing_ = done->future();
    // Text still being read is not waited for: the engine stops at its next word.
    text_.stopAll();

    auto finishing = session_.finish();
    co_await finishing;
    if (!*alive) co_return;
    burner_.stop();
    // The pixels let go; nothing is shown any more.
    std::vector<Shot> shots = state().shots;
    for (Shot& shot : shots) shot.original = shot.image = nullptr;
    replaceQuietly(state().copyWith({.image = ImageHandle{}, .shots = std::move(shots)}));
    closeHolder();
    done->finish();
}

// The frame for every command. While another runs, or once closed, it returns at once without an
// error. The action is taken by value and lives in this coroutine's frame, which keeps its
// captures alive across the awaits. A perform() started inside an action would find the page busy
// and do nothing, so actions call load() and addDecoded directly.
QCoro::Task<> EditorPageCubit::perform(Action action)
{
    if (isClosed() || state().busy) co_return;
    // Synchronous, before the first await: a command started in the same turn sees busy.
    publishWith({.busy = true, .error = Wrapped<QString>{}});
    const auto alive = alive_;
    std::optional<QString> failure;
    try {
        auto running = action();
        co_await running;
    } catch (...) {
        // Kept in a local for now: publishing needs the page, and whether it still exists is
        // checked below.
        failure = userMessage(std::current_exception());
    }
    // Closed meanwhile (an Abandoned step lands here too): nothing more is published.
    if (!*alive || isClosed()) co_return;
    // The error goes out before busy is cleared, so whoever waits for the page to be idle already
    // finds the outcome in the state.
    if (failure) publishWith({.error = Wrapped<QString>(failure)});
    publishWith({.busy = false});
}

OpenCheck EditorPageCubit::openCheck() const
{
    // `this` is read only while the page is alive.
    return [alive = alive_, this] { return *alive && !isClosed(); };
}

void EditorPageCubit::showWhole(const std::shared_ptr<const ImageSource>& source, ImageHandle whole)
{
    if (isClosed()) return;
    const std::vector<Shot>& shots = state().shots;
    const auto at = std::find_if(shots.begin(), shots.end(), [&](const Shot& shot) { return shot.source == source; });
    if (at == shots.end()) return;
    if (int(at - shots.begin()) == state().shotIndex) {
        ImageHandle quick = state().image;
        publishWith({.image = std::move(whole)});
        quick.reset();
        return;
    }
    // Another image is being edited by now: the one whose quick frame this replaces is among the others.
    std::vector<Shot> next = shots;
    Shot& other = next[std::size_t(at - shots.begin())];
    other.original = whole;
    other.image = Redaction::redacted(whole, redactionsIn(other.annotations));
    publishWith({.shots = std::move(next)});
}

QCoro::Task<ImageHandle> EditorPageCubit::wholeImage()
{
    auto completing = whileOpen(loader_.untilWhole());
    co_await completing;
    co_return burner_.original();
}

QCoro::Task<> EditorPageCubit::completeImage()
{
    return perform([this]() -> QCoro::Task<> {
        auto completing = whileOpen(loader_.untilWhole());
        co_await completing;
    });
}

EditorPageCubit::Opening EditorPageCubit::openingOf(EditorProject project)
{
    // The name stored in the project, not the file's, and the project's own settings.
    // No picture in the project: none after it either.
    return {.source = ImageSource{.name = project.name, .bytes = std::move(project.bytes)},
            .settings = project.settings,
            .picture = ImageSource{.name = QStringLiteral("Backdrop picture"), .bytes = std::move(project.picture)},
            .annotations = std::move(project.annotations),
            .skippedKinds = std::move(project.skippedKinds),
            .beside = std::move(project.shots)};
}

QCoro::Task<> EditorPageCubit::openImage(ImageSource source, std::optional<std::vector<SavedShot>> beside)
{
    return load({.source = std::move(source), .settings = freshSourceSettings(), .beside = std::move(beside)});
}

QCoro::Task<> EditorPageCubit::openSaved(EditorProject project)
{
    auto loading = load(openingOf(project));
    co_await loading;
    session_.keep(std::move(project));
}

QCoro::Task<> EditorPageCubit::load(Opening opening)
{
    // A big JPEG shows at once from a small decode; the whole one runs beside
    // it on the other core and takes its place when done.
    auto decoding = whileOpen(SourceLoader::open(opening.source.bytes));
    const SourceLoader::Opened opened = co_await decoding;
    ImageHandle image = opened.image;

    // A project's picture comes with it; a new image keeps the one there is.
    std::shared_ptr<const ImageSource> pictureSource = state().pictureSource;
    ImageHandle pictureImage = state().picture;
    std::optional<QString> pictureFailure;
    if (std::optional<ImageSource>& picture = opening.picture) {
        pictureSource.reset();
        pictureImage.reset();
        if (!picture->bytes.isEmpty()) {
            try {
                auto decodingPicture = whileOpen(ImageLoader::load(picture->bytes));
                pictureImage = co_await decodingPicture;
                pictureSource = std::make_shared<const ImageSource>(std::move(*picture));
            } catch (const Abandoned&) {
                throw;
            } catch (...) {
                // The work opens all the same; the colours stand in for the picture.
                pictureFailure =
                    tr("The backdrop picture could not be opened: %1").arg(userMessage(std::current_exception()));
            }
        }
    }

    // A project's further images, decoded before anything changes; without
    // them the new image takes the place of the one being edited.
    std::vector<Shot> shots = state().shots;
    int edited = state().shotIndex;
    if (opening.beside) {
        shots.assign(1, Shot{});
        edited = 0;
        for (SavedShot& shot : *opening.beside) {
            auto decodingShot = whileOpen(ImageLoader::load(shot.bytes));
            ImageHandle decoded = co_await decodingShot;
            AnnotationsHandle objects =
                shot.annotations.empty() ? nullptr : std::make_shared<const Annotations>(std::move(shot.annotations));
            auto burning = whileOpen(onWorker([decoded, redactions = redactionsIn(objects)] {
                return Redaction::redacted(decoded, redactions);
            }));
            ImageHandle burned = co_await burning;
            shots.push_back({.source = std::make_shared<const ImageSource>(ImageSource{.name = opening.source.name, .bytes = shot.bytes}),
                             .original = std::move(decoded),
                             .image = std::move(burned),
                             .frame = shot.frame,
                             .annotations = std::move(objects)});
        }
    }
    if (shots.empty()) shots.resize(1);
    const auto shown = std::make_shared<const ImageSource>(std::move(opening.source));
    shots[std::size_t(edited)] = Shot{.source = shown, .original = image, .image = image};

    // The multi-argument arg() keeps a "%1" inside the name from being substituted.
    const QString message = QStringLiteral("%1 · %2 × %3")
                                .arg(shown->name, QString::number(image->width()), QString::number(image->height()));
    const bool shownColourUnreadable = image->colour().origin == ImageColour::Origin::ProfileUnreadable;
    ImageHandle previous = state().image;
    const EditorSettings shownSettings = fitted(opening.settings, shots, edited, image);
    // The objects belong to the image: a project's come with it, a new image has none.
    const AnnotationsHandle objects =
        opening.annotations.empty() ? nullptr : std::make_shared<const Annotations>(std::move(opening.annotations));
    // Replacing the image is one undo step, as a stray paste over an hour's
    // work must be; only the last few images are kept for it.
    session_.cancel();
    commitStep({.settings = shownSettings,
                .source = shown,
                .image = std::move(image),
                .pictureSource = std::move(pictureSource),
                .picture = std::move(pictureImage),
                .annotations = objects,
                .shots = std::move(shots),
                .shotIndex = edited,
                .message = message},
               bool(state().source));
    previous.reset();
    if (pictureFailure) publishWith({.error = Wrapped<QString>(*pictureFailure)});
    if (shownColourUnreadable) {
        // Said once, as it opens.
        publishWith({.message = tr("The picture's colour profile could not be read: its colours are shown as stored.")});
    }
    if (!opening.skippedKinds.isEmpty()) {
        // Said once, as the project opens: they will not be in what is saved.
        publishWith({.message = tr("Left out objects this version does not know: %1.").arg(opening.skippedKinds.join(QStringLiteral(", ")))});
    }
    // Once shown: a whole decode that is done by now replaces the quick frame at once.
    loader_.shown(shown, opened);
}

// A new image keeps the current look but starts with fresh framing. A default style, if one is
// set, is applied last and so wins over both.
EditorSettings EditorPageCubit::freshSourceSettings() const
{
    const EditorSettings settings = state().settings.copyWith(freshFraming());
    const std::optional<EditorSettings::Patch> start = styles_ ? styles_->defaultStyle() : std::nullopt;
    return start ? StyleCodec::applied(settings, *start) : settings;
}

// ---- undo -------------------------------------------------------------------

const std::shared_ptr<const ImageSource>& EditorPageCubit::Moment::source() const
{
    static const std::shared_ptr<const ImageSource> none;
    return shots.empty() ? none : shots[std::size_t(edited)].source;
}

EditorPageCubit::Moment EditorPageCubit::moment() const
{
    Moment now{.settings = state().settings, .shots = state().shots, .edited = state().shotIndex};
    if (!now.shots.empty()) {
        // Its pixels change as its redactions burn: the step is its source's.
        Shot& edited = now.shots[std::size_t(now.edited)];
        edited.original = edited.image = nullptr;
        edited.kept = nullptr;
    }
    return now;
}

void EditorPageCubit::commitStep(const EditorPageState::Patch& patch, bool undoable)
{
    const bool recorded = undoable && history_.record(moment());
    publishWith(patch);
    if (recorded) {
        // (The images shown now are held anyway: only those undo alone keeps count.)
        std::set<const ImageSource*> staying;
        for (const Shot& shot : state().shots) staying.insert(shot.source.get());
        history_.forgetOldestWhile([&staying](const std::vector<Moment>& undo, const std::vector<Moment>& redo) {
            std::set<const ImageSource*> images;
            for (const auto* stack : {&undo, &redo}) {
                for (const Moment& m : *stack) {
                    for (const Shot& shot : m.shots) {
                        if (!staying.contains(shot.source.get())) images.insert(shot.source.get());
                    }
                }
            }
            return int(images.size()) > kImagesKeptForUndo;
        });
    }
    publishHistory();
    // Inside a gesture nothing is recorded or kept until it ends.
    if (recorded || !undoable) scheduleSave();
}

// The history moves the present moment to the redo stack by itself, so arriveAt must not record it
// again. redo() is the mirror of this.
void EditorPageCubit::undo()
{
    if (isClosed() || state().busy) return;
    std::optional<Moment> previous = history_.undo(moment());
    if (previous) arriveAt(std::move(*previous));
}

void EditorPageCubit::redo()
{
    if (isClosed() || state().busy) return;
    std::optional<Moment> next = history_.redo(moment());
    if (next) arriveAt(std::move(*next));
}

EditorPageCubit::Moment EditorPageCubit::stillEditing(Moment moment, bool forName) const
{
    const auto& now = state().source;
    if (moment.source() == now) return moment;
    const auto there = std::find_if(moment.shots.begin(), moment.shots.end(), [&](const Shot& s) { return s.source == now; });
    if (there == moment.shots.end()) return moment;
    const int edited = int(there - moment.shots.begin());
    if (!forName) {
        // The one edited then, as one of the others: its pixels are those shown now, or another's of the same bytes.
        // Without them it cannot be shown so (it comes back decoded as the one edited).
        Shot& then = moment.shots[std::size_t(moment.edited)];
        for (const Shot& shot : state().shots) {
            if (shot.source == then.source) then.original = shot.original;
        }
        if (!then.original) return moment;
        then.image = Redaction::redacted(then.original, redactionsIn(then.annotations));
    }
    Shot& chosen = moment.shots[std::size_t(edited)];
    const EditorSettings settings = chosen.frame.appliedTo(moment.settings);
    chosen.original = chosen.image = nullptr;
    chosen.kept = nullptr;
    return Moment{.settings = settings, .shots = std::move(moment.shots), .edited = edited};
}

void EditorPageCubit::arriveAt(Moment arrived)
{
    Moment moment = stillEditing(std::move(arrived));
    if (!moment.source()) {
        // Settings changed before there was an image: they alone come back.
        publishWith({.settings = moment.settings});
        publishHistory();
        scheduleSave();
        return;
    }
    if (moment.source() == state().source) {
        const int edited = moment.edited;
        publishWith({.settings = fitted(moment.settings, moment.shots, edited, state().image),
                     .annotations = moment.shots[std::size_t(edited)].annotations,
                     .shots = std::move(moment.shots),
                     .shotIndex = edited});
        publishHistory();
        scheduleSave();
        return;
    }
    auto showing = perform([this, moment = std::move(moment)]() -> QCoro::Task<> {
        auto again = showAgain(moment);
        co_await again;
    });
    (void)showing;
}

QCoro::Task<> EditorPageCubit::showAgain(Moment moment)
{
    const std::shared_ptr<const ImageSource> source = moment.source();
    auto opening = whileOpen(SourceLoader::open(source->bytes));
    const SourceLoader::Opened opened = co_await opening;
    const QString message = QStringLiteral("%1 · %2 × %3")
                                .arg(source->name, QString::number(opened.image->width()), QString::number(opened.image->height()));
    ImageHandle previous = state().image;
    const int edited = moment.edited;
    publishWith({
        .settings = fitted(moment.settings, moment.shots, edited, opened.image),
        .source = source,
        .image = opened.image,
        .annotations = moment.shots[std::size_t(edited)].annotations,
        .shots = std::move(moment.shots),
        .shotIndex = edited,
        .message = message,
    });
    previous.reset();
    publishHistory();
    scheduleSave();
    loader_.shown(source, opened);
}

void EditorPageCubit::beginGesture()
{
    if (isClosed() || state().busy) return;
    history_.beginGesture(moment());
}

void EditorPageCubit::endGesture()
{
    // Not refused while busy: a drag that ends during a command still counts.
    history_.endGesture(moment());
    burner_.keep(state().source, redactionsIn(state().annotations));
    publishHistory();
    scheduleSave();
}

void EditorPageCubit::publishHistory()
{
    // Mid-drag the stacks stand still, and the names stay those of the last step.
    if (history_.inGesture()) return;
    const auto [undoName, redoName] = historyNames(moment());
    publishWith({.canUndo = history_.canUndo(), .canRedo = history_.canRedo(), .undoName = undoName, .redoName = redoName});
}

std::pair<QString, QString> EditorPageCubit::historyNames(const Moment& now) const
{
    const auto name = [this, &now](const Moment* stored) {
        if (!stored) return QString();
        const Moment target = stillEditing(*stored, true);
        if (target.source() != now.source()) return tr("Replace image");
        if (target.shots.size() != now.shots.size()) return target.shots.size() < now.shots.size() ? tr("Add image") : tr("Remove image");
        if (target.edited != now.edited) return tr("Arrange images");
        for (std::size_t i = 0; i < now.shots.size(); ++i) {
            if (target.shots[i].source != now.shots[i].source) return tr("Arrange images");
        }
        // A change to another image: named as the same change to the one edited would be.
        for (std::size_t i = 0; i < now.shots.size(); ++i) {
            const Shot& then = target.shots[i];
            const Shot& shown = now.shots[i];
            if (then.annotations != shown.annotations) return tr("Drawing");
            if (int(i) != now.edited && then.frame != shown.frame) {
                return changeName(shown.frame.appliedTo(now.settings), then.frame.appliedTo(now.settings));
            }
        }
        return changeName(now.settings, target.settings);
    };
    return {name(history_.undoTarget()), name(history_.redoTarget())};
}

void EditorPageCubit::scheduleSave()
{
    if (isClosed()) return;
    session_.schedule();
}

// ---- a new image ------------------------------------------------------------
// Each body is a coroutine that perform() keeps alive, with its captures,
// until it finishes.

QCoro::Task<> EditorPageCubit::askThenOpen(Asking ask, QString none)
{
    return perform([this, ask = std::move(ask), none = std::move(none)]() -> QCoro::Task<> {
        auto asking = whileOpen(ask());
        std::optional<ImageSource> brought = co_await asking;
        if (!brought) {
            if (none.isEmpty()) co_return;
            throw FormatError(none);
        }
        auto opening = openImage(std::move(*brought), std::nullopt);
        co_await opening;
    });
}

QCoro::Task<> EditorPageCubit::paste()
{
    return askThenOpen([this] { return media_->pasteImage(); }, tr("Copy an image to the clipboard first."));
}

QCoro::Task<> EditorPageCubit::dropImage(QString path)
{
    if (path.endsWith(QLatin1Char('.') + FileKinds::styleExtension(), Qt::CaseInsensitive)) return openFile(std::move(path));
    return askThenOpen([this, path] { return surely(media_->readImage(path)); });
}

QCoro::Task<> EditorPageCubit::importImage()
{
    return askThenOpen([this] { return media_->pickImage(); });
}

QCoro::Task<> EditorPageCubit::sample()
{
    return askThenOpen([] { return surely(createSampleImage()); });
}

QCoro::Task<> EditorPageCubit::takeScreenshot()
{
    return askThenOpen([this] { return media_->takeScreenshot(); });
}

QCoro::Task<> EditorPageCubit::choosePicture()
{
    return perform([this]() -> QCoro::Task<> {
        auto picking = whileOpen(media_->pickPicture());
        std::optional<ImageSource> picked = co_await picking;
        if (!picked) co_return;
        auto decoding = whileOpen(ImageLoader::load(picked->bytes));
        ImageHandle picture = co_await decoding;
        const QString message = tr("Backdrop · %1 · %2 × %3")
                                    .arg(picked->name, QString::number(picture->width()), QString::number(picture->height()));
        // One undo step: the switch to it, and the picture before it.
        const EditorSettings next = state().settings.copyWith({.backdrop = std::int64_t(BackdropKind::Picture)});
        commitStep({.settings = next,
                    .pictureSource = std::make_shared<const ImageSource>(std::move(*picked)),
                    .picture = std::move(picture),
                    .message = message},
                   next != state().settings);
    });
}

QCoro::Task<> EditorPageCubit::openFile(QString path)
{
    if (path.endsWith(QLatin1Char('.') + FileKinds::styleExtension(), Qt::CaseInsensitive)) {
        if (!styles_) return perform([]() -> QCoro::Task<> { co_return; });
        return styles_->importFile(std::move(path));
    }
    if (!path.endsWith(QLatin1Char('.') + FileKinds::projectExtension(), Qt::CaseInsensitive)) return dropImage(std::move(path));
    return files_.openProject(std::move(path));
}

}  // namespace pexiltrove
