#include "app_media/qt_file_dialogs.h"

#include <QCoroSignal>
#include <QFileDialog>

namespace pexiltrove {

namespace {

QCoro::Task<std::optional<QString>> run(QFileDialog* dialog)
{
    const QPointer<QFileDialog> guard(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    if (!guard || result != QDialog::Accepted) co_return std::nullopt;
    const QStringList chosen = guard->selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) co_return std::nullopt;
    co_return chosen.front();
}

}  // namespace

QStringList QtFileDialogs::nameFilters(const std::vector<FileTypeGroup>& groups)
{
    QStringList filters;
    for (const FileTypeGroup& group : groups) {
        QStringList patterns;
        for (const QString& extension : group.extensions) patterns.append(QStringLiteral("*.") + extension);
        filters.append(QStringLiteral("%1 (%2)").arg(group.label, patterns.join(QLatin1Char(' '))));
    }
    return filters;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(std::vector<FileTypeGroup> groups)
{
    auto* dialog = new QFileDialog(parent_);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(nameFilters(groups));
    auto running = run(dialog);
    co_return co_await running;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(std::vector<FileTypeGroup> groups, QString suggestedName)
{
    auto* dialog = new QFileDialog(parent_);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(nameFilters(groups));
    if (!groups.empty() && !groups.front().extensions.isEmpty()) dialog->setDefaultSuffix(groups.front().extensions.front());
    dialog->selectFile(suggestedName);
    auto running = run(dialog);
    co_return co_await running;
}

}  // namespace pexiltrove
