// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles and points.

#include <toolbox/QuickDraw.h>

#include <algorithm>
#include <cmath>

namespace {

// Calculates with rectangles and points in 16-bit coordinates and keeps no state. Rectangles are
// half-open: the right and bottom edges lie outside, and one without width or height is empty, a
// test the other calls take from EmptyRect. Rect and Point list the vertical value first, so
// initialisers run top, left, bottom, right.
constexpr Rect kEmpty{0, 0, 0, 0};

}  // namespace

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
  if (r) *r = Rect{top, left, bottom, right};
}

void OffsetRect(Rect* r, SInt16 dh, SInt16 dv) {
  if (!r) return;
  r->left = SInt16(r->left + dh);
  r->right = SInt16(r->right + dh);
  r->top = SInt16(r->top + dv);
  r->bottom = SInt16(r->bottom + dv);
}

void InsetRect(Rect* r, SInt16 dh, SInt16 dv) {
  if (!r) return;
  // Negative amounts grow the rectangle. Insetting a width of 10 by 5 leaves none, and the result
  // becomes all zeros.
  Rect out{SInt16(r->top + dv), SInt16(r->left + dh), SInt16(r->bottom - dv), SInt16(r->right - dh)};
  *r = EmptyRect(&out) ? kEmpty : out;
}

bool SectRect(const Rect* src1, const Rect* src2, Rect* dstRect) {
  Rect out{std::max(src1->top, src2->top), std::max(src1->left, src2->left), std::min(src1->bottom, src2->bottom),
           std::min(src1->right, src2->right)};
  // Rectangles that only touch do not meet: 0 to 10 and 10 to 20 share left 10 and right 10, which
  // is empty.
  bool meets = !EmptyRect(&out);
  if (dstRect) *dstRect = meets ? out : kEmpty;
  return meets;
}

void UnionRect(const Rect* src1, const Rect* src2, Rect* dstRect) {
  if (!dstRect) return;
  // An empty rectangle adds nothing, so its position cannot stretch the union.
  if (EmptyRect(src1)) {
    *dstRect = *src2;
  } else if (EmptyRect(src2)) {
    *dstRect = *src1;
  } else {
    *dstRect = Rect{std::min(src1->top, src2->top), std::min(src1->left, src2->left),
                    std::max(src1->bottom, src2->bottom), std::max(src1->right, src2->right)};
  }
}

bool PtInRect(Point pt, const Rect* r) {
  return r && pt.h >= r->left && pt.h < r->right && pt.v >= r->top && pt.v < r->bottom;
}

void Pt2Rect(Point pt1, Point pt2, Rect* dstRect) {
  if (dstRect) {
    *dstRect = Rect{std::min(pt1.v, pt2.v), std::min(pt1.h, pt2.h), std::max(pt1.v, pt2.v), std::max(pt1.h, pt2.h)};
  }
}

void PtToAngle(const Rect* r, Point pt, SInt16* angle) {
  if (!r || !angle) return;
  // The centre in whole pixels (floor of the midpoint); each offset is
  // scaled by the other dimension so that the corners fall on the diagonals.
  const int ch = (r->left + r->right) >> 1, cv = (r->top + r->bottom) >> 1;
  const double w = std::max(1, r->right - r->left), h = std::max(1, r->bottom - r->top);
  // For a rectangle 100 wide and 50 high at the origin, the top right corner gives dx = 50 * 50
  // and dy = -25 * 100, equal in size, hence 45 degrees.
  const double dx = double(pt.h - ch) * h, dy = double(pt.v - cv) * w;
  if (dx == 0 && dy == 0) {
    *angle = 0;
    return;
  }
  // With dx first and dy negated, zero points up and angles grow clockwise. Straight left comes
  // out as -90, which the last step wraps to 270.
  double degrees = std::atan2(dx, -dy) * (180.0 / 3.14159265358979323846);
  int whole = int(std::floor(degrees + 0.5));
  *angle = SInt16(((whole % 360) + 360) % 360);
}

bool EqualRect(const Rect* rect1, const Rect* rect2) {
  return rect1->top == rect2->top && rect1->left == rect2->left && rect1->bottom == rect2->bottom &&
         rect1->right == rect2->right;
}

bool EmptyRect(const Rect* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

void SetPt(Point* pt, SInt16 h, SInt16 v) {
  if (pt) *pt = Point{v, h};
}

void AddPt(Point src, Point* dst) {
  if (!dst) return;
  dst->h = SInt16(dst->h + src.h);
  dst->v = SInt16(dst->v + src.v);
}

void SubPt(Point src, Point* dst) {
  if (!dst) return;
  dst->h = SInt16(dst->h - src.h);
  dst->v = SInt16(dst->v - src.v);
}

bool EqualPt(Point pt1, Point pt2) { return pt1.h == pt2.h && pt1.v == pt2.v; }
