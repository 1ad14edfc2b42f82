// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceModel.h"

#include "Windows/RtnMem.h"

#include <algorithm>

using namespace enginetest;

namespace {

// A small bed (one inch) with a 14-bit converter, so calibration runs.
simscanner::Config Calibrating(UInt8 method) {
  simscanner::Config c;
  c.maxWidth = 160;
  c.converter = 0x40;  // 16384 entries of 2 bytes
  c.calibrationMethod = method;
  c.calibrationTargets = {200, 210, 220};
  return c;
}

// The gain of one column whose samples are all v: the target scaled by 64,
// the threshold 8 times that.
UInt16 Gain(UInt32 target, UInt32 v) {
  const UInt64 scaled = UInt64(target) * 64;
  if (v >= scaled * 8) return 8192;
  if (v <= scaled) return 0xFFFF;
  return UInt16(scaled * 65536 / v);
}

// Firmware up to revision 1.40 takes shading words low byte first, under
// the qualifier without bit 7 (the transport's conversion).
void PutOldWord(std::vector<UInt8>* out, UInt16 v) {
  out->push_back(UInt8(v));
  out->push_back(UInt8(v >> 8));
}

using Ksm3CaliTest = DeviceModelTest;

}  // namespace

// The white strip of the simulator reads 224 − x mod 8 (8-bit) at every line,
// scaled to 14 bits; the scan at 100 dots per inch calibrates at a quarter of
// the base resolution: 40 pixels.
TEST_F(Ksm3CaliTest, WhitePassDownloadsTheGains) {
  Model(Calibrating(17));
  stScannerAttri r = Record(14, 8, 100, 10, 4);
  ASSERT_EQ(Start(&r), 1);
  EXPECT_EQ(model_->Calibrated(), 1);
  const UInt16 targets[3] = {200, 210, 220};
  const UInt32 pixels = 160 * 400 / 1600;
  for (int c = 0; c < 3; ++c) {
    std::vector<UInt8> expected;
    for (UInt32 x = 0; x < pixels; ++x) {
      PutOldWord(&expected, Gain(targets[c], (224 - x % 8) * 16383 / 255));
    }
    EXPECT_EQ(scanner_->ShadingData(UInt8(0x01 | (c << 5))), expected) << "channel " << c;
  }
  // The calibrated bit goes into the scan's status.
  EXPECT_EQ(scanner_->SystemStatus()[0] & 4, 4);
}

TEST_F(Ksm3CaliTest, DarkAndWhitePassDownloadsLevelsThenGains) {
  Model(Calibrating(49));
  stScannerAttri r = Record(1, 8, 100, 10, 4);
  ASSERT_EQ(Start(&r), 1);
  const UInt32 pixels = 40;
  std::vector<UInt8> dark, white;
  for (UInt32 x = 0; x < pixels; ++x) {
    PutOldWord(&dark, 4 * 16383 / 255);  // the strip with the lamp off
    PutOldWord(&white, Gain(210, (224 - x % 8) * 16383 / 255));  // grey: the green target
  }
  EXPECT_EQ(scanner_->ShadingData(0x20 | 3), dark);
  EXPECT_EQ(scanner_->ShadingData(0x20 | 1), white);
}

TEST_F(Ksm3CaliTest, ShallowConverterOrOtherMethodSkipsCalibration) {
  Model(simscanner::Config());  // 4096 entries
  stScannerAttri r = Record(14, 8, 100, 10, 4);
  ASSERT_EQ(Start(&r), 1);
  EXPECT_EQ(model_->Calibrated(), 0);
  EXPECT_TRUE(scanner_->ShadingData(0x01).empty());
}

// The shading lines must fit the 896 samples of a column, and be enough to
// filter (4 or more).
TEST_F(Ksm3CaliTest, ShadingLineCountIsBounded) {
  for (UInt32 lines : {3u, 897u, 0x10000000u}) {
    Model(Calibrating(17));
    std::vector<UInt8> info(16, 0);
    PutLong(&info[0], 40);
    PutLong(&info[4], 240);
    PutLong(&info[8], lines);
    scanner_->OverrideImageInfo(info);
    stScannerAttri r = Record(14, 8, 100, 10, 4);
    EXPECT_EQ(Start(&r), -1004) << lines;
    EXPECT_EQ(model_->Calibrated(), 0);
  }
}

TEST_F(Ksm3CaliTest, ShadingResolutionSteps) {
  struct Case {
    UInt16 resolution;
    UInt16 expected;
  } cases[] = {{100, 400}, {400, 400}, {500, 800}, {800, 800}};
  for (const Case& c : cases) {
    Model(Calibrating(17));
    stScannerAttri r = Record(1, 8, c.resolution, 4, 4);
    ASSERT_EQ(Start(&r), 1);
    const std::vector<Transfer> rec = scanner_->Recording();
    // The first window of the start is the shading window.
    auto w = std::find_if(rec.begin(), rec.end(), [](const Transfer& t) { return t.kind == Transfer::Control && t.bRequest == 0x24; });
    ASSERT_NE(w, rec.end());
    EXPECT_EQ(GetWord(&w->dataOut[10]), c.expected) << c.resolution;
  }
}

TEST_F(Ksm3CaliTest, NewerFirmwareRoundsTheDownloadUp) {
  gCurrentFirmwareRevision = 0x150;
  Model(Calibrating(17));
  stScannerAttri r = Record(1, 8, 100, 10, 4);
  ASSERT_EQ(Start(&r), 1);
  EXPECT_EQ(scanner_->ShadingData(0xA1).size(), 2048u);  // 80 bytes of gains, rounded up
}

TEST_F(Ksm3CaliTest, FeederKeepsTheLastCalibration) {
  simscanner::Config config = Calibrating(17);
  config.feeder = true;
  Model(config);
  stScannerAttri r = Record(1, 8, 100, 10, 4);
  r.source = 2;
  ASSERT_EQ(Start(&r), 1);
  stAbort a{{5, 0, 0}};
  model_->KsdEntry(&a);
  std::array<UInt8, 9> s = scanner_->SystemStatus();
  s[5] |= 2;
  s[6] = 1;
  scanner_->SetSystemStatus(s);
  scanner_->ClearRecording();
  r.header.result = 0;
  ASSERT_EQ(Start(&r), 1);
  EXPECT_EQ(model_->Calibrated(), 1);
  int windows = 0;
  for (const Transfer& t : scanner_->Recording()) windows += t.kind == Transfer::Control && t.bRequest == 0x24;
  EXPECT_EQ(windows, 1);  // the scan's window only
}

TEST(Ksm3Cali, SortMidAveragesAroundTheFourthLargest) {
  CaliContext c{};
  const UInt16 samples[] = {130, 100, 104, 101, 140, 102, 120, 103};
  std::copy(std::begin(samples), std::end(samples), c.samples);
  EXPECT_EQ(cali_sortMid(&c, 8), 102);
}

TEST(Ksm3Cali, AverageFilters) {
  CaliContext c{};
  const UInt16 samples[] = {10, 20, 30, 100};
  std::copy(std::begin(samples), std::end(samples), c.samples);
  EXPECT_EQ(cali_average(&c, 4), 40);
  c.initialMinimum = 0xFFFF;
  c.shift = 1;
  EXPECT_EQ(cali_averageMinusM1m1(&c, 4), (160 - 10 - 100) >> 1);
}

TEST(Ksm3Cali, WhiteGainEdgesOfTheWindow) {
  // Method 17, targets 200, 210, 220: scaled 12800, 13440, 14080.
  EXPECT_EQ(Gain(200, 14000), 59918);
  EXPECT_EQ(Gain(200, 12000), 0xFFFF);
  CaliContext c{};
  c.colour = 0;
  c.pixels = 2;
  c.bytesPerLine = 4;
  c.lines = 4;
  c.scaledTargets[0] = 12800;
  c.thresholds[0] = 102400;
  c.numerators[0] = UInt64(12800) * 65536;
  c.minimumGain = 8192;
  c.maximumGain = 0xFFFF;
  c.filter = cali_sortMid;
  std::vector<UInt8> lines(16), out(4);
  for (int k = 0; k < 4; ++k) {
    PutWord(&lines[4 * k], 14000);
    PutWord(&lines[4 * k + 2], 60000);
  }
  c.pass = lines.data();
  c.out = out.data();
  cali_shadingForWhiteChunky(&c);
  EXPECT_EQ(GetWord(&out[0]), 59918);
  EXPECT_EQ(GetWord(&out[2]), UInt16(12800 * 65536ull / 60000));
}
