// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' histograms: counted over the job's area of the preview as
// Pixelmill counts it, cleared by a first strip, and the density-range
// level tables.
#include "ToolFixture.h"

#include <glimmerset/PreviewBuffer.h>

#include <pixelmill/DensityRange.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/Histogram.h>

#include <servicore/DensityTables.h>

#include <array>
#include <numeric>

namespace tooltest {
namespace {

class ToolHistogramsTest : public ToolDialogTest {};

std::array<UInt32, 256> Channel(Handle storage, SInt16 channels, int k) {
  UInt32* c[4] = {};
  std::array<UInt32, 256> out{};
  if (LockHistogram256Storage(storage, channels, &c[0], &c[1], &c[2], &c[3]) && c[k])
    std::copy(c[k], c[k] + 256, out.begin());
  UnlockHistogram256Storage(storage);
  return out;
}

TEST_F(ToolHistogramsTest, TheThresholdScreensHistogramIsPixelmillsOverTheJobsArea) {
  WithPreview(0);  // line art: the threshold screen
  ASSERT_EQ(1, OpenDialog(4));
  ASSERT_EQ(10, gAICDlgObj->ScreenNumber());
  Handle storage = gAICDlgObj->HistogramStorage();
  ASSERT_NE(nullptr, storage);
  EXPECT_EQ(Size(2048 + 1024), GetHandleSize(storage));
  const LONGRECT frame = gAICDlgObj->JobFrame();
  IMAGEBUF preview{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &preview));
  std::array<UInt32, 256> expected{};
  ASSERT_EQ(1, IP2_ExtractHistoData(&preview, &frame, 1, 256, nullptr, expected.data(), nullptr, nullptr, nullptr));
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  const std::array<UInt32, 256> counted = Channel(storage, 1, 0);
  EXPECT_EQ(expected, counted);
  EXPECT_EQ(UInt32((frame.right - frame.left) * (frame.bottom - frame.top)),
            std::accumulate(counted.begin(), counted.end(), UInt32(0)));
}

TEST_F(ToolHistogramsTest, AFirstStripClearsTheCountsAndChannelsBeyondTheStorageAreNull) {
  UISB job{};
  job.setS16(uisb::kImageType, 3);
  HistoSetupStruct setup{&job, nullptr, NewHistogram256Storage(3), {}, 0, 3};
  ASSERT_NE(nullptr, setup.storage);
  std::vector<UInt8> pixels(4 * 2 * 3, 200);
  IMAGEBUF image{};
  image.depth = 24;
  image.format = kIBFormatcrgb;
  image.width = 4;
  image.height = 2;
  image.rowBytes = 12;
  image.planes[0] = reinterpret_cast<Ptr>(pixels.data());
  const LONGRECT whole{10, 20, 14, 24}, top{10, 20, 14, 22}, bottom{10, 22, 14, 24};
  for (int run = 0; run < 2; ++run) {
    GetWBPointsHistogramData(&setup, &whole, &top, &image);
    GetWBPointsHistogramData(&setup, &whole, &bottom, &image);
  }
  for (int k = 0; k < 3; ++k) EXPECT_EQ(16u, Channel(setup.storage, 3, k)[200]) << k;  // two runs, not added up
  UInt32* c[4] = {};
  EXPECT_EQ(1, LockHistogram256Storage(setup.storage, 3, &c[0], &c[1], &c[2], &c[3]));
  EXPECT_EQ(nullptr, c[3]);
  UnlockHistogram256Storage(setup.storage);
  DisposeHistogram256Storage(setup.storage);
}

// The tables map preview levels to the density scale's display values:
// rising, within 0..255, and built even where the scale's bounds are equal
// (where the search for the next display value used to run for ever).
TEST_F(ToolHistogramsTest, DensityTablesRiseAndEndForEveryScale) {
  UISB job{};
  job.setS16(uisb::kImageType, 2);
  struct Case {
    UInt16 dmax, dmin;
    SInt16 depth;
  } cases[] = {{30000, 500, 8}, {40000, 500, 12}, {30000, 30000, 8}, {500, 500, 10}, {20000, 19990, 8}};
  for (const Case& c : cases) {
    std::vector<UInt16> table(size_t(1) << c.depth, 0xFFFF);
    HistoSetupStruct setup{&job, nullptr, nullptr, {table.data()}, SInt32(table.size()), 1};
    ASSERT_EQ(1, GenerateDRangeHistoTables(c.dmax, c.dmin, c.depth, &setup)) << c.dmax << " " << c.dmin;
    for (size_t i = 1; i < table.size(); ++i) {
      ASSERT_LE(table[i - 1], table[i]) << c.dmax << " " << c.dmin << " level " << i;
      ASSERT_LE(table[i], 255) << i;
    }
    if (c.dmax > c.dmin + 1000) EXPECT_GT(table.back(), table.front()) << c.dmax << " " << c.dmin;
  }
  HistoSetupStruct none{&job, nullptr, nullptr, {}, 0, 1};
  EXPECT_EQ(0, GenerateDRangeHistoTables(30000, 500, 8, &none));
}

// A negative's preview in bytes of equal density steps: the bytes between
// the scale's two ends spread evenly over the display values (the bytes read
// as levels would crowd them towards the light end).
TEST_F(ToolHistogramsTest, DensityStepBytesSpreadEvenlyOverTheScale) {
  ASSERT_EQ(nullptr, DCTMGetCurrentDensityCorrectionRef());
  const auto density = [](int step) { return IP2_Level2Density(16, NEG_PreviewLevel(UInt8(step), 16)); };
  constexpr int kDense = 30, kClear = 230;
  for (const SInt16 type : {SInt16(2), SInt16(3)}) {
    UISB job{};
    job.setS16(uisb::kImageType, type);
    std::vector<UInt16> tables[3];
    HistoSetupStruct setup{&job, nullptr, nullptr, {}, 256, SInt16(type == 2 ? 1 : 3)};
    for (SInt16 k = 0; k < setup.channels; ++k) setup.levelTables[k] = (tables[k] = std::vector<UInt16>(256)).data();
    ASSERT_EQ(1, GenerateDensityStepHistoTables(density(kDense), density(kClear), &setup)) << type;
    for (SInt16 k = 0; k < setup.channels; ++k) {
      EXPECT_EQ(0, tables[k][0]) << type << " channel " << k;
      EXPECT_EQ(255, tables[k][255]) << type << " channel " << k;
      for (int step = kDense; step <= kClear; step += 25)
        EXPECT_NEAR(255.0 * (step - kDense) / (kClear - kDense), tables[k][std::size_t(step)], 2)
            << type << " channel " << k << " byte " << step;
    }
  }
}

}  // namespace
}  // namespace tooltest
