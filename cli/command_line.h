#pragma once

#include "cli/cli_commands.h"
#include "cli/option_table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line shows and refuses, read from the commands' table and
// the options': the names, --help's lines, a command's own help, and why an
// option does not go with a command.
namespace pexiltrove {

QStringList commandNames();
// The commands' lines of --help.
QString commandsHelp();
// A command's own --help: its call, and only the options it takes.
QString commandHelp(const CliCommand& command);
// Every option, for the parser.
QList<QCommandLineOption> commandLineOptions();

// Why `command` refuses `option` ("render takes no --preset, --canvas, ...",
// "only text takes --boxes"), or nothing when it takes it.
std::optional<QString> refusal(const CliCommand& command, OptionId option);

}  // namespace pexiltrove
