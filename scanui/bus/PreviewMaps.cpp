// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the scan bed, the unrotated and the rotated preview
// buffer. W and H are the width and height of the stored (rotated) bounds.
#include <glimmerset/PreviewMaps.h>

#include <utilkit/Units.h>

#include <algorithm>

namespace {

// Maps rectangles and points between the scan bed, the unrotated preview buffer and the rotated
// one. TurnOf reads the turn and the stored size from the image; ToRotated and ToUnrotated undo
// each other for rectangles, as the two Point functions do for points. The bed conversions add a
// change of units at the image's resolution and a shift by the origin of the unrotated bounds.
// From bed to buffer the order is units to pixels, clip, shift, turn; the way back runs it in
// reverse.
struct Turn {
  bool mirrored;
  int angle;  // 0, 90, 180, 270
  SInt32 w, h;
};

Turn TurnOf(const PREVIEWIMAGE* image) {
  const PREVIEWIMAGE& p = *image;
  // The image must not be null here; the public functions test it before they call.
  return Turn{(p.flags & kPVMirrored) != 0, int((p.flags & kPVRotationMask) >> kPVRotationShift) * 90,
              SInt32(p.bounds.right) - p.bounds.left, SInt32(p.bounds.bottom) - p.bounds.top};
}

// Rectangles as 32-bit top, left, bottom, right.
struct Edges {
  SInt32 t, l, b, r;
};

// W and H are the size after the turn, so at 90 and 270 the unrotated buffer is H wide and W high.
// With W = 100 and H = 60, a plain 90 takes top 10, left 5, bottom 30, right 25 to 5, 70, 25, 90.
// A reflection also swaps the two edges it reflects, which keeps top above bottom and left before
// right.
Edges ToRotated(const Turn& k, Edges e) {
  const SInt32 W = k.w, H = k.h;
  if (!k.mirrored) {
    switch (k.angle) {
      case 90: return {e.l, W - e.b, e.r, W - e.t};
      case 180: return {H - e.b, W - e.r, H - e.t, W - e.l};
      case 270: return {H - e.r, e.t, H - e.l, e.b};
      default: return e;
    }
  }
  switch (k.angle) {
    case 90: return {H - e.r, W - e.b, H - e.l, W - e.t};
    case 180: return {H - e.b, e.l, H - e.t, e.r};
    case 270: return {e.l, e.t, e.r, e.b};
    default: return {e.t, W - e.r, e.b, W - e.l};
  }
}

// Has to stay the inverse of ToRotated case by case, so a change in one table needs its
// counterpart in the other. The example there comes back as 100 - 90 = 10, 5, 100 - 70 = 30, 25.
// The plain half turn and the mirrored cases other than 90 are their own inverses.
Edges ToUnrotated(const Turn& k, Edges e) {
  const SInt32 W = k.w, H = k.h;
  if (!k.mirrored) {
    switch (k.angle) {
      case 90: return {W - e.r, e.t, W - e.l, e.b};
      case 180: return {H - e.b, W - e.r, H - e.t, W - e.l};
      case 270: return {e.l, H - e.b, e.r, H - e.t};
      default: return e;
    }
  }
  switch (k.angle) {
    case 90: return {W - e.r, H - e.b, W - e.l, H - e.t};
    case 180: return {H - e.b, e.l, H - e.t, e.r};
    case 270: return {e.l, e.t, e.r, e.b};
    default: return {e.t, W - e.r, e.b, W - e.l};
  }
}

// Points address pixels, so their reflections use W - 1 and H - 1.
Point PointToRotated(const Turn& k, Point p) {
  // With a width of 100, row 10 turned by 90 lands in column 99 - 10 = 89. The rectangle of rows
  // 10 to 11 becomes columns 89 to 90, the same pixel.
  const SInt32 W = k.w - 1, H = k.h - 1, v = p.v, h = p.h;
  auto at = [](SInt32 nv, SInt32 nh) { return Point{SInt16(nv), SInt16(nh)}; };
  if (!k.mirrored) {
    switch (k.angle) {
      case 90: return at(h, W - v);
      case 180: return at(H - v, W - h);
      case 270: return at(H - h, v);
      default: return p;
    }
  }
  switch (k.angle) {
    case 90: return at(H - h, W - v);
    case 180: return at(H - v, h);
    case 270: return at(h, v);
    default: return at(v, W - h);
  }
}

Point PointToUnrotated(const Turn& k, Point p) {
  const SInt32 W = k.w - 1, H = k.h - 1, v = p.v, h = p.h;
  auto at = [](SInt32 nv, SInt32 nh) { return Point{SInt16(nv), SInt16(nh)}; };
  if (!k.mirrored) {
    switch (k.angle) {
      case 90: return at(W - h, v);
      case 180: return at(H - v, W - h);
      case 270: return at(h, H - v);
      default: return p;
    }
  }
  switch (k.angle) {
    case 90: return at(W - h, H - v);
    case 180: return at(H - v, h);
    case 270: return at(h, v);
    default: return at(v, W - h);
  }
}

Edges EdgesOf(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }
// Narrows to 16 bits, so larger coordinates do not survive; PRVM_IURect2PWRect offers outLong for
// those.
Rect RectOf(const Edges& e) { return Rect{SInt16(e.t), SInt16(e.l), SInt16(e.b), SInt16(e.r)}; }

// The intersection, or all zeros when it is empty (as SectRect answers).
Edges Intersect(const Edges& a, const Edges& b) {
  const Edges s{std::max(a.t, b.t), std::max(a.l, b.l), std::min(a.b, b.b), std::min(a.r, b.r)};
  // Rectangles that only touch count as empty: columns 0 to 10 and 10 to 20 give left 10 and right
  // 10.
  return (s.t < s.b && s.l < s.r) ? s : Edges{};
}

Edges UnrotatedBounds(const PREVIEWIMAGE* image) {
  Rect r{};
  PRVMGetUnrotatedBounds(image, &r);
  return EdgesOf(r);
}

}  // namespace

// On a null argument the answer is 0 and out stays as it was. The result is complete before it is
// stored, so in and out may be the same rectangle.
SInt16 PRVMOrigBufferRect2RotatedBufferRect(const PREVIEWIMAGE* image, const Rect* in, Rect* out) {
  if (!image || !in || !out) return 0;
  *out = RectOf(ToRotated(TurnOf(image), EdgesOf(*in)));
  return 1;
}

SInt16 PRVMRotatedBufferRect2OrigBufferRect(const PREVIEWIMAGE* image, const Rect* in, Rect* out) {
  if (!image || !in || !out) return 0;
  *out = RectOf(ToUnrotated(TurnOf(image), EdgesOf(*in)));
  return 1;
}

SInt16 PRVMOrigBufferPoint2RotatedBufferPoint(const PREVIEWIMAGE* image, const Point* in, Point* out) {
  if (!image || !in || !out) return 0;
  *out = PointToRotated(TurnOf(image), *in);
  return 1;
}

SInt16 PRVMRotatedBufferPoint2OrigBufferPoint(const PREVIEWIMAGE* image, const Point* in, Point* out) {
  if (!image || !in || !out) return 0;
  *out = PointToUnrotated(TurnOf(image), *in);
  return 1;
}

SInt16 PRVM_IURect2PWRect(const PREVIEWIMAGE* image, const LONGRECT* units, LONGRECT* outLong, Rect* outRect,
                          SInt16 clip) {
  if (!units || !image) return 0;
  LONGRECT px{};
  IURect2LongRect(image->resolution, units, &px);
  Edges e{px.top, px.left, px.bottom, px.right};
  const Edges bounds = UnrotatedBounds(image);
  // The clip comes before the shift because bounds is in bed pixels. An empty intersection still
  // passes through the shift and the turn, so it ends without extent but not necessarily at zero.
  if (clip) e = Intersect(e, bounds);
  // With bounds starting at left 100, bed column 130 becomes buffer column 30.
  e = Edges{e.t - bounds.t, e.l - bounds.l, e.b - bounds.t, e.r - bounds.l};
  e = ToRotated(TurnOf(image), e);
  if (outRect) *outRect = RectOf(e);
  if (outLong) *outLong = LONGRECT{e.l, e.t, e.r, e.b};
  return 1;
}

SInt16 PRVM_IURect2PWRect(const LONGRECT* units, LONGRECT* outLong, Rect* outRect, SInt16 clip) {
  return PRVM_IURect2PWRect(PRVMGetPreviewImage(), units, outLong, outRect, clip);
}

SInt16 PRVM_PWRect2IURect(const PREVIEWIMAGE* image, const Rect* pixels, LONGRECT* units, SInt16 clip) {
  if (!pixels || !image) return 0;
  Edges e = ToUnrotated(TurnOf(image), EdgesOf(*pixels));
  const Edges bounds = UnrotatedBounds(image);
  e = Edges{e.t + bounds.t, e.l + bounds.l, e.b + bounds.t, e.r + bounds.l};
  // Here the clip comes last, once the rectangle is back in bed pixels.
  if (clip) e = Intersect(e, bounds);
  if (units) {
    const LONGRECT px{e.l, e.t, e.r, e.b};
    LongRect2IURect(image->resolution, &px, units);
  }
  return 1;
}

SInt16 PRVM_PWRect2IURect(const Rect* pixels, LONGRECT* units, SInt16 clip) {
  return PRVM_PWRect2IURect(PRVMGetPreviewImage(), pixels, units, clip);
}

SInt16 PRVM_BufferPoint2IURulerOffsets(Point p, long* x, long* y) {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  // Answers 1 even without an image; x and y then keep their old values.
  if (!image) return 1;
  // Adds the stored bounds without undoing the turn: h 20 with left 100 converts 120 pixels.
  if (x) *x = Pixels2InterUnits(image->resolution, SInt16(p.h + image->bounds.left));
  if (y) *y = Pixels2InterUnits(image->resolution, SInt16(p.v + image->bounds.top));
  return 1;
}
