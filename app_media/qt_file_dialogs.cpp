/*
 * Asks the user for one path through a QFileDialog and remembers where it was. Opening and saving
 * each set up a new dialog, with its title, filters and last folder, then hand it to the same
 * coroutine, which shows it and suspends until it finishes. A choice updates the remembered folder
 * for that place; cancelling gives an empty optional and leaves the folder as it was. If the
 * dialog is destroyed during the wait, the caller gets an exception instead.
 */
#include "app_media/qt_file_dialogs.h"

#include "app_core/async/signal_wait.h"
#include "app_media/dialog_folders.h"
#include "app_media/close_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include <stdexcept>

namespace pexiltrove {

namespace {

// Shows the dialog and waits for its answer. The dialog is ours until the
// wait is over (it is not deleted on close, or the answer could be lost with
// it) and goes afterwards; one destroyed from outside ends the wait with a failure.
QCoro::Task<std::optional<QString>> run(QFileDialog* dialog, DialogPlace place)
{
    // The dialog can be destroyed during the wait, for example with its parent, so after the
    // co_await only this guard is used, not the raw pointer.
    const QPointer<QFileDialog> guard(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    SignalWait finished(dialog, &QDialog::finished);
    const auto answer = co_await finished;
    if (!guard || !answer) throw std::runtime_error("The file dialog closed without an answer.");
    // The selection is read before the dialog is closed; a rejected dialog yields an empty list,
    // which becomes the empty optional below.
    const QStringList chosen = std::get<0>(*answer) == QDialog::Accepted ? guard->selectedFiles() : QStringList();
    closeDialog(guard);
    if (chosen.isEmpty() || chosen.front().isEmpty()) co_return std::nullopt;
    DialogFolders::remember(place, chosen.front());
    co_return chosen.front();
}

QString title(DialogPlace place, bool saving)
{
    switch (place) {
    case DialogPlace::Import: return QCoreApplication::translate("QtFileDialogs", "Import image");
    case DialogPlace::Project:
        return saving ? QCoreApplication::translate("QtFileDialogs", "Save project") : QCoreApplication::translate("QtFileDialogs", "Open project");
    case DialogPlace::Export: return QCoreApplication::translate("QtFileDialogs", "Save image");
    case DialogPlace::Picture: return QCoreApplication::translate("QtFileDialogs", "Choose backdrop picture");
    case DialogPlace::Style:
        return saving ? QCoreApplication::translate("QtFileDialogs", "Export style") : QCoreApplication::translate("QtFileDialogs", "Import style");
    }
    return {};
}

}  // namespace

QStringList QtFileDialogs::nameFilters(const std::vector<FileTypeGroup>& groups)
{
    QStringList filters;
    for (const FileTypeGroup& group : groups) {
        QStringList patterns;
        for (const QString& extension : group.extensions) patterns.append(QStringLiteral("*.") + extension);
        // The two-argument arg fills both places in one pass, so a label that itself contains %2
        // is left as it is.
        filters.append(QStringLiteral("%1 (%2)").arg(group.label, patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(DialogPlace place, std::vector<FileTypeGroup> groups)
{
    auto* dialog = new QFileDialog(parent_);
    dialog->setWindowTitle(title(place, false));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(nameFilters(groups));
    dialog->setDirectory(DialogFolders::folder(place));
    auto running = run(dialog, place);
    co_return co_await running;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(DialogPlace place, std::vector<FileTypeGroup> groups,
                                                            QString suggestedName)
{
    auto* dialog = new QFileDialog(parent_);
    dialog->setWindowTitle(title(place, true));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(nameFilters(groups));
    // A name typed without an extension gets the first one of the first group: with png there,
    // shot is saved as shot.png. The checks keep front() off an empty list.
    if (!groups.empty() && !groups.front().extensions.isEmpty()) dialog->setDefaultSuffix(groups.front().extensions.front());
    dialog->setDirectory(DialogFolders::folder(place));
    dialog->selectFile(suggestedName);
    auto running = run(dialog, place);
    co_return co_await running;
}

}  // namespace pexiltrove
