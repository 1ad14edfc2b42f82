// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceModel.h"

#include "Windows/RtnMem.h"

using namespace enginetest;
using simscanner::PatternSample;

namespace {

using Ksm3StarTest = DeviceModelTest;

// Starts scans on a simulated scanner and checks the window the device received, or the page read
// back, against hand-worked values. A test builds a model, fills a scan record and calls Start, in
// that order, since the window is made from the record. For the page tests the helper here gives
// the expected side: it walks the test pattern line by line and puts each sample through a
// function, so a gamma table is stated as arithmetic on one byte.
std::vector<UInt8> GreyPage(UInt32 pixels, UInt32 lines, UInt8 (*f)(UInt8)) {
  std::vector<UInt8> page;
  for (UInt32 y = 0; y < lines; ++y)
    for (UInt32 x = 0; x < pixels; ++x) page.push_back(f(PatternSample(x, y, 0)));
  return page;
}

}  // namespace

// The window gets 400, 800 or 1600 here: 900 drops to 800, while 1100 rises to 1600 and 300 to
// 400.
TEST_F(Ksm3StarTest, WindowResolutions) {
  struct Case {
    UInt16 resolution, samples, window;
  } cases[] = {{900, 1, 800}, {1100, 1, 1600}, {300, 4, 400}, {400, 1, 400}};
  for (const Case& c : cases) {
    CKsdScanner* m = Model();
    IMAGE_SAMPLE_LINES s{{21, 0, 0}, SInt16(c.samples), 0};
    m->KsdEntry(&s);
    stScannerAttri r = Record(1, 8, c.resolution, 8, 4);
    ASSERT_EQ(Start(&r), 1) << c.resolution;
    const std::vector<UInt8> w = scanner_->Window();
    EXPECT_EQ(GetWord(&w[10]), c.window) << c.resolution;
    EXPECT_EQ(GetWord(&w[12]), c.window) << c.resolution;
    // A single sample is written as 0, not 1; four are written as 4.
    EXPECT_EQ(w[44], c.samples > 1 ? c.samples : 0);
  }
}

TEST_F(Ksm3StarTest, GreyWindowCarriesItsChannel) {
  Model();
  stScannerAttri r = Record(4, 8, 400, 8, 4);  // green
  r.contrast[1] = 200;
  r.offset[1] = 0;
  // Three shadows, three midtones, three highlights: green owns entries 1, 4 and 7, so 0, 99 and
  // 255. The midtone flag is not set below, so 99 is passed over and 128 is sent. Taking red by
  // mistake would show as a shadow of 10.
  SInt16 smh[9] = {10, 0, 0, 99, 99, 99, 255, 255, 255};
  r.shadowMidHigh = smh;
  r.options = 0x20 | 1 | 4;  // shadow and highlight given, no midtone
  ASSERT_EQ(Start(&r), 1);
  const std::vector<UInt8> w = scanner_->Window();
  EXPECT_EQ(w[32], 0x48);
  EXPECT_EQ(w[30], 0x80);
  EXPECT_EQ(w[33], 2);
  EXPECT_EQ(w[34], 8);
  EXPECT_EQ(std::vector<UInt8>(w.begin() + 48, w.begin() + 51), (std::vector<UInt8>{0, 128, 255}));
  EXPECT_EQ(std::vector<UInt8>(w.begin() + 51, w.begin() + 57), (std::vector<UInt8>{0x80, 0x80, 0, 0, 0x80, 0xFF}));
}

TEST_F(Ksm3StarTest, ColourWindowWithoutShadowMidtoneHighlight) {
  Model();
  stScannerAttri r = Record(14, 8, 400, 8, 4);
  r.offset[2] = 255;
  ASSERT_EQ(Start(&r), 1);
  const std::vector<UInt8> w = scanner_->Window();
  EXPECT_EQ(w[33], 5);
  EXPECT_EQ(std::vector<UInt8>(w.begin() + 48, w.begin() + 51), (std::vector<UInt8>{0, 0x80, 0xFF}));
  // Offsets travel as signed bytes around 128: blue's 255 becomes 127, or 0x7F, just as green's 0
  // became -128, or 0x80, in the grey window.
  EXPECT_EQ(std::vector<UInt8>(w.begin() + 63, w.begin() + 69), (std::vector<UInt8>{0x7F, 0x80, 0, 0, 0x80, 0xFF}));
}

TEST_F(Ksm3StarTest, FrameWiderThanTheBedIsCut) {
  simscanner::Config config;
  config.maxWidth = 1600;
  Model(config);
  stScannerAttri r = Record(1, 8, 400, 8, 4);
  r.left = 800;
  r.right = 2000;
  ASSERT_EQ(Start(&r), 1);
  // The record asks for 1200 from left 800, but a bed of 1600 leaves 1600 - 800 = 800.
  EXPECT_EQ(GetLong(&scanner_->Window()[22]), 800u);
}

// The exposure stretches the gamma table: entry k takes entry (e + 100)·k / 100.
TEST_F(Ksm3StarTest, ExposureStretchesTheTable) {
  // Doubling with 4 entries to a sample, as an example: sample 10 ends its group at entry 43,
  // which takes entry 86, and 86 / 4 = 21 = 2·10 + 1. At -100 and below the result stays at entry
  // 0.
  struct Case {
    SInt32 exposure;
    UInt8 (*f)(UInt8);
  } cases[] = {{-50, [](UInt8 v) { return UInt8(v / 2); }},
               {100, [](UInt8 v) { return UInt8(v >= 128 ? 255 : 2 * v + 1); }},  // the last of each group
               {-100, [](UInt8) { return UInt8(0); }},
               {-150, [](UInt8) { return UInt8(0); }}};
  for (const Case& c : cases) {
    Model();
    stScannerAttri r = Record(1, 8, 400, 8, 4);
    r.exposure[0] = c.exposure;
    ASSERT_EQ(Start(&r), 1);
    EXPECT_EQ(ReadAll(r, 8), GreyPage(8, 4, c.f)) << c.exposure;
  }
}

TEST_F(Ksm3StarTest, CallersTableIsCutToItsLastEntries) {
  Model();
  std::vector<UInt8> table(65536);
  // Only the last entry of each 256 holds a wanted value, so picking another one returns 7. Entry
  // 767 holds 255 - 2 = 253, the answer for sample 2.
  for (UInt32 i = 0; i < table.size(); ++i) table[i] = UInt8(i % 256 == 255 ? 255 - i / 256 : 7);
  stScannerAttri r = Record(1, 8, 400, 8, 4);
  r.options |= 8;
  r.gammaEntryCode = 128;
  r.gammaTable = table.data();
  ASSERT_EQ(Start(&r), 1);
  EXPECT_EQ(ReadAll(r, 8), GreyPage(8, 4, [](UInt8 v) { return UInt8(255 - v); }));
}

struct InfoCase {
  const char* name;
  UInt32 pixels, lineBytes, rawLines;
  UInt16 delay, evenOdd;
};

class BadImageInfo : public DeviceModelTest, public ::testing::WithParamInterface<InfoCase> {};

// A description of the scan the device cannot deliver fails the start once,
// before any buffer is sized from it.
TEST_P(BadImageInfo, FailsTheStart) {
  const InfoCase& c = GetParam();
  CKsdScanner* m = Model();
  std::vector<UInt8> info(26, 0);
  PutLong(&info[0], c.pixels);
  PutLong(&info[4], c.lineBytes);
  PutLong(&info[8], c.rawLines);
  PutWord(&info[16], c.delay);
  PutWord(&info[22], c.evenOdd);
  scanner_->OverrideImageInfo(info);
  stScannerAttri r = Record(1, 8, 400, 8, 4);
  EXPECT_EQ(Start(&r), -1004);
  std::vector<UInt8> b(64);
  stGetImage g{{4, 0, 0}, b.data(), 1, 0, 0};
  m->KsdEntry(&g);
  EXPECT_EQ(g.header.result, -1003);
}

// Six raw lines less a delay of 6 leave none to deliver. The last case still has lines left after
// its delay and must be refused all the same.
INSTANTIATE_TEST_SUITE_P(Ksm3Star, BadImageInfo,
                         ::testing::Values(InfoCase{"ZeroLineBytes", 8, 0, 4, 0, 0},
                                           InfoCase{"HugeLine", 8, 0x80000000u, 4, 0, 0},
                                           InfoCase{"NoPixels", 0, 8, 4, 0, 0},
                                           InfoCase{"LinesWithinTheDelays", 8, 8, 6, 6, 0},
                                           InfoCase{"EvenOddBeyondTheLines", 8, 8, 6, 0, 0xFFFF},
                                           InfoCase{"DelayBeyondBound", 8, 8, 0xFFFFFFF0u, 0xFFFF, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ksm3StarTest, CodesReachTheirStepAlone) {
  CKsdScanner* m = Model();
  stScannerAttri r = Record(1, 8, 400, 8, 4);
  r.header.function = 201;
  m->KsdEntry(&r);
  EXPECT_EQ(r.header.result, 1);
  // Code 201 succeeds without sending a window. This has to be checked before code 200 runs, which
  // does send one.
  EXPECT_TRUE(scanner_->Window().empty());
  r.header.function = 200;
  m->KsdEntry(&r);
  EXPECT_EQ(r.header.result, 1);
  EXPECT_EQ(GetWord(&scanner_->Window()[10]), 400);
}
