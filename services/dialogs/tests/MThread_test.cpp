// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountingThread.h"

#include <gtest/gtest.h>
#include <toolbox/Gestalt.h>
#include <toolbox/UITestDriver.h>

#include <string>

namespace {

using jobstest::CountingThread;
using jobstest::kWorkAborted;

// Checks the cooperative worker threads: taking turns, aborting, delivering results and being
// disposed of early. The test body and the workers run one at a time and hand over by yielding, so
// the order of the letters in log_ is predictable. A worker clears its owner's pointer when it
// ends, and the tests loop on that pointer.
class MThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(MThread::MThreadInit(), 1); }
  void TearDown() override { TBRunThreadsUntilIdle(); }

  // Starts a counting worker with a faceless progress object that grants a
  // yield once a tick (each step of the worker takes one).
  OSErr Start(char name, int steps, MThread** owner, SInt16* result, ProgBase** progress = nullptr) {
    // The worker owns the object from Start on, so the pointer given back through progress is good
    // only until the worker completes.
    auto* bar = new ProgBarFaceless(0, 0);
    if (progress) *progress = bar;
    return CountingThread::Start(name, steps, &log_, bar, owner, result);
  }

  TBUITestSession session_;
  std::string log_;
};

TEST_F(MThreadTest, WorkersTakeTurnsAtTheirProgressYields) {
  MThread* a = nullptr;
  MThread* b = nullptr;
  // 99 is neither 0 nor kWorkAborted, so a result that was not delivered stands out.
  SInt16 resultA = 99, resultB = 99;
  ASSERT_EQ(Start('a', 3, &a, &resultA), noErr);
  ASSERT_EQ(Start('b', 3, &b, &resultB), noErr);
  while (a || b) MThreadYieldCPU();
  EXPECT_EQ(log_, "ababab");
  EXPECT_EQ(resultA, 0);
  EXPECT_EQ(resultB, 0);
}

TEST_F(MThreadTest, AbortRequestedThroughTheProgressObjectEndsTheWork) {
  MThread* worker = nullptr;
  SInt16 result = 99;
  ProgBase* progress = nullptr;
  ASSERT_EQ(Start('w', 100, &worker, &result, &progress), noErr);
  // The worker's entry function yields once before its first step, so a single turn might get no
  // work done.
  MThreadYieldCPU();
  MThreadYieldCPU();
  ASSERT_NE(worker, nullptr);
  progress->setAbort();
  while (worker) MThreadYieldCPU();
  EXPECT_EQ(result, kWorkAborted);
  EXPECT_GE(log_.size(), 1u);
  EXPECT_LT(log_.size(), 10u);
}

TEST_F(MThreadTest, YieldDoesNothingWithoutTheThreadManager) {
  SInt32 present = 0;
  ASSERT_EQ(Gestalt(gestaltThreadMgrAttr, &present), noErr);
  ASSERT_EQ(SetGestaltValue(gestaltThreadMgrAttr, 0), noErr);
  EXPECT_EQ(MThread::MThreadInit(), 0);
  bool ran = false;
  ThreadID id = 0;
  ASSERT_EQ(NewThread(
                kCooperativeThread,
                [](void* flag) -> void* {
                  *static_cast<bool*>(flag) = true;
                  return nullptr;
                },
                &ran, 0, 0, nullptr, &id),
            noErr);
  // With the Thread Manager reported as absent, the yield passes no turn on, so the waiting thread
  // stays unstarted until the value is restored.
  MThreadYieldCPU();
  EXPECT_FALSE(ran);
  ASSERT_EQ(SetGestaltValue(gestaltThreadMgrAttr, present), noErr);
  EXPECT_EQ(MThread::MThreadInit(), 1);
  MThreadYieldCPU();
  EXPECT_TRUE(ran);
}

TEST_F(MThreadTest, MakeThreadWithoutEntryStartsNothing) {
  MThread thread;
  thread.fResult = 5;
  EXPECT_EQ(thread.makeThread(nullptr, 0, nullptr, nullptr), -8000);
  // The refused call must leave the earlier result alone.
  EXPECT_EQ(thread.fResult, 5);
  EXPECT_EQ(thread.fThreadID, kNoThreadID);
  EXPECT_EQ(thread.disposeThread(), noErr);
}

TEST_F(MThreadTest, StackSizeKeepsItsDefaultAgainstZero) {
  EXPECT_EQ(MThread::GetStackSize(), 32000);
  MThread::SetStackSize(0);
  EXPECT_EQ(MThread::GetStackSize(), 32000);
  MThread::SetStackSize(65536);
  EXPECT_EQ(MThread::GetStackSize(), 65536);
}

TEST_F(MThreadTest, CompletionClosesTheProgressAndDeliversTheResult) {
  MThread bare;
  EXPECT_EQ(bare.completion(), 1);
  MThread thread;
  SInt16 destination = 0;
  thread.fProgress = new ProgBarFaceless;
  thread.fResultDest = &destination;
  thread.fResult = 42;
  EXPECT_EQ(thread.completion(), 1);
  EXPECT_EQ(thread.fProgress, nullptr);
  EXPECT_EQ(destination, 42);
}

TEST_F(MThreadTest, DisposedThreadGivesBackItsObjectsToTheOwner) {
  MThread* worker = nullptr;
  SInt16 result = 99;
  ASSERT_EQ(Start('d', 1000, &worker, &result), noErr);
  ASSERT_NE(worker, nullptr);
  // The entry function does not reach its end, so nothing is delivered, cleared or deleted: result
  // stays 99 and worker still points to the object.
  EXPECT_EQ(worker->disposeThread(), noErr);
  EXPECT_EQ(worker->fThreadID, kNoThreadID);
  // Ended early: the owner deletes both, each as what it is (a thread
  // object has no virtual destructor).
  delete worker->fProgress;
  delete static_cast<CountingThread*>(worker);
  EXPECT_EQ(result, 99);
}

}  // namespace
