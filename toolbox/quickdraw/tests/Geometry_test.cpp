// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

namespace {

using qdtest::R;

// Checks rectangle and point arithmetic, including empty results and angles. Same takes its
// rectangles by value so that a temporary from R can be compared, since EqualRect needs addresses.
// R takes left, top, right, bottom, while a Point lists v before h.
bool Same(Rect a, Rect b) { return EqualRect(&a, &b); }

TEST(QDGeometry, SectAndUnion) {
  Rect a = R(0, 0, 10, 10), b = R(5, 5, 20, 20), touching = R(10, 0, 20, 10), out;
  EXPECT_TRUE(SectRect(&a, &b, &out));
  EXPECT_TRUE(Same(out, R(5, 5, 10, 10)));
  // The rectangles share the edge at 10 but no pixel, and the result is then set to zeros.
  EXPECT_FALSE(SectRect(&a, &touching, &out));
  EXPECT_TRUE(Same(out, R(0, 0, 0, 0)));
  UnionRect(&a, &b, &out);
  EXPECT_TRUE(Same(out, R(0, 0, 20, 20)));
  Rect empty = R(50, 50, 50, 60);
  // An empty rectangle adds nothing: its corner at (50, 50) must not stretch the result.
  UnionRect(&a, &empty, &out);
  EXPECT_TRUE(Same(out, a));
}

TEST(QDGeometry, OffsetInsetAndPoints) {
  Rect r = R(0, 0, 10, 10);
  OffsetRect(&r, 3, -2);
  EXPECT_TRUE(Same(r, R(3, -2, 13, 8)));
  InsetRect(&r, 2, 1);
  EXPECT_TRUE(Same(r, R(5, -1, 11, 7)));
  // The width is 6 and loses 4 on each side, so the result becomes all zeros, not a rectangle
  // turned inside out.
  InsetRect(&r, 4, 0);
  EXPECT_TRUE(Same(r, R(0, 0, 0, 0)));
  EXPECT_TRUE(EmptyRect(&r));
  Point p{1, 2};
  AddPt(Point{10, 20}, &p);
  EXPECT_TRUE(EqualPt(p, Point{11, 22}));
  SubPt(Point{1, 2}, &p);
  EXPECT_TRUE(EqualPt(p, Point{10, 20}));
  // The corners may come in any order; the smaller v and h become the top left.
  Pt2Rect(Point{5, 9}, Point{1, 3}, &r);
  EXPECT_TRUE(Same(r, R(3, 1, 9, 5)));
  Rect box = R(0, 0, 4, 4);
  EXPECT_TRUE(PtInRect(Point{3, 3}, &box));
  EXPECT_FALSE(PtInRect(Point{4, 3}, &box));
}

TEST(QDGeometry, PtToAngleIsClockwiseFromTwelveWithCornersOnDiagonals) {
  // The small square the colour wheel uses around its centre (50, 50).
  const Rect square = R(48, 48, 53, 53), wide = R(0, 0, 200, 100);
  // Angles are scaled to the rectangle. In the wide one, point (150, 0) is half the half-width
  // across and the full half-height up, which gives 27 degrees, and the corner gives 45 although
  // its true angle is about 63.
  const struct {
    const Rect* r;
    Point pt;
    SInt16 angle;
  } cases[] = {
      {&square, {10, 50}, 0},   {&square, {50, 90}, 90},  {&square, {90, 50}, 180},
      {&square, {50, 10}, 270}, {&square, {10, 90}, 45},  {&square, {90, 10}, 225},
      {&square, {11, 49}, 359}, {&wide, {0, 200}, 45},    {&wide, {100, 0}, 225},
      {&wide, {0, 150}, 27},
  };
  for (const auto& c : cases) {
    SInt16 angle = -1;
    PtToAngle(c.r, c.pt, &angle);
    EXPECT_EQ(angle, c.angle) << c.pt.h << "," << c.pt.v;
  }
}

}  // namespace
