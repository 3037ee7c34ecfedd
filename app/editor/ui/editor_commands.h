#pragma once

#include "editor/state/editor_actions.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QKeySequence;
class QWidget;

namespace pexiltrove {

class BatchDialog;
class EditorPageCubit;
struct EditorPageState;

// The keys of a command: the first is the one the tooltips name, the others
// are the platform's standard alternates (Ctrl+Y for redo where it has it).
QList<QKeySequence> commandKeys(QKeySequence primary, int standardKey = 0);

// The page's commands as actions. The toolbar, the options menu, the menu bar
// and the shortcuts all trigger these, so they share one enabled rule each:
// nothing while a command runs, undo and redo by the history, save and export
// only with an image.
class EditorCommands final {
    Q_DECLARE_TR_FUNCTIONS(EditorCommands)

public:
    // The shortcuts live on `page`, active anywhere in its window.
    EditorCommands(EditorPageCubit& editor, QWidget* page);
    ~EditorCommands();

    void setState(const EditorPageState& state);
    // The commands that views start directly (the canvas's drop, the rail's sample).
    [[nodiscard]] EditorActions& actions() const { return *actions_; }
    // Opens "Apply to images" (or brings the open one forward) with these files added.
    void applyToImages(const QStringList& paths);
    [[nodiscard]] BatchDialog* batchDialog() const;

    QAction* importImage = nullptr;
    QAction* openProject = nullptr;
    QAction* importStyle = nullptr;
    QAction* batch = nullptr;
    QAction* saveProject = nullptr;
    QAction* exportImage = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* paste = nullptr;
    QAction* sample = nullptr;
    QAction* screenshot = nullptr;
    QAction* reset = nullptr;

private:
    std::unique_ptr<CubitActions> actions_;
    EditorPageCubit& editor_;
    QWidget* page_;
    QPointer<BatchDialog> batch_;
};

}  // namespace pexiltrove
