#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <span>

namespace pexiltrove {

struct EditorPageState;

// Every command a user starts from the window, listed once: the actions, the
// toolbar, the menus, the shortcuts and the keyboard help all read this table.
enum class Command {
    ImportImage,
    Screenshot,
    OpenProject,
    SaveProject,
    ExportImage,
    CopyImage,
    Batch,
    SaveStyle,
    ImportStyle,
    Undo,
    Redo,
    Paste,
    PasteBeside,
    Crop,
    FindPrivateText,
    CopyRedacted,
    CopyText,
    Sample,
    Reset,
    Quit,
};

// When a command takes input (from the page's state; Quit always).
enum class CommandEnabled { Import, Options, Undo, Redo, Save, Export, Always };

struct CommandRow {
    Command command;
    const char* id;       // the action's data: a stable name for tests and scripts
    const char* text;     // the label (menus, icon buttons' accessible names), in the context "EditorCommands"
    const char* button;   // the label of its toolbar button with text, or null
    const char* icon;     // its icon where a button shows one (a Material icon's name), or null
    QKeyCombination key;  // the key the tooltips and the keyboard help name, or none
    QKeySequence::StandardKey alternates;  // the platform's own keys too (UnknownKey: none)
    CommandEnabled enabled;
    bool keyInTooltip;  // a button's tooltip names the key: "Undo (Ctrl+Z)"
    const char* help;   // the keyboard help's line for a command with a key (English, as the README)
};

std::span<const CommandRow> commandTable();
const CommandRow& commandRow(Command command);

// The row's label, translated.
QString commandText(const CommandRow& row);
// The label of the row's toolbar button, translated.
QString commandButtonText(const CommandRow& row);
// The row's keys: its own first, then the platform's alternates.
QList<QKeySequence> commandKeys(const CommandRow& row);
// Whether the command takes input in `state`.
bool commandEnabled(const CommandRow& row, const EditorPageState& state);
// The row's tooltip: its label, with its key where the row says so.
QString commandTooltip(const CommandRow& row);

// The keyboard help as a Markdown table ("| Ctrl+O | Import an image |"), one
// row a command with a key, in the table's order; the README holds it as is.
QString keyboardHelpMarkdown();

}  // namespace pexiltrove
