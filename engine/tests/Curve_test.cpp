// SPDX-License-Identifier: GPL-3.0-or-later
// Tone curves of the command engine: transfer tables and their application.
#include "CommandEngine.h"

#include <numeric>
#include <vector>

using namespace enginetest;

namespace {

using CurveTest = CommandEngineTest;

// Shadow, midtone and highlight points that change nothing, on every plane.
void LinearPoints(EBase& e) {
  for (int p = 0; p < 4; ++p) {
    EBaseAccess::SmhIn(e)[p] = {0, 128, 255};
    EBaseAccess::SmhOut(e)[p] = {0, 128, 255};
  }
}

TEST_F(CurveTest, NoAdjustmentLeavesALinearTableLinear) {
  EBase& e = Engine();
  EBaseAccess::Depth(e) = 128;
  LinearPoints(e);
  std::vector<UInt8> table(256);
  ASSERT_EQ(e.DoTransferDownloadGamma(table.data(), 256, 1, 255, kMaster, 1), 1);
  std::vector<UInt8> linear(256);
  std::iota(linear.begin(), linear.end(), 0);
  EXPECT_EQ(table, linear);
}

TEST_F(CurveTest, ShadowMidtoneHighlightPoints) {
  EBase& e = Engine();
  EBaseAccess::Depth(e) = 128;
  EBaseAccess::SmhIn(e)[kMaster] = {16, 128, 235};
  EBaseAccess::SmhOut(e)[kMaster] = {0, 128, 255};
  std::vector<UInt8> table(256);
  ASSERT_EQ(e.DoTransferDownloadGamma(table.data(), 256, 1, 255, kMaster, 0), 1);
  EXPECT_EQ(table[0], 0);
  EXPECT_EQ(table[16], 0);
  EXPECT_EQ(table[128], 128);
  EXPECT_EQ(table[235], 255);
  EXPECT_EQ(table[255], 255);
  EXPECT_LT(table[100], 100);
}

TEST_F(CurveTest, ContrastAndOffsetBendTheTable) {
  EBase& e = Engine();
  EBaseAccess::Depth(e) = 128;
  LinearPoints(e);
  EBaseAccess::Contrast(e)[kRed] = 100;  // doubles the distance from the middle
  EBaseAccess::Offset(e)[kGreen] = 50;   // adds a quarter of the range
  std::vector<UInt8> red(256), green(256);
  e.DoTransferDownloadGamma(red.data(), 256, 1, 255, kRed, 0);
  e.DoTransferDownloadGamma(green.data(), 256, 1, 255, kGreen, 0);
  EXPECT_EQ(red[128], 128);
  EXPECT_EQ(red[100], 72);
  EXPECT_EQ(red[10], 0);
  EXPECT_EQ(green[0], 64);
  EXPECT_EQ(green[250], 255);
}

TEST_F(CurveTest, SixteenBitApplyTablesHoldEverySample) {
  EBase& e = Engine();
  EBaseAccess::Depth(e) = 32768;
  ASSERT_EQ(e.SetDefaultLUT(65536, 2, 65536), 1);
  EXPECT_EQ(e.Lut(kMaster).entries, 65536u);
  // A 16-bit image is mapped through a table of one entry per sample value.
  std::vector<UInt16> samples = {0, 1, 32768, 65535};
  struct {
    UInt16 selector, fourBytes;
    UInt32 word, samples, rows;
    std::uintptr_t buffers[3];
  } apply{4, 0, 0, 4, 1, {reinterpret_cast<std::uintptr_t>(samples.data()), 0, 0}};
  LinearPoints(e);
  ECDB block{};
  block.value = 0;
  block.data = reinterpret_cast<std::uintptr_t>(&apply);
  EXPECT_EQ(e.SetApply(&block), 1);
  EXPECT_EQ(samples[0], 0);
  // An 8-bit table cannot apply to 16-bit samples.
  ASSERT_EQ(e.SetDefaultLUT(256, 1, 256), 1);
  EXPECT_EQ(e.SetApply(&block), -111);
}

}  // namespace
