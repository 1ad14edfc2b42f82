// The tool dialog opened over a job as the settings window opens it, driven
// by clicks and keys: every tool index, screens switched, OK and Cancel,
// the reset title with Option, failures while opening.
#include "ToolFixture.h"

#include <servicore/JobDatabase.h>

#include <cstring>
#include <servicore/FolderUtils.h>
#include <servicore/SequenceSelection.h>

namespace tooltest {
namespace {

TEST_F(ToolDialogTest, OpensOnEveryToolIndexWithTheScreenOfTheModeAndImageType) {
  WithPreview(3);
  struct Case {
    SInt16 mode, tool, imageType, screen;
  } cases[] = {
      {0, 1, 3, 11}, {0, 2, 3, 12}, {0, 3, 3, 13}, {0, 4, 3, 14}, {0, 5, 3, 15}, {0, 6, 3, 16},
      {0, 4, 0, 10},  // line art: the threshold
      {1, 1, 3, 11}, {1, 3, 3, 13}, {1, 4, 3, 23}, {1, 6, 3, 16}, {1, 8, 3, 22}, {1, 9, 3, 23},
      {1, 10, 3, 24}, {1, 11, 3, 25}, {1, 12, 3, 26},
      {1, 4, 2, 23}, {1, 9, 1, 14}, {1, 9, 0, 10},  // grey gradation, type 1 brightness, line art threshold
  };
  for (const Case& c : cases) {
    Job()->setS16(uisb::kImageType, c.imageType);
    ASSERT_EQ(1, OpenDialog(c.tool, c.mode)) << c.mode << " " << c.tool;
    EXPECT_EQ(c.screen, gAICDlgObj->ScreenNumber()) << c.mode << " " << c.tool;
    EXPECT_EQ(1, gLiveScreens);
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(2, Click(2) & 2);  // Cancel
    EXPECT_EQ(nullptr, gAICDlgObj);
  }
}

TEST_F(ToolDialogTest, ToolsTheModeOrImageTypeDoesNotOfferOpenNothing) {
  WithPreview(2);
  struct Case {
    SInt16 mode, tool;
  } cases[] = {{0, 8}, {0, 12}, {1, 2}, {1, 5}, {1, 10}, {0, 7}, {0, 13}};  // 10: colour cast needs colour
  for (const Case& c : cases) {
    EXPECT_EQ(0, OpenDialog(c.tool, c.mode)) << c.mode << " " << c.tool;
    EXPECT_EQ(nullptr, dialog_);
    EXPECT_EQ(nullptr, gAICDlgObj);
    EXPECT_EQ(0, gLiveScreens);
  }
}

TEST_F(ToolDialogTest, AnEditGoesIntoTheJobAndOKKeepsIt) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  const short base = Screen()->ItemBaseForTest();
  EXPECT_EQ(0, Click(SInt16(base + 1)) & kAICClosed);  // Brighter
  EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
  Click(SInt16(base + 1));
  EXPECT_EQ(40, Job()->s16(uisb::kBrightness));
  Save("tool_dialog_edited");
  const SInt16 answer = Click(1);
  EXPECT_EQ(kAICHandled | kAICClosed | kAICClosedOK, answer);
  EXPECT_EQ(40, Job()->s16(uisb::kBrightness));
  EXPECT_EQ(nullptr, gAICDlgObj);
}

TEST_F(ToolDialogTest, CancelAndEscapeRestoreTheJobAsItWasWhenTheDialogOpened) {
  WithPreview();
  Job()->setS16(uisb::kBrightness, 5);
  std::vector<UInt8> before(Job()->bytes, Job()->bytes + kUISBSize);
  for (bool escape : {false, true}) {
    ASSERT_EQ(1, OpenDialog(4));
    const short base = Screen()->ItemBaseForTest();
    Click(SInt16(base + 1));
    Click(SInt16(base + 1));
    EXPECT_EQ(45, Job()->s16(uisb::kBrightness));
    const SInt16 answer = escape ? Key(27) : Click(2);
    EXPECT_EQ(kAICHandled | kAICClosed, answer) << escape;
    // Every stored setting as before; the external blocks are copies (new
    // handles) and the profile set is the run's.
    for (std::size_t i = 0; i < std::size_t(kUISBSize); ++i) {
      const bool handleWord = i >= uisb::kExternalBlocks && i < uisb::kExternalBlocks + 40 && (i - uisb::kExternalBlocks) % 8 >= 4;
      const bool runTime = i >= uisb::kProfileSetRef && i < uisb::kProfileSetRef + 4;
      if (!handleWord && !runTime && before[i] != Job()->bytes[i])
        ADD_FAILURE() << "byte " << i << " differs, escape " << escape;
    }
  }
}

TEST_F(ToolDialogTest, ReturnActsAsOK) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  EXPECT_EQ(kAICHandled | kAICClosed | kAICClosedOK, Key(13));
  EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
}

TEST_F(ToolDialogTest, TheScreenMenuSwitchesScreensAndTheirItemsGoWithThem) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  const SInt16 items = CountDITL(dialog_);
  Save("tool_dialog_brightness");
  ChooseMenuItem(31, 3);  // curves
  EXPECT_EQ(13, gAICDlgObj->ScreenNumber());
  EXPECT_EQ(1, gLiveScreens);
  EXPECT_EQ(items, CountDITL(dialog_));        // the old screen's items went, the new one's came
  EXPECT_EQ(1, gDeletedButtons);               // with the object bound to its button
  ASSERT_FALSE(gBus.lines.empty());
  bool told = false;
  for (const std::string& line : gBus.lines) told |= line.rfind("SW " + std::to_string(CIM_ToolScreenChanged) + " 4 3", 0) == 0;
  EXPECT_TRUE(told) << "the settings window hears of the switch from tool 4 to tool 3";
  Save("tool_dialog_curves");
  // The edit on the new screen reaches the job as well.
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
}

TEST_F(ToolDialogTest, OptionRetitlesTheResetButton) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  Str255 title{};
  Idle(optionKey);
  GetControlTitle(Item(3), title);
  EXPECT_EQ("Reset\xC9", std::string(reinterpret_cast<char*>(title + 1), title[0]));
  Idle(0);
  GetControlTitle(Item(3), title);
  EXPECT_EQ("Defaults", std::string(reinterpret_cast<char*>(title + 1), title[0]));
}

TEST_F(ToolDialogTest, ResetPutsTheToolsDefaultsBack) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
  Click(3);
  EXPECT_EQ(0, Job()->s16(uisb::kBrightness));
}

TEST_F(ToolDialogTest, AScreenThatFailsToStartLeavesNoDialog) {
  WithPreview();
  gScreenInitResult = 0;
  EXPECT_EQ(0, OpenDialog(4));
  EXPECT_EQ(nullptr, gAICDlgObj);
  EXPECT_EQ(0, gLiveScreens);
}

TEST_F(ToolDialogTest, AJobWithoutSettingsIsAnError) {
  WithPreview();
  for (int i = 0; i < 10 && SJDBGetCur(); ++i) SJDBDelete(SJDBGetCur());
  ASSERT_EQ(0u, SJDBGetCur());
  TBUITestClearEffects();
  EXPECT_EQ(kAICNoSettingsErr, OpenDialog(4));
  EXPECT_EQ(nullptr, gAICDlgObj);
}

TEST_F(ToolDialogTest, EventsWithoutAnOpenDialogAreNotTaken) {
  EventRecord e{};
  EXPECT_EQ(0, AIEProcessEvent(nullptr, &e));
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  EXPECT_EQ(0, AIEProcessEvent(nullptr, &e));
  e.what = updateEvt;
  e.message = 1;  // another window's
  EXPECT_EQ(0, AIEProcessEvent(dialog_, &e));
}

TEST_F(ToolDialogTest, WithoutAPreviewTheDialogOpensWithEmptyThumbnails) {
  SJDBSetCur(AddJob({0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2}));
  ASSERT_EQ(1, OpenDialog(4));
  const LONGRECT& frame = gAICDlgObj->JobFrame();
  EXPECT_EQ(0, frame.left | frame.top | frame.right | frame.bottom);
  Save("tool_dialog_no_preview");
}

}  // namespace
}  // namespace tooltest
