// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/CurveTables.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ToneFixture.h"

namespace curvetables_test {

using namespace tonetest;

// (output, input) pairs, terminator included.
const UPOINT kDiagonal[] = {{0, 0}, {32768, 32768}, {65535, 65535}, {0, 0}};
const UPOINT kOffStart[] = {{5000, 1}, {60000, 20000}, {65535, 65535}, {0, 0}};
const UPOINT kContrast[] = {{0, 0}, {16383, 23383}, {49151, 42151}, {65535, 65535}, {0, 0}};
const UPOINT kNearDiagonal[] = {{0, 0}, {32768, 32767}, {65535, 65535}, {0, 0}};

TEST(CurveTables, IdentityListsGiveTheExactIdentityInEveryShape) {
  for (const UPOINT* list : {kDiagonal, kOffStart}) {
    EXPECT_EQ(linear_array(list), 1);
    for (const Shape& s : kAllShapes) {
      OwnedLut lut = MakeLut(15, s);
      ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 15, list, list, list, list, lut.get()), 1) << Name(s);
      for (int t = 0; t < 4; ++t) ExpectIdentity(*lut, t, s);
    }
  }
}

TEST(CurveTables, CurvesTopOutOneLevelBelowTheMaximum) {
  EXPECT_EQ(linear_array(kNearDiagonal), 0);
  OwnedLut small = MakeLut(1, 256, 1);
  ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, kNearDiagonal, nullptr, nullptr, nullptr, small.get()),
            1);
  EXPECT_EQ(At(*small, 0, 0), 0);
  EXPECT_EQ(At(*small, 0, 128), 127);
  EXPECT_EQ(At(*small, 0, 255), 254);

  OwnedLut wide = MakeLut(1, 65536, 2);
  ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, kNearDiagonal, nullptr, nullptr, nullptr, wide.get()),
            1);
  EXPECT_EQ(At(*wide, 0, 32768), 32768);
  EXPECT_EQ(At(*wide, 0, 65535), 65534);
}

// The contrast curve at the quarter points of every shape. Straight-mode
// entries are plain interpolation: entry e of n lies at p = e / n, and in
// the first interval its level is (16383 / 65535) × p / (23383 / 65535).
TEST(CurveTables, ContrastCurveEntriesPerShape) {
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    SInt16 mode;
    SInt32 want[4];  // entries n/4, n/2, 3n/4, n - 1
  } const cases[] = {
      {256, 1, kCurveSmooth, {32, 127, 222, 254}},
      {256, 1, kCurveStraight, {44, 127, 210, 254}},
      {1024, 1, kCurveSmooth, {32, 127, 222, 254}},
      {65536, 1, kCurveStraight, {44, 127, 210, 254}},
      {1024, 2, kCurveSmooth, {130, 511, 892, 1022}},
      {1024, 2, kCurveStraight, {179, 511, 843, 1022}},
      {4096, 2, kCurveSmooth, {522, 2047, 3572, 4094}},
      {4096, 2, kCurveStraight, {717, 2047, 3377, 4094}},
      {16384, 2, kCurveSmooth, {2091, 8191, 14291, 16382}},
      {16384, 2, kCurveStraight, {2869, 8191, 13513, 16382}},
      {65536, 2, kCurveSmooth, {8368, 32767, 57166, 65534}},
      {65536, 2, kCurveStraight, {11479, 32767, 54055, 65534}},
  };
  for (const auto& c : cases) {
    OwnedLut lut = MakeLut(1, c.entries, c.outBytes);
    ASSERT_EQ(IP2_IPPts2Lut(c.mode, 1, kContrast, nullptr, nullptr, nullptr, lut.get()), 1);
    const SInt32 n = c.entries;
    const SInt32 at[4] = {n / 4, n / 2, 3 * n / 4, n - 1};
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(At(*lut, 0, at[k]), c.want[k])
          << n << "x" << c.outBytes << " mode " << c.mode << " entry " << at[k];
    EXPECT_EQ(At(*lut, 0, 0), 0);
  }
}

// Positions and straight values advance by one added step per entry, and
// 10-bit tables step by the decimal 0.000976563; both show in the tables.
TEST(CurveTables, AddedStepsShowInTheTables) {
  const UPOINT knee[] = {{0, 0}, {16384, 20480}, {65535, 65535}, {0, 0}};
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    SInt16 mode;
    const UPOINT* list;
    SInt32 index, want;
  } const cases[] = {
      // (16384 / 20480) × 0.25 of 255 is 51 exactly; 64 added steps land
      // just below it.
      {256, 1, kCurveStraight, knee, 64, 50},
      // With a step of exactly 1/1024 this entry would be 537.
      {1024, 2, kCurveSmooth, kContrast, 526, 538},
  };
  for (const auto& c : cases) {
    OwnedLut lut = MakeLut(1, c.entries, c.outBytes);
    ASSERT_EQ(IP2_IPPts2Lut(c.mode, 1, c.list, nullptr, nullptr, nullptr, lut.get()), 1);
    EXPECT_EQ(At(*lut, 0, c.index), c.want) << c.entries << "x" << c.outBytes;
  }
}

// A steep S makes the spline swing about 65 levels below black before the
// middle point and as far above white after it: those entries stop at 0
// and at the cap instead of wrapping round.
TEST(CurveTables, SplineOvershootStopsAtTheEndsOfTheScale) {
  const UPOINT steep[] = {{0, 0}, {2000, 26000}, {63535, 39535}, {65535, 65535}, {0, 0}};
  OwnedLut small = MakeLut(1, 256, 1);
  ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, steep, nullptr, nullptr, nullptr, small.get()), 1);
  for (SInt32 i = 0; i < 100; ++i) ASSERT_EQ(At(*small, 0, i), 0) << i;
  EXPECT_EQ(At(*small, 0, 128), 127);
  for (SInt32 i = 157; i < 256; ++i) ASSERT_EQ(At(*small, 0, i), 254) << i;

  OwnedLut wide = MakeLut(1, 65536, 2);
  ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, steep, nullptr, nullptr, nullptr, wide.get()), 1);
  EXPECT_EQ(At(*wide, 0, 14336), 0);
  EXPECT_EQ(At(*wide, 0, 51200), 65534);
}

TEST(CurveTables, SucceedsWhenEveryRequestedChannelIsBuilt) {
  OwnedLut lut = MakeLut(15, 256, 1);
  // Channel 2 alone counts as success, like any other set of channels.
  EXPECT_EQ(IP2_IPPts2Lut(kCurveSmooth, 2, nullptr, kContrast, nullptr, nullptr, lut.get()), 1);
  EXPECT_TRUE(Untouched(*lut, 0));
  EXPECT_EQ(At(*lut, 1, 128), 127);
  EXPECT_TRUE(Untouched(*lut, 2));
  EXPECT_EQ(IP2_IPPts2Lut(kCurveSmooth, 7, kContrast, kContrast, kContrast, nullptr, lut.get()), 1);
  EXPECT_EQ(At(*lut, 2, 64), 32);
  EXPECT_TRUE(Untouched(*lut, 3));

  // A requested channel whose table is missing is skipped, its list unread.
  LUT partial = *lut;
  partial.tables[0] = nullptr;
  EXPECT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, nullptr, nullptr, nullptr, nullptr, &partial), 1);
}

TEST(CurveTables, RefusalsWriteNothing) {
  OwnedLut lut = MakeLut(15, 256, 1);
  // A requested channel without a list refuses the call before any table
  // is built, also those whose lists are there.
  EXPECT_EQ(IP2_IPPts2Lut(kCurveSmooth, 3, kContrast, nullptr, nullptr, nullptr, lut.get()), 0);
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(Untouched(*lut, t));
  EXPECT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, kContrast, nullptr, nullptr, nullptr, nullptr), 0);

  unsigned char table[4096];
  LUT odd{};
  for (SInt32 entries : {0, 512, 2048, 65535}) {
    IP2_SetLut(&odd, table, nullptr, nullptr, nullptr, entries, 1);
    std::memset(table, kMarker, sizeof table);
    EXPECT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, kContrast, nullptr, nullptr, nullptr, &odd), 0);
    EXPECT_EQ(table[0], kMarker) << entries;
  }
  // A same-depth member takes only its own entry count.
  EXPECT_EQ(Pts2CurveLut16Do2nd(1024, kCurveSmooth, kContrast, table), 0);
  EXPECT_EQ(Pts2CurveLut10Do2nd(1024, kCurveSmooth, nullptr, table), 0);
  EXPECT_EQ(table[0], kMarker);
}

TEST(CurveTables, IPPts2LutLeavesTheFourthTableAlone) {
  OwnedLut lut = MakeLut(15, 4096, 2);
  EXPECT_EQ(IPPts2Lut(kCurveSmooth, 15, kContrast, kContrast, kContrast, lut.get()), 1);
  EXPECT_EQ(At(*lut, 2, 2048), 2047);
  EXPECT_TRUE(Untouched(*lut, 3));
}

// A list is read up to its 32nd point and no further: a longer rising list
// builds the same table as its first 32 points, and a list of exactly 32
// points with no terminator is never read past its end.
TEST(CurveTables, ListsEndAfterThirtyTwoPoints) {
  std::vector<UPOINT> longList;
  for (int k = 0; k < 40; ++k) {
    const UInt16 in = UInt16(k * 1680);
    longList.push_back({UInt16(in / 2 + (k % 3) * 900), in});
  }
  std::unique_ptr<UPOINT[]> exact(new UPOINT[32]);
  std::copy(longList.begin(), longList.begin() + 32, exact.get());
  std::vector<UPOINT> terminated(longList.begin(), longList.begin() + 32);
  terminated.push_back({0, 0});

  for (SInt16 mode : {kCurveSmooth, kCurveStraight}) {
    OwnedLut a = MakeLut(1, 4096, 2), b = MakeLut(1, 4096, 2), c = MakeLut(1, 4096, 2);
    ASSERT_EQ(IP2_IPPts2Lut(mode, 1, longList.data(), nullptr, nullptr, nullptr, a.get()), 1);
    ASSERT_EQ(IP2_IPPts2Lut(mode, 1, exact.get(), nullptr, nullptr, nullptr, b.get()), 1);
    ASSERT_EQ(IP2_IPPts2Lut(mode, 1, terminated.data(), nullptr, nullptr, nullptr, c.get()), 1);
    EXPECT_EQ(Bytes(*a, 0), Bytes(*c, 0)) << mode;
    EXPECT_EQ(Bytes(*b, 0), Bytes(*c, 0)) << mode;
  }
}

// Past the last point of a list that ends below the top of the scale, the
// table holds that point's level (0.50000763 × 255 = 127.5 → 127).
TEST(CurveTables, LastPointBelowTheTopHoldsItsLevel) {
  const UPOINT half[] = {{0, 0}, {32768, 32767}, {0, 0}};
  OwnedLut lut = MakeLut(1, 256, 1);
  ASSERT_EQ(IP2_IPPts2Lut(kCurveStraight, 1, half, nullptr, nullptr, nullptr, lut.get()), 1);
  EXPECT_EQ(At(*lut, 0, 64), 63);
  EXPECT_EQ(At(*lut, 0, 127), 126);
  for (SInt32 i = 128; i < 256; ++i) ASSERT_EQ(At(*lut, 0, i), 127) << i;

  // One point off the diagonal: every entry holds it (40000 / 65535 × 255).
  const UPOINT single[] = {{40000, 0}, {0, 0}};
  ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 1, single, nullptr, nullptr, nullptr, lut.get()), 1);
  for (SInt32 i = 0; i < 256; ++i) ASSERT_EQ(At(*lut, 0, i), 155) << i;
}

// Three points (0, 0), (0.5, 0.75), (1, 1): d1 = 2, r1 = 6 × (0.5 - 1.5),
// so M = 0, -3, 0.
TEST(CurveTables, SplineSecondDerivatives) {
  const double x[] = {0, 0.5, 1}, y[] = {0, 0.75, 1};
  double h[3] = {}, M[3] = {9, 9, 9};
  get2ndDy(kCurveStraight, x, y, h, M, 2);
  EXPECT_EQ(h[0], 0.5);
  EXPECT_EQ(h[1], 0.5);
  EXPECT_EQ(M[0], 9);  // straight mode computes the widths only
  get2ndDy(kCurveSmooth, x, y, h, M, 2);
  EXPECT_EQ(M[0], 0);
  EXPECT_EQ(M[1], -3);
  EXPECT_EQ(M[2], 0);

  double M2[2] = {9, 9};
  get2ndDy(kCurveSmooth, x, y, h, M2, 1);
  EXPECT_EQ(M2[0], 0);
  EXPECT_EQ(M2[1], 0);

  // More intervals than the arrays hold: nothing is written.
  h[0] = 7;
  get2ndDy(kCurveSmooth, x, y, h, M, 32);
  EXPECT_EQ(h[0], 7);
}

// With M = 0, -3, 0 and h = 0.5, interval 0 at t = 0.5:
// ((-3 - 0) × 0.5 - 3 + 0) / 6 × (0.25 × 0.5 × -0.5) = 0.046875.
TEST(CurveTables, SplineDepartureFromTheSegment) {
  const double h[] = {0.5, 0.5}, M[] = {0, -3, 0}, flat[] = {0, 0, 0};
  EXPECT_DOUBLE_EQ(getBezierValue(0, 0.5, nullptr, h, M), 0.046875);
  EXPECT_EQ(getBezierValue(0, 0.0, nullptr, h, M), 0);
  EXPECT_EQ(getBezierValue(1, 1.0, nullptr, h, M), 0);
  EXPECT_EQ(getBezierValue(0, 0.3, nullptr, h, flat), 0);
}

}  // namespace curvetables_test
