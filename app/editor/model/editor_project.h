#pragma once

#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"
#include "editor/model/shot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pexiltrove {

// What is saved, opened and autosaved: a name, the source image's bytes as they
// were brought in (never re-encoded), the settings, and the backdrop picture's
// bytes, also as they came (empty: none), and the objects drawn over the image.
struct EditorProject {
    QString name;
    QByteArray bytes;
    EditorSettings settings;
    QByteArray picture{};
    Annotations annotations{};
    // The images after the first (that of `bytes`, framed by the settings)
    // in a composition of several, in order.
    std::vector<SavedShot> shots{};
    // Kinds of object a newer build wrote, skipped when read (to be said once).
    QStringList skippedKinds{};

    friend bool operator==(const EditorProject&, const EditorProject&) = default;
};

}  // namespace pexiltrove
