#pragma once

#include "editor/model/editor_settings.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <variant>

namespace pexiltrove {

// The settings as named fields, in the project format's key order, with the
// type and the inclusive range that every reader of outside input (the
// project decoder, the command line) and every control of the inspector
// keeps. Made from the one list in editor_settings.h.
struct EditorSettingsField {
    enum class Kind { Integer, Colour, Number, Boolean, Text };
    using Member = std::variant<std::int64_t EditorSettings::*, double EditorSettings::*, bool EditorSettings::*,
                                QString EditorSettings::*>;

    const char* key;
    Kind kind;
    double min;  // for Text: the least length in UTF-16 units
    double max;  // for Text: the most
    Member member;
};

#define PEXILTROVE_COUNT(type, name, initial, kind, min, max) +1
inline constexpr std::size_t kEditorSettingsCount = 0 PEXILTROVE_EDITOR_SETTINGS(PEXILTROVE_COUNT);
#undef PEXILTROVE_COUNT

// The first format had this many settings, all required; those after them
// are optional in a file, so that files from before them still open and
// files written now still open in builds from before (which skip unknown keys).
inline constexpr std::size_t kRequiredSettingsCount = 20;

inline const std::array<EditorSettingsField, kEditorSettingsCount>& editorSettingsFields()
{
    using S = EditorSettings;
    static const std::array<EditorSettingsField, kEditorSettingsCount> fields{{
#define PEXILTROVE_FIELD(type, name, initial, kind, min, max) \
    {#name, EditorSettingsField::Kind::kind, double(min), double(max), &S::name},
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

}  // namespace pexiltrove
