#pragma once

#include "editor/state/editor_page_state.h"

#include <QCoreApplication>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace pexiltrove {

class EditorCommands;
class ElidedLabel;

// The page's top bar: the wordmark, the document's title, Import and the
// options menu, undo / redo / save, and "Export image". Its buttons trigger
// the page's commands and follow their enabled state.
class Toolbar final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(Toolbar)

public:
    static constexpr int kHeight = 76;

    Toolbar(const EditorCommands& commands, QWidget* parent = nullptr);

    void setState(const EditorPageState& state);

    [[nodiscard]] ElidedLabel* title() const { return title_; }
    [[nodiscard]] QPushButton* importButton() const { return import_; }
    [[nodiscard]] QToolButton* optionsButton() const { return options_; }
    [[nodiscard]] QToolButton* undoButton() const { return undo_; }
    [[nodiscard]] QToolButton* redoButton() const { return redo_; }
    [[nodiscard]] QToolButton* saveButton() const { return save_; }
    [[nodiscard]] QPushButton* exportButton() const { return export_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ElidedLabel* title_ = nullptr;
    QPushButton* import_ = nullptr;
    QToolButton* options_ = nullptr;
    QToolButton* undo_ = nullptr;
    QToolButton* redo_ = nullptr;
    QToolButton* save_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace pexiltrove
