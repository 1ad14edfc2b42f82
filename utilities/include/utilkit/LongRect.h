// SPDX-License-Identifier: GPL-3.0-or-later
// Plain functions over the 32-bit rectangles LONGRECT and VRect.
//
// Unless stated otherwise a function returns 1 when done and 0 when a
// pointer was null. Moves wrap around at 32 bits rather than overflow.
#pragma once

#include <pixelmill/LongRectType.h>

// Stores the values in the order given; a null rectangle is ignored. Always 1.
SInt32 SetLongRect(LONGRECT* r, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom);
SInt32 CopyLongRect(const LONGRECT* src, LONGRECT* dst);
// Adds dh to left and right, dv to top and bottom; a null rectangle is ignored. Always 1.
SInt32 OffsetLongRect(LONGRECT* r, SInt32 dh, SInt32 dv);

// 1 when the rectangle is null or empty (right <= left or bottom <= top).
SInt32 EmptyLRect(const LONGRECT* r);
SInt32 EmptyVRect(const VRect* r);
// 1 when inner lies within outer, edges may touch; 0 also for a null argument.
SInt32 LRectInLRect(const LONGRECT* inner, const LONGRECT* outer);
SInt32 RectInRect(const Rect* inner, const Rect* outer);

// Keeps the low 16 bits of each edge (no clamping).
SInt32 LongRect2Rect(const LONGRECT* in, Rect* out);
SInt32 Rect2LongRect(const Rect* in, LONGRECT* out);
SInt32 LongRect2VRect(const LONGRECT* in, VRect* out);
SInt32 VRect2LongRect(const VRect* in, LONGRECT* out);

// Slots of the strip array that SectLongRect fills.
enum { kSectStripLeft = 0, kSectStripRight = 1, kSectStripTop = 2, kSectStripBottom = 3, kSectStripCount = 4 };

// Intersects first and second into out. When strips is given (four
// LONGRECTs) it receives the parts of second outside first, each in its slot
// and zero where there is none; together with the intersection they tile
// second. Results:
//   0  no overlap (touching edges included), out all zeros
//  -1  the rectangles are equal
//   3  second lies inside first
//   2  second reaches beyond first on all four sides
//   1  any other overlap
// A null first, second or out gives 0 and writes nothing.
SInt32 SectLongRect(const LONGRECT* first, const LONGRECT* second, LONGRECT* out, LONGRECT* strips);
