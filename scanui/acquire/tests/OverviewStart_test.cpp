// SPDX-License-Identifier: GPL-3.0-or-later
// A new overview with the windows up: every job's prescan is outdated,
// the last job's as well as the first's, and the start returns to the loop.
#include "WindowFixture.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewHooks.h>

#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/PreviewImage.h>

namespace wmtest {
namespace {

class OverviewStartTest : public WindowTest {};

UInt32 PrescanState(SJDBJobID job) {
  UInt32 ref = 0;
  SJDBGetJobRefCon(job, &ref);
  return ref & kPVStateMask;
}

TEST_F(OverviewStartTest, EveryJobsPrescanIsOutdated) {
  const SJDBJobID jobs[] = {AddJob("First"), AddJob("Second"), AddJob("Third")};
  for (SJDBJobID job : jobs) SJDBSetJobRefCon(job, kPVStateScanned);
  ASSERT_EQ(0, WM_SetupUI(0, nullptr, nullptr, 0));
  WM_ShowUI();
  SJDBSetCur(jobs[2]);
  const Rect area{0, 0, 200, 200};
  CIMEvent(kCIMStartOverview, kCIMTargetPreview, long(&area), 0);
  // The overview thread finds no scanner and ends.
  for (int i = 0; i < 20; ++i) {
    MThreadYieldCPU();
    TBUITestRunQueuedEvents();
  }
  for (SJDBJobID job : jobs) EXPECT_EQ(UInt32(kPVStateDiscarded), PrescanState(job)) << job;
  EXPECT_EQ(jobs[2], SJDBGetCur());
}

}  // namespace
}  // namespace wmtest
