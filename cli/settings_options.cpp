/*
 * Turns the --preset, --canvas, --set and --style options into changes on an EditorSettings.
 * settingsOptionsInOrder collects them from the raw arguments, resolveStyles then loads the styles
 * into them, and applySettingsOption applies one at a time. settingsForImage replays the whole
 * list for an image and ignores errors, so the options should have been resolved and checked
 * before it runs. Functions that can fail return the message, and an empty optional means success.
 */
#include "cli/settings_options.h"

#include "editor/model/editor_settings_fields.h"
#include "editor/model/style_presets.h"
#include "app_core/format_error.h"
#include "editor/data/style_library.h"
#include "editor/render/composition_layout.h"
#include "editor/render/image_colours.h"

#include <QRegularExpression>
#include <cmath>
#include <string_view>
#include <variant>

namespace pexiltrove {

namespace {

// The names for the error message, in lower case although the match ignores case. "auto" is added
// by hand because applySettingsOption handles it apart from kColorPresets.
QString presetNames()
{
    QStringList names;
    for (const ColorPreset& preset : kColorPresets) names.append(QString::fromLatin1(preset.name).toLower());
    names.append(QStringLiteral("auto"));
    return names.join(QStringLiteral(", "));
}

// Lists what applySettingsOption accepts for --canvas; a further list of presets searched there
// has to be added here too, or the message would leave its names out.
QString canvasNames()
{
    QStringList names;
    for (const CanvasPreset& preset : kCanvasPresets) names.append(canvasKey(preset));
    names.append(QStringLiteral("original"));
    for (const CanvasPreset& preset : kDestinationPresets) names.append(canvasKey(preset));
    return names.join(QStringLiteral(", "));
}

// Names a scripter may use for a field's numbers: what the numbers mean.
struct FieldName {
    // Compared exactly with the field's key, so it must be spelled as the project key is.
    const char* key;
    // Must be in lower case: wordInput lowers the typed text before comparing, so a capital here
    // would never match.
    const char* word;
    int value;
};
// Several words may stand for one number: "colours" and "colors" are both 0, "right" and "90" both
// 1. A word counts only for its own key, so "row" means nothing to rotation.
constexpr FieldName kFieldNames[] = {
    {"backdrop", "colours", 0}, {"backdrop", "colors", 0}, {"backdrop", "picture", 1}, {"backdrop", "blurred", 2},
    {"rotation", "none", 0},    {"rotation", "right", 1},  {"rotation", "half", 2},    {"rotation", "left", 3},
    {"rotation", "90", 1},      {"rotation", "180", 2},    {"rotation", "270", 3},
    {"arrangement", "row", 0},  {"arrangement", "column", 1}, {"arrangement", "grid", 2},
    {"frameKind", "window", 0}, {"frameKind", "browser", 1},  {"frameKind", "phone", 2},
};

// Twelve significant digits keep large colour integers whole: 4294967295 prints as it is, where
// the default of six would give 4.29497e+09.
QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// Words the limits from the field's own min and max, so the message follows the field when they
// change. For a text, max is a length and min is not shown.
QString rangeText(const EditorSettingsField& field)
{
    using K = EditorSettingsField::Kind;
    switch (field.kind) {
    case K::Integer: return QStringLiteral("a whole number from %1 to %2").arg(number(field.min), number(field.max));
    case K::Colour: return QStringLiteral("a colour as #RRGGBB or an opaque ARGB integer (%1 to %2)").arg(number(field.min), number(field.max));
    case K::Number: return QStringLiteral("a number from %1 to %2").arg(number(field.min), number(field.max));
    case K::Boolean: return QStringLiteral("true or false");
    case K::Text: return QStringLiteral("a text of at most %1 UTF-16 units").arg(number(field.max));
    }
    return {};
}

// The word as the field's kind of value: a colour may be #RRGGBB, a truth value is
// true or false; whether it is in range is the fields' own check.
std::optional<SettingInput> wordInput(const EditorSettingsField& field, const QString& text)
{
    using K = EditorSettingsField::Kind;
    switch (field.kind) {
    case K::Colour: {
        // Exactly six digits: "#FFF" does not match, falls through to the number parsing and is
        // refused there.
        static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6})$"));
        if (const auto match = hex.match(text); match.hasMatch()) {
            // The alpha byte is set to FF, making the colour opaque: #FFEEDD is 16772829, and with
            // 0xFF000000 added it becomes 4294962909. A double holds any 32-bit integer exactly.
            return SettingInput(double(0xFF000000u | match.captured(1).toUInt(nullptr, 16)));
        }
        // A colour not written as #RRGGBB may still be an ARGB integer, read below like any
        // number.
        [[fallthrough]];
    }
    case K::Integer:
    case K::Number: {
        // Some fields by their names too, as --help lists them.
        const QString word = text.trimmed().toLower();
        // Names come before numbers because some are digits: rotation=90 must give 1, the quarter
        // turn's value, not 90. rotation=1 matches no name and is read as the number 1.
        for (const FieldName& name : kFieldNames) {
            if (field.key == std::string_view(name.key) && word == QLatin1String(name.word)) {
                return SettingInput(double(name.value));
            }
        }
        bool ok = false;
        // Parsed in the C locale whatever the user's, so the decimal sign is a point. An integer
        // field gets its value from here as a double too; it is setChecked that judges it.
        const double value = text.trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
        return SettingInput(value);
    }
    case K::Boolean:
        // Only these exact words: "True", "1" or a padded " true" is refused, as nothing is
        // trimmed or lowered here.
        if (text != QStringLiteral("true") && text != QStringLiteral("false")) return std::nullopt;
        return SettingInput(text == QStringLiteral("true"));
    case K::Text: return SettingInput(text);
    }
    return std::nullopt;
}

// Works on a patch first and touches the settings last, so that a refused key or value leaves them
// unchanged.
std::optional<QString> setField(EditorSettings& settings, const QString& key, const QString& text)
{
    const EditorSettingsField* field = fieldNamed(key.toStdString());
    if (!field) {
        QStringList keys;
        for (const auto& f : editorSettingsFields()) keys.append(QString::fromLatin1(f.key));
        return QStringLiteral("unknown setting \"%1\"; the settings are %2").arg(key, keys.join(QStringLiteral(", ")));
    }
    EditorSettings::Patch patch;
    const std::optional<SettingInput> input = wordInput(*field, text);
    // Text that cannot be read and a value the field refuses get the same message, which states
    // what the field accepts.
    if (!input || !setChecked(patch, *field, *input)) {
        return QStringLiteral("%1 must be %2").arg(key, rangeText(*field));
    }
    // A side set by hand is a canvas of its own, as a preset is.
    if (patch.width || patch.height) patch.originalSize = false;
    settings = settings.copyWith(patch);
    return std::nullopt;
}

}  // namespace

QString settingsKeysHelp()
{
    using K = EditorSettingsField::Kind;
    QStringList lines;
    for (const EditorSettingsField& f : editorSettingsFields()) {
        QString range;
        switch (f.kind) {
        case K::Integer:
        case K::Number: range = QStringLiteral("%1 to %2").arg(number(f.min), number(f.max)); break;
        case K::Colour: range = QStringLiteral("#RRGGBB"); break;
        case K::Boolean: range = QStringLiteral("true or false"); break;
        case K::Text: range = QStringLiteral("text, up to %1").arg(number(f.max)); break;
        }
        // The negative width aligns the key to the left in 20 columns, so the ranges line up; a
        // longer key is not cut, it pushes its range to the right.
        lines.append(QStringLiteral("  %1 %2").arg(QString::fromLatin1(f.key), -20).arg(range));
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads the raw arguments so that options of different kinds keep their order, which matters
// because a later one overrides an earlier one: "--canvas wide --set width=N" keeps N as the
// width.
std::vector<SettingsOption> settingsOptionsInOrder(const QStringList& arguments)
{
    const struct {
        const char* name;
        SettingsOption::Kind kind;
    } kinds[] = {{"--preset", SettingsOption::Kind::Preset},
                 {"--canvas", SettingsOption::Kind::Canvas},
                 {"--set", SettingsOption::Kind::Set},
                 {"--style", SettingsOption::Kind::Style}};
    std::vector<SettingsOption> options;
    // Starts at 1, since the first argument is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A bare "--" ends the options; what follows is an operand even if it looks like one.
        if (argument == QStringLiteral("--")) break;
        for (const auto& kind : kinds) {
            const QString name = QString::fromLatin1(kind.name);
            if (argument == name && i + 1 < arguments.size()) {
                // Moving i on consumes the value, so it is not read as an option itself.
                // `argument` still refers to the option's name, so the remaining kinds are not
                // compared with the value.
                options.push_back({kind.kind, arguments[++i]});
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                // Skips the name and its equals sign: "--set=padding=0.08" leaves "padding=0.08".
                options.push_back({kind.kind, argument.mid(name.size() + 1)});
            }
        }
    }
    return options;
}

std::optional<QString> applySettingsOption(EditorSettings& settings, const SettingsOption& option,
                                           const DecodedImage* image)
{
    switch (option.kind) {
    case SettingsOption::Kind::Preset:
        if (option.value.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
            // Without an image this still succeeds, so the option can be checked, or the other
            // settings worked out, before a picture is decoded.
            if (image) settings = pickColours(*image).appliedTo(settings);
            return std::nullopt;
        }
        for (const ColorPreset& preset : kColorPresets) {
            if (option.value.compare(QLatin1String(preset.name), Qt::CaseInsensitive) == 0) {
                settings = preset.appliedTo(settings);
                return std::nullopt;
            }
        }
        return QStringLiteral("unknown preset \"%1\"; the presets are %2").arg(option.value, presetNames());
    case SettingsOption::Kind::Canvas:
        if (option.value.compare(QLatin1String("original"), Qt::CaseInsensitive) == 0) {
            // Only the flag is set; the actual size comes later, from followingPicture in
            // settingsForImage.
            settings = settings.copyWith({.originalSize = true});
            return std::nullopt;
        }
        for (const CanvasPreset& preset : kCanvasPresets) {
            if (option.value.compare(canvasKey(preset), Qt::CaseInsensitive) == 0) {
                // Clearing originalSize lets a named canvas undo an earlier "--canvas original".
                settings = settings.copyWith({.width = preset.width, .height = preset.height, .originalSize = false});
                return std::nullopt;
            }
        }
        // Searched second, so a key in both lists would mean the one in kCanvasPresets.
        for (const CanvasPreset& preset : kDestinationPresets) {
            if (option.value.compare(canvasKey(preset), Qt::CaseInsensitive) == 0) {
                settings = settings.copyWith({.width = preset.width, .height = preset.height, .originalSize = false});
                return std::nullopt;
            }
        }
        return QStringLiteral("unknown canvas \"%1\"; the canvases are %2").arg(option.value, canvasNames());
    case SettingsOption::Kind::Style:
        // The style is filled in by resolveStyles; if that has not run, the option is refused
        // rather than skipped.
        if (!option.style) return QStringLiteral("the style \"%1\" was not read").arg(option.value);
        settings = StyleCodec::applied(settings, *option.style);
        return std::nullopt;
    case SettingsOption::Kind::Set: {
        const qsizetype equals = option.value.indexOf(QLatin1Char('='));
        // Catches a missing equals sign (-1) and an empty key (0) alike.
        if (equals <= 0) return QStringLiteral("--set takes KEY=VALUE, not \"%1\"").arg(option.value);
        // Splits at the first equals sign, so the value may contain more of them. For
        // "padding=0.08" the sign is at 7: the key is the first 7 characters, the value starts at
        // 8.
        return setField(settings, option.value.left(equals), option.value.mid(equals + 1));
    }
    }
    return std::nullopt;
}

std::optional<StyleProblem> resolveStyles(std::vector<SettingsOption>& options, const QString& folder)
{
    // Stops at the first style that fails; those before it stay filled in.
    for (SettingsOption& option : options) {
        if (option.kind != SettingsOption::Kind::Style) continue;
        try {
            const std::optional<StyleCodec::EditorStyle> style = StyleLibrary::resolve(option.value, folder);
            if (!style) {
                return StyleProblem{
                    QStringLiteral("no style \"%1\": neither a file nor a saved style (pexiltrove-cli styles lists them)")
                        .arg(option.value),
                    true};
            }
            // Kept in the option itself, so applying it to many images does not read the style
            // again.
            option.style = style->settings;
            option.styleName = style->name;
        } catch (...) {
            // Any exception while reading counts as a failed input, not a usage error, and the
            // message starts with the value as it was typed.
            return StyleProblem{option.value + QStringLiteral(": ") + detailedMessage(std::current_exception()), false};
        }
    }
    return std::nullopt;
}

EditorSettings settingsForImage(const EditorSettings& base, const std::vector<SettingsOption>& options,
                                const DecodedImage* image, int density)
{
    // Each call starts from its own copy of `base`, so the colours "auto" picks for one image do
    // not carry over to the next.
    EditorSettings settings = base;
    for (const SettingsOption& option : options) applySettingsOption(settings, option, image);  // checked when parsed
    // Must come after the loop: any of the options may turn following the picture on or off, and
    // only the final settings tell which holds.
    return image ? CompositionLayout::followingPicture(settings, QSizeF(image->size()), density) : settings;
}

}  // namespace pexiltrove
