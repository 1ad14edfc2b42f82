// The built-in bitmap face and its metrics, shared by the text calls.
#pragma once

#include <toolbox/MacTypes.h>

#include <array>

namespace qd {

// Design units of one glyph cell: 6 columns (5 of ink and a gap) and 12 rows,
// the baseline below row 8 (9 rows of ascent, 3 of descent).
constexpr int kCellWidth = 6;
constexpr int kAscent = 9;
constexpr int kDescent = 3;
constexpr int kCellRows = kAscent + kDescent;

// Rows of one glyph, top first; bit 4 is the leftmost of the 5 ink columns.
using GlyphRows = std::array<UInt8, kCellRows>;
const GlyphRows& GlyphOf(UInt8 ch);

}  // namespace qd
