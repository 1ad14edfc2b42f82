// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewFixture.h"

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>

#include <glimmerset/PreviewDisplay.h>

#include <utilkit/Units.h>

#include <gtest/gtest.h>

namespace previewtest {
namespace {

// Exercises the preview manager on an opened overview and the job database: fitting a frame to a
// display at the engine's highest resolution, adding a margin to a prescan frame, lowering deep
// jobs to eight bits, removing jobs outside the preview frame, and switching updates off and on.
// The fixture opens the overview before each test, and the tests then add their own jobs. LONGRECT
// frames are in internal units, 144000 to the inch, ordered left, top, right, bottom, while Rect
// runs top, left, bottom, right.
class PreviewManager : public PreviewTest {
 protected:
  void SetUp() override { Open("stripes"); }
  // Takes the first word of the engine's optical resolution answer. The status is not looked at;
  // if nothing is filled in, the result is 0.
  static UInt32 HighestPreviewRes() {
    UInt32 answer[4] = {};
    SInt16 status = 0;
    SECapAvail(kSECmdOpticalRes, 0, SEData(answer), &status);
    return answer[0];
  }
};

TEST_F(PreviewManager, AResolutionTheEngineOffersLeavesTheFrame) {
  const UInt32 highest = HighestPreviewRes();
  ASSERT_GT(highest, 0u);
  UInt16 res = UInt16(highest);
  // At 49000 by 68000 units the frame has another shape than the 600 by 400 display, so a refit
  // would move its edges.
  LONGRECT frame{1000, 2000, 50000, 70000};
  const LONGRECT before = frame;
  const Rect display{0, 0, 400, 600};
  PRVMAdjustPreviewFrame(&res, &frame, &display);
  EXPECT_EQ(highest, res);
  EXPECT_EQ(before.left, frame.left);
  EXPECT_EQ(before.bottom, frame.bottom);
}

TEST_F(PreviewManager, AHigherOneIsCutAndTheFrameFillsTheDisplayInsideTheBed) {
  const UInt32 highest = HighestPreviewRes();
  UInt16 res = UInt16(highest + 100);
  LONGRECT frame{0, 0, 14400, 28800};  // 0.1 x 0.2 inch at the bed's corner
  const Rect display{0, 0, 300, 200};
  PRVMAdjustPreviewFrame(&res, &frame, &display);
  EXPECT_EQ(highest, res);
  // The width is the display's 200 pixels at the cut resolution. The height keeps the frame's own
  // 1:2 shape, not the display's 200:300, hence 2 * w.
  const SInt32 w = Pixels2InterUnits(highest, 200);
  EXPECT_NEAR(w, frame.right - frame.left, 2);
  EXPECT_NEAR(2 * w, frame.bottom - frame.top, 2);
  EXPECT_EQ(0, frame.left) << "pushed back onto the bed";
  EXPECT_EQ(0, frame.top);
}

// The frame arithmetic: a frame of no width is left alone, and a display
// that is wide at the highest resolution against a tall frame needs more
// than 32 bits on the way.
TEST_F(PreviewManager, FrameArithmeticTakesNoWidthAndLargeFrames) {
  const UInt32 highest = HighestPreviewRes();
  UInt16 res = UInt16(highest + 1);
  LONGRECT none{5000, 5000, 5000, 90000};
  const Rect wide{0, 0, 100, 30000};
  PRVMAdjustPreviewFrame(&res, &none, &wide);
  EXPECT_EQ(5000, none.left);
  EXPECT_EQ(5000, none.right);
  // Only a resolution above the limit leads to a refit, so it is raised again before the second
  // call.
  res = UInt16(highest + 1);
  LONGRECT tall{0, 0, 144000, 40 * 144000};
  PRVMAdjustPreviewFrame(&res, &tall, &wide);
  const SInt64 w = Pixels2InterUnits(highest, 30000);
  EXPECT_NEAR(double(w), double(tall.right) - tall.left, 2);
  EXPECT_NEAR(double(40 * w), double(tall.bottom) - tall.top, 2);
}

TEST_F(PreviewManager, APrescanFrameAtTheEdgeWithTheWidestMarginIsClipped) {
  const SJDBJobID job = AddJob({0, 0, 144000, 72000});
  prefs_.setS16(uipb::kPrefWord106, 5);  // 0.75 inch
  Rect out{};
  LONGRECT units{};
  // At 100 dpi the job is 100 by 50 pixels. A margin of 75 on each side gives -75 to 175 across
  // and -75 to 125 down; the negative edges are cut to 0.
  PRVMGetPrescanFrame(job, 100, Rect{0, 0, 1100, 850}, &out, &units);
  EXPECT_EQ(0, out.left);
  EXPECT_EQ(0, out.top);
  EXPECT_EQ(175, out.right);
  EXPECT_EQ(125, out.bottom);
  EXPECT_EQ(Pixels2InterUnits(100, 175), units.right);
  prefs_.setS16(uipb::kPrefWord106, 2);  // no margin
  PRVMGetPrescanFrame(job, 100, Rect{0, 0, 1100, 850}, &out, nullptr);
  EXPECT_EQ(100, out.right);
}

TEST_F(PreviewManager, DeepJobsAreMadeEightBits) {
  const SJDBJobID a = AddJob({0, 0, 1000, 1000});
  const SJDBJobID b = AddJob({0, 0, 1000, 1000});
  Handle h = nullptr;
  ASSERT_TRUE(SJDBGetUISB(b, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kBitsPerChannel, 16);
  SJDBSetCur(a);
  EXPECT_EQ(1, PRVMTestForBillionsJobs());
  // The result speaks for the current job: b is converted here, but a is current, so 0 comes back.
  // With b current the same conversion returns 1.
  EXPECT_EQ(0, PRVMConvertBillionsJobsToMillions());
  EXPECT_EQ(0, PRVMTestForBillionsJobs());
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kBitsPerChannel, 16);
  SJDBSetCur(b);
  EXPECT_EQ(1, PRVMConvertBillionsJobsToMillions());
  EXPECT_EQ(8, reinterpret_cast<UISB*>(*h)->s16(uisb::kBitsPerChannel));
}

TEST_F(PreviewManager, JobsOutsideThePreviewFrameAreFoundAndDeleted) {
  AddJob({0, 0, 1000, 1000});
  AddJob({0, 0, 200 * 144000, 1000});
  // A result of 1 means some job lies outside, here the one 200 inches wide.
  EXPECT_EQ(1, PRVMTestAllSFInsidePreviewFrame());
  PRVMDeleteAllSFOutsidePreviewFrame();
  EXPECT_EQ(1, SJDBGetTotal());
  EXPECT_EQ(0, PRVMTestAllSFInsidePreviewFrame());
}

TEST_F(PreviewManager, UpdatesAreAllowedOnlyWhileEnabled) {
  EXPECT_EQ(1, PRVM_DisablePreviewUpdate());
  EXPECT_EQ(0, PRVM_IsPreviewUpdateEnable());
  EXPECT_EQ(0, PrepareDisplayBufferWithThread(nullptr, 0, 1, 0));
  EXPECT_EQ(1, PRVM_EnablePreviewUpdate());
  EXPECT_EQ(1, PRVM_IsPreviewUpdateEnable());
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

TEST_F(PreviewManager, WhenEveryJobIsOutsideOneNewJobIsMade) {
  // The hook lambda captures nothing, so it reaches this test's vector through a static pointer.
  static std::vector<SInt16>* posted = nullptr;
  std::vector<SInt16> messages;
  posted = &messages;
  PreviewHooks hooks = GetPreviewHooks();
  // The preview adds the job message 170 brings, as its handler does.
  hooks.CIMEvent = [](SInt16 m, SInt16, long p1, long p2) -> SInt16 {
    posted->push_back(m);
    if (m == 170) SJDBAdd(reinterpret_cast<Handle>(p1), reinterpret_cast<StringPtr>(p2), nullptr);
    return 1;
  };
  SetPreviewHooks(&hooks);
  const SJDBJobID a = AddJob({0, 0, 200 * 144000, 1000});
  const SJDBJobID b = AddJob({0, 0, 1000, 300 * 144000});
  EXPECT_EQ(1, PRVMDeleteAllSFOutsidePreviewFrame());
  EXPECT_EQ(1, SJDBGetTotal());
  EXPECT_NE(a, SJDBFirst());
  EXPECT_NE(b, SJDBFirst());
  // One 171 for each removed job comes before the 170 that brings the replacement.
  EXPECT_EQ((std::vector<SInt16>{171, 171, 170}), messages);
}

}  // namespace
}  // namespace previewtest
