// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/SmartMem.h>

#include <toolbox/Memory.h>

#include <gtest/gtest.h>

namespace {

// Exercises the block calls and the status or error each one returns. New blocks report through an
// optional status pointer, while lock, unlock and dispose return a memory error. Blocks that a
// test obtains are disposed within it.
TEST(SmartMem, PolicyCallsDoNothing) {
  EXPECT_EQ(SmartMemMgrInit(1 << 20, 0), 1);
  EXPECT_EQ(SMMSetupLimit(1, 2), 1);
  EXPECT_EQ(SMMSetAllocReserve(3, 4), 1);
  EXPECT_EQ(SmartMemMgrTerm(), 1);
}

TEST(SmartMem, AllocationStatus) {
  // Seeded with 99 so that a call which never writes the status fails the comparison.
  SInt16 status = 99;
  Handle h = SMMNewHandle(0, &status);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(status, kSMMAllocated);
  EXPECT_EQ(GetHandleSize(h), 0);
  EXPECT_EQ(SMMDisposeHandle(h), noErr);
  EXPECT_FALSE(IsHandleValid(h));

  status = 99;
  h = SMMNewHandle(100, 7, &status);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(status, kSMMAllocated);
  EXPECT_EQ(GetHandleSize(h), 100);
  EXPECT_EQ(SMMDisposeHandle(h), noErr);

  status = 99;
  EXPECT_EQ(SMMNewHandle(-1, &status), nullptr);
  EXPECT_EQ(status, kSMMNegativeSizeErr);
  status = 99;
  EXPECT_EQ(SMMNewHandle(-1, 0, &status), nullptr);
  EXPECT_EQ(status, kSMMNegativeSizeErr);
  EXPECT_EQ(SMMNewHandle(-1, nullptr), nullptr);

  h = SMMNewHandle(8, nullptr);
  ASSERT_NE(h, nullptr);
  SMMDisposeHandle(h);
}

TEST(SmartMem, RefusedAllocation) {
  // Leaves 1024 bytes of headroom, so a request for 1048576 bytes cannot fit whatever is already
  // in use.
  TBSetMemoryLimit(TBBytesInUse() + 1024);
  SInt16 status = 99;
  Handle h = SMMNewHandle(1 << 20, &status);
  // Lifting the limit must not reset the last memory result: the null calls below still expect
  // memFullErr from the refused request.
  TBSetMemoryLimit(0);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(status, kSMMAllocRefused);
  // A null block leaves the previous call's result in place.
  EXPECT_EQ(SMMHLock(nullptr), memFullErr);
  EXPECT_EQ(SMMHUnlock(nullptr), memFullErr);
  EXPECT_EQ(SMMDisposeHandle(nullptr), memFullErr);
}

TEST(SmartMem, LockAndUnlock) {
  Handle h = SMMNewHandle(16, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(SMMHLock(h), noErr);
  EXPECT_NE(HGetState(h) & kHandleLockedMask, 0);
  EXPECT_EQ(SMMHUnlock(h), noErr);
  EXPECT_EQ(HGetState(h) & kHandleLockedMask, 0);
  EXPECT_EQ(SMMDisposeHandle(h), noErr);
  // A disposed block is refused by the Memory Manager, not followed.
  EXPECT_EQ(SMMHLock(h), nilHandleErr);
  EXPECT_EQ(SMMDisposeHandle(h), nilHandleErr);
}

}  // namespace
