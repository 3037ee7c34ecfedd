/*
 * Builds help texts and refusal messages by walking the commands' table and the options' table on
 * each call, keeping no state between calls. A command's own help and the refusal both ask
 * `takes`, so an option that is listed is not refused. Names and options come out in table order.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>

namespace pexiltrove {

QStringList commandNames()
{
    QStringList names;
    for (const CliCommand& command : cliCommands()) names.append(QString::fromLatin1(command.name));
    return names;
}

QString commandsHelp()
{
    QString lines;
    for (const CliCommand& command : cliCommands()) {
        const QString call = QStringLiteral("%1 %2").arg(QLatin1String(command.name), QLatin1String(command.arguments)).trimmed();
        // The negative width pads on the right: a 10-character call gets 8 spaces, while one over
        // 18 is not cut and pushes its help text along.
        lines += QStringLiteral("  %1 %2\n").arg(call, -18).arg(QLatin1String(command.help));
    }
    return lines;
}

QString commandHelp(const CliCommand& command)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(command.help));
    parser.addPositionalArgument(QString::fromLatin1(command.name) + QLatin1Char(' ') + QString::fromLatin1(command.arguments), QString());
    for (const OptionRow& row : optionTable()) {
        if (command.takes(row.id)) parser.addOption(qtOption(row));
    }
    parser.addHelpOption();
    // The command's call is on the usage line; an arguments list would only repeat it.
    const QString help = parser.helpText();
    // The + 1 keeps the newline before the heading. That heading is printed because of the
    // positional argument added above; without it indexOf gives -1 and the help would be empty.
    return help.left(help.indexOf(QStringLiteral("\nArguments:")) + 1);
}

QList<QCommandLineOption> commandLineOptions()
{
    QList<QCommandLineOption> options;
    for (const OptionRow& row : optionTable()) options.append(qtOption(row));
    return options;
}

std::optional<QString> refusal(const CliCommand& command, OptionId option)
{
    if (command.takes(option)) return std::nullopt;
    // The whole family is named: a command takes all of it or none.
    const OptionSet family = familyOf(option);
    QStringList names;
    for (const OptionRow& row : optionTable()) {
        if (family.has(row.id)) names.append(spelled(row.id));
    }
    const QString last = names.takeLast();
    const QString named = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    // Ends as the last match, so it is read only when the count is exactly one.
    const CliCommand* taker = nullptr;
    int takers = 0;
    for (const CliCommand& other : cliCommands()) {
        if (!other.takes(option)) continue;
        taker = &other;
        ++takers;
    }
    if (takers == 1) return QStringLiteral("only %1 takes %2").arg(QLatin1String(taker->name), named);
    return QStringLiteral("%1 takes no %2").arg(QLatin1String(command.name), named);
}

}  // namespace pexiltrove
