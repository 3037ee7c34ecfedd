#pragma once

#include "app_media/image_source.h"
#include "editor/model/annotation.h"
#include "editor/model/export_format.h"
#include "editor/state/export_target.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QString>

#include <memory>

namespace pexiltrove {

class CommandHost;
class MediaRepository;

// What leaves the editor as a file, and a project that comes back: the
// composition exported (a file, or the clipboard), the work saved as a
// project, a project opened. Each a command of the page's; each says what it did.
class EditorFiles final {
    Q_DECLARE_TR_FUNCTIONS(EditorFiles)

public:
    EditorFiles(CommandHost& page, std::shared_ptr<MediaRepository> media);

    // ("export" itself is a C++ keyword.) `alsoHidden`: redactions burned
    // into this export alone, the project left as it is.
    QCoro::Task<> exportImage(ExportTarget target, ExportOptions options = {}, Annotations alsoHidden = {});
    QCoro::Task<> saveProject();
    // One chosen in the open panel; one at `path` (opened from outside the app).
    QCoro::Task<> openProject();
    QCoro::Task<> openProject(QString path);

private:
    // Decoded on a worker, then opened as it was kept.
    QCoro::Task<> open(ImageSource file);

    CommandHost& page_;
    std::shared_ptr<MediaRepository> media_;
};

}  // namespace pexiltrove
