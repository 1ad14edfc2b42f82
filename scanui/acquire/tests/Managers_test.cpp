// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcquireState.h"

#include <glimmerset/AcquireHooks.h>
#include <glimmerset/Managers.h>

#include <servicore/ColorProfiles.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>

#include <testsupport/ProfileFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// One start of the managers. The mask counts only when hasMask is set; otherwise a null pointer is
// passed, which is a different input from a mask of 0.
struct MaskCase {
  const char* name;
  bool filterSwitch;
  SInt16 descreen;
  bool hasMask;
  SInt32 mask;
  SInt32 expected;
};

class ManagersTest : public ::testing::TestWithParam<MaskCase> {
 protected:
  ManagersTest() { testsupport::InstallProfiles(root_); }
  // Declared before the session, so the temporary folder exists when the session starts and is
  // removed only after the session has ended.
  testsupport::TempRoot root_;
  TBUITestSession session_;
};

TEST_P(ManagersTest, StartsWhatTheSettingsAndTheMaskAskFor) {
  const MaskCase& c = GetParam();
  UISB* job = NewUISBPtrClear();
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  job->setS16(uisb::kImageType, 3);
  job->set8(uisb::kFilterExtra, c.filterSwitch ? 1 : 0);
  job->setS16(uisb::kDescreen, c.descreen);
  EXPECT_EQ(1, T3InitMgrs(0x30, uipb, job, c.hasMask ? &c.mask : nullptr, nullptr));
  // The whole word is compared, so a manager started without being asked for fails the case just
  // as a missing one does.
  EXPECT_EQ(c.expected, T3GetInitFlags());
  T3TermMgrs(uipb, job);
  EXPECT_EQ(0, T3GetInitFlags());
  DisposeSettingBlocks(job, uipb);
}

// Colour and density start in every row. The rows differ in the rest: 0xFF brings in the filters
// although the job's switch is off, and 0x200 keeps descreening out although the job asks for it.
INSTANTIATE_TEST_SUITE_P(
    Masks, ManagersTest,
    ::testing::Values(MaskCase{"NoFilterNoMask", false, 0, true, 0, kMgrColour | kMgrDensity},
                      MaskCase{"InterfaceMaskForcesFilters", false, 0, true, 0xFF,
                               kMgrFilters | kMgrColour | kMgrDensity},
                      MaskCase{"FilterSwitchStartsFilters", true, 0, false, 0, kMgrFilters | kMgrColour | kMgrDensity},
                      MaskCase{"DescreenFromTheJob", false, 1, false, 0, kMgrColour | kMgrDescreen | kMgrDensity},
                      MaskCase{"OverrideSwitchesDescreenOff", false, 1, true, 0x200, kMgrColour | kMgrDensity}),
    [](const auto& info) { return std::string(info.param.name); });

// Missing destination profiles are replaced by the defaults and the set-up
// dialog is shown with the parameter block's option bits in its own form;
// cancelling answers -16605 and changes no bit, accepting writes the
// dialog's choice back.
struct DialogCase {
  const char* name;
  SInt16 answer;
  long chosen;  // the dialog's option bits when it closes
  SInt16 expected;
  UInt16 flags;  // the parameter block's option word afterwards
};

// The framework's resource files, which name the maker's folder and the
// default profiles, open with the host's first call.
class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    testsupport::InstallProfiles(root_);
    SInt16 result = 0;
    ScannerServiceEntry(kSelShowAboutBox, nullptr, nullptr, &result);
  }
  ~FrameworkTest() override {
    // A destructor's body runs before the members are destroyed, so the resource files are closed
    // while the temporary folder still exists.
    AcquireCloseOwnResources();
    ResetAcquireHooks();
  }
  testsupport::TempRoot root_;
  TBUITestSession session_;
};

class ProfileSetUpTest : public FrameworkTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ProfileSetUpTest, TheSetUpDialogDecidesTheOptionBits) {
  // Both are static so that the lambda can use them without a capture. The parameter is assigned
  // on a line of its own because a static's initialiser would run for the first case only.
  static long shown = 0;
  static DialogCase c;
  c = GetParam();
  GetAcquireHooks().profilesDialog = [](long* options, FSSpec*, FSSpec*, FSSpec*, FSSpec*, CMSProfilesDesc**,
                                        CMSProfilesDesc**) -> SInt16 {
    // Options come in and go out through the same pointer, so the incoming bits are saved before
    // they are overwritten.
    shown = *options;
    *options = c.chosen;
    return c.answer;
  };
  UISB* job = NewUISBPtrClear();
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  uipb->setS16(uipb::kMaterial, kMaterialNegative);
  uipb->set16(uipb::kCMSFlags, 0x1041);  // 0x1000 is no option of the dialog
  const SInt32 mask = 0;
  EXPECT_EQ(c.expected, T3InitMgrs(0x30, uipb, job, &mask, nullptr));
  EXPECT_EQ(0x1 | 0x2 | 0x10 | 0x80, shown);
  // Accepting replaces 0x41 by 0x88 and keeps 0x1000, which gives 0x1088; the dialog's bits are
  // numbered differently from the block's. After a cancel the chosen 0x20 is dropped and 0x1041
  // stays.
  EXPECT_EQ(c.flags, uipb->u16(uipb::kCMSFlags));
  FSSpec rgb{}, cmyk{};
  // These checks run for both answers: the default RGB profile is filled in even when the dialog
  // is cancelled.
  ASSERT_EQ(1, CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr));
  EXPECT_EQ(rgb.parID, uipb->fsspec(uipb::kRGBProfile).parID);
  // Compares the length byte and the characters it counts, since bytes after a Pascal string's end
  // carry no meaning.
  EXPECT_EQ(0, std::memcmp(rgb.name, uipb->fsspec(uipb::kRGBProfile).name, std::size_t(rgb.name[0]) + 1));
  T3TermMgrs(uipb, job);
  DisposeSettingBlocks(job, uipb);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProfileSetUpTest,
                         ::testing::Values(DialogCase{"Cancelled", 0, 0x20, -16605, 0x1041},
                                           DialogCase{"Accepted", 1, 0x1 | 0x20 | 0x4, 1, 0x1088}),
                         [](const auto& info) { return std::string(info.param.name); });

// A job that asks for descreening loads the blur below the maker's folder;
// with that folder but no blur in it the start fails.
TEST_F(FrameworkTest, TheDescreeningBlurComesFromTheMakersFolder) {
  const std::filesystem::path others = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Others");
  std::filesystem::create_directories(others);
  UISB* job = NewUISBPtrClear();
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  job->setS16(uisb::kImageType, 3);
  job->setS16(uisb::kDescreen, 1);
  // With no mask given, the job's own descreen setting decides, and the folder just made is still
  // empty.
  EXPECT_EQ(-16603, T3InitMgrs(0x30, uipb, job, nullptr, nullptr));
  // A failed start is also ended before the next try with the same two blocks.
  T3TermMgrs(uipb, job);
  // The filter is a bundle, that is a folder, so the copy has to be recursive.
  std::filesystem::copy(TBInstalledPath(kTBInstallBundles, "Application Support/Korvessa/Support Bundles/Others/RODErid.imagefilter"),
                        others / "RODErid.imagefilter", std::filesystem::copy_options::recursive);
  EXPECT_EQ(1, T3InitMgrs(0x30, uipb, job, nullptr, nullptr));
  EXPECT_EQ(kMgrDescreen, T3GetInitFlags() & kMgrDescreen);
  T3TermMgrs(uipb, job);
  DisposeSettingBlocks(job, uipb);
}

}  // namespace

namespace {

TEST(FolderSpec, AFolderIsNamedInItsParentFromItsOwnID) {
  testsupport::TempRoot root;
  std::filesystem::create_directories(root.Join("Outer/Inner"));
  FSSpec inner{};
  ASSERT_EQ(noErr, PathToFSSpec(root.Join("Outer/Inner").c_str(), &inner));
  SInt32 dirID = 0;
  Boolean isDirectory = false;
  // Turns the parent and name into the folder's own ID; the call under test has to find the way
  // back from that ID alone.
  ASSERT_EQ(noErr, GetDirectoryID(inner.vRefNum, inner.parID, inner.name, &dirID, &isDirectory));
  ASSERT_TRUE(isDirectory);
  FSSpec found{};
  ASSERT_EQ(noErr, GetFolderFSSpecfromFolderID(inner.vRefNum, dirID, &found));
  EXPECT_EQ(inner.vRefNum, found.vRefNum);
  // The parent's ID is expected here, not dirID, because a spec names an item inside its parent.
  EXPECT_EQ(inner.parID, found.parID);
  EXPECT_EQ(std::string("Inner"), std::string(reinterpret_cast<const char*>(found.name) + 1, found.name[0]));
  // An ID that belongs to no folder must give an error.
  EXPECT_NE(noErr, GetFolderFSSpecfromFolderID(inner.vRefNum, 0x7FFFFFF0, &found));
}

}  // namespace
