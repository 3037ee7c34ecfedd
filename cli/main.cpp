// pexiltrove-cli: the composer's library, without a window.
#include "cli/cli_commands.h"
#include "cli/clipboard_server.h"
#include "cli/command_line.h"
#include "cli/decoder_noise_filter.h"
#include "cli/redact_option.h"
#include "cli/settings_options.h"
#include "editor/data/style_library.h"
#include "app_core/format_error.h"
#include "app_core/io/file_io.h"
#include "editor/text/text_recognition.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace pexiltrove {
namespace {

// Returns the exit code for a wrong call, 2, so that a caller can print and leave in one
// statement. Failures that are not the call's fault end with 1 instead, as for a style that cannot
// be resolved.
int usageError(const QString& problem)
{
    std::fprintf(stderr, "pexiltrove-cli: %s\nUsage: pexiltrove-cli %s ... (see pexiltrove-cli --help)\n",
                 problem.toUtf8().constData(), commandNames().join(QLatin1Char('|')).toUtf8().constData());
    return 2;
}

// Help names the program as it is known, not by the path it was run from.
QString withProgramName(QString help, const QString& path)
{
    const QString usage = QStringLiteral("Usage: ");
    // Only a path directly after "Usage: " is replaced. Help that opens in another way comes back
    // unchanged.
    if (help.startsWith(usage + path)) help.replace(usage.size(), path.size(), QStringLiteral("pexiltrove-cli"));
    return help;
}

// The edits that turn `a` into `b` (insertions, deletions, replacements).
int editDistance(const QString& a, const QString& b)
{
    // One row of the distance table is enough. Before round i, row[j] holds the edits from the
    // first i - 1 letters of a to the first j letters of b; at the start a's part is empty, so
    // that is j insertions.
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Keeps the previous round's value from one column to the left, which the loop has
        // overwritten by the time the next column needs it.
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            // The three candidates are a deletion, an insertion, and a replacement that costs
            // nothing when the letters match. For "sett" against "set" the last cell is the least
            // of 0 + 1, 2 + 1 and 1 + 0, so the distance is 1.
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// " Did you mean --set?" for an option a letter or two off one of ours.
QString suggestion(const QStringList& unknown, const QList<QCommandLineOption>& options)
{
    // Parsing can also fail without an unknown name, as when an option lacks its value; the error
    // text then stands alone. With several unknown names only the first gets a suggestion.
    if (unknown.isEmpty()) return {};
    QString best;
    // Starting at 3 admits distances up to 2. The comparison below is strict, so among equally
    // close names the first in the options' order wins.
    int closest = 3;
    for (const QCommandLineOption& option : options) {
        for (const QString& name : option.names()) {
            // One-letter names are left out, as they are within two edits of any two-letter typo:
            // "ab" would otherwise suggest "o".
            if (name.size() < 2) continue;
            const int distance = editDistance(unknown.front(), name);
            if (distance < closest) {
                closest = distance;
                best = name;
            }
        }
    }
    return best.isEmpty() ? QString() : QStringLiteral(" Did you mean --%1?").arg(best);
}

// A standard descriptor (0 to 2) that came closed would be the next file or
// pipe this process makes — the stderr filter's pipe read as standard input,
// an output's temporary file written as standard output. Each one closed is
// taken by /dev/null, read-only: nothing to read, and writing fails as it did.
void openStandardDescriptors()
{
    // Goes upwards because open returns the lowest free descriptor: with the lower ones already
    // filled, /dev/null normally lands on fd itself and just stays open there. The dup2 is for the
    // case where it lands elsewhere.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Qt's own warnings (a decoder's complaint, a missing runtime folder) are not
// for the user of a command: the tool reports failures in its own words.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug messages are dropped here along with warnings, and so are the decoder lines that the
    // stderr filter hands to qDebug.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

}  // namespace
}  // namespace pexiltrove

using namespace pexiltrove;

namespace {

// A whole number from `min` to `max` when the option is given, else `otherwise`;
// anything else is a usage error, in the one message every integer option has.
int integerOption(const QCommandLineParser& parser, OptionId id, int min, int max, int otherwise)
{
    if (!parser.isSet(longName(id))) return otherwise;
    bool ok = false;
    const int value = parser.value(longName(id)).toInt(&ok);
    if (ok && value >= min && value <= max) return value;
    QString range = QStringLiteral("a number from %1 to %2").arg(min).arg(max);
    if (max > min && max - min <= 2) {  // a short range reads better in full: "1, 2 or 3"
        QStringList each;
        for (int n = min; n < max; ++n) each.append(QString::number(n));
        range = each.join(QStringLiteral(", ")) + QStringLiteral(" or ") + QString::number(max);
    }
    throw UsageError(QStringLiteral("%1 takes %2").arg(spelled(id), range));
}

// The options' values, each checked; UsageError for the first that is wrong.
CliOptions readOptions(const QCommandLineParser& parser, const QStringList& inputs)
{
    using O = OptionId;
    const auto given = [&parser](OptionId id) { return parser.isSet(longName(id)); };
    const auto value = [&parser](OptionId id) { return parser.value(longName(id)); };
    CliOptions options;
    options.inputs = inputs;
    // The options taken as they are written.
    const std::pair<OptionId, QString CliOptions::*> texts[] = {
        {O::Output, &CliOptions::output},   {O::OutDir, &CliOptions::outDir}, {O::Format, &CliOptions::format},
        {O::OutName, &CliOptions::outName}, {O::From, &CliOptions::from},     {O::Name, &CliOptions::name},
        {O::Annotate, &CliOptions::annotate}};
    for (const auto& [id, member] : texts) options.*member = value(id);
    const std::pair<OptionId, bool CliOptions::*> switches[] = {
        {O::Quiet, &CliOptions::quiet}, {O::Overwrite, &CliOptions::overwrite}, {O::Copy, &CliOptions::copy},
        {O::RedactPrivate, &CliOptions::redactPrivate}, {O::Boxes, &CliOptions::boxes}};
    for (const auto& [id, member] : switches) options.*member = given(id);
    if (given(O::RedactWords)) {
        // Each image is searched for them as for any private text.
        const QString file = value(O::RedactWords);
        try {
            options.ownWords = PrivateText::OwnWords::fromText(QString::fromUtf8(readFileLimited(file, 1 << 20, QStringLiteral("The list is over 1 MB."))));
        } catch (const FormatError& error) {
            throw FormatError(file + QStringLiteral(": ") + error.message());
        }
        options.redactPrivate = true;
    }
    for (const QString& redact : parser.values(longName(O::Redact))) {
        const std::optional<Annotation> redaction = parseRedaction(redact);
        if (!redaction) throw UsageError(QStringLiteral("--redact takes X,Y,W,H in pixels, then :solid or :pixels if you like"));
        options.redactions.push_back(*redaction);
    }
    ExportOptions& exported = options.exportOptions;
    options.jobs = integerOption(parser, O::Jobs, 1, 64, options.jobs);
    exported.scale = integerOption(parser, O::Scale, 1, ExportOptions::kMaxScale, exported.scale);
    exported.jpegQuality = integerOption(parser, O::JpegQuality, 1, 100, exported.jpegQuality);
    if (given(O::Colour)) {
        const QString colour = value(O::Colour);
        if (colour != QStringLiteral("srgb") && colour != QStringLiteral("keep")) {
            throw UsageError(QStringLiteral("--colour takes srgb or keep"));
        }
        exported.keepWideColour = colour == QStringLiteral("keep");
    }
    exported.webpQuality = integerOption(parser, O::WebpQuality, 1, ExportOptions::kLossless, exported.webpQuality);
    if (given(O::Combine)) {
        const QString combine = value(O::Combine);
        const QStringList arrangements{QStringLiteral("row"), QStringLiteral("column"), QStringLiteral("grid")};
        if (!arrangements.contains(combine)) throw UsageError(QStringLiteral("--combine takes row, column or grid"));
        options.combine = true;
        options.settings.arrangement = arrangements.indexOf(combine);
    }
    if (given(O::Gap)) {
        if (!options.combine) throw UsageError(QStringLiteral("--gap goes with --combine"));
        bool ok = false;
        const double gap = value(O::Gap).toDouble(&ok);
        if (!ok || !(gap >= 0.0 && gap <= 0.1)) throw UsageError(QStringLiteral("--gap takes a number from 0 to 0.1"));
        options.settings.gap = gap;
    }
    options.picture = value(O::Picture);
    if (!options.picture.isEmpty()) options.settings.backdrop = std::int64_t(BackdropKind::Picture);
    return options;
}

// The command the arguments name, run to its end.
int runCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Styles images into compositions and renders Pexiltrove projects, without a window.\n\n"
        "Commands:\n") + commandsHelp() + QStringLiteral("\n"
        "Settings for --set KEY=VALUE (backdrop: colours, picture or blurred, or 0, 1, 2;\n"
        "rotation: none, right, half or left, or 0 to 3, or 90, 180, 270;\n"
        "arrangement: row, column or grid, or 0 to 2):\n") + settingsKeysHelp());
    parser.addHelpOption();
    parser.addVersionOption();
    QStringList names = commandNames();
    const QString last = names.takeLast();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("%1 or %2").arg(names.join(QStringLiteral(", ")), last));
    const QList<QCommandLineOption> everyOption = commandLineOptions();
    parser.addOptions(everyOption);
    if (!parser.parse(arguments)) return usageError(parser.errorText() + suggestion(parser.unknownOptionNames(), everyOption));
    if (parser.isSet(QStringLiteral("help"))) {
        const QStringList asked = parser.positionalArguments();
        const CliCommand* about = asked.isEmpty() ? nullptr : cliCommand(asked.front());
        const QString help = about ? commandHelp(*about) : parser.helpText();
        std::fputs(withProgramName(help, arguments.front()).toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("pexiltrove-cli %s\n", PEXILTROVE_VERSION);
        return 0;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return usageError(QStringLiteral("no command given"));
    const QString command = positional.takeFirst();
    const CliCommand* known = cliCommand(command);
    if (!known) return usageError(QStringLiteral("unknown command \"%1\"").arg(command));
    for (const OptionRow& row : optionTable()) {
        if (!parser.isSet(longName(row.id))) continue;
        if (const std::optional<QString> refused = refusal(*known, row.id)) return usageError(*refused);
    }

    try {
        CliOptions options = readOptions(parser, positional);
        options.settingsOptions = settingsOptionsInOrder(arguments);
        if (const auto problem = resolveStyles(options.settingsOptions, StyleLibrary::folder())) {
            if (problem->usage) return usageError(problem->message);
            std::fprintf(stderr, "%s\n", problem->message.toUtf8().constData());
            return 1;
        }
        for (const SettingsOption& option : options.settingsOptions) {
            if (const auto problem = applySettingsOption(options.settings, option)) return usageError(*problem);
        }
        return known->run(options);
    } catch (const UsageError& error) {
        return usageError(QString::fromUtf8(error.what()));
    } catch (const FormatError& error) {
        // A file an option names could not be read.
        std::fprintf(stderr, "pexiltrove-cli: %s\n", error.message().toUtf8().constData());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    pexiltrove::TextRecognition::startWithOneEngineThread(argv);
    openStandardDescriptors();
    // Must come before the filter. Qt's default handler can write debug messages to stderr, which
    // is the pipe from then on, so a libpng line passed to qDebug would come round to the reader
    // again.
    qInstallMessageHandler(quietQt);
    filterDecoderNoise();
    // Branches off before the offscreen platform is set, as the server has to reach the session's
    // real display and makes its own QGuiApplication. The count of 3 guarantees the argv[2] that
    // serve reads as its file.
    if (argc == 3 && std::string_view(argv[1]) == ClipboardServer::kCommand) return ClipboardServer::serve(argc, argv);
    // No window: the offscreen platform unless the caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes "-style" and "--style" for itself and drops them from its
    // arguments; ours are read from argv as given, and Qt is given the rest.
    QStringList arguments;
    // Holds pointers into argv, not copies. For "compose a.png --style dusk -o b.png", arguments
    // gets every word while this gets the program, compose, a.png, -o and b.png, five in all.
    std::vector<char*> forQt;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
        const std::string_view argument(argv[i]);
        // The value is skipped together with its option. A --style at the very end has no value to
        // take; it stays in arguments, where the parser reports what is missing.
        if ((argument == "--style" || argument == "-style") && i + 1 < argc) {
            arguments.append(QString::fromLocal8Bit(argv[++i]));
            continue;
        }
        if (argument.starts_with("--style=") || argument.starts_with("-style=")) continue;
        forQt.push_back(argv[i]);
    }
    // QGuiApplication keeps a reference to the count and uses the array for as long as it lives,
    // so both are locals of main declared before it, and the vector must not grow afterwards.
    int qtArgc = int(forQt.size());
    // Added after counting: argv ends with a null pointer that argc does not include.
    forQt.push_back(nullptr);
    QGuiApplication application(qtArgc, forQt.data());
    QGuiApplication::setApplicationName(QStringLiteral("pexiltrove-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PEXILTROVE_VERSION));

    const int code = runCommand(arguments);
#if defined(__SANITIZE_ADDRESS__)
    return code;  // the sanitizer's leak check runs at a normal exit
#else
    // Every output is whole on disk (synced, renamed) or on a flushed stream
    // by now. Qt's teardown would load the font configuration only to unload
    // it, a twentieth of a second on every run: the process ends here.
    std::fflush(stdout);
    // _Exit runs no atexit handlers, so the filter's own restore would be skipped and the last
    // error lines could be lost in the pipe. stdout is flushed by hand above for the same reason.
    endDecoderNoiseFilter();
    std::_Exit(code);
#endif
}
