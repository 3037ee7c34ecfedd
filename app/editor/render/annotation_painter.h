#pragma once

#include "editor/model/annotation.h"

#include <QTransform>

#include <cstdint>

class QPainter;

namespace pexiltrove {

// Draws the objects, in order, with `painter` mapping source pixels to where
// they land (the renderer sets that up: crop, turns and scale). Every size
// is in source pixels, so an object keeps its size on the content.
void paintAnnotations(QPainter& painter, const Annotations& annotations);

struct CompositionLayout;

// Where source pixels land on the target a layout is for: cropped, turned and
// scaled as the picture is drawn. Its inverse takes a point on the target back
// to the source's pixels.
QTransform sourceToTarget(const CompositionLayout& layout, std::int64_t rotation);

// The arrowhead's length for a stroke of `width`.
double arrowHeadLength(double width);

}  // namespace pexiltrove
