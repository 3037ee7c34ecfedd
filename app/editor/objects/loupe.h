#pragma once

#include "editor/model/annotation.h"

#include <QRectF>

namespace pexiltrove {

// Where a loupe shows its spot, enlarged: centred on `at`, `zoom` times the spot.
QRectF loupeLens(const Annotation& loupe);
// The loupe with its lens moved to the side of its spot with the most room
// in `bounds` (source pixels), clear of the spot.
Annotation placedLoupe(Annotation loupe, const QRectF& bounds);

}  // namespace pexiltrove
