/*
 * Runs the subcommands of the command-line tool: a static table ties each name to its help text,
 * its options and the function that returns the exit code. A wrong call is thrown as UsageError,
 * while a failure of the work itself passes through attempt into an Outcome, which report turns
 * into a message and exit code 1. Image bytes are decoded, covered by the redactions, and then
 * give the settings that depend on the picture before rendering, encoding and writeOutput. The
 * call is checked before decoding starts. Batch workers share the backdrop picture and the
 * annotations read-only, and each fills an outcome slot of its own.
 */
#include "cli/cli_commands.h"
#include "cli/clipboard_server.h"
#include "cli/decoder_noise_filter.h"
#include "cli/job_memory.h"
#include "cli/json_writer.h"
#include "cli/output_names.h"
#include "editor/data/annotation_codec.h"

#include "app_core/file_kinds.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/pixel_density.h"
#include "app_core/image/png_encoder.h"
#include "app_core/io/file_errors.h"
#include "app_core/io/file_io.h"
#include "app_core/limits.h"
#include "editor/data/local_project_loader.h"
#include "editor/data/style_library.h"
#include "editor/model/export_format.h"
#include "editor/render/composition_export.h"
#include "editor/render/page_stitch.h"
#include "editor/render/redaction.h"
#include "editor/render/sample_image.h"
#include "editor/privacy/findings.h"
#include "editor/text/private_text.h"
#include "editor/text/text_recognition.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <optional>
#include <sys/stat.h>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace pexiltrove {

namespace {

// Writes one message or result line as UTF-8 to stdout or stderr.
void printLine(FILE* stream, const QString& line)
{
    // The text and its newline go out in a single fputs call, and stdio locks the stream for each
    // call, so lines printed by batch workers at the same moment do not run into each other.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    // Flushed at once because stdout is block-buffered when piped: a program reading the results
    // sees each line as soon as it is ready.
    std::fflush(stream);
}

// "-": standard input, read whole within the same limit as a file.
QByteArray readStandardInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) throw std::runtime_error("standard input cannot be read");
    QByteArray bytes;
    while (true) {
        // Reads up to 1 MiB (1 << 20 bytes) at a time until a read brings nothing. The stream is
        // drained afterwards, which is why compose refuses "-" given more than once.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty()) break;
        bytes += chunk;
        // Tested after each chunk rather than at the end, so an endless pipe is stopped with at
        // most one chunk held beyond the limit.
        if (bytes.size() > limits::kMaxImageBytes) throw FormatError(limits::imageBytesMessage());
    }
    if (bytes.isEmpty()) throw FormatError(QStringLiteral("Nothing came on standard input."));
    return bytes;
}

// One export per image: decoded no larger than that export needs.
// An input decoded, and how dense its pixels are.
struct Input {
    // Already carries its redactions when it comes from loadImageFile, so code that samples
    // colours from it sees the covered pixels.
    ImageHandle image;
    // Handed to settingsForImage with the image; 1 stands until pixelDensity has been asked.
    int density = 1;
};

// A redaction the user gave (in --annotate's file, then by --redact) that
// covers no pixel of the picture hides nothing: a mistake, said before any
// output is written. `fromFile` of `given` came from the file.
void refuseRedactionsOutside(const Annotations& given, std::size_t fromFile, const CliOptions& options, QSize picture)
{
    const QRectF area(QPointF(0, 0), QSizeF(picture));
    for (std::size_t i = 0; i < given.size(); ++i) {
        const Annotation& a = given[i];
        // Normalising first lets a rectangle with a negative width or height count as the area it
        // spans. In an 800 × 600 picture, a box at x = 790 that is 50 wide keeps 10 columns and
        // passes; the same box at x = 800 keeps none and is refused.
        const QRectF inside = a.rect.normalized() & area;
        // Other kinds of object may lie wholly outside the picture; the check is for redactions,
        // where a miss would leave something showing that the user believes is hidden.
        if (a.kind != Annotation::Kind::Redact || (inside.width() > 0 && inside.height() > 0)) continue;
        // The position tells where the redaction came from: below `fromFile` it is named by its
        // place in the list, counted from 1, otherwise by the numbers given to --redact. This
        // holds only while the file's objects come first in `given`.
        const QString which = i < fromFile ? QStringLiteral("%1: Annotation %2").arg(options.annotate).arg(i + 1)
                                           : QStringLiteral("--redact %1,%2,%3,%4")
                                                 .arg(a.rect.x())
                                                 .arg(a.rect.y())
                                                 .arg(a.rect.width())
                                                 .arg(a.rect.height());
        throw FormatError(which + QStringLiteral(": the redaction lies outside the picture (%1 × %2), so it would hide nothing.")
                                      .arg(picture.width())
                                      .arg(picture.height()));
    }
}

// How many of `annotations` (--annotate's, then --redact's) came from the file.
std::size_t fromFile(const Annotations& annotations, const CliOptions& options)
{
    // Relies on readAnnotations appending the --redact boxes last. With 5 objects and 2 --redact
    // boxes the first 3 are the file's. The min keeps the unsigned subtraction from wrapping when
    // an empty list is passed, as --combine does.
    return annotations.size() - std::min(annotations.size(), options.redactions.size());
}

// With the redactions among `annotations` burned in, before anything (colours
// from the image, say) reads it.
Input loadImageFile(const QString& path, const CliOptions& options, const Annotations& annotations)
{
    const QByteArray bytes = path == QStringLiteral("-") ? readStandardInput()
                                                         : readFileLimited(path, limits::kMaxImageBytes, limits::imageBytesMessage());
    // The settings are worked out here without an image (nullptr) because they are needed to
    // choose how large to decode. Callers work them out again from the returned image, when
    // colours and density are known.
    const ImageHandle image = CompositionExport::loadForExport(
        bytes, settingsForImage(options.settings, options.settingsOptions, nullptr), options.exportOptions);
    // Runs before the private text is searched for, so that `annotations` still holds just what
    // the user gave and the split made by fromFile is right. Boxes found later need no such check.
    refuseRedactionsOutside(annotations, fromFile(annotations, options), options, image->size());
    // A warning and not a failure: the image is still exported, and the exit code stays as it is.
    if (image->colour().origin == ImageColour::Origin::ProfileUnreadable) {
        printLine(stderr, path + QStringLiteral(": the colour profile could not be read; its colours are taken as stored"));
    }
    // A copy, because the caller's list is shared by the batch workers and the boxes found below
    // belong to this one image.
    Annotations covering = annotations;
    if (options.redactPrivate) {
        // Read from the whole image, however small the export decoded it.
        const ImageHandle whole = image->isReduced() ? ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand) : image;
        const Annotations found = Privacy::redactionsFor(whole->image(), TextRecognition::languagesFor(QLocale::system()), options.ownWords);
        covering.insert(covering.end(), found.begin(), found.end());
    }
    // Burning the boxes into the pixels here means that everything after this call works from the
    // covered image. The density is read from the original bytes, since the decoded image is not
    // what pixelDensity takes.
    return Input{.image = Redaction::redacted(image, covering, DecodedImage::MipLevels::OnDemand),
                 .density = pixelDensity(path, bytes)};
}

// The finished file on standard output, all at once and only when whole.
void writeStandardOutput(const QByteArray& bytes)
{
    // Cleared first so that an error left by some earlier call is not reported as the cause of
    // this one.
    errno = 0;
    // fwrite may only fill the buffer, so a full disk or a closed pipe can first show in fflush;
    // both must succeed. No bytes at all is also a success, as 0 written equals 0 asked.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size()) || std::fflush(stdout) != 0) {
        // Said of standard output, not of the image being written to it.
        const QString cause = fileErrorMessage(errno, FileAccess::Write);
        throw FormatError(QStringLiteral("Standard output cannot be written") +
                          (cause.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + cause));
    }
}

// The name of the last --style, for output names.
QString lastStyleName(const std::vector<SettingsOption>& options)
{
    QString name;
    for (const SettingsOption& option : options) {
        // No break: a later --style replaces an earlier one, and the result stays empty when there
        // was none.
        if (option.kind == SettingsOption::Kind::Style) name = option.styleName;
    }
    return name;
}

// Throws when the file is too large or cannot be decoded, so callers run it inside attempt to have
// the failure reported against the file.
EditorProject readProject(const QString& path)
{
    return LocalProjectLoader::decode(readFileLimited(path, limits::kMaxProjectFileBytes, limits::projectFileBytesMessage()));
}

// The backdrop picture of --picture, read and decoded once for every input:
// its bytes, and the image (null without one).
struct Picture {
    // The encoded file as read; projectCommand stores these bytes in the project, while the
    // exports draw from `image`.
    QByteArray bytes;
    ImageHandle image;
};

// Prints the failure and returns nothing when the picture cannot be used.
std::optional<Picture> readPicture(const CliOptions& options)
{
    // An empty Picture means that no backdrop was asked for and the command goes on with a null
    // image; std::nullopt means that one was asked for and failed, and the caller returns 1. The
    // two must not be confused.
    if (options.picture.isEmpty()) return Picture{};
    try {
        QByteArray bytes = readFileLimited(options.picture, limits::kMaxImageBytes, limits::imageBytesMessage());
        // Decoded before the bytes are moved into the result below; the other way round, the
        // decoder would be given an emptied array.
        ImageHandle image = ImageLoader::loadNow(bytes);
        return Picture{std::move(bytes), std::move(image)};
    } catch (...) {
        printLine(stderr, options.picture + QStringLiteral(": ") + detailedMessage(std::current_exception()));
        return std::nullopt;
    }
}

// Declared ahead because readAnnotations calls it. It gives the objects of --annotate alone, which
// renderCommand needs by themselves to decide whether they replace the project's own.
std::optional<Annotations> readAnnotationFile(const CliOptions& options);

// The objects of --annotate, read once for every input (none without the
// option), then those of --redact. Prints the failure and returns nothing
// when they cannot be used; kinds of a newer build are skipped, and said once.
std::optional<Annotations> readAnnotations(const CliOptions& options)
{
    std::optional<Annotations> read = readAnnotationFile(options);
    // The --redact boxes go at the end; fromFile counts back from there to tell the two sources
    // apart in messages.
    if (read) read->insert(read->end(), options.redactions.begin(), options.redactions.end());
    return read;
}

// An empty list means the option was not given or its file held nothing to draw; std::nullopt
// means the file failed and the message has been printed already, so callers return 1 without
// another one.
std::optional<Annotations> readAnnotationFile(const CliOptions& options)
{
    if (options.annotate.isEmpty()) return Annotations{};
    try {
        // 16 << 20 is 16,777,216 bytes, the 16 MB that the message below speaks of; the two have
        // to change together.
        constexpr qint64 kMaxAnnotationFileBytes = 16 << 20;
        AnnotationCodec::Decoded decoded = AnnotationCodec::decode(
            readFileLimited(options.annotate, kMaxAnnotationFileBytes, QStringLiteral("The annotations file exceeds 16 MB.")));
        if (!decoded.skippedKinds.isEmpty() && !options.quiet) {
            printLine(stderr, options.annotate + QStringLiteral(": skipped objects this version does not know: ") +
                                  decoded.skippedKinds.join(QStringLiteral(", ")));
        }
        // The move is written out because the list is a member of a local object, which a plain
        // return would copy.
        return std::move(decoded.annotations);
    } catch (...) {
        printLine(stderr, options.annotate + QStringLiteral(": ") + detailedMessage(std::current_exception()));
        return std::nullopt;
    }
}

}  // namespace

QString replacesInputMessage()
{
    return QStringLiteral("Its output would write over an image being composed: choose another output name or folder.");
}

namespace {

// The format the output's suffix names; anything else is a usage error.
ExportFormat outputFormat(const QString& path)
{
    // The suffix is what follows the last dot, so "page.v2.png" is a PNG. A name without a suffix
    // is refused like an unknown one.
    if (const std::optional<ExportFormat> format = exportFormatForSuffix(QFileInfo(path).suffix())) return *format;
    throw UsageError(QStringLiteral("the output \"%1\" must end in .png, .jpg, .jpeg or .webp").arg(path));
}

// The shared check of render and project, which write one file from one input. It throws
// UsageError, so it has to run outside attempt, which would turn that into an ordinary failure of
// the work.
void requireSingleInput(const CliOptions& options, const char* what)
{
    if (options.inputs.size() != 1) throw UsageError(QStringLiteral("%1 takes exactly one input").arg(QLatin1String(what)));
    if (options.output.isEmpty()) throw UsageError(QStringLiteral("%1 needs -o OUTPUT").arg(QLatin1String(what)));
}

// One finished input of a batch: a written path or a message, and what the
// message is about when it is not the input.
struct Outcome {
    // The path given to attempt, set on success. "-" marks output that went to stdout or the
    // clipboard, for which report prints no path.
    QString written;
    // Empty means success: report looks at nothing else to tell, so a failure has to carry some
    // text.
    QString failure;
    // Filled from an OutputFailure, so that a full disk is blamed on the output path and not on
    // the input being processed.
    QString about;
};

// Runs `work`, which writes `output`; its failure becomes the editor's message for it.
template <typename Work>
Outcome attempt(const QString& output, Work work)
{
    try {
        work();
        return Outcome{.written = output, .failure = {}, .about = {}};
    } catch (const OutputFailure& failure) {
        // Caught ahead of the general handler because it knows the path that failed; the handler
        // below leaves `about` empty, and report then names the input.
        return Outcome{.written = {}, .failure = failure.message, .about = failure.path};
    } catch (...) {
        // Nothing escapes from here, so one bad image in a batch ends as a message in its own slot
        // while the other workers carry on.
        return Outcome{.written = {}, .failure = detailedMessage(std::current_exception()), .about = {}};
    }
}

// The progress of a batch on a terminal: one line, redrawn in place.
class Progress {
public:
    // Shown just for more than one item and when stderr is a terminal, so logs and pipes get no
    // control characters. The bar is drawn at once, at zero, before the first image is done.
    Progress(int total, bool shown) : total_(total), shown_(shown && total > 1 && stderrIsTerminal()) { draw(); }
    ~Progress()
    {
        // Goes back to the start of the line and erases it, so the results printed next begin on
        // an empty line. The object must therefore be destroyed before report runs.
        if (shown_) std::fputs("\r\033[K", stderr);
    }
    void step()
    {
        // Called from the pool's threads: the lock covers both the count and the drawing, so the
        // bar never shows a lower number after a higher one.
        const std::lock_guard lock(mutex_);
        ++done_;
        draw();
    }

private:
    // Expects the lock to be held, except in the constructor, where no other thread knows the
    // object yet.
    void draw()
    {
        if (!shown_) return;
        constexpr int kWidth = 30;
        // Integer division rounds down: 3 of 8 done gives 30 * 3 / 8 = 11 marks and 19 blanks, and
        // the bar is full only when everything is done. The max avoids dividing by zero.
        const int filled = kWidth * done_ / std::max(total_, 1);
        std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(std::size_t(filled), '#').c_str(),
                     std::string(std::size_t(kWidth - filled), ' ').c_str(), done_, total_);
        std::fflush(stderr);
    }

    std::mutex mutex_;
    int total_;
    int done_ = 0;
    bool shown_;
};

// Prints the outcomes in the order of the inputs, whatever order they finished in: paths to
// stdout, failures to stderr. One failure among many makes the exit code 1, yet the paths of the
// rest are still listed. `quiet` silences the paths and not the failures. `inputs` needs an entry
// for each outcome.
int report(const QStringList& inputs, const std::vector<Outcome>& outcomes, bool quiet)
{
    int code = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].failure.isEmpty()) {
            const QString about = outcomes[i].about.isEmpty() ? inputs[qsizetype(i)] : outcomes[i].about;
            printLine(stderr, about + QStringLiteral(": ") + outcomes[i].failure);
            code = 1;
        } else if (!quiet && outcomes[i].written != QStringLiteral("-")) {  // "-": the file itself went to stdout
            printLine(stdout, outcomes[i].written);
        }
    }
    return code;
}

}  // namespace

namespace {

// What a write cut off by a kill left in an output's folder: cleared before
// the first write there (a write still running elsewhere is left alone).
void clearLeftoversOnce(const QString& folder)
{
    // Shared by the whole process, since batch workers write into the same folder at once. The
    // lock is held through the removal too, so a second worker waits for the cleaning to finish
    // before it starts its own write.
    static std::mutex mutex;
    static QSet<QString> cleared;
    const std::lock_guard lock(mutex);
    if (cleared.contains(folder)) return;
    cleared.insert(folder);
    // The hour is the age that tells a leftover from a write still going on in another process.
    removeStaleTemporaries(folder, std::chrono::hours(1));
}

}  // namespace

// Where the commands write their files. It replaces the path as a whole and turns whatever goes
// wrong into an OutputFailure, which attempt reports under the output's name instead of the
// input's.
void writeOutput(const QString& path, const QByteArray& bytes)
{
    clearLeftoversOnce(QFileInfo(path).absolutePath());
    try {
        writeFileReplacing(path, bytes);
    } catch (...) {
        throw OutputFailure{.path = path, .message = detailedMessage(std::current_exception())};
    }
}

// Returns nothing when the folder is there or has been made, parents included, and otherwise a
// message for the user. It does not throw, so the caller chooses the prefix and the exit code.
std::optional<QString> createFolder(const QString& path)
{
    if (QDir().mkpath(path)) return std::nullopt;
    // mkpath says no more: the folder itself, tried again, tells why.
    const int error = ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? 0 : errno;
    // The second try can succeed where the first did not, for example when the cause has gone in
    // the meantime; the folder then exists, and that is all the caller needs.
    if (error == 0) return std::nullopt;
    if (error == EEXIST && !QFileInfo(path).isDir()) return QStringLiteral("A file has this name: choose another folder.");
    // The parent folder is what the message is about, since making a folder is a write to its
    // parent.
    const QString message = fileErrorMessage(error, FileAccess::Write, QFileInfo(path).absolutePath());
    return message.isEmpty() ? QStringLiteral("This folder cannot be made.") : message;
}

namespace {

// As many at once as asked (one per core by default), as memory allows.
int jobs(const CliOptions& options)
{
    // Zero or less stands for "not given" and means one job per core.
    const int wanted = options.jobs > 0 ? options.jobs : QThread::idealThreadCount();
    const qint64 room = JobMemory::available();
    const int scale = options.exportOptions.scale;
    // The scale multiplies both sides, so a 1600 × 1200 canvas at scale 2 is reckoned as 3200 ×
    // 2400, four times the pixels.
    const qint64 each = JobMemory::perJob(options.inputs, QSize(int(options.settings.width) * scale, int(options.settings.height) * scale));
    const int fitting = JobMemory::jobsFor(wanted, room, each);
    // Said when memory and not the user's wish sets the number, and just for a batch, as a single
    // image runs alone anyway. Shifting by 20 turns bytes into MiB: 1,073,741,824 becomes 1024.
    if (fitting < wanted && !options.quiet && options.inputs.size() > 1) {
        printLine(stderr, QStringLiteral("pexiltrove-cli: %1 at a time: each image may take up to %2 MB of the %3 MB free")
                              .arg(fitting)
                              .arg(each >> 20)
                              .arg(room >> 20));
    }
    return fitting;
}

// compose --copy without -o: the PNG on the clipboard only.
int copyCommand(const CliOptions& options)
{
    const std::optional<Picture> picture = readPicture(options);
    if (!picture) return 1;
    const std::optional<Annotations> annotations = readAnnotations(options);
    if (!annotations) return 1;
    // "-" is the name of the result, so report prints no path on success: nothing was written to a
    // file.
    const Outcome outcome = attempt(QStringLiteral("-"), [&] {
        const auto [image, density] = loadImageFile(options.inputs.front(), options, *annotations);
        const EditorSettings settings = settingsForImage(options.settings, options.settingsOptions, image.get(), density);
        const QByteArray png = CompositionExport::renderAndEncode(*image, settings, ExportFormat::Png, picture->image.get(),
                                                                  options.exportOptions, &*annotations);
        // The clipboard hands back its problem as a value; throwing it lets attempt report it like
        // a failed decode.
        if (const std::optional<QString> problem = ClipboardServer::offer(png)) throw FormatError(*problem);
    });
    return report(options.inputs, {outcome}, options.quiet);
}

}  // namespace

namespace {

// The inputs as the cards of one picture.
int composeTogether(const CliOptions& options)
{
    if (options.inputs.size() < 2 || options.inputs.size() > kMaxShots) {
        throw UsageError(QStringLiteral("--combine takes 2 to %1 images").arg(kMaxShots));
    }
    if (options.output.isEmpty() || !options.outDir.isEmpty() || options.copy) {
        throw UsageError(QStringLiteral("compose --combine writes one picture: -o OUTPUT"));
    }
    if (!options.annotate.isEmpty() || !options.redactions.empty()) {
        throw UsageError(QStringLiteral("--annotate and --redact draw on one image: not with --combine"));
    }
    if (options.inputs.count(QStringLiteral("-")) > 1) throw UsageError(QStringLiteral("standard input (-) can be read once"));
    // Standard output has no suffix to go by, so --format decides there, with PNG when it is
    // absent; a file's format comes from its name.
    const ExportFormat format = options.output == QStringLiteral("-") ? exportFormatForSuffix(options.format.isEmpty() ? QStringLiteral("png") : options.format).value_or(ExportFormat::Png)
                                                                       : outputFormat(options.output);
    if (const QString refused = CompositionExport::refusal(options.settings, format, options.exportOptions); !refused.isEmpty()) {
        throw UsageError(refused);
    }
    if (options.output != QStringLiteral("-") && OutputNames::replacesOneOf(options.output, options.inputs)) {
        printLine(stderr, options.output + QStringLiteral(": ") + replacesInputMessage());
        return 1;
    }
    const std::optional<Picture> picture = readPicture(options);
    if (!picture) return 1;
    // Several images are drawn in sRGB whatever --colour says: each came in its own space.
    CliOptions inSrgb = options;
    inSrgb.exportOptions.keepWideColour = false;
    CompositionRenderer::Cards cards;
    int density = 1;
    for (const QString& input : options.inputs) {
        Input loaded;
        // Loaded one after another with no annotations, since these belong to a single image; text
        // found by private redaction is still covered in each one.
        const Outcome read = attempt(input, [&] { loaded = loadImageFile(input, inSrgb, {}); });
        // The first image that fails ends the command before anything is written, as the picture
        // would lack a card.
        if (!read.failure.isEmpty()) return report({input}, {read}, true);
        // The first image sets the density for the whole composition, in the same way as its
        // colours are used below.
        if (cards.empty()) density = loaded.density;
        cards.push_back({.image = loaded.image});
    }
    // Colours from the image come from the first; the canvas that follows the
    // pictures, from all of them.
    EditorSettings settings = settingsForImage(options.settings, options.settingsOptions, cards.front().image.get(), density);
    // Needs the shapes of all the cards, so it can run only after the loop has decoded each of
    // them, and it starts from settings already resolved against the first image.
    settings = CompositionLayout::followingPicture(settings, CompositionRenderer::shapesOf(cards), density);
    const Outcome outcome = attempt(options.output, [&] {
        const QByteArray bytes = CompositionExport::renderAndEncode(*cards.front().image, settings, format, picture->image.get(),
                                                                    inSrgb.exportOptions, nullptr, &cards);
        if (options.output == QStringLiteral("-")) writeStandardOutput(bytes);
        else writeOutput(options.output, bytes);
    });
    if (!outcome.failure.isEmpty() && outcome.about.isEmpty()) {
        printLine(stderr, options.output + QStringLiteral(": ") + outcome.failure);
        return 1;
    }
    return report({options.output}, {outcome}, options.quiet);
}

}  // namespace

// Works in stages: check the call, fix the name and format of each output, make the folder, read
// what the images share, then run the batch. Errors in the call throw UsageError; failures of
// files or of the display print a message and return 1. New checks of options belong before the
// batch, because inside attempt they would count as failures of one image.
int composeCommand(const CliOptions& options)
{
    if (options.inputs.isEmpty()) throw UsageError(QStringLiteral("compose needs at least one IMAGE"));
    if (options.combine) return composeTogether(options);
    if (options.copy) {
        if (options.inputs.size() != 1 || !options.outDir.isEmpty()) throw UsageError(QStringLiteral("--copy takes one IMAGE"));
        // Asked before any decoding, so a session without a display fails at once and not after
        // the rendering.
        if (const std::optional<QString> missing = ClipboardServer::displayMissing()) {
            printLine(stderr, QStringLiteral("pexiltrove-cli: ") + *missing);
            return 1;
        }
        if (options.output.isEmpty()) return copyCommand(options);
    }
    // The two are equal when both are missing or both are given, and either is an error: exactly
    // one place to write to is needed.
    if (options.output.isEmpty() == options.outDir.isEmpty()) {
        throw UsageError(QStringLiteral("compose needs either -o OUTPUT or --out-dir DIR"));
    }
    const bool toStdout = options.output == QStringLiteral("-");
    if (!options.format.isEmpty() && options.outDir.isEmpty() && !toStdout) {
        throw UsageError(QStringLiteral("--format goes with --out-dir or -o -"));
    }
    if (options.inputs.count(QStringLiteral("-")) > 1) throw UsageError(QStringLiteral("standard input (-) can be read once"));
    if ((!options.outName.isEmpty() || options.overwrite) && options.outDir.isEmpty()) {
        throw UsageError(QStringLiteral("--out-name and --overwrite go with --out-dir"));
    }
    const auto namedFormat = [&options]() {
        const QString named = options.format.isEmpty() ? QStringLiteral("png") : options.format.toLower();
        const std::optional<ExportFormat> format = exportFormatForSuffix(named);
        // "jpeg" is turned away as a word for --format although it is a valid suffix for -o. Case
        // does not matter, since the word was lowered first.
        if (!format || named == QStringLiteral("jpeg")) {
            throw UsageError(QStringLiteral("--format is png, jpg or webp, not \"%1\"").arg(options.format));
        }
        return *format;
    };

    // Every output decided before any work starts.
    QStringList outputs;
    std::vector<ExportFormat> formats;
    if (!options.output.isEmpty()) {
        if (options.inputs.size() != 1) throw UsageError(QStringLiteral("-o takes one IMAGE; use --out-dir for several"));
        outputs.append(options.output);
        formats.push_back(toStdout ? namedFormat() : outputFormat(options.output));
    } else {
        const ExportFormat format = namedFormat();
        const QString pattern = options.outName.isEmpty() ? OutputNames::kDefaultTemplate : options.outName;
        if (const std::optional<QString> problem = OutputNames::problem(pattern)) throw UsageError(*problem);
        // Taken once for the batch, so a name pattern that uses the time gives the same one for
        // each output.
        const QDateTime now = QDateTime::currentDateTime();
        const QString style = lastStyleName(options.settingsOptions);
        QSet<QString> bases;
        QSet<QString> taken;
        for (const QString& input : options.inputs) {
            const QString fileName = input == QStringLiteral("-") ? QStringLiteral("stdin") : QFileInfo(input).fileName();
            const QString base = OutputNames::expand(pattern, fileName, style, now);
            // Only the file name goes into the pattern, not its folder: a/shot.png and b/shot.png
            // expand to the same base and are refused here, before one could be written over the
            // other.
            if (bases.contains(base)) {
                throw UsageError(QStringLiteral("two inputs would both be written as \"%1.%2\"").arg(base, extensionOf(format)));
            }
            bases.insert(base);
            // An output never replaces a file already there unless --overwrite asks.
            const QString path = OutputNames::freeName(options.outDir, base, extensionOf(format), options.overwrite, taken);
            // Remembers the names handed out in this run, because the files do not exist yet and
            // looking in the folder alone could not show that a name is spoken for.
            taken.insert(QFileInfo(path).fileName());
            outputs.append(path);
            formats.push_back(format);
        }
        // A folder that cannot be made is a failure of the disk, not of the call.
        if (const std::optional<QString> problem = createFolder(options.outDir)) {
            printLine(stderr, options.outDir + QStringLiteral(": ") + *problem);
            return 1;
        }
    }

    // An output that would write over one of the inputs (named as itself, or
    // reached through a link) is refused for that input, --overwrite or not.
    std::vector<bool> replacesInput(std::size_t(outputs.size()));
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        replacesInput[std::size_t(i)] = outputs[i] != QStringLiteral("-") && OutputNames::replacesOneOf(outputs[i], options.inputs);
    }

    // A size the format cannot take is refused before any work.
    for (const ExportFormat format : formats) {
        // Checked for each planned output while nothing has been read yet, so one impossible size
        // stops the whole call.
        const QString refused = CompositionExport::refusal(options.settings, format, options.exportOptions);
        if (!refused.isEmpty()) throw UsageError(refused);
    }
    const std::optional<Picture> picture = readPicture(options);
    if (!picture) return 1;
    const std::optional<Annotations> annotations = readAnnotations(options);
    if (!annotations) return 1;

    // One input per core at a time: memory stays bounded by the cores, not the batch.
    std::vector<Outcome> outcomes(std::size_t(options.inputs.size()));
    // blockingMap walks over a sequence, so the positions themselves are the items; the position
    // leads each worker to its input, output, format and outcome.
    std::vector<int> indices(outcomes.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
    {
        // The progress line is gone before the results are printed.
        Progress progress(int(indices.size()), !options.quiet);
        // Declared after the progress line and so destroyed before it, when no worker can still
        // call step.
        QThreadPool pool;
        pool.setMaxThreadCount(jobs(options));
        QtConcurrent::blockingMap(&pool, indices, [&](int i) {
            // Each worker writes to its own element of a vector sized beforehand, so no lock is
            // needed. `replacesInput` packs several flags into a byte and is filled before the
            // pool starts; here it is only read.
            outcomes[std::size_t(i)] = attempt(outputs[i], [&] {
                // Thrown inside the work so that it fails this input alone and the rest of the
                // batch goes ahead.
                if (replacesInput[std::size_t(i)]) throw FormatError(replacesInputMessage());
                const auto [image, density] = loadImageFile(options.inputs[i], options, *annotations);
                const EditorSettings settings = settingsForImage(options.settings, options.settingsOptions, image.get(), density);
                const QByteArray bytes = CompositionExport::renderAndEncode(*image, settings, formats[std::size_t(i)],
                                                                            picture->image.get(), options.exportOptions,
                                                                            &*annotations);
                // Reached with "-" for a single image at most, as -o takes one input, so two
                // pictures cannot mix on stdout.
                if (outputs[i] == QStringLiteral("-")) writeStandardOutput(bytes);
                else writeOutput(outputs[i], bytes);
                if (options.copy) {
                    // The clipboard is given a PNG whatever the output's format: the bytes just
                    // written are used again when they are one, otherwise the picture is rendered
                    // a second time.
                    const QByteArray png = formats[std::size_t(i)] == ExportFormat::Png
                                               ? bytes
                                               : CompositionExport::renderAndEncode(*image, settings, ExportFormat::Png,
                                                                                    picture->image.get(), options.exportOptions,
                                                                                    &*annotations);
                    if (const std::optional<QString> problem = ClipboardServer::offer(png)) throw FormatError(*problem);
                }
            });
            // Outside attempt, so a failed image also counts as done and the bar reaches its end.
            progress.step();
        });
    }
    return report(options.inputs, outcomes, options.quiet);
}

// Draws a saved project with the project's own settings; the command line adds just what is drawn
// over it and how it is encoded. A project of one image takes the short path, while one with
// further shots is drawn as a set of cards.
int renderCommand(const CliOptions& options)
{
    requireSingleInput(options, "render");
    const ExportFormat format = outputFormat(options.output);
    const std::optional<Annotations> given = readAnnotationFile(options);
    if (!given) return 1;
    const Outcome outcome = attempt(options.output, [&] {
        const EditorProject project = readProject(options.inputs.front());
        const ImageHandle image = CompositionExport::loadForExport(project.bytes, project.settings, options.exportOptions);
        const ImageHandle picture = project.picture.isEmpty() ? nullptr : ImageLoader::loadNow(project.picture);
        // --annotate's objects take the place of the project's own; --redact's are added.
        Annotations annotations = options.annotate.isEmpty() ? project.annotations : *given;
        // Holds just what the command line asked for, so that the project's own redactions are not
        // put to the test of lying inside the picture.
        Annotations asked = *given;
        asked.insert(asked.end(), options.redactions.begin(), options.redactions.end());
        refuseRedactionsOutside(asked, given->size(), options, image->size());
        annotations.insert(annotations.end(), options.redactions.begin(), options.redactions.end());
        if (options.redactPrivate) {
            // Decoded afresh from the project's bytes, because `image` may have been reduced for
            // the export and small text would be harder to read in it.
            const Annotations found = Privacy::redactionsFor(ImageLoader::loadNow(project.bytes)->image(),
                                                             TextRecognition::languagesFor(QLocale::system()), options.ownWords);
            annotations.insert(annotations.end(), found.begin(), found.end());
        }
        if (project.shots.empty()) {
            writeOutput(options.output, CompositionExport::renderAndEncode(*image, project.settings, format, picture.get(),
                                                                           options.exportOptions, &annotations));
            return;
        }
        // Several images, as the editor draws them: each a card with its framing and objects, in sRGB.
        ExportOptions inSrgb = options.exportOptions;
        // The copy leaves the user's options as they are, since the next step still asks what they
        // said about wide colour.
        inSrgb.keepWideColour = false;
        const ImageHandle first =
            options.exportOptions.keepWideColour ? CompositionExport::loadForExport(project.bytes, project.settings, inSrgb) : image;
        // The objects travel with their card here, which is why the encoder is given nullptr for
        // them below; the first card takes its framing from the project's settings and the others
        // from their shots.
        CompositionRenderer::Cards cards{{.image = first, .frame = ShotFrame::of(project.settings),
                                          .annotations = std::make_shared<const Annotations>(annotations)}};
        for (const SavedShot& shot : project.shots) {
            cards.push_back({.image = ImageLoader::loadNow(shot.bytes, DecodedImage::MipLevels::OnDemand), .frame = shot.frame,
                             .annotations = std::make_shared<const Annotations>(shot.annotations)});
        }
        writeOutput(options.output, CompositionExport::renderAndEncode(*first, project.settings, format, picture.get(), inSrgb,
                                                                       nullptr, &cards));
    });
    return report(options.inputs, {outcome}, options.quiet);
}

// Builds a project from an image. The picture is decoded at full size, unlike for an export, since
// the project keeps the whole of it, and the redactions are applied to the stored bytes as well as
// to the image the settings are drawn from.
int projectCommand(const CliOptions& options)
{
    requireSingleInput(options, "project");
    if (QFileInfo(options.output).suffix() != FileKinds::projectExtension()) {
        throw UsageError(QStringLiteral("the project \"%1\" must end in .%2").arg(options.output, FileKinds::projectExtension()));
    }
    const std::optional<Picture> picture = readPicture(options);
    if (!picture) return 1;
    const std::optional<Annotations> annotations = readAnnotations(options);
    if (!annotations) return 1;
    const Outcome outcome = attempt(options.output, [&] {
        const QString& input = options.inputs.front();
        const QByteArray bytes = readFileLimited(input, limits::kMaxImageBytes, limits::imageBytesMessage());
        // A project the editor could not open is no use; what a redaction hides is not kept in it.
        const ImageHandle decoded = ImageLoader::loadNow(bytes);
        refuseRedactionsOutside(*annotations, fromFile(*annotations, options), options, decoded->size());
        Annotations objects = *annotations;
        if (options.redactPrivate) {
            const Annotations found = Privacy::redactionsFor(decoded->image(), TextRecognition::languagesFor(QLocale::system()), options.ownWords);
            // Beyond what a project holds, neighbours share a box: every piece stays covered.
            const Annotations fitted = joinedToFit(found, kMaxAnnotations - std::min(objects.size(), kMaxAnnotations));
            // With room for 10 more objects and 25 pieces found, the pieces share at most 10
            // boxes; the user is told, as a joined box covers more than the text itself.
            if (fitted.size() < found.size() && !options.quiet) {
                printLine(stderr, input + QStringLiteral(": %1 pieces of private text redacted in %2 boxes: a project holds up to %3 objects")
                                          .arg(found.size())
                                          .arg(fitted.size())
                                          .arg(kMaxAnnotations));
            }
            // With no room left, joining cannot help, and writing the project would leave the
            // private text in view, so the command fails instead.
            if (fitted.empty() && !found.empty()) {
                throw FormatError(QStringLiteral("No room to redact the private text: a project holds up to %1 objects.").arg(kMaxAnnotations));
            }
            objects.insert(objects.end(), fitted.begin(), fitted.end());
        }
        // Nothing is written that could not be read back.
        if (const std::optional<QString> broken = AnnotationCodec::problem(objects)) {
            throw FormatError(QStringLiteral("These objects cannot be kept in a project: ") + *broken);
        }
        // Colours that the settings take from the image come from this covered copy, so none is
        // drawn from what a redaction hides.
        const ImageHandle image = Redaction::redacted(decoded, objects);
        // These bytes and not the original ones go into the project. The density below is still
        // read from the original file.
        const QByteArray kept = Redaction::redactedBytes(bytes, objects);
        const EditorProject project{.name = QFileInfo(input).fileName(), .bytes = kept,
                                    .settings = settingsForImage(options.settings, options.settingsOptions, image.get(),
                                                                 pixelDensity(input, bytes)),
                                    .picture = picture->bytes,
                                    .annotations = objects};
        writeOutput(options.output, LocalProjectLoader::encode(project));
    });
    return report(options.inputs, {outcome}, options.quiet);
}

// Builds the JSON in full inside attempt and prints it afterwards, so a project that fails half
// way leaves no broken JSON on stdout.
int inspectCommand(const CliOptions& options)
{
    if (options.inputs.size() != 1) throw UsageError(QStringLiteral("inspect takes exactly one PROJECT"));
    QByteArray json;
    const Outcome outcome = attempt(QString(), [&] {
        const EditorProject project = readProject(options.inputs.front());
        const ImageHandle image = ImageLoader::loadNow(project.bytes);
        JsonWriter out;
        out.beginObject();
        out.key("name").string(project.name);
        out.key("width").number(image->width()).key("height").number(image->height());
        out.key("bytes").number(project.bytes.size());
        out.key("settings").json(LocalProjectLoader::settingsJson(project.settings));
        // The key is left out when there are no objects, and so is "shots" below; a reader of the
        // JSON should take a missing key as an empty list.
        if (!project.annotations.empty()) out.key("annotations").json(AnnotationCodec::encode(project.annotations));
        // The further images: each one's size, bytes, framing and objects.
        if (!project.shots.empty()) {
            out.key("shots").beginArray();
            for (const SavedShot& shot : project.shots) {
                // Asks for the size alone, whereas the first image is decoded in full above.
                const QSize size = ImageLoader::readSize(shot.bytes);
                const ShotFrame& f = shot.frame;
                out.beginObject();
                out.key("width").number(size.width()).key("height").number(size.height());
                out.key("bytes").number(shot.bytes.size());
                out.key("crop").beginArray().number(f.cropLeft).number(f.cropTop).number(f.cropRight).number(f.cropBottom).endArray();
                out.key("rotation").number(f.rotation);
                if (!shot.annotations.empty()) out.key("annotations").json(AnnotationCodec::encode(shot.annotations));
                out.endObject();
            }
            out.endArray();
        }
        json = out.endObject().bytes();
    });
    // Handled here and not by report, since the result is no path: on success the JSON is printed
    // in its place.
    if (!outcome.failure.isEmpty()) {
        printLine(stderr, options.inputs.front() + QStringLiteral(": ") + outcome.failure);
        return 1;
    }
    printLine(stdout, QString::fromUtf8(json));
    return 0;
}

// Takes no input, so the outcome is reported against the output path.
int sampleCommand(const CliOptions& options)
{
    if (!options.inputs.isEmpty()) throw UsageError(QStringLiteral("sample takes no input"));
    if (options.output.isEmpty()) throw UsageError(QStringLiteral("sample needs -o OUTPUT.png"));
    if (QFileInfo(options.output).suffix().toLower() != QStringLiteral("png")) {
        throw UsageError(QStringLiteral("the sample \"%1\" must end in .png").arg(options.output));
    }
    const Outcome outcome = attempt(options.output, [&] { writeOutput(options.output, PngEncoder::encode(drawSamplePoster())); });
    return report({options.output}, {outcome}, options.quiet);
}

// Keeps the look of a project without its picture: the settings are cut down by styleOf before
// they are written.
int styleCommand(const CliOptions& options)
{
    if (!options.inputs.isEmpty()) throw UsageError(QStringLiteral("style takes --from PROJECT, not an input"));
    if (options.from.isEmpty()) throw UsageError(QStringLiteral("style needs --from PROJECT"));
    // Also catches a missing -o, because an empty path has an empty suffix.
    if (QFileInfo(options.output).suffix() != FileKinds::styleExtension()) {
        throw UsageError(QStringLiteral("the style \"%1\" must end in .%2").arg(options.output, FileKinds::styleExtension()));
    }
    // Drops just the last suffix: "my.look.pexiltrove" gives the name "my.look".
    const QString name = options.name.isEmpty() ? QFileInfo(options.from).completeBaseName() : options.name;
    // A name of blanks alone is refused, but one with blanks around it is kept as it was typed;
    // the limit counts UTF-16 units.
    if (name.trimmed().isEmpty() || name.size() > StyleCodec::kMaxNameUnits) {
        throw UsageError(QStringLiteral("a style's name has 1 to %1 characters").arg(StyleCodec::kMaxNameUnits));
    }
    const Outcome outcome = attempt(options.output, [&] {
        const EditorProject project = readProject(options.from);
        writeOutput(options.output, StyleCodec::encode({.name = name, .settings = StyleCodec::styleOf(project.settings)}));
    });
    return report({options.from}, {outcome}, options.quiet);
}

// Reads the text of one image and gives it as plain lines or, with --boxes, as a JSON object. The
// result is complete before any of it is written, so a failure leaves nothing on stdout.
int textCommand(const CliOptions& options)
{
    if (options.inputs.size() != 1) throw UsageError(QStringLiteral("text takes exactly one IMAGE"));
    // "-", or no -o: standard output.
    const QString output = options.output.isEmpty() ? QStringLiteral("-") : options.output;
    if (output != QStringLiteral("-") && OutputNames::replacesOneOf(output, options.inputs)) {
        printLine(stderr, output + QStringLiteral(": ") + replacesInputMessage());
        return 1;
    }
    const Outcome outcome = attempt(output, [&] {
        const QString& input = options.inputs.front();
        const QByteArray bytes = input == QStringLiteral("-") ? readStandardInput()
                                                              : readFileLimited(input, limits::kMaxImageBytes, limits::imageBytesMessage());
        // Decoded at full size, so the boxes given out below are in the pixels of the image
        // itself.
        const ImageHandle image = ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand);
        const TextRecognition::Result read =
            TextRecognition::recognise(image->image(), TextRecognition::languagesFor(QLocale::system()));
        QByteArray said = read.plainText().toUtf8();
        if (options.boxes) {
            // The text, then each word with its box (x, y, width, height in the image's pixels) and line.
            JsonWriter out;
            out.beginObject().key("text").string(read.plainText()).key("words").beginArray();
            for (const TextRecognition::Word& w : read.words) {
                out.beginObject().key("text").string(w.text);
                out.key("box").beginArray().number(w.box.x()).number(w.box.y()).number(w.box.width()).number(w.box.height()).endArray();
                out.key("line").number(w.line).endObject();
            }
            said = out.endArray().endObject().bytes();
        }
        // A line ends what it says; nothing read is nothing at all.
        if (!said.isEmpty()) said += '\n';
        if (output == QStringLiteral("-")) writeStandardOutput(said);
        else writeOutput(output, said);
    });
    return report(options.inputs, {outcome}, options.quiet);
}

// Joins the shots in the order given, top first. They are all held in memory at once until the
// page has been built, and one that cannot be read ends the command before anything is written.
int stitchCommand(const CliOptions& options)
{
    if (options.inputs.size() < 2) throw UsageError(QStringLiteral("stitch takes two or more shots of a page, the top one first"));
    if (options.output.isEmpty()) throw UsageError(QStringLiteral("stitch needs -o OUTPUT.png"));
    if (outputFormat(options.output) != ExportFormat::Png) {
        throw UsageError(QStringLiteral("stitch writes a PNG: the output \"%1\" must end in .png").arg(options.output));
    }
    if (OutputNames::replacesOneOf(options.output, options.inputs)) {
        printLine(stderr, options.output + QStringLiteral(": ") + replacesInputMessage());
        return 1;
    }
    std::vector<QImage> shots;
    for (const QString& input : options.inputs) {
        const Outcome read = attempt(input, [&] {
            const QByteArray bytes = input == QStringLiteral("-") ? readStandardInput()
                                                                  : readFileLimited(input, limits::kMaxImageBytes, limits::imageBytesMessage());
            shots.push_back(ImageLoader::loadNow(bytes, DecodedImage::MipLevels::OnDemand)->image());
        });
        if (!read.failure.isEmpty()) return report({input}, {read}, true);
    }
    const Outcome outcome = attempt(options.output, [&] {
        const QImage page = PageStitch::stitched(shots);
        // Lets go of the shots before the page is encoded, so that their pixels and the encoder's
        // memory are not needed together.
        shots.clear();
        const QByteArray png = PngEncoder::encode(page);
        // The same limit is used when an image is read, so a page is not written that this tool
        // would then refuse as input.
        if (png.size() > limits::kMaxImageBytes) throw FormatError(PageStitch::tooManyBytesMessage());
        writeOutput(options.output, png);
    });
    // A failed join concerns the shots together and no single file, so it is printed under the
    // command's name; a failed write carries its path in `about` and goes through report.
    if (!outcome.failure.isEmpty() && outcome.about.isEmpty()) {
        printLine(stderr, QStringLiteral("pexiltrove-cli: stitch: ") + outcome.failure);
        return 1;
    }
    return report({options.output}, {outcome}, options.quiet);
}

// Checks what can be checked once, before the long run: the folder, the name pattern, the format,
// the size and the backdrop picture. After that runWatch takes over, and its result is the exit
// code.
int watchCommand(const CliOptions& options)
{
    if (options.inputs.size() != 1 || !QFileInfo(options.inputs.front()).isDir()) {
        throw UsageError(QStringLiteral("watch takes one folder to watch"));
    }
    if (options.outDir.isEmpty()) throw UsageError(QStringLiteral("watch needs --out-dir DIR"));
    const QString pattern = options.outName.isEmpty() ? OutputNames::kDefaultTemplate : options.outName;
    if (const std::optional<QString> problem = OutputNames::problem(pattern)) throw UsageError(*problem);
    const QString named = options.format.isEmpty() ? QStringLiteral("png") : options.format.toLower();
    const std::optional<ExportFormat> format = exportFormatForSuffix(named);
    if (!format || named == QStringLiteral("jpeg")) {
        throw UsageError(QStringLiteral("--format is png, jpg or webp, not \"%1\"").arg(options.format));
    }
    const QString refused = CompositionExport::refusal(options.settings, *format, options.exportOptions);
    if (!refused.isEmpty()) throw UsageError(refused);
    const std::optional<Picture> picture = readPicture(options);
    if (!picture) return 1;
    return runWatch(options, *format, picture->image, lastStyleName(options.settingsOptions));
}

// Prints one line for each style file, its name and path parted by a tab. A damaged file is listed
// with its problem in place of the name and does not change the exit code.
int stylesCommand(const CliOptions& options)
{
    if (!options.inputs.isEmpty()) throw UsageError(QStringLiteral("styles takes nothing"));
    const QFileInfo folder(StyleLibrary::folder());
    if (folder.exists() && !folder.isDir()) {
        printLine(stderr, folder.filePath() + QStringLiteral(": this is a file, not the styles folder; move it away to keep styles"));
        return 1;
    }
    for (const StyleLibrary::Entry& entry : StyleLibrary::list(folder.filePath())) {
        const QString name = entry.style ? entry.style->name : QStringLiteral("(damaged: %1)").arg(entry.problem);
        printLine(stdout, name + QLatin1Char('\t') + entry.path);
    }
    return 0;
}

namespace {

using O = OptionId;
// How a drawn picture is written, and what is drawn over it.
constexpr OptionSet kDrawingOptions = O::Scale | O::WebpQuality | O::JpegQuality | O::Colour;
// Shared by compose, render and project; watch goes without them, as objects placed by hand fit
// one picture and not whatever arrives next.
constexpr OptionSet kObjectOptions = O::Annotate | kRedactionOptions;

}  // namespace

// Each row holds the name, the arguments as shown in help, a summary, the options accepted and the
// function to run; {} stands for no options. A new command needs its row here to be found by
// cliCommand.
std::span<const CliCommand> cliCommands()
{
    // Static, so the span returned here and the pointers given out by cliCommand stay valid as
    // long as the program runs.
    static const CliCommand commands[] = {
        {"compose", "IMAGE...", "compose images: -o OUTPUT for one, --out-dir DIR for any number",
         O::Output | O::OutDir | O::Format | O::OutName | O::Copy | O::Overwrite | O::Combine | O::Gap | O::Jobs |
             kDrawingOptions | kSettingsOptions | kObjectOptions,
         composeCommand},
        {"render", "PROJECT", "render a .pexiltrove project to -o OUTPUT (.png, .jpg, .jpeg or .webp)",
         O::Output | kDrawingOptions | kObjectOptions, renderCommand},
        {"project", "IMAGE", "write a .pexiltrove project of the image to -o OUTPUT", O::Output | kSettingsOptions | kObjectOptions,
         projectCommand},
        {"inspect", "PROJECT", "print a project's name, image size and settings as JSON", {}, inspectCommand},
        {"sample", "", "write the sample poster to -o OUTPUT.png", O::Output, sampleCommand},
        {"style", "", "write the look of --from PROJECT as a style file to -o OUTPUT.pexiltrove-style",
         O::Output | O::From | O::Name, styleCommand},
        {"styles", "", "list the saved styles: name, then file", {}, stylesCommand},
        {"watch", "DIR", "compose each new image that appears in DIR into --out-dir, until Ctrl+C",
         O::OutDir | O::Format | O::OutName | O::Overwrite | kDrawingOptions | kSettingsOptions, watchCommand},
        {"stitch", "SHOT...", "join screenshots of a page scrolled between them into one tall PNG, -o OUTPUT.png (top shot first)",
         O::Output, stitchCommand},
        {"text", "IMAGE", "print the text read in the image, a line each, or write it to -o FILE (--boxes: with each word's box, as JSON)",
         O::Output | O::Boxes, textCommand},
    };
    return commands;
}

// Finds a command by its exact name, case included, and returns null for an unknown one, which the
// caller has to test for.
const CliCommand* cliCommand(const QString& name)
{
    for (const CliCommand& command : cliCommands()) {
        if (name == QLatin1String(command.name)) return &command;
    }
    return nullptr;
}

}  // namespace pexiltrove

