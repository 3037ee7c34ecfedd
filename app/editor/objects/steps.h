#pragma once

#include <optional>

// What a step and a numbered callout share: their number, and their disc.
namespace pexiltrove {

class ObjectReader;

// The optional "number": a whole number from 1 to 9999, however it is written.
std::optional<int> readStepNumber(ObjectReader& reader);

// The disc's radius for a text size.
double stepRadius(double size);

}  // namespace pexiltrove
