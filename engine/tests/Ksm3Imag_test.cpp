// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceModel.h"

#include "Windows/RtnMem.h"

using namespace enginetest;
using simscanner::PatternSample;

namespace {

constexpr UInt32 kPixels = 10, kLines = 12;

// The page as the caller should receive it, computed from the test page
// alone: 8-bit samples, deeper samples scaled to the depth as big-endian
// words, single-bit lines packed from the top bit.
struct Reference {
  UInt16 channel, depth;
  bool engineSingleBit = false;
  bool evenOdd = false;

  UInt32 Sample(UInt32 x, UInt32 y, int c) const {
    if (!evenOdd || x == 0) return Scaled(PatternSample(x, y, c));
    // Even/odd sensors: each pixel is the mean of itself and its left neighbour.
    return (Scaled(PatternSample(x - 1, y, c)) + Scaled(PatternSample(x, y, c))) / 2;
  }
  UInt32 Scaled(UInt32 v8) const { return depth > 8 ? v8 * ((1u << depth) - 1) / 255 : v8; }

  std::vector<UInt8> Page(UInt32 pixels, UInt32 lines) const {
    const int channels = channel == 14 ? 3 : 1;
    if (!evenOdd) return simscanner::TestPage(pixels, lines, channels, depth, engineSingleBit);
    std::vector<UInt8> page;
    for (UInt32 y = 0; y < lines; ++y)
      for (UInt32 x = 0; x < pixels; ++x)
        for (int c = 0; c < channels; ++c) {
          const UInt32 v = Sample(x, y, c);
          if (depth > 8) page.push_back(UInt8(v >> 8));
          page.push_back(UInt8(v));
        }
    return page;
  }
};

struct FormatCase {
  const char* name;
  UInt16 channel, depth;
  UInt8 colourFormat;
  bool evenOdd;
  UInt8 singleBitModes;
  UInt16 samples;
  UInt32 each;  // lines per request
  UInt8 redLead = 0;
  UInt32 pixels = kPixels;
};

class Delivery : public DeviceModelTest, public ::testing::WithParamInterface<FormatCase> {};


// At 400 dots per inch of a 1600 base the colour rows lie 4, 2 and 0 lines
// apart and even/odd rows 1 line: the engine must realign every one.
TEST_P(Delivery, LinesMatchThePage) {
  const FormatCase& c = GetParam();
  simscanner::Config config;
  config.colourFormat = c.colourFormat;
  config.evenOdd = c.evenOdd;
  config.singleBitModes = c.singleBitModes;
  config.redLead = c.redLead;
  CKsdScanner* m = Model(config);
  if (c.samples > 1) {
    IMAGE_SAMPLE_LINES s{};
    s.header.function = 21;
    s.count = SInt16(c.samples);
    m->KsdEntry(&s);
    ASSERT_EQ(s.header.result, 1);
  }
  stScannerAttri r = Record(c.channel, c.depth, 400, c.pixels, kLines);
  ASSERT_EQ(Start(&r), 1);
  const Reference ref{c.channel, c.depth, c.depth == 1 && c.singleBitModes == 0, c.evenOdd};
  const std::vector<UInt8> expected = ref.Page(c.pixels, kLines);
  ASSERT_EQ(r.lineCount, SInt16(kLines));
  EXPECT_EQ(r.lineWidth, SInt16(c.depth == 1 ? (c.pixels + 7) / 8 : c.pixels));
  const std::vector<UInt8> got = ReadAll(r, expected.size() / kLines, c.each);
  EXPECT_EQ(lastResult_, 1);
  EXPECT_EQ(got, expected);
  // The scan is over: another request finds none.
  std::vector<UInt8> more(64);
  stGetImage g{{4, 0, 0}, more.data(), 1, 0, 0};
  m->KsdEntry(&g);
  EXPECT_EQ(g.header.result, -1003);
}

INSTANTIATE_TEST_SUITE_P(
    Ksm3Imag, Delivery,
    ::testing::Values(FormatCase{"Grey8", 1, 8, 1, false, 3, 1, 2}, FormatCase{"Grey16", 1, 16, 1, false, 3, 1, 4},
                      FormatCase{"Grey12", 1, 12, 1, false, 3, 1, 6}, FormatCase{"Colour8", 14, 8, 1, false, 3, 1, 2},
                      FormatCase{"Colour16", 14, 16, 1, false, 3, 1, 3},
                      // Rows long enough for the whole stretches the colours are
                      // put together in, and a tail after them.
                      FormatCase{"Colour8Wide", 14, 8, 1, false, 3, 1, 3, 0, 38},
                      FormatCase{"Colour16Wide", 14, 16, 1, false, 3, 1, 3, 0, 38},
                      FormatCase{"LineSequential8", 14, 8, 3, false, 3, 1, 2},
                      FormatCase{"LineSequential16", 14, 16, 3, false, 3, 1, 5},
                      // Red sub-lines two lines ahead: each read leaves red ones over.
                      FormatCase{"LineSequentialOutOfStep", 14, 8, 3, false, 3, 1, 1, 2},
                      FormatCase{"LineSequentialOutOfStep16", 14, 16, 3, false, 3, 1, 3, 5},
                      FormatCase{"DeviceLineArt", 1, 1, 1, false, 3, 1, 2},
                      FormatCase{"EngineLineArt", 1, 1, 1, false, 0, 1, 2},
                      FormatCase{"EvenOddGrey", 1, 8, 1, true, 3, 1, 2},
                      FormatCase{"EvenOddColour", 14, 8, 1, true, 3, 1, 4},
                      FormatCase{"TwoSamplesGrey", 1, 8, 1, false, 3, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

using Ksm3ImagTest = DeviceModelTest;

TEST_F(Ksm3ImagTest, GetImageWithoutAScanOrDestination) {
  CKsdScanner* m = Model();
  std::vector<UInt8> b(16);
  stGetImage g{{4, 0, 0}, b.data(), 1, 0, 0};
  m->KsdEntry(&g);
  EXPECT_EQ(g.header.result, -1003);
  stScannerAttri r = Record(1, 8, 400, kPixels, kLines);
  ASSERT_EQ(Start(&r), 1);
  stGetImage none{{4, 0, 0}, nullptr, 1, 0, 0};
  m->KsdEntry(&none);
  EXPECT_EQ(none.header.result, -1003);
}

TEST_F(Ksm3ImagTest, AbortEndsTheTransferAndTheScan) {
  CKsdScanner* m = Model();
  stScannerAttri r = Record(14, 8, 400, kPixels, kLines);
  ASSERT_EQ(Start(&r), 1);
  std::vector<UInt8> b(30);
  stGetImage g{{4, 0, 0}, b.data(), 1, 0, 0};
  m->KsdEntry(&g);
  ASSERT_EQ(g.header.result, 1);
  EXPECT_EQ(g.linesRemaining, SInt32(kLines - 1));
  scanner_->ClearRecording();
  stAbort a{{5, 0, 0}};
  m->KsdEntry(&a);
  EXPECT_EQ(a.header.result, 1);
  ASSERT_FALSE(scanner_->Recording().empty());
  EXPECT_EQ(scanner_->Recording()[0].bRequest, 0x26);  // READ of length 0
  m->KsdEntry(&g);
  EXPECT_EQ(g.header.result, -1003);
}

TEST_F(Ksm3ImagTest, ReadErrorIsTheCommandsCode) {
  CKsdScanner* m = Model();
  stScannerAttri r = Record(1, 8, 400, kPixels, kLines);
  ASSERT_EQ(Start(&r), 1);
  scanner_->InjectFault({simscanner::FaultKind::CheckCondition, 1, 0, 0, 0x3A, 0x00});
  std::vector<UInt8> b(kPixels * kLines);
  stGetImage g{{4, 0, 0}, b.data(), kLines, 0, 0};
  m->KsdEntry(&g);
  EXPECT_LT(g.header.result, 0);
  EXPECT_NE(g.header.result, 1);
}

// Resampled scans go through the interpolator: 900 dots per inch reads a
// window of 800 and stretches every line and column.
TEST_F(Ksm3ImagTest, ResampledScanDeliversEveryLine) {
  Model();
  stScannerAttri r = Record(1, 8, 900, 18, 9);
  ASSERT_EQ(Start(&r), 1);
  EXPECT_EQ(GetWord(&scanner_->Window()[10]), 800);
  const std::size_t bpl = std::size_t(r.lineWidth) + (r.lineWidth & 1);
  const std::vector<UInt8> got = ReadAll(r, bpl, 4);
  EXPECT_EQ(lastResult_, 1);
  EXPECT_EQ(got.size(), bpl * std::size_t(r.lineCount));
}

}  // namespace
