#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace pexiltrove {

// A page taken as several screenshots while it scrolled, joined back into one
// tall image where the shots overlap.
//
// The overlap is found from the pixels, by exact rows: rows that every pair of
// neighbouring shots share at their top (a sticky header) and at their bottom
// (a footer) stay where they are; between them, each shot is the one before
// moved up by a whole number of rows. That number is the smallest move for
// which every row the two still share is equal, with at least kMinOverlap of
// them and not all alike (blank rows alone prove nothing). Scrolling that is
// not by whole rows, a page that changes between shots (an animation, a
// caret) or content that repeats row for row (a list of identical items
// taller than the move) fails or joins at the wrong place; a pair with no
// such move is refused, named by its shot.
namespace PageStitch {

inline constexpr int kMinOverlap = 8;

struct Join {
    int header = 0;   // rows at the top that stay put
    int footer = 0;   // rows at the bottom that stay put
    std::vector<int> moves;  // for each shot after the first: rows it scrolled (0: the same shot again)
};

// How the shots join; a FormatError with a message for the user when they
// do not (fewer than two, widths that differ, a shot that does not overlap
// the one before, a page beyond the source limits).
Join join(const std::vector<QImage>& shots);

// The page itself, in the shots' pixel format (ARGB32 when they differ).
QImage stitched(const std::vector<QImage>& shots);

// Said when the page, encoded, is beyond the source's 32 MB.
QString tooManyBytesMessage();

}  // namespace PageStitch

}  // namespace pexiltrove
