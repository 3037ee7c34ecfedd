#pragma once

#include "editor/model/editor_settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

namespace pexiltrove {

// The settings as named fields, in the project format's key order, with the
// type and the inclusive range that every reader of outside input (the
// project decoder, the style decoder, the command line) and every control of
// the inspector keeps. Made from the one list in editor_settings.h.
struct EditorSettingsField {
    enum class Kind { Integer, Colour, Number, Boolean, Text };
    // Whether a project file must hold it (the first format's), or may leave it out for its default.
    enum class Presence { Required, Optional };
    // What it belongs to: the look a style carries, or the image's placement or framing.
    enum class Part { Look, Placement, Framing };
    using Member = std::variant<std::int64_t EditorSettings::*, double EditorSettings::*, bool EditorSettings::*,
                                QString EditorSettings::*>;

    const char* key;
    Kind kind;
    double min;  // for Text: the least length in UTF-16 units
    double max;  // for Text: the most
    Presence presence;
    Part part;
    // What Undo and Redo call a change of it, untranslated: the text of the
    // context "ChangeName", as changeName() shows it.
    const char* undoName;
    Member member;

    [[nodiscard]] bool required() const { return presence == Presence::Required; }
    [[nodiscard]] bool inLook() const { return part == Part::Look; }
};

#define PEXILTROVE_COUNT(...) +1
inline constexpr std::size_t kEditorSettingsCount = 0 PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_COUNT);
#undef PEXILTROVE_COUNT

inline const std::array<EditorSettingsField, kEditorSettingsCount>& editorSettingsFields()
{
    using S = EditorSettings;
    using F = EditorSettingsField;
    static const std::array<EditorSettingsField, kEditorSettingsCount> fields{{
#define PEXILTROVE_FIELD(type, name, initial, kind, min, max, presence, part, undoName) \
    {#name, F::Kind::kind, double(min), double(max), F::Presence::presence, F::Part::part, undoName, &S::name},
        PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_FIELD)
#undef PEXILTROVE_FIELD
    }};
    return fields;
}

// The field of `member`: its key, kind and range.
template <typename T>
const EditorSettingsField& fieldOf(T EditorSettings::*member)
{
    for (const EditorSettingsField& field : editorSettingsFields()) {
        if (const auto* candidate = std::get_if<T EditorSettings::*>(&field.member); candidate && *candidate == member) return field;
    }
    throw std::logic_error("not a setting");
}

// The field named `key`, or null.
const EditorSettingsField* fieldNamed(std::string_view key);

// The member of `patch` that `member` names: an optional of its type.
template <typename T>
std::optional<T>& patchSlot(EditorSettings::Patch& patch, T EditorSettings::*member)
{
    // Patch holds the same members in the same order, each wrapped in an optional.
#define PEXILTROVE_SLOT(type, name, ...)                        \
    if constexpr (std::is_same_v<T, type>) {                    \
        if (member == &EditorSettings::name) return patch.name; \
    }
    PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_SLOT)
#undef PEXILTROVE_SLOT
    throw std::logic_error("not a setting");
}
template <typename T>
const std::optional<T>& patchSlot(const EditorSettings::Patch& patch, T EditorSettings::*member)
{
    return patchSlot(const_cast<EditorSettings::Patch&>(patch), member);
}

// A value as outside input gives it (a JSON value, a command-line word made
// into one): a number, a truth value or a text.
using SettingInput = std::variant<double, bool, QString>;

// Sets `field` in `patch` to `input` when it is a value of the field's kind
// within its range (an integer or a colour: a whole number); false, and the
// patch unchanged, when it is not. The one check of every reader.
bool setChecked(EditorSettings::Patch& patch, const EditorSettingsField& field, const SettingInput& input);

// Every setting of `part`, at the values of `settings`; the others left empty.
EditorSettings::Patch partOf(const EditorSettings& settings, EditorSettingsField::Part part);
// `patch` with only the settings of `part` kept.
EditorSettings::Patch onlyPart(EditorSettings::Patch patch, EditorSettingsField::Part part);
// The framing (crop and turns) a new image starts with.
EditorSettings::Patch freshFraming();

}  // namespace pexiltrove
