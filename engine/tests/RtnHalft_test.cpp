// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows/RtnHalft.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

using Bytes = std::vector<UInt8>;

namespace {

// Checks the conversion of 8-bit lines to single-bit ones, by a fixed threshold or a halftone
// pattern, and the lookup of built-in patterns. A converter object pairs the prologue with its
// epilogue and turns one line per call; its state remembers the pattern row, so the order of calls
// matters. The map here leaves samples as they are.
std::array<UInt8, 256> Identity() {
  std::array<UInt8, 256> m{};
  std::iota(m.begin(), m.end(), 0);
  return m;
}

struct Converter {
  Converter(int polarity, int index, UInt8* pattern = nullptr, int size = 0)
      : state(SingleBitProcessPrologue(polarity, map.data(), index, pattern, size, &handle)) {}
  ~Converter() { SingleBitEpilogue(&handle, &state); }
  Bytes Line(const Bytes& in) {
    // The length is rounded up to whole bytes, so nine pixels take two. The 0xEE fill shows up if
    // a byte is left unwritten.
    Bytes out((in.size() + 7) / 8, 0xEE);
    SingleBitProcess(state, out.data(), in.data(), long(in.size()));
    return out;
  }
  // Members are initialised in the order declared, so map and handle must stay ahead of state,
  // whose initialiser passes both to the prologue.
  std::array<UInt8, 256> map = Identity();
  std::uintptr_t handle = 0;
  SingleBitState* state;
};

}  // namespace

struct LineCase {
  const char* name;
  int polarity, index;
  Bytes in, out;
};

class SingleBit : public ::testing::TestWithParam<LineCase> {};

TEST_P(SingleBit, Line) {
  const LineCase& c = GetParam();
  Converter conv(c.polarity, c.index);
  ASSERT_NE(conv.state, nullptr);
  EXPECT_EQ(conv.Line(c.in), c.out);
}

// A dark sample sets its bit, from the top down: 200, 10, 200 gives 0100 0000, or 0x40. Polarity 0
// flips the whole byte, the five unused bits included, hence 0xBF.
INSTANTIATE_TEST_SUITE_P(
    RtnHalft, SingleBit,
    ::testing::Values(LineCase{"LineArtNinePixels", 1, -1, Bytes(9, 0), {0xFF, 0x80}},
                      LineCase{"LineArtThreePixels", 1, -1, {200, 10, 200}, {0x40}},
                      LineCase{"InvertedIncludingTrailingBits", 0, -1, {200, 10, 200}, {0xBF}},
                      LineCase{"Pattern11FirstRow", 1, 11, Bytes(4, 120), {0x50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtnHalft, PatternRowsAdvancePerLineAndWrap) {
  Converter conv(1, 11);
  const Bytes line(4, 120);
  EXPECT_EQ(conv.Line(line), Bytes{0x50});
  EXPECT_EQ(conv.Line(line), Bytes{0xA0});
  EXPECT_EQ(conv.Line(line), Bytes{0x50});
}

TEST(RtnHalft, CallersPattern) {
  Bytes pattern = {100, 50, 10, 200};
  Converter conv(1, -1, pattern.data(), 2);
  ASSERT_NE(conv.state, nullptr);
  // The pattern repeats across the line, so row 0 compares 60 with 100, 50, 100. Only samples
  // below their threshold set a bit: 1, 0, 1.
  EXPECT_EQ(conv.Line({60, 60, 60}), Bytes{0x80 | 0x20});
  EXPECT_EQ(conv.Line({60, 60, 60}), Bytes{0x40});  // row 1: 10, 200
}

TEST(RtnHalft, CallersPatternSizeIsChecked) {
  // Large enough for size 17, so that size is refused for its value and not for want of data.
  Bytes pattern(17 * 17, 1);
  for (int size : {-1, 17, 255}) {
    Converter conv(1, -1, pattern.data(), size);
    EXPECT_EQ(conv.state, nullptr) << size;
  }
  Converter sixteen(1, -1, pattern.data(), 16);
  EXPECT_NE(sixteen.state, nullptr);
}

TEST(RtnHalft, BuiltInPatternFillsTheDownloadBlock) {
  Bytes block(40, 0);
  Converter conv(1, 4, block.data());
  ASSERT_NE(conv.state, nullptr);
  // With a built-in index the caller's buffer is written: the size first, then 6 · 6 = 36 pattern
  // bytes.
  EXPECT_EQ(block[0], 6);
  EXPECT_EQ(block[1], 36);
  EXPECT_EQ(block[36], 92);
  Bytes direct(36);
  EXPECT_EQ(GetHTPattern(direct.data(), 4), 6);
  EXPECT_TRUE(std::equal(direct.begin(), direct.end(), block.begin() + 1));
}

TEST(RtnHalft, Descriptors) {
  EXPECT_EQ(GetNumOfHTPattern(), 12);
  SInt16 out[5] = {};
  // Five are asked for, but from index 10 only 12 - 10 = 2 remain. The high byte is the index and
  // the low byte holds the two sides, so 0x0A33 is pattern 10, 3 by 3.
  EXPECT_EQ(GetHTPatStruct(out, 10, 5), 2);
  EXPECT_EQ(out[0], 0x0A33);
  EXPECT_EQ(out[1], 0x0B22);
  EXPECT_EQ(GetHTPatStruct(out, 0, 1), 1);
  EXPECT_EQ(out[0], 0x0088);
}
