#pragma once

#include <QCommandLineOption>
#include <QString>

#include <cstdint>
#include <span>

// The tool's options, each once. The parser, --help, each command's own help
// and the refusal of an option a command does not take all read this table
// and the commands' (cli_commands.h), which say which options each takes.
namespace pexiltrove {

enum class OptionId : std::uint8_t {
    Output, OutDir, Format, OutName, Copy, Overwrite, Scale, WebpQuality, JpegQuality, Colour, Preset, Canvas, Set,
    Combine, Gap, Jobs, Style, From, Name, Picture, Annotate, Redact, RedactPrivate, RedactWords, Boxes, Quiet,
};

// Some of the options: those a command takes, or a family of them.
class OptionSet {
public:
    constexpr OptionSet() = default;
    constexpr OptionSet(OptionId id) : bits_(std::uint32_t(1) << unsigned(id)) {}  // implicit: a row joins ids with |

    [[nodiscard]] constexpr bool has(OptionId id) const { return (bits_ & OptionSet(id).bits_) != 0; }
    [[nodiscard]] constexpr bool overlaps(OptionSet other) const { return (bits_ & other.bits_) != 0; }
    [[nodiscard]] constexpr bool contains(OptionSet other) const { return (bits_ & other.bits_) == other.bits_; }

    friend constexpr OptionSet operator|(OptionSet a, OptionSet b)
    {
        OptionSet joined;
        joined.bits_ = a.bits_ | b.bits_;
        return joined;
    }
    friend constexpr bool operator==(OptionSet, OptionSet) = default;

private:
    std::uint32_t bits_ = 0;
};

constexpr OptionSet operator|(OptionId a, OptionId b)
{
    return OptionSet(a) | OptionSet(b);
}

// Families: a command takes all of one or none, and a refusal names them together.
inline constexpr OptionSet kSettingsOptions =
    OptionId::Preset | OptionId::Canvas | OptionId::Set | OptionId::Style | OptionId::Picture;
inline constexpr OptionSet kRedactionOptions = OptionId::Redact | OptionId::RedactPrivate | OptionId::RedactWords;
// What every command takes.
inline constexpr OptionSet kEveryCommand = OptionId::Quiet;

struct OptionRow {
    OptionId id;
    const char* letter;     // the one-letter name, or null
    const char* name;       // --name
    const char* valueName;  // what --help shows for its value; null for a switch
    const char* description;
};
// In the order --help lists them.
std::span<const OptionRow> optionTable();
const OptionRow& optionRow(OptionId id);

// Its family (see above), or the option alone.
OptionSet familyOf(OptionId id);

// As the tool's messages write it: "-o" where it has a letter, else "--set".
QString spelled(OptionId id);
// Its long name, as QCommandLineParser looks it up ("set").
QString longName(OptionId id);
QCommandLineOption qtOption(const OptionRow& row);

}  // namespace pexiltrove
