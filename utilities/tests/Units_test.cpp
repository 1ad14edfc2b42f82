// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/Units.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Pins down conversions between user units, pixels and inter units, of which 144000 make an inch,
// then page sizes and mirror-rotation arithmetic. Most tests walk a table of inputs and expected
// results, followed by null pointers or out-of-range arguments. Pixel conversions scale by 144000
// divided by the resolution, so 100 dpi gives 1440 units a pixel. The last two tests use
// composition and its inverse to check each other.
TEST(Units, CalcInterUnitsPerUnit) {
  struct Case {
    double value;
    SInt16 unit;
    SInt32 expected;
  } const cases[] = {
      {1.0, kUnitInch, 144000},
      {1.0, kUnitPoint, 2000},
      {1.0, kUnitPica, 24000},
      {1.0, kUnitCentimetre, 56692},  // 56692.9 truncated
      {1.0, kUnitMillimetre, 5669},
      {-1.0, kUnitCentimetre, -56692},  // truncated toward zero
      {7456.0, kUnitInch, 1073664000},
      {7456.5, kUnitMillimetre, kInterUnitsSaturation},  // checked before the unit
      {7457.0, 99, kInterUnitsSaturation},
      {1.0, 5, -1},
      {1.0, -1, -1},
      {-1e12, kUnitInch, INT32_MIN},  // held at the limit, not undefined
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalcInterUnits(c.value, c.unit), c.expected) << c.value << " in unit " << c.unit;
}

TEST(Units, CalcUserUnits) {
  EXPECT_DOUBLE_EQ(CalcUserUnits(144000, kUnitInch), 1.0);
  // Needs the unrounded scale of 144000 / 2.54; dividing by the truncated 56692 would give about
  // 2.54004.
  EXPECT_DOUBLE_EQ(CalcUserUnits(144000, kUnitCentimetre), 2.54);
  EXPECT_DOUBLE_EQ(CalcUserUnits(2000, kUnitPoint), 1.0);
  EXPECT_DOUBLE_EQ(CalcUserUnits(-24000, kUnitPica), -1.0);
  EXPECT_DOUBLE_EQ(CalcUserUnits(144000, 5), -1.0);
}

// At 300 dpi a pixel is 480 units, so 240 is exactly half and rounds up to 1, while 239 gives 0.
// Negative values match adding a half and then truncating toward zero: -2.3 becomes -1.8 and gives
// -1, and -2.7 becomes -2.2 and gives -2.
TEST(Units, PixelRounding) {
  struct Case {
    UInt32 res;
    SInt32 iu;
    SInt32 px;
  } const cases[] = {
      {300, 144000, 300}, {300, 240, 1}, {300, 239, 0},
      {300, -1104, -1},  // -2.3 pixels
      {300, -1296, -2},  // -2.7 pixels
      {72, 4000, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(InterUnits2Pixels(c.res, c.iu), c.px) << c.iu << " at " << c.res;
  // The true quotient is far beyond 32 bits, so the result is held at the largest value.
  EXPECT_EQ(InterUnits2Pixels(0xFFFFFFFF, INT32_MAX), INT32_MAX);

  EXPECT_EQ(Pixels2InterUnits(300, 1), 480);
  EXPECT_EQ(Pixels2InterUnits(72, 1), 2000);
  // At 1 dpi these pixels are 7457 inches, past the 7456 that still converts, although 7457 *
  // 144000 would fit in 32 bits.
  EXPECT_EQ(Pixels2InterUnits(1, 7457), kInterUnitsSaturation);
  // A zero resolution is outside the design; it must still give a defined value.
  EXPECT_EQ(Pixels2InterUnits(0, 5), kInterUnitsSaturation);
  EXPECT_EQ(Pixels2InterUnits(0, 0), 0);
}

TEST(Units, RectanglesEdgeByEdge) {
  // The initialiser order is left, top, right, bottom. Every edge is a multiple of 1440, so at 100
  // dpi the trip to pixels and back is exact.
  const LONGRECT iu{144000, 288000, 432000, 576000};
  LONGRECT px{};
  EXPECT_EQ(IURect2LongRect(100, &iu, &px), 1);
  EXPECT_EQ(px.left, 100);
  EXPECT_EQ(px.top, 200);
  EXPECT_EQ(px.right, 300);
  EXPECT_EQ(px.bottom, 400);

  LONGRECT back{};
  EXPECT_EQ(LongRect2IURect(100, &px, &back), 1);
  EXPECT_EQ(back.left, 144000);
  EXPECT_EQ(back.bottom, 576000);

  Rect r{};
  EXPECT_EQ(IURect2Rect(100, &iu, &r), 1);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 200);
  EXPECT_EQ(r.right, 300);
  EXPECT_EQ(r.bottom, 400);
  EXPECT_EQ(Rect2IURect(100, &r, &back), 1);
  EXPECT_EQ(back.top, 288000);
  EXPECT_EQ(back.right, 432000);

  // 16-bit pixel rectangles keep the low bits of a wide edge.
  const LONGRECT wide{0, 0, 70000 * 1440, 1};
  EXPECT_EQ(IURect2Rect(100, &wide, &r), 1);
  // 100800000 units are 70000 pixels, and the low 16 bits of that are 4464.
  EXPECT_EQ(r.right, 70000 - 65536);

  EXPECT_EQ(IURect2Rect(100, nullptr, &r), 0);
  EXPECT_EQ(IURect2Rect(100, &iu, nullptr), 0);
  EXPECT_EQ(Rect2IURect(100, nullptr, &back), 0);
  EXPECT_EQ(Rect2IURect(100, &r, nullptr), 0);
  EXPECT_EQ(IURect2LongRect(100, &iu, nullptr), 0);
  EXPECT_EQ(LongRect2IURect(100, nullptr, &back), 0);
}

// Only whole pixels inside: edges between pixels move inward, edges on a
// pixel boundary stay (1600 dpi: 90 units a pixel).
TEST(Units, RectangleInsideRoundsInward) {
  // The two initialisers list their edges in different orders: iu starts with left, px with top.
  // In the second row 91 / 90 rounds up to 2 and 269 / 90 rounds down to 2, so the result is
  // empty. In the last row the right edge, -91, must go down to -2; truncation would give -1,
  // which lies outside the rectangle.
  const struct {
    LONGRECT iu;
    Rect px;  // top, left, bottom, right
  } cases[] = {
      {{90, 180, 270, 360}, {2, 1, 4, 3}},        // on boundaries
      {{91, 181, 269, 359}, {3, 2, 3, 2}},        // a unit off each: all inward
      {{514205, 0, 718313, 90}, {0, 5714, 1, 7981}},  // a 35 mm frame whose left edge rounds outward
      {{-181, -89, -91, 1}, {0, -2, 0, -2}},      // negative edges
  };
  for (const auto& c : cases) {
    Rect r{};
    ASSERT_EQ(IURect2RectInside(1600, &c.iu, &r), 1);
    EXPECT_EQ(r.left, c.px.left) << c.iu.left;
    EXPECT_EQ(r.top, c.px.top) << c.iu.top;
    EXPECT_EQ(r.right, c.px.right) << c.iu.right;
    EXPECT_EQ(r.bottom, c.px.bottom) << c.iu.bottom;
  }
  Rect r{};
  const LONGRECT iu{};
  EXPECT_EQ(IURect2RectInside(1600, nullptr, &r), 0);
  EXPECT_EQ(IURect2RectInside(1600, &iu, nullptr), 0);
  // A zero resolution is reported as failure here, unlike in Pixels2InterUnits, which still
  // returns a value.
  EXPECT_EQ(IURect2RectInside(0, &iu, &r), 0);
}

// Sizes in inter units are truncated. Code 1 is 8.5 by 11 inches, and code 4 is 210 by 297 mm,
// where 297 / 25.4 * 144000 = 1683779.5 becomes 1683779.
TEST(Units, StandardPages) {
  struct Case {
    SInt16 code;
    SInt32 right, bottom;
  } const cases[] = {
      {1, 1224000, 1584000}, {2, 1224000, 2016000}, {3, 1584000, 2448000},
      {4, 1190551, 1683779}, {5, 1683779, 2381102}, {6, 1031811, 1440000},
      {7, 1457007, 2063622}, {8, 504000, 288000},   {9, 288000, 504000},
  };
  for (const auto& c : cases) {
    LONGRECT r{5, 5, 5, 5};
    EXPECT_EQ(GetStandardIURect(c.code, &r), 1) << c.code;
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, c.right) << c.code;
    EXPECT_EQ(r.bottom, c.bottom) << c.code;
  }
  for (SInt16 code : {SInt16(0), SInt16(10), SInt16(-3)}) {
    // The fives show which edges are written: an unknown code clears left and top but leaves right
    // and bottom as they were, so a caller has to look at the result before using the rectangle.
    LONGRECT r{5, 5, 5, 5};
    EXPECT_EQ(GetStandardIURect(code, &r), 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.bottom, 5);
  }
  EXPECT_EQ(GetStandardIURect(1, nullptr), 0);
}

struct XForm {
  SInt16 mirror, angle;
};

// Mirrors cancel in pairs. Angles add when the second transform has no mirror; when it has one,
// the first angle is subtracted from the second. Thus {1, 90} then {1, 30} gives 30 - 90 = -60,
// wrapped to 300 with no mirror. Results stay within 0 to 359, so 359 + 1 is 0.
TEST(Units, ComposeMirrorRotation) {
  struct Case {
    XForm first, second, sum;
  } const cases[] = {
      {{0, 90}, {0, 300}, {0, 30}},
      {{1, 90}, {1, 30}, {0, 300}},
      {{0, 0}, {1, 0}, {1, 0}},
      {{0, 90}, {1, 120}, {1, 30}},
      {{1, 359}, {0, 1}, {1, 0}},
  };
  for (const auto& c : cases) {
    XForm out{-7, -7};
    EXPECT_EQ(XFMMAddMRXForm(c.first.mirror, c.first.angle, c.second.mirror, c.second.angle, &out.mirror,
                             &out.angle),
              1);
    EXPECT_EQ(out.mirror, c.sum.mirror);
    EXPECT_EQ(out.angle, c.sum.angle) << c.first.angle << " + " << c.second.angle;

    // The intermediate from first to the sum is the second again.
    XForm mid{-7, -7};
    EXPECT_EQ(XFMMFindIntermediateMRXForm(c.first.mirror, c.first.angle, c.sum.mirror, c.sum.angle, &mid.mirror,
                                          &mid.angle),
              1);
    EXPECT_EQ(mid.mirror, c.second.mirror);
    EXPECT_EQ(mid.angle, c.second.angle);
  }
  SInt16 m, a;
  EXPECT_EQ(XFMMAddMRXForm(0, 0, 0, 0, nullptr, &a), 0);
  EXPECT_EQ(XFMMFindIntermediateMRXForm(0, 0, 0, 0, &m, nullptr), 0);
}

// Runs 48 start states against 48 targets, 24 angles with and without mirror. Composing the start
// with the intermediate found must land exactly on the target, and the intermediate angle must
// already be wrapped.
TEST(Units, IntermediateForEveryPair) {
  for (SInt16 m1 = 0; m1 <= 1; ++m1)
    for (SInt16 m2 = 0; m2 <= 1; ++m2)
      for (SInt16 a1 = 0; a1 < 360; a1 += 15)
        for (SInt16 a2 = 0; a2 < 360; a2 += 15) {
          SInt16 mm, ma, rm, ra;
          XFMMFindIntermediateMRXForm(m1, a1, m2, a2, &mm, &ma);
          ASSERT_TRUE(ma >= 0 && ma < 360);
          XFMMAddMRXForm(m1, a1, mm, ma, &rm, &ra);
          ASSERT_EQ(rm, m2);
          ASSERT_EQ(ra, a2);
        }
}

}  // namespace
