// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Fill.h>

#include "BufferFixture.h"

#include <string>

namespace fill_test {

using namespace buffertest;

// Host-order bytes of 16-bit samples.
std::vector<unsigned char> Words(std::initializer_list<UInt16> ws) {
  // Each sample takes two bytes, so the vector gets its full size before PutWord writes into it in
  // place: three samples give six bytes, with the second starting at index 2.
  std::vector<unsigned char> out(ws.size() * 2);
  std::size_t i = 0;
  for (UInt16 w : ws) PutWord(&out[2 * i++], w);
  return out;
}

// The outer size of pixel must match the number of planes in the layout, because the test indexes
// it by plane number. The length of an inner vector is the pixel's byte count in that plane, and
// the expected offsets are computed from it.
struct FillCase {
  const char* name;
  SInt16 depth, format;
  // What one pixel becomes in each plane, for values 0x1234, 0x0A56, 0x0B78.
  std::vector<std::vector<unsigned char>> pixel;
};

// The 8-bit layouts keep the low byte of a value, so 0x1234 becomes 0x34, while the deep ones
// store the whole 16-bit word.
const FillCase kCases[] = {
    {"Grey8", 8, 0, {{0x34}}},
    {"Grey8AnyFormat", 8, 1, {{0x34}}},
    {"Planar24", 24, 0, {{0x34}, {0x56}, {0x78}}},
    {"Crgb24", 24, 1, {{0x34, 0x56, 0x78}}},
    {"Zrgb24", 24, 2, {{0x00, 0x34, 0x56, 0x78}}},
    {"Crgb30", 30, 1, {Words({0x1234, 0x0A56, 0x0B78})}},
    {"Crgb48", 48, 1, {Words({0x1234, 0x0A56, 0x0B78})}},
    // Deep 0rgb keeps four 16-bit samples per pixel: the pad is written too.
    {"Zrgb36", 36, 2, {Words({0, 0x1234, 0x0A56, 0x0B78})}},
    {"Zrgb48", 48, 2, {Words({0, 0x1234, 0x0A56, 0x0B78})}},
};

class FillLayouts : public ::testing::TestWithParam<FillCase> {};

// The rectangle's pixels take the colour; every other byte of every plane,
// row padding included, keeps its value.
TEST_P(FillLayouts, FillsExactlyTheRectangle) {
  const FillCase& c = GetParam();
  // Columns 1 to 5 and rows 1 and 2 of a 7 by 4 buffer, which leaves an untouched pixel on all
  // four sides to catch a fill that runs over an edge.
  const LONGRECT sub{1, 1, 6, 3};
  // A null rectangle stands for the whole buffer. The cast gives both list elements the same type,
  // without which the braced list would not deduce.
  for (const LONGRECT* rect : {static_cast<const LONGRECT*>(nullptr), &sub}) {
    OwnedBuf b = MakeBuf(c.depth, c.format, 7, 4);
    ASSERT_TRUE(b);
    FillNoise(*b, 7);
    // Taken after the noise and then edited in place, so it turns from the old contents into the
    // expected result.
    Snapshot want = Snap(*b);
    const LONGRECT r = rect ? *rect : LONGRECT{0, 0, 7, 4};
    for (std::size_t p = 0; p < want.size(); ++p) {
      const auto& px = c.pixel[p];
      // The inner loop counts bytes, not pixels. For Zrgb24 the smaller rectangle starts 4 bytes
      // into the row and covers 5 * 4 = 20 bytes, with the modulo repeating the 4-byte pattern.
      for (SInt32 y = r.top; y < r.bottom; ++y)
        for (Size i = 0; i < Size(r.right - r.left) * Size(px.size()); ++i)
          want[p][y * b->rowBytes + r.left * px.size() + i] = px[i % px.size()];
    }
    // The fourth value, 0x9999, is in none of the expected pixels, so these layouts must ignore
    // it.
    EXPECT_EQ(1, IP2_IPFillBuffer(0x1234, 0x0A56, 0x0B78, 0x9999, b.get(), rect));
    ExpectSameBytes(want, *b);
  }
}

// GoogleTest needs unique, alphanumeric names here, so keep spaces and punctuation out of the case
// names.
INSTANTIATE_TEST_SUITE_P(, FillLayouts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fill, RefusesOtherLayoutsAndChangesNothing) {
  // Depths 24 and 36 are accepted in kCases with other formats, so the refusal has to look at the
  // pair and not at the depth alone.
  ExpectRefusesLayouts({{16, 0}, {12, 0}, {32, 7}, {24, 8}, {36, 8}, {4, 0}},
                       [](IMAGEBUF* b) { return IP2_IPFillBuffer(1, 2, 3, 4, b, nullptr); });
}

TEST(Fill, EightBitRectangleChangesSixBytes) {
  OwnedBuf b = MakeBuf(8, 0, 5, 4);
  // Starting from zero lets the count of nines below stand for the filled bytes: 3 columns by 2
  // rows make 6. The scan includes row padding.
  std::memset(b->planes[0], 0, Size(b->rowBytes) * b->height);
  const LONGRECT r{1, 1, 4, 3};
  EXPECT_EQ(1, IP2_IPFillBuffer(9, 0, 0, 0, b.get(), &r));
  int changed = 0;
  for (Size i = 0; i < Size(b->rowBytes) * b->height; ++i) changed += b->planes[0][i] == 9;
  EXPECT_EQ(6, changed);
}

TEST(Fill, RefusesRectangleOutsideTheBuffer) {
  ExpectRefusesRectsOutside({24, 1}, [](IMAGEBUF* b, const LONGRECT* r) {
    return IP2_IPFillBuffer(1, 2, 3, 0, b, r);
  });
}

TEST(Fill, EmptyRectangleWritesNothing) {
  OwnedBuf b = MakeBuf(8, 0, 5, 3);
  FillNoise(*b, 5);
  const Snapshot before = Snap(*b);
  // Left equals right while the rows still span 1 to 3. An empty area counts as success, not as a
  // refusal.
  const LONGRECT r{2, 1, 2, 3};
  EXPECT_EQ(1, IP2_IPFillBuffer(1, 2, 3, 0, b.get(), &r));
  ExpectSameBytes(before, *b);
}

TEST(Fill, FillBitsUsesTheThreeBytes) {
  OwnedBuf b = MakeBuf(24, 2, 3, 2);
  EXPECT_EQ(1, IPFillBits(0xAB, 0xCD, 0xEF, b.get(), nullptr));
  // The pad byte comes first and is written as zero, so the three colour bytes land at offsets 1
  // to 3 of each 4-byte pixel.
  const unsigned char want[] = {0, 0xAB, 0xCD, 0xEF};
  for (SInt32 y = 0; y < 2; ++y)
    for (SInt32 x = 0; x < 3; ++x)
      EXPECT_EQ(0, std::memcmp(want, At(*b, 0, y * b->rowBytes + 4 * x), 4));
}

TEST(Fill, ResolvesTheRowBytesRequestWithTheRectangle) {
  std::vector<char> memory(64, 0x55);
  IMAGEBUF b{};
  // The record starts with a request code instead of a stride and with zero width and height, so
  // the fill has to take the size from the rectangle: 5 pixels of 4 bytes are 20, already a
  // multiple of 4.
  ASSERT_EQ(1, SetImageBuf(&b, 24, 2, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr));
  const LONGRECT r{0, 0, 5, 2};
  EXPECT_EQ(1, IP2_IPFillBuffer(1, 2, 3, 0, &b, &r));
  EXPECT_EQ(20, b.rowBytes);
  EXPECT_EQ(5, b.width);
  EXPECT_EQ(2, b.height);
  // Two rows of 20 bytes end at index 39, which holds the last pixel's third colour value. Index
  // 40 must still have the initial 0x55.
  EXPECT_EQ(3, memory[39]);
  EXPECT_EQ(0x55, memory[40]);
}

// Bilevel: exactly the bits [left, right) of each row change, at any edge.
struct BitCase {
  SInt32 left, right;
  bool set;
};

TEST(Fill, BilevelTouchesExactlyTheRectangleBits) {
  // The edges cover a run inside one byte (2 to 5), whole bytes, one bit on each side of a byte
  // boundary (7 to 9), and partial bytes around full ones (5 to 19 is 3 bits, a byte, then 3
  // bits).
  const BitCase cases[] = {{2, 5, true},  {0, 8, true},   {8, 16, false}, {5, 19, true},
                           {3, 4, false}, {7, 9, true},   {1, 31, false}, {0, 40, true},
                           {9, 33, true}, {15, 16, false}};
  for (const BitCase& c : cases) {
    OwnedBuf b = MakeBuf(1, 0, 40, 3);
    FillNoise(*b, 9);
    const Snapshot before = Snap(*b);
    const LONGRECT r{c.left, 1, c.right, 3};
    EXPECT_EQ(1, IP2_IPFillBuffer(0, 0, c.set ? 7 : 0, 0, b.get(), &r));
    const auto* now = reinterpret_cast<const unsigned char*>(b->planes[0]);
    for (SInt32 y = 0; y < 3; ++y)
      for (SInt32 x = 0; x < 40; ++x) {
        // Row 0 lies above the rectangle, so all of its bits must come through unchanged.
        const bool inside = y >= 1 && x >= c.left && x < c.right;
        const int want = inside ? c.set : Bit(before[0].data(), b->rowBytes, x, y);
        ASSERT_EQ(want, Bit(now, b->rowBytes, x, y))
            << "rect " << c.left << ".." << c.right << " pixel " << x << "," << y;
      }
  }
}

TEST(Fill, BilevelSetsOnlyPixelsTwoToFour) {
  OwnedBuf b = MakeBuf(1, 0, 16, 1);
  std::memset(b->planes[0], 0, Size(b->rowBytes));
  const LONGRECT r{2, 0, 5, 1};
  EXPECT_EQ(1, IP2_IPFillBuffer(0, 0, 1, 0, b.get(), &r));
  // The leftmost pixel is the high bit, so pixels 2, 3 and 4 are 0x20 + 0x10 + 0x08 = 0x38.
  EXPECT_EQ(0x38, UInt8(b->planes[0][0]));
  EXPECT_EQ(0, b->planes[0][1]);
}

}  // namespace fill_test
