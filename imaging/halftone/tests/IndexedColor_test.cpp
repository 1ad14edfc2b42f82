// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/IndexedColor.h>

#include <pixelmill/HalftonePattern.h>
#include <pixelmill/Palette.h>
#include <testsupport/RgbImage.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows padded by two bytes.
struct Rgb : testsupport::RgbImage {
  Rgb(SInt32 w, SInt32 h) : RgbImage(w, h, 2) {}
};

Rgb Noise(SInt32 w, SInt32 h, unsigned seed) {
  Rgb img(w, h);
  std::mt19937 gen(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 3 * w; ++x) img.At(0, y)[x] = UInt8((x * 5 + y * 11) % 256 / 2 + gen() % 128);
  return img;
}

using Palette = std::vector<unsigned char>;
Palette Uniform(SInt16 depth) {
  Palette p(kPaletteBytes);
  // A uniform palette depends on the depth alone, so neither an image nor a histogram is passed.
  CH_CreatePalette(kPaletteUniform, depth, nullptr, p.data(), nullptr);
  return p;
}
Palette AdaptiveOf(IMAGEBUF* img, SInt16 depth) {
  Palette p(kPaletteBytes);
  // The histogram is scratch space for building the palette and can go as soon as the palette is
  // made.
  Handle hist = NewHandle(kHistogramBytes);
  CH_CreatePalette(kPaletteAdaptive, depth, img, p.data(), hist);
  DisposeHandle(hist);
  return p;
}

// One conversion job over an owned work area.
struct Job {
  Handle work = nullptr;
  // CH_Prepare gives the size and CH_Start fills the area in; CH_Continue needs both done first.
  // Callers often pass a temporary palette that is gone once the job is constructed, so Run
  // depends on CH_Start having taken all it needs from it.
  Job(SInt16 method, SInt16 type, SInt16 depth, const Palette& pal, SInt32 width,
      SInt16 pattern = kPatternCross) {
    work = NewHandleClear(CH_Prepare(method, type, width));
    EXPECT_EQ(CH_Start(work, method, type, depth, pal.data(), pattern), 1);
  }
  ~Job() {
    // Must come before the handle is disposed of, as it is given the work area.
    CH_Finish(work);
    DisposeHandle(work);
  }
  // Converts the image in bands of the given heights; the index bytes.
  std::vector<UInt8> Run(Rgb& img, const std::vector<int>& bands) {
    const SInt32 w = img.buf.width;
    std::vector<UInt8> out(std::size_t(w) * img.buf.height, 0xEE);
    int top = 0;
    for (int h : bands) {
      // Only the plane pointer and the height change for a band; rowBytes stays, so the row
      // padding is still stepped over. What must last from band to band lives in work.
      IMAGEBUF src = img.buf, dst{};
      src.planes[0] = reinterpret_cast<Ptr>(img.At(0, top));
      src.height = h;
      SetImageBuf(&dst, 8, kIBFormatcrgb, w, w, h, out.data() + std::size_t(top) * w, nullptr,
                  nullptr);
      EXPECT_EQ(CH_Continue(work, nullptr, &src, &dst), 1);
      top += h;
    }
    return out;
  }
};

TEST(Prepare, SizesByMethodAndType) {
  EXPECT_EQ(CH_Prepare(kDitherNone, kPaletteUniform, 100), 26);
  EXPECT_EQ(CH_Prepare(kDitherNone, kPaletteAdaptive, 100), 65544);
  EXPECT_EQ(CH_Prepare(kDitherPattern, kPaletteUniform, 100), 1754);
  EXPECT_EQ(CH_Prepare(kDitherPattern, kPaletteAdaptive, 100), 0);
  // 8060 is 5660 fixed bytes plus 2 rows * 3 channels * 100 pixels * 4 bytes = 2400 for the error
  // cells. A size of 0 marks a refused combination, such as the pattern with an adaptive palette.
  EXPECT_EQ(CH_Prepare(kDitherDiffusion, kPaletteUniform, 100), 8060);
  EXPECT_EQ(CH_Prepare(kDitherDiffusion, kPaletteAdaptive, 100), 72824);
  EXPECT_EQ(CH_Prepare(104, kPaletteUniform, 100), 0);
  EXPECT_EQ(CH_Prepare(kDitherNone, 3, 100), 0);
}

TEST(SetUp, ChannelBoundsAndLevelTables) {
  const Palette p16 = Uniform(4);
  UInt16 low, high;
  // 85 fits four levels 255 / 3 apart; the 255 of the next channel leaves just the two levels 0
  // and 255.
  EXPECT_EQ(SearchPaletteBoundary(16, p16.data(), 0, &low, &high), 85);
  EXPECT_EQ(SearchPaletteBoundary(16, p16.data(), 1, &low, &high), 255);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 255);
  const Palette p32 = Uniform(5);
  EXPECT_EQ(SearchPaletteBoundary(32, p32.data(), 2, &low, &high), 128);
  EXPECT_EQ(high, 255);
  unsigned char excess[256], base[256];
  SetUniformError(256, Uniform(8).data(), 0, excess, base);
  // base is the level at or below a value and excess the remainder, at 51 per level: 150 = 2 * 51
  // + 48.
  EXPECT_EQ(base[102], 2);
  EXPECT_EQ(excess[102], 0);
  EXPECT_EQ(base[150], 2);
  EXPECT_EQ(excess[150], 48);
  EXPECT_EQ(base[255], 5);
  EXPECT_EQ(excess[0], 0);
}

TEST(None, UniformPicksTheNearestLevel) {
  // Four pixels is the least width CH_Continue accepts.
  Rgb img(4, 1);
  img.Fill({255, 0, 128});
  Job job(kDitherNone, kPaletteUniform, 8, Uniform(8), 4);
  // 128 is 26 above level 2 (102) but 25 below level 3 (153), so blue goes up to 3.
  EXPECT_EQ(job.Run(img, {1})[0], 183);  // 5 x 36 + 0 x 6 + 3: the entry (255, 0, 153)
}

TEST(None, AdaptiveLookupFollowsGrowingBoxes) {
  Palette pal(kPaletteBytes, 0);
  const std::array<std::array<UInt8, 3>, 4> entries = {
      {{0, 0, 0}, {255, 255, 255}, {200, 16, 16}, {203, 18, 17}}};
  for (int i = 0; i < 4; ++i) std::copy(entries[i].begin(), entries[i].end(), &pal[3 * i]);
  // Four entries fill a 4-colour part of a 16-entry palette; the rest repeat black.
  Rgb img(4, 1);
  const std::array<std::array<UInt8, 3>, 4> pixels = {
      {{201, 17, 22}, {184, 20, 20}, {8, 8, 8}, {250, 240, 250}}};
  for (int x = 0; x < 4; ++x) std::copy(pixels[x].begin(), pixels[x].end(), img.At(x, 0));
  Job job(kDitherNone, kPaletteAdaptive, 4, pal, 4);
  // Cells are 8 values wide in each channel: reds of 200, 201 and 203 all fall in cell 25, while
  // 184 falls in cell 23.
  const auto out = job.Run(img, {1});
  EXPECT_EQ(out[0], 3);  // the shared cell belongs to the later entry
  EXPECT_EQ(out[1], 2);  // two cells away: the earlier entry grows first
  // 8 falls in cell 1, beside the cell of black. Growth order then decides, so entry 0 wins over
  // the black repeats from entry 4 up.
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 1);
}

TEST(Pattern, FlatLevelGivesOneIndexAndJustBelowStepsUp) {
  Rgb img(16, 16);
  img.Fill({102, 102, 102});
  Job job(kDitherPattern, kPaletteUniform, 8, Uniform(8), 16);
  // 102 is exactly 2 * 51, so the excess is 0. The lowest threshold is 0 as well and must not step
  // up, which takes a strict comparison.
  const auto on = job.Run(img, {16});
  EXPECT_TRUE(std::all_of(on.begin(), on.end(), [](UInt8 v) { return v == 2 * 36 + 2 * 6 + 2; }));
  img.Fill({101, 101, 101});
  const auto below = job.Run(img, {16});
  const long up = std::count(below.begin(), below.end(), UInt8(2 * 36 + 2 * 6 + 2));
  // Order 62 scales to 62 * 51 / 64 = 49 and order 63 to 50, so 62 of 64 cells step up. If all
  // channels read the same cell, that is 248 of the 256 pixels.
  EXPECT_GT(up, 200);  // excess 50 of 51: the cells whose threshold is below 50
  EXPECT_LT(up, 256);
}

// Bands that keep the pattern phase (heights of multiples of 8 for the
// pattern, even heights for the serpentine diffusion) equal one band.
struct BandCase {
  const char* name;
  SInt16 method;
  SInt16 type;
  std::vector<int> bands;
};
class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, EqualOneBand) {
  const BandCase& c = GetParam();
  Rgb img = Noise(21, 24, 5);
  const Palette pal = c.type == kPaletteUniform ? Uniform(8) : AdaptiveOf(&img.buf, 6);
  // Must match the depth the palette was built for.
  const SInt16 depth = c.type == kPaletteUniform ? 8 : 6;
  // Two jobs, because the work area keeps its row count and errors from one Run to the next.
  Job one(c.method, c.type, depth, pal, 21);
  Job many(c.method, c.type, depth, pal, 21);
  EXPECT_EQ(many.Run(img, c.bands), one.Run(img, {24}));
}

INSTANTIATE_TEST_SUITE_P(
    IndexedColor, Bands,
    ::testing::Values(BandCase{"NoneUniform", kDitherNone, kPaletteUniform, {5, 1, 18}},
                      BandCase{"NoneAdaptive", kDitherNone, kPaletteAdaptive, {7, 17}},
                      BandCase{"Pattern", kDitherPattern, kPaletteUniform, {8, 16}},
                      BandCase{"DiffusionUniform", kDitherDiffusion, kPaletteUniform, {2, 10, 12}},
                      BandCase{"DiffusionAdaptive", kDitherDiffusion, kPaletteAdaptive, {4, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pattern, OtherBandHeightsShiftThePattern) {
  Rgb img(16, 16);
  // No channel is a multiple of 51: the excesses are 28, 9 and 47. With excesses of 0 the pattern
  // would not show and both runs would be equal.
  img.Fill({130, 60, 200});
  Job one(kDitherPattern, kPaletteUniform, 8, Uniform(8), 16);
  Job many(kDitherPattern, kPaletteUniform, 8, Uniform(8), 16);
  EXPECT_NE(many.Run(img, {3, 13}), one.Run(img, {16}));
}

TEST(Diffusion, OddBandStartsTheNextFromTheOtherRow) {
  Rgb img = Noise(12, 6, 9);
  Job one(kDitherDiffusion, kPaletteUniform, 8, Uniform(8), 12);
  Job many(kDitherDiffusion, kPaletteUniform, 8, Uniform(8), 12);
  const auto split = many.Run(img, {3, 3});
  const auto whole = one.Run(img, {6});
  // The first 36 bytes are the 3 rows of 12 pixels in the first band, where the two jobs have not
  // yet parted.
  EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 36, split.begin()));
  EXPECT_NE(split, whole);
  UInt16 rowCount;
  // The 16-bit row count sits at byte 1562 of the work area, so this test depends on that layout.
  // It runs on across bands: 3 + 3 = 6.
  std::memcpy(&rowCount, *many.work + 1562, 2);
  EXPECT_EQ(rowCount, 6);
}

TEST(Diffusion, FlatLevelLeavesNoError) {
  Rgb img(8, 4);
  img.Fill({153, 51, 204});
  Job job(kDitherDiffusion, kPaletteUniform, 8, Uniform(8), 8);
  const auto out = job.Run(img, {4});
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](UInt8 v) { return v == 3 * 36 + 6 + 4; }));
  // The error cells start at byte 5660: two rows of three channels for 8 pixels, 48 in all. Levels
  // that are exact multiples of 51 leave them at zero.
  const auto* cells = reinterpret_cast<const SInt32*>(*job.work + 5660);
  EXPECT_TRUE(std::all_of(cells, cells + 2 * 3 * 8, [](SInt32 c) { return c == 0; }));
}

// A plain model of the serpentine diffusion over the uniform 256-colour
// cube for one band: levels every 51, round up past half a step (25).
std::vector<UInt8> DiffusionModel(Rgb& img) {
  const int w = img.buf.width, h = img.buf.height;
  // One row more than the image, since the last row still spreads error below itself.
  std::vector<std::vector<SInt32>> err(h + 1, std::vector<SInt32>(3 * w, 0));
  std::vector<UInt8> out(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    // Even rows run left to right and odd rows right to left; ahead and behind swap sides with
    // dir.
    const int dir = y % 2 ? -1 : 1;
    for (int k = 0; k < w; ++k) {
      const int x = dir > 0 ? k : w - 1 - k;
      int index = 0;
      for (int ch = 0; ch < 3; ++ch) {
        // Errors are kept in units of 1/65536 and the shift drops the fraction: 8.75 adds 8. The
        // whole part fits SInt8, because a pixel's error is at most 25 either way and the shares
        // it receives add up to at most 16/16.
        const int c = std::clamp(img.At(x, y)[ch] + int(SInt8(err[y][3 * x + ch] >> 16)), 0, 255);
        const int e0 = c % 51;
        // A remainder of 25 stays down with error 25; 26 goes up with error 26 - 51 = -25.
        const int level = c / 51 + (e0 > 25);
        const int e = e0 > 25 ? e0 - 51 : e0;
        index = index * 6 + level;
        auto add = [&](int row, int px, int sixteenths) {
          // 4096 is 65536 / 16, so an error of 20 with 7 sixteenths stores 573440, which is 8.75 *
          // 65536.
          if (px >= 0 && px < w) err[row][3 * px + ch] += e * sixteenths * 4096;
        };
        // The last pixel in the running direction has nothing ahead, so its 7 and 1 sixteenths are
        // lost; in the same way the first pixel loses the 3 behind it.
        if (k < w - 1) add(y, x + dir, 7), add(y + 1, x + dir, 1);
        add(y + 1, x, 5);
        if (k > 0) add(y + 1, x - dir, 3);
      }
      out[std::size_t(y) * w + x] = UInt8(index);
    }
  }
  return out;
}

TEST(Diffusion, UniformMatchesTheModel) {
  Rgb img = Noise(13, 9, 3);
  Job job(kDitherDiffusion, kPaletteUniform, 8, Uniform(8), 13);
  EXPECT_EQ(job.Run(img, {9}), DiffusionModel(img));
}

TEST(Diffusion, HalfAStepStaysAtTheLowerLevel) {
  Rgb img(4, 1);
  img.Fill({25, 26, 0});
  Job job(kDitherDiffusion, kPaletteUniform, 8, Uniform(8), 4);
  // Red 25 stays at level 0 and green 26 rises to 1. Only the first pixel is checked, since the
  // others also receive error.
  EXPECT_EQ(job.Run(img, {1})[0], 0 * 36 + 1 * 6 + 0);
}

// ---- Refusals ---------------------------------------------------------------

TEST(Start, Refusals) {
  const Palette pal = Uniform(8);
  // Large enough for every method and type tried on it, so these refusals come from the arguments
  // and not from the size.
  Handle work = NewHandleClear(CH_Prepare(kDitherDiffusion, kPaletteAdaptive, 64));
  EXPECT_EQ(CH_Start(work, kDitherNone, kPaletteUniform, 3, pal.data(), 0), 0);
  EXPECT_EQ(CH_Start(work, kDitherNone, kPaletteUniform, 9, pal.data(), 0), 0);
  EXPECT_EQ(CH_Start(work, 100, kPaletteUniform, 8, pal.data(), 0), 0);
  EXPECT_EQ(CH_Start(work, kDitherNone, 0, 8, pal.data(), 0), 0);
  EXPECT_EQ(CH_Start(work, kDitherPattern, kPaletteUniform, 8, pal.data(), 200), 0);
  EXPECT_EQ(CH_Start(work, kDitherPattern, kPaletteAdaptive, 8, pal.data(), kPatternCross), 0);
  EXPECT_EQ(CH_Start(work, kDitherNone, kPaletteUniform, 8, nullptr, 0), 0);
  // One byte less than the method needs.
  Handle small = NewHandleClear(CH_Prepare(kDitherNone, kPaletteAdaptive, 0) - 1);
  EXPECT_EQ(CH_Start(small, kDitherNone, kPaletteAdaptive, 8, pal.data(), 0), 0);
  Handle empty = NewHandle(0);
  // Leaves a valid handle without a block, a different case from the null handle below.
  EmptyHandle(empty);
  EXPECT_EQ(CH_Start(empty, kDitherNone, kPaletteUniform, 8, pal.data(), 0), 0);
  EXPECT_EQ(CH_Start(nullptr, kDitherNone, kPaletteUniform, 8, pal.data(), 0), 0);
  // The same work area is accepted once the arguments are right, so the refusals have not spoilt
  // it.
  EXPECT_EQ(CH_Start(work, kDitherPattern, kPaletteUniform, 8, pal.data(), kPatternCross), 1);
  DisposeHandle(work);
  DisposeHandle(small);
  DisposeHandle(empty);
}

TEST(Continue, RefusesWithoutWriting) {
  Rgb img = Noise(8, 2, 1);
  std::vector<UInt8> out(64, 0xEE);
  IMAGEBUF dst{};
  SetImageBuf(&dst, 8, kIBFormatcrgb, 8, 8, 2, out.data(), nullptr, nullptr);
  Job job(kDitherDiffusion, kPaletteUniform, 8, Uniform(8), 6);
  EXPECT_EQ(CH_Continue(job.work, nullptr, &img.buf, &dst), 0);  // wider than prepared
  IMAGEBUF narrow = img.buf;
  narrow.width = 3;
  EXPECT_EQ(CH_Continue(job.work, nullptr, &narrow, &dst), 0);  // under four pixels
  // The valid starting point: each source or destination below departs from it in one respect.
  IMAGEBUF fits = img.buf;
  fits.width = 6;
  IMAGEBUF wrong = fits;
  wrong.format = kIBFormat0rgb;
  EXPECT_EQ(CH_Continue(job.work, nullptr, &wrong, &dst), 0);
  IMAGEBUF shortDst = dst;
  shortDst.height = 1;
  EXPECT_EQ(CH_Continue(job.work, nullptr, &fits, &shortDst), 0);
  EXPECT_EQ(CH_Continue(job.work, nullptr, &fits, nullptr), 0);
  // Comes after the other checks because the job cannot run again once its area is cut below the
  // 5660 fixed bytes.
  SetHandleSize(job.work, CH_Prepare(kDitherDiffusion, kPaletteUniform, 0) - 2);
  EXPECT_EQ(CH_Continue(job.work, nullptr, &fits, &dst), 0);  // smaller than its method needs
  Handle fresh = NewHandleClear(CH_Prepare(kDitherNone, kPaletteUniform, 0));
  EXPECT_EQ(CH_Continue(fresh, nullptr, &fits, &dst), 0);  // never set up
  DisposeHandle(fresh);
  EXPECT_EQ(out, std::vector<UInt8>(64, 0xEE));
}

}  // namespace
