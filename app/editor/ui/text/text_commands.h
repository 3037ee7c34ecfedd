#pragma once

#include <QCoroTask>
#include <QRectF>

class QWidget;

namespace pexiltrove {

class EditorPageCubit;

// "Find private text…": reads the picture's text (a progress dialog, Cancel
// stops it), lists what is private in it, and redacts what the user keeps
// checked, as one step to undo.
QCoro::Task<> findPrivateText(QWidget* window, EditorPageCubit& editor);

// "Copy text": the picture's text, or that inside `area` (source pixels; empty:
// all of it), on the clipboard as plain text, a line each.
QCoro::Task<> copyText(QWidget* window, EditorPageCubit& editor, QRectF area);

}  // namespace pexiltrove
