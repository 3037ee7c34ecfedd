#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/editor_settings.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace pexiltrove {

// --preset, --canvas, --set and --style, in the order they were given on the command line.
struct SettingsOption {
    enum class Kind { Preset, Canvas, Set, Style };
    Kind kind;
    QString value;
    // A --style's settings, read once by resolveStyles.
    std::optional<EditorSettings::Patch> style{};
    QString styleName{};  // its own name, for output names
};

// Reads each --style (a file, or a saved style's name in `folder`); what is
// wrong with the first that cannot be: a usage error when there is no such
// style, a failed input when its file cannot be read or is damaged.
struct StyleProblem {
    QString message;
    bool usage = false;
};
std::optional<StyleProblem> resolveStyles(std::vector<SettingsOption>& options, const QString& folder);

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
// Without an image (its size and place, before it is decoded) "auto" changes nothing.
// With "--canvas original" the canvas follows the image, `density` of its
// pixels to one of the canvas.
EditorSettings settingsForImage(const EditorSettings& base, const std::vector<SettingsOption>& options,
                                const DecodedImage* image, int density = 1);

}  // namespace pexiltrove
