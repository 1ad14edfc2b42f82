// SPDX-License-Identifier: GPL-3.0-or-later
#include "../MLibRotate.h"
#include "RotateHarness.h"

#include <toolbox/Memory.h>

namespace rotateinterface_test {

using namespace rotatetest;

ROTATEINFO Record(SInt16 angle, SInt32 budget = 4096) { return JobRecord(angle, 8, 40, 30, budget); }

TEST(RotateInterface, ZeroAnglesAreRefused) {
  for (SInt16 angle : {0, 360, -360, 720}) {
    ROTATEINFO info = Record(angle);
    EXPECT_EQ(0, IPRotateNegotiate(&info)) << angle;
    EXPECT_EQ(kRotZeroAngle, GetLastRotateError(&info));
    EXPECT_EQ(1, IPRotateFinish(&info));
  }
}

TEST(RotateInterface, RefusalCodes) {
  ROTATEINFO nothing = Record(90, 0);
  EXPECT_EQ(0, IPRotateNegotiate(&nothing));
  EXPECT_EQ(kRotNoError, GetLastRotateError(&nothing));
  IPRotateFinish(&nothing);

  ROTATEINFO mask = Record(30);
  mask.srcMask = mask.srcImage;
  mask.srcMask.width = 39;
  EXPECT_EQ(0, IPRotateNegotiate(&mask));
  EXPECT_EQ(kRotMaskSize, GetLastRotateError(&mask));
  IPRotateFinish(&mask);

  ROTATEINFO layout = Record(90);
  layout.srcImage.depth = 24;
  layout.srcImage.format = 7;
  EXPECT_EQ(0, IPRotateNegotiate(&layout));
  EXPECT_EQ(kRotBadLayout, GetLastRotateError(&layout));
  IPRotateFinish(&layout);

  // A 1 x 1 request is no request; 1 x 2 is one.
  ROTATEINFO tiny = Record(180, 0);
  tiny.srcRect = {0, 0, 1, 1};
  EXPECT_EQ(0, IPRotateNegotiate(&tiny));
  EXPECT_EQ(kRotNoError, GetLastRotateError(&tiny));
  tiny.srcRect = {0, 0, 1, 2};
  EXPECT_EQ(1, IPRotateNegotiate(&tiny));
  IPRotateFinish(&tiny);
}

// A record that holds no engine answers 1 and refuses the walk.
TEST(RotateInterface, NoEngine) {
  ROTATEINFO info{};
  EXPECT_EQ(1, GetLastRotateError(&info));
  EXPECT_EQ(0, IPRotateStart(&info));
  EXPECT_EQ(0, IPRotateContinue(&info));
  EXPECT_EQ(1, IPRotateFinish(&info));
  // A pointer that is no live engine is never followed.
  info.libRotate = reinterpret_cast<MLibRotate*>(&info);
  EXPECT_EQ(1, GetLastRotateError(&info));
  EXPECT_EQ(0, IPRotateStart(&info));
}

// After the last block: 1, empty rectangles, code 11; calling again stays
// there instead of restarting the walk.
TEST(RotateInterface, AfterTheLastBlock) {
  const Image src = Make(kLayouts[1], 12, 9, 1);
  ROTATEINFO info{};
  info.angle = 180;
  info.srcImage = src.Describe();
  info.srcBlockBytes = 1 << 16;
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  ASSERT_EQ(1, IPRotateStart(&info));
  std::vector<UInt8> in(src.data[0]), out(in.size());
  info.srcImage.planes[0] = reinterpret_cast<Ptr>(in.data());
  info.srcImage.rowBytes = src.rowBytes;
  info.dstImage.planes[0] = reinterpret_cast<Ptr>(out.data());
  info.dstImage.rowBytes = src.rowBytes;
  EXPECT_EQ(1, IPRotateContinue(&info));
  const LONGRECT zero{};
  EXPECT_EQ(0, std::memcmp(&zero, &info.srcRect, sizeof zero));
  EXPECT_EQ(0, std::memcmp(&zero, &info.dstRect, sizeof zero));
  EXPECT_EQ(kRotNoMoreBlocks, GetLastRotateError(&info));
  EXPECT_EQ(1, IPRotateContinue(&info));
  EXPECT_EQ(0, std::memcmp(&zero, &info.dstRect, sizeof zero));
  EXPECT_EQ(src.Get(0, 11, 8), out[0]);
  IPRotateFinish(&info);
  EXPECT_EQ(nullptr, info.libRotate);
}

// -90 takes the 270 path, 450 the 90 path, -180 the 180 path.
TEST(RotateInterface, AnglesModulo360) {
  const Image src = Make(kLayouts[2], 7, 5, 2);
  auto run = [&src](SInt16 angle) {
    Job job;
    job.angle = angle;
    job.budget = 40;
    return Rotate(src, job).image;
  };
  EXPECT_TRUE(run(-90) == run(270));
  EXPECT_TRUE(run(450) == run(90));
  EXPECT_TRUE(run(-180) == run(180));
}

// Negotiating again finishes this record's earlier engine (nothing leaks);
// a copy of the record negotiates its own and leaves the original's alone.
// The registry says which engines live: a finished engine's address may be
// handed to the next one.
TEST(RotateInterface, RenegotiationFinishesTheOldEngine) {
  ROTATEINFO info = Record(90);
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  MLibRotate* first = info.libRotate;
  ROTATEINFO copy = info;
  ASSERT_EQ(1, IPRotateNegotiate(&copy));
  EXPECT_NE(copy.libRotate, first);
  EXPECT_TRUE(IsRotateEngine(first));
  EXPECT_EQ(1u, RotateEnginesOf(&info));
  ASSERT_EQ(1, IPRotateNegotiate(&info));
  EXPECT_EQ(1u, RotateEnginesOf(&info));
  EXPECT_TRUE(IsRotateEngine(info.libRotate));
  EXPECT_EQ(1u, RotateEnginesOf(&copy));
  EXPECT_TRUE(IsRotateEngine(copy.libRotate));
  IPRotateFinish(&copy);
  IPRotateFinish(&info);
  EXPECT_EQ(nullptr, info.libRotate);
  EXPECT_EQ(0u, RotateEnginesOf(&info));
  EXPECT_EQ(0u, RotateEnginesOf(&copy));
}

}  // namespace rotateinterface_test
