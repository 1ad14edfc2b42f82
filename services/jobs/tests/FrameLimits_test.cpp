// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/BaseGlobals.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsDefaults.h>

#include <testsupport/FakeScanner.h>
#include <testsupport/FrameworkGlobals.h>

#include <gtest/gtest.h>

namespace {

// Checks how a scan frame is held inside the preview frame of the current material, and where that
// preview frame comes from when none is set. The fixture publishes a parameter block with known
// limits and no preview image; the table then tries frames against those limits alone, and a later
// test adds an image that narrows them. The last test puts a fake scanner in place to supply the
// bed size. Same compares the rectangles edge by edge.
bool Same(const LONGRECT& a, const LONGRECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class FrameLimits : public ::testing::Test {
 protected:
  FrameLimits() {
    parameters_.setS16(uipb::kMaterial, 0);
    // These limits belong to material 0, chosen just above; the block has to be complete before it
    // is handed to BaseModule_UpdateGlobals.
    parameters_.setRect(UIPB::previewFrameAt(0), LONGRECT{100000, 100000, 900000, 1200000});
    BaseModule_UpdateGlobals(nullptr, &parameters_, 0, 0, nullptr);
    PRVMInitBasePreviewImage(nullptr);
  }
  // The destructor body runs while parameters_ still exists, so the globals are reset before the
  // block they were given goes away.
  ~FrameLimits() override { testsupport::RestFrameworkUIPB(); }
  UIPB parameters_{};
};

struct LimitCase {
  const char* name;
  LONGRECT frame;
  // 1 slides the frame back at its own size, 0 cuts it at the limits.
  SInt16 keepSize;
  LONGRECT expected;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class CheckMaxScanFrameCases : public FrameLimits, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CheckMaxScanFrameCases, KeepsTheFrameInsideThePreviewFrame) {
  const LimitCase& c = GetParam();
  LONGRECT frame = c.frame;
  // The result is 0 even for rows whose frame is altered, so it does not tell whether the frame
  // moved; the test with a preview image gets 1.
  EXPECT_EQ(CheckMaxScanFrame(&frame, c.keepSize), 0);
  EXPECT_TRUE(Same(frame, c.expected)) << frame.left << " " << frame.top << " " << frame.right << " " << frame.bottom;
}

// Keeping the size, a 50000 x 60000 frame above and left of the limits lands in the opposite
// corner, at 900000 - 50000 = 850000 and 1200000 - 60000 = 1140000. A frame wider than the limits
// cannot keep its width and takes theirs, while its height is left as it was.
INSTANTIATE_TEST_SUITE_P(
    Frames, CheckMaxScanFrameCases,
    ::testing::Values(
        LimitCase{"InsideStays", {200000, 200000, 300000, 400000}, 1, {200000, 200000, 300000, 400000}},
        LimitCase{"AboveLeftKeptSizeGoesToTheFarCorner", {0, 0, 50000, 60000}, 1, {850000, 1140000, 900000, 1200000}},
        LimitCase{"AboveLeftBecomesTheLimits", {0, 0, 50000, 60000}, 0, {100000, 100000, 900000, 1200000}},
        LimitCase{"OverTheRightEdgeSlidesBack", {800000, 200000, 1000000, 300000}, 1, {700000, 200000, 900000, 300000}},
        LimitCase{"OverTheRightEdgeIsCut", {800000, 200000, 1000000, 300000}, 0, {800000, 200000, 900000, 300000}},
        LimitCase{"ExtremeEdges", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 1, {100000, 100000, 900000, 1200000}},
        LimitCase{"WiderThanTheLimitsIsHeldInside", {0, 200000, 2000000, 300000}, 1, {100000, 200000, 900000, 300000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLimits, APreviewImageNarrowsTheLimits) {
  PREVIEWIMAGE preview{};
  preview.resolution = 100;
  preview.bounds = Rect{0, 0, 300, 200};  // 2 x 3 inches unrotated: 288000 x 432000
  preview.flags = kPVKindOverview;
  PRVMInitBasePreviewImage(&preview);
  LONGRECT frame{0, 0, 2000000, 2000000};
  EXPECT_EQ(CheckMaxScanFrame(&frame), 1);
  // Left and top come from the preview frame, right and bottom from the smaller image, so the
  // result is the overlap of the two.
  EXPECT_TRUE(Same(frame, LONGRECT{100000, 100000, 288000, 432000}));
  // The flag is changed without registering the image again, and the next call must notice it: the
  // services read this very struct, so it has to be deregistered before it leaves scope.
  preview.flags = kPVKindNone;
  frame = LONGRECT{0, 0, 2000000, 2000000};
  EXPECT_EQ(CheckMaxScanFrame(&frame), 0) << "no image shown";
  PRVMInitBasePreviewImage(nullptr);
}

TEST_F(FrameLimits, PreviewFramesComeFromTheScanBed) {
  LONGRECT frame{1, 2, 3, 4};
  EXPECT_EQ(GetDefaultPreviewFrame(&frame, 0), 0);
  EXPECT_TRUE(Same(frame, LONGRECT{1, 2, 3, 4})) << "no scanner: untouched";
  testsupport::FakeScanner scanner;
  scanner.frame = ESCANFRAMECAP{1200, 0, 0, 10199, 14039};
  EXPECT_EQ(GetDefaultPreviewFrame(&frame), 1);
  EXPECT_TRUE(Same(frame, LONGRECT{0, 0, 1224000, 1684800}));
  EXPECT_EQ(GetDefaultPreviewFrame(nullptr), 0);

  UIPB p{};
  p.setS16(uipb::kMaterial, 2);
  // Four edges of -1 mark a frame as not yet set. Only the current material's frame is filled in
  // from the bed, and the one of material 0 stays as it is.
  p.setRect(UIPB::previewFrameAt(2), LONGRECT{-1, -1, -1, -1});
  p.setRect(UIPB::previewFrameAt(0), LONGRECT{5, 5, 6, 6});
  LoadCurrentPreviewFrame(&p);
  EXPECT_TRUE(Same(p.rect(UIPB::previewFrameAt(2)), LONGRECT{0, 0, 1224000, 1684800}));
  EXPECT_TRUE(Same(p.rect(UIPB::previewFrameAt(0)), LONGRECT{5, 5, 6, 6}));
  p.setS16(uipb::kMaterial, 0);
  LoadCurrentPreviewFrame(&p);
  EXPECT_TRUE(Same(p.rect(UIPB::previewFrameAt(0)), LONGRECT{5, 5, 6, 6})) << "a set frame stays";
  LoadCurrentPreviewFrame(nullptr);
}

}  // namespace
