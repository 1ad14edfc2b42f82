// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ShadowHighlight.h>

#include <gtest/gtest.h>

#include "ToneFixture.h"

namespace shadowhighlight_test {

using namespace tonetest;

// One channel's levels on the 16-bit scale.
struct Levels {
  UInt16 shadow, gamma, highlight, outShadow, outHighlight;
};
constexpr Levels kFull = {0, 100, 65535, 0, 65535};

SInt32 Build(const Levels& l, SInt16 flags, SInt16 endRamps, LUT* lut, const Levels& l2 = kFull,
             const Levels& l3 = kFull, const Levels& l4 = kFull) {
  return IP2_IPSH2Lut(l.shadow, l.gamma, l.highlight, l.outShadow, l.outHighlight,  //
                      l2.shadow, l2.gamma, l2.highlight, l2.outShadow, l2.outHighlight, l3.shadow,
                      l3.gamma, l3.highlight, l3.outShadow, l3.outHighlight, l4.shadow, l4.gamma,
                      l4.highlight, l4.outShadow, l4.outHighlight, flags, endRamps, lut);
}

UInt16 Wide(int v8) { return UInt16(v8 * 257); }

TEST(ShadowHighlight, FullRangeIsTheIdentityInEveryShape) {
  for (const Shape& s : kAllShapes) {
    OwnedLut lut = MakeLut(15, s);
    ASSERT_EQ(Build(kFull, 15, 0, lut.get(), kFull, kFull, kFull), 1) << Name(s);
    for (int t = 0; t < 4; ++t) ExpectIdentity(*lut, t, s);
  }
}

// Straight middles run (oH - oS + 1) / (H - S) per entry from the shadow;
// power middles are oS + trunc((i / (H - S))^(100 / gamma) × range + 0.5).
TEST(ShadowHighlight, EntriesPerShape) {
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    Levels levels;
    SInt16 endRamps;
    SInt32 index, want;
  } const cases[] = {
      // sqrt(64/255) × 255 + 0.5 = 128.25
      {256, 1, {0, 200, 65535, 0, 65535}, 0, 0, 0},
      {256, 1, {0, 200, 65535, 0, 65535}, 0, 64, 128},
      {256, 1, {0, 200, 65535, 0, 65535}, 0, 255, 255},
      // S = 256, H = 3840 of 4096: the middle steps by 4096 / 3584 = 8/7.
      {4096, 2, {4096, 100, 61440, 0, 65535}, 0, 255, 0},
      {4096, 2, {4096, 100, 61440, 0, 65535}, 0, 1000, 850},
      {4096, 2, {4096, 100, 61440, 0, 65535}, 0, 3839, 4094},
      {4096, 2, {4096, 100, 61440, 0, 65535}, 0, 3840, 4095},
      {16384, 2, {0, 200, 65535, 0, 65535}, 0, 4096, 8192},
      // 512² / 1023 + 0.5 = 256.75
      {1024, 2, {0, 50, 65535, 0, 65535}, 0, 512, 256},
      // Ramps: 65 / 16385 per entry below the shadow, 1/256 above the
      // highlight, stopping short of 255.
      {65536, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 1, 8192, 32},
      {65536, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 1, 16384, 64},
      {65536, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 1, 32768, 128},
      {65536, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 1, 57344, 224},
      {65536, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 1, 65535, 255},
      {16384, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 0, 0, 64},
      {16384, 1, {16384, 100, 49152, Wide(64), Wide(192)}, 0, 16383, 192},
  };
  for (const auto& c : cases) {
    OwnedLut lut = MakeLut(1, c.entries, c.outBytes);
    ASSERT_EQ(Build(c.levels, 1, c.endRamps, lut.get()), 1);
    EXPECT_EQ(At(*lut, 0, c.index), c.want)
        << c.entries << "x" << c.outBytes << " entry " << c.index;
  }
}

TEST(ShadowHighlight, FlatEnds) {
  OwnedLut lut = MakeLut(1, 256, 1);
  ASSERT_EQ(Build({Wide(20), 100, Wide(230), 0, 65535}, 1, 0, lut.get()), 1);
  for (SInt32 i = 0; i < 20; ++i) EXPECT_EQ(At(*lut, 0, i), 0) << i;
  EXPECT_EQ(At(*lut, 0, 100), 97);  // 80 × 256 / 210 = 97.5
  for (SInt32 i = 230; i < 256; ++i) EXPECT_EQ(At(*lut, 0, i), 255) << i;
}

// Low ramp 31/21 per entry up to the shadow, high ramp 56/26 from the
// highlight: it ends at 253, not 255.
TEST(ShadowHighlight, EndRamps) {
  OwnedLut lut = MakeLut(1, 256, 1);
  ASSERT_EQ(Build({Wide(20), 100, Wide(230), Wide(30), Wide(200)}, 1, 1, lut.get()), 1);
  const SInt32 low[] = {0,  1,  2,  4,  5,  7,  8,  10, 11, 13, 14,
                        16, 17, 19, 20, 22, 23, 25, 26, 28, 30};
  for (SInt32 i = 0; i <= 20; ++i) EXPECT_EQ(At(*lut, 0, i), low[i]) << i;
  const SInt32 high[] = {200, 202, 204, 206, 208, 210, 212, 215, 217, 219, 221, 223, 225,
                         228, 230, 232, 234, 236, 238, 240, 243, 245, 247, 249, 251, 253};
  for (SInt32 i = 230; i < 256; ++i) EXPECT_EQ(At(*lut, 0, i), high[i - 230]) << i;
}

// Outputs that fall from shadow to highlight: a straight middle is flat at
// the highlight's output; a power middle falls from 200 toward 50.
TEST(ShadowHighlight, FallingOutputs) {
  OwnedLut lut = MakeLut(3, 256, 1);
  ASSERT_EQ(Build({0, 100, 65535, Wide(200), Wide(50)}, 3, 0, lut.get(),
                  {0, 200, 65535, Wide(200), Wide(50)}),
            1);
  for (SInt32 i : {0, 100, 255}) EXPECT_EQ(At(*lut, 0, i), 50) << i;
  EXPECT_EQ(At(*lut, 1, 0), 200);
  EXPECT_EQ(At(*lut, 1, 64), 126);  // 200 + trunc(sqrt(64/255) × -150 + 0.5)
  EXPECT_EQ(At(*lut, 1, 254), 51);
  EXPECT_EQ(At(*lut, 1, 255), 50);
}

// Every requested channel is checked first: a refusal leaves all of them,
// the valid ones included, as they were.
TEST(ShadowHighlight, RefusedLevelsLeaveEveryChannelAlone) {
  const Levels tooClose = {1000, 100, 1001, 0, 65535};
  const Levels topShadow = {65535, 100, 65535, 0, 65535};
  const Levels gammaZero = {0, 0, 65535, 0, 65535};
  const Levels gammaHigh = {0, 1000, 65535, 0, 65535};
  for (const Levels& bad : {tooClose, topShadow, gammaZero, gammaHigh}) {
    OwnedLut lut = MakeLut(15, 1024, 2);
    EXPECT_EQ(Build(kFull, 7, 0, lut.get(), kFull, bad), kSHLevelsRefused);
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(Untouched(*lut, t));
    // The same levels on a channel that is not built are not looked at.
    EXPECT_EQ(Build(kFull, 3, 0, lut.get(), kFull, bad), 1);
  }
  // Two levels apart is enough, even where both land on one entry.
  OwnedLut lut = MakeLut(1, 256, 1);
  EXPECT_EQ(Build({1000, 100, 1002, 0, 65535}, 1, 0, lut.get()), 1);
  EXPECT_EQ(At(*lut, 0, 2), 0);
  EXPECT_EQ(At(*lut, 0, 4), 65535 >> 8);
}

TEST(ShadowHighlight, UnsupportedTablesAreRefused) {
  unsigned char table[8192];
  std::memset(table, kMarker, sizeof table);
  LUT odd{};
  IP2_SetLut(&odd, table, nullptr, nullptr, nullptr, 1024, 3);
  EXPECT_EQ(Build(kFull, 1, 0, &odd), 0);
  IP2_SetLut(&odd, table, nullptr, nullptr, nullptr, 2048, 1);
  EXPECT_EQ(Build(kFull, 1, 0, &odd), 0);
  EXPECT_EQ(table[0], kMarker);
  EXPECT_EQ(Build(kFull, 1, 0, nullptr), 0);
  // 256-entry tables take any width: they always hold bytes.
  IP2_SetLut(&odd, table, nullptr, nullptr, nullptr, 256, 3);
  EXPECT_EQ(Build(kFull, 1, 0, &odd), 1);
  EXPECT_EQ(table[200], 200);
}

TEST(ShadowHighlight, EightBitEntry) {
  OwnedLut lut = MakeLut(15, 4096, 1);
  EXPECT_EQ(IPSH2Lut(0, 100, 255, 0, 255, 0, 100, 255, 0, 255, 0, 100, 255, 0, 255, 15, lut.get()),
            1);
  for (int t = 0; t < 3; ++t) ExpectIdentity(*lut, t, kAllShapes[3]);
  EXPECT_TRUE(Untouched(*lut, 3));

  // 8-bit 20 and 230 widen to 20 × 257 and 230 × 257.
  OwnedLut viaEight = MakeLut(1, 256, 1), viaWide = MakeLut(1, 256, 1);
  ASSERT_EQ(IPSH2Lut(20, 150, 230, 10, 240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, viaEight.get()), 1);
  ASSERT_EQ(Build({Wide(20), 150, Wide(230), Wide(10), Wide(240)}, 1, 0, viaWide.get()), 1);
  EXPECT_EQ(Bytes(*viaEight, 0), Bytes(*viaWide, 0));
  // A shadow of 255 becomes 65535, which no highlight can lie above.
  EXPECT_EQ(IPSH2Lut(255, 100, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, viaEight.get()),
            kSHLevelsRefused);
}

TEST(ShadowHighlight, LevelsWidenToSixteenBits) {
  const struct {
    SInt16 bits;
    UInt16 level, want;
  } cases[] =
      {
          {8, 255, 65535},  {8, 1, 257},       {8, 128, 32896},    {10, 1023, 65535},
          {10, 512, 32800}, {12, 4095, 65535}, {14, 16383, 65535}, {16, 1234, 1234},
          {8, 300, 65535},               // past the bits' maximum: the top of the scale, not a wrap
          {7, 5, 5},        {17, 5, 5},  // no such widening: left alone
      };
  for (const auto& c : cases) {
    UInt16 v = c.level, other = c.level;
    IP2_MapSHValuesTo16Bit(c.bits, &v, nullptr, &other, nullptr);
    EXPECT_EQ(v, c.want) << c.bits << " " << c.level;
    EXPECT_EQ(other, c.want) << c.bits << " " << c.level;
  }
}

}  // namespace shadowhighlight_test
