#include "editor/ui/editor_commands.h"

#include "editor/state/editor_page_cubit.h"
#include "editor/ui/export/batch_dialog.h"
#include "editor/ui/export/show_export_dialog.h"
#include "editor/ui/page_view_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

namespace pexiltrove {

EditorCommands::EditorCommands(EditorPageCubit& editor, QWidget* page)
    : actions_(std::make_unique<CubitActions>(editor)), editor_(editor), page_(page)
{
    EditorActions& actions = *actions_;
    const auto run = [this, &actions, &editor, page = QPointer<QWidget>(page)](Command command) {
        switch (command) {
        case Command::ImportImage: actions.importImage(); break;
        case Command::Screenshot: actions.takeScreenshot(); break;
        case Command::OpenProject: actions.openProject(); break;
        case Command::SaveProject: actions.saveProject(); break;
        case Command::ExportImage: {
            if (!page) return;
            auto showing = showExportDialog(page->window(), editor);
            (void)showing;
            break;
        }
        case Command::CopyImage: {
            auto copying = editor.exportImage(ExportTarget::Copy);
            (void)copying;
            break;
        }
        case Command::Batch: applyToImages({}); break;
        case Command::ImportStyle: actions.importStyle(); break;
        case Command::Undo: editor.undo(); break;
        case Command::Redo: editor.redo(); break;
        case Command::Paste: actions.paste(); break;
        case Command::Sample: actions.sample(); break;
        case Command::Reset: editor.reset(); break;
        case Command::Quit: break;
        }
    };
    for (const CommandRow& row : commandTable()) {
        if (row.command == Command::Quit) continue;
        auto* action = new QAction(commandText(row), page);
        action->setData(QString::fromLatin1(row.id));
        action->setShortcuts(commandKeys(row));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(commandTooltip(row));
        QObject::connect(action, &QAction::triggered, page, [run, command = row.command] { run(command); });
        page->addAction(action);
        byCommand_.emplace_back(row.command, action);
    }
    action(Command::ImportStyle)->setVisible(editor.styles() != nullptr);
    setState(editor.state());
}

EditorCommands::~EditorCommands() = default;

BatchDialog* EditorCommands::batchDialog() const
{
    return batch_;
}

void EditorCommands::applyToImages(const QStringList& paths)
{
    if (!batch_) {
        batch_ = new BatchDialog(editor_, page_->window());
        batch_->setAttribute(Qt::WA_DeleteOnClose);
    }
    batch_->addFiles(paths);
    batch_->show();
    batch_->raise();
    batch_->activateWindow();
}

QAction* EditorCommands::action(Command command) const
{
    for (const auto& [which, action] : byCommand_) {
        if (which == command) return action;
    }
    return nullptr;
}

void EditorCommands::setState(const EditorPageState& state)
{
    for (const auto& [command, action] : byCommand_) action->setEnabled(commandEnabled(commandRow(command), state));
}

}  // namespace pexiltrove
