#pragma once

#include "editor/model/editor_settings.h"

#include <QByteArray>
#include <QString>

namespace pexiltrove {

// What is saved, opened and autosaved: a name, the source image's bytes as they
// were brought in (never re-encoded), the settings, and the backdrop picture's
// bytes, also as they came (empty: none).
struct EditorProject {
    QString name;
    QByteArray bytes;
    EditorSettings settings;
    QByteArray picture{};

    friend bool operator==(const EditorProject&, const EditorProject&) = default;
};

}  // namespace pexiltrove
