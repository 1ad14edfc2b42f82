#include <glimmerset/Managers.h>

#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>

#include <testsupport/ProfileFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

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
  EXPECT_EQ(c.expected, T3GetInitFlags());
  T3TermMgrs(uipb, job);
  EXPECT_EQ(0, T3GetInitFlags());
  DisposeSettingBlocks(job, uipb);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ManagersTest,
    ::testing::Values(MaskCase{"NoFilterNoMask", false, 0, true, 0, kMgrColour | kMgrDensity},
                      MaskCase{"InterfaceMaskForcesFilters", false, 0, true, 0xFF,
                               kMgrFilters | kMgrColour | kMgrDensity},
                      MaskCase{"FilterSwitchStartsFilters", true, 0, false, 0, kMgrFilters | kMgrColour | kMgrDensity},
                      MaskCase{"DescreenFromTheJob", false, 1, false, 0, kMgrColour | kMgrDescreen | kMgrDensity},
                      MaskCase{"OverrideSwitchesDescreenOff", false, 1, true, 0x200, kMgrColour | kMgrDensity}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(FolderSpec, AFolderIsNamedInItsParentFromItsOwnID) {
  testsupport::TempRoot root;
  std::filesystem::create_directories(root.Join("Outer/Inner"));
  FSSpec inner{};
  ASSERT_EQ(noErr, PathToFSSpec(root.Join("Outer/Inner").c_str(), &inner));
  SInt32 dirID = 0;
  Boolean isDirectory = false;
  ASSERT_EQ(noErr, GetDirectoryID(inner.vRefNum, inner.parID, inner.name, &dirID, &isDirectory));
  ASSERT_TRUE(isDirectory);
  FSSpec found{};
  ASSERT_EQ(noErr, GetFolderFSSpecfromFolderID(inner.vRefNum, dirID, &found));
  EXPECT_EQ(inner.vRefNum, found.vRefNum);
  EXPECT_EQ(inner.parID, found.parID);
  EXPECT_EQ(std::string("Inner"), std::string(reinterpret_cast<const char*>(found.name) + 1, found.name[0]));
  EXPECT_NE(noErr, GetFolderFSSpecfromFolderID(inner.vRefNum, 0x7FFFFFF0, &found));
}

}  // namespace
