#pragma once

#include "editor/state/editor_actions.h"
#include "editor/ui/command_table.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QKeySequence;
class QWidget;

namespace pexiltrove {

class BatchDialog;
class EditorPageCubit;
struct EditorPageState;

// The page's commands as actions, made from the command table. The toolbar,
// the options menu, the menu bar and the shortcuts all trigger these, so they
// share one enabled rule each: nothing while a command runs, undo and redo by
// the history, save and export only with an image.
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
    // The action of `command` (none for Quit, which the window's menu bar owns).
    [[nodiscard]] QAction* action(Command command) const;
    // "Styles": save, import, and each saved style to apply; reachable from
    // the menu bar and the options menu however narrow the window.
    [[nodiscard]] QMenu* stylesMenu(QWidget* parent) const;

    // Starts cropping on the canvas (the page's to do: the canvas is its view).
    std::function<void()> onCrop;
    // The box the user has picked up on the canvas (source pixels), or none: what Copy text reads.
    std::function<QRectF()> selectedArea;

private:
    std::unique_ptr<CubitActions> actions_;
    EditorPageCubit& editor_;
    QWidget* page_;
    QPointer<BatchDialog> batch_;
    // The export dialog's scale and qualities, as last chosen in this window.
    std::shared_ptr<ExportOptions> lastExport_ = std::make_shared<ExportOptions>();
    std::vector<std::pair<Command, QAction*>> byCommand_;  // in the table's order
};

}  // namespace pexiltrove
