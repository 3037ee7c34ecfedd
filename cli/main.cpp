// pexiltrove-cli: the composer's library, without a window.
#include "cli/cli_commands.h"
#include "cli/clipboard_server.h"
#include "cli/decoder_noise_filter.h"
#include "cli/redact_option.h"
#include "cli/settings_options.h"
#include "editor/data/style_library.h"
#include "editor/text/text_recognition.h"

#include <QCommandLineParser>
#include <QRegularExpression>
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

QStringList commandNames()
{
    QStringList names;
    for (const CliCommand& command : cliCommands()) names.append(QString::fromLatin1(command.name));
    return names;
}

// Returns the exit code for a wrong call, 2, so that a caller can print and leave in one
// statement. Failures that are not the call's fault end with 1 instead, as for a style that cannot
// be resolved.
int usageError(const QString& problem)
{
    std::fprintf(stderr, "pexiltrove-cli: %s\nUsage: pexiltrove-cli %s ... (see pexiltrove-cli --help)\n",
                 problem.toUtf8().constData(), commandNames().join(QLatin1Char('|')).toUtf8().constData());
    return 2;
}

// The commands' lines of --help, from the table.
QString commandsHelp()
{
    QString lines;
    for (const CliCommand& command : cliCommands()) {
        const QString call = QStringLiteral("%1 %2").arg(QLatin1String(command.name), QLatin1String(command.arguments)).trimmed();
        // The negative width pads the call on the right to 18 characters, which lines up the help
        // texts. A longer call is not cut; it pushes its own help text further right.
        lines += QStringLiteral("  %1 %2\n").arg(call, -18).arg(QLatin1String(command.help));
    }
    return lines;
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

// The options a command takes: those whose help names it, the settings'
// options where it takes them, and those every command has.
QString commandHelp(const CliCommand& command, const QList<QCommandLineOption>& options)
{
    // These three lists hold names that must match the options' long names and the commands' names
    // in the table. They cover options whose description does not start with the commands it is
    // for, so a new option or command of that kind has to be entered here to show up in the help.
    static const QStringList settingsOptions{"preset", "canvas", "set", "style", "picture"};
    static const QStringList imageless{"inspect", "styles", "watch"};
    static const QStringList drawing{"compose", "render", "watch"};
    const QString name = QString::fromLatin1(command.name);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(command.help));
    parser.addPositionalArgument(name + QLatin1Char(' ') + QString::fromLatin1(command.arguments), QString());
    for (const QCommandLineOption& option : options) {
        const QString description = option.description();
        const qsizetype colon = description.indexOf(QLatin1Char(':'));
        // The words before the description's first colon are compared with the command's name, so
        // the wording of a description decides where its option is listed. "compose --out-dir,
        // watch: ..." splits into compose, --out-dir and watch; a word that is no command's name
        // matches nothing.
        const QStringList namesIt = colon < 0 ? QStringList()
                                              : description.left(colon).split(QRegularExpression(QStringLiteral("[ ,]+")));
        // Takes the long name to be the last one, "output" for {o, output}. An option that listed
        // its short name last would miss the comparisons below.
        const QString longName = option.names().last();  // names() is a temporary
        const bool forAll = longName == QStringLiteral("quiet");
        // -o and the qualities belong to the commands that write a file or an image.
        const bool writes = longName == QStringLiteral("output") && !imageless.contains(name);
        const bool quality = longName.endsWith(QStringLiteral("-quality")) && drawing.contains(name);
        const bool forIt = namesIt.contains(name) || writes || quality ||
                           (command.takesSettings && settingsOptions.contains(longName));
        if (forAll || forIt) parser.addOption(option);
    }
    parser.addHelpOption();
    // The command's call is on the usage line; an arguments list would only repeat it.
    const QString help = parser.helpText();
    // Keeps everything up to and including the newline before the "Arguments:" section, which Qt
    // prints after the options. The positional argument added above makes that section exist;
    // without it indexOf would give -1 and the help would come out empty.
    return help.left(help.indexOf(QStringLiteral("\nArguments:")) + 1);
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

// The command the arguments name, run to its end.
int runCommand(const QStringList& arguments)
{
    // Works in stages: parse, answer --help or --version, copy the values into CliOptions with
    // their ranges checked, apply the settings, refuse options the command does not take, then run
    // it. A stage that finds a problem returns the exit code at once, so nothing has been run by
    // then.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Styles images into compositions and renders Pexiltrove projects, without a window.\n\n"
        "Commands:\n") + commandsHelp() + QStringLiteral("\n"
        "Settings for --set KEY=VALUE (backdrop: colours, picture or blurred, or 0, 1, 2;\n"
        "rotation: none, right, half or left, or 0 to 3, or 90, 180, 270;\n"
        "arrangement: row, column or grid, or 0 to 2):\n") + settingsKeysHelp());
    parser.addHelpOption();
    parser.addVersionOption();
    // The last name is taken off so that the list reads "a, b or c" in the help.
    QStringList names = commandNames();
    const QString last = names.takeLast();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("%1 or %2").arg(names.join(QStringLiteral(", ")), last));
    // This one list is parsed, searched for suggestions and filtered for a single command's help.
    // commandHelp reads the start of each description, so rewording one can change which commands
    // show the option.
    const QList<QCommandLineOption> options_ = {
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The file to write."), QStringLiteral("OUTPUT")},
        {QStringLiteral("out-dir"), QStringLiteral("compose: the folder for the outputs, named like the editor's exports."), QStringLiteral("DIR")},
        {QStringLiteral("format"), QStringLiteral("compose --out-dir or -o -: png (default), jpg or webp."), QStringLiteral("FORMAT")},
        {QStringLiteral("out-name"), QStringLiteral("compose --out-dir, watch: the outputs' names, from {name}, {date}, {time} and {style} (default: {name}-zephon)."), QStringLiteral("TEMPLATE")},
        {QStringLiteral("copy"), QStringLiteral("compose: put the result (PNG) on the clipboard, pasteable after the command ends; -o is then optional.")},
        {QStringLiteral("overwrite"), QStringLiteral("compose --out-dir, watch: replace files already there (default: add -2, -3, ...).")},
        {QStringLiteral("scale"), QStringLiteral("compose, render: 1 (default), 2 or 3 output pixels per canvas pixel, drawn sharp."), QStringLiteral("N")},
        {QStringLiteral("webp-quality"), QStringLiteral("WebP: 100 (default) is lossless; 1 to 99 lossy, smaller."), QStringLiteral("N")},
        {QStringLiteral("jpeg-quality"), QStringLiteral("JPEG: 1 to 100 (default 95); lower is smaller."), QStringLiteral("N")},
        {QStringLiteral("colour"), QStringLiteral("compose, render, watch: srgb (default) converts every picture to sRGB; keep draws a picture whose colours sRGB cannot show (Display P3, Adobe RGB...) in Display P3, its profile in the file."), QStringLiteral("srgb|keep")},
        {QStringLiteral("preset"), QStringLiteral("A colour preset by name (cobalt, ice, terracotta, ...), or auto: colours from the image."), QStringLiteral("NAME")},
        {QStringLiteral("canvas"), QStringLiteral("A canvas size: classic, wide, square, portrait, story or large; original: the canvas follows each image, drawn one to one; or for where it goes: social-card, square-post, portrait-post, wide-post, video-thumbnail or slide."), QStringLiteral("NAME")},
        {QStringLiteral("set"), QStringLiteral("A setting by its project key, e.g. padding=0.08, colorA=#FFEEDD, browserFrame=true."), QStringLiteral("KEY=VALUE")},
        {QStringLiteral("combine"), QStringLiteral("compose: the images (2 to 6) as one picture, in a row, a column or a grid, to -o OUTPUT; each card in the same look."), QStringLiteral("row|column|grid")},
        {QStringLiteral("gap"), QStringLiteral("compose --combine: the room between the images, a share of the canvas's shorter side (0 to 0.1, default 0.04)."), QStringLiteral("F")},
        {QStringLiteral("jobs"), QStringLiteral("compose: images worked on at once (default: one per core; fewer when memory is short)."), QStringLiteral("N")},
        {QStringLiteral("style"), QStringLiteral("A style: a .pexiltrove-style file, or the name of a saved style; applied in order with --preset and --set."), QStringLiteral("FILE|NAME")},
        {QStringLiteral("from"), QStringLiteral("style: the project whose look becomes the style."), QStringLiteral("PROJECT")},
        {QStringLiteral("name"), QStringLiteral("style: the style's name (default: the project's file name)."), QStringLiteral("NAME")},
        {QStringLiteral("picture"), QStringLiteral("compose, project: a picture (PNG, JPEG or WebP) for the backdrop; the backdrop becomes it unless --set backdrop says otherwise."), QStringLiteral("FILE")},
        {QStringLiteral("annotate"), QStringLiteral("compose, render, project: objects to draw over the image (arrows, boxes, text, steps…), a JSON file as in docs/project-format.md; for render they take the project's place."), QStringLiteral("FILE")},
        {QStringLiteral("redact"), QStringLiteral("compose, render, project: hide a box of the image (source pixels), burned into it before anything reads it: a flat dark colour, or :pixels for a mosaic of what lies around it. Repeatable."), QStringLiteral("X,Y,W,H[:solid|:pixels]")},
        {QStringLiteral("redact-private"), QStringLiteral("compose, render, project: read the text in each image and redact what is private in it (e-mail and IP addresses, phone, card and account numbers, keys, tokens, links with passwords).")},
        {QStringLiteral("boxes"), QStringLiteral("text: print each word with its box and line, as JSON.")},
        {QStringLiteral("quiet"), QStringLiteral("Print nothing but errors.")},
    };
    parser.addOptions(options_);
    // parse only reports a problem, where Qt's process would print its own text and end the
    // program. That keeps errors in usageError's form with exit code 2, and is why --help and
    // --version are answered by hand below.
    if (!parser.parse(arguments)) return usageError(parser.errorText() + suggestion(parser.unknownOptionNames(), options_));
    if (parser.isSet(QStringLiteral("help"))) {
        const QStringList asked = parser.positionalArguments();
        // Help comes before the check for a missing command, so a bare --help works. With a known
        // command it is that command's help; with an unknown one it falls back to the general
        // text.
        const CliCommand* about = asked.isEmpty() ? nullptr : cliCommand(asked.front());
        const QString help = about ? commandHelp(*about, options_) : parser.helpText();
        std::fputs(withProgramName(help, arguments.front()).toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("pexiltrove-cli %s\n", PEXILTROVE_VERSION);
        return 0;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return usageError(QStringLiteral("no command given"));
    // What remains in positional after this is the command's inputs, in the order given.
    const QString command = positional.takeFirst();

    CliOptions options;
    options.inputs = positional;
    options.output = parser.value(QStringLiteral("output"));
    options.outDir = parser.value(QStringLiteral("out-dir"));
    options.format = parser.value(QStringLiteral("format"));
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    options.outName = parser.value(QStringLiteral("out-name"));
    options.overwrite = parser.isSet(QStringLiteral("overwrite"));
    options.copy = parser.isSet(QStringLiteral("copy"));
    options.from = parser.value(QStringLiteral("from"));
    options.name = parser.value(QStringLiteral("name"));
    options.annotate = parser.value(QStringLiteral("annotate"));
    options.redactPrivate = parser.isSet(QStringLiteral("redact-private"));
    options.boxes = parser.isSet(QStringLiteral("boxes"));
    // May be given several times; the boxes are kept in order, and one that cannot be read stops
    // the whole call rather than leaving its part of the image uncovered.
    for (const QString& given : parser.values(QStringLiteral("redact"))) {
        const std::optional<Annotation> redaction = parseRedaction(given);
        if (!redaction) return usageError(QStringLiteral("--redact takes X,Y,W,H in pixels, then :solid or :pixels if you like"));
        options.redactions.push_back(*redaction);
    }
    if (parser.isSet(QStringLiteral("jobs"))) {
        bool ok = false;
        options.jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
        // toInt gives 0 for text that is no number; ok is checked first, and the same pattern
        // serves the scale and the qualities below.
        if (!ok || options.jobs < 1 || options.jobs > 64) return usageError(QStringLiteral("--jobs takes a number from 1 to 64"));
    }
    if (parser.isSet(QStringLiteral("scale"))) {
        bool ok = false;
        options.exportOptions.scale = parser.value(QStringLiteral("scale")).toInt(&ok);
        if (!ok || options.exportOptions.scale < 1 || options.exportOptions.scale > ExportOptions::kMaxScale) {
            return usageError(QStringLiteral("--scale takes 1, 2 or 3"));
        }
    }
    if (parser.isSet(QStringLiteral("jpeg-quality"))) {
        bool ok = false;
        options.exportOptions.jpegQuality = parser.value(QStringLiteral("jpeg-quality")).toInt(&ok);
        if (!ok || options.exportOptions.jpegQuality < 1 || options.exportOptions.jpegQuality > 100) {
            return usageError(QStringLiteral("--jpeg-quality takes a number from 1 to 100"));
        }
    }
    if (parser.isSet(QStringLiteral("colour"))) {
        const QString colour = parser.value(QStringLiteral("colour"));
        if (colour != QStringLiteral("srgb") && colour != QStringLiteral("keep")) {
            return usageError(QStringLiteral("--colour takes srgb or keep"));
        }
        options.exportOptions.keepWideColour = colour == QStringLiteral("keep");
    }
    if (parser.isSet(QStringLiteral("webp-quality"))) {
        bool ok = false;
        options.exportOptions.webpQuality = parser.value(QStringLiteral("webp-quality")).toInt(&ok);
        if (!ok || options.exportOptions.webpQuality < 1 || options.exportOptions.webpQuality > ExportOptions::kLossless) {
            return usageError(QStringLiteral("--webp-quality takes a number from 1 to 100"));
        }
    }
    if (parser.isSet(QStringLiteral("combine"))) {
        const QString combine = parser.value(QStringLiteral("combine"));
        const QStringList arrangements{QStringLiteral("row"), QStringLiteral("column"), QStringLiteral("grid")};
        if (!arrangements.contains(combine)) return usageError(QStringLiteral("--combine takes row, column or grid"));
        options.combine = true;
        // The position in the list is the stored value: row is 0, column 1 and grid 2, the same
        // numbers the help gives for the arrangement setting. Reordering the list would change the
        // layouts.
        options.settings.arrangement = arrangements.indexOf(combine);
    }
    if (parser.isSet(QStringLiteral("gap"))) {
        // Depends on options.combine, so this block has to stay after the one for --combine.
        if (!options.combine) return usageError(QStringLiteral("--gap goes with --combine"));
        bool ok = false;
        const double gap = parser.value(QStringLiteral("gap")).toDouble(&ok);
        if (!ok || !(gap >= 0.0 && gap <= 0.1)) return usageError(QStringLiteral("--gap takes a number from 0 to 0.1"));
        options.settings.gap = gap;
    }
    if (options.combine && command != QStringLiteral("compose")) return usageError(QStringLiteral("only compose takes --combine"));
    options.picture = parser.value(QStringLiteral("picture"));
    // Set before the settings options are applied, so that an explicit --set backdrop=... can
    // still override it. The picture's own path stays in options.picture.
    if (!options.picture.isEmpty()) options.settings.backdrop = std::int64_t(BackdropKind::Picture);
    // Read from the raw arguments, because the parser groups values by option and loses the order
    // between --preset, --style and --set, which decides what overrides what.
    options.settingsOptions = settingsOptionsInOrder(arguments);
    // Styles are resolved in the list itself before any option is applied. The usage flag
    // separates a wrong call, which gets the usage line and 2, from a failure, which gets its
    // message alone and 1.
    if (const auto problem = resolveStyles(options.settingsOptions, StyleLibrary::folder())) {
        if (problem->usage) return usageError(problem->message);
        std::fprintf(stderr, "%s\n", problem->message.toUtf8().constData());
        return 1;
    }
    for (const SettingsOption& option : options.settingsOptions) {
        if (const auto problem = applySettingsOption(options.settings, option)) return usageError(*problem);
    }
    const CliCommand* known = cliCommand(command);
    // Comes after the value checks, so a call with both a bad --jobs and an unknown command is
    // told about --jobs first.
    if (!known) return usageError(QStringLiteral("unknown command \"%1\"").arg(command));
    // From here on, an option that does not fit the command is an error instead of being ignored.
    // The commands are compared by name, so one that is to take --annotate or --redact must be
    // added to these conditions as well as to the option's description.
    if (!known->takesSettings && (!options.settingsOptions.empty() || !options.picture.isEmpty())) {
        return usageError(QStringLiteral("%1 takes no --preset, --canvas, --set, --style or --picture").arg(command));
    }
    if (!options.annotate.isEmpty() && command != QStringLiteral("compose") && command != QStringLiteral("render") &&
        command != QStringLiteral("project")) {
        return usageError(QStringLiteral("%1 takes no --annotate").arg(command));
    }
    if ((!options.redactions.empty() || options.redactPrivate) && command != QStringLiteral("compose") &&
        command != QStringLiteral("render") && command != QStringLiteral("project")) {
        return usageError(QStringLiteral("%1 takes no --redact or --redact-private").arg(command));
    }
    if (options.boxes && command != QStringLiteral("text")) return usageError(QStringLiteral("only text takes --boxes"));

    try {
        // The command's return value becomes the exit code. A UsageError it throws is reported
        // like the mistakes found above, with 2; other exceptions are not caught here.
        return known->run(options);
    } catch (const UsageError& error) {
        return usageError(QString::fromUtf8(error.what()));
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
