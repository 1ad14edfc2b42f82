// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/LchAnalysis.h>

#include <gtest/gtest.h>

#include <vector>

#include "LchFixture.h"

namespace lchanalysis_test {

using namespace lchtest;

// ---- Histograms and levels -------------------------------------------------------

TEST(LchHistogram, CountsEachFlaggedChannel) {
  // At 36 bits a pixel each sample has 12 bits, hence 4096 bins a table. The last pixel's
  // lightness 0xF000 is 61440, beyond the 12-bit maximum of 4095.
  OwnedBuf img = Row(36, kIBFormatLCH, {{1, 2, 3}, {1, 4095, 3}, {0xF000, 2, 7}});
  // The bins start at 99 so that leftovers show: L[0] must read 0 afterwards, which proves a
  // flagged table is cleared before counting, while an unflagged table keeps its 99.
  std::vector<UInt32> L(4096, 99), C(4096, 99), H(4096, 99);
  ASSERT_EQ(LCH_CountHistogram(img.get(), kLchHistL | kLchHistC, L.data(), C.data(), nullptr), 1);
  EXPECT_EQ(L[1], 2u);
  EXPECT_EQ(L[4095], 1u);  // a sample with stray high bits counts in the last bin
  EXPECT_EQ(L[0], 0u);
  EXPECT_EQ(C[2], 2u);
  EXPECT_EQ(C[4095], 1u);
  EXPECT_EQ(H[3], 99u);  // not flagged: untouched

  // Null is accepted for L and C here because their flags are not set. H still holds 99 in each
  // bin, so the counts of 2 and 1 also prove the clearing.
  ASSERT_EQ(LCH_CountHistogram(img.get(), kLchHistH, nullptr, nullptr, H.data()), 1);
  EXPECT_EQ(H[3], 2u);
  EXPECT_EQ(H[7], 1u);
}

TEST(LchHistogram, Refusals) {
  OwnedBuf img = Row(24, kIBFormatLCH, {{1, 2, 3}});
  std::vector<UInt32> h(256, 99);
  // A copied header still points at the pixels img owns, so each refusal case can change one field
  // and leave the valid image as it was.
  IMAGEBUF lab = *img;
  lab.format = kIBFormatLAB;
  IMAGEBUF noPixels = *img;
  noPixels.planes[0] = nullptr;
  EXPECT_EQ(LCH_CountHistogram(&lab, kLchHistL, h.data(), nullptr, nullptr), 0);
  EXPECT_EQ(LCH_CountHistogram(&noPixels, kLchHistL, h.data(), nullptr, nullptr), 0);
  // Chroma is flagged but has no table. The whole call is refused before the L table is cleared or
  // counted, as the 99 checked below confirms.
  EXPECT_EQ(LCH_CountHistogram(img.get(), kLchHistL | kLchHistC, h.data(), nullptr, nullptr), 0);
  EXPECT_EQ(h[1], 99u);
}

// One histogram, listed sparsely, with the two fractions to cut from its ends and the levels
// expected from them. Bins that are not listed hold 0.
struct LevelsCase {
  const char* name;
  UInt16 bits;
  std::vector<std::pair<int, UInt32>> counts;  // (value, count)
  float shadowFraction, highlightFraction;
  UInt16 shadow, highlight;
};

TEST(LchAutoSHPoints, LevelsFromHistograms) {
  // One pixel in each of bins 0 to 99 lets a fraction be read as a pixel count. From below, 0.05
  // is 5 pixels, reached at bin 4 (bins 0 to 4); from above, 0.1 is 10 pixels, reached at bin 90
  // (99 down to 90).
  std::vector<std::pair<int, UInt32>> ramp;
  for (int v = 0; v < 100; ++v) ramp.push_back({v, 1});
  const LevelsCase cases[] = {
      {"one value", 8, {{77, 500}}, 0.01f, 0.01f, 77, 77},
      {"all black", 8, {{0, 500}}, 0.01f, 0.01f, 0, 2},
      {"all white", 8, {{255, 500}}, 0.01f, 0.01f, 253, 255},
      {"all white, 16 bits", 16, {{65535, 9}}, 0.5f, 0.5f, 65533, 65535},
      {"ramp", 8, ramp, 0.05f, 0.1f, 4, 90},
      {"zero fractions", 8, ramp, 0.0f, 0.0f, 0, 255},
      {"empty", 12, {}, 0.01f, 0.01f, 0, 4095},
  };
  // A lone value gives both levels that value, except at an end of the scale, where the other
  // level lies two steps inward: 0 and 2, or 253 and 255. A fraction of 0, or a histogram without
  // pixels, gives the ends of the scale.
  for (const auto& c : cases) {
    std::vector<UInt32> h(std::size_t(1) << c.bits, 0);
    for (const auto& [v, n] : c.counts) h[std::size_t(v)] = n;
    // No case expects a level of 1, so an output the call failed to write cannot pass.
    UInt16 shadow = 1, highlight = 1;
    ASSERT_EQ(LCH_AutoSHPoints(c.bits, h.data(), c.shadowFraction, c.highlightFraction, &shadow,
                               &highlight),
              1)
        << c.name;
    EXPECT_EQ(shadow, c.shadow) << c.name;
    EXPECT_EQ(highlight, c.highlight) << c.name;
  }
  UInt16 shadow = 1, highlight = 1;
  EXPECT_EQ(LCH_AutoSHPoints(8, nullptr, 0.1f, 0.1f, &shadow, &highlight), 0);
  // The table really has 2^17 bins, so the depth of 17 is the only ground for refusal.
  std::vector<UInt32> h(1 << 17, 1);
  EXPECT_EQ(LCH_AutoSHPoints(17, h.data(), 0.1f, 0.1f, &shadow, &highlight), 0);
  EXPECT_EQ(shadow + highlight, 2);
}

// Dark pixels at +b and light ones at +a: the levels fall on the two
// lightnesses and each group's mean colour comes back through Lab by the
// formulas. The +b axis lands a hair on the −a side (a = 127.99... truncates
// to 127), so the dark group returns at hue 65 with chroma 49; the light
// group (a = 149) at chroma 29.
TEST(LchAutoSHPointsPlusCH, ColoursOfTheShadowAndHighlightGroups) {
  OwnedBuf img = MakeImage(24, kIBFormatLCH, 10, 10);
  // Fifty dark pixels in the upper five rows and fifty light ones below. Hue 64 of 256 is a
  // quarter turn, which is the +b direction; hue 0 is +a.
  for (SInt32 y = 0; y < 10; ++y)
    for (SInt32 x = 0; x < 10; ++x) Put(*img, x, y, y < 5 ? Pixel{10, 50, 64} : Pixel{240, 30, 0});
  // The outputs come in two triples: lightness, chroma and hue of the shadow, then the same for
  // the highlight.
  UInt16 out[6] = {1, 1, 1, 1, 1, 1};
  ASSERT_EQ(LCH_AutoSHPointsPlusCH(img.get(), 100, 100, &out[0], &out[1], &out[2], &out[3],
                                   &out[4], &out[5]),
            1);
  EXPECT_EQ(out[0], 10);
  EXPECT_EQ(out[1], 49);
  EXPECT_EQ(out[2], 65);
  EXPECT_EQ(out[3], 240);
  EXPECT_EQ(out[4], 29);
  EXPECT_EQ(out[5], 0);
}

TEST(LchAutoSHPointsPlusCH, NeutralImageAndRefusal) {
  OwnedBuf img = MakeImage(48, kIBFormatLCH, 4, 4);
  // With a single lightness away from the ends of the scale, shadow and highlight both land on
  // 30000. The outputs start at 1, so chroma and hue must really be written as 0.
  Fill(*img, {30000, 0, 0});
  UInt16 out[6] = {1, 1, 1, 1, 1, 1};
  ASSERT_EQ(LCH_AutoSHPointsPlusCH(img.get(), 100, 100, &out[0], &out[1], &out[2], &out[3],
                                   &out[4], &out[5]),
            1);
  EXPECT_EQ(out[0], 30000);
  EXPECT_EQ(out[3], 30000);
  for (int i : {1, 2, 4, 5}) EXPECT_EQ(out[i], 0) << i;

  IMAGEBUF lab = *img;
  lab.format = kIBFormatLAB;
  UInt16 keep[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(LCH_AutoSHPointsPlusCH(&lab, 100, 100, &keep[0], &keep[1], &keep[2], &keep[3],
                                   &keep[4], &keep[5]),
            0);
  for (UInt16 k : keep) EXPECT_EQ(k, 7);
}

// ---- Colour cast ------------------------------------------------------------------

LCHColor Detect(IMAGEBUF* img, LCHColor limits, SInt16 grid, SInt16 block, SInt32 want = 1) {
  // The starting value 1, 1, 1 separates a refused call, which leaves it alone, from a call that
  // ran but measured nothing, which writes 32767, 0, 0.
  LCHColor cast{1, 1, 1};
  EXPECT_EQ(LCH_AutoColorCastDetects(img, &cast, limits, grid, block), want);
  return cast;
}

void ExpectColor(LCHColor got, UInt16 L, UInt16 C, UInt16 H) {
  EXPECT_EQ(got.L, L);
  EXPECT_EQ(got.C, C);
  EXPECT_EQ(got.H, H);
}

TEST(LchColorCastDetect, EightBitMeansComeBackOnTheSixteenBitScale) {
  OwnedBuf img = MakeImage(24, kIBFormatLCH, 9, 9);
  // Each 8-bit mean is multiplied by 257 (65535 / 255): 200 becomes 51400, 10 becomes 2570 and 40
  // becomes 10280.
  Fill(*img, {200, 10, 40});
  // Default limits (L above 127, C below 16 at 8 bits), grid 3, block 3.
  ExpectColor(Detect(img.get(), {0, 0, 0}, 0, 0), 51400, 2570, 10280);
}

// Finding nothing to measure is not a failure: the call still returns 1 and reports mid lightness
// without chroma.
TEST(LchColorCastDetect, NoQualifyingBlockKeepsTheDefault) {
  OwnedBuf dark = MakeImage(24, kIBFormatLCH, 9, 9);
  // Lightness 50 misses the default floor of 127, although chroma 10 would pass.
  Fill(*dark, {50, 10, 40});
  ExpectColor(Detect(dark.get(), {0, 0, 0}, 3, 3), 32767, 0, 0);
  OwnedBuf vivid = MakeImage(24, kIBFormatLCH, 9, 9);
  // Here the lightness passes and chroma 100 is over the limit of 16.
  Fill(*vivid, {200, 100, 40});
  ExpectColor(Detect(vivid.get(), {0, 0, 0}, 3, 3), 32767, 0, 0);
  OwnedBuf twelveBit = MakeImage(36, kIBFormatLCH, 9, 9);
  Fill(*twelveBit, {4000, 10, 40});  // only depths 24 and 48 are measured
  ExpectColor(Detect(twelveBit.get(), {0, 0, 0}, 3, 3), 32767, 0, 0);
}

// One cell of four 2 x 2 blocks (left to right): a dark block with no
// chroma, then chroma 8, 5 and 5. The lightest-enough least chromatic block
// met first wins.
TEST(LchColorCastDetect, LeastChromaticLightBlockWinsAndTiesKeepTheFirst) {
  OwnedBuf img = MakeImage(24, kIBFormatLCH, 8, 2);
  // The dark block has the lowest chroma and would win on that alone, but its lightness of 20
  // keeps it out of the comparison. The blocks at 210 and 220 tie at chroma 5.
  const Pixel blocks[4] = {{20, 0, 0}, {200, 8, 1}, {210, 5, 2}, {220, 5, 3}};
  for (SInt32 y = 0; y < 2; ++y)
    for (SInt32 x = 0; x < 8; ++x) Put(*img, x, y, blocks[x / 2]);
  ExpectColor(Detect(img.get(), {0, 0, 0}, 1, 2), 210 * 257, 5 * 257, 2 * 257);
}

TEST(LchColorCastDetect, CellsAverageAndTheLastTakesTheRemainder) {
  // Grid 2, block 2 on 5 x 4: cells 2 and 3 wide; the second column's
  // cells measure one whole block and leave the fifth column out.
  OwnedBuf img = MakeImage(48, kIBFormatLCH, 5, 4);
  for (SInt32 y = 0; y < 4; ++y)
    for (SInt32 x = 0; x < 5; ++x) {
      // Chroma 60000 marks the fifth column: a block reaching into it could not leave the mean at
      // 2000.
      const UInt32 C = x < 2 ? 1000 : x < 4 ? 3000 : 60000;
      Put(*img, x, y, {50000, C, UInt32(100 * (y / 2 + 1))});
    }
  // Each of the four cells supplies one block. Chroma averages (1000 + 3000 + 1000 + 3000) / 4 =
  // 2000, and hue averages 100 from the upper cells with 200 from the lower ones to 150.
  ExpectColor(Detect(img.get(), {0, 0, 0}, 2, 2), 50000, 2000, 150);
}

TEST(LchColorCastDetect, Refusals) {
  OwnedBuf img = MakeImage(24, kIBFormatLCH, 8, 9);
  Fill(*img, {200, 10, 40});
  // Three cells of three-pixel blocks need 9 columns and the image has 8. Its 9 rows are enough,
  // so the width alone causes the refusal.
  const LCHColor kept = Detect(img.get(), {0, 0, 0}, 3, 3, 0);  // narrower than 3 × 3
  ExpectColor(kept, 1, 1, 1);
  IMAGEBUF lab = *img;
  lab.format = kIBFormatLAB;
  // Grid 1 with block 2 fits this image, which leaves the format as the only reason to refuse.
  Detect(&lab, {0, 0, 0}, 1, 2, 0);
  EXPECT_EQ(LCH_AutoColorCastDetects(img.get(), nullptr, {0, 0, 0}, 1, 2), 0);
}

// ---- Shadow, highlight and midtone ------------------------------------------------------

struct Measure {
  SInt32 result;
  UInt16 shadow, highlight;
  SInt16 midtone;
};

Measure Measured(IMAGEBUF* img, float shadowFraction, float highlightFraction) {
  // The result starts at 0 and the outputs at 1, so a refused call leaves a sum of 3, which
  // RefusalsLeaveTheOutputs checks.
  Measure m{0, 1, 1, 1};
  m.result =
      LCH_AutoShadowHiliteMidtone(img, shadowFraction, highlightFraction, &m.shadow, &m.highlight,
                                  &m.midtone);
  return m;
}

// A grey image of the given byte values, one pixel each.
OwnedBuf Grey(SInt16 depth, const std::vector<UInt32>& values) {
  OwnedBuf img = buffertest::MakeBuf(depth, kIBFormatRGB, SInt32(values.size()), 1);
  for (std::size_t x = 0; x < values.size(); ++x) {
    auto* p = reinterpret_cast<unsigned char*>(img->planes[0]);
    // Depth 8 stores bytes; any other depth is written as 16-bit words, so callers pass 8 or 16.
    if (depth == 8) p[x] = UInt8(values[x]);
    else buffertest::PutWord(p + 2 * x, UInt16(values[x]));
  }
  return img;
}

TEST(LchAutoShadowHiliteMidtone, MidtoneFromTheStretchedMean) {
  // Between levels 0 and 255 a byte weighs bin × 254 / 255.
  const struct {
    const char* name;
    std::vector<UInt32> values;
    // The last case needs 0 here. It puts the highlight at 255 although each pixel is 0, so there
    // is a spread to measure against instead of the single-value result of 100.
    float highlightFraction;
    SInt16 midtone;
  } cases[] = {
      {"mean 128", {0, 255, 129, 130}, 0.01f, 100},
      {"mean 64", {0, 255, 0, 2}, 0.01f, 200},
      {"mean 192", {0, 255, 255, 255, 255, 255, 255, 7}, 0.01f, 41},
      {"mean 0: the largest gamma", {0, 0, 0}, 0.0f, 999},
  };
  // The midtone is a hundred times the gamma that brings the stretched mean to mid scale. A mean
  // of half the scale gives 100, a quarter gives 200 since the square root of 0.25 is 0.5, and
  // three quarters gives about 0.41.
  for (const auto& c : cases) {
    OwnedBuf img = Grey(8, c.values);
    const Measure m = Measured(img.get(), 0.01f, c.highlightFraction);
    ASSERT_EQ(m.result, 1) << c.name;
    EXPECT_EQ(m.shadow, 0) << c.name;
    EXPECT_EQ(m.highlight, 255) << c.name;
    EXPECT_EQ(m.midtone, c.midtone) << c.name;
  }
  OwnedBuf white = Grey(8, {255, 255});
  // The stretched mean is almost at the top of the scale and would call for a gamma near 0.01, yet
  // the result goes no lower than 10.
  const Measure m = Measured(white.get(), 0.0f, 0.01f);  // shadow fraction 0: level 0
  EXPECT_EQ(m.shadow, 0);
  EXPECT_EQ(m.midtone, 10);
}

// Without a spread the levels open to the full scale and the midtone is the neutral 100. The top
// is 65280 (255 × 256) for 16-bit grey and for LCH, whose levels are reported on the 16-bit scale
// even at 24 bits.
TEST(LchAutoShadowHiliteMidtone, OneValueHasNoSpread) {
  OwnedBuf grey8 = Grey(8, {90, 90, 90});
  OwnedBuf grey16 = Grey(16, {90 * 256, 90 * 256});
  OwnedBuf lch = MakeImage(24, kIBFormatLCH, 3, 2);
  Fill(*lch, {90, 200, 7});
  const struct {
    IMAGEBUF* img;
    UInt16 highlight;
  } cases[] = {{grey8.get(), 255}, {grey16.get(), 65280}, {lch.get(), 65280}};
  for (const auto& c : cases) {
    const Measure m = Measured(c.img, 0.01f, 0.01f);
    ASSERT_EQ(m.result, 1);
    EXPECT_EQ(m.shadow, 0);
    EXPECT_EQ(m.highlight, c.highlight);
    EXPECT_EQ(m.midtone, 100);
  }
}

TEST(LchAutoShadowHiliteMidtone, LevelsByLayout) {
  // Chroma and hue sit at 255 and 0, outside the lightness range of 20 to 200, so counting them by
  // mistake would move both levels.
  OwnedBuf lch = Row(24, kIBFormatLCH, {{20, 255, 255}, {200, 0, 0}});
  OwnedBuf lab = Row(24, kIBFormatLAB, {{20, 255, 255}, {200, 0, 0}});
  // The first word is 5197, but the expected shadow is 5120: levels of 16-bit samples fall on
  // multiples of 256, and the low byte 77 is dropped.
  OwnedBuf lab16 = Row(48, kIBFormatLAB, {{20 * 256 + 77, 0, 0}, {200 * 256, 0, 0}});
  // crgb spans its channels: the lowest shadow (10, red) and highest highlight
  // (230, blue).
  OwnedBuf crgb = Row(24, kIBFormatcrgb, {{10, 20, 30}, {200, 210, 230}});
  const struct {
    const char* name;
    IMAGEBUF* img;
    UInt16 shadow, highlight;
  } cases[] = {
      {"LCH on the 16-bit scale", lch.get(), 20 * 256, 200 * 256},
      {"Lab bytes", lab.get(), 20, 200},
      {"Lab words", lab16.get(), 20 * 256, 200 * 256},
      {"crgb", crgb.get(), 10, 230},
  };
  for (const auto& c : cases) {
    const Measure m = Measured(c.img, 0.01f, 0.01f);
    ASSERT_EQ(m.result, 1) << c.name;
    EXPECT_EQ(m.shadow, c.shadow) << c.name;
    EXPECT_EQ(m.highlight, c.highlight) << c.name;
  }
}

// crgb takes the mean of two gammas, green's and that of the luminance
// histogram (trunc(0.3 R + 0.59 G + 0.11 B): 0, 255, 104 and 93 here):
// stretched means 88.5 and 112.5 give 1.535 and 1.187, so 136 (green alone
// would give 153, the luminance alone 118).
TEST(LchAutoShadowHiliteMidtone, CrgbMidtoneAveragesGreenAndLuminance) {
  OwnedBuf crgb =
      Row(24, kIBFormatcrgb, {{0, 0, 0}, {255, 255, 255}, {255, 0, 255}, {40, 100, 200}});
  const Measure m = Measured(crgb.get(), 0.01f, 0.01f);
  ASSERT_EQ(m.result, 1);
  EXPECT_EQ(m.shadow, 0);
  EXPECT_EQ(m.highlight, 255);
  EXPECT_EQ(m.midtone, 136);
}

TEST(LchAutoShadowHiliteMidtone, CmykLevelsComeBackInverted) {
  OwnedBuf cmyk = buffertest::MakeBuf(32, kIBFormatCMYK, 2, 1);
  // The levels span all four inks. More ink is darker, so the largest sample, 230, gives the
  // shadow 25 and the smallest, 10, gives the highlight 245.
  const UInt8 px[8] = {10, 20, 30, 40, 200, 210, 220, 230};
  std::memcpy(cmyk->planes[0], px, 8);
  const Measure m = Measured(cmyk.get(), 0.01f, 0.01f);
  ASSERT_EQ(m.result, 1);
  EXPECT_EQ(m.shadow, 255 - 230);
  EXPECT_EQ(m.highlight, 255 - 10);
  EXPECT_EQ(m.midtone, 100);
}

TEST(LchAutoShadowHiliteMidtone, RefusalsLeaveTheOutputs) {
  OwnedBuf grey = Grey(8, {1, 2});
  // LCH is measured at 24 bits in the tests above; at 36 bits it is refused.
  OwnedBuf lch36 = MakeImage(36, kIBFormatLCH, 2, 1);
  IMAGEBUF noPixels = *grey;
  noPixels.planes[0] = nullptr;
  IMAGEBUF empty = *grey;
  empty.width = 0;
  IMAGEBUF shortRows = *grey;
  // The header now claims nine pixels in rows laid out for two.
  shortRows.width = 9;
  IMAGEBUF pad = *grey;
  pad.format = kIBFormat0rgb;
  for (IMAGEBUF* img : {lch36.get(), &noPixels, &empty, &shortRows, &pad}) {
    const Measure m = Measured(img, 0.01f, 0.01f);
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.shadow + m.highlight + m.midtone, 3);
  }
}

}  // namespace lchanalysis_test
