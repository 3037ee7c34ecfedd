#pragma once

#include "editor/model/editor_project.h"

#include <QByteArray>

// The project file format: compact UTF-8 JSON with the source image in Base64.
// Saved projects and the session file hold the same bytes.
class LocalProjectLoader {
public:
    static constexpr qint64 kMaxFileBytes = 50'331'648;  // 48 MiB
    static constexpr qint64 kMaxSourceBytes = 33'554'432;  // 32 MiB
    static constexpr qsizetype kMaxNameUnits = 1024;
    static constexpr qsizetype kMaxTitleUnits = 100;

    // Writes what it is given, without range checks. Throws std::invalid_argument
    // for a number JSON cannot hold (NaN, infinity), rather than writing a file
    // that would never open again.
    static QByteArray encode(const EditorProject& project);

    // Every check of the format; a FormatError with "Unsupported Pexiltrove
    // project version." or "This project is damaged or has invalid settings.".
    static EditorProject decode(const QByteArray& bytes);

    // Pieces of the format for other writers: the "settings" object, and a
    // string with the format's escaping.
    static QByteArray settingsJson(const EditorSettings& settings);
    static QByteArray jsonString(const QString& text);
};
