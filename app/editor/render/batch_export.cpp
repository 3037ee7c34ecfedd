/*
 * Exports many image files with one set of settings on a thread pool of its own. Output paths are
 * chosen beforehand by the static helpers; the constructor then stores what the jobs read,
 * prepares one result slot per input and starts a parallel map over the slot numbers. A job loads,
 * renders and writes its image, then records success or an error text in its slot. No lock guards
 * the slots, so read them only after the future has finished.
 */
#include "editor/render/batch_export.h"

#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"
#include "app_core/io/file_io.h"
#include "app_core/limits.h"
#include "editor/model/editor_settings_fields.h"
#include "editor/render/composition_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

namespace pexiltrove {

// Filled before the map starts; the vectors keep their size afterwards, so a job's reference into
// `results` stays valid.
struct BatchExport::Shared {
    QStringList inputs;
    QStringList outputs;
    EditorSettings settings;
    ExportFormat format;
    ExportOptions options;
    ImageHandle picture;
    std::vector<Result> results;
    // The map walks this vector itself, not a copy, so it has to live as long as the jobs.
    std::vector<int> indices;
    // Declared last and so destroyed first: its destructor waits for its threads while the members
    // above still exist.
    QThreadPool pool;
};

QStringList BatchExport::outputsFor(const QStringList& inputs, const QString& folder, ExportFormat format, bool replace)
{
    QStringList outputs;
    QSet<QString> used;
    const QDir dir(folder);
    for (const QString& input : inputs) {
        const QString name = suggestedExportName(QFileInfo(input).fileName(), format);
        const QString base = QFileInfo(name).completeBaseName();
        const QString suffix = QFileInfo(name).suffix();
        QString candidate = name;
        // `used` counts even with `replace`, or two inputs could share one path: two suggested as
        // shot.png give shot.png and shot-2.png.
        for (int n = 2; used.contains(candidate) || (!replace && QFileInfo::exists(dir.filePath(candidate))); ++n) {
            candidate = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
        }
        used.insert(candidate);
        outputs.append(dir.filePath(candidate));
    }
    return outputs;
}

int BatchExport::existingOutputs(const QStringList& inputs, const QString& folder, ExportFormat format)
{
    // Asked with `replace` on, since otherwise occupied names would be avoided and none counted.
    const QStringList outputs = outputsFor(inputs, folder, format, true);
    return int(std::count_if(outputs.begin(), outputs.end(), [](const QString& path) { return QFileInfo::exists(path); }));
}

EditorSettings BatchExport::settingsForNewImage(const EditorSettings& settings)
{
    return settings.copyWith(freshFraming());
}

BatchExport::BatchExport(QStringList inputs, QStringList outputs, EditorSettings settings, ExportFormat format,
                         ImageHandle picture, ExportOptions options, int jobs)
    : shared_(std::make_shared<Shared>())
{
    Shared& s = *shared_;
    s.inputs = std::move(inputs);
    s.outputs = std::move(outputs);
    s.settings = settingsForNewImage(settings);
    s.format = format;
    s.options = options;
    s.picture = std::move(picture);
    // `outputs` needs an entry for each input, in the same order, as outputsFor() returns them.
    s.results.resize(std::size_t(s.inputs.size()));
    s.indices.resize(s.results.size());
    std::iota(s.indices.begin(), s.indices.end(), 0);
    for (std::size_t i = 0; i < s.results.size(); ++i) {
        s.results[i].input = s.inputs[qsizetype(i)];
        s.results[i].output = s.outputs[qsizetype(i)];
    }
    s.pool.setMaxThreadCount(std::max(jobs, 1));
    // Each job writes only its own result; the shared state outlives the jobs.
    future_ = QtConcurrent::map(&s.pool, s.indices, [shared = shared_](int i) {
        Result& result = shared->results[std::size_t(i)];
        try {
            // As the command line loads a one-off image: no larger than the export needs.
            const ImageHandle image = CompositionExport::loadForExport(
                readFileLimited(result.input, limits::kMaxImageBytes, limits::imageBytesMessage()), shared->settings,
                shared->options);
            writeFileReplacing(result.output, CompositionExport::renderAndEncode(*image, shared->settings, shared->format,
                                                                                 shared->picture.get(), shared->options));
            result.written = true;
        } catch (...) {
            // Caught here so that a failure stays with its image: an exception leaving the job
            // would stop the rest of the map and be rethrown by waitForFinished(), which the
            // destructor calls.
            result.failure = userMessage(std::current_exception());
        }
    });
}

BatchExport::~BatchExport()
{
    future_.cancel();
    future_.waitForFinished();
}

std::vector<BatchExport::Result> BatchExport::results() const
{
    return shared_->results;
}

}  // namespace pexiltrove
