// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/LchTables.h>

#include <pixelmill/GammaTables.h>
#include <pixelmill/ShadowHighlight.h>

#include <gtest/gtest.h>

#include <functional>

#include "LchFixture.h"
#include "ToneFixture.h"

namespace lchtables_test {

using namespace lchtest;
using tonetest::At;
using tonetest::MakeLut;
using tonetest::OwnedLut;

// Writes one entry in the width the table uses: bytes for 256 entries, 16-bit words for larger
// tables. The value is cut to that width without a check, so TableOf clamps it first.
void SetEntry(LUT& lut, int t, SInt32 i, SInt32 v) {
  if (lut.entries == 256) {
    reinterpret_cast<UInt8*>(lut.tables[t])[i] = UInt8(v);
  } else {
    const UInt16 w = UInt16(v);
    // The tables are char pointers, so the word is copied bytewise to offset 2 * i, which makes no
    // demand on alignment.
    std::memcpy(lut.tables[t] + 2 * i, &w, 2);
  }
}

// Table t of a one- or three-channel LUT holding f(i), clamped to the scale.
OwnedLut TableOf(SInt16 channels, SInt32 entries, const std::function<SInt32(SInt32)>& f) {
  // The channels value acts as a mask of tables: 1 gives lightness alone, 3 adds chroma, 7 adds
  // hue and 15 gives all four. Tables that are absent are null, and the loop below skips them.
  OwnedLut lut = MakeLut(channels, entries, entries == 256 ? 1 : 2);
  for (int t = 0; t < 4; ++t)
    if (lut->tables[t])
      for (SInt32 i = 0; i < entries; ++i) SetEntry(*lut, t, i, std::clamp(f(i), 0, entries - 1));
  return lut;
}

// ---- Gradation ------------------------------------------------------------------

TEST(LchGradation, FullChromaRangeReplacesEveryLightness) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 31, 4);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 31, 4);
  FillRandom(*src, 8, 3);
  // The range 0 to 255 takes in every 8-bit chroma, so no falloff applies and the table value is
  // used as it stands: lightness 100 becomes 205.
  OwnedLut lut = TableOf(1, 256, [](SInt32 i) { return 255 - i / 2; });
  ASSERT_EQ(LCH_ApplyGradationLut(src.get(), dst.get(), 0, 255, lut.get()), 1);
  for (SInt32 y = 0; y < 4; ++y)
    for (SInt32 x = 0; x < 31; ++x) {
      const Pixel in = Get(*src, x, y);
      EXPECT_EQ(Get(*dst, x, y), (Pixel{UInt32(255 - in[0] / 2), in[1], in[2]}));
    }
}

// Lightness 100 under a table that adds `change`, at chroma `C` against the
// range 40 to 60: the falloff e^(−d²/338) scales the change, truncated
// towards the unchanged value.
TEST(LchGradation, EightBitFalloffOutsideTheChromaRange) {
  // The divisor 338 is 2 × 13², so 13 steps outside the range the factor is e^(−1/2) = 0.6065. A
  // change of 10 becomes 6.065 and is cut to 6, giving 106 or, for −10, 94.
  const struct {
    UInt32 C;
    SInt32 change;
    UInt32 L;
  } cases[] = {
      {50, 10, 110},   // inside: the full change
      {60, 10, 110},   // the bound is inside
      {73, 10, 106},   // d = 13: 0.6065 × 10
      {27, 10, 106},   // d = 13 below the range
      {61, 10, 109},   // d = 1: 0.99704 × 10
      {61, -10, 91},   // towards L from below as well
      {73, -10, 94},
      {200, 10, 100},  // far outside: unchanged
  };
  for (const auto& c : cases) {
    OwnedBuf img = Row(24, kIBFormatLCH, {{100, c.C, 17}});
    // The table holds the full change at each entry; the call then scales the difference between
    // table value and lightness by the distance of the chroma from the range.
    OwnedLut lut = TableOf(1, 256, [&](SInt32 i) { return i + c.change; });
    ASSERT_EQ(LCH_ApplyGradationLut(img.get(), img.get(), 40, 60, lut.get()), 1);
    EXPECT_EQ(Get(*img, 0, 0), (Pixel{c.L, c.C, 17})) << "C " << c.C << " change " << c.change;
  }
}

TEST(LchGradation, EightBitRangeUsesTheLowBytes) {
  // Chroma 50 lies inside 40 to 60 but far below 0x0128 = 296, so the full change to 110 appears
  // only if the high bytes of the bounds are ignored.
  OwnedBuf img = Row(24, kIBFormatLCH, {{100, 50, 0}});
  OwnedLut lut = TableOf(1, 256, [](SInt32 i) { return i + 10; });
  // 0x0128 and 0x013C are 40 and 60 in their low bytes.
  ASSERT_EQ(LCH_ApplyGradationLut(img.get(), img.get(), 0x0128, 0x013C, lut.get()), 1);
  EXPECT_EQ(Get(*img, 0, 0)[0], 110u);
}

TEST(LchGradation, SixteenBitFalloffIsWider) {
  const struct {
    UInt32 C;
    UInt32 L;
  } cases[] = {
      {30013, 30999},  // d = 13 (σ 3328): 0.99999 × 1000
      {33328, 30606},  // d = σ: 0.6065 × 1000
      {60000, 30000},  // d = 30000, beyond any effect
  };
  // The spread 3328 is 13 × 256, the 8-bit spread on the wider scale. One step of 13 now costs
  // almost nothing: 999.99 is cut to 999. At 60000 the distance is about nine spreads, and the
  // change vanishes.
  for (const auto& c : cases) {
    OwnedBuf img = Row(48, kIBFormatLCH, {{30000, c.C, 5}});
    OwnedLut lut = TableOf(1, 65536, [](SInt32 i) { return i + 1000; });
    ASSERT_EQ(LCH_ApplyGradationLut(img.get(), img.get(), 10000, 30000, lut.get()), 1);
    EXPECT_EQ(Get(*img, 0, 0), (Pixel{c.L, c.C, 5})) << c.C;
  }
}

TEST(LchGradation, StrayLightnessBitsReadTheLastEntry) {
  OwnedBuf img = Row(36, kIBFormatLCH, {{0xF123, 10, 0}});
  // Only the last entry holds 7. Masking 0xF123 down to 0x123 would read a 0 instead, so the 7
  // shows that oversized lightness is limited to 4095.
  OwnedLut lut = TableOf(1, 4096, [](SInt32 i) { return i == 4095 ? 7 : 0; });
  ASSERT_EQ(LCH_ApplyGradationLut(img.get(), img.get(), 0, 4095, lut.get()), 1);
  EXPECT_EQ(Get(*img, 0, 0)[0], 7u);
}

TEST(LchGradation, InPlaceMatchesSeparateBuffers) {
  // A depth of 42 means 14-bit samples in 16-bit words, which calls for tables of 16384 entries.
  OwnedBuf src = MakeImage(42, kIBFormatLCH, 23, 3);
  OwnedBuf dst = MakeImage(42, kIBFormatLCH, 23, 3);
  FillRandom(*src, 14, 4);
  OwnedLut lut = TableOf(1, 16384, [](SInt32 i) { return 16383 - i; });
  // The separate-buffer call must come first, because the in-place call overwrites src. The narrow
  // chroma range leaves most random pixels in the falloff, where lightness depends on the pixel's
  // own chroma.
  ASSERT_EQ(LCH_ApplyGradationLut(src.get(), dst.get(), 4000, 6000, lut.get()), 1);
  ASSERT_EQ(LCH_ApplyGradationLut(src.get(), src.get(), 4000, 6000, lut.get()), 1);
  for (SInt32 y = 0; y < 3; ++y)
    for (SInt32 x = 0; x < 23; ++x) ASSERT_EQ(Get(*src, x, y), Get(*dst, x, y));
}

// ---- Saturation -----------------------------------------------------------------

// Tables adding 20 (shadows), 5 (midtones) and subtracting 30 (highlights)
// to chroma 100, at several lightnesses.
TEST(LchSaturation, RangesAccumulateInFlagOrder) {
  // The tables are filled for lightness as well as chroma, yet each case expects L back unchanged:
  // saturation applies only the chroma table.
  OwnedLut shadows = TableOf(3, 256, [](SInt32 i) { return i + 20; });
  OwnedLut midtones = TableOf(3, 256, [](SInt32 i) { return i + 5; });
  OwnedLut highlights = TableOf(3, 256, [](SInt32 i) { return i - 30; });
  const struct {
    // Flag 2 selects the shadow table, 4 the midtones and 8 the highlights. On 8-bit lightness the
    // shadows end at 63 and the highlights begin at 191, so 76 and 178 each lie 13 steps outside.
    UInt16 flags;
    UInt32 L;
    UInt32 C;
  } cases[] = {
      {2 | 8, 63, 120},   // shadow table in full, highlights far away
      {2 | 8, 191, 70},   // highlight table in full
      {2 | 8, 76, 112},   // d = 13 from the shadows: 0.6065 × 20
      {2 | 8, 178, 82},   // d = 13 from the highlights: 0.6065 × 30
      {2 | 8, 127, 100},  // 64 from both: untouched
      {2 | 4, 63, 125},   // in both ranges: the second pass reads the first's result
  };
  // The same three tables go into every call, so the flags alone decide which take part. With 2 |
  // 4 at lightness 63 the shadow pass makes chroma 120, and the midtone pass then looks up 120 and
  // gives 125.
  for (const auto& c : cases) {
    OwnedBuf src = Row(24, kIBFormatLCH, {{c.L, 100, 9}});
    OwnedBuf dst = MakeImage(24, kIBFormatLCH, 1, 1);
    ASSERT_EQ(LCH_ApplySaturationLut(src.get(), dst.get(), c.flags, nullptr, shadows.get(),
                                     midtones.get(), highlights.get()),
              1);
    EXPECT_EQ(Get(*dst, 0, 0), (Pixel{c.L, c.C, 9})) << "flags " << c.flags << " L " << c.L;
  }
}

TEST(LchSaturation, SixteenBitRangeBounds) {
  // Shadows end at 16383 and highlights begin at 49151 on 16-bit samples.
  OwnedLut add = TableOf(3, 65536, [](SInt32 i) { return i + 100; });
  // The first two pixels sit exactly on the bounds, which belong to their ranges and get the full
  // 100. The third lies 16384 steps from both.
  OwnedBuf img = Row(48, kIBFormatLCH, {{16383, 1000, 0}, {49151, 1000, 0}, {32767, 1000, 0}});
  ASSERT_EQ(LCH_ApplySaturationLut(img.get(), img.get(), 2 | 8, nullptr, add.get(), nullptr,
                                   add.get()),
            1);
  EXPECT_EQ(Get(*img, 0, 0)[1], 1100u);
  EXPECT_EQ(Get(*img, 1, 0)[1], 1100u);
  EXPECT_EQ(Get(*img, 2, 0)[1], 1000u);  // 16384 from each: e^-12.1 of 100 is nothing
}

TEST(LchSaturation, NoFlagLeavesTheDestinationAlone) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 5, 2);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 5, 2);
  FillRandom(*src, 8, 1);
  // The two images use different seeds, so a copy of the source would show up. With no flag the
  // call succeeds but copies nothing: a caller who wants the source in dst must copy it
  // separately.
  FillRandom(*dst, 8, 2);
  const auto before = buffertest::Snap(*dst);
  EXPECT_EQ(LCH_ApplySaturationLut(src.get(), dst.get(), 0, nullptr, nullptr, nullptr, nullptr), 1);
  buffertest::ExpectSameBytes(before, *dst);
}

// ---- Refusals -----------------------------------------------------------------------

TEST(LchApplication, RefusedCallsWriteNothing) {
  OwnedBuf src = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf dst = MakeImage(24, kIBFormatLCH, 4, 2);
  OwnedBuf deep = MakeImage(48, kIBFormatLCH, 4, 2);
  OwnedBuf narrow = MakeImage(24, kIBFormatLCH, 3, 2);
  FillRandom(*src, 8, 5);
  FillRandom(*dst, 8, 6);
  FillRandom(*deep, 16, 7);
  // Both possible targets are recorded before the calls, since some of them aim at the 48-bit
  // image, and are compared byte for byte at the end.
  const auto before = buffertest::Snap(*dst);
  const auto deepBefore = buffertest::Snap(*deep);
  IMAGEBUF lab = *src;
  lab.format = kIBFormatLAB;
  IMAGEBUF noPixels = *src;
  noPixels.planes[0] = nullptr;
  // Halving tables change every lightness and chroma above 0, so even a partial pass over the
  // random pixels would alter the recorded bytes.
  OwnedLut byte = TableOf(3, 256, [](SInt32 i) { return i / 2; });
  OwnedLut word = TableOf(3, 65536, [](SInt32 i) { return i / 2; });
  OwnedLut word12 = TableOf(3, 4096, [](SInt32 i) { return i / 2; });
  OwnedLut lOnly = TableOf(1, 256, [](SInt32 i) { return i / 2; });

  // Each gradation call breaks one condition: LCH format, equal depth, equal size, pixels present,
  // and a table whose entry count matches the sample depth (256 for 8 bits, 65536 for 16).
  EXPECT_EQ(LCH_ApplyGradationLut(&lab, dst.get(), 0, 255, byte.get()), 0);
  EXPECT_EQ(LCH_ApplyGradationLut(src.get(), deep.get(), 0, 255, byte.get()), 0);
  EXPECT_EQ(LCH_ApplyGradationLut(src.get(), narrow.get(), 0, 255, byte.get()), 0);
  EXPECT_EQ(LCH_ApplyGradationLut(&noPixels, dst.get(), 0, 255, byte.get()), 0);
  EXPECT_EQ(LCH_ApplyGradationLut(src.get(), dst.get(), 0, 255, word.get()), 0);
  EXPECT_EQ(LCH_ApplyGradationLut(src.get(), dst.get(), 0, 255, nullptr), 0);
  EXPECT_EQ(LCH_ApplyGradationLut(deep.get(), deep.get(), 0, 255, word12.get()), 0);
  EXPECT_EQ(LCH_ApplySaturationLut(src.get(), dst.get(), 1, lOnly.get(), nullptr, nullptr,
                                   nullptr),
            0);  // no chroma table
  EXPECT_EQ(LCH_ApplySaturationLut(src.get(), dst.get(), 1 | 4, byte.get(), nullptr, nullptr,
                                   nullptr),
            0);  // a flagged range without its table: not even the first pass runs
  EXPECT_EQ(LCH_ApplyLut(&lab, dst.get(), nullptr, nullptr, byte.get()), 0);
  EXPECT_EQ(LCH_ApplyLut(src.get(), deep.get(), nullptr, nullptr, byte.get()), 0);
  EXPECT_EQ(LCH_ApplyLut(src.get(), dst.get(), nullptr, nullptr, nullptr), 0);
  buffertest::ExpectSameBytes(before, *dst);
  buffertest::ExpectSameBytes(deepBefore, *deep);
}

// ---- Plain application ------------------------------------------------------------------

TEST(LchApplyLut, MapsLightnessOnlyAtEveryDepth) {
  for (SInt16 depth : {24, 36, 48}) {
    // Three samples share the depth, so 24, 36 and 48 give 8, 12 and 16 bits and tables of 256,
    // 4096 and 65536 entries.
    const int bits = depth / 3;
    const SInt32 entries = 1 << bits;
    OwnedBuf src = MakeImage(depth, kIBFormatLCH, 9, 3);
    OwnedBuf dst = MakeImage(depth, kIBFormatLCH, 9, 3);
    FillRandom(*src, bits, 11);
    // All three tables invert, but only lightness may change: at 8 bits {200, 10, 20} has to
    // become {55, 10, 20}.
    OwnedLut lut = TableOf(7, entries, [&](SInt32 i) { return entries - 1 - i; });
    ASSERT_EQ(LCH_ApplyLut(src.get(), dst.get(), nullptr, nullptr, lut.get()), 1) << depth;
    for (SInt32 y = 0; y < 3; ++y)
      for (SInt32 x = 0; x < 9; ++x) {
        const Pixel in = Get(*src, x, y);
        ASSERT_EQ(Get(*dst, x, y), (Pixel{UInt32(entries - 1) - in[0], in[1], in[2]})) << depth;
      }
    EXPECT_EQ(src->format, kIBFormatLCH);
  }
}

// ---- Builders -----------------------------------------------------------------------------

TEST(LchBuilders, GammaUsesTheTablesPresentAndNeverTheFourth) {
  OwnedLut lch = MakeLut(15, 4096, 2);
  OwnedLut general = MakeLut(15, 4096, 2);
  // The fourth gamma, 300, must have no effect although the LUT has a fourth table. The general
  // builder gets the mask 7, so it fills the same first three tables for comparison.
  ASSERT_EQ(LCH_Gamma2Lut(180, 100, 55, 300, lch.get()), 1);
  ASSERT_EQ(IP2_IPGamma2Lut(180, 100, 55, 100, 7, general.get()), 1);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(tonetest::Bytes(*lch, t), tonetest::Bytes(*general, t));
  EXPECT_TRUE(tonetest::Untouched(*lch, 3));

  // Gammas for absent tables do no harm, and the unused fourth may be 0. A gamma of 200 lifts the
  // middle, so entry 128 ends above 128.
  OwnedLut onlyL = MakeLut(1, 256, 1);
  ASSERT_EQ(LCH_Gamma2Lut(200, 100, 100, 0, onlyL.get()), 1);
  EXPECT_GT(At(*onlyL, 0, 128), 128);
}

TEST(LchBuilders, ShadowHighlightGivesEachChannelItsLevels) {
  const UInt16 inShadow[3] = {1000, 0, 2000};
  const UInt16 inHighlight[3] = {60000, 65535, 50000};
  const UInt16 outShadow[3] = {0, 500, 0};
  const UInt16 outHighlight[3] = {65535, 60000, 65535};
  OwnedLut lch = MakeLut(15, 1024, 2);
  OwnedLut general = MakeLut(15, 1024, 2);
  ASSERT_EQ(LCH_SH2Lut(15, inShadow, inHighlight, outShadow, outHighlight, 1, lch.get()), 1);
  // The general builder takes five numbers a channel: input shadow, gamma, input highlight, output
  // shadow and output highlight. Gamma is 100 throughout, and the fourth channel gets the full
  // range 0 to 65535, which is what the LCH call must give the table its three-element arrays do
  // not cover.
  ASSERT_EQ(IP2_IPSH2Lut(1000, 100, 60000, 0, 65535, 0, 100, 65535, 500, 60000, 2000, 100, 50000,
                         0, 65535, 0, 100, 65535, 0, 65535, 15, 1, general.get()),
            1);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(tonetest::Bytes(*lch, t), tonetest::Bytes(*general, t));

  // Shadow and highlight inputs coincide in each channel, which leaves no range to stretch. The
  // builder reports this with kSHLevelsRefused.
  const UInt16 clash[3] = {1000, 1000, 1000};
  EXPECT_EQ(LCH_SH2Lut(1, clash, clash, outShadow, outHighlight, 0, lch.get()), kSHLevelsRefused);
}

TEST(LchBuilders, CurvePointsFillTheLchChannels) {
  // Points are written output first: {40000, 30000} sends input 30000 to 40000. In a table of 256
  // that input is about entry 117 (30000 / 257), the one checked below. The call takes no point
  // count, and each list carries a closing {0, 0}.
  const UPOINT curve[] = {{0, 0}, {40000, 30000}, {65535, 65535}, {0, 0}};
  const UPOINT diagonal[] = {{0, 0}, {65535, 65535}, {0, 0}};
  OwnedLut lut = MakeLut(15, 256, 1);
  // The mask 3 asks for lightness and chroma only. The hue curve can therefore be null, and tables
  // 2 and 3 stay untouched although the LUT has them.
  ASSERT_EQ(LCH_Pts2Lut(kCurveSmooth, 3, curve, diagonal, nullptr, lut.get()), 1);
  EXPECT_GT(At(*lut, 0, 117), 117);  // the curve lifts the middle
  tonetest::ExpectIdentity(*lut, 1, tonetest::kAllShapes[0]);
  EXPECT_TRUE(tonetest::Untouched(*lut, 2));
  EXPECT_TRUE(tonetest::Untouched(*lut, 3));
}

// ---- Merging ---------------------------------------------------------------------------------

TEST(LchMerge, ComposesInListOrder) {
  // The three functions do not commute, so the order shows in the result. Entry 200 goes to 100,
  // then 200, then 55. The second table never clamps here, since the first yields at most 127.
  OwnedLut result = MakeLut(1, 256, 1);
  OwnedLut first = TableOf(1, 256, [](SInt32 i) { return i / 2; });
  OwnedLut second = TableOf(1, 256, [](SInt32 i) { return i + 100; });
  OwnedLut third = TableOf(1, 256, [](SInt32 i) { return 255 - i; });
  // The list of tables varies in length and ends at a null LUT pointer; the cast gives that end
  // mark the same type as the entries.
  ASSERT_EQ(LCH_MergeLuts(result.get(), 1, first.get(), second.get(), third.get(),
                          static_cast<LUT*>(nullptr)),
            1);
  for (SInt32 i = 0; i < 256; ++i) ASSERT_EQ(At(*result, 0, i), 255 - (i / 2 + 100)) << i;
}

TEST(LchMerge, FailuresArePassedOn) {
  OwnedLut result = MakeLut(1, 256, 1);
  OwnedLut a = TableOf(1, 256, [](SInt32 i) { return i; });
  OwnedLut deep = TableOf(1, 4096, [](SInt32 i) { return i; });
  OwnedLut deeper = TableOf(1, 65536, [](SInt32 i) { return i; });
  // A merge needs at least two tables. One table before the end mark is refused, and so is a list
  // that ends at once; the table after the null in the second call is not counted.
  EXPECT_EQ(LCH_MergeLuts(result.get(), 1, a.get(), static_cast<LUT*>(nullptr)), 0);
  EXPECT_EQ(LCH_MergeLuts(result.get(), 1, static_cast<LUT*>(nullptr), a.get()), 0);
  EXPECT_TRUE(tonetest::Untouched(*result, 0));
  // 4096 entries into a 65536-entry table: a pair the merge does not combine.
  OwnedLut deepResult = MakeLut(1, 4096, 2);
  EXPECT_EQ(LCH_MergeLuts(deepResult.get(), 1, deep.get(), deeper.get(),
                          static_cast<LUT*>(nullptr)),
            0);
  // The first two tables have matching sizes, so the mismatch comes only with the third. A failure
  // late in the chain has to reach the caller as 0 just like one in the first pair.
  EXPECT_EQ(LCH_MergeLuts(deepResult.get(), 1, deep.get(), deep.get(), deeper.get(),
                          static_cast<LUT*>(nullptr)),
            0);
}

}  // namespace lchtables_test
