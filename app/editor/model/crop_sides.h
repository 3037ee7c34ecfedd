#pragma once

#include "editor/model/editor_settings.h"

#include <array>
#include <cstdint>

namespace pexiltrove {

// The sides of the picture as they are shown, clockwise from the top.
enum class ShownSide { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// The crop of the source's side that shows as `side` once the source is
// turned `rotation` quarter turns clockwise: after one turn the source's left
// edge is at the top.
inline double EditorSettings::*cropShownAt(ShownSide side, std::int64_t rotation)
{
    static constexpr std::array<double EditorSettings::*, 4> kSourceSides{
        &EditorSettings::cropTop, &EditorSettings::cropRight, &EditorSettings::cropBottom, &EditorSettings::cropLeft};
    const auto turns = std::int64_t(((rotation % 4) + 4) % 4);
    return kSourceSides[std::size_t((std::int64_t(side) - turns + 4) % 4)];
}

}  // namespace pexiltrove
