// SPDX-License-Identifier: GPL-3.0-or-later
// The record's image, bands and strips as the filters see them.
#include "FilterImage.h"

#include <algorithm>
#include <cstring>

namespace filterimage {
namespace {

using namespace filterrec;

// Clips to the image, not the filter area, so context next to the filter area comes from real
// pixels. With margin 3, output rows 0 to 32 of a 100-row image need input rows 0 to 35.
LONGRECT WithMargin(const FilterRecord& r, const LONGRECT& out, int margin) {
  return {std::max(0, out.left - margin), std::max(0, out.top - margin),
          std::min(r.s32(kImageWidth), out.right + margin), std::min(r.s32(kImageHeight), out.bottom + margin)};
}

void Ask(FilterRecord& r, SInt32 top, int margin, SInt32 rows) {
  const LONGRECT area = r.rect(kFilterArea);
  // Two empty rectangles mark the end; ReadStrip refuses an empty output area.
  if (top >= area.bottom) {
    r.setRect(kInArea, {});
    r.setRect(kOutArea, {});
    return;
  }
  // The last band may be shorter: 100 rows in bands of 32 start at 0, 32, 64 and 96, the last with
  // 4 rows.
  const LONGRECT out{area.left, top, area.right, std::min(area.bottom, top + rows)};
  r.setRect(kOutArea, out);
  r.setRect(kInArea, WithMargin(r, out, margin));
}

// Shared edges count as inside. An empty rectangle can pass too, so callers test for emptiness
// themselves.
bool Inside(const LONGRECT& a, const LONGRECT& b) {
  return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
}

}  // namespace

int BytesPerSample(SInt16 mode) { return mode == 1 || mode == 2 || mode == 3 || mode == 4 || mode == 9 ? 1 : 2; }

SInt16 CheckImage(const FilterRecord& r) {
  const SInt16 planes = r.s16(kPlanes);
  const LONGRECT area = r.rect(kFilterArea);
  const LONGRECT image{0, 0, r.s32(kImageWidth), r.s32(kImageHeight)};
  if (planes < 1 || planes > 4 || r.s16(kImageMode) == 0) return paramErr;
  if (area.left >= area.right || area.top >= area.bottom || !Inside(area, image)) return paramErr;
  return noErr;
}

void FirstBand(FilterRecord& r, int margin, SInt32 rows) { Ask(r, r.rect(kFilterArea).top, margin, rows); }

void NextBand(FilterRecord& r, const LONGRECT& done, int margin, SInt32 rows) { Ask(r, done.bottom, margin, rows); }

// Fills parts of the strip before the checks finish, so its contents count only when noErr comes
// back.
SInt16 ReadStrip(const FilterRecord& r, int margin, Strip* s) {
  s->inArea = r.rect(kInArea);
  s->outArea = r.rect(kOutArea);
  const LONGRECT& in = s->inArea;
  const LONGRECT& out = s->outArea;
  const int planes = r.s16(kPlanes), bytes = BytesPerSample(r.s16(kImageMode));
  if (CheckImage(r) != noErr || out.left >= out.right || out.top >= out.bottom) return paramErr;
  // Recomputes the margin as Ask did, so `margin` must match the one the band was asked with; a
  // larger input area is accepted.
  if (!Inside(out, r.rect(kFilterArea)) || !Inside(WithMargin(r, out, margin), in)) return paramErr;
  const auto* inData = static_cast<const UInt8*>(r.pointer(kInData));
  s->out = static_cast<UInt8*>(r.pointer(kOutData));
  s->outRowBytes = r.s32(kOutRowBytes);
  const SInt32 inRowBytes = r.s32(kInRowBytes);
  const long pixel = long(planes) * bytes;
  // Rows may be padded, but not shorter than their pixels.
  if (!inData || !s->out || inRowBytes < pixel * (in.right - in.left) || s->outRowBytes < pixel * (out.right - out.left))
    return paramErr;
  s->in = {inData, inRowBytes, in.right - in.left, in.bottom - in.top, planes, bytes};
  return noErr;
}

// Here x and y count from the output area's corner. The value is narrowed without clamping, so 256
// in an 8-bit mode would store 0; callers clamp first.
void PutSample(const Strip& s, int x, int y, int plane, long value) {
  UInt8* p = s.out + std::ptrdiff_t(y) * s.outRowBytes + std::ptrdiff_t(x * s.in.planes + plane) * s.in.bytes;
  if (s.in.bytes == 1) {
    *p = UInt8(value);
  } else {
    const auto v = std::uint16_t(value);
    // Copied bytewise in native order, since the row address need not be aligned for 16 bits.
    std::memcpy(p, &v, sizeof v);
  }
}

}  // namespace filterimage
