#pragma once

#include "editor/model/export_format.h"

#include <QCoroTask>

#include <memory>

class QWidget;

namespace pexiltrove {

class EditorPageCubit;

// The export button's command: nothing without an image or while busy; else
// the open gesture is committed, the dialog shown (and awaited, never run in
// a nested loop), and the choice exported. With `remembered`, the dialog opens
// at the scale and qualities chosen last and keeps the new ones there (the
// format starts at PNG each time).
QCoro::Task<> showExportDialog(QWidget* parent, EditorPageCubit& editor,
                               std::shared_ptr<ExportOptions> remembered = nullptr);

}  // namespace pexiltrove
