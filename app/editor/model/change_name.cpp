/*
 * Walks the settings table once, comparing two settings values field by field, and reduces the
 * undo names of those that differ to one translated label.
 */
#include "editor/model/change_name.h"

#include "editor/model/editor_settings_fields.h"

#include <QCoreApplication>
#include <cstring>
#include <variant>

namespace pexiltrove {

namespace {

bool differs(const EditorSettingsField& field, const EditorSettings& a, const EditorSettings& b)
{
    // Visiting gives the member pointer its real type, so doubles compare exactly, without
    // tolerance.
    return std::visit([&](auto member) { return !(a.*member == b.*member); }, field.member);
}

}  // namespace

QString changeName(const EditorSettings& from, const EditorSettings& to)
{
    // Kept untranslated, so groups compare by their text.
    const char* changed = nullptr;
    for (const EditorSettingsField& field : editorSettingsFields()) {
        if (!differs(field, from, to)) continue;
        // Two controls at once: a preset, a saved style, Reset.
        if (changed && std::strcmp(changed, field.undoName) != 0) return QCoreApplication::translate("ChangeName", "Style");
        // Width and height changed together share one name, so the result stays "Canvas size".
        changed = field.undoName;
    }
    return changed ? QCoreApplication::translate("ChangeName", changed) : QString();
}

}  // namespace pexiltrove
