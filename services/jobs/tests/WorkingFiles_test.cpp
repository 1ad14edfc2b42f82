// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/WorkingFiles.h>

#include "JobFilesFixture.h"

#include <toolbox/Errors.h>
#include <toolbox/Resources.h>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// Checks how the working file manager opens, finds and deletes files in its folder, and how it
// reads keyed settings. Every test gets a new manager whose folder is "Work" under the fixture's
// root, and compares the returned codes with what is on disk and with the manager's current file.
// The steps inside a test build on each other, as later ones use files that earlier ones made.
class WorkingFilesTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    manager_ = WFMNew();
    ASSERT_NE(manager_, nullptr);
    const FSSpec folder = jobstest::SpecOf(root_.Join("Work"));
    ASSERT_EQ(WFMSetWorkingDir(manager_, &folder, 1), noErr) << "a missing folder is made";
  }
  void TearDown() override { WFMDispose(manager_); }
  bool Exists(const std::string& name) { return std::filesystem::exists(root_.Join("Work/" + name)); }
  std::string Current() {
    FSSpec file{};
    WFMGetCurrentFile(manager_, &file);
    return jobstest::PathOf(file);
  }
  WFMRef manager_ = nullptr;
};

// The same spec is opened first with the third argument 1, which reports a missing file, then with
// 0, which makes it. The order matters, since after the second call the first case could no longer
// occur.
TEST_F(WorkingFilesTest, OpeningBySpecCreatesTheFileAndItsImage) {
  const FSSpec spec = jobstest::SpecOf(root_.Join("Work/X.rsj"));
  EXPECT_EQ(WFMOpenFSSPWorkingFile(manager_, &spec, 1, FourCC("zrQ5"), FourCC("r030")), fnfErr);
  EXPECT_FALSE(Exists("X.rsj"));
  EXPECT_TRUE(Exists("_X.rsj.tif")) << "the image companion even when the file is not made";
  ASSERT_EQ(WFMOpenFSSPWorkingFile(manager_, &spec, 0, FourCC("zrQ5"), FourCC("r030")), noErr);
  EXPECT_EQ(Current(), root_.Join("Work/X.rsj"));
  FInfo info{};
  ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("r030"));
  EXPECT_EQ(info.fdCreator, FourCC("zrQ5"));
  const FSSpec image = jobstest::SpecOf(root_.Join("Work/_X.rsj.tif"));
  EXPECT_EQ(WFMIsTIFFfile(&image), 1);
  EXPECT_EQ(WFMIsTIFFfile(&spec), 0);

  // Given the image file, the settings file is meant; no image of the image.
  ASSERT_EQ(WFMOpenFSSPWorkingFile(manager_, &image, 1, 0, 0), noErr);
  EXPECT_EQ(Current(), root_.Join("Work/X.rsj"));
  EXPECT_FALSE(Exists("__X.rsj.tif.tif"));
}

// Only X.rsj is written beforehand, so the image name has to lead to the settings file. "Motif"
// ends in the same letters as the image names but has no dot, and must be taken as it stands.
TEST_F(WorkingFilesTest, OpeningByNameResolvesInTheWorkingFolder) {
  root_.WriteFile("Work/X.rsj", "");
  ASSERT_EQ(WFMOpenWorkingFile(manager_, PStr("_X.rsj.tif"), 1, 0, 0), noErr);
  EXPECT_EQ(Current(), root_.Join("Work/X.rsj"));
  // Only ".tif" marks an image name.
  EXPECT_EQ(WFMOpenWorkingFile(manager_, PStr("Motif"), 1, 0, 0), fnfErr);
  EXPECT_EQ(Current(), root_.Join("Work/X.rsj")) << "a failed open keeps the current file";
  ASSERT_EQ(WFMOpenWorkingFile(manager_, PStr("Motif"), 0, FourCC("zrQ5"), FourCC("l000")), noErr);
  EXPECT_TRUE(Exists("Motif"));
}

// Colons separate folders in these names, and a doubled one steps up a level. Opening passes 0,
// which allows creation, so the refusal can't come from a file that is merely missing.
TEST_F(WorkingFilesTest, NamesNeverLeaveTheWorkingFolder) {
  root_.WriteFile("outside.rsj", "keep");
  for (const char* name : {"::outside.rsj", "..", ":Work:X", ""}) {
    EXPECT_EQ(WFMOpenWorkingFile(manager_, PStr(name), 0, 0, 0), bdNamErr) << name;
    EXPECT_EQ(WFMDeleteWorkingFile(manager_, PStr(name)), bdNamErr) << name;
  }
  // Read after all the attempts, so it also catches a delete that reported an error but still
  // reached the file.
  EXPECT_EQ(root_.ReadFile("outside.rsj"), "keep");
}

// A.rsj is there as a bystander: a delete that fell back to another file would remove it.
TEST_F(WorkingFilesTest, DeletingAMissingFileDeletesNothing) {
  root_.WriteFile("Work/A.rsj", "a");
  EXPECT_EQ(WFMDeleteWorkingFile(manager_, PStr("B.rsj")), fnfErr);
  EXPECT_TRUE(Exists("A.rsj"));
  EXPECT_EQ(WFMDeleteWorkingFile(manager_, PStr("A.rsj")), noErr);
  EXPECT_FALSE(Exists("A.rsj"));
}

TEST_F(WorkingFilesTest, NullArgumentsAndKeyedSettings) {
  EXPECT_EQ(WFMOpenWorkingFile(nullptr, PStr("A"), 1, 0, 0), kWFMNullErr);
  EXPECT_EQ(WFMOpenFSSPWorkingFile(manager_, nullptr, 1, 0, 0), kWFMNullErr);
  FSSpec folder{};
  ASSERT_EQ(WFMGetWorkingDir(manager_, &folder), noErr);
  EXPECT_EQ(FromPStr(folder.name), "Work");
  // No working file is open: a keyed read finds the resource chain's first.
  Handle data = nullptr;
  ASSERT_EQ(WFMReadSetting(manager_, FourCC("STR#"), 999, &data), noErr);
  ASSERT_NE(data, nullptr);
  // Checked before the dispose, because a handle still owned by the resource chain must not be
  // freed by the caller.
  EXPECT_FALSE(HGetState(data) & kHandleIsResourceMask) << "detached for the caller";
  DisposeHandle(data);
  // The variable still holds the disposed handle here, so the null check below proves that a
  // failed read clears it.
  EXPECT_EQ(WFMReadIndSetting(manager_, FourCC("nope"), &data), resNotFound);
  EXPECT_EQ(data, nullptr);
}

}  // namespace
