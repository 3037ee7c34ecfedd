#pragma once

#include "editor/model/editor_project.h"
#include "editor/model/editor_settings_fields.h"

#include <QByteArray>

// The project file format: compact UTF-8 JSON with the source image in Base64,
// and a backdrop picture after the settings when there is one. Saved projects
// and the session file hold the same bytes. Files are at most
// limits::kMaxProjectBytes beside the picture's text, their images at most
// limits::kMaxImageBytes. docs/project-format.md describes every key.
namespace pexiltrove::LocalProjectLoader {

inline constexpr qsizetype kMaxNameUnits = 1024;

// Writes what it is given, without range checks. Throws std::invalid_argument
// for a number JSON cannot hold (NaN, infinity), rather than writing a file
// that would never open again.
QByteArray encode(const EditorProject& project);

// Every check of the format; a FormatError with "Unsupported Pexiltrove
// project version." or "This project is damaged or has invalid settings.".
EditorProject decode(const QByteArray& bytes);

// Pieces of the format for other writers: the "settings" object, and a
// string with the format's escaping.
QByteArray settingsJson(const EditorSettings& settings);
QByteArray settingJson(const EditorSettings& settings, const EditorSettingsField& field);
QByteArray jsonString(const QString& text);

}  // namespace pexiltrove::LocalProjectLoader
