#pragma once

namespace pexiltrove {

// An arrowhead's length for a stroke of `width`.
double arrowHeadLength(double width);

}  // namespace pexiltrove
