#pragma once

#include "editor/objects/object_kind.h"

// Each kind's row, made in its own file; object_kinds.cpp puts them in order.
namespace pexiltrove::kinds {

extern const ObjectKind kArrow;
extern const ObjectKind kLine;
extern const ObjectKind kRect;
extern const ObjectKind kEllipse;
extern const ObjectKind kHighlight;
extern const ObjectKind kText;
extern const ObjectKind kStep;
extern const ObjectKind kPen;
extern const ObjectKind kRedact;
extern const ObjectKind kSpotlight;
extern const ObjectKind kLoupe;
extern const ObjectKind kCallout;

}  // namespace pexiltrove::kinds
