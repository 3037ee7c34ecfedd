/*
 * Names an edit by comparing two settings field by field and finding the control each changed
 * field belongs to. One control gives its name, a second one ends the search with the general
 * name, and no match gives an empty string. A field whose key is in no group has no say in the
 * result, so a new setting needs its key added to the table.
 */
#include "editor/model/change_name.h"

#include "editor/model/editor_settings_fields.h"

#include <QCoreApplication>
#include <string_view>
#include <variant>

namespace pexiltrove {

namespace {

// The controls a user knows, each with the settings it changes.
struct Group {
    // The untranslated source text; changeName translates it when asked, so it follows the
    // language then in use.
    const char* name;
    std::initializer_list<std::string_view> keys;
};

// A key belongs in one group only: in two, a change to that setting alone would already count as
// two controls.
const Group kGroups[] = {
    {QT_TRANSLATE_NOOP("ChangeName", "Canvas size"), {"width", "height", "originalSize"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Background"),
     {"colorA", "colorB", "gradient", "transparent", "angle", "backdrop", "backdropBlur", "pictureBlur", "backdropDim"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Padding"), {"padding"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Corner radius"), {"radius"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Shadow"),
     {"shadow", "shadowSoftness", "shadowDistance", "shadowAngle", "shadowColor", "shadowFollowsImage"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Border"), {"borderWidth", "borderColor", "borderOpacity"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Frame"), {"browserFrame", "frameTitle", "frameKind", "frameDark", "frameUrl"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Crop"), {"cropLeft", "cropTop", "cropRight", "cropBottom"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Rotate"), {"rotation"}},
    {QT_TRANSLATE_NOOP("ChangeName", "Image layout"), {"fill", "alignX", "alignY"}},
};

bool differs(const EditorSettingsField& field, const EditorSettings& a, const EditorSettings& b)
{
    return std::visit([&](auto member) { return !(a.*member == b.*member); }, field.member);
}

}  // namespace

QString changeName(const EditorSettings& from, const EditorSettings& to)
{
    const Group* changed = nullptr;
    for (const EditorSettingsField& field : editorSettingsFields()) {
        if (!differs(field, from, to)) continue;
        for (const Group& group : kGroups) {
            bool in = false;
            for (std::string_view key : group.keys) in = in || key == field.key;
            if (!in) continue;
            // Two controls at once: a preset, a saved style, Reset.
            if (changed && changed != &group) return QCoreApplication::translate("ChangeName", "Style");
            changed = &group;
        }
    }
    return changed ? QCoreApplication::translate("ChangeName", changed->name) : QString();
}

}  // namespace pexiltrove
