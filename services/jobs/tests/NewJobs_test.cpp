// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/NewJobs.h>

#include "JobFilesFixture.h"

#include <servicore/FrameEngine.h>

namespace {

using testsupport::FromPStr;

// Exercises fitting a job's scan frame to the full page area, and creating a job in the job
// database. The frame tests work on a default block that they own: they change it in place through
// a pointer into the handle and dispose of it last, after which that pointer must not be used. The
// creation tests go through the service hooks, where a refused profile confirmation has to stop
// the job before it is stored.
class NewJobsTest : public jobstest::JobFilesTest {};

TEST_F(NewJobsTest, EmptyFullPageAreaKeepsTheDefaultFrame) {
  Handle block = NewDefaultUISB();
  ASSERT_NE(block, nullptr);
  UISB* s = jobstest::Block(block);
  // Taken by value, because AdjustScanFrame changes the block in place.
  const LONGRECT before = s->rect(uisb::kScanFrame);
  ASSERT_EQ(AdjustScanFrame(s), 1);
  EXPECT_EQ(s->rect(uisb::kScanFrame).right, before.right);
  EXPECT_EQ(AdjustScanFrame(nullptr), 0);
  DisposeUISBHandle(block, kAllBlocksMask);
}

TEST_F(NewJobsTest, AFrameOutsideTheAreaBecomesTheAreaInset) {
  const Rect area{0, 0, 100, 200};  // 100 dpi: 2 by 1 inches
  BaseModule_Init(nullptr, nullptr, 0, 100, &area);
  Handle block = NewDefaultUISB();
  UISB* s = jobstest::Block(block);
  s->setRect(uisb::kScanFrame, LONGRECT{400 * 1440, 400 * 1440, 500 * 1440, 500 * 1440});
  s->setS32(uisb::kOutputWidth, 2 * 100 * 1440);  // scaling 200 %
  ASSERT_EQ(AdjustScanFrame(s), 1);
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  // The 200 by 100 area loses 2 at each side, giving 2 to 198 across and a bottom of 98, in steps
  // of 1440. The width grows from 100 to 196 steps, so at 200 % the output becomes 392 steps.
  EXPECT_EQ(frame.left, 2 * 1440);
  EXPECT_EQ(frame.right, 198 * 1440);
  EXPECT_EQ(frame.bottom, 98 * 1440);
  EXPECT_EQ(s->s32(uisb::kOutputWidth), 2 * 196 * 1440) << "the output follows the old scaling";
  DisposeUISBHandle(block, kAllBlocksMask);
}

TEST_F(NewJobsTest, OneJobNamedAfterTheMaterialBecomesCurrent) {
  uipb_.setS16(uipb::kMaterial, 2);
  ASSERT_EQ(CIMCreateOneJob(), 1);
  EXPECT_EQ(SJDBGetTotal(), 1);
  Str255 name{};
  SJDBGetUISB(SJDBGetCur(), name, nullptr);
  EXPECT_EQ(FromPStr(name), "Negative Scan");
}

TEST_F(NewJobsTest, AnUnconfirmedProfileMakesNoJob) {
  JobServiceHooks hooks = JobHooks();
  hooks.PFLM_ScannerPFConfirm = [](FSSpec*, FSSpec*, SInt16, SInt16*) -> SInt16 { return -1; };
  SetJobServiceHooks(&hooks);
  // Both outputs start filled, the name as a Pascal string of length 1, so the checks show that a
  // failure clears them.
  Handle block = reinterpret_cast<Handle>(1);
  Str255 name = "\001x";
  EXPECT_EQ(CIMCreateNewOneJob(&block, name), kNewJobErr);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(name[0], 0);
  EXPECT_EQ(CIMCreateOneJob(), kNewJobErr);
  EXPECT_EQ(SJDBGetTotal(), 0);
}

}  // namespace
