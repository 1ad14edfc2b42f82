// SPDX-License-Identifier: GPL-3.0-or-later
#include "../MLibRotate.h"
#include "RotateHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace rotateengine_test {

// Checks the rotation engine's derived numbers: trigonometry, pixel layouts, the block walk, the
// source centre and block sizes. Most tests negotiate a 1000 x 800 source with a 1 MiB budget,
// then read the results from the record and its engine. They assert success first, since the
// engine is reached through the record, and finish last, since that clears the pointer. The layout
// and walk tests call the engine class directly, without a record.
ROTATEINFO Record(SInt16 angle, SInt16 depth = 8, SInt16 format = 0) {
  return rotatetest::JobRecord(angle, depth, 1000, 800, 1 << 20, format);
}

// Sines and cosines in thousandths, truncated (pi is taken slightly low).
TEST(MLibRotate, SineAndCosine) {
  // Truncation goes toward zero: 30 degrees gives 499 rather than 500, and -45 gives -707 rather
  // than -708.
  const struct {
    SInt16 angle;
    SInt32 sin, cos;
  } cases[] = {{45, 707, 707}, {30, 499, 866}, {1, 17, 999}, {-45, -707, 707}, {135, 707, -707}};
  for (const auto& c : cases) {
    ROTATEINFO info = Record(c.angle);
    ASSERT_EQ(1, IPRotateNegotiate(&info));
    EXPECT_EQ(c.sin, info.libRotate->m_sin) << c.angle;
    EXPECT_EQ(c.cos, info.libRotate->m_cos) << c.angle;
    IPRotateFinish(&info);
  }
}

TEST(MLibRotate, ValidDepths) {
  // The result holds bits per pixel of one plane in w and the plane count in h; an unsupported
  // pair gives 0 and 0.
  const struct {
    SInt16 depth, format;
    SInt32 bits, planes;
  } cases[] = {{24, 0, 8, 3}, {32, 0, 32, 1}, {32, 1, 32, 1}, {36, 1, 48, 1}, {24, 7, 0, 0},
               {12, 0, 16, 1}, {24, 2, 32, 1}, {1, 5, 1, 1}, {40, 1, 0, 0}};
  for (const auto& c : cases) {
    const SizePair v = MLibRotate::WrenlyGetValidDepth(c.depth, c.format);
    EXPECT_EQ(c.bits, v.w) << c.depth << "/" << c.format;
    EXPECT_EQ(c.planes, v.h) << c.depth << "/" << c.format;
  }
}

TEST(MLibRotate, WalkOfTenByFiveInFourByThree) {
  // Ten columns in steps of 4 leave a last block 2 wide, and five rows in steps of 3 a last one 2
  // high.
  MLibRotate e;
  e.m_dstSize = {10, 5};
  e.m_dstBlock[0] = 4;
  e.m_dstBlock[1] = 3;
  LONGPOINT cursor{};
  LONGRECT r{};
  std::vector<LONGRECT> got;
  while (e.MakeDstBlock(cursor, r)) got.push_back(r);
  const LONGRECT want[] = {{0, 0, 4, 3}, {4, 0, 8, 3}, {8, 0, 10, 3},
                           {0, 3, 4, 5}, {4, 3, 8, 5}, {8, 3, 10, 5}};
  ASSERT_EQ(6u, got.size());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(want[i].left, got[std::size_t(i)].left);
    EXPECT_EQ(want[i].top, got[std::size_t(i)].top);
    EXPECT_EQ(want[i].right, got[std::size_t(i)].right);
    EXPECT_EQ(want[i].bottom, got[std::size_t(i)].bottom);
  }
}

TEST(MLibRotate, SourceCentre) {
  ROTATEINFO odd = Record(30);
  odd.srcImage.width = 11;
  odd.srcImage.height = 8;
  ASSERT_EQ(1, IPRotateNegotiate(&odd));
  // Odd sizes round up: (11 + 1) >> 1 is 6, while (8 + 1) >> 1 is 4.
  EXPECT_EQ(6, odd.libRotate->m_srcCentre.x);
  EXPECT_EQ(4, odd.libRotate->m_srcCentre.y);
  IPRotateFinish(&odd);
}

// Blocks are sized by the bits a pixel really takes: 12-bit samples in two
// bytes, three planes within the budget they were granted.
TEST(MLibRotate, BlockBytesFitTheLayoutAndTheBudget) {
  ROTATEINFO deep = Record(30, 12);
  // With no budget, the requested rectangle sizes the block, and srcBlockBytes returns the bytes
  // it takes.
  deep.srcBlockBytes = 0;
  deep.srcRect = {0, 0, 10, 10};
  ASSERT_EQ(1, IPRotateNegotiate(&deep));
  const SInt32 side = deep.srcRect.right;
  EXPECT_EQ(2 * side * side, deep.srcBlockBytes);
  IPRotateFinish(&deep);

  ROTATEINFO planar = Record(30, 24, 0);
  ASSERT_EQ(1, IPRotateNegotiate(&planar));
  EXPECT_LE(planar.srcBlockBytes, 1 << 20);
  // Adding one to the side costs 3 * (2 * side + 1) bytes, so the unused budget must stay under
  // about two such steps.
  EXPECT_GT(planar.srcBlockBytes, (1 << 20) - 4 * 3 * planar.srcRect.right);
  IPRotateFinish(&planar);
}

}  // namespace rotateengine_test
