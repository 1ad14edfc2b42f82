// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceModel.h"

#include "Windows/RtnMem.h"

using namespace enginetest;

namespace {
using KsdEntryTest = DeviceModelTest;
}  // namespace

// A record carries its function code in the header and gets its answer in the same header. Codes
// without an operation must answer -1010, including 0xFFFF, far beyond the others.
TEST_F(KsdEntryTest, CodesWithoutAnOperation) {
  CKsdScanner* m = Model();
  for (UInt16 code : {7, 10, 14, 18, 19, 22, 199, 202, 0xFFFF}) {
    stScannerAttri r{};
    r.header.function = code;
    m->KsdEntry(&r);
    EXPECT_EQ(r.header.result, -1010) << code;
  }
}

// Function 15 reads the mode and 16 sets it. The refused 2 comes after the accepted 4, so the last
// read shows that a refusal leaves the kept mode alone.
TEST_F(KsdEntryTest, CalibrationModeIsKept) {
  CKsdScanner* m = Model();
  stCalibrationMode mode{{15, 0, 0}, 0};
  m->KsdEntry(&mode);
  EXPECT_EQ(mode.header.result, 1);
  EXPECT_EQ(mode.mode, 1);
  for (UInt16 wanted : {UInt16(4), UInt16(2)}) {
    stCalibrationMode set{{16, 0, 0}, wanted};
    m->KsdEntry(&set);
    EXPECT_EQ(set.header.result, wanted == 4 ? 1 : -1010);
  }
  m->KsdEntry(&mode);
  EXPECT_EQ(mode.mode, 4);
}

// The version is the major number times 256 plus the minor one in decimal: 1.41 gives 256 + 41 =
// 297. In 2.1A the letter adds nothing to the units, so the result is 512 + 10 = 522.
TEST_F(KsdEntryTest, InitializeReadsVersionAndFlags) {
  struct Case {
    const char* revision;
    SInt16 version;
  } cases[] = {{"1.20", 276}, {"2.1A", 522}, {"1.41", 297}};
  for (const Case& c : cases) {
    simscanner::Config config;
    config.revision = c.revision;
    config.feeder = true;
    CKsdScanner* m = Model(config);
    stScannerInit r{};
    m->KsdEntry(&r);
    EXPECT_EQ(r.header.result, 1);
    EXPECT_EQ(r.firmwareVersion, c.version) << c.revision;
    EXPECT_EQ(r.deviceFlags, 1 | 0x20 | 0x40);  // adapter and feeder present, both flags kept
    EXPECT_EQ(r.fixed[4], 13);
  }
}

// Function 21 sets the count and 20 reads it back. It is kept within 1 to 32: 0 becomes 1 and 40
// becomes 32.
TEST_F(KsdEntryTest, SampleLinesAreClamped) {
  CKsdScanner* m = Model();
  for (auto [asked, kept] : {std::pair{0, 1}, {40, 32}, {4, 4}}) {
    IMAGE_SAMPLE_LINES s{{21, 0, 0}, SInt16(asked), 0};
    m->KsdEntry(&s);
    IMAGE_SAMPLE_LINES g{{20, 0, 0}, 0, 0};
    m->KsdEntry(&g);
    EXPECT_EQ(g.count, kept);
    EXPECT_EQ(g.maximum, 32);
  }
}

// Seconds are divided by 60 and rounded down: 7650 gives 127, 89 gives 1. The minutes share status
// byte 4 with bit 7, so 127 is the most that fits in the seven bits left.
TEST_F(KsdEntryTest, LampOffTimeInMinutes) {
  CKsdScanner* m = Model();
  for (auto [seconds, minutes] : {std::pair{7650u, 127}, {89u, 1}}) {
    stLampStatus l{{9, 0, 0}, 0x8001, seconds, 0};
    m->KsdEntry(&l);
    EXPECT_EQ(l.header.result, 1);
    EXPECT_EQ(scanner_->SystemStatus()[4], 0x80 | minutes);
    EXPECT_EQ(scanner_->SystemStatus()[1] & 0x10, 0);
  }
}

TEST_F(KsdEntryTest, OneLensRefusesAnIndex) {
  CKsdScanner* m = Model();
  stSetLens l{{6, 0, 0}, 1};
  m->KsdEntry(&l);
  EXPECT_EQ(l.header.result, 0xFFFF);
  EXPECT_EQ(m->CurrentLens(), 0);
}

// Reading the events also clears them on the scanner: byte 6 drops from 0x29 to its state 1 and
// byte 7 to 0. A second call would therefore not see them again.
TEST_F(KsdEntryTest, PaperReadyCombinesEventBits) {
  CKsdScanner* m = Model();
  std::array<UInt8, 9> s = scanner_->SystemStatus();
  s[6] = 0x28 | 1;  // bits 3 and 5, state 1
  s[7] = 0x55;
  scanner_->SetSystemStatus(s);
  EXPECT_EQ(m->vPaperReady(), 0x2000 | 0x4000);
  EXPECT_EQ(scanner_->SystemStatus()[6], 1);
  EXPECT_EQ(scanner_->SystemStatus()[7], 0);
  // Read again because the call above changed the status. With the feeder bit set the answer is
  // the state plus 300, here 301.
  s = scanner_->SystemStatus();
  s[5] |= 2;  // a feeder event
  scanner_->SetSystemStatus(s);
  EXPECT_EQ(m->vPaperReady(), 1 + 300);
}

// While a scan runs the answer is 200 without a single USB request. The recording is cleared after
// the start so that the start's own requests don't count.
TEST_F(KsdEntryTest, PaperReadyDuringAScanAsksNothing) {
  CKsdScanner* m = Model();
  stScannerAttri r = Record(1, 8, 400, 8, 4);
  ASSERT_EQ(Start(&r), 1);
  scanner_->ClearRecording();
  EXPECT_EQ(m->vPaperReady(), 200);
  EXPECT_TRUE(scanner_->Recording().empty());
}

// The attribute block has 50 bytes. Asking for 64 must copy bytes 0 to 49 and leave the 0xEE
// filling from byte 50 on.
TEST_F(KsdEntryTest, AttributeCopyTakesAtMostTheBlock) {
  CKsdScanner* m = Model();
  std::vector<UInt8> copy(64, 0xEE);
  EXPECT_EQ(m->SetParameters(0, copy.data(), 64), 1);
  EXPECT_EQ(copy[49], scanner_->AttributeBlock(0)[49]);
  EXPECT_EQ(copy[50], 0xEE);
  EXPECT_EQ(copy[63], 0xEE);
}

TEST_F(KsdEntryTest, ZeroBaseResolutionOrBedIsRefused) {
  // The first round sets the base resolution to 0, the second the width of the bed.
  for (int which = 0; which < 2; ++which) {
    simscanner::Config config;
    (which ? config.maxWidth : config.baseResolution) = 0;
    CKsdScanner* m = Model(config);
    stScannerAttri r{};
    r.header.function = 2;
    m->KsdEntry(&r);
    EXPECT_EQ(r.header.result, -1004) << which;
  }
}

TEST_F(KsdEntryTest, DefaultRecord) {
  CKsdScanner* m = Model();
  stScannerAttri r{};
  r.header.function = 2;
  m->KsdEntry(&r);
  ASSERT_EQ(r.header.result, 1);
  EXPECT_EQ(r.resolution, 150);
  EXPECT_EQ(r.channel, 14);
  // 13600 pixels at 1600 per inch are 8.5 inches, which makes 1275 pixels at 150.
  EXPECT_EQ(r.lineWidth, SInt16(13600 * 150 / 1600));
  // The right edge is counted in thousandths of an inch and is the last position inside the bed:
  // 8500 - 1 = 8499.
  EXPECT_EQ(r.right, 13600 * 1000 / 1600 - 1);
  EXPECT_EQ(r.options, 0x20);
  EXPECT_EQ(r.halftonePattern, 5);
}
