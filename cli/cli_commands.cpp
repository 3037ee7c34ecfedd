#include "cli/cli_commands.h"

#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/png_encoder.h"
#include "editor/data/local_project_loader.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/render/composition_renderer.h"
#include "editor/render/sample_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

const QString kGeneric =
    QStringLiteral("Could not complete this action. Check the file format, folder access and disk space.");
constexpr qint64 kMaxImageBytes = 33'554'432;
constexpr qint64 kMaxProjectBytes = 50'331'648;

// The message the editor would show for the failure in flight.
QString messageOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FormatError& error) {
        return error.message();
    } catch (...) {
        return kGeneric;
    }
}

void printLine(FILE* stream, const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

QByteArray readFile(const QString& path, qint64 limit, const QString& tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open");
    if (file.size() > limit) throw FormatError(tooLarge);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw std::runtime_error("cannot read");
    return bytes;
}

// Through a temporary file and a rename: a failure leaves no partial file and
// does not touch an existing one.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw std::runtime_error("cannot write");
    }
}

// As the editor loads an image: the file's size, then the byte and pixel limits, then the decode.
ImageHandle loadImage(const QByteArray& bytes)
{
    ImageLoader::checkByteLength(bytes.size());
    ImageLoader::checkPixelSize(ImageLoader::readSize(bytes));
    ImageHandle image = ImageLoader::decode(bytes);
    ImageLoader::checkPixelSize(image->size());
    return image;
}

ImageHandle loadImageFile(const QString& path)
{
    return loadImage(readFile(path, kMaxImageBytes, QStringLiteral("Choose an image smaller than 32 MB.")));
}

EditorProject readProject(const QString& path)
{
    return LocalProjectLoader::decode(readFile(path, kMaxProjectBytes, QStringLiteral("Project exceeds 48 MB.")));
}

// JPEG for .jpg and .jpeg, PNG for .png; anything else is a usage error.
bool isJpegOutput(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("png")) return false;
    if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg")) return true;
    throw UsageError(QStringLiteral("the output \"%1\" must end in .png, .jpg or .jpeg").arg(path));
}

void requireSingleInput(const CliOptions& options, const char* what)
{
    if (options.inputs.size() != 1) throw UsageError(QStringLiteral("%1 takes exactly one input").arg(QLatin1String(what)));
    if (options.output.isEmpty()) throw UsageError(QStringLiteral("%1 needs -o OUTPUT").arg(QLatin1String(what)));
}

// One finished input of a batch: a written path or a message.
struct Outcome {
    QString written;
    QString failure;
};

// The progress of a batch on a terminal: one line, redrawn in place.
class Progress {
public:
    Progress(int total, bool shown) : total_(total), shown_(shown && total > 1 && isatty(STDERR_FILENO)) { draw(); }
    ~Progress()
    {
        if (shown_) std::fputs("\r\033[K", stderr);
    }
    void step()
    {
        const std::lock_guard lock(mutex_);
        ++done_;
        draw();
    }

private:
    void draw()
    {
        if (!shown_) return;
        constexpr int kWidth = 30;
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

int report(const QStringList& inputs, const std::vector<Outcome>& outcomes, bool quiet)
{
    int code = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].failure.isEmpty()) {
            printLine(stderr, inputs[qsizetype(i)] + QStringLiteral(": ") + outcomes[i].failure);
            code = 1;
        } else if (!quiet) {
            printLine(stdout, outcomes[i].written);
        }
    }
    return code;
}

}  // namespace

int composeCommand(const CliOptions& options)
{
    if (options.inputs.isEmpty()) throw UsageError(QStringLiteral("compose needs at least one IMAGE"));
    if (options.output.isEmpty() == options.outDir.isEmpty()) {
        throw UsageError(QStringLiteral("compose needs either -o OUTPUT or --out-dir DIR"));
    }
    if (!options.format.isEmpty() && options.outDir.isEmpty()) throw UsageError(QStringLiteral("--format goes with --out-dir"));

    // Every output decided before any work starts.
    QStringList outputs;
    std::vector<bool> jpeg;
    if (!options.output.isEmpty()) {
        if (options.inputs.size() != 1) throw UsageError(QStringLiteral("-o takes one IMAGE; use --out-dir for several"));
        outputs.append(options.output);
        jpeg.push_back(isJpegOutput(options.output));
    } else {
        const QString format = options.format.isEmpty() ? QStringLiteral("png") : options.format.toLower();
        if (format != QStringLiteral("png") && format != QStringLiteral("jpg")) {
            throw UsageError(QStringLiteral("--format is png or jpg, not \"%1\"").arg(options.format));
        }
        QSet<QString> seen;
        for (const QString& input : options.inputs) {
            const QString name = EditorPageCubit::suggestedExportName(QFileInfo(input).fileName(), format == QStringLiteral("jpg"));
            if (seen.contains(name)) throw UsageError(QStringLiteral("two inputs would both be written as \"%1\"").arg(name));
            seen.insert(name);
            outputs.append(QDir(options.outDir).filePath(name));
            jpeg.push_back(format == QStringLiteral("jpg"));
        }
        if (!QDir().mkpath(options.outDir)) throw UsageError(QStringLiteral("cannot create the folder \"%1\"").arg(options.outDir));
    }

    // One input per core at a time: memory stays bounded by the cores, not the batch.
    std::vector<Outcome> outcomes(std::size_t(options.inputs.size()));
    std::vector<int> indices(outcomes.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
    {
        // The progress line is gone before the results are printed.
        Progress progress(int(indices.size()), !options.quiet);
        QThreadPool pool;
        pool.setMaxThreadCount(options.jobs > 0 ? options.jobs : QThread::idealThreadCount());
        QtConcurrent::blockingMap(&pool, indices, [&](int i) {
            try {
                const ImageHandle image = loadImageFile(options.inputs[i]);
                writeFile(outputs[i], CompositionRenderer::renderAndEncode(*image, options.settings, jpeg[std::size_t(i)]));
                outcomes[std::size_t(i)].written = outputs[i];
            } catch (...) {
                outcomes[std::size_t(i)].failure = messageOf(std::current_exception());
            }
            progress.step();
        });
    }
    return report(options.inputs, outcomes, options.quiet);
}

int renderCommand(const CliOptions& options)
{
    requireSingleInput(options, "render");
    const bool jpeg = isJpegOutput(options.output);
    Outcome outcome;
    try {
        const EditorProject project = readProject(options.inputs.front());
        const ImageHandle image = loadImage(project.bytes);
        writeFile(options.output, CompositionRenderer::renderAndEncode(*image, project.settings, jpeg));
        outcome.written = options.output;
    } catch (...) {
        outcome.failure = messageOf(std::current_exception());
    }
    return report(options.inputs, {outcome}, options.quiet);
}

int projectCommand(const CliOptions& options)
{
    requireSingleInput(options, "project");
    if (QFileInfo(options.output).suffix() != QStringLiteral("pexiltrove")) {
        throw UsageError(QStringLiteral("the project \"%1\" must end in .pexiltrove").arg(options.output));
    }
    Outcome outcome;
    try {
        const QString& input = options.inputs.front();
        const QByteArray bytes = readFile(input, kMaxImageBytes, QStringLiteral("Choose an image smaller than 32 MB."));
        loadImage(bytes);  // a project the editor could not open is no use
        const EditorProject project{.name = QFileInfo(input).fileName(), .bytes = bytes, .settings = options.settings};
        writeFile(options.output, LocalProjectLoader::encode(project));
        outcome.written = options.output;
    } catch (...) {
        outcome.failure = messageOf(std::current_exception());
    }
    return report(options.inputs, {outcome}, options.quiet);
}

int inspectCommand(const CliOptions& options)
{
    if (options.inputs.size() != 1) throw UsageError(QStringLiteral("inspect takes exactly one PROJECT"));
    try {
        const EditorProject project = readProject(options.inputs.front());
        const ImageHandle image = loadImage(project.bytes);
        const QByteArray json = "{\"name\":" + LocalProjectLoader::jsonString(project.name) +
                                ",\"width\":" + QByteArray::number(image->width()) +
                                ",\"height\":" + QByteArray::number(image->height()) +
                                ",\"bytes\":" + QByteArray::number(project.bytes.size()) +
                                ",\"settings\":" + LocalProjectLoader::settingsJson(project.settings) + "}";
        printLine(stdout, QString::fromUtf8(json));
        return 0;
    } catch (...) {
        printLine(stderr, options.inputs.front() + QStringLiteral(": ") + messageOf(std::current_exception()));
        return 1;
    }
}

int sampleCommand(const CliOptions& options)
{
    if (!options.inputs.isEmpty()) throw UsageError(QStringLiteral("sample takes no input"));
    if (options.output.isEmpty()) throw UsageError(QStringLiteral("sample needs -o OUTPUT.png"));
    if (QFileInfo(options.output).suffix().toLower() != QStringLiteral("png")) {
        throw UsageError(QStringLiteral("the sample \"%1\" must end in .png").arg(options.output));
    }
    Outcome outcome;
    try {
        writeFile(options.output, PngEncoder::encode(drawSamplePoster()));
        outcome.written = options.output;
    } catch (...) {
        outcome.failure = messageOf(std::current_exception());
    }
    return report({options.output}, {outcome}, options.quiet);
}
