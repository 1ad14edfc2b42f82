// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/DensityRange.h>

#include <pixelmill/ShadowHighlight.h>

#include <vector>

#include "DensityFixture.h"
#include "ToneFixture.h"

namespace densityrange_test {

using namespace densitytest;

// The expected values fit 500 + 10000 * log10(2^bits / (level + 1)). Level 127 of 8 bits is
// 128/256, half of full scale, so it adds 3010 to the white density of 500; level 0 adds 10000 *
// log10(256), which gives 24582.
TEST(PlainDensity, KnownLevels) {
  struct Case {
    SInt16 bits;
    UInt16 level;
    UInt16 density;
  };
  // Depths 0 and 17 lie outside the accepted range and answer 0, which no valid level gives
  // because densities start at 500.
  const Case cases[] = {
      {8, 255, 500},   {8, 0, 24582},     {8, 127, 3510}, {12, 0, 36624}, {16, 0, 48665},
      {16, 65535, 500},
      {8, 300, 500},  // above full scale: white, never wrapped round
      {0, 5, 0},       {17, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.density, IP2_Level2Density(c.bits, c.level)) << c.bits << " bits, " << c.level;
}

TEST(PlainDensity, KnownDensities) {
  struct Case {
    SInt16 bits;
    UInt16 density;
    UInt16 level;
  };
  // The inverse holds its result at both ends: density 0 is brighter than white and still gives
  // 255, and 60000 is darker than 16-bit black (48665) and gives 0. A refused depth also answers
  // 0.
  const Case cases[] = {{8, 24582, 0}, {8, 500, 255},   {8, 0, 255},
                        {8, 3510, 127}, {16, 48665, 0}, {16, 60000, 0},
                        {17, 3510, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.level, IP2_Density2Level(c.bits, c.density)) << c.bits << " bits, " << c.density;
}

// The round trip can be exact at 8 bits because neighbouring levels stay apart even at the white
// end, where 254 and 255 differ by about 17 density units.
TEST(PlainDensity, EveryEightBitLevelComesBack) {
  for (UInt16 level = 0; level < 256; ++level)
    EXPECT_EQ(level, IP2_Density2Level(8, IP2_Level2Density(8, level))) << level;
}

TEST(CorrectedDensity, UsesTheReferenceWhenGiven) {
  OwnedRef ref = MakeRef(ChannelTable(), 3);
  ASSERT_TRUE(ref);
  // Channels are single bits here: 1, 2 and 4 select the first, second and third entry of a
  // point's arrays. With a null reference, each channel must fall back to the plain conversion.
  for (SInt16 channel : {1, 2, 4}) {
    EXPECT_EQ(IP2_Level2Density(16, 30000), IP2_CorrectedLevel2Density(16, 30000, channel, nullptr));
    EXPECT_EQ(IPDCLevel2Density(ref.get(), 16, 30000, channel),
              IP2_CorrectedLevel2Density(16, 30000, channel, ref.get()));
    EXPECT_EQ(IP2_Density2Level(16, 9000), IP2_CorrectedDensity2Level(16, 9000, channel, nullptr));
    EXPECT_EQ(IPDCDensity2Level(ref.get(), 16, 9000, channel),
              IP2_CorrectedDensity2Level(16, 9000, channel, ref.get()));
  }
}

TEST(CorrectedDensity, MasterValueIsTheSmallestOrLargestChannel) {
  OwnedRef ref = MakeRef(ChannelTable(), 3);
  ASSERT_TRUE(ref);
  const DCRef r = ref.get();
  // The last argument picks the extreme: 1 takes the smallest channel value, which ChannelTable
  // places in channel 4, and 0 the largest, in channel 1.
  EXPECT_EQ(IPDCLevel2Density(r, 8, 100, 4), IP2_CorrectedMasterLevel2MasterDensity(8, 100, r, 1));
  EXPECT_EQ(IPDCLevel2Density(r, 8, 100, 1), IP2_CorrectedMasterLevel2MasterDensity(8, 100, r, 0));
  // Proves that the two channels really differ at this level; if they were equal, the two checks
  // above could not tell minimum from maximum.
  EXPECT_LT(IPDCLevel2Density(r, 8, 100, 4), IPDCLevel2Density(r, 8, 100, 1));
  EXPECT_EQ(IPDCDensity2Level(r, 8, 9000, 4),
            IP2_CorrectedMasterDensity2MasterLevel(8, 9000, r, 1));
  EXPECT_EQ(IPDCDensity2Level(r, 8, 9000, 1),
            IP2_CorrectedMasterDensity2MasterLevel(8, 9000, r, 0));
  EXPECT_LT(IPDCDensity2Level(r, 8, 9000, 4), IPDCDensity2Level(r, 8, 9000, 1));
  for (SInt16 takeMinimum : {0, 1}) {
    EXPECT_EQ(IP2_Level2Density(8, 100),
              IP2_CorrectedMasterLevel2MasterDensity(8, 100, nullptr, takeMinimum));
    EXPECT_EQ(IP2_Density2Level(8, 9000),
              IP2_CorrectedMasterDensity2MasterLevel(8, 9000, nullptr, takeMinimum));
  }
}

TEST(CorrectedDensity, SixteenBitLevels) {
  // An 8-bit level is widened by 257, so 127 becomes 32639 and 255 reaches 65535 exactly.
  EXPECT_EQ(127 * 257, IP2_Density216BitLevel(8, 3510));
  EXPECT_EQ(65535, IP2_Density216BitLevel(8, 500));
  OwnedRef ref = MakeRef(ChannelTable(), 3);
  ASSERT_TRUE(ref);
  const UInt16 level = IPDCDensity2Level(ref.get(), 12, 9000, 2);
  // Twelve bits are widened by repeating the top four bits below the level: 4095 gives 65520 + 15
  // = 65535.
  EXPECT_EQ((level << 4) + (level >> 8), IP2_CorrectedDensity216BitLevel(12, 9000, 2, ref.get()));
  UInt16 a = 1, b = 255;
  // Either pointer may be null, and the other level is still converted in place.
  IP2_MapDRangeLevelsTo16Bit(8, &a, nullptr);
  IP2_MapDRangeLevelsTo16Bit(8, nullptr, &b);
  EXPECT_EQ(257, a);
  EXPECT_EQ(65535, b);
  EXPECT_EQ(500, IP2_GetWhiteTargetDensity());
}

TEST(DensityTables, EntryKHoldsTheLevelOfDensityK) {
  // The 0xBEEF filling makes an entry the builder skipped stand out from a real level.
  std::vector<UInt16> table(65536, 0xBEEF);
  ASSERT_EQ(1, IP2_Level2DensityLut(16, table.data()));
  for (UInt32 k : {0u, 500u, 501u, 24582u, 48665u, 65535u})
    EXPECT_EQ(IP2_Density2Level(16, UInt16(k)), table[k]) << k;
  OwnedRef ref = MakeRef(ChannelTable(), 3);
  ASSERT_TRUE(ref);
  // The table has 2^bits entries, so at 12 bits it ends at density 4095 and a write beyond that
  // would overrun this buffer.
  std::vector<UInt16> corrected(4096, 0xBEEF);
  ASSERT_EQ(1, IP2_CorrectedLevel2DensityLut(12, 2, corrected.data(), ref.get()));
  for (UInt32 k : {0u, 600u, 4095u})
    EXPECT_EQ(IPDCDensity2Level(ref.get(), 12, UInt16(k), 2), corrected[k]) << k;
  EXPECT_EQ(0, IP2_Level2DensityLut(8, nullptr));
  EXPECT_EQ(0, IP2_CorrectedLevel2DensityLut(8, 1, nullptr, ref.get()));
  EXPECT_EQ(0, IP2_Level2DensityLut(17, table.data()));
}

TEST(DensityRangeLut, FullRangeIsTheIdentity) {
  for (const tonetest::Shape& s : tonetest::kAllShapes) {
    tonetest::OwnedLut lut = tonetest::MakeLut(15, s);
    ASSERT_TRUE(lut);
    // Each channel takes a shadow share and a highlight, then comes the channel mask. Mask 7
    // selects the first three tables, so the fourth must keep its filling.
    EXPECT_EQ(1, IP2_IPDRangeLevel2Lut(0, 65535, 0, 65535, 0, 65535, 7, lut.get()));
    for (int t = 0; t < 3; ++t) tonetest::ExpectIdentity(*lut, t, s);
    EXPECT_TRUE(tonetest::Untouched(*lut, 3));
  }
}

// The shadow is a share of the highlight level: half of a highlight at
// three quarters puts the shadow at three eighths of the scale.
TEST(DensityRangeLut, ShadowIsAShareOfTheHighlight) {
  tonetest::OwnedLut lut = tonetest::MakeLut(7, 256, 1);
  tonetest::OwnedLut want = tonetest::MakeLut(7, 256, 1);
  // Adding 32768 before dividing by 65535 rounds to the nearest level: 32768 * 49151 / 65535
  // becomes 24576.
  const UInt16 shadow = UInt16((32768u * 49151u + 32768u) / 65535u);
  // The reference table gets the shadow as an absolute level, which is what the range function has
  // to work out from the share before it builds the same bytes.
  ASSERT_EQ(1, IP2_IPSH2Lut(shadow, 100, 49151, 0, 65535, 0, 100, 65535, 0, 65535, 0, 100, 65535,
                            0, 65535, 0, 0, 0, 0, 0, 7, 0, want.get()));
  EXPECT_EQ(1, IP2_IPDRangeLevel2Lut(32768, 49151, 0, 65535, 0, 65535, 7, lut.get()));
  for (int t = 0; t < 3; ++t) EXPECT_EQ(tonetest::Bytes(*want, t), tonetest::Bytes(*lut, t)) << t;
  // In a 256-entry table the shadow 24576 lies near entry 96 (24576 / 257 = 95.6) and the
  // highlight 49151 near entry 191, so these two entries show the black and white ends.
  EXPECT_EQ(0, tonetest::At(*lut, 0, 96));
  EXPECT_EQ(255, tonetest::At(*lut, 0, 191));
}

TEST(DensityRangeLut, RefusalsAreThoseOfTheBuilder) {
  // A missing table answers 0, a different result from the refusal code for unusable levels.
  EXPECT_EQ(0, IP2_IPDRangeLevel2Lut(0, 65535, 0, 65535, 0, 65535, 7, nullptr));
  tonetest::OwnedLut lut = tonetest::MakeLut(15, 256, 1);
  // A full share of a lower highlight meets the highlight.
  EXPECT_EQ(kSHLevelsRefused, IP2_IPDRangeLevel2Lut(65535, 32768, 0, 65535, 0, 65535, 7, lut.get()));
  // Channel 4 gets no levels, so asking for it is refused.
  EXPECT_EQ(kSHLevelsRefused, IP2_IPDRangeLevel2Lut(0, 65535, 0, 65535, 0, 65535, 15, lut.get()));
  // Both refusals must come before the first write, so the four tables still hold their filling.
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(tonetest::Untouched(*lut, t));
}

}  // namespace densityrange_test
