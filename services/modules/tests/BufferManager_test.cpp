// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <servicore/BufferManager.h>

#include <gtest/gtest.h>

#include <limits>

using namespace pipelinetest;

namespace {

// Keeps the tables and buffer lists a test makes, so that they are released even when an assertion
// ends the test early.
class BufferManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The limit is lifted first, as a test that stopped halfway may have left it set. The lists go
    // before the tables whose entries refer to their buffers.
    TBSetMemoryLimit(0);
    for (BufferListRef l : lists_) BUFMFreeBuffers(l);
    for (ModuleTableHdl t : tables_) DisposeHandle(reinterpret_cast<Handle>(t));
  }
  ModuleTableHdl Table(std::initializer_list<Entry> entries) {
    tables_.push_back(MakeTable(entries));
    return tables_.back();
  }
  // A null list is passed through but not stored, so a test can wrap the call first and check the
  // result afterwards.
  BufferListRef Keep(BufferListRef l) {
    if (l) lists_.push_back(l);
    return l;
  }
  static const ModuleDesc& At(ModuleTableHdl t, int i) { return (*t)->entries[i]; }

  std::vector<ModuleTableHdl> tables_;
  std::vector<BufferListRef> lists_;
};

TEST_F(BufferManagerTest, EntriesOfOneTypeShareOneBufferOfTheLargestShare) {
  ModuleTableHdl t = Table({{"mim "},
                            {"fkxf", "a", 2},
                            {"fkxf", "a", 5},
                            {"fkxf", "b", -1, 0, 0, 0, 100},
                            {"fkxf", "b", -1, 0, 0, 0, 200},
                            {"fkxf", "c", -1, 0, 0, 0, 64},
                            {"mom ", "c", 1}});
  // With a unit of 1000, type 'a' takes the larger of shares 2 and 5 and gets 5000 bytes, while a
  // share of -1 marks an entry with a fixed size.
  BufferListRef list = Keep(BUFMAllocateBuffers(t, 1000, 0, 0));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(DLGetCount(list), 3);
  EXPECT_EQ(BUFMGetBufferSize(list, FourCC("a   ")), 5000);
  EXPECT_EQ(BUFMGetBufferSize(list, FourCC("b   ")), 100);  // the first fixed size
  EXPECT_EQ(BUFMGetBufferSize(list, FourCC("c   ")), 1000);  // a share outranks a fixed size
  EXPECT_EQ(At(t, 1).bufferRef, At(t, 2).bufferRef);
  EXPECT_NE(At(t, 1).bufferRef, 0u);
  // The entry that asked for 2 or 5 shares is told the size of the shared buffer, not the product
  // of its own share.
  EXPECT_EQ(At(t, 2).size, 5000);
  EXPECT_EQ(At(t, 0).bufferRef, 0u);  // 'none' asked for nothing
  EXPECT_EQ(IDToHandle(At(t, 5).bufferRef), BUFMGetBufferHandle(list, FourCC("c   ")));
}

TEST_F(BufferManagerTest, TheBudgetCapsScanSharesButNotExactUnits) {
  ASSERT_EQ(BUFMGetBudget(), 20480L * 2048);  // the shipped key holds the default
  ModuleTableHdl t = Table({{"mim "}, {"mom ", "a", 10}});
  BufferListRef scan = Keep(BUFMAllocateScanBuffers(t, 8000000, 0));
  ASSERT_NE(scan, nullptr);
  // The budget of 41943040 bytes divided by 10 shares is 4194304 a share, so the unit of 8000000
  // is cut to that before it is multiplied.
  EXPECT_EQ(BUFMGetBufferSize(scan, FourCC("a   ")), 4194304L * 10);
  ModuleTableHdl t2 = Table({{"mim "}, {"mom ", "a", 1}});
  BufferListRef exact = Keep(BUFMAllocateBuffers(t2, 8000000, 0, 0));
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(BUFMGetBufferSize(exact, FourCC("a   ")), 8000000);
}

TEST_F(BufferManagerTest, SizesRoundUpToFourAndZeroUnitsKeepFixedSizes) {
  ModuleTableHdl t = Table({{"mim "}, {"mom ", "a", 1}});
  BufferListRef list = Keep(BUFMAllocateBuffers(t, 5, 0, 0));
  EXPECT_EQ(BUFMGetBufferSize(list, FourCC("a   ")), 8);
  ModuleTableHdl fixedOnly = Table({{"mim "}, {"fkxf", "a", 1}, {"mom ", "b", -1, 0, 0, 0, 48}});
  (*fixedOnly)->entries[1].share = 0;  // no share anywhere: a unit of 0
  // The shares add up to 0, so there is nothing to multiply; the list is still made because 'b'
  // brings its own 48 bytes.
  BufferListRef fixed = Keep(BUFMAllocateBuffers(fixedOnly, -1, 0, 0));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(BUFMGetBufferSize(fixed, FourCC("b   ")), 48);
}

TEST_F(BufferManagerTest, ATableWithoutSharesGivesNoList) {
  EXPECT_EQ(BUFMAllocateBuffers(Table({{"mim "}, {"mom ", "a", 0}}), 100, 0, 0), nullptr);
  EXPECT_EQ(BUFMFreeBuffers(nullptr), 0);
  Handle notAList = NewHandleClear(40);
  // The handle is not a buffer list, so the call must leave it alone; the test still owns it and
  // disposes it next.
  EXPECT_EQ(BUFMFreeBuffers(notAList), 0);
  DisposeHandle(notAList);
}

TEST_F(BufferManagerTest, BuffersAreGrantedAllOrNoneWithinTheMemoryLeft) {
  // Three buffers of 40000 bytes do not fit; seven eighths of it do.
  ModuleTableHdl t = Table({{"mim "}, {"fkxf", "a", 1}, {"fkxf", "b", 1}, {"mom ", "c", 1}});
  // The limit counts from what is in use now: 3 * 35000 plus 4096 for the list's own records is
  // 109096, less than the 120000 bytes that three full buffers need.
  TBSetMemoryLimit(TBBytesInUse() + 3 * 35000 + 4096);
  BufferListRef list = Keep(BUFMAllocateBuffers(t, 40000, 0, 0));
  TBSetMemoryLimit(0);
  ASSERT_NE(list, nullptr);
  for (const char* type : {"a   ", "b   ", "c   "}) EXPECT_EQ(BUFMGetBufferSize(list, Code(type)), 35000) << type;

  // From 36000 the next try would be 31500, below 32768: nothing is kept.
  ModuleTableHdl t2 = Table({{"mim "}, {"fkxf", "a", 1}, {"fkxf", "b", 1}, {"mom ", "c", 1}});
  const Size before = TBBytesInUse();
  // Three buffers of 31500 would fit under this limit, so the null result comes from the lower
  // bound on the unit and not from a lack of memory.
  TBSetMemoryLimit(before + 3 * 31500 + 4096);
  EXPECT_EQ(BUFMAllocateBuffers(t2, 36000, 0, 0), nullptr);
  TBSetMemoryLimit(0);
  // Buffers granted before the failure must have been given back, or the count would be higher
  // than before.
  EXPECT_EQ(TBBytesInUse(), before);
}

TEST_F(BufferManagerTest, ProductsThatOverflowAreRetriedSmallerNeverTruncated) {
  // Three times half the largest long overflows a long, and three times 0x40000000 is 3221225472,
  // which no longer fits in 32 signed bits.
  for (long unit : {std::numeric_limits<long>::max() / 2, 0x40000000L}) {
    ModuleTableHdl t = Table({{"mim "}, {"mom ", "a", 3}});
    TBSetMemoryLimit(TBBytesInUse() + (1 << 20));
    BufferListRef list = Keep(BUFMAllocateBuffers(t, unit, 0, 0));
    TBSetMemoryLimit(0);
    ASSERT_NE(list, nullptr) << unit;
    const Size size = BUFMGetBufferSize(list, FourCC("a   "));
    // The unit shrinks until the buffer fits in the 1 MiB left but does not fall below 32768. A
    // size that divides by 3 is still a whole unit taken three times, not the remains of a wrapped
    // product.
    EXPECT_GT(size, 32767 * 3) << unit;
    EXPECT_LE(size, 1 << 20) << unit;
    EXPECT_EQ(size % 3, 0) << unit;
    EXPECT_EQ(GetHandleSize(BUFMGetRealHandle(BUFMGetBufferHandle(list, FourCC("a   ")))), size);
  }
}

TEST_F(BufferManagerTest, LookupsLocksAndReferenceValues) {
  ModuleTableHdl t = Table({{"mim "}, {"fkxf", "none"}, {"mom ", "a", 1}});
  BufferListRef list = Keep(BUFMAllocateBuffers(t, 64, 0, 0));
  ASSERT_NE(list, nullptr);
  // refCon starts at 1 so that the 0 expected below must have been written by the call.
  long share = 0, size = 0, refCon = 1;
  BufferRef ref = nullptr;
  EXPECT_EQ(BUFMGetBufferInfo(list, FourCC("zzzz"), &share, &size, &ref, &refCon), kBUFMTypeNotFoundErr);
  EXPECT_EQ(ref, nullptr);
  ASSERT_EQ(BUFMGetBufferInfo(list, FourCC("a   "), &share, &size, &ref, &refCon), 0);
  EXPECT_EQ(share, 1);
  EXPECT_EQ(size, 64);
  EXPECT_EQ(refCon, 0);
  EXPECT_EQ(BUFMSetBufferRefCon(ref, 42), 0);
  EXPECT_EQ(BUFMGetBufferRefCon(ref, &refCon), 0);
  EXPECT_EQ(refCon, 42);
  EXPECT_EQ(BUFMGetBufferRefCon(nullptr, &refCon), kBUFMNoRefErr);
  SInt16 status = 0;
  // The reference is not the memory itself: BUFMGetRealHandle leads to the handle whose block the
  // lock returns.
  EXPECT_EQ(BUFMLock(ref, &status), *BUFMGetRealHandle(ref));
  EXPECT_EQ(status, 1);
  BUFMUnlock(ref);
  // A null reference gives a null pointer and also resets the status, which still held 1 from the
  // lock before.
  EXPECT_EQ(BUFMLock(nullptr, &status), nullptr);
  EXPECT_EQ(status, 0);
}

}  // namespace
