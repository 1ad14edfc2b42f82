// SPDX-License-Identifier: GPL-3.0-or-later
// Image information and the interface buffer size through SE_main.
#include "CommandEngine.h"
#include "EngineSession.h"

#include <functional>

namespace enginetest {
namespace {

using DoImageInfoTest = EngineSessionTest;

TEST_F(DoImageInfoTest, SizesFollowTypeDepthAndFrame) {
  OpenDevice();
  struct Case {
    const char* name;
    SInt16 type;
    std::uintptr_t depth;
    SInt16 right;  // frame 0..right at 400 of the 1600 base
    std::int32_t pixels, bytes;
  } cases[] = {{"grey 8-bit even", 4, 128, 1199, 300, 300},   {"grey 8-bit odd", 4, 128, 1203, 301, 302},
               {"grey 16-bit odd", 4, 32768, 1203, 301, 602}, {"colour 8-bit even", 64, 128, 1199, 300, 900},
               {"colour 8-bit odd", 64, 128, 1203, 301, 906}, {"colour 16-bit odd", 64, 32768, 1203, 301, 1806},
               {"line art", 1, 1, 1203, 301, 38}};
  ASSERT_EQ(Command(kSECmdResolution, kSEOpSet, 400), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, c.depth), 1);
    EIMAGETYPE image{c.type, {0, 0}};
    ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &image), 1);
    SInt16 frame[4] = {0, 0, c.right, 399};
    ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
    EImageInfo info{-1, -1, -1};
    EXPECT_EQ(Command(kSECmdImageInfo, kSEOpGet, 0, &info), 1);
    EXPECT_EQ(info.pixelsPerLine, c.pixels);
    EXPECT_EQ(info.lines, 100);
    EXPECT_EQ(info.bytesPerLine, c.bytes);
  }
  EXPECT_EQ(Command(kSECmdImageInfo, kSEOpAvailable), 1);
  EXPECT_EQ(Command(kSECmdImageInfo, kSEOpGetDefault), 0);
}

TEST_F(DoImageInfoTest, TheHostsOwnSizesStay) {
  OpenDevice();
  EImageInfo mine{123, 45, 678};
  EXPECT_EQ(Command(kSECmdImageInfo, kSEOpSet, 0, &mine), 1);
  ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, 128), 1);
  EIMAGETYPE grey{4, {0, 0}};
  ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &grey), 1);
  EImageInfo info{};
  EXPECT_EQ(Command(kSECmdImageInfo, kSEOpGet, 0, &info), 1);
  EXPECT_EQ(info.pixelsPerLine, 123);
  EXPECT_EQ(info.lines, 45);
  EXPECT_EQ(info.bytesPerLine, 124);  // grey bytes from the host's pixels
}

// The host's sizes describe the image of the frame and resolution they
// came with: a scan over another frame or at another resolution (the
// windows' preview after a stopped scan, on the engine still open) is
// computed again.
TEST_F(DoImageInfoTest, TheHostsSizesEndWithANewFrameOrResolution) {
  OpenDevice();
  ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, 128), 1);
  EIMAGETYPE grey{4, {0, 0}};
  ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &grey), 1);
  SInt16 frame[4] = {0, 0, 1599, 799};  // at 400 of the 1600 base: 400 x 200
  const std::function<void()> changes[] = {
      [&] { ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1); },
      [&] { ASSERT_EQ(Command(kSECmdResolution, kSEOpSet, 400), 1); }};
  for (const auto& change : changes) {
    ASSERT_EQ(Command(kSECmdResolution, kSEOpSet, 400), 1);
    ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
    EImageInfo mine{123, 45, 678};
    ASSERT_EQ(Command(kSECmdImageInfo, kSEOpSet, 0, &mine), 1);
    change();
    EImageInfo info{};
    EXPECT_EQ(Command(kSECmdImageInfo, kSEOpGet, 0, &info), 1);
    EXPECT_EQ(info.pixelsPerLine, 400);
    EXPECT_EQ(info.lines, 200);
  }
}

TEST_F(DoImageInfoTest, InterfaceBufferSize) {
  OpenDevice();
  // Frame 0..1599 at 400; maximum resolutions 3200; grey 8-bit.
  ASSERT_EQ(Command(kSECmdResolution, kSEOpSet, 400), 1);
  ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, 128), 1);
  EIMAGETYPE grey{4, {0, 0}};
  ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &grey), 1);
  SInt16 frame[4] = {0, 0, 1599, 1599};
  ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
  std::uint32_t size = 0;
  EXPECT_EQ(Command(kSECmdIntBufferSize, kSEOpAvailable, 0, &size), 1);
  // l = 400 × 1600 / 3200 + 100 = 300; o = 300 × 2 + 300 × 1 = 900;
  // + 255 × 4 + 0x4000; shading (68 + 0 + 0) × 3200 × 6.
  EXPECT_EQ(size, 900u + 1020u + 0x4000u + 68u * 3200u * 6u);
  EXPECT_EQ(Command(kSECmdIntBufferSize, kSEOpGet, 0, &size), 0);
}

using FlipTest = CommandEngineTest;

// A mirrored feeder scan reads the frame from the other edge of the
// 13600-pixel area (right edge 13599).
TEST_F(FlipTest, FramesAreMirroredAcrossTheArea) {
  EBase& e = Engine();
  SInt16 frame[4] = {100, 5, 1099, 10};
  e.DoFlipFrame(frame);
  EXPECT_EQ(frame[0], 12500);
  EXPECT_EQ(frame[2], 13499);
  EXPECT_EQ(frame[1], 5);
  SInt16 beyond[4] = {13000, 0, 14000, 0};
  e.DoFlipFrame(beyond);
  EXPECT_EQ(beyond[0], 0);
  EXPECT_EQ(beyond[2], 599);
}

}  // namespace
}  // namespace enginetest
