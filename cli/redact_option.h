#pragma once

#include "editor/model/annotation.h"

#include <QString>

#include <optional>

namespace pexiltrove {

// --redact's value, "X,Y,W,H[:solid|:pixels]" (source pixels, a box of some
// size), as a redaction; none when it is not that.
std::optional<Annotation> parseRedaction(const QString& text);

}  // namespace pexiltrove
