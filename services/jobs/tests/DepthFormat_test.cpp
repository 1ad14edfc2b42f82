// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/SettingsBlocks.h>

#include <gtest/gtest.h>

namespace {

// Checks the conversion between the image type and bits per channel kept in a settings block and
// the depth and format of an image, in both directions. Tables of cases drive the plain
// conversions, and a last test runs them through a block. The two directions are not exact
// inverses: types 4 and 7 at 8 bits both give depth 8, format 1, which leads back to type 4 only.
struct TypeCase {
  SInt16 type, bits, depth, format;
};

TEST(DepthFormat, ImageTypesGiveTheirDepthAndFormat) {
  // Depth is the bits per channel times the channels: type 3 at 16 bits gives 48, type 5 at 8 bits
  // gives 32.
  const TypeCase cases[] = {{0, 1, 1, 0},  {1, 1, 1, 1},  {2, 12, 12, 0}, {3, 8, 24, 1}, {3, 16, 48, 1},
                            {4, 8, 8, 1},  {7, 8, 8, 1},  {5, 8, 32, 7},  {6, 16, 48, 8}, {8, 10, 30, 9}};
  for (const TypeCase& c : cases) {
    SInt16 depth = -1, format = -1;
    EXPECT_EQ(UISB2IPDepthFormat(c.bits, c.type, &depth, &format), 1);
    EXPECT_EQ(depth, c.depth) << "type " << c.type;
    EXPECT_EQ(format, c.format) << "type " << c.type;
  }
  SInt16 depth = -1, format = -1;
  EXPECT_EQ(UISB2IPDepthFormat(8, 9, &depth, &format), 0);
  EXPECT_EQ(depth, -1);
}

struct DepthCase {
  SInt16 depth, format;
  SInt16 result, bits, type;  // -1: left as it was
};

TEST(DepthFormat, DepthsAndFormatsGiveTheirImageType) {
  // A result of 0 does not mean untouched outputs: 24/7 still sets the bits to 8, and 12/0 sets
  // both values.
  const DepthCase cases[] = {
      {1, 0, 1, 1, 0},    {1, 1, 1, 1, 1},    {8, 0, 1, 8, 2},    {8, 1, 1, 8, 4},    {24, 2, 1, 8, 3},
      {36, 8, 1, 12, 6},  {42, 9, 1, 14, 8},  {32, 2, 1, 8, 3},   {64, 7, 1, 16, 5},  {48, 1, 1, 16, 3},
      {48, 7, 1, 12, 5},  {48, 8, 1, 16, 6},  {48, 9, 1, 16, 8},  {24, 7, 0, 8, -1},  {40, 1, 0, 10, -1},
      {12, 0, 0, 12, 2},  {12, 1, 0, 12, -1}, {48, 2, 0, -1, -1}, {16, 0, 0, -1, -1},
  };
  for (const DepthCase& c : cases) {
    SInt16 bits = -1, type = -1;
    EXPECT_EQ(IPDepthFormat2UISB(c.depth, c.format, &bits, &type), c.result) << c.depth << "/" << c.format;
    EXPECT_EQ(bits, c.bits) << c.depth << "/" << c.format;
    EXPECT_EQ(type, c.type) << c.depth << "/" << c.format;
  }
}

TEST(DepthFormat, SettingsPairsReadAndWriteTheBlock) {
  UISB s{};
  s.setS16(uisb::kImageType, 6);
  s.setS16(uisb::kBitsPerChannel, 16);
  SInt16 depth = 0, format = 0;
  EXPECT_EQ(SettingBlocks2IPDepthFormat(&s, nullptr, &depth, &format), 1);
  EXPECT_EQ(depth, 48);
  EXPECT_EQ(format, 8);
  // Depth 8 with format 0 replaces the stored type 6 and 16 bits by type 2 and 8 bits.
  EXPECT_EQ(IPDepthFormat2SettingBlocks(&s, nullptr, 8, 0), 1);
  EXPECT_EQ(s.s16(uisb::kImageType), 2);
  EXPECT_EQ(s.s16(uisb::kBitsPerChannel), 8);
  EXPECT_EQ(SettingBlocks2IPDepthFormat(nullptr, nullptr, &depth, &format), 0);
  EXPECT_EQ(IPDepthFormat2SettingBlocks(nullptr, nullptr, 8, 0), 0);
}

}  // namespace
