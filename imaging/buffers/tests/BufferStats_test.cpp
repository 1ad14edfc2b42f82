// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/BufferStats.h>

#include "BufferFixture.h"

#include <climits>
#include <string>

namespace bufferstats_test {

using namespace buffertest;

// The tests here measure image regions in three ways: the smallest and largest pixel value and
// where they lie, points suited to be shadow and highlight, and whether an RGB region is nearly
// flat. Each test fills a buffer from MakeBuf, calls the library, and compares the answer with
// values worked out by hand or by a plain search in the test. Rows carry spare bytes, so pixels
// are addressed through rowBytes and not through the width. Extremes are reported relative to the
// region's corner, while shadow and highlight points are in buffer coordinates. MinMax gathers the
// six outputs of the extremes call.
struct MinMax {
  UInt16 min = 0xDEAD, max = 0xDEAD;
  // No pixel can lie at -7, so an output still holding it after a refused call shows that the call
  // did not write it.
  SInt32 minX = -7, minY = -7, maxX = -7, maxY = -7;
  SInt32 Run(const IMAGEBUF* b, const LONGRECT* r, UInt16 channels) {
    return IP2_GetMinMaxPixel(b, r, channels, &min, &minX, &minY, &max, &maxX, &maxY);
  }
};

// The minimum 3 stands at columns 1 and 2, and the expected column 1 pins the rule that the first
// of equal extremes wins.
TEST(MinMaxPixel, GreyRowFindsFirstExtremes) {
  OwnedBuf b = MakeBuf(8, 0, 4, 1);
  std::memcpy(b->planes[0], "\x09\x03\x03\x07", 4);
  MinMax m;
  EXPECT_EQ(1, m.Run(b.get(), nullptr, 1));
  EXPECT_EQ(3, m.min);
  EXPECT_EQ(1, m.minX);
  EXPECT_EQ(0, m.minY);
  EXPECT_EQ(9, m.max);
  EXPECT_EQ(0, m.maxX);
}

TEST(MinMaxPixel, ColourValueIsTheMeanOfTheSelectedSamples) {
  // The samples are 10, 20 and 30. Mask 3 selects the first two, so the value is (10 + 20) / 2 =
  // 15; with the third sample included it would be 20.
  OwnedBuf b = MakeBuf(24, 1, 1, 1);
  std::memcpy(b->planes[0], "\x0A\x14\x1E", 3);
  MinMax m;
  EXPECT_EQ(1, m.Run(b.get(), nullptr, 3));
  EXPECT_EQ(15, m.min);
  EXPECT_EQ(15, m.max);
}

TEST(MinMaxPixel, RefusesWithoutChannelsOrOutputsAndWritesNothing) {
  OwnedBuf b = MakeBuf(24, 1, 2, 2);
  FillNoise(*b, 1);
  // One MinMax serves all the refused calls, so the checks at the end catch a write by any of the
  // calls made through it.
  MinMax m;
  EXPECT_EQ(0, m.Run(b.get(), nullptr, 0));
  EXPECT_EQ(0, m.Run(b.get(), nullptr, 8));  // black selects nothing in RGB
  SInt32 x = -7;
  // Position outputs alone are not enough: with both value pointers null the call must refuse and
  // leave x at -7.
  EXPECT_EQ(0, IP2_GetMinMaxPixel(b.get(), nullptr, 7, nullptr, &x, &x, nullptr, &x, &x));
  OwnedBuf planar = MakeBuf(24, 0, 2, 2), deepCmyk = MakeBuf(64, 7, 2, 2);
  EXPECT_EQ(0, m.Run(planar.get(), nullptr, 7));
  EXPECT_EQ(0, m.Run(deepCmyk.get(), nullptr, 15));
  // The first rectangle ends at column 3 of a buffer 2 wide; the second has equal left and right
  // edges. Both are refused here, whereas the flatness test clips its rectangle.
  const LONGRECT outside{1, 0, 3, 2}, empty{1, 1, 1, 2};
  EXPECT_EQ(0, m.Run(b.get(), &outside, 7));
  EXPECT_EQ(0, m.Run(b.get(), &empty, 7));
  EXPECT_EQ(0xDEAD, m.min);
  EXPECT_EQ(0xDEAD, m.max);
  EXPECT_EQ(-7, m.minX);
  EXPECT_EQ(-7, x);
}

// A flat image at either end of the scale still reports where its extremes
// are: the first pixel of the region.
TEST(MinMaxPixel, FlatImageReportsTheFirstPixel) {
  // Both ends of the scale are needed. A strict search that starts its minimum at 0xFFFF finds
  // nothing smaller in a white image, and one that starts its maximum at 0 finds nothing larger in
  // a black one, so neither would record a position.
  for (UInt16 level : {UInt16(0), UInt16(0xFFFF)}) {
    OwnedBuf b = MakeBuf(16, 0, 3, 2);
    for (int i = 0; i < 3 * 2; ++i) PutWord(At(*b, 0, (i / 3) * b->rowBytes + 2 * (i % 3)), level);
    MinMax m;
    // The region starts at (1, 1), yet the positions expected below are (0, 0), because they count
    // from the region's corner.
    const LONGRECT r{1, 1, 3, 2};
    EXPECT_EQ(1, m.Run(b.get(), &r, 1));
    EXPECT_EQ(level, m.min);
    EXPECT_EQ(level, m.max);
    EXPECT_EQ(0, m.minX);
    EXPECT_EQ(0, m.minY);
    EXPECT_EQ(0, m.maxX);
    EXPECT_EQ(0, m.maxY);
  }
}

TEST(MinMaxPixel, CountsPastSixteenBits) {
  // Columns 33000 and 39000 lie above 32767, so a position held in a signed 16-bit integer would
  // come out negative.
  const SInt32 w = 40000;
  OwnedBuf b = MakeBuf(8, 0, w, 2);
  std::memset(b->planes[0], 100, Size(b->rowBytes) * 2);
  *At(*b, 0, b->rowBytes + 39000) = 3;
  *At(*b, 0, 33000) = 250;
  MinMax m;
  EXPECT_EQ(1, m.Run(b.get(), nullptr, 1));
  EXPECT_EQ(39000, m.minX);
  EXPECT_EQ(1, m.minY);
  EXPECT_EQ(33000, m.maxX);
  EXPECT_EQ(0, m.maxY);
}

struct StatCase {
  const char* name;
  SInt16 depth, format;
  int sampleBytes;
  // True when each pixel starts with one extra sample that must not take part in the mean.
  bool pad;
  // Does not count the pad sample; the pixel size is worked out with both.
  int samples;
  // Bit s selects sample s, counted after any pad.
  UInt16 channels;
};

// Two rows pin how odd masks are read. Grey10 passes 4, which names no sample of a grey pixel, and
// still expects the grey value. Cmyk32High passes 0xFFF9, whose bits above the fourth sample are
// dropped: 0xFFF9 & 15 = 9, the first and fourth samples.
const StatCase kCases[] = {
    {"Grey8", 8, 0, 1, false, 1, 1},        {"Grey10", 10, 0, 2, false, 1, 4},
    {"Grey16", 16, 0, 2, false, 1, 1},      {"Crgb24Red", 24, 1, 1, false, 3, 1},
    {"Crgb24All", 24, 1, 1, false, 3, 7},   {"Zrgb24", 24, 2, 1, true, 3, 6},
    {"Crgb36", 36, 1, 2, false, 3, 5},      {"Lab48", 48, 8, 2, false, 3, 7},
    {"Zrgb36", 36, 2, 2, true, 3, 7},       {"Cmyk48Black", 48, 7, 2, false, 4, 8},
    {"Cmyk32", 32, 7, 1, false, 4, 15},     {"Cmyk32High", 32, 7, 1, false, 4, 0xFFF9},
};

class MinMaxLayouts : public ::testing::TestWithParam<StatCase> {};

// Against a plain search over the region, on noise in which pad samples and
// samples outside the region hold values that would change the answer.
TEST_P(MinMaxLayouts, MatchesAPlainSearch) {
  const StatCase& c = GetParam();
  OwnedBuf b = MakeBuf(c.depth, c.format, 9, 6);
  ASSERT_TRUE(b);
  // Zrgb24 gives 1 * (3 + 1) = 4 bytes a pixel, and Cmyk48Black gives 2 * 4 = 8.
  const int pixelBytes = c.sampleBytes * (c.samples + (c.pad ? 1 : 0));
  const UInt16 selected = c.samples == 1 ? 1 : UInt16(c.channels & ((1 << c.samples) - 1));
  for (unsigned seed = 1; seed <= 5; ++seed) {
    FillNoise(*b, seed);
    const LONGRECT r{1, 2, 8, 6};
    // Sums are kept in 32 bits because four 16-bit samples can reach 262140.
    UInt32 lo = ~0u, hi = 0;
    SInt32 lx = 0, ly = 0, hx = 0, hy = 0, n = 0;
    for (SInt32 y = 0; y < r.bottom - r.top; ++y)
      for (SInt32 x = 0; x < r.right - r.left; ++x) {
        UInt32 v = 0;
        // The count is the same for every pixel, so the value left by the last one serves as the
        // divisor after the loops.
        n = 0;
        for (int s = 0; s < c.samples; ++s) {
          if (!(selected & (1 << s))) continue;
          // In Zrgb24, sample 1 of the region's first pixel lies at 2 * rowBytes + 1 * 4 + (1 + 1)
          // * 1, past one whole pixel, the pad and sample 0.
          const unsigned char* p = At(*b, 0, (r.top + y) * b->rowBytes + (r.left + x) * pixelBytes +
                                                 ((c.pad ? 1 : 0) + s) * c.sampleBytes);
          v += c.sampleBytes == 1 ? *p : Word(p);
          ++n;
        }
        // Sums are compared, not means: with three samples, sums 10 and 11 both give mean 3, but
        // the position belongs to the pixel with sum 10. The strict comparison keeps the first of
        // equal pixels in row order.
        if (v < lo) {
          lo = v;
          lx = x;
          ly = y;
        }
        if (v > hi) {
          hi = v;
          hx = x;
          hy = y;
        }
      }
    MinMax m;
    ASSERT_EQ(1, m.Run(b.get(), &r, c.channels));
    EXPECT_EQ(lo / n, m.min);
    EXPECT_EQ(hi / n, m.max);
    EXPECT_EQ(lx, m.minX);
    EXPECT_EQ(ly, m.minY);
    EXPECT_EQ(hx, m.maxX);
    EXPECT_EQ(hy, m.maxY);
  }
}

// The names become part of the test names, so those in kCases must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(, MinMaxLayouts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Shadow and highlight points -------------------------------------------

// A grey buffer of 2 x 2 blocks of 3 x 3 pixels, each block one level.
OwnedBuf Blocks(const UInt8 (&levels)[4]) {
  OwnedBuf b = MakeBuf(8, 0, 6, 6);
  // Levels run left to right, then down: the pixel at x = 4, y = 1 takes levels[0 * 2 + 1]. The
  // block centres are therefore at 1 and 4 in both directions.
  for (SInt32 y = 0; y < 6; ++y)
    for (SInt32 x = 0; x < 6; ++x) *At(*b, 0, y * b->rowBytes + x) = levels[(y / 3) * 2 + x / 3];
  return b;
}

struct SHCase {
  const char* why;
  UInt8 levels[4];
  UInt16 shadow, highlight;  // each given as three equal levels
  LPoint wantShadow, wantHighlight;
};

TEST(FindSHPoints, PicksTheNearestBlocksBeyondTheTargets) {
  // The shadow is the smallest level at or above its target, the highlight the largest at or below
  // its own. In the first case 30 is the nearest above 25, at (4, 4), and 50 the nearest below 60,
  // at (1, 1). In the second, the 25 at (4, 1) stays chosen over the later 25. In the third no
  // block qualifies, so the region's first and last pixels are returned, still with result 1.
  const SHCase cases[] = {
      {"darkest above and brightest below", {50, 20, 80, 30}, 25, 60, {4, 4}, {1, 1}},
      {"an equal block ends the search", {50, 25, 80, 25}, 25, 80, {4, 1}, {1, 4}},
      {"nothing beyond the targets keeps the defaults", {10, 10, 90, 90}, 200, 5, {0, 0}, {5, 5}},
  };
  for (const SHCase& c : cases) {
    OwnedBuf b = Blocks(c.levels);
    LPoint s{-1, -1}, h{-1, -1};
    EXPECT_EQ(1, IP2_FindSHPoints(b.get(), nullptr, 0, c.shadow, c.shadow, c.shadow, &s,
                                  c.highlight, c.highlight, c.highlight, &h))
        << c.why;
    EXPECT_EQ(c.wantShadow.h, s.h) << c.why;
    EXPECT_EQ(c.wantShadow.v, s.v) << c.why;
    EXPECT_EQ(c.wantHighlight.h, h.h) << c.why;
    EXPECT_EQ(c.wantHighlight.v, h.v) << c.why;
  }
}

TEST(FindSHPoints, GreyTargetIsTheMeanOfTheThreeLevels) {
  const UInt8 levels[4] = {50, 20, 80, 30};
  OwnedBuf b = Blocks(levels);
  LPoint s, h;
  // (10 + 25 + 40) / 3 = 25; (100 + 50 + 30) / 3 = 60.
  EXPECT_EQ(1, IP2_FindSHPoints(b.get(), nullptr, 0, 10, 25, 40, &s, 100, 50, 30, &h));
  // Level 30 in the right column is the nearest at or above 25, and level 50 in the left column
  // the nearest at or below 60.
  EXPECT_EQ(4, s.h);
  EXPECT_EQ(1, h.h);
}

TEST(FindSHPoints, CrgbBlocksMustQualifyInEveryChannel) {
  OwnedBuf b = MakeBuf(24, 1, 6, 3);
  // The left block's mean is 30, above the target 20 and nearer to it than 50, so a test on the
  // mean would pick it. Its third sample, 10, must rule it out.
  const UInt8 left[3] = {40, 40, 10}, right[3] = {50, 50, 50};
  for (SInt32 y = 0; y < 3; ++y)
    for (SInt32 x = 0; x < 6; ++x) std::memcpy(At(*b, 0, y * b->rowBytes + 3 * x), x < 3 ? left : right, 3);
  LPoint s, h;
  EXPECT_EQ(1, IP2_FindSHPoints(b.get(), nullptr, 7, 20, 20, 20, &s, 255, 255, 255, &h));
  EXPECT_EQ(4, s.h);  // the left block's blue is below the shadow target
  EXPECT_EQ(1, s.v);
}

TEST(FindSHPoints, DeepLabWeighsOnlyL) {
  OwnedBuf b = MakeBuf(48, 8, 3, 3);
  for (SInt32 y = 0; y < 3; ++y)
    for (SInt32 x = 0; x < 3; ++x) {
      // Only the first sample lies between the targets 20000 and 40000. The second would fail the
      // shadow target and the third the highlight target if they were weighed.
      unsigned char* p = At(*b, 0, y * b->rowBytes + 6 * x);
      PutWord(p, 30000);
      PutWord(p + 2, 1);
      PutWord(p + 4, 65000);
    }
  LPoint s, h;
  EXPECT_EQ(1, IP2_FindSHPoints(b.get(), nullptr, 0, 20000, 20000, 20000, &s, 40000, 40000,
                                40000, &h));
  // Column 1 is the centre of the single block; the defaults would have been column 0 for the
  // shadow and column 2 for the highlight.
  EXPECT_EQ(1, s.h);
  EXPECT_EQ(1, h.h);
}

TEST(FindSHPoints, SmallRegionKeepsDefaultsInBufferCoordinates) {
  OwnedBuf b = MakeBuf(8, 0, 8, 8);
  FillNoise(*b, 1);
  // The region is 2 columns by 5 rows and holds no 3 x 3 block. Targets 0 and 255 would admit any
  // level, so the lack of a block alone leads to the defaults: its first pixel (3, 2) and its last
  // (4, 6).
  const LONGRECT r{3, 2, 5, 7};
  LPoint s, h;
  EXPECT_EQ(1, IP2_FindSHPoints(b.get(), &r, 0, 0, 0, 0, &s, 255, 255, 255, &h));
  EXPECT_EQ(3, s.h);
  EXPECT_EQ(2, s.v);
  EXPECT_EQ(4, h.h);
  EXPECT_EQ(6, h.v);
}

TEST(FindSHPoints, RegionOffsetMovesThePoints) {
  const UInt8 levels[4] = {50, 20, 80, 30};
  OwnedBuf inner = Blocks(levels);
  OwnedBuf b = MakeBuf(8, 0, 9, 8);
  std::memset(b->planes[0], 0, Size(b->rowBytes) * 8);
  for (SInt32 y = 0; y < 6; ++y) std::memcpy(At(*b, 0, (y + 2) * b->rowBytes + 3), At(*inner, 0, y * inner->rowBytes), 6);
  const LONGRECT r{3, 2, 9, 8};
  LPoint s, h;
  EXPECT_EQ(1, IP2_FindSHPoints(b.get(), &r, 0, 25, 25, 25, &s, 60, 60, 60, &h));
  // The block centre (4, 4) moves by the region's corner (3, 2) to (7, 6), and the centre (1, 1)
  // to (4, 3).
  EXPECT_EQ(7, s.h);
  EXPECT_EQ(6, s.v);
  EXPECT_EQ(4, h.h);
  EXPECT_EQ(3, h.v);
}

TEST(FindSHPoints, Refusals) {
  OwnedBuf zrgb = MakeBuf(24, 2, 3, 3), planar = MakeBuf(24, 0, 3, 3), grey = MakeBuf(8, 0, 3, 3);
  LPoint s, h;
  EXPECT_EQ(0, IP2_FindSHPoints(zrgb.get(), nullptr, 0, 0, 0, 0, &s, 0, 0, 0, &h));
  EXPECT_EQ(0, IP2_FindSHPoints(planar.get(), nullptr, 0, 0, 0, 0, &s, 0, 0, 0, &h));
  EXPECT_EQ(0, IP2_FindSHPoints(grey.get(), nullptr, 0, 0, 0, 0, nullptr, 0, 0, 0, &h));
  EXPECT_EQ(0, IP2_FindSHPoints(grey.get(), nullptr, 0, 0, 0, 0, &s, 0, 0, 0, nullptr));
  EXPECT_EQ(0, IP2_FindSHPoints(nullptr, nullptr, 0, 0, 0, 0, &s, 0, 0, 0, &h));
  const LONGRECT outside{1, 1, 5, 3};
  EXPECT_EQ(0, IP2_FindSHPoints(grey.get(), &outside, 0, 0, 0, 0, &s, 0, 0, 0, &h));
  // Edges so far apart that their difference does not fit 32 bits.
  const LONGRECT farApart[] = {{INT32_MIN, 0, 2, 3}, {0, INT32_MIN, 3, 2}, {-2, 0, INT32_MAX, 3}};
  for (const LONGRECT& r : farApart)
    EXPECT_EQ(0, IP2_FindSHPoints(grey.get(), &r, 0, 0, 0, 0, &s, 0, 0, 0, &h)) << r.left;
}

// ---- Flatness --------------------------------------------------------------

TEST(IsRGBImageEmpty, UniformIsFlatAndAlternatingRedIsNot) {
  OwnedBuf b = MakeBuf(24, 1, 9, 9);
  for (SInt32 y = 0; y < 9; ++y)
    for (SInt32 x = 0; x < 9; ++x) std::memcpy(At(*b, 0, y * b->rowBytes + 3 * x), "\x80\x40\x20", 3);
  EXPECT_EQ(1, IP2_IsRGBImageEmpty(b.get(), nullptr));
  // Only the first byte of each pixel is rewritten. Green and blue stay uniform, so red alone must
  // make the image count as not flat.
  for (SInt32 y = 0; y < 9; ++y)
    for (SInt32 x = 0; x < 9; ++x) *At(*b, 0, y * b->rowBytes + 3 * x) = x % 2 ? 255 : 0;
  EXPECT_EQ(0, IP2_IsRGBImageEmpty(b.get(), nullptr));
}

// Red may vary twice as much as green and blue: t is 6.4 at 24 bits.
TEST(IsRGBImageEmpty, RedAllowsTwiceTheVariance) {
  OwnedBuf b = MakeBuf(24, 1, 2, 1);
  const LONGRECT r{0, 0, 2, 1};
  // Samples v - d and v + d have variance d^2: 64 < 2 * 40.96 but not < 40.96.
  std::memcpy(At(*b, 0, 0), "\x78\x80\x80\x88\x80\x80", 6);
  EXPECT_EQ(1, IP2_IsRGBImageEmpty(b.get(), &r));
  // The same spread of 8 either side of 128 now sits in green, where variance 64 exceeds the limit
  // of 40.96.
  std::memcpy(At(*b, 0, 0), "\x80\x78\x80\x80\x88\x80", 6);
  EXPECT_EQ(0, IP2_IsRGBImageEmpty(b.get(), &r));
}

TEST(IsRGBImageEmpty, DeepSamplesScaleTheThreshold) {
  OwnedBuf b = MakeBuf(48, 1, 2, 1);
  const UInt16 px[6] = {30000, 30000, 30000, 31000, 31000, 31000};  // variance 250000 < 1638.4^2
  std::memcpy(At(*b, 0, 0), px, sizeof px);
  const LONGRECT r{0, 0, 2, 1};
  EXPECT_EQ(1, IP2_IsRGBImageEmpty(b.get(), &r));
  // 2000^2 = 4000000 exceeds 1638.4^2, about 2684355, but not twice that, so the same spread in
  // red would still be within its limit.
  const UInt16 apart[6] = {30000, 30000, 30000, 30000, 34000, 30000};  // green variance 2000^2
  std::memcpy(At(*b, 0, 0), apart, sizeof apart);
  EXPECT_EQ(0, IP2_IsRGBImageEmpty(b.get(), &r));
}

TEST(IsRGBImageEmpty, RectangleIsClippedToTheBuffer) {
  OwnedBuf b = MakeBuf(24, 1, 4, 4);
  for (SInt32 y = 0; y < 4; ++y)
    for (SInt32 x = 0; x < 4; ++x) std::memcpy(At(*b, 0, y * b->rowBytes + 3 * x), x < 2 ? "\x00\x00\x00" : "\x90\x90\x90", 3);
  // The first rectangle clips to columns 2 and 3, which hold one level. The second clips to the
  // whole buffer and takes in both halves.
  const LONGRECT right{2, -5, 40, 40}, all{-1, -1, 9, 9};
  EXPECT_EQ(1, IP2_IsRGBImageEmpty(b.get(), &right));
  EXPECT_EQ(0, IP2_IsRGBImageEmpty(b.get(), &all));
}

TEST(IsRGBImageEmpty, RefusalsAndEmptyRegions) {
  OwnedBuf zrgb = MakeBuf(24, 2, 3, 3), crgb = MakeBuf(24, 1, 2, 2);
  // Refusal is -1, kept apart from 0, which is the answer for a region that is not flat and also
  // for an empty one.
  EXPECT_EQ(-1, IP2_IsRGBImageEmpty(zrgb.get(), nullptr));
  EXPECT_EQ(-1, IP2_IsRGBImageEmpty(nullptr, nullptr));
  // A 2 x 2 buffer has an empty middle third; a rectangle may be empty too.
  EXPECT_EQ(0, IP2_IsRGBImageEmpty(crgb.get(), nullptr));
  // The left edge lies past the buffer's width of 2, so clipping leaves no pixels.
  const LONGRECT empty{5, 0, 9, 2};
  EXPECT_EQ(0, IP2_IsRGBImageEmpty(crgb.get(), &empty));
  // Inverted edges so far apart that their difference does not fit 32 bits.
  const LONGRECT farApart[] = {{1, 0, INT32_MIN, 2}, {0, 1, 2, INT32_MIN}};
  for (const LONGRECT& r : farApart) EXPECT_EQ(0, IP2_IsRGBImageEmpty(crgb.get(), &r)) << r.right;
}

}  // namespace bufferstats_test
