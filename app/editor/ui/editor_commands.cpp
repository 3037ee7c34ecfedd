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

QList<QKeySequence> commandKeys(QKeySequence primary, int standardKey)
{
    QList<QKeySequence> keys{primary};
    if (standardKey != 0) {
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey))) {
            if (!keys.contains(key)) keys.append(key);
        }
    }
    return keys;
}

EditorCommands::EditorCommands(EditorPageCubit& editor, QWidget* page)
    : actions_(std::make_unique<CubitActions>(editor)), editor_(editor), page_(page)
{
    const auto make = [page](const QString& text, const QString& value, QList<QKeySequence> keys,
                             std::function<void()> run) {
        auto* action = new QAction(text, page);
        action->setData(value);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, page, [run = std::move(run)] { run(); });
        page->addAction(action);
        return action;
    };
    EditorActions& actions = *actions_;
    importImage = make(tr("Import…"), QStringLiteral("import"),
                       commandKeys(QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence::Open),
                       [&actions] { actions.importImage(); });
    openProject = make(tr("Open project…"), QStringLiteral("open"),
                       commandKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)), [&actions] { actions.openProject(); });
    importStyle = make(tr("Import style…"), QStringLiteral("import-style"), {}, [&actions] { actions.importStyle(); });
    importStyle->setVisible(editor.styles() != nullptr);
    batch = make(tr("Apply to images…"), QStringLiteral("batch"), {}, [this] { applyToImages({}); });
    saveProject = make(tr("Save project…"), QStringLiteral("save"),
                       commandKeys(QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence::Save),
                       [&actions] { actions.saveProject(); });
    exportImage = make(tr("Export…"), QStringLiteral("export"), commandKeys(QKeySequence(Qt::CTRL | Qt::Key_E)),
                       [&editor, page = QPointer<QWidget>(page)] {
                           if (!page) return;
                           auto showing = showExportDialog(page->window(), editor);
                           (void)showing;
                       });
    undo = make(tr("Undo"), QStringLiteral("undo"),
                commandKeys(QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence::Undo), [&editor] { editor.undo(); });
    redo = make(tr("Redo"), QStringLiteral("redo"),
                commandKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo),
                [&editor] { editor.redo(); });
    paste = make(tr("Paste image"), QStringLiteral("paste"),
                 commandKeys(QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence::Paste), [&actions] { actions.paste(); });
    sample = make(tr("Open sample image"), QStringLiteral("sample"), {}, [&actions] { actions.sample(); });
    screenshot = make(tr("Take screenshot…"), QStringLiteral("screenshot"), {}, [&actions] { actions.takeScreenshot(); });
    reset = make(tr("Reset all styling"), QStringLiteral("reset"), {}, [&editor] { editor.reset(); });

    for (QAction* action : {undo, redo, saveProject}) {
        action->setToolTip(shortcutTooltip(action->text().remove(QStringLiteral("…")), action->shortcut()));
    }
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

void EditorCommands::setState(const EditorPageState& state)
{
    const ToolbarEnabled enabled = toolbarEnabled(state);
    importImage->setEnabled(enabled.import);
    openProject->setEnabled(enabled.options);
    importStyle->setEnabled(enabled.options);
    batch->setEnabled(enabled.options);
    paste->setEnabled(enabled.options);
    sample->setEnabled(enabled.options);
    screenshot->setEnabled(enabled.options);
    reset->setEnabled(enabled.options);
    undo->setEnabled(enabled.undo);
    redo->setEnabled(enabled.redo);
    saveProject->setEnabled(enabled.save);
    exportImage->setEnabled(enabled.exportImage);
}

}  // namespace pexiltrove
