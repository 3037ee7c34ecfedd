#pragma once

#include "editor/model/editor_settings.h"

#include <QByteArray>
#include <QString>

namespace pexiltrove {

// What is saved, opened and autosaved: a name, the source image's bytes as they
// were brought in (never re-encoded) and the settings.
struct EditorProject {
    QString name;
    QByteArray bytes;
    EditorSettings settings;

    friend bool operator==(const EditorProject&, const EditorProject&) = default;
};

}  // namespace pexiltrove
