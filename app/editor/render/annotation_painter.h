#pragma once

#include "editor/model/annotation.h"

class QPainter;

namespace pexiltrove {

// Draws the objects, in order, with `painter` mapping source pixels to where
// they land (the renderer sets that up: crop, turns and scale). Every size
// is in source pixels, so an object keeps its size on the content.
void paintAnnotations(QPainter& painter, const Annotations& annotations);

// The arrowhead's length for a stroke of `width`.
double arrowHeadLength(double width);

}  // namespace pexiltrove
