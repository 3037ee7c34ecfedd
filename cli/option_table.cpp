/*
 * Keeps the command-line options as rows of constant data and answers questions about them by id.
 * The lookups go through optionRow, which scans the table that optionTable returns, so a name or a
 * value's placeholder is written in one place. spelled and longName turn a row into text for
 * messages and for the parser, and qtOption turns one into the QCommandLineOption that Qt parses
 * with. familyOf reads no row: it tests the id against the option sets declared in the header.
 * Nothing here changes after the table is set up, so the calls may come in any order.
 */
#include "cli/option_table.h"

#include <QStringList>

#include <stdexcept>

namespace pexiltrove {

std::span<const OptionRow> optionTable()
{
    using O = OptionId;
    // Static, because the span returned below, and the references optionRow hands out, point into
    // this array after the call ends. A new OptionId needs a row here, or optionRow throws for it.
    // Its place in the enum is also its bit in OptionSet, which has 32: Quiet, the last of 26,
    // takes bit 25.
    static const OptionRow rows[] = {
        {O::Output, "o", "output", "OUTPUT", "The file to write."},
        {O::OutDir, nullptr, "out-dir", "DIR", "compose: the folder for the outputs, named like the editor's exports."},
        {O::Format, nullptr, "format", "FORMAT", "compose --out-dir or -o -: png (default), jpg or webp."},
        {O::OutName, nullptr, "out-name", "TEMPLATE", "compose --out-dir, watch: the outputs' names, from {name}, {date}, {time} and {style} (default: {name}-zephon)."},
        {O::Copy, nullptr, "copy", nullptr, "compose: put the result (PNG) on the clipboard, pasteable after the command ends; -o is then optional."},
        {O::Overwrite, nullptr, "overwrite", nullptr, "compose --out-dir, watch: replace files already there (default: add -2, -3, ...)."},
        {O::Scale, nullptr, "scale", "N", "compose, render: 1 (default), 2 or 3 output pixels per canvas pixel, drawn sharp."},
        {O::WebpQuality, nullptr, "webp-quality", "N", "WebP: 100 (default) is lossless; 1 to 99 lossy, smaller."},
        {O::JpegQuality, nullptr, "jpeg-quality", "N", "JPEG: 1 to 100 (default 95); lower is smaller."},
        {O::Colour, nullptr, "colour", "srgb|keep", "compose, render, watch: srgb (default) converts every picture to sRGB; keep draws a picture whose colours sRGB cannot show (Display P3, Adobe RGB...) in Display P3, its profile in the file."},
        {O::Preset, nullptr, "preset", "NAME", "A colour preset by name (cobalt, ice, terracotta, ...), or auto: colours from the image."},
        {O::Canvas, nullptr, "canvas", "NAME", "A canvas size: classic, wide, square, portrait, story or large; original: the canvas follows each image, drawn one to one; or for where it goes: social-card, square-post, portrait-post, wide-post, video-thumbnail or slide."},
        {O::Set, nullptr, "set", "KEY=VALUE", "A setting by its project key, e.g. padding=0.08, colorA=#FFEEDD, browserFrame=true."},
        {O::Combine, nullptr, "combine", "row|column|grid", "compose: the images (2 to 6) as one picture, in a row, a column or a grid, to -o OUTPUT; each card in the same look."},
        {O::Gap, nullptr, "gap", "F", "compose --combine: the room between the images, a share of the canvas's shorter side (0 to 0.1, default 0.04)."},
        {O::Jobs, nullptr, "jobs", "N", "compose: images worked on at once (default: one per core; fewer when memory is short)."},
        {O::Style, nullptr, "style", "FILE|NAME", "A style: a .pexiltrove-style file, or the name of a saved style; applied in order with --preset and --set."},
        {O::From, nullptr, "from", "PROJECT", "style: the project whose look becomes the style."},
        {O::Name, nullptr, "name", "NAME", "style: the style's name (default: the project's file name)."},
        {O::Picture, nullptr, "picture", "FILE", "compose, project: a picture (PNG, JPEG or WebP) for the backdrop; the backdrop becomes it unless --set backdrop says otherwise."},
        {O::Annotate, nullptr, "annotate", "FILE", "compose, render, project: objects to draw over the image (arrows, boxes, text, steps…), a JSON file as in docs/project-format.md; for render they take the project's place."},
        {O::Redact, nullptr, "redact", "X,Y,W,H[:solid|:pixels]", "compose, render, project: hide a box of the image (source pixels), burned into it before anything reads it: a flat dark colour, or :pixels for a mosaic of what lies around it. Repeatable."},
        {O::RedactPrivate, nullptr, "redact-private", nullptr, "compose, render, project: redact what is private in each image: in its text (e-mail and IP addresses, phone, card and account numbers, keys and tokens of well-known services, private keys, passwords and secrets after their names, links with passwords), its QR codes and barcodes, and its faces (a mosaic)."},
        {O::RedactWords, nullptr, "redact-words", "FILE", "compose, render, project: as --redact-private, and the words and patterns in FILE are private too: one a line, * for any run of characters (*.corp.example), # for a comment."},
        {O::Boxes, nullptr, "boxes", nullptr, "text: print each word with its box and line, as JSON."},
        {O::Quiet, nullptr, "quiet", nullptr, "Print nothing but errors."},
    };
    return rows;
}

const OptionRow& optionRow(OptionId id)
{
    // Found by id and not by index, so rows can be reordered for --help without touching the enum.
    for (const OptionRow& row : optionTable()) {
        if (row.id == id) return row;
    }
    // Reached only when an enumerator has no row: a mistake in the program, not in what the user
    // typed, hence a logic_error.
    throw std::logic_error("an option without a row");
}

OptionSet familyOf(OptionId id)
{
    // The two families share no id, so the order they are tried in does not matter. Canvas, for
    // example, gives the set of Preset, Canvas, Set, Style and Picture.
    for (const OptionSet family : {kSettingsOptions, kRedactionOptions}) {
        if (family.has(id)) return family;
    }
    // The id converts implicitly to a set of one: Quiet gives a set holding just Quiet.
    return id;
}

QString spelled(OptionId id)
{
    const OptionRow& row = optionRow(id);
    // Output has the letter "o" and becomes "-o"; OutDir has none and becomes "--out-dir".
    return row.letter ? QStringLiteral("-") + QLatin1String(row.letter) : QStringLiteral("--") + QLatin1String(row.name);
}

QString longName(OptionId id)
{
    // No dashes here, unlike spelled: the parser's lookups take the bare name.
    return QLatin1String(optionRow(id).name);
}

QCommandLineOption qtOption(const OptionRow& row)
{
    QStringList names;
    // The letter is left out when null, so an option without one is registered under its long name
    // alone.
    if (row.letter) names.append(QLatin1String(row.letter));
    names.append(QLatin1String(row.name));
    // Descriptions are read as UTF-8 since they may hold characters outside Latin-1, such as the
    // ellipsis in --annotate's; the names are plain ASCII.
    const QString description = QString::fromUtf8(row.description);
    // The value name decides how Qt parses the option: with one, it expects a value after it;
    // without one, it is a switch such as --quiet.
    return row.valueName ? QCommandLineOption(names, description, QLatin1String(row.valueName)) : QCommandLineOption(names, description);
}

}  // namespace pexiltrove
