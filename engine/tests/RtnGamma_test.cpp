// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows/RtnGamma.h"
#include "Windows/RtnMem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how gamma tables are filled, resized and reduced to 14 bits, one plane at a time. The
// helper sizes a byte vector, fills it with 0xCC so that entries left unwritten stand out, and
// returns a table pointing into it. The vector must therefore outlive the table and not be resized
// while the table is in use.
GammaTable Plane(std::vector<UInt8>& t, UInt32 entries, UInt16 width) {
  t.assign(std::size_t(entries) * width, 0xCC);
  return GammaTable{entries, width, 1, {t.data(), nullptr, nullptr}};
}

}  // namespace

TEST(RtnGamma, LinearTables) {
  std::vector<UInt8> t;
  GammaTable g = Plane(t, 1024, 1);
  GetLinearGamma(&g);
  // With 1024 entries for 256 values, entry i holds i / 4: entries 0 to 3 give 0, and entry 4 is
  // the first to give 1.
  EXPECT_EQ(std::vector<UInt8>(t.begin(), t.begin() + 6), (std::vector<UInt8>{0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(t[1023], 255);
  g = Plane(t, 4096, 2);
  GetLinearGamma(&g);
  EXPECT_EQ(GetWord(&t[2 * 4095]), 4095);
}

struct ExpandCase {
  const char* name;
  UInt32 srcEntries;
  UInt16 srcWidth;
  UInt32 dstEntries;
  UInt16 dstWidth;
  UInt32 index;
  UInt32 expected;
};

class Expand : public ::testing::TestWithParam<ExpandCase> {};

// Source tables hold entry i = (i * 7) mod 256 (bytes) or i * 3 (words).
TEST_P(Expand, Entry) {
  const ExpandCase& c = GetParam();
  std::vector<UInt8> s, d;
  GammaTable src = Plane(s, c.srcEntries, c.srcWidth);
  // Byte entries 2 and 3 hold 14 and 21, the pair the blends below work on. Entry 37 is the first
  // to wrap: 259 - 256 = 3.
  for (UInt32 i = 0; i < c.srcEntries; ++i) PutSample(s.data(), i, c.srcWidth, c.srcWidth == 1 ? i * 7 % 256 : i * 3);
  GammaTable dst = Plane(d, c.dstEntries, c.dstWidth);
  ExpandGamma(&dst, &src);
  EXPECT_EQ(GetSample(d.data(), c.index, c.dstWidth), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RtnGamma, Expand,
    ::testing::Values(
        // 256 bytes to 65536 words: entry 256k + 255 = source k × 257.
        ExpandCase{"ByteToWordGroupEnd", 256, 1, 65536, 2, 256 * 3 + 255, 21 * 257},
        // Inside a group: ((g−1−j)·a + (j+1)·b)/g widened; a = 14, b = 21, g = 4, j = 1.
        ExpandCase{"ByteToWordBlend", 256, 1, 1024, 2, 4 * 3 + 1, 4 * ((2 * 14 + 2 * 21) / 4) + ((2 * 14 + 2 * 21) / 4) / 64},
        ExpandCase{"ByteToByteBlend", 256, 1, 1024, 1, 4 * 3, (3 * 14 + 21) / 4},
        ExpandCase{"FirstGroupBlendsWithItself", 256, 1, 1024, 1, 0, 0},
        ExpandCase{"ByteToWordSameCount", 256, 1, 256, 2, 9, 63},
        ExpandCase{"WordToWordCopy", 4096, 2, 1024, 2, 1000, 3000},
        ExpandCase{"ByteCopyOfLarger", 1024, 1, 256, 1, 37, 37 * 7 % 256}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtnGamma, WordToByteLeavesTheDestination) {
  std::vector<UInt8> s, d;
  GammaTable src = Plane(s, 256, 2), dst = Plane(d, 256, 1);
  ExpandGamma(&dst, &src);
  EXPECT_EQ(d[10], 0xCC);
}

TEST(RtnGamma, MissingSourcePlaneGivesLinear) {
  std::vector<UInt8> d;
  GammaTable dst = Plane(d, 256, 1);
  // No planes and null pointers: the destination gets a straight ramp instead, so entry 77 holds
  // 77.
  GammaTable src{256, 1, 0, {nullptr, nullptr, nullptr}};
  ExpandGamma(&dst, &src);
  EXPECT_EQ(d[77], 77);
}

TEST(RtnGamma, To14Bits) {
  std::vector<UInt8> s, d;
  GammaTable src = Plane(s, 65536, 2), dst = Plane(d, 16384, 2);
  for (UInt32 i = 0; i < 65536; ++i) PutWord(&s[2 * i], i);
  To14Gamma(&dst, &src);
  EXPECT_EQ(GetWord(&d[2 * 1000]), 1000);
  // This refills s, so src no longer describes its contents and must not be used from here on.
  GammaTable bytes = Plane(s, 1024, 1);
  for (UInt32 i = 0; i < 1024; ++i) s[i] = UInt8(i / 4);
  To14Gamma(&dst, &bytes);
  // The value 200 stands in source entries 800 to 803, since each holds i / 4. Going from 8 to 14
  // bits shifts it by 6: 200 · 64 = 12800.
  EXPECT_EQ(GetWord(&d[2 * 200]), 200 << 6);
}
