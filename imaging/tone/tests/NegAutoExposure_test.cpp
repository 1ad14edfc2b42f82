// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/FilmTables.h>
#include <pixelmill/NegAutoExposure.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NegFilmFixture.h"

namespace negautoexposure_test {

using namespace negtest;
using testsupport::TempRootTest;

// Checks the automatic measurements of scanned negatives, from level/density conversion and
// histograms through clipping levels to the exposure correction and density range taken from them.
// Most tests build a small band with Band, whose few levels make each result computable by hand,
// and compare it with a table of cases. The NegAuto tests also write a film table below a
// temporary root and open it as a record with NEG_Start. Failure tests preset the outputs to a
// marker value, so that a write on a refused image shows up. The memory limit is global state and
// is lifted before the results are checked.
const double kLog2To16 = std::log10(65536.0);

// A band of `depth` bits (36 or 48 interleaved, 12 or 16 one channel) of
// `rows` rows whose pixels take the levels in turn, every channel alike.
OwnedBuf Band(SInt16 depth, const std::vector<UInt16>& levels, SInt32 rows = 3) {
  // One column per level gives each level the same share of the pixels, rows / (rows x levels).
  // Ten levels hold 10% each, which is what the clipping cases count on. Listing a level twice
  // doubles its share.
  const bool rgb = depth > 16;
  const int samples = rgb ? 3 : 1;
  OwnedBuf b = MakeBuf(depth, rgb ? kIBFormatcrgb : kIBFormatRGB, SInt32(levels.size()), rows);
  for (SInt32 y = 0; y < rows; ++y)
    for (SInt32 x = 0; x < b->width; ++x)
      for (int s = 0; s < samples; ++s) Set(*b, samples, x, y, s, levels[std::size_t(x)]);
  return b;
}

// ---- Conversions and histograms -------------------------------------------------

TEST(NegDensity, LevelsAndDensities) {
  EXPECT_NEAR(Level2Density(65535, 16), 0.05, 1e-12);
  EXPECT_NEAR(Level2Density(4095, 12), 0.05, 1e-12);
  EXPECT_NEAR(Level2Density(0, 16), kLog2To16 + 0.05, 1e-12);  // about 4.866
  EXPECT_NEAR(Level2Density(0, 16), 4.866, 1e-3);
  // The expected levels follow 2^bits / 10^(density - 0.05) - 1. One halving of the light adds
  // log10(2), so 65536 / 2 - 1 gives 32767; at density 9.0 the quotient is almost 0 and the result
  // would be negative.
  struct Case {
    double density;
    SInt16 bits;
    SInt32 level;
  } cases[] = {
      {0.05, 16, 65535}, {0.05 + std::log10(2.0), 16, 32767}, {Level2Density(1000, 12), 12, 1000},
      {kLog2To16 + 0.05, 16, 0}, {9.0, 16, 0},  // negative levels are 0
      {-40.0, 16, 2147483647},                   // far beyond the scale, saturated
  };
  for (const Case& c : cases) {
    const SInt32 level = Density2Level(c.density, c.bits);
    // A value just under a whole number is cut to the level below, so one level less is accepted,
    // but never a level below 0.
    EXPECT_GE(level, c.level == 0 ? 0 : c.level - 1) << c.density;  // truncation may take one level
    EXPECT_LE(level, c.level) << c.density;
  }
}

// The histogram holds one block of 4096 counters per channel, so channel c starts at c * 4096. The
// value 5000 must land in the last counter, 4095; masking it to 12 bits would give 904 instead.
TEST(NegHistogram, CountsChannelsApartAndClampsStrayBits) {
  OwnedBuf rgb = MakeBuf(36, kIBFormatcrgb, 2, 1);
  FillRgb(*rgb, 10, 4095, 5000);  // 5000 does not fit 12 bits
  Set(*rgb, 3, 1, 0, 0, 11);
  std::vector<UInt32> h(3 * 4096, 0);
  ASSERT_EQ(CountHistogram(rgb.get(), h.data()), 1);
  EXPECT_EQ(h[10], 1u);
  EXPECT_EQ(h[11], 1u);
  EXPECT_EQ(h[4096 + 4095], 2u);
  EXPECT_EQ(h[2 * 4096 + 4095], 2u);
  // Two pixels of three samples make 6 counts, so this catches a sample counted twice or in a
  // second place.
  UInt32 total = 0;
  for (UInt32 v : h) total += v;
  EXPECT_EQ(total, 6u);

  OwnedBuf grey = Band(16, {0, 65535, 65535}, 2);
  std::vector<UInt32> g(65536, 0);
  ASSERT_EQ(CountHistogram(grey.get(), g.data()), 1);
  EXPECT_EQ(g[0], 2u);
  EXPECT_EQ(g[65535], 4u);

  // A Lab buffer is answered with 1 but adds nothing to the counters, so the return value alone
  // does not tell that pixels were counted.
  OwnedBuf lab = MakeBuf(48, kIBFormatLAB, 2, 2);
  std::vector<UInt32> none(3 * 65536, 0);
  EXPECT_EQ(CountHistogram(lab.get(), none.data()), 1);
  EXPECT_EQ(std::count(none.begin(), none.end(), 0u), SInt64(none.size()));
}

// ---- Clipping -------------------------------------------------------------------------

TEST(NegClipping, FindsLowHighAndMedianLevels) {
  const float none[4] = {0, 0, 0, 0};
  const float tiny[4] = {1e-6f, 1e-6f, 1e-6f, 1e-6f};
  const float tenth[4] = {0.1f, 0.1f, 0.1f, 0.1f};
  const float sixth[4] = {0.15f, 0.15f, 0.15f, 0.15f};
  struct Case {
    const char* name;
    SInt16 depth;
    std::vector<UInt16> levels;
    const float* low;
    const float* high;
    SInt32 expected[3];  // low, high, median
  } cases[] = {
      {"one level", 48, {1000}, tenth, tenth, {1000, 999, 1000}},
      {"ten levels", 48, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, sixth, sixth, {20, 89, 50}},
      {"one-channel band", 12, {7, 8}, tenth, tenth, {7, 7, 7}},
      {"all black keeps the high level on the scale", 48, {0}, tenth, tenth, {0, 2, 0}},
      {"all white with nothing clipped", 36, {4095}, tiny, none, {4093, 4095, 4095}},
      {"no low share: the first level", 36, {4095}, none, none, {0, 4095, 4095}},
  };
  for (const Case& c : cases) {
    OwnedBuf b = Band(c.depth, c.levels);
    SInt32 low[3] = {-9, -9, -9}, high[3] = {-9, -9, -9}, median[3] = {-9, -9, -9};
    ASSERT_EQ(AutoSHClipping(b.get(), c.low, c.high, low, high, median), 1) << c.name;
    const int channels = c.depth > 16 ? 3 : 1;
    for (int ch = 0; ch < channels; ++ch) {
      EXPECT_EQ(low[ch], c.expected[0]) << c.name;
      EXPECT_EQ(high[ch], c.expected[1]) << c.name;
      EXPECT_EQ(median[ch], c.expected[2]) << c.name;
    }
    // A one-channel band fills just the first entry of each array, so callers cannot read the
    // other two.
    if (channels == 1) {
      EXPECT_EQ(low[1], -9) << c.name;
    }
  }
}

TEST(NegClipping, RefusesOtherLayoutsAndLowMemory) {
  const float f[4] = {0.01f, 0.01f, 0.01f, 0.01f};
  struct Case {
    const char* name;
    SInt16 depth, format;
  } cases[] = {{"24-bit RGB", 24, kIBFormatcrgb}, {"12 bits interleaved", 12, kIBFormatcrgb},
               {"36 bits in one plane", 48, kIBFormatRGB}, {"Lab", 48, kIBFormatLAB}};
  for (const Case& c : cases) {
    OwnedBuf b = MakeBuf(c.depth, c.format, 2, 2);
    ASSERT_TRUE(b) << c.name;
    SInt32 low[3] = {-9, -9, -9}, high[3] = {-9, -9, -9}, median[3] = {-9, -9, -9};
    EXPECT_EQ(AutoSHClipping(b.get(), f, f, low, high, median), 0) << c.name;
    EXPECT_EQ(low[0], -9) << c.name;
  }
  OwnedBuf b = Band(48, {100, 200});
  SInt32 low[3] = {-9, -9, -9}, high[3] = {-9, -9, -9}, median[3] = {-9, -9, -9};
  // A 16-bit histogram needs 65536 counters per channel, far more than the 4096 bytes left here.
  // The result is stored first so that the limit is gone before any check runs.
  TBSetMemoryLimit(TBBytesInUse() + 4096);  // no room for the histogram
  const SInt16 result = AutoSHClipping(b.get(), f, f, low, high, median);
  TBSetMemoryLimit(0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(high[1], -9);
}

// With a single level there is no range to measure, so the minimum and maximum become the ends of
// the scale, 0.05 and log10(2^bits) + 0.05, while the median still comes from the real level.
TEST(NegDensity, FlatImagesSpanTheWholeScale) {
  for (SInt16 depth : {SInt16(36), SInt16(48)}) {
    const SInt16 bits = SInt16(depth / 3);
    OwnedBuf b = Band(depth, {UInt16(1000)});
    double mn[3], mx[3], med[3];
    ASSERT_EQ(AutoDensity(b.get(), mn, mx, med, bits), 1);
    for (int c = 0; c < 3; ++c) {
      EXPECT_DOUBLE_EQ(mn[c], 0.05) << depth;
      EXPECT_DOUBLE_EQ(mx[c], std::log10(std::pow(2.0, bits)) + 0.05) << depth;
      EXPECT_DOUBLE_EQ(med[c], Level2Density(1000, bits)) << depth;
    }
  }
  OwnedBuf grey = Band(16, {1000});
  double mn[3] = {-1, -1, -1}, mx[3], med[3];
  EXPECT_EQ(AutoDensity(grey.get(), mn, mx, med, 16), 0);
  EXPECT_EQ(mn[0], -1);
}

// ---- Automatic exposure -------------------------------------------------------------

class NegAuto : public TempRootTest {
 protected:
  // The file name is the same on each call, so a later call in one test replaces the earlier
  // table.
  std::string Table(const Bytes& bytes = StockTable()) { return WriteBytes(root_, "t.00N7", bytes); }
};

// The highlight density comes from the high clipping level, one below the brightest: 8251 gives
// 8250, and log10(65536 / 8251) + 0.05 is 0.9499, the 9499 in the case name. In the medium cases
// 11655 gives about 0.80, above the reference of 0.63, and 18475 gives about 0.60, below it.
TEST_F(NegAuto, ExposureFollowsTheGreenClippingLevels) {
  // Stock 0: reference density 6300 (x 10000).
  struct Case {
    const char* name;
    SInt16 depth;
    std::vector<UInt16> levels;
    SInt16 exposure;
  } cases[] = {
      {"narrow and thin: lighter", 48, {60000}, 400},
      {"narrow, highlight density 8494", 48, {10399}, 50},
      {"narrow, highlight density 9499", 48, {8251}, 0},
      {"narrow and dense: darker, held at the lower bound", 48, {300}, -200},
      {"medium range above the reference", 48, {2324, 11655}, -159},
      {"medium range below the reference, low median", 48, {3000, 8354, 8354, 18475}, 80},
      {"one channel judged by itself", 16, {8251}, 0},
      {"one dense channel", 16, {300}, -200},
  };
  for (const Case& c : cases) {
    const std::string path = Table();
    // Both records start from the same table; the second gets the expected correction by hand, so
    // equal work tables prove that the automatic call applied what it returned.
    FilmRecord rec(NEG_Start(path.c_str(), 16)), reference(NEG_Start(path.c_str(), 16));
    OwnedBuf b = Band(c.depth, c.levels);
    EXPECT_EQ(NEG_AutoExposure(rec.handle, b.get()), c.exposure) << c.name;
    // The correction is applied to the record.
    ASSERT_EQ(NEG_ExposureCorrection(reference.handle, c.exposure), 0);
    EXPECT_TRUE(std::equal((*rec).work, (*rec).work + kFilmTableFileSize, (*reference).work)) << c.name;
  }
}

TEST_F(NegAuto, ExposureDoesNothingForUnservedImages) {
  FilmRecord rec(NEG_Start(Table().c_str(), 16));
  UPOINT edited[4][kMaxCurvePoints] = {};
  NEG_UpdateAllCurvePoints(rec.handle, kNegAllChannels, 0, PackUPoint({4000, 0}), edited[0],
                           edited[1], edited[2], edited[3]);
  // A return of 0 is also a valid correction, so only the bytes show that nothing was applied.
  // They are taken after the curve update, to compare against that state rather than a fresh
  // record.
  const Bytes before((*rec).work, (*rec).work + kFilmTableFileSize);
  OwnedBuf rgb8 = MakeBuf(24, kIBFormatcrgb, 2, 2), lab = MakeBuf(48, kIBFormatLAB, 2, 2);
  OwnedBuf fine = Band(48, {300});
  EXPECT_EQ(NEG_AutoExposure(rec.handle, rgb8.get()), 0);
  EXPECT_EQ(NEG_AutoExposure(rec.handle, lab.get()), 0);
  EXPECT_EQ(NEG_AutoExposure(nullptr, fine.get()), 0);
  EXPECT_EQ(Bytes((*rec).work, (*rec).work + kFilmTableFileSize), before);
}

// ---- Automatic density range -----------------------------------------------------------

TEST_F(NegAuto, DensityRangeWidensNarrowImagesTowardTheTable) {
  // Stock 0: density limits 5800 and 20200, a table range of 14400.
  const double thin = Level2Density(7352, 16), dense = Level2Density(3684, 16);
  // Level 7353 clips to 7352, density 1.00, and 3684 has density 1.30, so the range is 0.3 and
  // only the minimum moves, to 0.80. For 46395 the minimum is 0.20, and 0.2 less would be 0, so it
  // stops at 0.05. With three of four columns at 7353 the median is thin, and the minimum drops by
  // the whole missing range, 1.4400 - 0.6109.
  struct Case {
    const char* name;
    std::vector<UInt16> levels;
    double minimum;
    double maximum;
  } cases[] = {
      {"range 0.3: down by 0.2", {3684, 7353}, thin - 0.2, dense},
      {"never below 0.05", {23249, 46395}, 0.05, Level2Density(23249, 16)},
      {"range 0.61, median toward the dense end: down by 0.2", {1800, 7353}, thin - 0.2,
       Level2Density(1800, 16)},
      {"range 0.61, median at the thin end: down to the table", {1800, 7353, 7353, 7353},
       thin - (14400 - 6109) / 10000.0, Level2Density(1800, 16)},
      {"flat image: full scale, wide enough", {1000}, 0.05, kLog2To16 + 0.05},
  };
  for (const Case& c : cases) {
    FilmRecord rec(NEG_Start(Table().c_str(), 16));
    OwnedBuf b = Band(48, c.levels);
    double mn[3], mx[3];
    ASSERT_EQ(NEG_AutoDRange(rec.handle, b.get(), mn, mx), 1) << c.name;
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_DOUBLE_EQ(mn[ch], c.minimum) << c.name;
      EXPECT_DOUBLE_EQ(mx[ch], c.maximum) << c.name;
    }
  }
}

TEST_F(NegAuto, DensityRangeKeepsImagesWiderThanTheTable) {
  Bytes t = StockTable();
  // The table range becomes 0.1, less than the image's 0.3, so the minimum must stay at the
  // measured density.
  be::Put32(t.data() + kFTLowerDensity, 10000);
  be::Put32(t.data() + kFTUpperDensity, 11000);
  FilmRecord rec(NEG_Start(Table(t).c_str(), 16));
  OwnedBuf b = Band(48, {3684, 7353});
  double mn[3], mx[3];
  ASSERT_EQ(NEG_AutoDRange(rec.handle, b.get(), mn, mx), 1);
  EXPECT_DOUBLE_EQ(mn[1], Level2Density(7352, 16));
}

TEST_F(NegAuto, DensityRangeLeavesTheArraysAloneWhenItFails) {
  FilmRecord rec(NEG_Start(Table().c_str(), 16));
  struct Case {
    const char* name;
    OwnedBuf image;
    bool lowMemory;
    SInt16 result;
  };
  Case cases[] = {
      {"one-channel band", Band(16, {1000}), false, -1},
      {"24-bit band", MakeBuf(24, kIBFormatcrgb, 2, 2), false, -1},
      {"no memory for the histogram", Band(48, {3684, 7353}), true, 0},
  };
  for (Case& c : cases) {
    double mn[3] = {7, 7, 7}, mx[3] = {8, 8, 8};
    // The images already exist when the limit is set, so it can only affect what NEG_AutoDRange
    // allocates. A refused layout gives -1, a failed allocation 0.
    if (c.lowMemory) TBSetMemoryLimit(TBBytesInUse() + 4096);
    const SInt16 result = NEG_AutoDRange(rec.handle, c.image.get(), mn, mx);
    TBSetMemoryLimit(0);
    EXPECT_EQ(result, c.result) << c.name;
    for (int ch = 0; ch < 3; ++ch) {
      EXPECT_EQ(mn[ch], 7) << c.name;
      EXPECT_EQ(mx[ch], 8) << c.name;
    }
  }
}

}  // namespace negautoexposure_test
