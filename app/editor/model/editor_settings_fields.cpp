/*
 * Finds settings by key, checks outside values into a patch and cuts patches down to one part, by
 * walking the fields table. Each field's member pointer leads to its slot in the patch, so no
 * setting is named here.
 */
#include "editor/model/editor_settings_fields.h"

#include <cmath>

namespace pexiltrove {

const EditorSettingsField* fieldNamed(std::string_view key)
{
    for (const EditorSettingsField& field : editorSettingsFields()) {
        if (key == field.key) return &field;
    }
    return nullptr;
}

bool setChecked(EditorSettings::Patch& patch, const EditorSettingsField& field, const SettingInput& input)
{
    using K = EditorSettingsField::Kind;
    switch (field.kind) {
    case K::Integer:
    case K::Colour:
    case K::Number: {
        const double* number = std::get_if<double>(&input);
        // The finite test is needed: NaN compares false with both limits and would pass as in
        // range.
        if (!number || !std::isfinite(*number) || *number < field.min || *number > field.max) return false;
        if (field.kind == K::Number) {
            patchSlot(patch, std::get<double EditorSettings::*>(field.member)) = *number;
        } else {
            // 2.5 is refused, not rounded. The range was checked above, so the cast below cannot
            // overflow.
            if (*number != std::round(*number)) return false;
            patchSlot(patch, std::get<std::int64_t EditorSettings::*>(field.member)) = std::int64_t(*number);
        }
        return true;
    }
    case K::Boolean: {
        const bool* truth = std::get_if<bool>(&input);
        if (!truth) return false;
        patchSlot(patch, std::get<bool EditorSettings::*>(field.member)) = *truth;
        return true;
    }
    case K::Text: {
        const QString* text = std::get_if<QString>(&input);
        if (!text || text->size() < field.min || text->size() > field.max) return false;
        patchSlot(patch, std::get<QString EditorSettings::*>(field.member)) = *text;
        return true;
    }
    }
    return false;
}

EditorSettings::Patch partOf(const EditorSettings& settings, EditorSettingsField::Part part)
{
    EditorSettings::Patch patch;
    for (const EditorSettingsField& field : editorSettingsFields()) {
        if (field.part != part) continue;
        // The visit hands over the pointer in its own type, which picks the matching patchSlot.
        std::visit([&](auto member) { patchSlot(patch, member) = settings.*member; }, field.member);
    }
    return patch;
}

EditorSettings::Patch onlyPart(EditorSettings::Patch patch, EditorSettingsField::Part part)
{
    for (const EditorSettingsField& field : editorSettingsFields()) {
        // An emptied slot makes copyWith keep the current value.
        if (field.part != part) std::visit([&](auto member) { patchSlot(patch, member).reset(); }, field.member);
    }
    return patch;
}

EditorSettings::Patch freshFraming()
{
    // Filled with the defaults, not left empty, so that applying it overwrites an old crop and
    // rotation.
    return partOf(EditorSettings{}, EditorSettingsField::Part::Framing);
}

}  // namespace pexiltrove
