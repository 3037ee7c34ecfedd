/*
 * Holds the fixed table of commands and answers questions about a row: its label, keys, tooltip
 * and whether it takes input now. Callers get a row from commandTable() or commandRow() and pass
 * it back to the other functions, which keep no state. The page's state comes in only through
 * commandEnabled(), which leaves the rules to toolbarEnabled(). Labels are stored as untranslated
 * source text and looked up at each call.
 */
#include "editor/ui/command_table.h"

#include "editor/ui/page_view_state.h"

#include <QCoreApplication>

#include <stdexcept>

namespace pexiltrove {
namespace {

// The mark for a row without a key. Test for it before building a QKeySequence, since the value
// itself is not a key to bind or print.
constexpr QKeyCombination kNoKey{};
using Key = QKeySequence::StandardKey;
using E = CommandEnabled;

// Command, id, label, button label, icon; key, alternates, enabled, key in tooltip, keyboard help.
const CommandRow kRows[] = {
    {Command::ImportImage, "import", QT_TRANSLATE_NOOP("EditorCommands", "Import…"),
     QT_TRANSLATE_NOOP("EditorCommands", "Import"), "add",
     Qt::CTRL | Qt::Key_O, Key::Open, E::Import, false, "Import an image"},
    {Command::Screenshot, "screenshot", QT_TRANSLATE_NOOP("EditorCommands", "Take screenshot…"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Options, false, nullptr},
    {Command::OpenProject, "open", QT_TRANSLATE_NOOP("EditorCommands", "Open project…"), nullptr, nullptr,
     Qt::CTRL | Qt::SHIFT | Qt::Key_O, Key::UnknownKey, E::Options, false, "Open a project"},
    {Command::SaveProject, "save", QT_TRANSLATE_NOOP("EditorCommands", "Save project…"), nullptr, "save",
     Qt::CTRL | Qt::Key_S, Key::Save, E::Save, true, "Save the project"},
    {Command::ExportImage, "export", QT_TRANSLATE_NOOP("EditorCommands", "Export…"),
     QT_TRANSLATE_NOOP("EditorCommands", "Export image"), "ios_share", Qt::CTRL | Qt::Key_E, Key::UnknownKey, E::Export,
     false, "Export (PNG, JPEG or WebP at 1×, 2× or 3×, or copy a PNG)"},
    {Command::CopyImage, "copy", QT_TRANSLATE_NOOP("EditorCommands", "Copy image"), nullptr, "content_copy",
     Qt::CTRL | Qt::SHIFT | Qt::Key_C, Key::Copy, E::Export, true,
     "Copy the image as a full-resolution PNG (Ctrl+C too, where no text field has the focus)"},
    {Command::Batch, "batch", QT_TRANSLATE_NOOP("EditorCommands", "Apply to images…"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Options, false, nullptr},
    {Command::SaveStyle, "save-style", QT_TRANSLATE_NOOP("EditorCommands", "Save style…"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Options, false, nullptr},
    {Command::ImportStyle, "import-style", QT_TRANSLATE_NOOP("EditorCommands", "Import style…"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Options, false, nullptr},
    {Command::Undo, "undo", QT_TRANSLATE_NOOP("EditorCommands", "Undo"), nullptr, "undo",
     Qt::CTRL | Qt::Key_Z, Key::Undo, E::Undo, true, "Undo"},
    {Command::Redo, "redo", QT_TRANSLATE_NOOP("EditorCommands", "Redo"), nullptr, "redo",
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Key::Redo, E::Redo, true,
     "Redo (and the desktop's own alternates, such as Ctrl+Y where it lists one)"},
    {Command::Paste, "paste", QT_TRANSLATE_NOOP("EditorCommands", "Paste image"), nullptr, nullptr,
     Qt::CTRL | Qt::Key_V, Key::Paste, E::Options, false, "Paste an image"},
    {Command::PasteBeside, "paste-beside", QT_TRANSLATE_NOOP("EditorCommands", "Paste beside"), nullptr, nullptr,
     Qt::CTRL | Qt::SHIFT | Qt::Key_V, Key::UnknownKey, E::Export, false,
     "Paste an image beside the ones shown: one picture of several"},
    {Command::Crop, "crop", QT_TRANSLATE_NOOP("EditorCommands", "Crop on canvas"), nullptr, "crop",
     Qt::Key_C, Key::UnknownKey, E::Export, true, "Crop on the canvas (arrow keys move the crop, Enter finishes)"},
    {Command::FindPrivateText, "find-private-text", QT_TRANSLATE_NOOP("EditorCommands", "Find private things…"), nullptr,
     nullptr, kNoKey, Key::UnknownKey, E::Export, false, nullptr},
    {Command::CopyRedacted, "copy-redacted", QT_TRANSLATE_NOOP("EditorCommands", "Copy redacted"), nullptr, nullptr,
     Qt::CTRL | Qt::ALT | Qt::Key_C, Key::UnknownKey, E::Export, false,
     "Copy the image with everything private found in it hidden, for a chat (the project stays as it is)"},
    {Command::CopyText, "copy-text", QT_TRANSLATE_NOOP("EditorCommands", "Copy text"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Export, false, nullptr},
    {Command::Sample, "sample", QT_TRANSLATE_NOOP("EditorCommands", "Open sample image"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Options, false, nullptr},
    {Command::Reset, "reset", QT_TRANSLATE_NOOP("EditorCommands", "Reset all styling"), nullptr, nullptr,
     kNoKey, Key::UnknownKey, E::Options, false, nullptr},
    {Command::Quit, "quit", QT_TRANSLATE_NOOP("EditorCommands", "Quit"), nullptr, nullptr,
     Qt::CTRL | Qt::Key_Q, Key::Quit, E::Always, false, "Quit"},
};

}  // namespace

// The view is over a static array, so it and references into it stay valid as long as the program
// runs. The order of the rows is also the order of the keyboard help.
std::span<const CommandRow> commandTable()
{
    return kRows;
}

// A plain search, as the table is short. A Command added to the enum without a row compiles and
// throws here on its first lookup, so add both together.
const CommandRow& commandRow(Command command)
{
    for (const CommandRow& row : kRows) {
        if (row.command == command) return row;
    }
    throw std::logic_error("a command without a row");
}

QString commandText(const CommandRow& row)
{
    // The context must be the one in the table's QT_TRANSLATE_NOOP marks; under another, the
    // lookup finds nothing and the English text comes back.
    return QCoreApplication::translate("EditorCommands", row.text);
}

QString commandButtonText(const CommandRow& row)
{
    // Without a button label of its own a row uses its menu label: Export gives "Export image",
    // Undo just "Undo".
    return row.button ? QCoreApplication::translate("EditorCommands", row.button) : commandText(row);
}

// The row's own key comes first and the platform's follow in their order. CopyImage gives
// Ctrl+Shift+C and then the platform's Copy keys; a row with neither gives an empty list.
QList<QKeySequence> commandKeys(const CommandRow& row)
{
    QList<QKeySequence> keys;
    if (row.key != kNoKey) keys.append(QKeySequence(row.key));
    if (row.alternates != Key::UnknownKey) {
        for (const QKeySequence& key : QKeySequence::keyBindings(row.alternates)) {
            // The platform often lists the row's own key as well, as with Ctrl+O for Open.
            // Skipping it keeps one command from holding the same shortcut twice.
            if (!keys.contains(key)) keys.append(key);
        }
    }
    return keys;
}

bool commandEnabled(const CommandRow& row, const EditorPageState& state)
{
    const ToolbarEnabled enabled = toolbarEnabled(state);
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // new CommandEnabled value.
    switch (row.enabled) {
    case E::Import: return enabled.import;
    case E::Options: return enabled.options;
    case E::Undo: return enabled.undo;
    case E::Redo: return enabled.redo;
    case E::Save: return enabled.save;
    case E::Export: return enabled.exportImage;
    case E::Always: return true;
    }
    // Reached only by a value outside the enumerators listed above.
    return true;
}

// Names only the row's own key, never the platform's alternates.
QString commandTooltip(const CommandRow& row)
{
    QString text = commandText(row);
    if (!row.keyInTooltip || row.key == kNoKey) return text;
    // The ellipsis goes only when a key is added: "Save project…" is passed on as "Save project"
    // with Ctrl+S, while Import, which does not ask for its key, keeps "Import…". remove() changes
    // the local string in place.
    return shortcutTooltip(text.remove(QStringLiteral("…")), QKeySequence(row.key));
}

QString keyboardHelpMarkdown()
{
    QString table = QStringLiteral("| Keys | Command |\n|---|---|\n");
    for (const CommandRow& row : kRows) {
        // A row needs both a key and a help line to be listed; Take screenshot has neither and is
        // left out.
        if (row.key == kNoKey || !row.help) continue;
        // Portable key names make the table identical on every platform. The help is read as UTF-8
        // because some lines hold signs such as ×. It goes into the cell unescaped, so a help line
        // must not contain a vertical bar.
        table += QStringLiteral("| %1 | %2 |\n")
                     .arg(QKeySequence(row.key).toString(QKeySequence::PortableText), QString::fromUtf8(row.help));
    }
    return table;
}

}  // namespace pexiltrove
