#pragma once

#include "editor/model/editor_settings.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace pexiltrove {

// --preset, --canvas and --set, in the order they were given on the command line.
struct SettingsOption {
    enum class Kind { Preset, Canvas, Set };
    Kind kind;
    QString value;
};

std::vector<SettingsOption> settingsOptionsInOrder(const QStringList& arguments);

// Applies one option; on a bad name, key or value, returns what is wrong
// (naming the key and its range) and leaves `settings` as it was.
std::optional<QString> applySettingsOption(EditorSettings& settings, const SettingsOption& option);

}  // namespace pexiltrove
