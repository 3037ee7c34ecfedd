#pragma once

#include "editor/state/editor_page_state.h"

#include <QKeySequence>
#include <QString>

#include <optional>

namespace pexiltrove {

// What the editor page shows, derived from the state alone: plain functions,
// so the rules are checked without a widget.

// The source's name without its last extension, or "Untitled composition".
QString documentTitle(const EditorPageState& state);

// What the preview shows, for a screen reader: "poster.png on a 1600 × 1200
// canvas, gradient background, padding 12%, corners 2.5%, shadow 35%, window
// frame titled Made with care". Empty without an image.
QString compositionDescription(const EditorPageState& state);

// The window title's document name: the source's name, or none.
std::optional<QString> documentName(const EditorPageState& state);
// Whether the window title must follow: the names differ as text (no source, no name).
bool documentNameChanged(const EditorPageState& before, const EditorPageState& after);

// Which toolbar controls take input.
struct ToolbarEnabled {
    bool import = false;
    bool options = false;
    bool undo = false;
    bool redo = false;
    bool save = false;
    bool exportImage = false;
    friend bool operator==(const ToolbarEnabled&, const ToolbarEnabled&) = default;
};
ToolbarEnabled toolbarEnabled(const EditorPageState& state);

// The status bar's line: the error while there is one, else the message,
// after why the work is not being kept when it is not (both as a warning).
struct StatusLine {
    QString text;
    bool isError = false;
    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};
StatusLine statusLine(const EditorPageState& state);

// The body at a width: the rail or the palette strip, and the inspector's width.
struct BodyLayout {
    bool rail = true;
    bool paletteStrip = false;
    int inspectorWidth = 320;
    friend bool operator==(const BodyLayout&, const BodyLayout&) = default;
};
BodyLayout bodyLayout(int width);

// "Undo (Ctrl+Z)": an action and its keys as the platform writes them in its
// menus ("⌘Z" on macOS).
QString shortcutTooltip(const QString& action, const QKeySequence& keys);

}  // namespace pexiltrove
