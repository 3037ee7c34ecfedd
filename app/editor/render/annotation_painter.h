#pragma once

#include "app_core/image/decoded_image.h"
#include "editor/model/annotation.h"
#include "editor/objects/lines.h"
#include "editor/objects/loupe.h"
#include "editor/objects/object_geometry.h"

#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace pexiltrove {

// The objects as a list: drawing, finding and picking them up. What each kind
// does is its own (editor/objects/); this walks the list.

// Draws the objects, in order, with `painter` mapping source pixels to where
// they land (the renderer sets that up: crop, turns and scale). Every size
// is in source pixels, so an object keeps its size on the content.
// `source`: the (redacted) picture they lie on, which a loupe enlarges and a
// spotlight blurs; without it those show no picture.
void paintAnnotations(QPainter& painter, const Annotations& annotations, const DecodedImage* source = nullptr);

struct CompositionLayout;

// Where source pixels land on the target a layout is for: cropped, turned and
// scaled as the picture is drawn. Its inverse takes a point on the target back
// to the source's pixels.
QTransform sourceToTarget(const CompositionLayout& layout, std::int64_t rotation);

// Where an object lies, in source pixels, its stroke included.
QRectF annotationBounds(const Annotation& annotation);

// The topmost object under `point` (source pixels), within `tolerance`, or none.
std::optional<std::size_t> annotationAt(const Annotations& annotations, QPointF point, double tolerance);

// The objects whose part inside `visible` lies wholly inside `band`, boxes on a
// view that shows source pixels through `toView` (the picture and a rubber
// band on the stage), in drawing order.
Selection annotationsWithin(const Annotations& annotations, const QTransform& toView, const QRectF& band,
                            const QRectF& visible);

// The points a selected object is resized by (source pixels): an arrow's or a
// line's two ends, a box's four corners (a loupe's spot's); none for the
// others (they move whole).
std::vector<QPointF> resizeHandles(const Annotation& annotation);
// The object with handle `index` taken to `to`: an end moves alone, a corner
// moves against the one opposite.
Annotation withHandleAt(Annotation annotation, std::size_t index, QPointF to);

// A new object of `kind` drawn from `start` to `end` (source pixels) in the
// style of `style`; `constrain` (Shift) keeps lines to 45° steps and boxes
// square; `picture`: where a lens may go beside its spot.
Annotation drawnFrom(Annotation::Kind kind, QPointF start, QPointF end, bool constrain, const Annotation& style,
                     const QRectF& picture = {});

}  // namespace pexiltrove
