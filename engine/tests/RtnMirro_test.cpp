// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows/RtnMirro.h"

#include <gtest/gtest.h>

#include <vector>

using Bytes = std::vector<UInt8>;

// Runs small images through an in-place mirror and compares the whole buffer, padding included,
// with the expected bytes; the table used for reversing bits is checked apart. The type decides
// which units change places: single bits, grey samples, whole colour pixels, or the samples within
// each colour's sub-line.
struct MirrorCase {
  const char* name;
  int type, depth;
  long pixels, bytesPerLine, lines;
  Bytes in, out;
};

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(Mirror, Lines) {
  const MirrorCase& c = GetParam();
  Bytes b = c.in;
  MirrorImage(c.type, c.depth, c.pixels, c.bytesPerLine, c.lines, b.data());
  EXPECT_EQ(b, c.out);
}

// Single-bit lines are reversed over whole bytes. With 12 pixels, 0x80 0x1F is 1000 0000 0001 1111
// and becomes 1111 1000 0000 0001, so the four unused bits end up in front.
INSTANTIATE_TEST_SUITE_P(
    RtnMirro, Mirror,
    ::testing::Values(
        MirrorCase{"SingleBit12Pixels", 0, 1, 12, 2, 1, {0xF0, 0x0F}, {0xF0, 0x0F}},
        MirrorCase{"SingleBitTrailingBitsMoveFirst", 0, 1, 12, 2, 1, {0x80, 0x1F}, {0xF8, 0x01}},
        MirrorCase{"Grey16Bit", 1, 16, 3, 6, 1, {0, 1, 0, 2, 0, 3}, {0, 3, 0, 2, 0, 1}},
        MirrorCase{"GreyTwoLinesWithPadding", 1, 8, 3, 4, 2, {1, 2, 3, 9, 4, 5, 6, 9}, {3, 2, 1, 9, 6, 5, 4, 9}},
        MirrorCase{"RGBPixelsStayWhole", 3, 8, 2, 6, 1, {1, 2, 3, 4, 5, 6}, {4, 5, 6, 1, 2, 3}},
        MirrorCase{"TaggedSubLines", 2, 8, 2, 12, 1, {'R', 0, 1, 2, 'G', 0, 3, 4, 'B', 0, 5, 6},
                   {'R', 0, 2, 1, 'G', 0, 4, 3, 'B', 0, 6, 5}},
        MirrorCase{"PlanarSubLines", 4, 8, 2, 6, 1, {1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}},
        MirrorCase{"UnknownTypeDoesNothing", 5, 8, 2, 2, 1, {1, 2}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtnMirro, BitReversal) {
  EXPECT_EQ(mirrorByte[0x01], 0x80);
  // 0011 0101 read backwards is 1010 1100.
  EXPECT_EQ(mirrorByte[0x35], 0xAC);
}
