#pragma once

#include "editor/model/editor_settings.h"

#include <QByteArray>
#include <QString>

// The style file (.pexiltrove-style): a named look without the picture —
// background, appearance, shadow, border, frame and canvas size, not the
// image's crop, turns, fit or alignment. Readable JSON, one setting a line, so
// that styles diff well in a repository; any subset of the settings keys of
// the project format, each checked like there. docs/style-format.md has it all.
namespace pexiltrove::StyleCodec {

inline constexpr qsizetype kMaxStyleBytes = 64 * 1024;
inline constexpr qsizetype kMaxNameUnits = 100;

struct EditorStyle {
    QString name;
    EditorSettings::Patch settings;  // a key left empty keeps the current value when applied
};

// Every style setting of `settings`.
EditorSettings::Patch styleOf(const EditorSettings& settings);

// `settings` with the style's settings in place; crop, turns, fit and alignment kept.
EditorSettings applied(const EditorSettings& settings, const EditorSettings::Patch& style);

QByteArray encode(const EditorStyle& style);

// Whether `name` holds a control character (a zero byte, a line break, a tab…),
// which no style name may.
bool hasControls(const QString& name);

// Every check; a FormatError with "Unsupported Pexiltrove style version." or
// "This style is damaged or has invalid settings.".
EditorStyle decode(const QByteArray& bytes);

}  // namespace pexiltrove::StyleCodec
