#pragma once

#include "editor/model/editor_settings.h"

#include <array>
#include <cstdint>
#include <variant>

namespace pexiltrove {

// The twenty settings as named fields, in the project format's key order,
// with the type and the inclusive range that every reader of outside input
// (the project decoder, the command line) enforces.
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

inline constexpr double kOpaqueBlack = 4278190080.0;  // 0xFF000000
inline constexpr double kOpaqueWhite = 4294967295.0;  // 0xFFFFFFFF

inline const std::array<EditorSettingsField, 20>& editorSettingsFields()
{
    using K = EditorSettingsField::Kind;
    using S = EditorSettings;
    static const std::array<EditorSettingsField, 20> fields{{
        {"width", K::Integer, 256, 4096, &S::width},
        {"height", K::Integer, 256, 4096, &S::height},
        {"colorA", K::Colour, kOpaqueBlack, kOpaqueWhite, &S::colorA},
        {"colorB", K::Colour, kOpaqueBlack, kOpaqueWhite, &S::colorB},
        {"gradient", K::Boolean, 0, 1, &S::gradient},
        {"transparent", K::Boolean, 0, 1, &S::transparent},
        {"angle", K::Number, 0, 360, &S::angle},
        {"padding", K::Number, 0, 0.3, &S::padding},
        {"radius", K::Number, 0, 0.12, &S::radius},
        {"shadow", K::Number, 0, 1, &S::shadow},
        {"browserFrame", K::Boolean, 0, 1, &S::browserFrame},
        {"frameTitle", K::Text, 0, double(S::kMaxFrameTitleUnits), &S::frameTitle},
        {"cropLeft", K::Number, 0, 0.45, &S::cropLeft},
        {"cropTop", K::Number, 0, 0.45, &S::cropTop},
        {"cropRight", K::Number, 0, 0.45, &S::cropRight},
        {"cropBottom", K::Number, 0, 0.45, &S::cropBottom},
        {"rotation", K::Integer, 0, 3, &S::rotation},
        {"fill", K::Boolean, 0, 1, &S::fill},
        {"alignX", K::Number, -1, 1, &S::alignX},
        {"alignY", K::Number, -1, 1, &S::alignY},
    }};
    return fields;
}

}  // namespace pexiltrove
