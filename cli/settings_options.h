#pragma once

#include "app_core/image/decoded_image.h"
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

// Every key --set takes, a line each with its range, for --help.
QString settingsKeysHelp();

// Applies one option; on a bad name, key or value, returns what is wrong
// (naming the key and its range) and leaves `settings` as it was. "--preset
// auto" takes its colours from `image`, and does nothing without one.
std::optional<QString> applySettingsOption(EditorSettings& settings, const SettingsOption& option,
                                           const DecodedImage* image = nullptr);

// The settings the options give for one image: `base` with each applied
// again in order, "--preset auto" from that image's own colours. Every other
// option sets what it sets whatever came before, so `base` may already hold them.
EditorSettings settingsForImage(const EditorSettings& base, const std::vector<SettingsOption>& options,
                                const DecodedImage& image);

}  // namespace pexiltrove
