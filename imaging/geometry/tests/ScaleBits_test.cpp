// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ScaleBits.h>

#include "../../buffers/tests/BufferFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace scalebits_test {

using namespace buffertest;

// The samples of pixel (x, y) as bytes in memory order, planes side by side.
std::vector<UInt8> PixelBytes(const IMAGEBUF& b, SInt32 x, SInt32 y) {
  // A planar pixel has one byte in each plane at the same offset, so x is not multiplied by a
  // pixel size here.
  if (PlaneCount(b) == 3) {
    std::vector<UInt8> v;
    for (int p = 0; p < 3; ++p) v.push_back(*At(b, p, Size(y) * b.rowBytes + x));
    return v;
  }
  const int n = bytesPerPixel(b.depth, b.format);
  const UInt8* p = At(b, 0, Size(y) * b.rowBytes + Size(x) * n);
  // Pointers do not convert to UInt8, so the braces select the iterator-pair constructor and copy
  // n bytes.
  return {p, p + n};
}

// The sizes are those of the rectangles; the test makes both buffers larger so that the rectangles
// start away from the origin.
struct Case {
  const char* name;
  DepthFormat from, to;
  SInt32 srcW, srcH, dstW, dstH;
};

const Case kCases[] = {
    {"Gray_Same", {8, 0}, {8, 0}, 9, 5, 9, 5},
    {"Gray_3to7", {8, 0}, {8, 0}, 3, 3, 7, 7},
    {"Gray_7to3", {8, 0}, {8, 0}, 7, 7, 3, 3},
    {"Gray_UpDown", {8, 0}, {8, 0}, 5, 9, 11, 4},
    {"Planar_Up", {24, 0}, {24, 0}, 4, 3, 9, 7},
    {"Planar_Same", {24, 0}, {24, 0}, 6, 3, 6, 3},
    {"PlanarTo0rgb_Down", {24, 0}, {24, 2}, 9, 8, 4, 3},
    {"PlanarTo0rgb_Same", {24, 0}, {32, 2}, 5, 4, 5, 4},
    {"Crgb_Up", {24, 1}, {24, 1}, 3, 2, 8, 5},
    {"Crgb_Same", {24, 1}, {24, 1}, 7, 3, 7, 3},
    {"CrgbTo0rgb", {24, 1}, {24, 2}, 6, 6, 4, 9},
    {"CrgbToLab", {24, 1}, {24, 8}, 5, 5, 3, 3},
    {"Lab", {24, 8}, {24, 8}, 5, 5, 8, 2},
    {"Deep48", {48, 1}, {48, 1}, 5, 4, 3, 9},
    {"Deep36To48", {36, 1}, {48, 1}, 5, 4, 5, 4},
    {"Cmyk", {32, 7}, {32, 7}, 4, 5, 10, 2},
};

// Every destination pixel is the source pixel at the proportional position,
// padded with a 0 byte in front when the destination is 0rgb; nothing
// outside the destination rectangle changes.
TEST(IPScaleBits, MatchesNearestPixelModel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The source rectangle ends exactly at the buffer's right and bottom edges. The destination
    // keeps one spare column on the left, two on the right and two rows above, where stray writes
    // would show.
    OwnedBuf src = MakeBuf(c.from.depth, c.from.format, c.srcW + 2, c.srcH + 1);
    OwnedBuf dst = MakeBuf(c.to.depth, c.to.format, c.dstW + 3, c.dstH + 2);
    FillNoise(*src, 11);
    FillNoise(*dst, 12);
    // Must come after the fill and before the call, since it is the reference for the pixels
    // outside the rectangle.
    const Snapshot before = Snap(*dst);
    const LONGRECT sr{2, 1, 2 + c.srcW, 1 + c.srcH}, dr{1, 2, 1 + c.dstW, 2 + c.dstH};
    ASSERT_EQ(1, IPScaleBits(src.get(), dst.get(), &sr, &dr));
    // An RGB source pixel gives three bytes but a 0rgb pixel has four, so the expected vector
    // needs the extra byte to match in length too.
    const bool pad = c.to.format == 2;
    for (SInt32 y = 0; y < dst->height; ++y)
      for (SInt32 x = 0; x < dst->width; ++x) {
        std::vector<UInt8> want;
        if (x >= dr.left && x < dr.right && y >= dr.top && y < dr.bottom) {
          // Multiplying before the truncating division keeps the fraction: for 3 to 7, destination
          // column 4 gives 3 * 4 / 7 = 1, hence source column 2 + 1 = 3, whereas 3 / 7 first would
          // give 0 throughout.
          const SInt32 sx = sr.left + c.srcW * (x - dr.left) / c.dstW;
          const SInt32 sy = sr.top + c.srcH * (y - dr.top) / c.dstH;
          if (pad) want.push_back(0);
          for (UInt8 v : PixelBytes(*src, sx, sy)) want.push_back(v);
        } else {
          // Keeps the destination's layout and row bytes while its plane pointers are turned to
          // the snapshot, so PixelBytes reads the old pixel with the same arithmetic.
          IMAGEBUF old = *dst;
          // The snapshot is const and the plane pointers are not, hence a copy; it has to live
          // until PixelBytes has read from it.
          std::vector<std::vector<unsigned char>> copy = before;
          for (int p = 0; p < PlaneCount(old); ++p)
            old.planes[p] = reinterpret_cast<Ptr>(copy[p].data());
          want = PixelBytes(old, x, y);
        }
        ASSERT_EQ(want, PixelBytes(*dst, x, y)) << "pixel " << x << "," << y;
      }
  }
}

// The columns the Part's examples give: 3 -> 7 repeats, 7 -> 3 skips.
TEST(IPScaleBits, ColumnsOfTheExamples) {
  const struct {
    SInt32 srcW, dstW;
    std::vector<UInt8> columns;
  } cases[] = {{3, 7, {0, 0, 0, 1, 1, 2, 2}}, {7, 3, {0, 2, 4}}};
  for (const auto& c : cases) {
    OwnedBuf src = MakeBuf(8, 0, c.srcW, 1), dst = MakeBuf(8, 0, c.dstW, 1);
    // Each source pixel holds its own column number, so the output bytes directly name the columns
    // chosen.
    for (SInt32 x = 0; x < c.srcW; ++x) *At(*src, 0, x) = UInt8(x);
    const LONGRECT dr{0, 0, c.dstW, 1};
    ASSERT_EQ(1, IPScaleBits(src.get(), dst.get(), nullptr, &dr));
    const auto* row = At(*dst, 0, 0);
    EXPECT_EQ(c.columns, std::vector<UInt8>(row, row + c.dstW));
  }
}

// A destination row-bytes request is resolved for the destination rectangle.
TEST(IPScaleBits, ResolvesDestinationRequest) {
  OwnedBuf src = MakeBuf(24, 1, 4, 2);
  FillNoise(*src, 3);
  // Seven 0rgb pixels of 4 bytes over 3 rows take 84 bytes, exactly what the resolved row bytes of
  // 28 need.
  std::vector<char> memory(7 * 4 * 3);
  IMAGEBUF dst{};
  // The row bytes are a request and the width and height are zero, so the real values can come
  // only from the destination rectangle passed below.
  SetImageBuf(&dst, 24, 2, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  const LONGRECT dr{0, 0, 7, 3};
  ASSERT_EQ(1, IPScaleBits(src.get(), &dst, nullptr, &dr));
  EXPECT_EQ(28, dst.rowBytes);
  EXPECT_EQ(7, dst.width);
  EXPECT_EQ(3, dst.height);
  EXPECT_EQ(0, memory[0]);
  EXPECT_EQ(src->planes[0][0], memory[1]);
}

// Combinations outside the served list, missing arguments and rectangles a
// buffer does not hold are refused and nothing is written.
TEST(IPScaleBits, RefusesAndWritesNothing) {
  // The first eight rows use rectangles that fit the 6 by 6 buffers, so only the layouts can cause
  // the refusal; the last four use layouts accepted elsewhere and vary the rectangle.
  const struct {
    const char* why;
    DepthFormat from, to;
    LONGRECT srcRect, dstRect;
  } cases[] = {
      {"bilevel source", {1, 0}, {1, 0}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"16-bit grey", {16, 0}, {16, 0}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"24-bit to 8-bit", {24, 1}, {8, 0}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"deep planar", {48, 0}, {48, 0}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"deep to 24", {48, 1}, {24, 1}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"CMYK to crgb", {32, 7}, {24, 1}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"0rgb source", {24, 2}, {24, 2}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"crgb to planar", {24, 1}, {24, 0}, {0, 0, 4, 4}, {0, 0, 4, 4}},
      {"source rectangle outside", {8, 0}, {8, 0}, {2, 0, 7, 4}, {0, 0, 4, 4}},
      {"destination rectangle outside", {8, 0}, {8, 0}, {0, 0, 4, 4}, {1, 1, 7, 4}},
      {"negative left", {24, 1}, {24, 1}, {-1, 0, 3, 4}, {0, 0, 4, 4}},
      {"empty source", {8, 0}, {8, 0}, {1, 1, 1, 4}, {0, 0, 4, 4}},
  };
  for (const auto& c : cases) {
    OwnedBuf src = MakeBuf(c.from.depth, c.from.format, 6, 6);
    OwnedBuf dst = MakeBuf(c.to.depth, c.to.format, 6, 6);
    ASSERT_TRUE(src && dst) << c.why;
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    const Snapshot before = Snap(*dst);
    EXPECT_EQ(0, IPScaleBits(src.get(), dst.get(), &c.srcRect, &c.dstRect)) << c.why;
    ExpectSameBytes(before, *dst);
  }
  // Layouts and sizes match here, and a null source rectangle is accepted in the tests above, so
  // the missing destination rectangle is what is refused.
  OwnedBuf src = MakeBuf(8, 0, 4, 4), dst = MakeBuf(8, 0, 4, 4);
  EXPECT_EQ(0, IPScaleBits(src.get(), dst.get(), nullptr, nullptr));
}

class ScaleMemory : public MemoryAccounting {};

// With no memory for the column table the slow twin runs, byte for byte the
// same.
TEST_F(ScaleMemory, WithoutColumnTableGivesSameBytes) {
  const DepthFormat layouts[][2] = {{{8, 0}, {8, 0}},
                                    {{24, 0}, {24, 2}},
                                    {{24, 1}, {24, 1}},
                                    {{48, 1}, {48, 1}},
                                    {{32, 7}, {32, 7}}};
  for (const auto& l : layouts) {
    OwnedBuf src = MakeBuf(l[0].depth, l[0].format, 13, 7);
    OwnedBuf fast = MakeBuf(l[1].depth, l[1].format, 29, 5);
    OwnedBuf slow = MakeBuf(l[1].depth, l[1].format, 29, 5);
    FillNoise(*src, 5);
    const LONGRECT dr{0, 0, 29, 5};
    ASSERT_EQ(1, IPScaleBits(src.get(), fast.get(), nullptr, &dr));
    // Set relative to current use after all three buffers exist, so only 16 more bytes are
    // available: too few for 29 columns even at one byte each.
    TBSetMemoryLimit(TBBytesInUse() + 16);
    ASSERT_EQ(1, IPScaleBits(src.get(), slow.get(), nullptr, &dr));
    // Has to precede the next round, whose buffers and fast run need memory again.
    TBSetMemoryLimit(0);
    ExpectSameBytes(Snap(*fast), *slow);
  }
}

}  // namespace scalebits_test
