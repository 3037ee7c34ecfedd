#pragma once

// Included by the readers only: it brings nlohmann's JSON along.
#include "editor/model/editor_settings_fields.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace pexiltrove {

// A JSON value as a setting's input: numbers, truth values and texts; no
// other kind is a setting's value.
inline std::optional<SettingInput> settingInput(const nlohmann::json& value)
{
    if (value.is_number()) return SettingInput(value.get<double>());
    if (value.is_boolean()) return SettingInput(value.get<bool>());
    if (value.is_string()) return SettingInput(QString::fromStdString(value.get_ref<const std::string&>()));
    return std::nullopt;
}

// Reads `field` from `settings` into `patch`; false when its value is not one.
// An absent key is left out of the patch (true).
inline bool readSetting(EditorSettings::Patch& patch, const nlohmann::json& settings, const EditorSettingsField& field)
{
    const auto it = settings.find(field.key);
    if (it == settings.end()) return true;
    const std::optional<SettingInput> input = settingInput(*it);
    return input && setChecked(patch, field, *input);
}

}  // namespace pexiltrove
