// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Mirror.h>

#include "BufferFixture.h"

#include <string>

namespace mirror_test {

using namespace buffertest;

struct MirrorCase {
  const char* name;
  SInt16 depth, format;
  int pixelBytes;  // what is swapped as one pixel
};

const MirrorCase kCases[] = {
    {"Grey8", 8, 0, 1},     {"Grey12", 12, 0, 2},   {"Grey16", 16, 0, 2},
    {"Crgb24", 24, 1, 3},   {"Lab24", 24, 8, 3},    {"Crgb30", 30, 1, 6},
    {"Crgb48", 48, 1, 6},   {"Lab36", 36, 8, 6},    {"Cmyk32", 32, 7, 4},
    // Four-word pixels move whole: deep 0rgb and 12-bit CMYK.
    {"Zrgb36", 36, 2, 8},   {"Zrgb48", 48, 2, 8},   {"Cmyk48", 48, 7, 8},
};

class MirrorLayouts : public ::testing::TestWithParam<MirrorCase> {};

// Pixel j of each rectangle row trades places with pixel w - 1 - j; no other
// byte moves. Odd and even widths, narrow and wide, at a left edge inside
// the row.
TEST_P(MirrorLayouts, ReversesEachRowOfTheRectangle) {
  const MirrorCase& c = GetParam();
  for (SInt32 w : {1, 2, 5, 6, 15, 16, 17, 31, 38}) {
    OwnedBuf b = MakeBuf(c.depth, c.format, 40, 3);
    ASSERT_TRUE(b);
    FillNoise(*b, SInt32(w) + c.depth);
    const Snapshot before = Snap(*b);
    Snapshot want = before;
    const LONGRECT r{2, 1, 2 + w, 3};
    for (SInt32 y = r.top; y < r.bottom; ++y)
      for (SInt32 j = 0; j < w; ++j)
        std::memcpy(&want[0][y * b->rowBytes + (r.left + j) * c.pixelBytes],
                    &before[0][y * b->rowBytes + (r.right - 1 - j) * c.pixelBytes], c.pixelBytes);
    EXPECT_EQ(1, IPMirror(b.get(), &r)) << "width " << w;
    ExpectSameBytes(want, *b);
  }
}

INSTANTIATE_TEST_SUITE_P(, MirrorLayouts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mirror, WholeBufferTwiceIsTheIdentity) {
  OwnedBuf b = MakeBuf(24, 1, 11, 4);
  FillNoise(*b, 2);
  const Snapshot before = Snap(*b);
  EXPECT_EQ(1, IPMirror(b.get(), nullptr));
  EXPECT_NE(before, Snap(*b));
  EXPECT_EQ(1, IPMirror(b.get(), nullptr));
  ExpectSameBytes(before, *b);
}

TEST(Mirror, RefusesOtherLayoutsAndChangesNothing) {
  ExpectRefusesLayouts({{24, 0}, {24, 2}, {24, 9}, {10, 0}, {40, 7}, {64, 7}, {4, 0}},
                       [](IMAGEBUF* b) { return IPMirror(b, nullptr); });
}

TEST(Mirror, RefusesRectangleOutsideTheBuffer) {
  ExpectRefusesRectsOutside({8, 0}, IPMirror);
}

// Bilevel rows: exactly the bits [left, right) are reversed, whatever the
// left edge and width; the bits around them keep their values.
TEST(Mirror, BilevelReversesExactlyTheRectangleBits) {
  const SInt32 kWidth = 64;
  for (SInt32 left = 0; left < 10; ++left) {
    for (SInt32 w : {1, 2, 3, 7, 8, 9, 15, 16, 17, 20, 40, 54 - left}) {
      OwnedBuf b = MakeBuf(1, 0, kWidth, 2);
      FillNoise(*b, unsigned(left * 100 + w));
      const Snapshot before = Snap(*b);
      const LONGRECT r{left, 1, left + w, 2};
      ASSERT_EQ(1, IPMirror(b.get(), &r));
      const auto* now = reinterpret_cast<const unsigned char*>(b->planes[0]);
      for (SInt32 y = 0; y < 2; ++y)
        for (SInt32 x = 0; x < kWidth; ++x) {
          const bool inside = y == 1 && x >= left && x < left + w;
          const SInt32 from = inside ? 2 * left + w - 1 - x : x;
          ASSERT_EQ(Bit(before[0].data(), b->rowBytes, from, y), Bit(now, b->rowBytes, x, y))
              << "left " << left << " width " << w << " pixel " << x;
        }
    }
  }
}

TEST(Mirror, BilevelWholeRowsOfWidth8To40) {
  for (SInt32 w : {8, 16, 20, 40}) {
    IMAGEBUF b{};
    std::vector<char> row(8, 0);
    ASSERT_EQ(1, SetImageBuf(&b, 1, 0, 8, w, 1, row.data(), nullptr, nullptr));
    row[0] = char(0xC0);  // pixels 0 and 1
    ASSERT_EQ(1, IPMirror(&b, nullptr));
    for (SInt32 x = 0; x < 64; ++x)
      EXPECT_EQ(x == w - 1 || x == w - 2 ? 1 : 0, Bit(reinterpret_cast<unsigned char*>(row.data()), 8, x, 0))
          << "width " << w << " pixel " << x;
  }
}

}  // namespace mirror_test
