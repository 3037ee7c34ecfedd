#include "editor/state/editor_page_cubit.h"

#include "app_core/async/on_worker.h"
#include "app_core/async/started_promise.h"
#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/pixel_density.h"
#include "app_core/image/png_encoder.h"
#include "app_core/io/file_io.h"
#include "app_media/media_repository.h"
#include "editor/data/annotation_codec.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/local_project_storage.h"
#include "editor/data/style_codec.h"
#include "editor/model/change_name.h"
#include "editor/model/editor_settings_fields.h"
#include "editor/model/project_repository.h"
#include "editor/render/composition_export.h"
#include "editor/render/composition_layout.h"
#include "editor/render/redaction.h"
#include "editor/render/page_stitch.h"
#include "editor/render/sample_image.h"
#include "editor/state/editor_styles.h"
#include "editor/state/shot_cards.h"
#include "app_core/limits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QGuiApplication>
#include <QCoroFuture>
#include <QtConcurrentRun>

#include <set>

namespace pexiltrove {

bool detail::burnsFinishAtOnce = false;

namespace {

QString tooManyShotsMessage()
{
    return EditorPageCubit::tr("A composition holds up to %1 images.").arg(kMaxShots);
}

QString tooLargeTogetherMessage()
{
    return EditorPageCubit::tr("These images do not fit in one project: together they would exceed 48 MB.");
}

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
          })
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

void EditorPageCubit::setStyles(std::shared_ptr<StyleShelf> shelf)
{
    CommandHost& host = *this;
    styles_ = shelf ? std::make_unique<EditorStyles>(host, media_, std::move(shelf)) : nullptr;
}

void EditorPageCubit::publishWith(const EditorPageState::Patch& patch)
{
    if (!patch.image && !patch.annotations) return publish(state().copyWith(patch));
    EditorPageState::Patch shown = patch;
    if (patch.image) original_ = *patch.image;
    const AnnotationsHandle& annotations = patch.annotations ? *patch.annotations : state().annotations;
    Annotations redactions = annotations ? redactionsOf(*annotations) : Annotations{};
    const bool changed = redactions != burnedFor_;
    bool burn = false;
    if (patch.image || changed) {
        burnedFor_ = std::move(redactions);
        burn = original_ && !burnedFor_.empty();
        // Burned on a worker; meanwhile the image keeps what it had burned in
        // (a new one: nothing), and what draws it covers the rest.
        shown.image = patch.image || !burn ? original_ : state().image;
        shown.burning = burn;
        if (!burn) burnedHere_.reset();
    }
    publish(state().copyWith(shown));
    // After the state says so: a burn that is done at once publishes over it, never under it.
    if (burn) startBurning();
    // A drag's every step is not encoded: its end is.
    if (changed && !history_.inGesture()) startKeeping();
}

void EditorPageCubit::startBurning()
{
    if (burnRunning_) return;  // the one under way looks for the newest when done
    burnRunning_ = true;
    auto running = burnInBackground();
    (void)running;
}

QCoro::Task<> EditorPageCubit::burnInBackground()
{
    const auto alive = alive_;
    while (true) {
        const ImageHandle original = original_;
        const Annotations redactions = burnedFor_;
        ImageHandle burnt;
        try {
            if (detail::burnsFinishAtOnce) {
                burnt = Redaction::redacted(original, redactions);
            } else {
                auto burning = onWorker([original, redactions] { return Redaction::redacted(original, redactions); });
                burnt = co_await burning;
            }
        } catch (...) {
            // Out of memory on the worker, say: burned here instead, where a failure is the state's error.
        }
        if (!*alive || isClosed()) co_return;
        const bool current = original == original_ && redactions == burnedFor_;
        if (!current) {
            // Asked for another meanwhile: this one shown if it is of the picture still shown (it lacks less), then the next.
            if (burnt && original == original_ && state().burning) publish(state().copyWith({.image = burnt}));
            if (state().burning) continue;
            burnRunning_ = false;
            co_return;
        }
        burnRunning_ = false;
        if (!burnt) {
            try {
                burnt = Redaction::redacted(original, redactions);
            } catch (...) {
                publishWith({.error = Wrapped<QString>(userMessage(std::current_exception()))});
                co_return;
            }
        }
        burnedHere_.reset();  // the state's own now
        publish(state().copyWith({.image = burnt, .burning = false}));
        co_return;
    }
}

ImageHandle EditorPageCubit::burnedImage() const
{
    if (!state().burning) return state().image;
    if (!burnedHere_ || burnedHere_->from != original_ || burnedHere_->redactions != burnedFor_) {
        burnedHere_ = BurnedHere{original_, burnedFor_, Redaction::redacted(original_, burnedFor_)};
    }
    return burnedHere_->image;
}

void EditorPageCubit::startKeeping() const
{
    const auto& source = state().source;
    if (!source) return;
    Annotations redactions = state().annotations ? redactionsOf(*state().annotations) : Annotations{};
    if (redactions.empty()) {
        keptBytes_.reset();
        return;
    }
    if (keptBytes_ && keptBytes_->source == source && keptBytes_->redactions == redactions) return;
    auto encoding = QtConcurrent::run([bytes = source->bytes, redactions] { return Redaction::redactedBytes(bytes, redactions); });
    keptBytes_ = KeptBytes{.source = source, .redactions = std::move(redactions), .bytes = std::move(encoding)};
}

QByteArray EditorPageCubit::bytesToKeep() const
{
    startKeeping();
    if (!keptBytes_) return state().source->bytes;
    try {
        // Begun when the redactions last changed, so usually done by the time a save asks.
        return keptBytes_->bytes.result();
    } catch (...) {
        // Out of memory for a second decode, say: the burned image is kept instead, never the original.
        return PngEncoder::encode(burnedImage()->image());
    }
}

std::optional<EditorProject> EditorPageCubit::project() const
{
    const auto& source = state().source;
    if (!source) return std::nullopt;
    const auto& picture = state().pictureSource;
    if (state().others.empty()) {
        return EditorProject{.name = source->name, .bytes = bytesToKeep(), .settings = state().settings,
                             .picture = picture ? picture->bytes : QByteArray(),
                             .annotations = state().annotations ? *state().annotations : Annotations{}};
    }
    // The file holds the images in order: the first as its source, framed by the settings.
    std::vector<SavedShot> saved;
    for (const OtherShot& shot : allShots()) {
        const Annotations redactions = shot.annotations ? redactionsOf(*shot.annotations) : Annotations{};
        // Another image's redactions burn its bytes too, whichever way it came to be one of the others.
        const QByteArray bytes = shot.source == source ? bytesToKeep()
                                 : shot.kept           ? *shot.kept
                                 : redactions.empty()  ? shot.source->bytes
                                                       : Redaction::redactedBytes(shot.source->bytes, redactions);
        saved.push_back({bytes, shot.frame, shot.annotations ? *shot.annotations : Annotations{}});
    }
    const std::shared_ptr<const ImageSource>& first = state().shotIndex == 0 ? source : state().others.front().source;
    EditorProject project{.name = first->name, .bytes = saved.front().bytes,
                          .settings = saved.front().frame.appliedTo(state().settings),
                          .picture = picture ? picture->bytes : QByteArray(),
                          .annotations = saved.front().annotations};
    project.shots.assign(saved.begin() + 1, saved.end());
    return project;
}

std::vector<OtherShot> EditorPageCubit::allShots() const
{
    std::vector<OtherShot> all = state().others;
    if (!state().source) return all;
    const auto at = std::clamp(state().shotIndex, 0, int(all.size()));
    all.insert(all.begin() + at, OtherShot{.source = state().source, .original = original_, .image = state().image,
                                           .frame = ShotFrame::of(state().settings), .annotations = state().annotations});
    return all;
}

EditorPageState::Patch EditorPageCubit::editing(std::vector<OtherShot> all, int edited) const
{
    // The one edited until now, as one of the others, with every redaction burned in (its burn may be on a worker).
    if (state().burning) {
        for (OtherShot& shot : all) {
            if (shot.source == state().source) shot.image = burnedImage();
        }
    }
    OtherShot chosen = all[std::size_t(edited)];
    all.erase(all.begin() + edited);
    const EditorSettings settings = chosen.frame.appliedTo(state().settings);
    return {.settings = fitted(settings, chosen.image, chosen.source, all, edited),
            .source = chosen.source,
            .image = chosen.original,
            .annotations = chosen.annotations,
            .others = std::move(all),
            .shotIndex = edited};
}

void EditorPageCubit::selectShot(int index)
{
    if (isClosed() || state().busy || index == state().shotIndex || index < 0 || index >= state().shotCount()) return;
    // Leaving it: the bytes a project keeps of it, burned by its redactions, go with it.
    std::vector<OtherShot> all = allShots();
    OtherShot& leaving = all[std::size_t(state().shotIndex)];
    if (state().annotations && !redactionsOf(*state().annotations).empty()) {
        leaving.kept = std::make_shared<const QByteArray>(bytesToKeep());
    }
    publishWith(editing(std::move(all), index));
}

void EditorPageCubit::removeShot(int index)
{
    if (isClosed() || state().busy || state().shotCount() < 2 || index < 0 || index >= state().shotCount()) return;
    std::vector<OtherShot> all = allShots();
    all.erase(all.begin() + index);
    // The one edited stays so; in its place, the next (the one before, at the end).
    const int edited = index < state().shotIndex ? state().shotIndex - 1 : std::min(state().shotIndex, int(all.size()) - 1);
    history_.record(moment());
    EditorPageState::Patch patch = editing(std::move(all), edited);
    patch.error = Wrapped<QString>{};
    publishWith(patch);
    publishHistory();
    scheduleSave();
}

void EditorPageCubit::moveShot(int from, int to)
{
    const int count = state().shotCount();
    if (isClosed() || state().busy || from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    std::vector<OtherShot> all = allShots();
    OtherShot moved = all[std::size_t(from)];
    all.erase(all.begin() + from);
    all.insert(all.begin() + to, moved);
    const auto edited = std::find_if(all.begin(), all.end(), [&](const OtherShot& s) { return s.source == state().source; });
    history_.record(moment());
    publishWith(editing(std::move(all), int(edited - all.begin())));
    publishHistory();
    scheduleSave();
}

QCoro::Task<> EditorPageCubit::addImage()
{
    return perform([this]() -> QCoro::Task<> {
        if (!state().source) {
            auto importing = whileOpen(media_->pickImage());
            std::optional<ImageSource> picked = co_await importing;
            if (!picked) co_return;
            auto loading = load(std::move(*picked), freshSourceSettings());
            co_await loading;
            co_return;
        }
        if (state().shotCount() >= kMaxShots) throw FormatError(tooManyShotsMessage());
        auto picking = whileOpen(media_->pickImage());
        std::optional<ImageSource> picked = co_await picking;
        if (!picked) co_return;
        std::vector<ImageSource> sources;
        sources.push_back(std::move(*picked));
        auto adding = addDecoded(std::move(sources));
        co_await adding;
    });
}

QCoro::Task<> EditorPageCubit::combineImages(QStringList paths)
{
    return perform([this, paths]() -> QCoro::Task<> {
        if (paths.size() > kMaxShots) throw FormatError(tooManyShotsMessage());
        std::vector<ImageSource> sources;
        qint64 text = 0;
        for (const QString& path : paths) {
            auto reading = whileOpen(media_->readImage(path));
            sources.push_back(co_await reading);
            text += sources.back().bytes.size() * 4 / 3;
        }
        if (sources.empty()) co_return;
        if (text > limits::kMaxProjectBytes - (1 << 20)) throw FormatError(tooLargeTogetherMessage());
        // The first opens as a new image would, the rest beside it.
        std::vector<SavedShot> rest;
        for (std::size_t i = 1; i < sources.size(); ++i) rest.push_back({.bytes = sources[i].bytes, .frame = {}});
        ImageSource first = std::move(sources.front());
        auto loading = load(std::move(first), freshSourceSettings(), std::nullopt, {}, {}, std::move(rest));
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::pasteBeside()
{
    return perform([this]() -> QCoro::Task<> {
        if (state().shotCount() >= kMaxShots) throw FormatError(tooManyShotsMessage());
        auto pasting = whileOpen(media_->pasteImage());
        std::optional<ImageSource> pasted = co_await pasting;
        if (!pasted) throw FormatError(tr("Copy an image to the clipboard first."));
        if (!state().source) {
            auto loading = load(std::move(*pasted), freshSourceSettings());
            co_await loading;
            co_return;
        }
        std::vector<ImageSource> sources;
        sources.push_back(std::move(*pasted));
        auto adding = addDecoded(std::move(sources));
        co_await adding;
    });
}

QCoro::Task<> EditorPageCubit::stitchImages(QStringList paths)
{
    return perform([this, paths]() -> QCoro::Task<> {
        std::vector<QByteArray> shots;
        for (const QString& path : paths) {
            auto reading = whileOpen(media_->readImage(path));
            shots.push_back((co_await reading).bytes);
        }
        if (shots.empty()) co_return;
        auto stitching = whileOpen(onWorker([shots = std::move(shots)] {
            std::vector<QImage> decoded;
            for (const QByteArray& bytes : shots) decoded.push_back(ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand)->image());
            const QByteArray png = PngEncoder::encode(PageStitch::stitched(decoded));
            if (png.size() > limits::kMaxImageBytes) throw FormatError(PageStitch::tooManyBytesMessage());
            return png;
        }));
        QByteArray page = co_await stitching;
        const QString name = QFileInfo(paths.front()).completeBaseName() + QStringLiteral("-page.png");
        auto loading = load(ImageSource{.name = name, .bytes = std::move(page)}, freshSourceSettings());
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::addDecoded(std::vector<ImageSource> sources)
{
    if (sources.empty()) co_return;
    if (state().shotCount() + int(sources.size()) > kMaxShots) throw FormatError(tooManyShotsMessage());
    // Every image rides in the project's 48 MB as Base64.
    qint64 text = 0;
    for (const OtherShot& shot : allShots()) text += (shot.kept ? shot.kept->size() : shot.source->bytes.size()) * 4 / 3;
    for (const ImageSource& source : sources) text += source.bytes.size() * 4 / 3;
    if (text > limits::kMaxProjectBytes - (1 << 20)) {
        throw FormatError(tooLargeTogetherMessage());
    }
    std::vector<OtherShot> added;
    for (ImageSource& source : sources) {
        auto decoding = whileOpen(ImageLoader::load(source.bytes));
        ImageHandle image = co_await decoding;
        added.push_back({.source = std::make_shared<const ImageSource>(std::move(source)), .original = image, .image = image});
    }
    std::vector<OtherShot> all = allShots();
    all.insert(all.end(), added.begin(), added.end());
    const int edited = state().shotIndex;
    history_.record(moment());
    const QString message = tr("%n images · %1", "", int(all.size())).arg(added.back().source->name);
    EditorPageState::Patch patch = editing(std::move(all), edited);
    patch.message = message;
    publishWith(patch);
    publishHistory();
    scheduleSave();
}

bool EditorPageCubit::workAtRisk() const
{
    return session_.workAtRisk(project());
}

EditorSettings EditorPageCubit::fitted(const EditorSettings& settings, const ImageHandle& image,
                                       const std::shared_ptr<const ImageSource>& source,
                                       const std::vector<OtherShot>& others, int shotIndex)
{
    if (!settings.originalSize || !image || !source) return settings;
    EditorPageState shown;
    shown.settings = settings;
    shown.source = source;
    shown.image = image;
    shown.others = others;
    shown.shotIndex = shotIndex;
    return followingShots(settings, shown, pixelDensity(source->name, source->bytes));
}

void EditorPageCubit::update(const EditorSettings& requested)
{
    if (isClosed() || state().busy) return;
    const EditorSettings settings = fitted(requested, state().image, state().source, state().others, state().shotIndex);
    if (settings == state().settings) return;
    // Inside a gesture nothing is recorded or saved until it ends.
    const bool recorded = history_.record(moment());
    publishWith({.settings = settings, .error = Wrapped<QString>{}});
    publishHistory();
    if (recorded) scheduleSave();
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
    const bool recorded = history_.record(moment());
    publishWith({.annotations = annotations.empty() ? nullptr : std::make_shared<const Annotations>(std::move(annotations)),
                 .error = Wrapped<QString>{}});
    publishHistory();
    if (recorded) scheduleSave();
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

void EditorPageCubit::reset()
{
    update(EditorSettings{});
}

QCoro::Task<> EditorPageCubit::restore()
{
    return perform([this]() -> QCoro::Task<> {
        auto restoring = whileOpen(projects_->restore());
        std::optional<EditorProject> stored = co_await restoring;
        if (stored) {
            auto loading = load(ImageSource{.name = stored->name, .bytes = stored->bytes}, stored->settings,
                                pictureOf(stored->picture), stored->annotations, stored->skippedKinds, stored->shots);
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
    for (const auto& reading : reading_) {
        if (const auto cancel = reading.lock()) cancel->store(true);
    }

    auto finishing = session_.finish();
    co_await finishing;
    if (!*alive) co_return;
    original_.reset();
    replaceQuietly(state().copyWith({.image = ImageHandle{}}));
    closeHolder();
    done->finish();
}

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
        failure = userMessage(std::current_exception());
    }
    // Closed meanwhile (an Abandoned step lands here too): nothing more is published.
    if (!*alive || isClosed()) co_return;
    if (failure) publishWith({.error = Wrapped<QString>(failure)});
    publishWith({.busy = false});
}

OpenCheck EditorPageCubit::openCheck() const
{
    // `this` is read only while the page is alive.
    return [alive = alive_, this] { return *alive && !isClosed(); };
}

std::optional<ImageSource> EditorPageCubit::pictureOf(const QByteArray& bytes)
{
    return ImageSource{.name = QStringLiteral("Backdrop picture"), .bytes = bytes};
}

void EditorPageCubit::showWhole(const std::shared_ptr<const ImageSource>& source, ImageHandle whole)
{
    if (isClosed()) return;
    if (state().source != source) {
        // Another image is being edited by now: the one whose quick frame this replaces is among the others.
        std::vector<OtherShot> others = state().others;
        for (OtherShot& other : others) {
            if (other.source != source) continue;
            other.original = whole;
            other.image = Redaction::redacted(whole, other.annotations ? redactionsOf(*other.annotations) : Annotations{});
            publishWith({.others = std::move(others)});
            return;
        }
        return;
    }
    ImageHandle quick = state().image;
    publishWith({.image = std::move(whole)});
    quick.reset();
}

QCoro::Task<TextRecognition::Result> EditorPageCubit::readText(std::function<void(int)> progress,
                                                              std::shared_ptr<std::atomic<bool>> cancelled)
{
    auto completing = whileOpen(loader_.untilWhole());
    co_await completing;
    const ImageHandle image = original_;
    if (!image) co_return TextRecognition::Result{};
    if (cancelled) {
        std::erase_if(reading_, [](const std::weak_ptr<std::atomic<bool>>& r) { return r.expired(); });
        reading_.push_back(cancelled);
    }
    if (textReadIn_.lock() != image) {
        // Progress goes back to this thread; the engine reads the picture as it came.
        const auto alive = alive_;
        auto report = [alive, progress](int percent) {
            QMetaObject::invokeMethod(qApp, [alive, progress, percent] {
                if (*alive && progress) progress(percent);
            }, Qt::QueuedConnection);
        };
        const QString languages = TextRecognition::languagesFor(QLocale());
        auto reading = whileOpen(onWorker([image, languages, report, cancelled] {
            return TextRecognition::recognise(image->image(), languages, report, [cancelled] { return cancelled && cancelled->load(); });
        }));
        TextRecognition::Result read = co_await reading;
        textRead_ = std::move(read);
        textReadIn_ = image;
    }
    // What a redaction hides is not read out.
    TextRecognition::Result shown;
    const Annotations redactions = state().annotations ? redactionsOf(*state().annotations) : Annotations{};
    for (const TextRecognition::Word& word : textRead_.words) {
        const bool hidden = std::any_of(redactions.begin(), redactions.end(),
                                        [&](const Annotation& r) { return r.rect.intersects(QRectF(word.box)); });
        if (!hidden) shown.words.push_back(word);
    }
    co_return shown;
}

QCoro::Task<> EditorPageCubit::completeImage()
{
    return perform([this]() -> QCoro::Task<> {
        auto completing = whileOpen(loader_.untilWhole());
        co_await completing;
    });
}

QCoro::Task<> EditorPageCubit::load(ImageSource source, EditorSettings settings, std::optional<ImageSource> picture,
                                    Annotations annotations, QStringList skippedKinds,
                                    std::optional<std::vector<SavedShot>> shots)
{
    // A big JPEG shows at once from a small decode; the whole one runs beside
    // it on the other core and takes its place when done.
    auto opening = whileOpen(SourceLoader::open(source.bytes));
    const SourceLoader::Opened opened = co_await opening;
    ImageHandle image = opened.image;

    // A project's picture comes with it; a new image keeps the one there is.
    std::shared_ptr<const ImageSource> pictureSource = state().pictureSource;
    ImageHandle pictureImage = state().picture;
    std::optional<QString> pictureFailure;
    if (picture) {
        pictureSource.reset();
        pictureImage.reset();
        if (!picture->bytes.isEmpty()) {
            try {
                auto decoding = whileOpen(ImageLoader::load(picture->bytes));
                pictureImage = co_await decoding;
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

    // A project's further images, decoded before anything changes.
    std::vector<OtherShot> others = state().others;
    int shotIndex = state().shotIndex;
    if (shots) {
        others.clear();
        shotIndex = 0;
        for (SavedShot& shot : *shots) {
            auto decoding = whileOpen(ImageLoader::load(shot.bytes));
            ImageHandle decoded = co_await decoding;
            AnnotationsHandle objects =
                shot.annotations.empty() ? nullptr : std::make_shared<const Annotations>(std::move(shot.annotations));
            auto burning = whileOpen(onWorker([decoded, redactions = objects ? redactionsOf(*objects) : Annotations{}] {
                return Redaction::redacted(decoded, redactions);
            }));
            ImageHandle burned = co_await burning;
            others.push_back({.source = std::make_shared<const ImageSource>(ImageSource{.name = source.name, .bytes = shot.bytes}),
                              .original = std::move(decoded),
                              .image = std::move(burned),
                              .frame = shot.frame,
                              .annotations = std::move(objects)});
        }
    }

    // Replacing the image is one undo step, as a stray paste over an hour's
    // work must be; only the last few images are kept for it.
    session_.cancel();
    if (state().source) {
        history_.record(moment());
        // (The image about to be shown is in neither stack.) The other images
        // that stay shown are held anyway: only those undo alone keeps count.
        std::set<const ImageSource*> staying;
        for (const OtherShot& other : others) staying.insert(other.source.get());
        history_.forgetOldestWhile([&staying](const std::vector<Moment>& undo, const std::vector<Moment>& redo) {
            std::set<const ImageSource*> images;
            const auto count = [&](const std::shared_ptr<const ImageSource>& source) {
                if (!staying.contains(source.get())) images.insert(source.get());
            };
            for (const auto* stack : {&undo, &redo}) {
                for (const Moment& m : *stack) {
                    count(m.source);
                    for (const OtherShot& other : m.others) count(other.source);
                }
            }
            return int(images.size()) > kImagesKeptForUndo;
        });
    }

    // The multi-argument arg() keeps a "%1" inside the name from being substituted.
    const QString message = QStringLiteral("%1 · %2 × %3")
                                .arg(source.name, QString::number(image->width()), QString::number(image->height()));
    const bool shownColourUnreadable = image->colour().origin == ImageColour::Origin::ProfileUnreadable;
    ImageHandle previous = state().image;
    const auto shown = std::make_shared<const ImageSource>(std::move(source));
    const EditorSettings shownSettings = fitted(settings, image, shown, others, shotIndex);
    // The objects belong to the image: a project's come with it, a new image has none.
    const AnnotationsHandle objects = annotations.empty() ? nullptr : std::make_shared<const Annotations>(std::move(annotations));
    const auto [undoName, redoName] = historyNames({shownSettings, shown, objects, others, shotIndex});
    publishWith({
        .settings = shownSettings,
        .source = shown,
        .image = std::move(image),
        .pictureSource = std::move(pictureSource),
        .picture = std::move(pictureImage),
        .annotations = objects,
        .others = std::move(others),
        .shotIndex = shotIndex,
        .canUndo = history_.canUndo(),
        .canRedo = history_.canRedo(),
        .undoName = undoName,
        .redoName = redoName,
        .message = message,
    });
    previous.reset();
    if (pictureFailure) publishWith({.error = Wrapped<QString>(*pictureFailure)});
    if (shownColourUnreadable) {
        // Said once, as it opens.
        publishWith({.message = tr("The picture's colour profile could not be read: its colours are shown as stored.")});
    }
    if (!skippedKinds.isEmpty()) {
        // Said once, as the project opens: they will not be in what is saved.
        publishWith({.message = tr("Left out objects this version does not know: %1.").arg(skippedKinds.join(QStringLiteral(", ")))});
    }
    scheduleSave();
    // Once shown: a whole decode that is done by now replaces the quick frame at once.
    loader_.shown(shown, opened);
}

EditorSettings EditorPageCubit::freshSourceSettings() const
{
    const EditorSettings settings = state().settings.copyWith(freshFraming());
    const std::optional<EditorSettings::Patch> start = styles_ ? styles_->defaultStyle() : std::nullopt;
    return start ? StyleCodec::applied(settings, *start) : settings;
}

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
    if (moment.source == now) return moment;
    const auto there = std::find_if(moment.others.begin(), moment.others.end(), [&](const OtherShot& s) { return s.source == now; });
    if (there == moment.others.end()) return moment;
    // The one edited then, as one of the others: its pixels are those shown now, or another's of the same bytes.
    ImageHandle original;
    for (const OtherShot& shot : allShots()) {
        if (shot.source == moment.source) original = shot.original;
    }
    // Without its pixels at hand it cannot be shown as one of the others (it comes back decoded
    // as the one edited); a name needs none.
    if (!original && !forName) return moment;
    const int place = int(there - moment.others.begin());
    const int edited = place >= moment.shotIndex ? place + 1 : place;
    std::vector<OtherShot> all = moment.others;
    const Annotations redactions = moment.annotations ? redactionsOf(*moment.annotations) : Annotations{};
    all.insert(all.begin() + std::clamp(moment.shotIndex, 0, int(all.size())),
               OtherShot{.source = moment.source, .original = original, .image = original ? Redaction::redacted(original, redactions) : nullptr,
                         .frame = ShotFrame::of(moment.settings), .annotations = moment.annotations});
    OtherShot chosen = all[std::size_t(edited)];
    all.erase(all.begin() + edited);
    return Moment{.settings = chosen.frame.appliedTo(moment.settings), .source = chosen.source,
                  .annotations = chosen.annotations, .others = std::move(all), .shotIndex = edited};
}

void EditorPageCubit::arriveAt(Moment arrived)
{
    Moment moment = stillEditing(std::move(arrived));
    if (moment.source == state().source) {
        publishWith({.settings = fitted(moment.settings, state().image, state().source, moment.others, moment.shotIndex),
                     .annotations = std::move(moment.annotations),
                     .others = std::move(moment.others),
                     .shotIndex = moment.shotIndex});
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
    auto opening = whileOpen(SourceLoader::open(moment.source->bytes));
    const SourceLoader::Opened opened = co_await opening;
    const QString message = QStringLiteral("%1 · %2 × %3")
                                .arg(moment.source->name, QString::number(opened.image->width()),
                                     QString::number(opened.image->height()));
    ImageHandle previous = state().image;
    publishWith({
        .settings = fitted(moment.settings, opened.image, moment.source, moment.others, moment.shotIndex),
        .source = moment.source,
        .image = opened.image,
        .annotations = moment.annotations,
        .others = moment.others,
        .shotIndex = moment.shotIndex,
        .message = message,
    });
    previous.reset();
    publishHistory();
    scheduleSave();
    loader_.shown(moment.source, opened);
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
    startKeeping();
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
        if (target.source != now.source) return tr("Replace image");
        if (target.others.size() != now.others.size()) return target.others.size() < now.others.size() ? tr("Add image") : tr("Remove image");
        if (target.shotIndex != now.shotIndex) return tr("Arrange images");
        for (std::size_t i = 0; i < now.others.size(); ++i) {
            const OtherShot& then = target.others[i];
            const OtherShot& shown = now.others[i];
            if (then.source != shown.source) return tr("Arrange images");
            // A change to another image: named as the same change to this one would be.
            if (then.annotations != shown.annotations) return tr("Drawing");
            if (then.frame != shown.frame) return changeName(shown.frame.appliedTo(now.settings), then.frame.appliedTo(now.settings));
        }
        if (target.annotations != now.annotations) return tr("Drawing");
        return changeName(now.settings, target.settings);
    };
    return {name(history_.undoTarget()), name(history_.redoTarget())};
}

void EditorPageCubit::scheduleSave()
{
    if (isClosed()) return;
    session_.schedule();
}

// ---- commands ---------------------------------------------------------------
// Each body is a coroutine that perform() keeps alive, with its captures,
// until it finishes.

QCoro::Task<> EditorPageCubit::paste()
{
    return perform([this]() -> QCoro::Task<> {
        auto pasting = whileOpen(media_->pasteImage());
        std::optional<ImageSource> pasted = co_await pasting;
        if (!pasted) throw FormatError(tr("Copy an image to the clipboard first."));
        auto loading = load(std::move(*pasted), freshSourceSettings());
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::dropImage(QString path)
{
    if (path.endsWith(QLatin1Char('.') + FileKinds::styleExtension(), Qt::CaseInsensitive)) return openFile(std::move(path));
    return perform([this, path]() -> QCoro::Task<> {
        auto reading = whileOpen(media_->readImage(path));
        ImageSource dropped = co_await reading;
        auto loading = load(std::move(dropped), freshSourceSettings());
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::importImage()
{
    return perform([this]() -> QCoro::Task<> {
        auto picking = whileOpen(media_->pickImage());
        std::optional<ImageSource> picked = co_await picking;
        if (!picked) co_return;
        auto loading = load(std::move(*picked), freshSourceSettings());
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::sample()
{
    return perform([this]() -> QCoro::Task<> {
        auto drawing = whileOpen(createSampleImage());
        ImageSource poster = co_await drawing;
        auto loading = load(std::move(poster), freshSourceSettings());
        co_await loading;
    });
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
        if (next != state().settings) history_.record(moment());
        publishWith({.settings = next,
                     .pictureSource = std::make_shared<const ImageSource>(std::move(*picked)),
                     .picture = std::move(picture),
                     .message = message});
        publishHistory();
        scheduleSave();
    });
}

QCoro::Task<> EditorPageCubit::takeScreenshot()
{
    return perform([this]() -> QCoro::Task<> {
        auto taking = whileOpen(media_->takeScreenshot());
        std::optional<ImageSource> shot = co_await taking;
        if (!shot) co_return;
        auto loading = load(std::move(*shot), freshSourceSettings());
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::exportImage(ExportTarget target, ExportOptions options)
{
    return perform([this, target, options]() -> QCoro::Task<> {
        auto completing = whileOpen(loader_.untilWhole());
        co_await completing;
        // From the images as decoded: the export burns every redaction in itself
        // (the image shown may still be waiting for some of its burn).
        const ImageHandle image = original_;
        if (!image || !state().source) co_return;
        const EditorSettings settings = state().settings;
        const QString sourceName = state().source->name;
        const ExportFormat format = formatOf(target);

        // Wide colour is kept in files only (a copy is for any app: sRGB), drawn
        // from the picture's own bytes decoded into Display P3.
        // Several images: each with its own objects, drawn in sRGB.
        EditorPageState asDecoded = state();
        asDecoded.image = original_;
        for (OtherShot& other : asDecoded.others) {
            if (other.original) other.image = other.original;
        }
        CompositionRenderer::Cards cards = cardsOf(asDecoded, settings);
        ImageHandle drawn = image;
        if (target != ExportTarget::Copy && options.keepWideColour && image->colour().wide && cards.empty()) {
            auto decoding = whileOpen(onWorker([bytes = state().source->bytes] {
                return ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand, 1, ColourConversion::Space::DisplayP3);
            }));
            drawn = co_await decoding;
        }
        // Rendered before the save panel opens, so a cancel still costs the render.
        auto rendering = whileOpen(CompositionExport::exportImage(drawn, settings, format, state().picture, options,
                                                                  state().annotations ? *state().annotations : Annotations{},
                                                                  std::move(cards)));
        QByteArray bytes = co_await rendering;

        if (target == ExportTarget::Copy) {
            auto copying = whileOpen(media_->copyImage(std::move(bytes)));
            const bool outlives = co_await copying;
            publishWith({.message = outlives ? tr("Full-resolution PNG copied to clipboard.")
                                             : tr("Full-resolution PNG copied to clipboard. No clipboard manager "
                                                              "is running: it can be pasted while Pexiltrove stays open.")});
            co_return;
        }
        auto saving = whileOpen(media_->saveBytes(std::move(bytes), suggestedExportName(sourceName, format), extensionOf(format)));
        const std::optional<QString> path = co_await saving;
        if (!path) co_return;
        publishWith({.message = tr("Exported %1 × %2 · %3")
                                    .arg(QString::number(settings.width * options.scale),
                                         QString::number(settings.height * options.scale), *path),
                     .savedFile = *path});
    });
}

QCoro::Task<> EditorPageCubit::saveProject()
{
    return perform([this]() -> QCoro::Task<> {
        std::optional<EditorProject> saved = project();
        if (!saved) co_return;
        auto encoding = whileOpen(onWorker([project = *saved] { return LocalProjectLoader::encode(project); }));
        QByteArray bytes = co_await encoding;
        const QString name = tr("Untitled", "the file name offered for a new project") + QLatin1Char('.') + FileKinds::projectExtension();
        auto saving = whileOpen(media_->saveBytes(std::move(bytes), name, FileKinds::projectExtension()));
        const std::optional<QString> path = co_await saving;
        if (!path) co_return;
        session_.keep(std::move(saved));
        publishWith({.message = tr("Project saved · %1").arg(*path), .savedFile = *path});
    });
}

QCoro::Task<> EditorPageCubit::openProject()
{
    return perform([this]() -> QCoro::Task<> {
        auto choosing = whileOpen(media_->openProject());
        std::optional<ImageSource> file = co_await choosing;
        if (!file) co_return;
        auto loading = loadProject(std::move(*file));
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::openFile(QString path)
{
    if (path.endsWith(QLatin1Char('.') + FileKinds::styleExtension(), Qt::CaseInsensitive)) {
        if (!styles_) return perform([]() -> QCoro::Task<> { co_return; });
        return styles_->importFile(std::move(path));
    }
    if (!path.endsWith(QLatin1Char('.') + FileKinds::projectExtension(), Qt::CaseInsensitive)) return dropImage(std::move(path));
    return perform([this, path]() -> QCoro::Task<> {
        auto reading = whileOpen(media_->readProject(path));
        ImageSource file = co_await reading;
        auto loading = loadProject(std::move(file));
        co_await loading;
    });
}

QCoro::Task<> EditorPageCubit::loadProject(ImageSource file)
{
    auto decoding = whileOpen(onWorker([bytes = file.bytes] { return LocalProjectLoader::decode(bytes); }));
    EditorProject opened = co_await decoding;
    // The name stored in the project, not the file's, and the project's own settings.
    // No picture in the project: none after it either.
    auto loading = load(ImageSource{.name = opened.name, .bytes = opened.bytes}, opened.settings, pictureOf(opened.picture),
                        opened.annotations, opened.skippedKinds, opened.shots);
    co_await loading;
    session_.keep(std::move(opened));
}

}  // namespace pexiltrove
