#pragma once

#include "cli/option_table.h"
#include "cli/settings_options.h"
#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "app_core/image/decoded_image.h"
#include "editor/model/export_format.h"
#include "editor/text/own_words.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <stdexcept>

namespace pexiltrove {

// A mistake in how the tool was called: exit code 2 with a usage line.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

struct CliOptions {
    QStringList inputs;
    QString output;     // -o
    QString outDir;     // --out-dir
    QString format;     // --format, with --out-dir
    EditorSettings settings;                   // the options applied to the defaults
    std::vector<SettingsOption> settingsOptions;  // the same, to apply per image ("--preset auto")
    QString picture;    // --picture: a backdrop picture's file
    QString annotate;   // --annotate: a JSON file of objects to draw over the image
    Annotations redactions;  // --redact, in the order given: drawn after --annotate's objects
    bool redactPrivate = false;  // --redact-private: private text found in each image is redacted too
    PrivateText::OwnWords ownWords;  // --redact-words: the user's words, private too (with redactPrivate)
    bool boxes = false;          // text --boxes: each word's box as JSON
    QString from;       // style --from PROJECT
    QString name;       // style --name
    bool quiet = false;
    int jobs = 0;       // --jobs; 0: one per core
    ExportOptions exportOptions;  // --scale, --webp-quality
    QString outName;    // --out-name: the template of --out-dir's file names
    bool overwrite = false;  // --overwrite: replace files already in --out-dir
    bool copy = false;       // --copy: the result on the clipboard too
    bool combine = false;    // --combine: the inputs as one picture, arranged by settings.arrangement
};

// Each returns the process's exit code: 0 when every input succeeded, 1 when
// one failed (its message already on stderr). UsageError for bad arguments.
int composeCommand(const CliOptions& options);
int renderCommand(const CliOptions& options);
int projectCommand(const CliOptions& options);
int inspectCommand(const CliOptions& options);
int sampleCommand(const CliOptions& options);
int styleCommand(const CliOptions& options);
// Joins screenshots of a scrolled page into one image.
int stitchCommand(const CliOptions& options);
// Lists the saved styles of `StyleLibrary::folder()`.
int stylesCommand(const CliOptions& options);
// Composes each new image in a folder until interrupted.
int watchCommand(const CliOptions& options);
// The watch itself, its options checked (watch_command.cpp).
int runWatch(const CliOptions& options, ExportFormat format, const ImageHandle& picture, const QString& style);

// Why an output is refused that would write over an input.
QString replacesInputMessage();

// A write that failed: said of the file being written, not of the input it came from.
struct OutputFailure {
    QString path;
    QString message;
};
// Writes `bytes` over `path`; OutputFailure when it cannot.
void writeOutput(const QString& path, const QByteArray& bytes);
// The folder and its parents; what went wrong when it cannot be made.
std::optional<QString> createFolder(const QString& path);

// One command of the tool. The usage line, --help, the command's own help,
// the refusal of an option it does not take and the dispatch all read the
// table, so a new command is one row.
struct CliCommand {
    const char* name;
    const char* arguments;  // what follows the name in --help ("IMAGE...")
    const char* help;       // its line in --help
    OptionSet options;      // those it takes beside kEveryCommand's
    int (*run)(const CliOptions&);

    [[nodiscard]] bool takes(OptionId option) const { return (options | kEveryCommand).has(option); }
};
std::span<const CliCommand> cliCommands();
// The command named `name`, or null.
const CliCommand* cliCommand(const QString& name);

}  // namespace pexiltrove
