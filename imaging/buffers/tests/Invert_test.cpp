// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Invert.h>

#include "BufferFixture.h"

#include <string>

namespace invert_test {

using namespace buffertest;

// One pixel layout to test. The number of masks is the number of samples in a pixel, so a pixel
// takes sampleBytes * masks.size() bytes: Cmyk48 has 2 * 4 = 8.
struct InvertCase {
  const char* name;
  SInt16 depth, format;
  int sampleBytes;
  std::vector<UInt16> masks;  // per sample of one pixel, 0 for a kept pad
};

// Each mask covers the bits a sample uses, not its storage: Crgb36 has 36 / 3 = 12 bits per
// sample, so 0x0FFF in a two-byte word. The names become test names, so they must be unique and
// hold only letters, digits and underscores.
const InvertCase kCases[] = {
    {"Grey8", 8, 0, 1, {0xFF}},
    {"Grey12", 12, 0, 2, {0x0FFF}},
    {"Grey14", 14, 0, 2, {0x3FFF}},
    {"Grey16", 16, 0, 2, {0xFFFF}},
    {"Zrgb24", 24, 2, 1, {0, 0xFF, 0xFF, 0xFF}},
    {"Crgb24", 24, 1, 1, {0xFF, 0xFF, 0xFF}},
    {"Lab24", 24, 8, 1, {0xFF, 0xFF, 0xFF}},
    {"Lch24", 24, 9, 1, {0xFF, 0xFF, 0xFF}},
    {"Crgb30", 30, 1, 2, {0x03FF, 0x03FF, 0x03FF}},
    {"Crgb36", 36, 1, 2, {0x0FFF, 0x0FFF, 0x0FFF}},
    {"Crgb42", 42, 1, 2, {0x3FFF, 0x3FFF, 0x3FFF}},
    {"Crgb48", 48, 1, 2, {0xFFFF, 0xFFFF, 0xFFFF}},
    {"Lab48", 48, 8, 2, {0xFFFF, 0xFFFF, 0xFFFF}},
    {"Cmyk32", 32, 7, 1, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"Cmyk48", 48, 7, 2, {0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF}},
    // Deep 0rgb pixels are four words; the pad word is kept.
    {"Zrgb36", 36, 2, 2, {0, 0x0FFF, 0x0FFF, 0x0FFF}},
    {"Zrgb48", 48, 2, 2, {0, 0xFFFF, 0xFFFF, 0xFFFF}},
};

class InvertLayouts : public ::testing::TestWithParam<InvertCase> {};

// Every sample inside the rectangle is xored with its mask, every other byte
// keeps its value. Widths 1 to 13 put the rows' ends at every place of the
// wide unit the rows are worked in.
TEST_P(InvertLayouts, InvertsExactlyTheRectangleSamples) {
  const InvertCase& c = GetParam();
  const int pixelBytes = c.sampleBytes * int(c.masks.size());
  for (SInt32 w = 1; w <= 13; ++w) {
    // The rectangle starts at column 1 and ends before column 14 at most, so row 0 and the columns
    // at both sides stay outside it and reveal a stray write.
    OwnedBuf b = MakeBuf(c.depth, c.format, 15, 3);
    ASSERT_TRUE(b);
    FillNoise(*b, unsigned(w));
    Snapshot want = Snap(*b);
    const LONGRECT r{1, 1, 1 + w, 3};
    for (SInt32 y = r.top; y < r.bottom; ++y)
      for (SInt32 x = r.left; x < r.right; ++x)
        for (std::size_t s = 0; s < c.masks.size(); ++s) {
          // For Crgb48, sample 1 of pixel 2 lies 2 * 6 + 1 * 2 = 14 bytes into its row.
          unsigned char* p = &want[0][y * b->rowBytes + x * pixelBytes + s * c.sampleBytes];
          if (c.sampleBytes == 1) *p ^= UInt8(c.masks[s]);
          else PutWord(p, Word(p) ^ c.masks[s]);
        }
    EXPECT_EQ(1, IPNotBWImage(b.get(), &r)) << "width " << w;
    ExpectSameBytes(want, *b);
  }
}

INSTANTIATE_TEST_SUITE_P(, InvertLayouts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A null rectangle stands for the whole buffer here. 0x0A ^ 0xFF is 0xF5, while the leading pad
// byte stays 0.
TEST(Invert, ZeroRgbPixelKeepsItsPadAtEveryWidth) {
  for (SInt32 w = 1; w <= 9; ++w) {
    OwnedBuf b = MakeBuf(24, 2, w, 1);
    for (SInt32 x = 0; x < w; ++x) std::memcpy(At(*b, 0, 4 * x), "\x00\x0A\x14\x1E", 4);
    EXPECT_EQ(1, IPNotBWImage(b.get(), nullptr));
    for (SInt32 x = 0; x < w; ++x)
      EXPECT_EQ(0, std::memcmp(At(*b, 0, 4 * x), "\x00\xF5\xEB\xE1", 4)) << w << ":" << x;
  }
}

// 0x0001 ^ 0x03FF is 0x03FE; flipping the whole word would give 0xFFFE.
TEST(Invert, ThirtyBitSampleStaysWithinTenBits) {
  OwnedBuf b = MakeBuf(30, 1, 1, 1);
  PutWord(At(*b, 0, 0), 0x0001);
  EXPECT_EQ(1, IPNotBWImage(b.get(), nullptr));
  EXPECT_EQ(0x03FE, Word(At(*b, 0, 0)));
}

TEST(Invert, RefusesUndefinedLayoutsAndChangesNothing) {
  ExpectRefusesLayouts({{24, 0}, {10, 0}, {24, 3}, {36, 3}, {40, 7}, {4, 0}},
                       [](IMAGEBUF* b) { return IPNotBWImage(b, nullptr); });
}

TEST(Invert, RefusesRectangleOutsideTheBuffer) {
  ExpectRefusesRectsOutside({8, 0}, IPNotBWImage);
}

// Bilevel: only the bits [left, right) flip, at any left edge and width.
TEST(Invert, BilevelFlipsExactlyTheRectangleBits) {
  const SInt32 kWidth = 300;
  for (SInt32 left = 0; left < 9; ++left) {
    // The last width puts the right edge at 291 for every left edge. That is three bits into a
    // byte, with nine pixels left over to catch an overrun.
    for (SInt32 w : {1, 2, 6, 7, 8, 9, 16, 23, 200, 291 - left}) {
      OwnedBuf b = MakeBuf(1, 0, kWidth, 2);
      FillNoise(*b, unsigned(left * 1000 + w));
      const Snapshot before = Snap(*b);
      const LONGRECT r{left, 1, left + w, 2};
      ASSERT_EQ(1, IPNotBWImage(b.get(), &r));
      const auto* now = reinterpret_cast<const unsigned char*>(b->planes[0]);
      for (SInt32 y = 0; y < 2; ++y)
        for (SInt32 x = 0; x < kWidth; ++x) {
          // Row 0 is compared too, and must not change. With left 7 and width 2, bits 7 and 8
          // flip, which lie in different bytes.
          const int flip = y == 1 && x >= left && x < left + w;
          ASSERT_EQ(Bit(before[0].data(), b->rowBytes, x, y) ^ flip, Bit(now, b->rowBytes, x, y))
              << "left " << left << " width " << w << " pixel " << x;
        }
    }
  }
}

}  // namespace invert_test
