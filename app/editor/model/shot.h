#pragma once

#include "editor/model/annotation.h"
#include "editor/model/editor_settings.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace pexiltrove {

// A composition may show up to six images, each a card of the same look.
inline constexpr int kMaxShots = 6;

// How one image of several is framed: its own crop and quarter turns, as the
// settings' crop and rotation frame the image being edited.
struct ShotFrame {
    double cropLeft = 0;
    double cropTop = 0;
    double cropRight = 0;
    double cropBottom = 0;
    std::int64_t rotation = 0;

    [[nodiscard]] static ShotFrame of(const EditorSettings& s)
    {
        return {s.cropLeft, s.cropTop, s.cropRight, s.cropBottom, s.rotation};
    }
    [[nodiscard]] EditorSettings appliedTo(EditorSettings s) const
    {
        s.cropLeft = cropLeft;
        s.cropTop = cropTop;
        s.cropRight = cropRight;
        s.cropBottom = cropBottom;
        s.rotation = rotation;
        return s;
    }

    friend bool operator==(const ShotFrame&, const ShotFrame&) = default;
};

// An image of a project beside the one its `source` holds: its bytes as they
// came, its framing and the objects over it.
struct SavedShot {
    QByteArray bytes;
    ShotFrame frame;
    Annotations annotations{};

    friend bool operator==(const SavedShot&, const SavedShot&) = default;
};

}  // namespace pexiltrove
