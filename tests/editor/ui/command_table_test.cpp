#include "editor/ui/command_table.h"
#include "editor/ui/canvas/tool_strip.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace pexiltrove {
namespace {

// The README's table of keys is the command table's own: a key changed in
// one is wrong in the other.
TEST(CommandTable, TheReadmesKeyTable_IsTheTables)
{
    QFile readme(QStringLiteral(PEXILTROVE_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString table = keyboardHelpMarkdown();
    // The newlines on both sides make the table start and end on lines of its own, and any other
    // difference in the text between them fails.
    EXPECT_TRUE(text.contains(QStringLiteral("\n") + table + QStringLiteral("\n"))) << "README.md should hold:\n"
                                                                                   << table.toStdString();
}

// A drawing tool's single key is its own: no command has it, no other tool,
// and the README lists them as the table of kinds has them.
TEST(CommandTable, NoToolKeyTakesACommandsKey_TheReadmeListsTheTools)
{
    QSet<QKeySequence> commands;
    for (const CommandRow& row : commandTable()) {
        for (const QKeySequence& key : commandKeys(row)) commands.insert(key);
    }
    QSet<int> tools;
    for (const auto& [tool, key] : ToolStrip::keys()) {
        EXPECT_FALSE(commands.contains(QKeySequence(key))) << QKeySequence(key).toString().toStdString();
        EXPECT_FALSE(tools.contains(key)) << QKeySequence(key).toString().toStdString();
        tools.insert(key);
    }
    QFile readme(QStringLiteral(PEXILTROVE_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString table = ToolStrip::keysMarkdown();
    EXPECT_TRUE(QString::fromUtf8(readme.readAll()).contains(QStringLiteral("\n") + table + QStringLiteral("\n")))
        << "README.md should hold:\n" << table.toStdString();
}

TEST(CommandTable, IdsAndKeys_AreEachOnce_EveryKeyIsInTheHelp)
{
    QSet<QString> ids;
    QSet<QKeySequence> keys;
    for (const CommandRow& row : commandTable()) {
        EXPECT_FALSE(ids.contains(QString::fromLatin1(row.id))) << row.id;
        ids.insert(QString::fromLatin1(row.id));
        // Compares addresses, so the lookup must return the table's own row; a second row for the
        // same command would fail, since one lookup cannot return both.
        EXPECT_EQ(&commandRow(row.command), &row) << row.id;
        for (const QKeySequence& key : commandKeys(row)) {
            EXPECT_FALSE(keys.contains(key)) << row.id << " " << key.toString().toStdString();
            keys.insert(key);
        }
        if (!commandKeys(row).isEmpty()) {
            EXPECT_NE(row.help, nullptr) << row.id;
        }
    }
    EXPECT_EQ(commandTooltip(commandRow(Command::Undo)), QStringLiteral("Undo (Ctrl+Z)"));
    EXPECT_EQ(commandTooltip(commandRow(Command::SaveProject)), QStringLiteral("Save project (Ctrl+S)"));
}

}  // namespace
}  // namespace pexiltrove
