// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ToneFixture.h"

namespace brightnesscontrast_test {

using namespace tonetest;

// One table entry to check: the shape, the setting for the first channel, the entry's index and
// the expected level.
struct LineCase {
  SInt32 entries;
  SInt16 outBytes;
  SInt16 value;
  SInt32 index;
  SInt32 want;
};

// Builds a new table for each case and reads only the first channel; the other two are requested
// with setting 0. A failed ASSERT_EQ leaves this helper but not the test that called it.
void ExpectLineEntries(SInt32 (*build)(SInt16, SInt16, SInt16, SInt16, LUT*), const LineCase* cases,
                       std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    const LineCase& c = cases[k];
    OwnedLut lut = MakeLut(7, c.entries, c.outBytes);
    ASSERT_EQ(build(c.value, 0, 0, 7, lut.get()), 1);
    EXPECT_EQ(At(*lut, 0, c.index), c.want)
        << c.entries << "x" << c.outBytes << " value " << c.value << " entry " << c.index;
  }
}

// Intercepts are value/100 of half the input scale (128, 512, 2048, 8196,
// 32768); 8-bit outputs of deep tables drop the low input bits.
TEST(BrightnessContrast, BrightnessLinesPerShape) {
  // Many cases sit on either side of the entry where the line meets an end of the scale. For 1024
  // entries with byte outputs, entry 507 gives 507 + 512 = 1019 and 1019 >> 2 = 254, while entry
  // 508 gives 1020 >> 2 = 255.
  const LineCase cases[] = {
      {256, 1, 100, 0, 128},
      {256, 1, 100, 127, 255},
      {256, 1, 100, 255, 255},
      {256, 1, -100, 128, 0},
      {256, 1, -100, 129, 1},
      {256, 1, -100, 255, 127},
      // -4224 / 100 is -42.24, not -42: entry 43 is 0.76, truncated to 0.
      {256, 1, -33, 43, 0},
      {256, 1, -33, 44, 1},
      {256, 1, 33, 10, 52},
      {1024, 1, 100, 0, 128},
      {1024, 1, 100, 507, 254},
      {1024, 1, 100, 508, 255},
      {1024, 2, 50, 0, 256},
      {1024, 2, 50, 766, 1022},
      {1024, 2, 50, 767, 1023},
      {4096, 2, -50, 1024, 0},
      {4096, 2, -50, 1025, 1},
      {4096, 2, -50, 4095, 3071},
      {4096, 1, -50, 4095, 191},
      {16384, 2, 100, 0, 8196},
      {16384, 2, 100, 8186, 16382},
      {16384, 2, 100, 8187, 16383},
      {16384, 1, 100, 0, 128},
      {16384, 1, 100, 16383, 255},
      {65536, 1, 100, 0, 128},
      {65536, 2, 100, 0, 32768},
      {65536, 2, 100, 32766, 65534},
      {65536, 2, 100, 32767, 65535},
  };
  ExpectLineEntries(IPBrightness2Lut, cases, std::size(cases));
}

// Slope (c + 100) / 100; the line turns about 128, 512, 2048, 8196, 32768.
TEST(BrightnessContrast, ContrastLinesPerShape) {
  // An entry is centre + (i - centre) × slope, truncated. At contrast 50 and centre 128, entry 43
  // gives 0.5 and so 0, and entry 44 gives 2. At -100 the slope is 0 and the whole table holds the
  // centre.
  const LineCase cases[] = {
      {256, 1, -100, 0, 128},         {256, 1, -100, 255, 128},   {65536, 2, -100, 0, 32768},
      {65536, 2, -100, 65535, 32768}, {256, 1, 50, 43, 0},        {256, 1, 50, 44, 2},
      {256, 1, 50, 128, 128},         {256, 1, 50, 212, 254},     {256, 1, 50, 213, 255},
      {1024, 1, 50, 512, 128},        {4096, 2, 50, 683, 0},      {4096, 2, 50, 684, 2},
      {4096, 2, 50, 2048, 2048},      {4096, 2, 50, 3412, 4094},  {4096, 2, 50, 3413, 4095},
      {16384, 2, 50, 2732, 0},        {16384, 2, 50, 2733, 1},    {16384, 2, 50, 8196, 8196},
      {65536, 2, 50, 32768, 32768},   {65536, 1, 50, 32768, 128},
      // 121.6 + 8 × 0.05 is 122, but eight added steps of 0.05 come to just
      // below it: the running sum, not i × slope, makes the table.
      {256, 1, -95, 8, 121},
  };
  ExpectLineEntries(IPContrast2Lut, cases, std::size(cases));
}

// Settings past the working range clamp at the top of the scale; a line
// value beyond 16 bits never wraps round to 0.
TEST(BrightnessContrast, OutOfRangeSettingsClampInsteadOfWrapping) {
  // Each line value here leaves the output range before it is stored. Brightness 300 starts the
  // byte table at 384, which would become 128 if it were narrowed without a clamp.
  const LineCase brightness[] = {
      {16384, 2, 200, 16376, 16383},
      {16384, 2, 200, 16383, 16383},
      {256, 1, 300, 0, 255},
      {1024, 1, -300, 1023, 0},
  };
  ExpectLineEntries(IPBrightness2Lut, brightness, std::size(brightness));
  const LineCase contrast[] = {
      {16384, 2, 250, 16383, 16383},
      {4096, 1, 250, 4095, 255},
  };
  ExpectLineEntries(IPContrast2Lut, contrast, std::size(contrast));
}

TEST(BrightnessContrast, LineBuildersServeChannelsOneToThree) {
  OwnedLut lut = MakeLut(15, 256, 1);
  // Flag 8 alone asks only for the fourth channel, which the line builders ignore. The call still
  // succeeds, with no table written.
  EXPECT_EQ(IPBrightness2Lut(0, 0, 0, 8, lut.get()), 1);
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(Untouched(*lut, t));
  EXPECT_EQ(IPBrightness2Lut(10, 20, 30, 15, lut.get()), 1);
  // The intercepts 12.8, 25.6 and 38.4 are truncated, not rounded, and each channel takes its own
  // setting.
  EXPECT_EQ(At(*lut, 0, 0), 12);
  EXPECT_EQ(At(*lut, 1, 0), 25);
  EXPECT_EQ(At(*lut, 2, 0), 38);
  EXPECT_TRUE(Untouched(*lut, 3));

  unsigned char table[4096];
  std::memset(table, kMarker, sizeof table);
  // 2048 entries is not one of the nine shapes, so the builders must refuse before they write to
  // the table.
  LUT odd{};
  IP2_SetLut(&odd, table, nullptr, nullptr, nullptr, 2048, 1);
  EXPECT_EQ(IPBrightness2Lut(0, 0, 0, 1, &odd), 0);
  EXPECT_EQ(IPContrast2Lut(0, 0, 0, 1, &odd), 0);
  EXPECT_EQ(table[0], kMarker);
  EXPECT_EQ(IPBrightness2Lut(0, 0, 0, 1, nullptr), 0);
}

TEST(BrightnessContrast, BrightnessToGamma) {
  // Gamma is 100 × 4^(brightness / 100), truncated: 33 gives 158 and -75 gives 35.36, so 35.
  // Settings beyond 100 or -100 are held at those limits, hence 400 and 25.
  const struct {
    SInt16 brightness, gamma;
  } cases[] = {{0, 100},   {50, 200},  {-50, 50}, {100, 400}, {-100, 25},
               {101, 400}, {-101, 25}, {33, 158}, {-75, 35}};
  for (const auto& c : cases) EXPECT_EQ(Brightness2Gamma(c.brightness), c.gamma) << c.brightness;
}

TEST(BrightnessContrast, BrightnessAsGamma) {
  for (const Shape& s : kAllShapes) {
    OwnedLut lut = MakeLut(15, s);
    // Setting 0 means gamma 100, the identity. Flags 15 include the fourth table, which this
    // builder serves although the line builders above do not.
    ASSERT_EQ(IP2_IPBrightness2Lut(0, 0, 0, 0, 15, lut.get()), 1) << Name(s);
    for (int t = 0; t < 4; ++t) ExpectIdentity(*lut, t, s);
  }
  // Brightness 50 is gamma 200 on the requested channels.
  OwnedLut viaBrightness = MakeLut(15, 4096, 2), viaGamma = MakeLut(15, 4096, 2);
  ASSERT_EQ(IP2_IPBrightness2Lut(50, -50, 0, 0, 3, viaBrightness.get()), 1);
  ASSERT_EQ(IP2_IPGamma2Lut(200, 50, 0, 0, 3, viaGamma.get()), 1);
  EXPECT_EQ(Bytes(*viaBrightness, 0), Bytes(*viaGamma, 0));
  EXPECT_EQ(Bytes(*viaBrightness, 1), Bytes(*viaGamma, 1));
  EXPECT_TRUE(Untouched(*viaBrightness, 2));
}

// d = contrast × 140 levels; c = -50 gives -6999 (0.5 is added before
// truncation toward zero).
TEST(BrightnessContrast, ContrastMovesTheInnerPoints) {
  // The lists have room for five points; entries not named here are zero.
  const UPOINT shadow[5] = {{0, 0}, {16383, 16383}, {65535, 65535}};
  const UPOINT both[5] = {{0, 0}, {16383, 16383}, {49151, 49151}, {65535, 65535}};
  const UPOINT highlight[5] = {{0, 0}, {49151, 49151}, {65535, 65535}};
  struct Case {
    SInt16 type, contrast;
    const UPOINT* list;
    // A positive contrast of type 0 or 2 moves the output of a point and a negative one its input;
    // type 1 does the reverse. For type 1 at 50, the inputs 16383 and 49151 close in by 7000 to
    // 23383 and 42151. Type 5 moves nothing.
    UPOINT p1, p2;  // (output, input)
  } const cases[] = {
      {0, 50, shadow, {23383, 16383}, {65535, 65535}},
      {0, -50, shadow, {16383, 23382}, {65535, 65535}},
      {1, 50, both, {16383, 23383}, {49151, 42151}},
      {1, -50, both, {23382, 16383}, {42152, 49151}},
      {2, 50, highlight, {42151, 49151}, {65535, 65535}},
      {2, -50, highlight, {49151, 42152}, {65535, 65535}},
      {5, 50, both, {16383, 16383}, {49151, 49151}},
      // Beyond the working range the levels stop at the ends of the scale.
      {0, 1000, shadow, {65535, 16383}, {65535, 65535}},
      {1, 1000, both, {16383, 65535}, {49151, 0}},
  };
  for (const auto& c : cases) {
    // Contrast2Points edits the list in place, so each case works on a copy and the shared
    // starting lists stay intact.
    UPOINT list[5];
    std::memcpy(list, c.list, sizeof list);
    Contrast2Points(c.type, c.contrast, list);
    EXPECT_EQ(list[1].output, c.p1.output) << c.type << " " << c.contrast;
    EXPECT_EQ(list[1].input, c.p1.input) << c.type << " " << c.contrast;
    EXPECT_EQ(list[2].output, c.p2.output) << c.type << " " << c.contrast;
    EXPECT_EQ(list[2].input, c.p2.input) << c.type << " " << c.contrast;
  }
}

TEST(BrightnessContrast, ContrastAsCurve) {
  for (SInt16 type : {0, 1, 2, 7}) {
    OwnedLut lut = MakeLut(15, 1024, 2);
    ASSERT_EQ(IP2_IPContrast2Lut(type, 0, 0, 0, 0, 15, lut.get()), 1) << type;
    for (int t = 0; t < 4; ++t) ExpectIdentity(*lut, t, kAllShapes[2]);
  }
  // Points are written as (output, input). The inner two are the ones that contrast 50 of type 1
  // produces in the test above, so the table must match a smooth curve drawn through them.
  const UPOINT steeper[] = {{0, 0}, {16383, 23383}, {49151, 42151}, {65535, 65535}, {0, 0}};
  OwnedLut lut = MakeLut(15, 256, 1), want = MakeLut(15, 256, 1);
  ASSERT_EQ(IP2_IPContrast2Lut(1, 50, 0, 0, 0, 5, lut.get()), 1);
  ASSERT_EQ(IP2_IPPts2Lut(kCurveSmooth, 5, steeper, nullptr, steeper, nullptr, want.get()), 1);
  EXPECT_EQ(Bytes(*lut, 0), Bytes(*want, 0));
  EXPECT_EQ(Bytes(*lut, 2), Bytes(*want, 2));
  EXPECT_EQ(At(*lut, 0, 64), 32);
  EXPECT_TRUE(Untouched(*lut, 1));
  EXPECT_EQ(IP2_IPContrast2Lut(1, 50, 0, 0, 0, 5, nullptr), 0);
}

// ---- Automatic gradation ---------------------------------------------------------

struct BufDeleter {
  // Buffers from NewImageBuf go back through DisposImageBuf. The unique_ptr skips this call when
  // it holds null.
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
using OwnedBuf = std::unique_ptr<IMAGEBUF, BufDeleter>;

// Every pixel's samples set to `samples` (one per sample of the layout).
OwnedBuf FilledBuf(SInt16 depth, SInt16 format, SInt32 w, SInt32 h,
                   std::initializer_list<UInt16> samples) {
  OwnedBuf b(NewImageBuf(depth, format, kRowBytesRequest4, w, h));
  // Depths above 8 store a sample in a 16-bit word, except 24, which is three bytes. A 12-bit
  // single-sample image therefore takes two bytes per pixel.
  const bool words = depth > 8 && depth != 24;
  for (SInt32 y = 0; y < h; ++y) {
    // Each row starts from rowBytes, because rows may be padded and the end of one need not be the
    // start of the next.
    auto* p = reinterpret_cast<unsigned char*>(b->planes[0]) + Size(y) * b->rowBytes;
    for (SInt32 x = 0; x < w; ++x)
      for (UInt16 s : samples) {
        if (words) {
          std::memcpy(p, &s, 2);
          p += 2;
        } else {
          *p++ = UInt8(s);
        }
      }
  }
  return b;
}

// mean 64 of 255: g = ln(64/255) / ln(0.5) = 1.99435, gamma 199; the
// middle point 65535 × (32767/65535)^(1/g) = 46294.
TEST(BrightnessContrast, AutoGradationMapsTheMeanToMidLevel) {
  // `samples` lists one pixel and `channel` is a flag value, so 2 picks the 64 in the first case.
  // The Lab case asks for channel 4, yet the expected gamma follows from its first sample, 16384,
  // and not from the 9s.
  struct Case {
    SInt16 depth, format;
    std::initializer_list<UInt16> samples;
    SInt16 channel;
    SInt16 gamma;
    UInt16 middle;  // output of the middle point of three
  } const cases[] = {
      {24, kIBFormatcrgb, {0, 64, 255}, 2, 199, 46294},
      {8, kIBFormatRGB, {64}, 1, 199, 46294},
      // ln(1024/4095) / ln(0.5) = 1.99965: the maximum follows the sample bits.
      {12, kIBFormatRGB, {1024}, 1, 199, 46337},
      {48, kIBFormatLAB, {16384, 9, 9}, 4, 199, 46339},
  };
  for (const auto& c : cases) {
    OwnedBuf buf = FilledBuf(c.depth, c.format, 5, 3, c.samples);
    UPOINT points[3] = {};
    SInt16 gamma = 0;
    ASSERT_EQ(AutoGradation(buf.get(), c.channel, 3, points, &gamma), 1) << c.depth;
    // Gamma is 100 × g truncated, so 199.435 and 199.965 both give 199. The middle point still
    // differs between these cases because it uses the unrounded g.
    EXPECT_EQ(gamma, c.gamma) << c.depth;
    EXPECT_EQ(points[0].input, 0);
    EXPECT_EQ(points[0].output, 0);
    EXPECT_EQ(points[1].input, 32767);
    EXPECT_EQ(points[1].output, c.middle) << c.depth;
    EXPECT_EQ(points[2].input, 65535);
    EXPECT_EQ(points[2].output, 65535);
  }
}

// 80000 samples of 60000 in a row sum past 32 bits: g = ln(60000/65535) /
// ln(0.5) = 0.1273, gamma 12.
TEST(BrightnessContrast, AutoGradationSumsWideRowsWithoutWrapping) {
  // One row adds up to 4800000000. Kept in 32 bits this would wrap to 505032704, a mean of about
  // 6313 instead of 60000.
  OwnedBuf buf = FilledBuf(48, kIBFormatcrgb, 80000, 2, {60000, 0, 0});
  UPOINT points[3];
  SInt16 gamma = 0;
  ASSERT_EQ(AutoGradation(buf.get(), 1, 3, points, &gamma), 1);
  EXPECT_EQ(gamma, 12);
  EXPECT_EQ(points[1].output, 282);
}

TEST(BrightnessContrast, AutoGradationMeasuresTheRegion) {
  OwnedBuf buf = FilledBuf(8, kIBFormatRGB, 6, 4, {200});
  for (SInt32 y = 1; y < 3; ++y)
    for (SInt32 x = 1; x < 4; ++x) buf->planes[0][y * buf->rowBytes + x] = 64;
  // Left and top are inclusive, right and bottom exclusive, so this covers exactly the 3 x 2
  // pixels just set to 64.
  const LONGRECT inner = {1, 1, 4, 3};
  // With two points only the ends of the scale are returned, and the measured curve shows in gamma
  // alone.
  UPOINT points[2];
  SInt16 gamma = 0;
  ASSERT_EQ(IP2_IPAutoGrad(buf.get(), &inner, 1, 2, points, &gamma), 1);
  EXPECT_EQ(gamma, 199);
  // The whole buffer: mean (18 × 200 + 6 × 64) / 24 = 166, g = 0.6193.
  ASSERT_EQ(IP2_IPAutoGrad(buf.get(), nullptr, 1, 2, points, &gamma), 1);
  EXPECT_EQ(gamma, 61);
  EXPECT_EQ(points[1].input, 65535);
  EXPECT_EQ(points[1].output, 65535);
}

TEST(BrightnessContrast, AutoGradationRefusals) {
  // One buffer serves three purposes: its channels are all black, mid-level and all white. A mean
  // of 0 has no logarithm and a full-scale mean gives g = 0, so neither end can yield a curve.
  OwnedBuf crgb = FilledBuf(24, kIBFormatcrgb, 4, 4, {0, 64, 255});
  OwnedBuf planar(NewImageBuf(24, kIBFormatRGB, kRowBytesRequest4, 4, 4));
  OwnedBuf bilevel(NewImageBuf(1, kIBFormatRGB, kRowBytesRequest4, 16, 4));
  OwnedBuf cmyk(NewImageBuf(32, kIBFormatCMYK, kRowBytesRequest4, 4, 4));
  // `outside` passes the width of 4 by one column, `onePixel` is a valid rectangle with too little
  // to measure, and `empty` has equal left and right edges.
  const LONGRECT outside = {2, 2, 5, 4}, onePixel = {1, 1, 2, 2}, empty = {1, 1, 1, 3};
  struct Case {
    const char* why;
    const IMAGEBUF* buf;
    const LONGRECT* rect;
    SInt16 channel, count;
  } const cases[] = {
      {"nine points", crgb.get(), nullptr, 2, 9},     {"one point", crgb.get(), nullptr, 2, 1},
      {"all black", crgb.get(), nullptr, 1, 3},       {"all white", crgb.get(), nullptr, 4, 3},
      {"single pixel", crgb.get(), &onePixel, 2, 3},  {"empty region", crgb.get(), &empty, 2, 3},
      {"region outside", crgb.get(), &outside, 2, 3}, {"planar", planar.get(), nullptr, 1, 3},
      {"bilevel", bilevel.get(), nullptr, 1, 3},      {"cmyk", cmyk.get(), nullptr, 1, 3},
      {"no buffer", nullptr, nullptr, 1, 3},
  };
  for (const auto& c : cases) {
    // Nine entries, so that even the refused count of nine would fit. Only the first holds the
    // marker 7, and it is the one checked below.
    UPOINT points[9] = {{7, 7}};
    SInt16 gamma = 7;
    EXPECT_EQ(IP2_IPAutoGrad(c.buf, c.rect, c.channel, c.count, points, &gamma), 0) << c.why;
    EXPECT_EQ(gamma, 7) << c.why;
    EXPECT_EQ(points[0].output, 7) << c.why;
  }
  // Planar RGB handed straight to the measurement is refused there too.
  UPOINT points[3];
  SInt16 gamma;
  EXPECT_EQ(AutoGradation(planar.get(), 1, 3, points, &gamma), 0);
  // A missing point list is refused although the buffer and channel are usable.
  EXPECT_EQ(AutoGradation(crgb.get(), 2, 3, nullptr, &gamma), 0);
}

}  // namespace brightnesscontrast_test
