// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/LchColorCast.h>

#include <pixelmill/LchTables.h>

#include <gtest/gtest.h>

#include "LchFixture.h"
#include "ToneFixture.h"

namespace lchcolorcast_test {

using namespace lchtest;

// An 8-bit colour on the 16-bit scale.
constexpr LCHColor Wide(UInt16 L, UInt16 C, UInt16 H) {
  return {UInt16(L << 8), UInt16(C << 8), UInt16(H << 8)};
}

// The image after LCH to Lab and back by the formulas.
OwnedBuf RoundTripped(const IMAGEBUF& src) {
  OwnedBuf lab = MakeImage(src.depth, kIBFormatLAB, src.width, src.height);
  OwnedBuf back = MakeImage(src.depth, kIBFormatLCH, src.width, src.height);
  IMAGEBUF s = src;
  EXPECT_EQ(LCH_LCH2Lab(&s, lab.get(), nullptr), 1);
  EXPECT_EQ(LCH_Lab2LCH(lab.get(), back.get(), nullptr), 1);
  return back;
}

void ExpectSamePixels(const IMAGEBUF& want, const IMAGEBUF& got) {
  for (SInt32 y = 0; y < want.height; ++y)
    for (SInt32 x = 0; x < want.width; ++x)
      ASSERT_EQ(Get(got, x, y), Get(want, x, y)) << x << "," << y;
}

// Neutral grey at three lightnesses, shifted towards +a by a pair whose from
// colour is neutral at lightness 127 and whose to colour lies 40 chroma
// units out at hue 0: 28 units of a (through Lab by the formulas). The
// weight is L / 127.
TEST(LchColorCast, ShiftGrowsWithLightness) {
  OwnedBuf img = Row(24, kIBFormatLCH, {{0, 0, 0}, {127, 0, 0}, {255, 0, 0}});
  const LCHFromTo pair{Wide(127, 0, 0), Wide(127, 40, 0)};
  ASSERT_EQ(LCH_ApplyColorCast(img.get(), img.get(), 1, &pair, nullptr, nullptr), 1);
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{0, 0, 0}));     // no shift at lightness 0
  EXPECT_EQ(Get(*img, 1, 0), (Pixel{127, 39, 0}));  // a + 28
  EXPECT_EQ(Get(*img, 2, 0), (Pixel{255, 78, 0}));  // a + trunc(28 × 2.008)
}

TEST(LchColorCast, PairsThatChangeNothingCopyTheSource) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 7, 3);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 7, 3);
  FillRandom(*src, 8, 21);
  const LCHFromTo pairs[2] = {{Wide(10, 50, 60), Wide(200, 50, 60)},  // lightness only
                              {Wide(10, 0, 60), Wide(30, 0, 99)}};    // no chroma
  ASSERT_EQ(LCH_ApplyColorCast(src.get(), dst.get(), 2, pairs, nullptr, nullptr), 1);
  ExpectSamePixels(*src, *dst);
}

TEST(LchColorCast, CountZeroStillRoundsThroughLab) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 16, 16);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 16, 16);
  FillRandom(*src, 8, 22);
  ASSERT_EQ(LCH_ApplyColorCast(src.get(), dst.get(), 0, nullptr, nullptr, nullptr), 1);
  OwnedBuf want = RoundTripped(*src);
  ExpectSamePixels(*want, *dst);
}

TEST(LchColorCast, FromLightnessZeroIsSkipped) {
  OwnedBuf src = MakeImage(36, kIBFormatLCH, 9, 4);
  OwnedBuf dst = MakeImage(36, kIBFormatLCH, 9, 4);
  FillRandom(*src, 12, 23);
  const LCHFromTo pair{{0, 9000, 100}, {0, 100, 30000}};
  ASSERT_EQ(LCH_ApplyColorCast(src.get(), dst.get(), 1, &pair, nullptr, nullptr), 1);
  OwnedBuf want = RoundTripped(*src);
  ExpectSamePixels(*want, *dst);
}

TEST(LchColorCast, TablesServeAtSixteenBits) {
  const Tables t(16);
  OwnedBuf img = Row(48, kIBFormatLCH, {{0, 0, 0}, {65535, 0, 0}});
  const LCHFromTo pair{{32768, 0, 0}, {32768, 20000, 16384}};  // towards +b
  ASSERT_EQ(LCH_ApplyColorCast(img.get(), img.get(), 1, &pair, t.lab2lch.data(), t.lch2lab.data()),
            1);
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{0, 0, 0}));
  const Pixel lifted = Get(*img, 1, 0);
  EXPECT_EQ(lifted[0], 65535u);
  EXPECT_NEAR(double(lifted[1]), 40000, 8);  // twice the chroma at twice the lightness
  EXPECT_NEAR(double(lifted[2]), 16384, 2);
}

TEST(LchColorCast, RefusalsWriteNothing) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf tall = MakeImage(24, kIBFormatLCH, 4, 3);
  FillRandom(*src, 8, 1);
  FillRandom(*dst, 8, 2);
  const auto before = buffertest::Snap(*dst);
  LCHFromTo pairs[17] = {};
  for (auto& p : pairs) p = {Wide(100, 10, 0), Wide(100, 20, 40)};
  IMAGEBUF lab = *src;
  lab.format = kIBFormatLAB;
  EXPECT_EQ(LCH_ApplyColorCast(src.get(), dst.get(), 17, pairs, nullptr, nullptr), 0);
  EXPECT_EQ(LCH_ApplyColorCast(src.get(), dst.get(), 1, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(LCH_ApplyColorCast(&lab, dst.get(), 1, pairs, nullptr, nullptr), 0);
  EXPECT_EQ(LCH_ApplyColorCast(tall.get(), dst.get(), 1, pairs, nullptr, nullptr), 0);
  EXPECT_EQ(LCH_RemoveColorCast(src.get(), nullptr, Wide(0, 10, 0)), 0);
  EXPECT_EQ(LCH_RemoveColorCast(&lab, dst.get(), Wide(0, 10, 0)), 0);
  EXPECT_EQ(LCH_RemoveColorCast(tall.get(), dst.get(), Wide(0, 10, 0)), 0);
  tonetest::OwnedLut lut = tonetest::MakeLut(1, 256, 1);
  const LCHColor point = Wide(50, 10, 0);
  EXPECT_EQ(LCH_ApplyWBLut(&lab, dst.get(), &point, &point, lut.get(), nullptr, nullptr), 0);
  EXPECT_EQ(LCH_ApplyWBLut(src.get(), dst.get(), &point, &point, nullptr, nullptr, nullptr), 0);
  buffertest::ExpectSameBytes(before, *dst);
}

// ---- Chroma removal -------------------------------------------------------------

TEST(LchRemoveColorCast, AmountIsScaledToTheSampleDepth) {
  const struct {
    SInt16 depth;
    UInt16 castC;
    UInt32 C;
    UInt32 want;
  } cases[] = {
      {24, 65535, 255, 0},     // all chroma
      {24, 300, 100, 99},      // 300 × 255 / 65535 = 1
      {48, 300, 1000, 700},    // 16-bit words take the cast as it is
      {36, 65535, 4095, 0},    // 12-bit: the full scale is 4095
      {36, 300, 1000, 982},    // 300 × 4095 / 65535 = 18
      {36, 2000, 100, 0},      // 124 removed from 100: floor at 0
  };
  for (const auto& c : cases) {
    OwnedBuf src = Row(c.depth, kIBFormatLCH, {{77, c.C, 55}});
    OwnedBuf dst = MakeImage(c.depth, kIBFormatLCH, 1, 1);
    ASSERT_EQ(LCH_RemoveColorCast(src.get(), dst.get(), {1234, c.castC, 4321}), 1);
    EXPECT_EQ(Get(*dst, 0, 0), (Pixel{77, c.want, 55})) << c.depth << " " << c.castC;
  }
}

// ---- White and black points --------------------------------------------------------

OwnedBuf FortyChromaAtThreeLightnesses() {
  return Row(24, kIBFormatLCH, {{0, 40, 0}, {127, 40, 0}, {255, 40, 0}});
}

TEST(LchWBLut, PointsWithoutChromaApplyOnlyTheTable) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 11, 3);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 11, 3);
  OwnedBuf want = MakeImage(24, kIBFormatLCH, 11, 3);
  FillRandom(*src, 8, 31);
  tonetest::OwnedLut lut = tonetest::MakeLut(1, 256, 1);
  for (int i = 0; i < 256; ++i) lut->tables[0][i] = char(255 - i);
  const LCHColor grey = Wide(40, 0, 99);
  ASSERT_EQ(LCH_ApplyWBLut(src.get(), dst.get(), &grey, &grey, lut.get(), nullptr, nullptr), 1);
  ASSERT_EQ(LCH_ApplyLut(src.get(), want.get(), nullptr, nullptr, lut.get()), 1);
  ExpectSamePixels(*want, *dst);
}

// A point at lightness 127 with chroma 40 at hue 0 (a = 156 by the
// formulas) is shifted to neutral: 28 units of a removed with weight 1 at
// lightness 127. The shadow weight falls to 0 at 255 and is 1.99 at 0; the
// highlight weight is L / 127.
TEST(LchWBLut, ShadowAndHighlightWeighting) {
  tonetest::OwnedLut identity = tonetest::MakeLut(1, 256, 1);
  for (int i = 0; i < 256; ++i) identity->tables[0][i] = char(i);
  const LCHColor point = Wide(127, 40, 0);
  const LCHColor none = Wide(127, 0, 0);

  OwnedBuf img = FortyChromaAtThreeLightnesses();
  ASSERT_EQ(LCH_ApplyWBLut(img.get(), img.get(), &point, &none, identity.get(), nullptr, nullptr),
            1);
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{0, 38, 127}));  // a 156 − 55: past neutral
  EXPECT_EQ(Get(*img, 1, 0), (Pixel{127, 0, 0}));
  EXPECT_EQ(Get(*img, 2, 0), (Pixel{255, 39, 0}));  // untouched but for the round trip

  img = FortyChromaAtThreeLightnesses();
  ASSERT_EQ(LCH_ApplyWBLut(img.get(), img.get(), &none, &point, identity.get(), nullptr, nullptr),
            1);
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{0, 39, 0}));
  EXPECT_EQ(Get(*img, 1, 0), (Pixel{127, 0, 0}));
  EXPECT_EQ(Get(*img, 2, 0), (Pixel{255, 39, 127}));  // a 156 − 56

  // A shadow point at the top of the scale has no weight line: only the
  // round trip through Lab remains.
  const LCHColor top = Wide(255, 40, 0);
  img = FortyChromaAtThreeLightnesses();
  ASSERT_EQ(LCH_ApplyWBLut(img.get(), img.get(), &top, nullptr, identity.get(), nullptr, nullptr),
            1);
  EXPECT_EQ(Get(*img, 0, 0), (Pixel{0, 39, 0}));
  EXPECT_EQ(Get(*img, 2, 0), (Pixel{255, 39, 0}));
}

}  // namespace lchcolorcast_test
