// SPDX-License-Identifier: GPL-3.0-or-later
#include "../MLibRotate.h"
#include "RotateHarness.h"

namespace rotaterightangle_test {

using namespace rotatetest;

// The source pixel each destination pixel takes, straight from the angle.
Image BruteForce(const Image& src, int angle) {
  const bool turned = angle != 180;
  Image out = src.Like(turned ? src.h : src.w, turned ? src.w : src.h);
  for (int p = 0; p < src.planes; ++p)
    for (SInt32 y = 0; y < out.h; ++y)
      for (SInt32 x = 0; x < out.w; ++x) {
        const SInt32 sx = angle == 90 ? y : angle == 270 ? src.w - 1 - y : src.w - 1 - x;
        const SInt32 sy = angle == 90 ? src.h - 1 - x : angle == 270 ? x : src.h - 1 - y;
        out.Set(p, x, y, src.Get(p, sx, sy));
      }
  return out;
}

// The common layouts and 16-bit CMYK, which only the quarter and half turns
// take.
std::vector<LayoutCase> RightAngleLayouts() {
  std::vector<LayoutCase> layouts(std::begin(kLayouts), std::end(kLayouts));
  layouts.push_back({"Cmyk64", 64, 0, 64, 1});
  return layouts;
}

// Every angle in both walk orders, with budgets and block requests that
// make many blocks: the result is the brute-force rotation, every
// destination pixel lies in exactly one block, and blockCount is the walk.
TEST(RightAngles, MatchBruteForceAndCoverOnce) {
  for (const LayoutCase& layout : RightAngleLayouts()) {
    SCOPED_TRACE(layout.name);
    const Image src = Make(layout, 29, 21, 7);
    const SInt32 row = SInt32((SInt64(src.bits) * src.planes * 29 + 7) / 8);
    for (int angle : {90, 180, 270})
      for (SInt16 order : {0, 1}) {
        Job budget;
        budget.angle = SInt16(angle);
        budget.srcOrder = order;
        budget.budget = 5 * row;
        Job block = budget;
        block.budget = 0;
        block.srcRequest = {0, 0, 9, 6};
        for (const Job& job : {budget, block}) {
          SCOPED_TRACE(testing::Message()
                       << angle << " degrees, order " << order << ", budget " << job.budget);
          const Result r = Rotate(src, job);
          EXPECT_TRUE(r.image == BruteForce(src, angle));
          EXPECT_EQ(r.blocks, r.blockCount);
          EXPECT_GT(r.blocks, 1);
          for (int c : r.covered) ASSERT_EQ(1, c);
        }
      }
  }
}

// Four quarter turns, two half turns, and 90 then 270, give the identity.
TEST(RightAngles, TurnsComposeToIdentity) {
  for (const LayoutCase& layout : RightAngleLayouts()) {
    SCOPED_TRACE(layout.name);
    const Image src = Make(layout, 13, 8, 3);
    auto turn = [](const Image& img, SInt16 angle) {
      Job job;
      job.angle = angle;
      job.budget = 300;
      job.srcOrder = 1;
      return Rotate(img, job).image;
    };
    Image four = src;
    for (int i = 0; i < 4; ++i) four = turn(four, 90);
    EXPECT_TRUE(four == src);
    EXPECT_TRUE(turn(turn(src, 180), -180) == src);
    EXPECT_TRUE(turn(turn(src, -90), 450) == src);
  }
}

// A 3 x 2 image: 90 degrees puts the top-left pixel at the top-right of the
// 2 x 3 result, 270 the top-right at the top-left, 180 the bottom-right.
TEST(RightAngles, CornerExamples) {
  Image src(8, 0, 8, 1, 3, 2);
  for (SInt32 y = 0; y < 2; ++y)
    for (SInt32 x = 0; x < 3; ++x) src.Set(0, x, y, UInt64(10 * y + x + 1));
  Job job;
  job.budget = 100;
  job.angle = 90;
  Result r = Rotate(src, job);
  EXPECT_EQ(2, r.image.w);
  EXPECT_EQ(1u, r.image.Get(0, 1, 0));
  job.angle = 270;
  EXPECT_EQ(3u, Rotate(src, job).image.Get(0, 0, 0));
  job.angle = 180;
  EXPECT_EQ(13u, Rotate(src, job).image.Get(0, 0, 0));
}

ROTATEINFO Record(SInt16 angle, SInt16 depth, SInt32 w, SInt32 h, SInt32 budget, SInt16 order) {
  ROTATEINFO info = JobRecord(angle, depth, w, h, budget);
  info.srcOrder = order;
  return info;
}

// The negotiation examples: strips at 180, columns at 90 in destination
// order, and a destination block request turned back at 270.
TEST(RightAngles, NegotiationExamples) {
  ROTATEINFO strips = Record(180, 8, 1000, 800, 100000, 0);
  ASSERT_EQ(1, IPRotateNegotiate(&strips));
  EXPECT_EQ(1000, strips.srcRect.right);
  EXPECT_EQ(100, strips.srcRect.bottom);
  EXPECT_EQ(8, strips.blockCount);
  IPRotateFinish(&strips);

  ROTATEINFO columns = Record(90, 8, 1000, 800, 100000, 0);
  ASSERT_EQ(1, IPRotateNegotiate(&columns));
  EXPECT_EQ(125, columns.srcRect.right);
  EXPECT_EQ(800, columns.srcRect.bottom);
  EXPECT_EQ(800, columns.dstRect.right);
  EXPECT_EQ(125, columns.dstRect.bottom);
  EXPECT_EQ(800, columns.dstImage.width);
  EXPECT_EQ(1000, columns.dstImage.height);
  EXPECT_EQ(8, columns.blockCount);
  IPRotateFinish(&columns);

  ROTATEINFO request = Record(270, 8, 1000, 800, 0, 0);
  request.dstRect = {0, 0, 200, 60};
  ASSERT_EQ(1, IPRotateNegotiate(&request));
  EXPECT_EQ(60, request.srcRect.right);
  EXPECT_EQ(200, request.srcRect.bottom);
  IPRotateFinish(&request);
}

// Bilevel at 90 degrees in source order: a short first strip keeps every
// later destination block on a byte, and blockCount counts the real walk.
TEST(RightAngles, BilevelFirstStripAndBlockCount) {
  ROTATEINFO info = Record(90, 1, 100, 21, 0, 1);
  info.srcRect = {0, 0, 100, 8};
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  ASSERT_EQ(1, IPRotateStart(&info));
  const SInt32 want[][4] = {{0, 5, 16, 21}, {5, 13, 8, 16}, {13, 21, 0, 8}};
  for (const auto& w : want) {
    EXPECT_EQ(w[0], info.srcRect.top);
    EXPECT_EQ(w[1], info.srcRect.bottom);
    EXPECT_EQ(w[2], info.dstRect.left);
    EXPECT_EQ(w[3], info.dstRect.right);
    info.libRotate->MakeBlock(&info);  // the walk alone; no pixels move
  }
  IPRotateFinish(&info);

  ROTATEINFO tall = Record(90, 1, 40, 29, 0, 1);
  tall.srcRect = {0, 0, 40, 16};
  ASSERT_EQ(1, IPRotateNegotiate(&tall));
  EXPECT_EQ(3, tall.blockCount);
  IPRotateFinish(&tall);
}

// A 16-bit mask has no right-angle routine; a budget below one row gives
// strips of no rows.
TEST(RightAngles, Refusals) {
  ROTATEINFO mask = Record(90, 8, 10, 10, 1000, 0);
  mask.srcMask = mask.srcImage;
  mask.srcMask.depth = 16;
  EXPECT_EQ(0, IPRotateNegotiate(&mask));
  EXPECT_EQ(kRotBadMaskDepth, GetLastRotateError(&mask));
  IPRotateFinish(&mask);
  ROTATEINFO thin = Record(180, 8, 100, 10, 50, 0);
  EXPECT_EQ(0, IPRotateNegotiate(&thin));
  EXPECT_EQ(kRotEmptyBlock, GetLastRotateError(&thin));
  IPRotateFinish(&thin);
}

// Masks of 1 and 8 bits turn with the image.
TEST(RightAngles, MasksTurnWithTheImage) {
  const Image src = Make(kLayouts[1], 11, 6, 4);
  for (const LayoutCase& m : {kLayouts[0], kLayouts[1]}) {
    const Image mask = Make(m, 11, 6, 5);
    for (int angle : {90, 180, 270}) {
      Job job;
      job.angle = SInt16(angle);
      job.budget = 20;
      job.mask = &mask;
      const Result r = Rotate(src, job);
      EXPECT_TRUE(r.mask == BruteForce(mask, angle)) << m.name << " " << angle;
    }
  }
}

}  // namespace rotaterightangle_test
