#pragma once

#include <QCoroTask>
#include <QRectF>

class QWidget;

namespace pexiltrove {

class EditorPageCubit;

// "Find private things…": reads the picture's text (a progress dialog, Cancel
// stops it) and looks for its codes and faces, lists what is private (the
// user's own words too, kept in the list there), and redacts what the user
// keeps checked, as one step to undo.
QCoro::Task<> findPrivateText(QWidget* window, EditorPageCubit& editor);

// "Copy redacted": the picture copied with everything private found in it
// hidden, for a chat; the project stays as it is.
QCoro::Task<> copyRedacted(QWidget* window, EditorPageCubit& editor);

// "Copy text": the picture's text, or that inside `area` (source pixels; empty:
// all of it), on the clipboard as plain text, a line each.
QCoro::Task<> copyText(QWidget* window, EditorPageCubit& editor, QRectF area);

}  // namespace pexiltrove
