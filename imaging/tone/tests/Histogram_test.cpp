// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Histogram.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "DensityFixture.h"

namespace histogram_test {

using namespace densitytest;

using Histo = std::vector<UInt32>;

// Bins that hold something, as (bin, count) pairs.
std::vector<std::pair<UInt32, UInt32>> Occupied(const Histo& h) {
  std::vector<std::pair<UInt32, UInt32>> out;
  for (UInt32 i = 0; i < h.size(); ++i)
    if (h[i]) out.emplace_back(i, h[i]);
  return out;
}
using Bins = std::vector<std::pair<UInt32, UInt32>>;

struct Four {
  Histo h[4];
  explicit Four(std::size_t bins) {
    for (Histo& x : h) x.assign(bins, 0);
  }
};

// A 3 x 2 image whose pixel (x, y) holds sample i = 10 * i + x + 3 * y + 1.
template <class S>
OwnedBuf Ramp(SInt16 depth, SInt16 format, int perPixel) {
  OwnedBuf b = FlatBuf(depth, format, 3, 2, {}, int(sizeof(S)));
  for (SInt32 y = 0; y < 2; ++y)
    for (SInt32 x = 0; x < 3; ++x)
      for (int i = 0; i < perPixel; ++i) SetSample<S>(*b, x, y, perPixel, i, S(10 * i + x + 3 * y + 1));
  return b;
}

Bins RampBins(int i) {
  Bins out;
  for (UInt32 v = 1; v <= 6; ++v) out.emplace_back(10 * i + v, 1);
  return out;
}

TEST(ExtractHisto, CountsEveryLayoutSampleBySample) {
  struct Case {
    const char* what;
    SInt16 depth, format;
    int perPixel, firstChannelSample;
    bool words;
  };
  const Case cases[] = {
      {"crgb", 24, 1, 3, 0, false},       {"Lab", 24, 8, 3, 0, false},
      {"deep crgb", 36, 1, 3, 0, true},   {"16-bit LCH", 48, 9, 3, 0, true},
      {"0rgb", 24, 2, 4, 1, false},       {"CMYK", 32, 7, 4, 0, false},
      {"12-bit CMYK", 48, 7, 4, 0, true}, {"16-bit CMYK", 64, 7, 4, 0, true},
  };
  for (const Case& c : cases) {
    OwnedBuf b = c.words ? Ramp<UInt16>(c.depth, c.format, c.perPixel)
                         : Ramp<UInt8>(c.depth, c.format, c.perPixel);
    ASSERT_TRUE(b) << c.what;
    const int channels = c.perPixel - c.firstChannelSample;
    Four f(256);
    const LONGRECT all{0, 0, 3, 2};
    ASSERT_EQ(1, IP2_ExtractHistoData(b.get(), &all, 1, 256, nullptr, f.h[0].data(),
                                      f.h[1].data(), f.h[2].data(),
                                      channels == 4 ? f.h[3].data() : nullptr))
        << c.what;
    for (int i = 0; i < channels; ++i)
      EXPECT_EQ(RampBins(i + c.firstChannelSample), Occupied(f.h[i])) << c.what << " channel " << i;
  }
}

// Deep grey rows of every short width, from every start column, count each
// sample once: rows are counted several words at a time, then word by word.
TEST(ExtractHisto, GreyRowsCountEverySampleAtEveryWidth) {
  for (SInt16 depth : {8, 12, 16})
    for (SInt32 w = 1; w <= 21; ++w)
      for (SInt32 left = 0; left < std::min<SInt32>(w, 4); ++left) {
        constexpr SInt32 h = 3;
        OwnedBuf b = FlatBuf(depth, 0, w, h, {}, depth > 8 ? 2 : 1);
        Histo want(std::size_t(1) << depth, 0), got(want.size(), 0);
        for (SInt32 y = 0; y < h; ++y)
          for (SInt32 x = 0; x < w; ++x) {
            const UInt16 v = UInt16((x * 977 + y * 131 + w) % want.size());
            if (depth > 8)
              SetSample<UInt16>(*b, x, y, 1, 0, v);
            else
              SetSample<UInt8>(*b, x, y, 1, 0, UInt8(v));
            if (x >= left) ++want[v];
          }
        const LONGRECT r{left, 0, w, h};
        ASSERT_EQ(1, IP2_ExtractHistoData(b.get(), &r, 1, SInt32(got.size()), nullptr, got.data(), nullptr,
                                          nullptr, nullptr));
        ASSERT_EQ(Occupied(got), Occupied(want)) << depth << " bits, width " << w << ", from " << left;
      }
}

TEST(ExtractHisto, GreyCountsInWhicheverHistogramIsGiven) {
  OwnedBuf b = Ramp<UInt16>(12, 0, 1);
  Four f(4096);
  const LONGRECT all{0, 0, 3, 2};
  ASSERT_EQ(1, IP2_ExtractHistoData(b.get(), &all, 1, 4096, nullptr, nullptr, nullptr,
                                    f.h[2].data(), nullptr));
  EXPECT_EQ(RampBins(0), Occupied(f.h[2]));
}

TEST(ExtractHisto, SkipsUnwantedChannelsAndStaysInsideTheRectangle) {
  OwnedBuf b = Ramp<UInt8>(24, 1, 3);
  Histo blue(256, 0);
  const LONGRECT right{1, 1, 3, 2};
  ASSERT_EQ(1, IP2_ExtractHistoData(b.get(), &right, 1, 256, nullptr, nullptr, nullptr,
                                    blue.data(), nullptr));
  EXPECT_EQ((Bins{{25, 1}, {26, 1}}), Occupied(blue));
}

TEST(ExtractHisto, ClearFlagChoosesBetweenFreshAndAddedCounts) {
  OwnedBuf b = FlatBuf(8, 0, 4, 4, {7}, 1);
  const LONGRECT all{0, 0, 4, 4};
  Histo h(256, 0);
  h[200] = 5;
  ASSERT_EQ(1, IP2_ExtractHistoData(b.get(), &all, 0, 256, nullptr, h.data(), nullptr, nullptr,
                                    nullptr));
  EXPECT_EQ((Bins{{7, 16}, {200, 5}}), Occupied(h));
  ASSERT_EQ(1, IP2_ExtractHistoData(b.get(), &all, 1, 256, nullptr, h.data(), nullptr, nullptr,
                                    nullptr));
  EXPECT_EQ((Bins{{7, 16}}), Occupied(h));
}

TEST(ExtractHisto, MapsChooseTheBins) {
  OwnedBuf b = Ramp<UInt8>(24, 1, 3);
  std::vector<UInt16> halve(256), shift(256);
  for (int v = 0; v < 256; ++v) {
    halve[v] = UInt16(v / 2);
    shift[v] = UInt16(v + 100);
  }
  Four f(512);
  const LONGRECT all{0, 0, 3, 2};
  ASSERT_EQ(1, IP2_ExtractHistoDataChannelsDifferent(b.get(), &all, 1, 512, halve.data(),
                                                     shift.data(), nullptr, nullptr,
                                                     f.h[0].data(), f.h[1].data(), nullptr,
                                                     nullptr));
  EXPECT_EQ((Bins{{0, 1}, {1, 2}, {2, 2}, {3, 1}}), Occupied(f.h[0]));
  Bins shifted;
  for (UInt32 v = 111; v <= 116; ++v) shifted.emplace_back(v, 1);
  EXPECT_EQ(shifted, Occupied(f.h[1]));
}

// Stray bits above a sample's width, maps pointing past the histogram and
// bins past a short histogram all land in the last bin: every sample is
// counted, nothing is written outside.
TEST(ExtractHisto, OutOfRangeSamplesCountInTheLastBin) {
  OwnedBuf grey = FlatBuf(12, 0, 2, 1, {0xF123}, 2);
  const LONGRECT all{0, 0, 2, 1};
  Histo h(4096, 0);
  ASSERT_EQ(1, IP2_ExtractHistoData(grey.get(), &all, 1, 4096, nullptr, h.data(), nullptr,
                                    nullptr, nullptr));
  EXPECT_EQ((Bins{{4095, 2}}), Occupied(h));
  // A histogram wider than the samples still takes them at their width's top.
  Histo wide(65536, 0);
  ASSERT_EQ(1, IP2_ExtractHistoData(grey.get(), &all, 1, 65536, nullptr, wide.data(), nullptr,
                                    nullptr, nullptr));
  EXPECT_EQ((Bins{{4095, 2}}), Occupied(wide));

  std::vector<UInt16> map(4096, 0);
  map[4095] = 9000;
  ASSERT_EQ(1, IP2_ExtractHistoData(grey.get(), &all, 1, 4096, map.data(), h.data(), nullptr,
                                    nullptr, nullptr));
  EXPECT_EQ((Bins{{4095, 2}}), Occupied(h));

  OwnedBuf rgb = FlatBuf(24, 1, 2, 1, {200, 3, 15}, 1);
  Four f(16);
  ASSERT_EQ(1, IP2_ExtractHistoData(rgb.get(), &all, 1, 16, nullptr, f.h[0].data(), f.h[1].data(),
                                    f.h[2].data(), nullptr));
  EXPECT_EQ((Bins{{15, 2}}), Occupied(f.h[0]));
  EXPECT_EQ((Bins{{3, 2}}), Occupied(f.h[1]));
  EXPECT_EQ((Bins{{15, 2}}), Occupied(f.h[2]));
}

// A mapped count over a rectangle with more samples than a channel has
// values (counted by value, then mapped) matches the same rectangle counted
// row by row (each row too short for that, mapped sample by sample):
// maps per channel, maps past the histogram, stray bits above the width.
TEST(ExtractHisto, ALargeMappedRectangleCountsAsItsRows) {
  struct Case {
    const char* what;
    SInt16 depth, format;
    int perPixel, sampleBytes;
    SInt32 width, height;
    UInt32 values;
  };
  const Case cases[] = {{"crgb", 24, 1, 3, 1, 64, 8, 256}, {"12-bit grey", 12, 0, 1, 2, 128, 40, 4096}};
  for (const Case& c : cases) {
    OwnedBuf b = FlatBuf(c.depth, c.format, c.width, c.height, {}, c.sampleBytes);
    UInt32 seed = 7;
    for (SInt32 y = 0; y < c.height; ++y)
      for (SInt32 x = 0; x < c.width; ++x)
        for (int i = 0; i < c.perPixel; ++i) {
          seed = seed * 1103515245u + 12345u;
          const UInt32 v = (seed >> 8) & (c.sampleBytes == 1 ? 0xFF : 0xFFFF);  // words stray above 12 bits
          if (c.sampleBytes == 1) SetSample<UInt8>(*b, x, y, c.perPixel, i, UInt8(v));
          else SetSample<UInt16>(*b, x, y, c.perPixel, i, UInt16(y % 5 == 0 ? v : v & 0xFFF));
        }
    std::vector<UInt16> maps[3];
    for (int i = 0; i < 3; ++i) {
      maps[i].resize(c.values);
      for (UInt32 v = 0; v < c.values; ++v) maps[i][v] = UInt16((v * (i + 3)) % 700);  // some past 600
    }
    const bool grey = c.perPixel == 1;
    Four whole(600), byRows(600);
    const LONGRECT all{0, 0, c.width, c.height};
    ASSERT_EQ(1, IP2_ExtractHistoDataChannelsDifferent(
                     b.get(), &all, 1, 600, maps[0].data(), grey ? nullptr : maps[1].data(),
                     grey ? nullptr : maps[2].data(), nullptr, whole.h[0].data(),
                     grey ? nullptr : whole.h[1].data(), grey ? nullptr : whole.h[2].data(), nullptr))
        << c.what;
    for (SInt32 y = 0; y < c.height; ++y) {
      const LONGRECT row{0, y, c.width, y + 1};
      ASSERT_EQ(1, IP2_ExtractHistoDataChannelsDifferent(
                       b.get(), &row, 0, 600, maps[0].data(), grey ? nullptr : maps[1].data(),
                       grey ? nullptr : maps[2].data(), nullptr, byRows.h[0].data(),
                       grey ? nullptr : byRows.h[1].data(), grey ? nullptr : byRows.h[2].data(), nullptr));
    }
    for (int i = 0; i < c.perPixel; ++i) {
      EXPECT_EQ(byRows.h[i], whole.h[i]) << c.what << ", channel " << i;
      EXPECT_EQ(UInt32(c.width * c.height), std::accumulate(whole.h[i].begin(), whole.h[i].end(), 0u)) << c.what;
    }
  }
}

TEST(ExtractHisto, RefusalsWriteNothing) {
  OwnedBuf grey16 = FlatBuf(16, 0, 2, 2, {9}, 2);
  OwnedBuf rgb = FlatBuf(24, 1, 2, 2, {9, 9, 9}, 1);
  OwnedBuf deep0rgb = FlatBuf(48, 2, 2, 2, {0, 9, 9, 9}, 2);
  OwnedBuf planar(NewImageBuf(24, 0, kRowBytesRequest4, 2, 2));
  const LONGRECT all{0, 0, 2, 2}, outside{1, 1, 3, 2}, inverted{2, 0, 0, 2};
  std::vector<UInt16> map(65536, 1);
  Histo a(65536, 0x77), b2(65536, 0x77), c(65536, 0x77), d(65536, 0x77);
  struct Case {
    const char* what;
    SInt32 result;
  };
  const Case cases[] = {
      {"grey with two histograms",
       IP2_ExtractHistoData(grey16.get(), &all, 1, 65536, nullptr, a.data(), b2.data(), nullptr,
                            nullptr)},
      {"grey with none",
       IP2_ExtractHistoData(grey16.get(), &all, 1, 65536, nullptr, nullptr, nullptr, nullptr,
                            nullptr)},
      {"a map for red but not for green",
       IP2_ExtractHistoDataChannelsDifferent(rgb.get(), &all, 1, 256, map.data(), nullptr,
                                             nullptr, nullptr, a.data(), b2.data(), nullptr,
                                             nullptr)},
      {"a fourth histogram on RGB",
       IP2_ExtractHistoData(rgb.get(), &all, 1, 256, nullptr, a.data(), b2.data(), c.data(),
                            d.data())},
      {"null rectangle",
       IP2_ExtractHistoData(rgb.get(), nullptr, 1, 256, nullptr, a.data(), nullptr, nullptr,
                            nullptr)},
      {"rectangle outside",
       IP2_ExtractHistoData(rgb.get(), &outside, 1, 256, nullptr, a.data(), nullptr, nullptr,
                            nullptr)},
      {"inverted rectangle",
       IP2_ExtractHistoData(rgb.get(), &inverted, 1, 256, nullptr, a.data(), nullptr, nullptr,
                            nullptr)},
      {"no bins",
       IP2_ExtractHistoData(rgb.get(), &all, 1, 0, nullptr, a.data(), nullptr, nullptr, nullptr)},
      {"deep 0rgb",
       IP2_ExtractHistoData(deep0rgb.get(), &all, 1, 256, nullptr, a.data(), nullptr, nullptr,
                            nullptr)},
      {"planar RGB",
       IP2_ExtractHistoData(planar.get(), &all, 1, 256, nullptr, a.data(), nullptr, nullptr,
                            nullptr)},
      {"null buffer",
       IP2_ExtractHistoData(nullptr, &all, 1, 256, nullptr, a.data(), nullptr, nullptr, nullptr)},
  };
  for (const Case& k : cases) EXPECT_EQ(0, k.result) << k.what;
  for (const Histo* h : {&a, &b2, &c, &d})
    EXPECT_EQ(h->end(), std::find_if(h->begin(), h->end(), [](UInt32 v) { return v != 0x77; }));
}

TEST(ExtractHisto, EmptyRectangleOnlyClears) {
  OwnedBuf rgb = FlatBuf(24, 1, 2, 2, {9, 9, 9}, 1);
  const LONGRECT empty{1, 1, 1, 2};
  Histo h(256, 3);
  EXPECT_EQ(1, IP2_ExtractHistoData(rgb.get(), &empty, 1, 256, nullptr, h.data(), nullptr,
                                    nullptr, nullptr));
  EXPECT_TRUE(Occupied(h).empty());
}

TEST(SmoothHisto, SpreadsEachCountEvenlyOverItsGap) {
  struct Case {
    UInt32 count;
    std::array<UInt32, 4> spread;
  };
  const Case cases[] = {{10, {3, 2, 2, 3}}, {7, {2, 2, 1, 2}}, {8, {2, 2, 2, 2}},
                        {1, {1, 0, 0, 0}},  {3, {1, 1, 0, 1}}};
  const UInt16 bins[] = {4, 8};
  for (const Case& c : cases) {
    Histo h(12, 0);
    h[4] = c.count;
    h[8] = 99;
    ASSERT_EQ(1, IP2_SmoothHistogramData(bins, 2, 12, nullptr, h.data(), nullptr, nullptr));
    EXPECT_EQ(c.spread, (std::array<UInt32, 4>{h[4], h[5], h[6], h[7]})) << c.count;
    EXPECT_EQ(99u, h[8]);
    EXPECT_EQ(c.count + 99, std::accumulate(h.begin(), h.end(), 0u));
  }
}

TEST(SmoothHisto, LeavesNarrowGapsEmptyBinsAndStrayPairsAlone) {
  // Gap 1, an empty bin, a falling pair, and a pair reaching past the end.
  const UInt16 bins[] = {0, 1, 3, 6, 5, 9, 40};
  Histo h(12, 0);
  h[0] = 5;
  h[1] = 6;
  h[6] = 7;
  h[9] = 8;
  const Histo before = h;
  Histo other = h;
  ASSERT_EQ(1, IP2_SmoothHistogramData(bins, 7, 12, h.data(), nullptr, nullptr, other.data()));
  Histo want = before;
  want[1] = 3;  // 6 over the gap 1..2
  want[2] = 3;
  EXPECT_EQ(want, h);
  EXPECT_EQ(want, other);
  EXPECT_EQ(0, IP2_SmoothHistogramData(bins, 7, 12, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace histogram_test
