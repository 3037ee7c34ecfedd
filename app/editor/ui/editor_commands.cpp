/*
 * Turns each row of the command table except Quit into a QAction on the page, and runs the
 * matching command when it is triggered. The constructor builds one lambda that sends a command to
 * the editor, to its CubitActions or to a dialog over the page's window, and connects the actions
 * to it. From then on setState decides what is enabled and how Undo and Redo read: the constructor
 * calls it once, the page again for each new state. The styles menu shows the same Save and Import
 * actions and adds one entry per undamaged saved style.
 */
#include "editor/ui/editor_commands.h"

#include "editor/state/editor_page_cubit.h"
#include "editor/state/editor_styles.h"
#include "editor/state/style_shelf.h"
#include "editor/ui/export/batch_dialog.h"
#include "editor/ui/export/show_export_dialog.h"
#include "editor/ui/page_view_state.h"
#include "editor/ui/rail/style_name_dialog.h"
#include "editor/ui/text/text_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace pexiltrove {

EditorCommands::EditorCommands(EditorPageCubit& editor, QWidget* page)
    : actions_(std::make_unique<CubitActions>(editor)), editor_(editor), page_(page)
{
    EditorActions& actions = *actions_;
    // Copied into each action's connection, so it outlives the constructor: its references bind to
    // the editor and to the object actions_ owns, not to locals. The page is held by a QPointer
    // and tested before its window is asked for.
    const auto run = [this, &actions, &editor, page = QPointer<QWidget>(page)](Command command) {
        switch (command) {
        case Command::ImportImage: actions.importImage(); break;
        case Command::Screenshot: actions.takeScreenshot(); break;
        case Command::OpenProject: actions.openProject(); break;
        case Command::SaveProject: actions.saveProject(); break;
        case Command::ExportImage: {
            if (!page) return;
            auto showing = showExportDialog(page->window(), editor, lastExport_);
            (void)showing;
            break;
        }
        case Command::CopyImage: {
            auto copying = editor.files().exportImage(ExportTarget::Copy);
            (void)copying;
            break;
        }
        case Command::Batch: applyToImages({}); break;
        case Command::SaveStyle: {
            if (!page || !editor.styles()) return;
            askStyleName(page->window(), qsizetype(editor.styles()->shelf().state().entries.size()),
                         [&actions](const QString& name) { actions.saveStyle(name); });
            break;
        }
        case Command::ImportStyle: actions.importStyle(); break;
        case Command::Undo: editor.undo(); break;
        case Command::Redo: editor.redo(); break;
        case Command::Paste: actions.paste(); break;
        case Command::PasteBeside: actions.pasteBeside(); break;
        case Command::Sample: actions.sample(); break;
        case Command::Reset: editor.reset(); break;
        case Command::Crop:
            if (onCrop) onCrop();
            break;
        case Command::FindPrivateText: {
            if (!page) return;
            auto finding = findPrivateText(page->window(), editor);
            (void)finding;
            break;
        }
        case Command::CopyRedacted: {
            if (!page) return;
            auto copying = copyRedacted(page->window(), editor);
            (void)copying;
            break;
        }
        case Command::CopyText: {
            if (!page) return;
            auto copying = copyText(page->window(), editor, selectedArea ? selectedArea() : QRectF());
            (void)copying;
            break;
        }
        // Not reached from an action, since the loop below skips the Quit row.
        case Command::Quit: break;
        }
    };
    for (const CommandRow& row : commandTable()) {
        if (row.command == Command::Quit) continue;
        auto* action = new QAction(commandText(row), page);
        action->setData(QString::fromLatin1(row.id));
        action->setShortcuts(commandKeys(row));
        // Reaches the whole window of the page, but only because addAction below ties the action
        // to the page.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(commandTooltip(row));
        // The page is the connection's context, so no command runs once it is gone.
        QObject::connect(action, &QAction::triggered, page, [run, command = row.command] { run(command); });
        page->addAction(action);
        byCommand_.emplace_back(row.command, action);
    }
    // action() searches byCommand_, so these calls and setState must follow the loop. The table
    // must hold both rows, because the result is used without a null test.
    action(Command::ImportStyle)->setVisible(editor.styles() != nullptr);
    action(Command::SaveStyle)->setVisible(editor.styles() != nullptr);
    setState(editor.state());
}

EditorCommands::~EditorCommands() = default;

// Null before the first use and again after a closed dialog has been deleted, as batch_ is a
// QPointer.
BatchDialog* EditorCommands::batchDialog() const
{
    return batch_;
}

void EditorCommands::applyToImages(const QStringList& paths)
{
    if (!batch_) {
        batch_ = new BatchDialog(editor_, page_->window());
        // Closing the dialog deletes it, which clears batch_, and the next call makes a new one.
        // Until then further calls add their files to the open dialog.
        batch_->setAttribute(Qt::WA_DeleteOnClose);
    }
    batch_->addFiles(paths);
    batch_->show();
    batch_->raise();
    batch_->activateWindow();
}

QMenu* EditorCommands::stylesMenu(QWidget* parent) const
{
    auto* menu = new QMenu(tr("St&yles"), parent);
    menu->setObjectName(QStringLiteral("styles-menu"));
    // Made again each time it opens: the saved styles change from outside too.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        // clear() deletes the style entries, which the menu owns; Save and Import belong to the
        // page, so they survive and can be added again.
        menu->clear();
        menu->addAction(action(Command::SaveStyle));
        menu->addAction(action(Command::ImportStyle));
        const EditorStyles* styles = editor_.styles();
        if (!styles) return;
        const auto& entries = styles->shelf().state().entries;
        if (!entries.empty()) menu->addSeparator();
        for (const StyleLibrary::Entry& entry : entries) {
            if (!entry.style) continue;  // damaged: the rail shows it, with what can be done
            // The path is copied: the entry itself may have left the shelf by the time the user
            // picks it.
            QAction* apply = menu->addAction(entry.style->name, menu, [this, path = entry.path] { actions_->applyStyle(path); });
            // Follows the rule of Save style as it stands when the menu opens.
            apply->setEnabled(action(Command::SaveStyle)->isEnabled());
        }
    });
    return menu;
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
    // Undo and Redo say what they would change: "Undo Padding".
    const auto name = [this](Command command, const QString& text, const QString& changed) {
        const CommandRow& row = commandRow(command);
        // An empty name brings back the table's own text.
        const QString shown = changed.isEmpty() ? commandText(row) : text.arg(changed);
        QAction* named = action(command);
        // The tooltip is built from the same text, so when the text stands both are left alone.
        if (named->text() == shown) return;
        named->setText(shown);
        named->setToolTip(shortcutTooltip(shown, QKeySequence(row.key)));
    };
    name(Command::Undo, tr("Undo %1"), state.undoName);
    name(Command::Redo, tr("Redo %1"), state.redoName);
}

}  // namespace pexiltrove
