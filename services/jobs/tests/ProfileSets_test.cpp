// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ProfileSets.h>

#include "ColourRoot.h"

#include <pixelmill/ColorManagement.h>

#include <filesystem>

namespace {

// Tests how a profile set manager shares, counts and discards sets of four colour profiles and the
// transforms made from them. The fixture starts colour management on a temporary profiles folder
// before it initialises the manager, as sets are built from files there. NewSet fixes the display
// and output profiles, so the scanner profile alone tells two sets apart. A positive reference
// means success and -1 means no set, and each successful request adds a use that DisposePSRecord
// takes away.
class ProfileSetsTest : public colourtest::ColourTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(CM_Initialize(&folder_), 1);
    ASSERT_EQ(manager_.Init(), 1);
  }
  void TearDown() override { CM_Terminate(); }

  PSRef NewSet(const std::string& scanner) {
    FSSpec s = Profile(scanner), d = Profile("Display.PF"), r = Profile("OutputRGB.PF"), c = Profile("OutputCMYK.PF");
    return manager_.NewPSRecord(&s, &d, &r, &c);
  }

  // The root folder belongs to the base class, which is constructed first, so this initialiser can
  // already use it.
  FSSpec folder_ = ProfilesFolderSpec();
  PSGroupMgr manager_;

 private:
  FSSpec ProfilesFolderSpec() {
    FSSpec spec = colourtest::SpecOf(colourtest::ProfilesFolder(root_));
    return spec;
  }
};

TEST_F(ProfileSetsTest, EquivalentFilesShareOneSetCountedByUse) {
  const PSRef set = NewSet("VG1FRK.PF");
  ASSERT_GT(set, 0);
  // The same file named from its folder's parent by a partial path.
  const FSSpec profilesFolder = colourtest::SpecOf(colourtest::ProfilesFolder(root_));
  FSSpec viaParent{};
  // The fields differ from those of the plain spec, since the folder is now part of the name. Sets
  // must be matched by the file a spec resolves to, not by comparing fields.
  viaParent.vRefNum = profilesFolder.vRefNum;
  viaParent.parID = profilesFolder.parID;
  colourtest::SetPStr(viaParent.name, ":Profiles:VG1FRK.PF");
  FSSpec s{};
  FSSpec d = Profile("Display.PF"), r = Profile("OutputRGB.PF"), c = Profile("OutputCMYK.PF");
  EXPECT_EQ(manager_.NewPSRecord(&viaParent, &d, &r, &c), set);
  EXPECT_EQ(manager_.UseCount(set), 2);

  const CMXformRef xform = manager_.GetXformRef(set, 0);
  ASSERT_GT(xform, 0);
  manager_.DisposePSRecord(set);
  EXPECT_EQ(manager_.UseCount(set), 1);
  EXPECT_EQ(manager_.GetXformRef(set, 0), xform) << "the set keeps its transforms while used";
  // The last use is gone, so the set and its cached transforms go too, and the reference gives
  // nothing from here on.
  manager_.DisposePSRecord(set);
  EXPECT_EQ(manager_.UseCount(set), 0);
  EXPECT_EQ(manager_.GetXformRef(set, 0), 0);
  EXPECT_EQ(manager_.GetPSRecordData(set, &s, &d, &r, &c), 0);
  manager_.DisposePSRecord(set);  // a reference gone is ignored
}

TEST_F(ProfileSetsTest, DifferentScannersMakeDifferentSets) {
  const PSRef a = NewSet("VG1FRK.PF"), b = NewSet("VG1FTK.PF");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  FSSpec s, d, r, c;
  ASSERT_EQ(manager_.GetPSRecordData(b, &s, &d, &r, &c), 1);
  EXPECT_EQ(colourtest::NameOf(s), "VG1FTK.PF");
  EXPECT_EQ(colourtest::NameOf(d), "Display.PF");
  EXPECT_EQ(colourtest::NameOf(r), "OutputRGB.PF");
  EXPECT_EQ(colourtest::NameOf(c), "OutputCMYK.PF");
}

TEST_F(ProfileSetsTest, IndexNineIsNeverCachedAndBadIndicesGiveNothing) {
  const PSRef set = NewSet("VG1FRK.PF");
  // Asking three times would expose a result cached by the first call and handed out by a later
  // one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(manager_.GetXformRef(set, 9), 0);
  EXPECT_EQ(manager_.GetXformRef(set, -1), 0);
  EXPECT_EQ(manager_.GetXformRef(set, 19), 0);
  // Two valid indices of one set must lead to separate transforms, not to a shared cache slot.
  const CMXformRef a = manager_.GetXformRef(set, 1), b = manager_.GetXformRef(set, 3);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, 0);
  EXPECT_NE(a, b);
}

TEST_F(ProfileSetsTest, FlushMakesEveryReferenceStale) {
  const PSRef set = NewSet("VG1FRK.PF");
  ASSERT_GT(manager_.GetXformRef(set, 1), 0);
  EXPECT_EQ(manager_.FlushAllPSRecords(), 1);
  FSSpec s, d, r, c;
  EXPECT_EQ(manager_.GetXformRef(set, 1), 0);
  EXPECT_EQ(manager_.GetPSRecordData(set, &s, &d, &r, &c), 0);
  // A holder may not know of the flush, so disposing a stale reference must do no harm. The new
  // set below then starts with one use instead of inheriting any.
  manager_.DisposePSRecord(set);
  const PSRef again = NewSet("VG1FRK.PF");
  EXPECT_GT(again, 0) << "a new list after the flush";
  EXPECT_EQ(manager_.UseCount(again), 1);
}

TEST_F(ProfileSetsTest, ReferencesOfAnotherManagerAreRefused) {
  PSGroupMgr other;
  ASSERT_EQ(other.Init(), 1);
  const PSRef set = NewSet("VG1FRK.PF");
  FSSpec s, d, r, c;
  EXPECT_EQ(other.GetPSRecordData(set, &s, &d, &r, &c), 0);
  EXPECT_EQ(other.GetXformRef(set, 1), 0);
  // This must not lower the count in the manager that owns the set, or a stray reference could
  // free a set still in use.
  other.DisposePSRecord(set);
  EXPECT_EQ(manager_.UseCount(set), 1);
  EXPECT_EQ(manager_.GetPSRecordData(12345, &s, &d, &r, &c), 0);
}

TEST_F(ProfileSetsTest, MissingProfilesMakeNoSet) {
  // A single missing file is enough to refuse the whole set, even though the other three are
  // present.
  std::filesystem::remove(colourtest::ProfilesFolder(root_) + "/OutputRGB.PF");
  EXPECT_EQ(NewSet("VG1FRK.PF"), -1);
  FSSpec s = Profile("VG1FRK.PF");
  EXPECT_EQ(manager_.NewPSRecord(&s, nullptr, &s, &s), -1);
  EXPECT_EQ(PSGroupMgr::FSSpecCompare(&s, nullptr), 0);
  // The same name in lower case does not match the file, so callers have to keep the spelling on
  // disk.
  FSSpec upper = Profile("vg1frk.pf");
  EXPECT_EQ(PSGroupMgr::CheckProfiles(&upper), 0) << "names resolve as the disk spells them";
}

}  // namespace
