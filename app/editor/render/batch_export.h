#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/editor_settings.h"
#include "editor/model/export_format.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pexiltrove {

// One look applied to many image files, on worker threads: each image is
// read, composed and written by replace-by-rename, so a cancelled or failed
// one leaves nothing behind and a written one is whole.
class BatchExport final {
public:
    // The output of each input in `folder`, named like the editor's exports.
    // A name already used in the batch or, unless `replace`, by a file in the
    // folder gets "-2", "-3", … instead.
    static QStringList outputsFor(const QStringList& inputs, const QString& folder, ExportFormat format, bool replace);
    // The outputs of `inputs` that would replace a file already there.
    static int existingOutputs(const QStringList& inputs, const QString& folder, ExportFormat format);
    // The settings an image of the batch is composed with: the look as it
    // is, the framing (crop, turns) of a new image.
    static EditorSettings settingsForNewImage(const EditorSettings& settings);

    // Starts at once, `jobs` images at a time. The future's progress counts
    // finished images; cancelling it lets the running ones finish and starts no other.
    BatchExport(QStringList inputs, QStringList outputs, EditorSettings settings, ExportFormat format,
                ImageHandle picture, ExportOptions options = {}, int jobs = 2);
    ~BatchExport();

    [[nodiscard]] QFuture<void> future() const { return future_; }
    void cancel() { future_.cancel(); }

    // After the future finished: why each input failed (empty: written, or
    // never started when cancelled — `written` tells).
    struct Result {
        QString input;
        QString output;
        bool written = false;
        QString failure;
    };
    [[nodiscard]] std::vector<Result> results() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    QFuture<void> future_;
};

}  // namespace pexiltrove
