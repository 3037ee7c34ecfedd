#pragma once

#include <QCoroTask>

class QWidget;

namespace pexiltrove {

class EditorPageCubit;

// The export button's command: nothing without an image or while busy; else
// the open gesture is committed, the dialog shown (and awaited, never run in
// a nested loop), and the choice exported.
QCoro::Task<> showExportDialog(QWidget* parent, EditorPageCubit& editor);

}  // namespace pexiltrove
