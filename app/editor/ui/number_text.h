#pragma once

#include <QString>

namespace pexiltrove {

// A number as people read it in the app's language: its decimal sign, no
// thousands grouping (values on screen stay short), `decimals` places.
[[nodiscard]] QString numberText(double value, int decimals = 0);

// What follows a number to make it a percentage: "%" in English; languages
// that set it apart with a space say so in their translation.
[[nodiscard]] QString percentSuffix();

}  // namespace pexiltrove
