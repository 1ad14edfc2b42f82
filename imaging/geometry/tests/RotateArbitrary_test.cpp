// SPDX-License-Identifier: GPL-3.0-or-later
#include "../MLibRotate.h"
#include "RotateHarness.h"

#include <gtest/gtest.h>

namespace rotatearbitrary_test {

ROTATEINFO Record(SInt16 angle, SInt16 depth, SInt32 budget) {
  return rotatetest::JobRecord(angle, depth, 1000, 800, budget);
}

// The rotated image of a 1000 x 800 source at 30 degrees, its square blocks
// from a 1 MiB budget, and the block sides at 45 degrees and for 1 bit.
TEST(RotateArbitrary, NegotiationExamples) {
  ROTATEINFO info = Record(30, 8, 1048576);
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  EXPECT_EQ(500, info.libRotate->m_srcCentre.x);
  EXPECT_EQ(400, info.libRotate->m_srcCentre.y);
  EXPECT_EQ(636, info.libRotate->m_dstCentre.x);
  EXPECT_EQ(599, info.libRotate->m_dstCentre.y);
  EXPECT_EQ(1272, info.dstImage.width);
  EXPECT_EQ(1198, info.dstImage.height);
  EXPECT_EQ(1023, info.srcRect.right);
  EXPECT_EQ(1046529, info.srcBlockBytes);
  EXPECT_EQ(748, info.dstRect.right);
  EXPECT_EQ(748, info.dstRect.bottom);
  EXPECT_EQ(4, info.blockCount);
  IPRotateFinish(&info);

  ROTATEINFO diagonal = Record(45, 8, 1048576);
  ASSERT_EQ(1, IPRotateNegotiate(&diagonal));
  EXPECT_EQ(722, diagonal.dstRect.right);
  IPRotateFinish(&diagonal);

  ROTATEINFO bilevel = Record(30, 1, 1048576);
  ASSERT_EQ(1, IPRotateNegotiate(&bilevel));
  EXPECT_EQ(2892, bilevel.srcRect.right);
  EXPECT_EQ(362 * 2892, bilevel.srcBlockBytes);
  IPRotateFinish(&bilevel);

  ROTATEINFO request = Record(30, 8, 0);
  request.dstRect = {0, 0, 200, 100};
  ASSERT_EQ(1, IPRotateNegotiate(&request));
  EXPECT_EQ(224, request.srcRect.right);
  EXPECT_EQ(188, request.srcRect.bottom);
  IPRotateFinish(&request);
}

// Positions map both ways within a few pixels (thousandths of sines and
// truncated offsets drift by about 0.2 % of the distance from the centre).
TEST(RotateArbitrary, PositionsRoundTrip) {
  ROTATEINFO info = Record(37, 8, 1 << 16);
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  const MLibRotate& e = *info.libRotate;
  for (SInt32 y = 0; y < 800; y += 97)
    for (SInt32 x = 0; x < 1000; x += 89) {
      const SInt32 ox = e.In2OutX(x, y, e.m_srcCentre, e.m_dstCentre);
      const SInt32 oy = e.In2OutY(x, y, e.m_srcCentre, e.m_dstCentre);
      EXPECT_NEAR(x, e.Out2InX(ox, oy, e.m_srcCentre, e.m_dstCentre), 4);
      EXPECT_NEAR(y, e.Out2InY(ox, oy, e.m_srcCentre, e.m_dstCentre), 4);
    }
  IPRotateFinish(&info);
}

// Outside the image: no hit; inside but outside the block: the nearest
// pixel on the block's edge; an empty block holds nothing to read.
TEST(RotateArbitrary, IsHitsClampsToTheBlock) {
  MLibRotate e;
  e.m_srcSize = {100, 80};
  e.m_srcRect = {10, 20, 30, 40};
  e.m_srcBlock[0] = 19;
  e.m_srcBlock[1] = 19;
  SInt32 x = -1, y = 30;
  EXPECT_EQ(0, e.IsHits(x, y));
  x = 35, y = 15;
  EXPECT_EQ(1, e.IsHits(x, y));
  EXPECT_EQ(19, x);
  EXPECT_EQ(0, y);
  e.m_srcBlock[0] = -1;
  x = 12, y = 25;
  EXPECT_EQ(0, e.IsHits(x, y));
}

// A destination block that maps wholly left of the source gets a source
// rectangle whose right edge lies before its left.
TEST(RotateArbitrary, BlocksOutsideTheSource) {
  ROTATEINFO info = Record(10, 8, 0);
  info.srcImage.width = 50;
  info.srcImage.height = 50;
  info.dstRect = {0, 0, 4, 4};
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  ASSERT_EQ(1, IPRotateStart(&info));
  EXPECT_LT(info.srcRect.right, info.srcRect.left);
  IPRotateFinish(&info);
}

}  // namespace rotatearbitrary_test
