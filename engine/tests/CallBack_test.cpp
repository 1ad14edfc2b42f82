// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mac/CallBack.h"

#include <toolbox/Resources.h>

#include <gtest/gtest.h>

namespace {

class CallBackTest : public ::testing::Test {
 protected:
  // The slots outlive a test object, so they are emptied on both sides of each test.
  void SetUp() override { ClearCallBacks(); }
  void TearDown() override { ClearCallBacks(); }
};

// Registration casts these to a plain void function pointer, so the compiler cannot check that a
// signature fits its slot.
std::int32_t AnswersZero(std::int16_t, std::int32_t) { return 0; }
std::int32_t AnswersSeven(std::int16_t, std::int32_t) { return 7; }
std::int32_t NonStopOne(std::int32_t, std::int32_t, std::int32_t) { return 1; }

TEST_F(CallBackTest, EmptySlotsAnswerZero) {
  std::uintptr_t h = 0;
  EXPECT_EQ(FreeSpace1(), 0);
  EXPECT_EQ(AllocMem1(10, &h), 0);
  EXPECT_EQ(LockMem1(5), nullptr);
  EXPECT_EQ(YieldProc1(), 0);
  EXPECT_EQ(YieldProc2(1, 2), 0);
  EXPECT_EQ(NonStopCallbackProc1(1, 2, 3), 0);
}

TEST_F(CallBackTest, SlotIndexes) {
  // An accepted slot answers 1 and a refused index 0; 9 is taken, 12 is not.
  EXPECT_EQ(SetCallBackfunc(reinterpret_cast<void (*)()>(AnswersZero), 9), 1);
  EXPECT_EQ(SetCallBackfunc(reinterpret_cast<void (*)()>(AnswersZero), 12), 0);
  EXPECT_EQ(SetCallBackfunc(nullptr, 254), 0);
  EXPECT_EQ(SetCallBackRefCon(42), 1);
}

// Which answer cancels depends on the slot: 0 from the yield function and 1 from the non-stop
// function both become -27603, while full calibration hands 7 through. An empty slot answers plain
// 0, which is not a cancellation.
TEST_F(CallBackTest, CancelAnswersBecomeUserCancelled) {
  SetCallBackfunc(reinterpret_cast<void (*)()>(AnswersZero), kCBNewYield);
  EXPECT_EQ(YieldProc2(1, 2), -27603);
  SetCallBackfunc(reinterpret_cast<void (*)()>(AnswersSeven), kCBFullCalibration);
  EXPECT_EQ(pFullCalibration(1, 2), 7);
  SetCallBackfunc(reinterpret_cast<void (*)()>(NonStopOne), kCBNonStop);
  EXPECT_EQ(NonStopCallbackProc1(1, 2, 3), -27603);
}

// A callback is a bare function pointer without captures, so it reports through globals.
SInt16 gSeenFile = 0;
std::uintptr_t gSeenRef = 0;
void RecordingYield(std::uintptr_t ref) {
  gSeenFile = CurResFile();
  gSeenRef = ref;
}

// The host sees its own resource file current; the engine's comes back.
TEST_F(CallBackTest, HostRunsWithItsResourceFile) {
  SetCallBackfunc(reinterpret_cast<void (*)()>(RecordingYield), kCBYield);
  SetCallBackRefCon(0x1234);
  gSavedSWResFile = 0;
  SInt16 before = CurResFile();
  // The callback returns nothing, so this 1 comes from YieldProc1 itself; the reference value
  // checked below proves the callback ran.
  EXPECT_EQ(YieldProc1(), 1);
  EXPECT_EQ(gSeenFile, 0);
  EXPECT_EQ(gSeenRef, 0x1234u);
  EXPECT_EQ(CurResFile(), before);
}

}  // namespace
