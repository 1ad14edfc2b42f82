// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu over the simulated scanner's overview: it lists the
// overview and each prescanned job, marks the image shown, and choosing
// the overview's item brings the overview back into the preview.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewViewMenu.h>

#include <servicore/PreviewFiles.h>

namespace {

using namespace previewtest;

std::string ItemText(MenuRef menu, SInt16 item) {
  Str255 text{};
  GetMenuItemText(menu, MenuItemIndex(item), text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

class PreviewViewMenuTest : public PreviewPrescanningTest {
 protected:
  void SetUp() override {
    PreviewPrescanningTest::SetUp();
    // The menus are those the windows' set-up made.
    view_ = GetMenuHandle(16136);
    ASSERT_NE(nullptr, view_);
    gViewMenuImageItem = gViewMenuLayoutItem = 1;
    CheckViewMenuImageItem(view_, 0);
  }
  void TearDown() override {
    Finish();
    gViewMenuImageItem = 1;
    PreviewPrescanningTest::TearDown();
  }
  // The job as a finished prescan leaves it: its image stored, the
  // preview showing it.
  static void Prescanned(SJDBJobID job) {
    UInt32 reference = 0;
    ASSERT_TRUE(SJDBGetJobRefCon(job, &reference));
    SJDBSetJobRefCon(job, (reference & ~0xFFu) | kPVKindPrescan | kPVStateStored);
    PRVMGetPreviewImage()->job = job;
    PRVMGetPreviewImage()->flags = kPVKindPrescan | kPVStateStored;
    ASSERT_EQ(1, SJDB_IsJobPrescaned(job));
  }
  void Choose(SInt16 item) {
    HandleMenuChoice((long(16136) << 16) | item);
    Finish();
  }
  static bool Checked(MenuRef menu, SInt16 item) {
    CharParameter mark = 0;
    GetItemMark(menu, MenuItemIndex(item), &mark);
    return mark != 0;
  }
  MenuRef view_ = nullptr;
};

TEST_F(PreviewViewMenuTest, TheMenuListsTheOverviewAndEachPrescannedJob) {
  const SJDBJobID other = AddJob(LONGRECT{4 * kUnitsPerInch, kUnitsPerInch, 5 * kUnitsPerInch, 2 * kUnitsPerInch});
  SJDBRename(reinterpret_cast<ConstStr255Param>("\x05Other"), other);
  ReBuildViewMenu();
  EXPECT_EQ(1, gViewMenuImageItem) << "no job has a prescan yet";
  EXPECT_TRUE(Checked(view_, 1)) << "the overview is shown";
  Prescanned(job_);
  ReBuildViewMenu();
  EXPECT_EQ(2, gViewMenuImageItem);
  EXPECT_EQ("Prescan-Job", ItemText(view_, 2));
  EXPECT_TRUE(Checked(view_, 2));
  EXPECT_FALSE(Checked(view_, 1));
  EXPECT_EQ(2, JobID2ViewMenuImageItem(view_, job_));
  EXPECT_EQ(0, JobID2ViewMenuImageItem(view_, other));
  // The toggles after the image items follow what is shown.
  for (SInt16 shown : {0, 1}) {
    prefs_.setS16(12, shown);
    prefs_.setS16(uipb::kPreviewTool, SInt16(shown ? 0x3 : 0));
    ReBuildViewMenu();
    EXPECT_EQ(2, gViewMenuImageItem) << "rebuilt, not added twice";
    EXPECT_EQ(shown ? "Hide Information Window" : "Show Information Window", ItemText(view_, 2 + 8));
    EXPECT_EQ(shown ? "Hide Tag Windows" : "Show Tag Windows", ItemText(view_, 2 + 10));
  }
  Picture("view_menu_after_prescan");
}

TEST_F(PreviewViewMenuTest, ChoosingTheOverviewShowsItAgain) {
  Prescanned(job_);
  ReBuildViewMenu();
  Picture("view_prescan");
  Choose(1);
  EXPECT_EQ(0u, PRVMGetPreviewImage()->job);
  EXPECT_EQ(UInt32(kPVKindOverview), PRVMGetPreviewImage()->flags & kPVKindMask);
  EXPECT_EQ(1, gPreviewWindow->viewMode);
  EXPECT_EQ(job_, SJDBGetCur()) << "the current job stays";
  EXPECT_TRUE(Checked(view_, 1));
  EXPECT_FALSE(Checked(view_, 2));
  Picture("view_overview_again");
}

TEST_F(PreviewViewMenuTest, ChoosingTheShownImageOnlyRemovesItsMark) {
  Prescanned(job_);
  ReBuildViewMenu();
  const auto prescan = PreviewPixels();
  Choose(2);
  EXPECT_FALSE(Checked(view_, 2));
  EXPECT_EQ(job_, PRVMGetPreviewImage()->job);
  EXPECT_EQ(prescan, PreviewPixels());
}

}  // namespace
