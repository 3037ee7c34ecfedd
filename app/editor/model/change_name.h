#pragma once

#include "editor/model/editor_settings.h"

#include <QString>

namespace pexiltrove {

// What a change from `from` to `to` did, as the Undo and Redo commands name it:
// "Padding", "Crop", or "Style" when several parts of the look changed at once.
// Empty when nothing changed.
QString changeName(const EditorSettings& from, const EditorSettings& to);

}  // namespace pexiltrove
