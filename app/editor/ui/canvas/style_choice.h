#pragma once

#include "editor/model/annotation.h"

#include <optional>

namespace pexiltrove {

// What the drawing tools draw with, or what the style bar chose: a colour, a
// stroke's and a text's size in screen pixels, and each kind's own (what a
// kind does not show it ignores).
struct StyleChoice {
    std::optional<QRgb> color{};
    std::optional<double> screenWidth{};
    std::optional<bool> fill{};
    std::optional<double> screenSize{};
    std::optional<Annotation::Cover> cover{};
    std::optional<double> dim{};   // a spotlight's
    std::optional<bool> blur{};    // a spotlight's
    std::optional<double> zoom{};  // a loupe's
    std::optional<bool> round{};   // a spotlight's ellipse, a loupe's circle
    std::optional<bool> line{};    // a loupe's
};

}  // namespace pexiltrove
