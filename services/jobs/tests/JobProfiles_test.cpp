// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/WindowLayers.h>

#include "ColourRoot.h"

#include <testsupport/FrameworkGlobals.h>

#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/UITestDriver.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using colourtest::NameOf;

// A null list or an emptied handle gives no names, so a purged list can be passed without a check.
std::vector<std::string> Names(CMSProfilesDesc** list) {
  std::vector<std::string> names;
  for (SInt16 i = 0; list && *list && i < (*list)->count; ++i)
    names.push_back(testsupport::FromPStr(CMSProfileAt(*list, i)->file.name));
  return names;
}

class JobProfilesTest : public colourtest::ColourTest {
 protected:
  // The colour manager starts before the profile lists and the group is made last. Its reference
  // goes into the preferences, where the job calls find it when they are given none.
  void SetUp() override {
    ASSERT_EQ(CMSM_Init(nullptr), 1);
    ASSERT_EQ(PFLM_Init(nullptr), 1);
    manager_ = CMSM_Setup(0);
    ASSERT_NE(manager_, 0u);
    prefs_.setS16(uipb::kModelCode, 0x1F);
    prefs_.setFSSpec(uipb::kRGBProfile, Profile("OutputRGB.PF"));
    prefs_.setFSSpec(uipb::kCMYKProfile, Profile("OutputCMYK.PF"));
    prefs_.set32(uipb::kGroupManager, manager_);
    job_.setS16(uisb::kImageType, 3);
    job_.setFSSpec(uisb::kScannerProfile, Profile("VG1FRK.PF"));
    BaseModule_Init(nullptr, &prefs_, resources_.ref(), 0, nullptr);
  }
  // Takes things down in the reverse order of SetUp: the group has to go while the colour manager
  // is still running.
  void TearDown() override {
    PFLM_Term();
    CMSM_Unsetup(manager_);
    CMSM_Term();
    testsupport::RestFrameworkUIPB();
  }

  UISB job_{};
  UIPB prefs_{};
  PSGroupRef manager_ = 0;
};

TEST_F(JobProfilesTest, JobsGetTheirSetAndConfirmIt) {
  ASSERT_EQ(PFLM_SetProfileSet2Job(&job_, &prefs_), 1);
  // The job stores only a reference; the set itself lives in the group manager, and a valid
  // reference is above zero.
  const PSRef set = PSRef(job_.u32(uisb::kProfileSetRef));
  ASSERT_GT(set, 0);
  FSSpec s{}, r{}, c{}, d{};
  ASSERT_EQ(CMSM_GetProfilesSet(manager_, set, &s, &r, &c, &d), 1);
  EXPECT_EQ(NameOf(s), "VG1FRK.PF");
  EXPECT_EQ(NameOf(r), "OutputRGB.PF");
  EXPECT_EQ(NameOf(d), "Display.PF");
  EXPECT_EQ(PFLM_SetProfileSet2Job(&job_, &prefs_), 1) << "kept";
  EXPECT_EQ(PSRef(job_.u32(uisb::kProfileSetRef)), set);
  // With zeros for group and set, both are taken from the preferences and the job; the next call
  // passes them itself and needs neither block.
  EXPECT_EQ(PFLM_ConfirmProfileRef(0, 0, &job_, &prefs_), 1);
  EXPECT_EQ(PFLM_ConfirmProfileRef(manager_, set, nullptr, nullptr), 1) << "valid without preferences";

  // With this flag the set made from OutputRGB.PF no longer fits the preferences, though neither
  // the job nor the set has changed.
  prefs_.set16(uipb::kCMSFlags, 0x80);
  EXPECT_EQ(PFLM_ConfirmProfileRef(0, 0, &job_, &prefs_), 0) << "RGB output should now be the scanner profile";
  // Disposing also zeroes the job's reference, so the next call builds a new set under the changed
  // flag.
  PFLM_DisposeUISBProfileSet(&job_, &prefs_);
  EXPECT_EQ(job_.u32(uisb::kProfileSetRef), 0u);
  ASSERT_EQ(PFLM_SetProfileSet2Job(&job_, &prefs_), 1);
  ASSERT_EQ(CMSM_GetProfilesSet(manager_, PSRef(job_.u32(uisb::kProfileSetRef)), &s, &r, &c, &d), 1);
  EXPECT_EQ(NameOf(r), "VG1FRK.PF");
  EXPECT_EQ(PFLM_ConfirmProfileRef(0, 0, &job_, &prefs_), 1);

  // The job still refers to the set built for VG1FRK.PF, and confirming compares the two.
  job_.setFSSpec(uisb::kScannerProfile, Profile("VG1FTK.PF"));
  EXPECT_EQ(PFLM_ConfirmProfileRef(0, 0, &job_, &prefs_), 0) << "the job's scanner profile changed";
  EXPECT_EQ(PFLM_SetProfileSet2Job(nullptr, &prefs_), 0);
}

TEST_F(JobProfilesTest, AJobWithoutItsProfileFileGetsNoSet) {
  job_.setFSSpec(uisb::kScannerProfile, Profile("Missing.PF"));
  EXPECT_EQ(PFLM_SetProfileSet2Job(&job_, &prefs_), 0);
  EXPECT_EQ(job_.u32(uisb::kProfileSetRef), 0u);
}

// Walks down the search one step at a time: the file as given, the same name in the profiles
// folder, the model's default, the generic default, and at last -1 when none is left.
TEST_F(JobProfilesTest, AMissingScannerProfileIsReplacedWithOneAlert) {
  ASSERT_EQ(InitKVSAWindows(), 1);
  TBUITestSession session;
  SetErrorMessageDlgFeature(0);
  FSSpec found = Profile("VG1FRK.PF"), out{};
  EXPECT_EQ(PFLM_ScannerPFConfirm(&found, &out, 0x1F, nullptr), 1);
  EXPECT_EQ(NameOf(out), "VG1FRK.PF");
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 0u);

  jobstest::MakeFolder(root_.Join("old"));
  // Only the folder "old" is made, not the file, so the path itself leads nowhere and the name
  // must be looked up.
  FSSpec moved = colourtest::SpecOf(root_.Join("old/VG1FTK.PF"));
  EXPECT_EQ(PFLM_ScannerPFConfirm(&moved, &out, 0x1F, nullptr), 1) << "same name in the profiles folder";
  EXPECT_EQ(colourtest::PathOf(out), colourtest::ProfilesFolder(root_) + "/VG1FTK.PF");

  // The variable is both permission and result: 1 allows an alert, and showing it sets 0. Sharing
  // one variable over the ten jobs is what limits them to a single alert.
  SInt16 alert = 1;
  for (int job = 0; job < 10; ++job) {
    FSSpec lost = colourtest::SpecOf(root_.Join("old/Lost.PF"));
    // The same spec serves as input and output, so the replacement is written over the lost name.
    ASSERT_EQ(PFLM_ScannerPFConfirm(&lost, &lost, 0x1F, &alert), 1);
    EXPECT_EQ(NameOf(lost), "VG1FRK.PF") << "the model's reflective default";
  }
  EXPECT_EQ(alert, 0);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 1u) << "one alert for ten jobs";

  // Removing the defaults one after the other forces the search a step further each time.
  std::filesystem::remove(colourtest::ProfilesFolder(root_) + "/VG1FRK.PF");
  FSSpec lost = colourtest::SpecOf(root_.Join("old/Lost.PF"));
  // Starting at 0 forbids the alert, so the count of alerts is still 1 at the end.
  SInt16 quiet = 0;
  ASSERT_EQ(PFLM_ScannerPFConfirm(&lost, &out, 0x1F, &quiet), 1);
  EXPECT_EQ(NameOf(out), "VGGenRK.PF") << "the generic default";
  std::filesystem::remove(colourtest::ProfilesFolder(root_) + "/VGGenRK.PF");
  const FSSpec before = out;
  alert = 1;
  EXPECT_EQ(PFLM_ScannerPFConfirm(&lost, &out, 0x1F, &alert), -1);
  EXPECT_EQ(std::memcmp(&before, &out, sizeof out), 0) << "output untouched";
  EXPECT_EQ(alert, 1) << "no alert without a default";
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 1u);
  // A null input gives 0, which callers can tell from the -1 of a failed search.
  EXPECT_EQ(PFLM_ScannerPFConfirm(nullptr, &out, 0x1F, &alert), 0);
  TermKVSAWindows();
}

TEST_F(JobProfilesTest, ScannerListIsCachedPurgeableAndRebuilt) {
  ASSERT_EQ(PFLM_SetScannerFSSpec(0x1F, 2, 1, 0, nullptr), 1);
  EXPECT_EQ(PFLM_CheckProfileList(1), 0) << "not built yet";
  CMSProfilesDesc** list = PFLM_GetScannerProfileList();
  EXPECT_EQ(Names(list), std::vector<std::string>{"VG1FTK.PF"});
  EXPECT_EQ(PFLM_CheckProfileList(1), 1);
  EXPECT_EQ(PFLM_GetScannerProfileList(), list) << "cached";
  // A purgeable list can be emptied whenever memory runs short, so callers fetch it through the
  // getter, which rebuilds it, instead of relying on an old handle.
  EXPECT_NE(HGetState(Handle(list)) & kHandlePurgeableMask, 0);

  EmptyHandle(Handle(list));  // as the Memory Manager does under pressure
  EXPECT_EQ(PFLM_CheckProfileList(1), 0);
  EXPECT_EQ(Names(PFLM_GetScannerProfileList()), std::vector<std::string>{"VG1FTK.PF"}) << "rebuilt";

  // The same model, material and variant with no folders still rebuilds.
  CMSProfilesDesc** before = PFLM_GetScannerProfileList();
  // Setting the scanner disposes the cached list even when nothing changed, so a handle fetched
  // earlier must not be used after this call.
  ASSERT_EQ(PFLM_SetScannerFSSpec(0x1F, 2, 1, 0, nullptr), 1);
  EXPECT_EQ(PFLM_CheckProfileList(1), 0);
  EXPECT_FALSE(IsHandleValid(Handle(before)));
  EXPECT_EQ(PFLM_CheckProfileList(4), 0);
}

TEST_F(JobProfilesTest, ListsHaveOneOwnerWhateverPathMadeThem) {
  // No folder set: every getter keeps an empty list of its own.
  CMSProfilesDesc** rgb = PFLM_GetRGBDestProfileList();
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ((*rgb)->count, 0);
  EXPECT_EQ(PFLM_GetRGBDestProfileList(), rgb) << "the same list, owned by the descriptor";
  EXPECT_EQ(PFLM_Descriptor(2)->list, rgb);
  ASSERT_EQ(PFLM_SetRGBDestFSSpec(0, nullptr), 1);
  EXPECT_FALSE(IsHandleValid(Handle(rgb))) << "dropped with its folder";
  ASSERT_EQ(PFLM_SetCMYKDestFSSpec(0, nullptr), 1);
  EXPECT_EQ(Names(PFLM_GetCMYKDestProfileList()), std::vector<std::string>{"OutputCMYK.PF"});
  EXPECT_EQ(PFLM_GetCMYKDestProfileList(), PFLM_Descriptor(3)->list);
  // An empty folder yields no RGB list.
  jobstest::MakeFolder(root_.Join("empty"));
  FSSpec empty = colourtest::SpecOf(root_.Join("empty"));
  SInt32 id = 0;
  Boolean isFolder = false;
  // Turns the folder's spec into its contents form: the folder's own ID as parent and an empty
  // name.
  GetDirectoryID(empty.vRefNum, empty.parID, empty.name, &id, &isFolder);
  FSSpec contents{empty.vRefNum, id, {}};
  ASSERT_EQ(PFLM_SetRGBDestFSSpec(1, &contents), 1);
  // A folder without profiles gives null, unlike the case with no folder set, so callers must
  // allow for both.
  EXPECT_EQ(PFLM_GetRGBDestProfileList(), nullptr);
}

TEST_F(JobProfilesTest, WaitingForListsBuildsOnlyWhatIsMissing) {
  ASSERT_EQ(InitKVSAWindows(), 1);
  TBUITestSession session;
  PFLM_SetScannerFSSpec(0x1F, 1, 1, 0, nullptr);
  PFLM_SetRGBDestFSSpec(0, nullptr);
  PFLM_SetCMYKDestFSSpec(0, nullptr);
  CMSProfilesDesc **scanner = nullptr, **rgb = nullptr, **cmyk = nullptr;
  ASSERT_EQ(PFLM_GetProfileLists(&scanner, &rgb, &cmyk, 1, 0), 1);
  EXPECT_EQ(Names(scanner), std::vector<std::string>{"VG1FRK.PF"});
  EXPECT_EQ(Names(cmyk), std::vector<std::string>{"OutputCMYK.PF"});
  ASSERT_NE(rgb, nullptr);
  CMSProfilesDesc **scanner2 = nullptr, **cmyk2 = nullptr;
  // A null place leaves RGB out of the request. The other two come back as the same handles, so
  // they were not built again.
  ASSERT_EQ(PFLM_GetProfileLists(&scanner2, nullptr, &cmyk2, 1, 0), 1);
  EXPECT_EQ(scanner2, scanner) << "still cached";
  EXPECT_EQ(cmyk2, cmyk);
  TermKVSAWindows();
}

TEST(JobProfiles, FlagsAndMaterials) {
  EXPECT_EQ(PFLM_UIPBMat2CMSMat(0), 1);
  EXPECT_EQ(PFLM_UIPBMat2CMSMat(1), 2);
  EXPECT_EQ(PFLM_UIPBMat2CMSMat(2), 3);
  // A material out of range is treated like 0.
  EXPECT_EQ(PFLM_UIPBMat2CMSMat(7), 1);
  UIPB prefs{};
  prefs.set16(uipb::kCMSFlags, 0x0101);
  // The equal pair 0x4, 0x4 switches the bit on: 0x0101 becomes 0x0181. The pair 0x0, 0x10 below
  // switches 0x1 off, leaving 0x0180. The result is 1 only when the flags changed.
  EXPECT_EQ(UpdateCMSFlags(&prefs, 0x80, 0x4, 0x4), 1);
  EXPECT_EQ(prefs.u16(uipb::kCMSFlags), 0x0181);
  EXPECT_EQ(UpdateCMSFlags(&prefs, 0x80, 0x4, 0x4), 0) << "already as wanted";
  EXPECT_EQ(UpdateCMSFlags(&prefs, 0x1, 0x0, 0x10), 1);
  EXPECT_EQ(prefs.u16(uipb::kCMSFlags), 0x0180);
}

TEST(JobProfiles, ResetClearsEveryJobsSet) {
  ASSERT_EQ(SJDBInit(), 1);
  std::vector<SJDBJobID> jobs;
  // The octal escape ends after three digits, so each name is a length byte of 1 and one letter,
  // the two bytes copied below.
  for (const char* name : {"\001a", "\001b"}) {
    Handle block = NewUISBHandle();
    reinterpret_cast<UISB*>(*block)->set32(uisb::kProfileSetRef, 77);
    Str255 jobName{};
    std::memcpy(jobName, name, 2);
    jobs.push_back(SJDBAdd(block, jobName, nullptr));
    ASSERT_NE(jobs.back(), kSJDBNoJob);
    // The block can go at once: the settings checked later are those held by the database.
    DisposeHandle(block);
  }
  EXPECT_EQ(PFLM_ResetPFRef2AllJobs(), 1);
  for (SJDBJobID job : jobs) {
    Handle settings = nullptr;
    ASSERT_EQ(SJDBGetUISB(job, nullptr, &settings), 1);
    EXPECT_EQ(reinterpret_cast<UISB*>(*settings)->u32(uisb::kProfileSetRef), 0u);
  }
  SJDBTerm();
  EXPECT_EQ(PFLM_ResetPFRef2AllJobs(), 1) << "without a job database nothing to walk";
}

}  // namespace
