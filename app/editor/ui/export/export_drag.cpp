/*
 * Renders the edited picture to PNG, writes it into a fresh temporary folder and offers the file
 * link and the bytes together in a Qt drag. The overloads taking the page state unpack it and
 * forward to the ones taking the parts, and starting a drag finishes rendering before the drag
 * object exists. A folder written for a drag stays in a process-wide list until normal exit. Its
 * name carries the process id, which lets a later run recognise and sweep folders whose process
 * has gone.
 */
#include "editor/ui/export/export_drag.h"

#include "editor/state/shot_cards.h"

#include "app_core/io/file_io.h"
#include "editor/render/composition_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <memory>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace pexiltrove::ExportDrag {
namespace {

// One folder a drag, so every file keeps the export's name; all removed at exit.
std::vector<std::unique_ptr<QTemporaryDir>>& dragFolders()
{
    // Built on the first drag and destroyed at normal process end, when each QTemporaryDir deletes
    // its folder. A killed process skips that, which leaves the work to removeAbandonedFolders.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    return folders;
}

}  // namespace

QMimeData* renderedData(const DecodedImage& image, const EditorSettings& settings, const DecodedImage* picture,
                        const QString& sourceName, ExportOptions options, const Annotations* annotations,
                        const CompositionRenderer::Cards* cards)
{
    // Rendering comes before the folder is made, so a failure here leaves nothing on disk.
    const QByteArray png = CompositionExport::renderAndEncode(image, settings, ExportFormat::Png, picture, options, annotations, cards);
    // Qt replaces the six X's with random letters, so process 4242 might get
    // pexiltrove-drag-4242-aBcDeF. Keep this in step with the pattern in removeAbandonedFolders,
    // or leftovers are no longer recognised.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pexiltrove-drag-%1-XXXXXX")
                                                                         .arg(QCoreApplication::applicationPid()));
    if (!folder->isValid()) throw std::runtime_error("Unable to write the dragged image.");
    const QString path = folder->filePath(suggestedExportName(sourceName.isEmpty() ? QStringLiteral("Untitled") : sourceName,
                                                              ExportFormat::Png));
    // The user's own: the picture may be anyone's business but theirs.
    writeFileReplacing(path, png, 0600);
    // Kept only once the file is written: until here the local pointer owns the folder, and a
    // throw removes it. From here it must outlive the drag, as the receiver may open the link
    // after the drop.
    dragFolders().push_back(std::move(folder));
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

QMimeData* renderedData(const EditorPageState& state)
{
    if (!state.image) throw std::runtime_error("Nothing to drag.");
    // A local is enough, because rendering is finished before the call below returns.
    const CompositionRenderer::Cards cards = cardsOf(state, state.settings);
    return renderedData(*state.image, state.settings, state.picture.get(), state.source ? state.source->name : QString(), {},
                        state.annotations.get(), &cards);
}

bool start(QWidget* source, const EditorPageState& state)
{
    return start(source, state.image, state.settings, state.picture, state.source ? state.source->name : QString(), {},
                 state.annotations, cardsOf(state, state.settings));
}

bool start(QWidget* source, const ImageHandle& image, const EditorSettings& settings, const ImageHandle& picture,
           const QString& sourceName, ExportOptions options, const AnnotationsHandle& annotations,
           const CompositionRenderer::Cards& cards)
{
    if (!image) return false;
    QMimeData* data = nullptr;
    // Override cursors stack, so this one is matched by exactly one restore on the failing path
    // and one on the good path.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        data = renderedData(*image, settings, picture.get(), sourceName, options, annotations.get(), &cards);
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        return false;
    }
    QGuiApplication::restoreOverrideCursor();
    auto* drag = new QDrag(source);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    // A small picture of what goes, under the pointer.
    QImage thumbnail = QImage::fromData(data->data(QStringLiteral("image/png")))
                           .scaled(QSize(160, 160), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Fitted into 160 by 160 with its proportions kept: a 1600×900 picture becomes 160×90, held at
    // its middle, (80, 45).
    drag->setPixmap(QPixmap::fromImage(thumbnail));
    drag->setHotSpot(QPoint(thumbnail.width() / 2, thumbnail.height() / 2));
    return drag->exec(Qt::CopyAction) != Qt::IgnoreAction;
}

int removeAbandonedFolders(const QString& temporaryFolder)
{
    static const QRegularExpression kName(QStringLiteral("^pexiltrove-drag-(\\d+)-[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QDir temporary(temporaryFolder);
    for (const QFileInfo& folder : temporary.entryInfoList({QStringLiteral("pexiltrove-drag-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = kName.match(folder.fileName());
        // Only our own, real folders (not a link planted there), of a process that is gone.
        if (!match.hasMatch() || folder.isSymLink() || folder.ownerId() != ::getuid()) continue;
        // A number too long to parse gives 0, which the next line skips.
        const pid_t pid = pid_t(match.captured(1).toLongLong());
        // Signal 0 delivers nothing and only asks whether the process exists. Ids of 0 or below
        // are ruled out first, since kill would take them as process groups. Only ESRCH proves the
        // process gone; EPERM, for one, means it lives under another user, so the folder stays.
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        // A folder that could not be removed completely is not counted.
        if (QDir(folder.filePath()).removeRecursively()) ++removed;
    }
    return removed;
}

}  // namespace pexiltrove::ExportDrag

