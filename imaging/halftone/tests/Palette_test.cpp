// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Palette.h>

#include <testsupport/RgbImage.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace palette {

using Entry = std::array<int, 3>;

Entry At(const unsigned char* palette, int i) {
  return {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
}

using testsupport::RgbImage;

void Put(RgbImage& img, std::size_t i, Entry c) {
  img.SetPixel(i, {UInt8(c[0]), UInt8(c[1]), UInt8(c[2])});
}

struct HistogramHandle {
  Handle h = NewHandle(kHistogramBytes);
  ~HistogramHandle() { DisposeHandle(h); }
};

std::vector<unsigned char> Adaptive(IMAGEBUF* image, SInt16 depth, UInt16* n = nullptr) {
  std::vector<unsigned char> pal(kPaletteBytes, 0xEE);
  HistogramHandle hist;
  std::memset(*hist.h, 0x5A, kHistogramBytes);  // stale scratch must not matter
  const UInt16 got = CH_CreatePalette(kPaletteAdaptive, depth, image, pal.data(), hist.h);
  if (n) *n = got;
  return pal;
}

struct UniformCase {
  SInt16 depth;
  UInt16 built;
  int entry;
  Entry value;
};
class Uniform : public ::testing::TestWithParam<UniformCase> {};

TEST_P(Uniform, BuildsTheCubeAndFillsBlack) {
  const UniformCase& c = GetParam();
  std::vector<unsigned char> pal(kPaletteBytes, 0xEE);
  ASSERT_EQ(CH_CreatePalette(kPaletteUniform, c.depth, nullptr, pal.data(), nullptr), c.built);
  EXPECT_EQ(At(pal.data(), c.entry), c.value);
  EXPECT_EQ(At(pal.data(), 0), (Entry{0, 0, 0}));
  EXPECT_EQ(At(pal.data(), c.built - 1), (Entry{255, 255, 255}));
  for (int i = c.built; i < kPaletteEntries; ++i) ASSERT_EQ(At(pal.data(), i), (Entry{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Depths, Uniform,
    ::testing::Values(UniformCase{4, 16, 5, {85, 0, 255}}, UniformCase{5, 27, 13, {128, 128, 128}},
                      UniformCase{6, 64, 27, {85, 170, 255}},
                      UniformCase{7, 125, 31, {64, 64, 64}},
                      UniformCase{8, 216, 183, {255, 0, 153}}),
    [](const auto& info) { return "Colours" + std::to_string(1 << info.param.depth); });

TEST(CreatePalette, RefusesWithoutWriting) {
  RgbImage img(4, 4);
  HistogramHandle hist;
  Handle small = NewHandle(kHistogramBytes - 4);
  IMAGEBUF planar = img.buf;
  planar.format = kIBFormatRGB;
  std::vector<unsigned char> pal(kPaletteBytes, 0xEE);
  EXPECT_EQ(CH_CreatePalette(kPaletteUniform, 3, nullptr, pal.data(), nullptr), 0);
  EXPECT_EQ(CH_CreatePalette(kPaletteUniform, 9, nullptr, pal.data(), nullptr), 0);
  EXPECT_EQ(CH_CreatePalette(3, 8, &img.buf, pal.data(), hist.h), 0);
  EXPECT_EQ(CH_CreatePalette(kPaletteAdaptive, 8, nullptr, pal.data(), hist.h), 0);
  EXPECT_EQ(CH_CreatePalette(kPaletteAdaptive, 8, &img.buf, pal.data(), nullptr), 0);
  EXPECT_EQ(CH_CreatePalette(kPaletteAdaptive, 8, &planar, pal.data(), hist.h), 0);
  EXPECT_EQ(CH_CreatePalette(kPaletteAdaptive, 8, &img.buf, pal.data(), small), 0);
  EXPECT_EQ(pal, std::vector<unsigned char>(kPaletteBytes, 0xEE));
  DisposeHandle(small);
}

TEST(Adaptive, AllBlackGivesBlackThenWhite) {
  RgbImage img(8, 8);
  UInt16 n = 0;
  const auto pal = Adaptive(&img.buf, 8, &n);
  EXPECT_EQ(n, 256);
  EXPECT_EQ(At(pal.data(), 0), (Entry{0, 0, 0}));
  EXPECT_EQ(At(pal.data(), 1), (Entry{255, 255, 255}));
  for (int i = 2; i < kPaletteEntries; ++i) ASSERT_EQ(At(pal.data(), i), (Entry{0, 0, 0}));
}

TEST(Adaptive, SingleGreyBecomesOneColourBetweenBlackAndWhite) {
  RgbImage img(5, 3);
  for (int i = 0; i < 15; ++i) Put(img, i, {128, 128, 128});
  UInt16 n = 0;
  const auto pal = Adaptive(&img.buf, 4, &n);
  EXPECT_EQ(n, 16);
  EXPECT_EQ(At(pal.data(), 0), (Entry{0, 0, 0}));
  EXPECT_EQ(At(pal.data(), 1), (Entry{132, 132, 132}));
  EXPECT_EQ(At(pal.data(), 2), (Entry{255, 255, 255}));
  for (int i = 3; i < kPaletteEntries; ++i) ASSERT_EQ(At(pal.data(), i), (Entry{0, 0, 0}));
}

// Two boxes of the 16-colour grid: box 13 (red 128-255, green 128-191, blue
// 128-255) with five bins and box 1 (blue 128-255 only) with one pixel.
// 14 slots: box 1 (smaller) is served first with 1 x 14 / 31 -> at least 1,
// then box 13 gets the 13 left and takes all five bins; each box writes its
// colours in bin order.
TEST(Adaptive, ShareFollowsPopulationAndPicksTheMostPopulousBins) {
  const std::vector<std::pair<Entry, int>> colours = {
      {{0, 0, 200}, 1},      {{200, 136, 200}, 2}, {{136, 136, 136}, 9},
      {{136, 136, 144}, 9},  {{248, 184, 248}, 5}, {{160, 160, 160}, 5}};
  RgbImage img(31, 1);
  int i = 0;
  for (auto& [c, count] : colours)
    for (int k = 0; k < count; ++k) Put(img, i++, c);
  const auto pal = Adaptive(&img.buf, 4);
  const std::vector<Entry> want = {{0, 0, 0},       {0, 0, 206},     {140, 140, 140},
                                   {140, 140, 148}, {165, 165, 165}, {206, 140, 206},
                                   {255, 189, 255}, {255, 255, 255}};
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(At(pal.data(), int(k)), want[k]) << k;
  EXPECT_EQ(At(pal.data(), 8), (Entry{0, 0, 0}));
}

// One box holding more bins than its share: 16 bins in box 13 and 14
// slots. The one-pixel bin (red5 23) is left out, and of the fifteen equal
// bins the last in scan order (red5 31).
TEST(Adaptive, MorePopulatedBinsThanSlotsKeepsTheMostPopulous) {
  RgbImage img(16 * 16, 1);
  int i = 0;
  for (int k = 0; k < 16; ++k) {
    const int count = k == 7 ? 1 : 16;
    for (int j = 0; j < count; ++j) Put(img, i++, {128 + 8 * k, 128, 128});
  }
  IMAGEBUF view = img.buf;
  view.width = i;
  const auto pal = Adaptive(&view, 4);
  EXPECT_EQ(At(pal.data(), 1), (Entry{132, 132, 132}));
  for (int e = 1; e <= 14; ++e) {
    EXPECT_NE(At(pal.data(), e)[0], Expand5(16 + 7)) << e;
    EXPECT_NE(At(pal.data(), e)[0], Expand5(31)) << e;
  }
  EXPECT_EQ(At(pal.data(), 15), (Entry{255, 255, 255}));
}

// A page of about 17 million pixels: the big box's share is
// count x 253 / count, whose product passes 2^32 (wrapped, it would be 0,
// then 1). It must get every slot left, so all sixteen of its bins become
// colours.
TEST(Adaptive, LargePageShareDoesNotWrap) {
  const SInt32 w = 2, h = 8488131;  // 16,976,262 pixels
  RgbImage img(w, h);
  const SInt64 n = SInt64(w) * h;
  // Sixteen colours repeat over every pixel but the last; the page is filled
  // by copying them in doubling blocks (pixel by pixel it takes seconds).
  for (int k = 0; k < 16; ++k) Put(img, std::size_t(k), {128, 128 + 8 * (k / 8), 128 + 8 * (k % 8)});
  const std::size_t repeated = std::size_t(n - 1) * 3;
  for (std::size_t done = 16 * 3; done < repeated; done *= 2)
    std::memcpy(img.bytes.data() + done, img.bytes.data(), std::min(done, repeated - done));
  Put(img, std::size_t(n - 1), {0, 0, 200});
  const auto pal = Adaptive(&img.buf, 8);
  int inBigBox = 0;
  for (int e = 0; e < kPaletteEntries; ++e) inBigBox += At(pal.data(), e)[0] == 132;
  EXPECT_EQ(inBigBox, 16);
}

}  // namespace palette
