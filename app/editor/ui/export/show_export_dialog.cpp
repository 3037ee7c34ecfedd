/*
 * Runs the export dialog as a coroutine, from the checks on the editor through the wait for the
 * user to the export itself. Whatever is read after a wait is checked again, because the editor or
 * the dialog may have changed or gone while the coroutine was suspended.
 */
#include "editor/ui/export/show_export_dialog.h"
#include "editor/state/shot_cards.h"

#include "app_core/async/signal_wait.h"
#include "app_media/close_dialog.h"
#include "editor/state/editor_page_cubit.h"
#include "editor/ui/export/export_dialog.h"

#include <QPointer>

namespace pexiltrove {

QCoro::Task<> showExportDialog(QWidget* parent, EditorPageCubit& editor, std::shared_ptr<ExportOptions> remembered)
{
    if (!editor.state().image || editor.state().busy) co_return;
    // The dialog shows and drags the whole image: a quick first frame waits for it.
    if (editor.state().image->isReduced()) {
        auto completing = editor.completeImage();
        co_await completing;
        // The same conditions again, as the image may have been closed, or completing it may have
        // failed, during the wait.
        if (!editor.state().image || editor.state().image->isReduced() || editor.state().busy) co_return;
    }
    const EditorPageState& state = editor.state();
    // A slider still held is committed before anything is exported.
    editor.endGesture();
    // The guarded pointer turns null if the parent window deletes the dialog during the wait
    // below.
    const QPointer<ExportDialog> dialog = new ExportDialog(state.image, state.settings, state.picture, parent);
    if (state.source) dialog->setSourceName(state.source->name);
    dialog->setAnnotations(state.annotations);
    dialog->setCards(cardsOf(state, state.settings));
    if (remembered) {
        dialog->setScale(remembered->scale);
        dialog->setJpegQuality(remembered->jpegQuality);
        dialog->setWebPQuality(remembered->webpQuality);
        dialog->setKeepWideColour(remembered->keepWideColour);
    }
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    SignalWait closing(dialog.data(), &QDialog::finished);
    co_await closing;
    // Destroyed with its window: nothing was chosen.
    if (!dialog) co_return;
    // Choice and options are copied out before the dialog is closed.
    const std::optional<ExportTarget> choice = dialog->choice();
    const ExportOptions options = dialog->options();
    // Kept even when the user cancels, so changed qualities return next time.
    if (remembered) *remembered = options;
    closeDialog(dialog);
    if (!choice) co_return;
    auto exporting = editor.files().exportImage(*choice, options);
    co_await exporting;
}

}  // namespace pexiltrove
