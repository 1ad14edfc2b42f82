#include "AcquireFixture.h"
#include "AcquireState.h"

#include <glimmerset/ScanManager.h>

#include <toolbox/Time.h>

using namespace acquiretest;

namespace {

using namespace acquirerecord;

class ScanManagerTest : public AcquireTest {};

TEST_F(ScanManagerTest, AZeroWidthFrameIsRefusedBeforeAnyResolution) {
  JobSpec spec;
  spec.zeroWidthFrame = true;
  Jobs() = {spec};
  host_.Call(kSelPrepare);
  EXPECT_EQ(paramErr, host_.Call(kSelStart));
  EXPECT_EQ(0, gSMRef);
}

TEST_F(ScanManagerTest, AMissingModuleTableUnwindsWithItsCode) {
  GetAcquireHooks().finalScanTable = [](UISB*, UIPB*) -> ModuleTableHdl { return nullptr; };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-9312, host_.Call(kSelStart));
  EXPECT_EQ(0, gSMRef);
  // The teardown closed the job database: a second start begins afresh.
  EXPECT_EQ(-9312, host_.Call(kSelStart));
}

TEST_F(ScanManagerTest, AFailedInitUnwindsWithTheSequenceCode) {
  GetAcquireHooks().finalScanTable = [](UISB*, UIPB*) -> ModuleTableHdl {
    return pipelinetest::MakeTable({{"thrw"}, {"mom ", "scn2", 1}});
  };
  host_.Call(kSelPrepare);
  EXPECT_EQ(-108, host_.Call(kSelStart));
}

TEST_F(ScanManagerTest, ContinueAfterTheLastRowAndWithoutAScanAnswersZero) {
  EXPECT_EQ(0, SMContinueScan(0));
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  while (host_.Call(kSelContinue) == 0 && host_.Band()) {
  }
  EXPECT_EQ(0, SMContinueScan(gSMRef));
  host_.Call(kSelFinish);
}

TEST_F(ScanManagerTest, FinishMovesACompletedJobBackToMarked) {
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  SInt16 state = 3;
  SMRef ref = gSMRef;
  gSMRef = 0;
  SMFinishScan(ref, &state, 1);
  EXPECT_EQ(3, state);  // aborted: stays queued
  gResult = 1;
  host_.Call(kSelFinish);
}

TEST_F(ScanManagerTest, WorkingBuffersComeFromTheSecondWordsOfTheLastPairs) {
  WorkBufferReq req{{10, 0, 20, 64, 30, 128}};
  EXPECT_EQ(60, GetWorkBufferSize(&req));
  WorkBufferAssign assign{};
  ASSERT_EQ(1, AllocateWorkingBuffers(&assign, &req, 0));
  EXPECT_EQ(100, assign.tag);
  EXPECT_EQ(64, GetHandleSize(assign.buffer1));
  EXPECT_EQ(128, GetHandleSize(assign.buffer2));
  EXPECT_EQ(1, ReleaseWorkingBuffers(&assign));
  EXPECT_EQ(nullptr, assign.buffer1);
}

TEST_F(ScanManagerTest, FinishStoresTheSearchWindowInSeconds) {
  host_.Call(kSelPrepare);
  ASSERT_EQ(0, host_.Call(kSelStart));
  host_.Call(kSelFinish);
  EXPECT_EQ(10, gAIM.uipb.u16(852));
  EXPECT_EQ(1, gAIM.uipb.s16(854));
}

TEST_F(ScanManagerTest, TheSearchWaitsForTheRememberedScannersUntilTheWindowEnds) {
  TBClockSetManual(true);
  InterfaceEnd() = 0x1;
  host_.Call(kSelPrepare);
  host_.Call(kSelStart);
  // The finish after a start that ended remembers no scanner, and the time:
  // the next start waits out the window for a count that never comes.
  host_.Call(kSelFinish);
  host_.Call(kSelPrepare);
  const UInt32 before = TickCount();
  host_.Call(kSelStart);
  EXPECT_GE(TickCount() - before, 10u * 60u);
  TBClockSetManual(false);
}

TEST(DiskSpace, ImagesOver2GBFitWhenSpaceAllows) {
  const SInt64 tenGB = SInt64(10) << 30;
  EXPECT_GT(AIMSpaceAfterImage(tenGB, 40000, 120000), 0);   // 4.8 GB
  EXPECT_LT(AIMSpaceAfterImage(SInt64(1) << 30, 40000, 120000), 0);
}

}  // namespace
