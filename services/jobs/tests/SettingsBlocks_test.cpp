// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/SettingsBlocks.h>

#include <gtest/gtest.h>
#include <toolbox/Errors.h>

#include <cstring>

namespace {

// Tests who owns the external blocks that a settings record refers to by handle ID. Tests attach
// small handles made by Block to a record's slots, then dispose, clone or empty the record and
// check which handles survive. Bit n of a disposal mask stands for slot n, and a block whose bit
// is clear stays with the caller. A clone gets its own copies except for the thumbnail in slot 4,
// so disposing a clone must leave that one alone.
Handle Block(UInt8 fill) {
  Handle h = NewHandle(16);
  std::memset(*h, fill, 16);
  return h;
}

TEST(SettingsBlocks, AllocationsHaveTheRecordsSize) {
  UISB* p = NewUISBPtrClear();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GetPtrSize(reinterpret_cast<Ptr>(p)), kUISBSize);
  // The last byte shows that the clearing reaches the end of the record.
  EXPECT_EQ(p->bytes[kUISBSize - 1], 0);
  DisposeUISBPtr(p, kAllBlocksMask);
  Handle h = NewUISBHandleClear();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetHandleSize(h), kUISBSize);
  reinterpret_cast<UISB*>(*h)->setBlock(2, Block(1), 16);
  DisposeUISBHandle(h, kAllBlocksMask);
  EXPECT_FALSE(IsHandleValid(h));
  // These records are not cleared, so their slots may hold anything. A mask of 0 keeps disposal
  // from following them.
  DisposeUISBPtr(NewUISBPtr(), 0);
  DisposeUISBHandle(NewUISBHandle(), 0);
}

TEST(SettingsBlocks, DisposalFreesOnlyLiveMaskedBlocks) {
  UISB* p = NewUISBPtrClear();
  Handle kept = Block(1), freed = Block(2), gone = Block(3);
  p->setBlock(0, freed, 16);
  p->setBlock(1, kept, 16);
  p->setBlock(2, gone, 16);
  DisposeHandle(gone);  // a stale slot: its ID must not be followed
  // Mask 0x5 selects slots 0 and 2. Slot 0 is freed, slot 2 is skipped because its handle is gone,
  // and slot 1 is left for the caller to dispose.
  DisposeUISBPtr(p, 0x5);
  EXPECT_FALSE(IsHandleValid(freed));
  EXPECT_TRUE(IsHandleValid(kept));
  DisposeHandle(kept);
}

TEST(SettingsBlocks, CloneDuplicatesBlocksZeroToThreeAndSharesTheThumbnail) {
  UISB* src = NewUISBPtrClear();
  src->setS16(uisb::kThreshold, 77);
  for (int i = 0; i < kExternalBlockCount; ++i) src->setBlock(i, Block(UInt8(i)), 16);
  UIPB parameters{};
  parameters.setS16(uipb::kMaterial, 2);
  UISB* settingsCopy = nullptr;
  UIPB* parametersCopy = nullptr;
  ASSERT_EQ(CloneSettingBlocks(src, &settingsCopy, &parameters, &parametersCopy), noErr);
  EXPECT_EQ(settingsCopy->s16(uisb::kThreshold), 77);
  EXPECT_EQ(parametersCopy->s16(uipb::kMaterial), 2);
  for (int i = 0; i < 4; ++i) {
    // The handles must differ while their contents match, or an edit to the copy would reach the
    // source.
    EXPECT_NE(settingsCopy->blockHandle(i), src->blockHandle(i));
    EXPECT_EQ(CompareTwoHandles(settingsCopy->blockHandle(i), src->blockHandle(i)), 1);
  }
  EXPECT_EQ(settingsCopy->blockHandle(4), src->blockHandle(4));
  DisposeSettingBlocks(settingsCopy, parametersCopy);
  EXPECT_TRUE(IsHandleValid(src->blockHandle(4))) << "the thumbnail stays the source's";
  DisposeUISBPtr(src, kAllBlocksMask);
}

TEST(SettingsBlocks, FailedCloneLeavesNothingBehind) {
  UISB* src = NewUISBPtrClear();
  UIPB parameters{};
  // Both outputs start as junk pointers, so finding null afterwards proves that the failed call
  // reset them.
  UISB* settingsCopy = reinterpret_cast<UISB*>(1);
  UIPB* parametersCopy = reinterpret_cast<UIPB*>(1);
  // Room for the settings clone but not for the parameter block.
  TBSetMemoryLimit(TBBytesInUse() + kUISBSize + 64);
  const OSErr err = CloneSettingBlocks(src, &settingsCopy, &parameters, &parametersCopy);
  // A limit of 0 lifts the restriction, which would otherwise make later tests fail as well.
  TBSetMemoryLimit(0);
  EXPECT_EQ(err, memFullErr);
  EXPECT_EQ(settingsCopy, nullptr);
  EXPECT_EQ(parametersCopy, nullptr);
  DisposeUISBPtr(src, kAllBlocksMask);
}

TEST(SettingsBlocks, DeletingExternalBlocksEmptiesEverySlot) {
  UISB* p = NewUISBPtrClear();
  for (int i = 0; i < kExternalBlockCount; ++i) p->setBlock(i, Block(1), 16);
  SJFDeleteExternalBlocks(p);
  for (int i = 0; i < kExternalBlockCount; ++i) {
    // ID and size have to be cleared together. The disposal with the full mask at the end then
    // finds no block to free a second time.
    EXPECT_EQ(p->blockID(i), 0u);
    EXPECT_EQ(p->blockSize(i), 0);
  }
  DisposeUISBPtr(p, kAllBlocksMask);
}

}  // namespace
