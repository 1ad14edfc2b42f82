// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

TEST(Memory, HandleRoundTripKeepsContentsAcrossResize) {
  Handle h = NewHandle(4);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(MemError(), noErr);
  std::memcpy(*h, "abcd", 4);
  // One mebibyte exceeds the 4-byte capacity, so the block goes through realloc and may move. The
  // handle itself stays the same, but any saved copy of *h has to be read again afterwards.
  SetHandleSize(h, 1 << 20);
  ASSERT_EQ(MemError(), noErr);
  EXPECT_EQ(GetHandleSize(h), 1 << 20);
  EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
  // Shrinking changes only the recorded size. The capacity stays at 1 << 20, and those bytes still
  // count as in use until the handle is disposed.
  SetHandleSize(h, 2);
  EXPECT_EQ(GetHandleSize(h), 2);
  DisposeHandle(h);
  EXPECT_EQ(MemError(), noErr);
}

TEST(Memory, ZeroLengthHandleHasABlock) {
  Handle h = NewHandle(0);
  ASSERT_NE(h, nullptr);
  // A zero request still allocates one byte, so a null master pointer is left to mean a purged or
  // emptied handle.
  EXPECT_NE(*h, nullptr);
  EXPECT_EQ(GetHandleSize(h), 0);
  DisposeHandle(h);
}

TEST(Memory, ClearedAllocationsAreZero) {
  Handle h = NewHandleClear(64);
  Ptr p = NewPtrClear(64);
  ASSERT_TRUE(h && p);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ((*h)[i], 0);
    EXPECT_EQ(p[i], 0);
  }
  EXPECT_EQ(GetPtrSize(p), 64);
  DisposeHandle(h);
  DisposePtr(p);
}

TEST(Memory, RefusesBadSizes) {
  struct Case {
    const char* what;
    Size size;
    OSErr err;
  } cases[] = {
      {"negative", -1, memSCErr},
      {"beyond 32-bit signed", Size(0x80000000L), memFullErr},
  };
  // The second size is one above the largest accepted, 0x7FFFFFFF. Both allocators check the size
  // before they call malloc, so no huge request is ever made.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NewHandle(c.size), nullptr);
    EXPECT_EQ(MemError(), c.err);
    EXPECT_EQ(NewPtr(c.size), nullptr);
    EXPECT_EQ(MemError(), c.err);
  }
}

TEST(Memory, StaleHandleAndIdAreRefused) {
  Handle h = NewHandle(16);
  // The ID holds the slot's generation in its top 8 bits and the slot index plus one in the low
  // 24. The first use of slot 0 gives 0x01000001, and its next use would give 0x02000001, so an
  // old ID stops matching even when the slot is reused.
  UInt32 id = HandleToID(h);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(IDToHandle(id), h);
  DisposeHandle(h);
  EXPECT_FALSE(IsHandleValid(h));
  EXPECT_EQ(IDToHandle(id), nullptr);
  EXPECT_EQ(MemError(), nilHandleErr);
  EXPECT_EQ(GetHandleSize(h), 0);
  EXPECT_EQ(MemError(), nilHandleErr);
  DisposeHandle(h);  // twice: refused, not a double free
  EXPECT_EQ(MemError(), nilHandleErr);
  HLock(h);
  EXPECT_EQ(MemError(), nilHandleErr);
}

TEST(Memory, ForeignPointersAreRefused) {
  char local[8];
  // The lookup compares the address with the ranges of the slot chunks before reading anything
  // through it, so a stack address can be passed here.
  Handle fake = reinterpret_cast<Handle>(local);
  EXPECT_FALSE(IsHandleValid(fake));
  EXPECT_EQ(HandleToID(fake), 0u);
  DisposePtr(local);
  EXPECT_EQ(MemError(), memWZErr);
  EXPECT_EQ(GetPtrSize(local), 0);
  Handle real = NewHandle(4);
  // An address inside the slot table but not at a slot boundary.
  EXPECT_FALSE(IsHandleValid(reinterpret_cast<Handle>(reinterpret_cast<char*>(real) + 1)));
  DisposeHandle(real);
}

TEST(Memory, LockedBlockDoesNotMove) {
  Handle h = NewHandle(8);
  HLock(h);
  // The mask is negative as a signed byte. Both sides widen to the int -128, so they compare
  // equal.
  EXPECT_EQ(HGetState(h) & kHandleLockedMask, kHandleLockedMask);
  char* before = *h;
  SetHandleSize(h, 4);  // shrinking stays in place
  EXPECT_EQ(MemError(), noErr);
  SetHandleSize(h, 8);  // back within the original block
  EXPECT_EQ(MemError(), noErr);
  SetHandleSize(h, 1 << 16);
  EXPECT_EQ(MemError(), memLockedErr);
  EXPECT_EQ(*h, before);
  EXPECT_EQ(GetHandleSize(h), 8);
  HUnlock(h);
  SetHandleSize(h, 1 << 16);
  EXPECT_EQ(MemError(), noErr);
  DisposeHandle(h);
}

TEST(Memory, StateSavesAndRestores) {
  Handle h = NewHandle(8);
  HLock(h);
  HPurge(h);
  SignedByte saved = HGetState(h);
  HUnlock(h);
  HNoPurge(h);
  EXPECT_EQ(HGetState(h), 0);
  HSetState(h, saved);
  EXPECT_EQ(HGetState(h), saved);
  // Locked 0x80 plus purgeable 0x40 gives 0xC0. Without the cast the signed byte would compare as
  // -64.
  EXPECT_EQ(UInt8(saved), 0xC0);
  HSetRBit(h);
  EXPECT_EQ(HGetState(h) & kHandleIsResourceMask, kHandleIsResourceMask);
  HClrRBit(h);
  HUnlock(h);
  DisposeHandle(h);
}

std::vector<Handle> gPurged;
// Runs while the zone mutex is held, so it may only record the handle. A call back into the
// manager would lock the same non-recursive mutex again.
void RecordPurge(Handle h) { gPurged.push_back(h); }

TEST(Memory, PurgeTakesOnlyUnlockedPurgeableBlocks) {
  gPurged.clear();
  TBSetPurgeHook(RecordPurge);
  Handle keep = NewHandle(32);
  Handle lockedPurgeable = NewHandle(32);
  Handle purgeable = NewHandle(32);
  HPurge(lockedPurgeable);
  HLock(lockedPurgeable);
  HPurge(purgeable);
  // Zero or less asks for the largest block size, so the scan covers the whole slot table instead
  // of stopping once a small need is met.
  PurgeMem(0);
  TBSetPurgeHook(nullptr);
  EXPECT_EQ(gPurged, std::vector<Handle>{purgeable});
  EXPECT_NE(*keep, nullptr);
  EXPECT_NE(*lockedPurgeable, nullptr);
  EXPECT_EQ(*purgeable, nullptr);
  EXPECT_TRUE(IsHandleValid(purgeable));
  EXPECT_EQ(GetHandleSize(purgeable), 0);
  // The purged handle gets a new block in the same slot. Its old contents do not come back, and
  // its purgeable flag stays set.
  ReallocateHandle(purgeable, 16);
  EXPECT_EQ(MemError(), noErr);
  EXPECT_EQ(GetHandleSize(purgeable), 16);
  for (Handle h : {keep, lockedPurgeable, purgeable}) DisposeHandle(h);
}

TEST(Memory, LimitRefusesAndPurgesToMakeRoom) {
  Size base = TBBytesInUse();
  // The cap is set relative to the bytes already in use, so blocks left live elsewhere do not
  // change the arithmetic.
  TBSetMemoryLimit(base + 4096);
  Handle purgeable = NewHandle(3000);
  ASSERT_NE(purgeable, nullptr);
  HPurge(purgeable);
  // 3000 + 3000 is 1904 over the cap of 4096. Purging frees whole blocks, so all 3000 bytes of the
  // first one go.
  Handle big = NewHandle(3000);  // fits only once the purgeable block is gone
  EXPECT_NE(big, nullptr);
  EXPECT_EQ(*purgeable, nullptr);
  EXPECT_EQ(NewHandle(8192), nullptr);
  EXPECT_EQ(MemError(), memFullErr);
  OSErr err = noErr;
  EXPECT_EQ(TempNewHandle(8192, &err), nullptr);
  EXPECT_EQ(err, memFullErr);
  // The cap belongs to the whole process and would constrain later tests if left in place.
  TBSetMemoryLimit(0);
  DisposeHandle(big);
  DisposeHandle(purgeable);
  EXPECT_EQ(TBBytesInUse(), base);
}

// Under a cap, making room for a handle that grows or is copied must not
// purge that very handle: its contents would be lost (or read after being
// freed) and the bytes in use miscounted.
TEST(Memory, MakingRoomNeverPurgesTheHandleBeingResizedOrCopied) {
  Size base = TBBytesInUse();
  TBSetMemoryLimit(base + 4096);
  Handle other = NewHandle(2000);
  Handle h = NewHandle(1000);
  ASSERT_TRUE(other && h);
  std::memcpy(*h, "abcd", 4);
  HPurge(h);

  // Growing by 1500 on top of 3000 gives 4500, which is 404 over the cap. The other block is not
  // purgeable, so nothing can be freed.
  SetHandleSize(h, 2500);  // fits only if h itself were purged
  EXPECT_EQ(MemError(), memFullErr);
  ASSERT_NE(*h, nullptr);
  EXPECT_EQ(GetHandleSize(h), 1000);
  EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);

  // Only the growth is charged: 3000 + 500 = 3500, under 4096.
  SetHandleSize(h, 1500);  // fits beside the block it already has
  EXPECT_EQ(MemError(), noErr);
  EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);

  Handle copy = h;
  // The copy needs another 1500 on top of 3500, 5000 in all. On failure the caller's variable is
  // left holding the original handle.
  EXPECT_EQ(HandToHand(&copy), memFullErr);  // fits only if h were purged
  EXPECT_EQ(copy, h);
  ASSERT_NE(*h, nullptr);
  EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);

  TBSetMemoryLimit(0);
  DisposeHandle(h);
  DisposeHandle(other);
  EXPECT_EQ(TBBytesInUse(), base);
}

TEST(Memory, ReallocateRefusesABadSizeBeforeFreeingTheBlock) {
  Handle h = NewHandle(4);
  std::memcpy(*h, "abcd", 4);
  ReallocateHandle(h, -1);
  EXPECT_EQ(MemError(), memSCErr);
  ASSERT_NE(*h, nullptr);
  EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
  DisposeHandle(h);
}

TEST(Memory, EmptyHandleRefusesLockedBlock) {
  Handle h = NewHandle(8);
  HLock(h);
  EmptyHandle(h);
  EXPECT_EQ(MemError(), memPurErr);
  EXPECT_NE(*h, nullptr);
  HUnlock(h);
  EmptyHandle(h);
  EXPECT_EQ(*h, nullptr);
  // Emptying leaves the slot live with a null block, so the handle still has to be disposed.
  DisposeHandle(h);
}

TEST(Memory, CopiesIntoNewHandles) {
  Handle h = nullptr;
  ASSERT_EQ(PtrToHand("hello", &h, 5), noErr);
  // HandToHand overwrites the variable it is given, so the original handle must stay in a second
  // one to be disposed later.
  Handle copy = h;
  ASSERT_EQ(HandToHand(&copy), noErr);
  EXPECT_NE(copy, h);
  EXPECT_EQ(GetHandleSize(copy), 5);
  EXPECT_EQ(std::memcmp(*copy, "hello", 5), 0);
  DisposeHandle(h);
  DisposeHandle(copy);
}

TEST(Memory, LastErrorIsPerThread) {
  EXPECT_EQ(NewHandle(-5), nullptr);
  // Starts at a value other than noErr, so the check below shows that the thread really stored its
  // own result.
  OSErr seenThere = 1;
  std::thread([&] {
    Handle h = NewHandle(4);
    seenThere = MemError();
    DisposeHandle(h);
  }).join();
  EXPECT_EQ(seenThere, noErr);
  EXPECT_EQ(MemError(), memSCErr);
}

TEST(Memory, ConcurrentAllocationKeepsIdsUnique) {
  constexpr int kThreads = 8, kEach = 500;
  // Sized before the threads start, so each thread appends to its own inner vector without a lock
  // and the outer one never reallocates under them.
  std::vector<std::vector<Handle>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        Handle h = NewHandle(16 + i % 7);
        **h = char(t);
        made[t].push_back(h);
      }
    });
  for (auto& th : threads) th.join();
  std::vector<UInt32> ids;
  for (int t = 0; t < kThreads; ++t)
    for (Handle h : made[t]) {
      // Each block still holds its thread's number, which would fail if two threads had been given
      // the same block and one overwrote the other.
      EXPECT_EQ(**h, char(t));
      ids.push_back(HandleToID(h));
      EXPECT_EQ(IDToHandle(ids.back()), h);
    }
  // Sorting puts equal IDs next to each other, so one pass over neighbours finds any duplicate.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  for (auto& v : made)
    for (Handle h : v) DisposeHandle(h);
}

}  // namespace
