// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>

#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace uisb;

// Three selected jobs in a fresh job database, the first current.
class MultiEditTest : public ::testing::Test {
 protected:
  // Builds the state the tests start from: three RGB jobs alike but for their names, all selected,
  // each with a frame of 144000 units square and an output of the same size, so scaling is 100%.
  // Fields not set here are zero, because the block is allocated clear, and later checks for 0
  // rely on that. The control block gMECB is global and is emptied so that no marks come over from
  // an earlier test.
  void SetUp() override {
    ASSERT_EQ(SJDBInit(), 1);
    for (int i = 0; i < 3; ++i) {
      Handle block = NewUISBHandleClear();
      ASSERT_NE(block, nullptr);
      UISB& b = *reinterpret_cast<UISB*>(*block);
      b.setS16(kImageType, 3);
      b.setS16(kBitsPerChannel, 8);
      b.setRect(kScanFrame, LONGRECT{0, 0, 144000, 144000});
      b.setS32(kOutputWidth, 144000);
      b.setS32(kOutputHeight, 144000);
      // A Pascal string: the length byte 5, then "job 0", "job 1" or "job 2".
      Str255 name{5, 'j', 'o', 'b', ' ', UInt8('0' + i)};
      jobs_.push_back(SJDBAdd(block, name, nullptr));
      // The handle is given up once the job is added; from here on the settings are reached
      // through the database, by Job().
      DisposeUISBHandle(block, kAllBlocksMask);
    }
    // The current job is the edited one: copies go from it to the other selected jobs.
    SJDBSetCur(jobs_[0]);
    for (SJDBJobID job : jobs_) SJDB_SetJobSelection(job, 1);
    gMECB = MultiEditControlBlock{};
  }
  void TearDown() override {
    // This empties the block without disposing anything, so a test that puts a handle into it has
    // to free that handle itself.
    gMECB = MultiEditControlBlock{};
    SJDBTerm();
  }
  // The reference leads into the database's own block, so a value set through it is what the next
  // compare or copy call sees.
  UISB& Job(int i) {
    Handle h = nullptr;
    SJDBGetUISB(jobs_[size_t(i)], nullptr, &h);
    return *reinterpret_cast<UISB*>(*h);
  }
  std::vector<SJDBJobID> jobs_;
};

TEST_F(MultiEditTest, MarksFollowTheSelection) {
  unsigned long sw = 0, aic = 0;
  // Halving the frame's width while the output stays at 144000 makes the scaling 144000 / 72000 =
  // 200%, so the scaling marks appear along with the width's.
  Job(1).setRect(kScanFrame, LONGRECT{0, 0, 72000, 144000});
  EXPECT_EQ(WMSWMEFindUpdateCtrlFlags(&sw, &aic), 1);
  EXPECT_EQ(gMECB.active, 1);
  EXPECT_EQ(gMECB.swDiffers & (kSWJobMenu | kSWFrameWidth | kSWScalingEdit | kSWScalingMenu),
            kSWJobMenu | kSWFrameWidth | kSWScalingEdit | kSWScalingMenu);
  EXPECT_EQ(gMECB.swDiffers & kSWFrameHeight, 0u);
  EXPECT_EQ(sw, gMECB.swDiffers);
  // A grey job among RGB ones: different job classes, same ICE class.
  Job(2).setS16(kImageType, 2);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.aicNotApplicable, kAICEveryControl);
  // A control that does not apply is not marked as differing as well, although the image types
  // differ.
  EXPECT_EQ(gMECB.aicDiffers, 0u);
  EXPECT_EQ(gMECB.swNotApplicable, 0u);
  Job(2).setS16(kImageType, 0);  // line art: another ICE class too
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.swNotApplicable, kSWDigitalICE);
  // One job left selected ends multiple editing, and active falls to 0.
  for (size_t i = 1; i < jobs_.size(); ++i) SJDB_SetJobSelection(jobs_[i], 0);
  const UInt32 before = gMECB.swDiffers;
  WMSWMEFindUpdateCtrlFlags(&sw, &aic);
  EXPECT_EQ(gMECB.active, 0);
  EXPECT_EQ(sw, before) << "the marks that go away are reported";
}

TEST_F(MultiEditTest, AutomaticToolsAgreeWhateverTheirValues) {
  for (int i = 0; i < 3; ++i) Job(i).setS16(kAutoFlags, 1);
  Job(1).set16(kDMax, 300);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.aicDiffers & kAICDensityRangeMenu, 0u);
  // One job off automatic is enough for a difference; the values count again.
  Job(2).setS16(kAutoFlags, 0);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.aicDiffers & kAICDensityRangeMenu, kAICDensityRangeMenu);
}

TEST_F(MultiEditTest, ScannerProfilesCompareAndCopyByFileNotByCachedSet) {
  // The references are now 7, 9 and 0, all different, while the profile file is empty in all three
  // jobs.
  Job(0).set32(kProfileSetRef, 7);
  Job(1).set32(kProfileSetRef, 9);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.swDiffers & kSWScannerProfile, 0u) << "same file, different cached sets";
  FSSpec spec{};
  spec.vRefNum = -1;
  spec.parID = 42;
  spec.name[0] = 3;
  std::memcpy(spec.name + 1, "abc", 3);
  Job(0).setFSSpec(kScannerProfile, spec);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.swDiffers & kSWScannerProfile, kSWScannerProfile);
  // The first mask names the sw controls to copy and the second the aic ones; 0 copies none of
  // that group.
  WMSWMECopyChanges(kSWScannerProfile, 0);
  for (int i = 1; i < 3; ++i) {
    // An FSSpec takes 70 bytes: 2 for the volume, 4 for the directory and 64 for the name.
    EXPECT_EQ(std::memcmp(Job(i).at(kScannerProfile), Job(0).at(kScannerProfile), 70), 0);
    // Job 1 had 9 and the edited job has 7. Zero drops the reference, which no longer fits the new
    // file.
    EXPECT_EQ(Job(i).u32(kProfileSetRef), 0u) << "the other job's set is its own, never the edited job's";
  }
}

TEST_F(MultiEditTest, FilterCopyThatCannotDuplicateLeavesTheTargetAlone) {
  Handle settings = NewHandle(4096);
  ASSERT_NE(settings, nullptr);
  std::memset(*settings, 0x5A, 4096);
  Job(0).setBlock(kBlockFilterSettings, settings, 4096);
  Job(0).setS16(kFilterSpec, 3);
  Handle own = NewHandle(16);
  Job(1).setBlock(kBlockFilterSettings, own, 16);
  // With 100 bytes to spare the 4096-byte duplicate cannot be made. It has to be tried before the
  // target's block is disposed or its filter number set, or a failure would leave the job with
  // neither old nor new settings.
  TBSetMemoryLimit(TBBytesInUse() + 100);
  WMSWMECopyChanges(0, kAICFilterMenu);
  TBSetMemoryLimit(0);
  EXPECT_EQ(Job(1).blockHandle(kBlockFilterSettings), own) << "its own settings stay, not disposed";
  EXPECT_EQ(Job(1).blockSize(kBlockFilterSettings), 16);
  EXPECT_EQ(Job(1).s16(kFilterSpec), 0) << "the filter itself is not half copied";
  // A limit of 0 lifts the restriction, and the same call now succeeds: the failed one left
  // nothing behind that blocks a retry.
  WMSWMECopyChanges(0, kAICFilterMenu);
  Handle copied = Job(1).blockHandle(kBlockFilterSettings);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, settings) << "a duplicate, never the edited job's handle";
  EXPECT_EQ(GetHandleSize(copied), 4096);
  EXPECT_EQ(Job(1).s16(kFilterSpec), 3);
}

TEST_F(MultiEditTest, TheImageCategoryCarriesItsToolsButNotTheOthers) {
  UISB& edited = Job(0);
  edited.setS16(kDescreen, 3);
  edited.set16(kDMax, 250);
  edited.setS16(kBrightness, 40);
  edited.setS16(kRadius, 7);
  edited.set16(kCurveAuto, 1);
  edited.set16(kDensityExtra, 9);
  edited.set8(kNameCategory, 4);
  std::memcpy(edited.at(kNameCategory + 1), "Film", 4);
  WMSWMECopyChanges(0, kAICImageCategory);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Job(i).s16(kDescreen), 3);
    EXPECT_EQ(Job(i).u16(kDMax), 250);
    // The literal is split because a hex escape takes all hex digits that follow: "\x04Film" would
    // read \x04F as one character. Five bytes are the length byte and the four letters.
    EXPECT_EQ(std::memcmp(Job(i).at(kNameCategory), "\x04" "Film", 5), 0);
    // The edited job has 40 here; zero is the target's untouched starting value. The three checks
    // below work the same way.
    EXPECT_EQ(Job(i).s16(kBrightness), 0) << "brightness is not the category's";
    EXPECT_EQ(Job(i).s16(kRadius), 0) << "nor colour correction";
    EXPECT_EQ(Job(i).u16(kCurveAuto), 0) << "nor the tone curve's automatic word";
    EXPECT_EQ(Job(i).u16(kDensityExtra), 0) << "nor the density range's extra words";
  }
}

TEST_F(MultiEditTest, ALabToneCurveIsOneCurveBlock) {
  for (int i = 0; i < 3; ++i) Job(i).setS16(kImageType, 6);
  Job(1).set16(kCurveMaster, 99);  // the RGB master curve: not a Lab job's
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.aicDiffers & kAICToneCurveMenu, 0u);
  // An offset inside the block, not its first word, shows that the comparison covers more than the
  // start of the curve.
  Job(0).set16(kCurveLightness + 4, 77);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.aicDiffers & kAICToneCurveMenu, kAICToneCurveMenu);
  WMSWMECopyChanges(0, kAICToneCurveMenu);
  EXPECT_EQ(Job(2).u16(kCurveLightness + 4), 77);
  EXPECT_EQ(Job(2).u16(kCurveMaster), 0);
  WMSWMEFindUpdateCtrlFlags(nullptr, nullptr);
  EXPECT_EQ(gMECB.aicDiffers & kAICToneCurveMenu, 0u);
}

TEST_F(MultiEditTest, AFilterWithoutExternalSettingsLeavesTheOthersOwn) {
  Handle own = NewHandle(16);
  Job(1).setBlock(kBlockFilterSettings, own, 16);
  Job(0).setS16(kFilterSpec, 5);
  WMSWMECopyChanges(0, kAICFilterMenu);
  // There is nothing to duplicate here, so unlike a failed duplicate this does not hold back the
  // filter number, which is copied below.
  EXPECT_EQ(Job(1).blockHandle(kBlockFilterSettings), own);
  EXPECT_EQ(Job(1).s16(kFilterSpec), 5);
}

TEST_F(MultiEditTest, BackupCopiesTheWholeBlock) {
  // The backup fills a handle that must already be there, large enough for a whole block.
  gMECB.backupSettings = NewHandleClear(kUISBSize);
  Job(0).setS16(kRotation, 2);
  WMSWMEBackupUISB();
  EXPECT_EQ(reinterpret_cast<UISB*>(*gMECB.backupSettings)->s16(kRotation), 2);
  unsigned long sw = 0;
  const UInt32 list[1] = {jobs_[1]};
  // Compares the given settings with the listed jobs, whatever is selected. Job 1 still has
  // rotation 0 against the backup's 2.
  WMSWMEFindDiffCtrlFlagsInGivenJobs(gMECB.backupSettings, 1, list, &sw, nullptr);
  EXPECT_EQ(sw & kSWRotation, kSWRotation);
  DisposeHandle(gMECB.backupSettings);
}

}  // namespace
