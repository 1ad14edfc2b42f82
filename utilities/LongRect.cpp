// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/LongRect.h>

#include <algorithm>

#include "Wrap32.h"

namespace {

using utilkit::WrapAdd;

// The same tests serve all three rectangle types, whose fields share names.
template <typename R>
SInt32 IsEmpty(const R* r) {
  // Null counts as empty, and so does zero width or height. Comparing edges instead of subtracting
  // them avoids overflow on far-apart coordinates.
  return !r || r->right <= r->left || r->bottom <= r->top;
}

template <typename R>
SInt32 IsInside(const R* inner, const R* outer) {
  if (!inner || !outer) return 0;
  // Shared edges count as inside, so a rectangle lies inside itself.
  return inner->left >= outer->left && inner->top >= outer->top && inner->right <= outer->right &&
         inner->bottom <= outer->bottom;
}

}  // namespace

SInt32 SetLongRect(LONGRECT* r, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
  if (r) *r = LONGRECT{left, top, right, bottom};
  return 1;
}

SInt32 CopyLongRect(const LONGRECT* src, LONGRECT* dst) {
  if (!src || !dst) return 0;
  *dst = *src;
  return 1;
}

SInt32 OffsetLongRect(LONGRECT* r, SInt32 dh, SInt32 dv) {
  if (r) {
    r->left = WrapAdd(r->left, dh);
    r->right = WrapAdd(r->right, dh);
    r->top = WrapAdd(r->top, dv);
    r->bottom = WrapAdd(r->bottom, dv);
  }
  return 1;
}

SInt32 EmptyLRect(const LONGRECT* r) { return IsEmpty(r); }

SInt32 EmptyVRect(const VRect* r) { return IsEmpty(r); }

SInt32 LRectInLRect(const LONGRECT* inner, const LONGRECT* outer) { return IsInside(inner, outer); }

SInt32 RectInRect(const Rect* inner, const Rect* outer) { return IsInside(inner, outer); }

// Rect lists top before left and LONGRECT left before top, so the positional initialisers swap the
// order. Edges must fit in 16 bits to survive the casts.
SInt32 LongRect2Rect(const LONGRECT* in, Rect* out) {
  if (!in || !out) return 0;
  *out = Rect{SInt16(in->top), SInt16(in->left), SInt16(in->bottom), SInt16(in->right)};
  return 1;
}

SInt32 Rect2LongRect(const Rect* in, LONGRECT* out) {
  if (!in || !out) return 0;
  *out = LONGRECT{in->left, in->top, in->right, in->bottom};
  return 1;
}

SInt32 LongRect2VRect(const LONGRECT* in, VRect* out) {
  if (!in || !out) return 0;
  *out = VRect{in->top, in->left, in->bottom, in->right};
  return 1;
}

SInt32 VRect2LongRect(const VRect* in, LONGRECT* out) {
  if (!in || !out) return 0;
  *out = LONGRECT{in->left, in->top, in->right, in->bottom};
  return 1;
}

// Intersects two rectangles and cuts the part of second outside first into up to four strips.
// Returns 0 for no overlap or a null required pointer, -1 for equal rectangles, 3 when second lies
// within first, 2 when second extends past first on all four sides, and 1 otherwise. A non-null
// strips needs room for kSectStripCount entries.
SInt32 SectLongRect(const LONGRECT* first, const LONGRECT* second, LONGRECT* out, LONGRECT* strips) {
  if (!first || !second || !out) return 0;
  // Read both inputs before writing: out or a strip may alias one of them.
  const LONGRECT a = *first;
  const LONGRECT b = *second;
  const LONGRECT sect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  // Cleared before the early returns, so slots without a strip hold empty rectangles.
  if (strips) std::fill(strips, strips + kSectStripCount, LONGRECT{});
  if (sect.top >= sect.bottom || sect.left >= sect.right) {
    *out = LONGRECT{};
    return 0;
  }
  *out = sect;
  if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom) return -1;

  int count = 0;
  auto strip = [&](int slot, bool exists, const LONGRECT& r) {
    if (!exists) return;
    ++count;
    if (strips) strips[slot] = r;
  };
  // Side strips span only the shared height while top and bottom strips take second's full width,
  // so none overlap. For first 0,0,100,100 and second 50,50,150,150 the right strip is
  // 100,50,150,100 and the bottom one 50,100,150,150: two strips, result 1.
  strip(kSectStripLeft, b.left < a.left, {b.left, sect.top, a.left, sect.bottom});
  strip(kSectStripRight, b.right > a.right, {a.right, sect.top, b.right, sect.bottom});
  strip(kSectStripTop, b.top < a.top, {b.left, b.top, b.right, a.top});
  strip(kSectStripBottom, b.bottom > a.bottom, {b.left, a.bottom, b.right, b.bottom});

  if (count == 0) return 3;
  return count == 4 ? 2 : 1;
}
