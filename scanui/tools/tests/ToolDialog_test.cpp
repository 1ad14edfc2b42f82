// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog opened over a job as the settings window opens it, driven
// by clicks and keys: every tool index, screens switched, OK and Cancel,
// the reset title with Option, failures while opening.
#include "ToolFixture.h"

#include <glimmerset/PreferenceDialogs.h>

#include <servicore/JobDatabase.h>

#include <algorithm>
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

// A stored place on the desktop is used and kept again at closing; one off
// every screen leaves the dialog where its resource puts it.
TEST_F(ToolDialogTest, TheDialogOpensWhereItWasLeftWhenThatIsOnTheDesktop) {
  WithPreview();
  struct Case {
    SInt16 left, top, wantLeft, wantTop;
  } cases[] = {{100, 120, 100, 120}, {-5000, -5000, 60, 60}};
  for (const Case& c : cases) {
    prefs_.set16(16, 2);
    prefs_.setS16(38, c.left);
    prefs_.setS16(40, c.top);
    ASSERT_EQ(1, OpenDialog(4));
    Rect content{};
    GetWindowBounds(Window(), kWindowContentRgn, &content);
    EXPECT_EQ(c.wantLeft, content.left) << c.left;
    EXPECT_EQ(c.wantTop, content.top) << c.left;
    Click(2);
    EXPECT_EQ(c.wantLeft, prefs_.s16(38));
    EXPECT_EQ(c.wantTop, prefs_.s16(40));
  }
}

// Opening, switching screens and drawing the thumbnails read the job; only
// edits write it.
TEST_F(ToolDialogTest, NothingButAnEditWritesTheJob) {
  WithPreview();
  std::vector<UInt8> before(Job()->bytes, Job()->bytes + kUISBSize);
  ASSERT_EQ(1, OpenDialog(4));
  for (int i = 0; i < 3; ++i) gAICDlgObj->UpdateThumbnail(1, 1);
  ChooseMenuItem(31, 3);
  ChooseMenuItem(31, 4);
  for (std::size_t i = 0; i < std::size_t(kUISBSize); ++i) {
    if (i >= uisb::kProfileSetRef && i < uisb::kProfileSetRef + 4) continue;  // the run's profile set
    if (before[i] != Job()->bytes[i]) ADD_FAILURE() << "byte " << i << " written";
  }
}

TEST_F(ToolDialogTest, TheDialogsItemsTellWhatTheyDoWhenThePointerRestsOnThem) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  TBUITestClearEffects();
  TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(Window(), Centre(4)));
  Route();
  TBUITestAdvanceSeconds(0.6);
  Route();
  std::vector<std::string> shown;
  for (const TBEffect& e : TBUITestEffects())
    if (e.kind == kTBEffectHelpTag) shown.push_back(e.text);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ("Puts this tool's settings back as they were when the tools opened.", shown.back());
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
  EXPECT_EQ(kScreenNoSettingsErr, OpenDialog(4));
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

namespace tooltest {
namespace {

// The settings window's menu for the tool, which the dialog's item 21
// mirrors.
class SettingsMenuTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    Rect bounds{40, 40, 100, 300};
    window_ = NewCWindow(nullptr, &bounds, reinterpret_cast<ConstStringPtr>("\x08Settings"), false, documentProc, nullptr, false, 0);
    menu_ = NewMenu(900, reinterpret_cast<ConstStringPtr>("\x08Settings"));
    for (const char* item : {"\x07" "Default", "\x09" "Automatic", "\x01-", "\x0A" "My Setting", "\x06" "Custom"})
      AppendMenu(menu_, reinterpret_cast<ConstStringPtr>(item));
    Rect r{10, 10, 30, 200};
    popup_ = NewControl(window_, &r, nullptr, true, 0, 0, 0, kControlPopupButtonProc, 0);
    SetControlData(popup_, 0, kControlPopupButtonMenuHandleTag, sizeof menu_, &menu_);
    SetControlValue(popup_, 1);
    gBus.settingsMenu = popup_;
    gBus.customItem = 5;
    WithPreview();
  }
  void TearDown() override {
    if (gAICDlgObj) AIETerm();
    DisposeWindow(window_);
    DisposeMenu(menu_);
    ToolDialogTest::TearDown();
  }
  bool Told(SInt16 message, long p2) const {
    const std::string line = "SW " + std::to_string(message) + " ";
    for (const std::string& l : gBus.lines)
      if (l.rfind(line, 0) == 0 && l.substr(l.rfind(' ') + 1) == std::to_string(p2)) return true;
    return false;
  }
  MenuRef DialogMenu() const {
    MenuRef m = nullptr;
    GetControlData(Item(21), 0, kControlPopupButtonMenuHandleTag, sizeof m, &m, nullptr);
    return m;
  }
  WindowRef window_ = nullptr;
  MenuRef menu_ = nullptr;
  ControlRef popup_ = nullptr;
};

TEST_F(SettingsMenuTest, MirrorsTheSettingsWindowsMenuAndShowsCustomAfterAnEdit) {
  ASSERT_EQ(1, OpenDialog(4));
  ASSERT_EQ(5, CountMenuItems(DialogMenu()));
  Str255 text{};
  GetMenuItemText(DialogMenu(), 4, text);
  EXPECT_EQ("My Setting", std::string(reinterpret_cast<char*>(text + 1), text[0]));
  EXPECT_EQ(1, GetControlValue(Item(21)));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  EXPECT_EQ(5, GetControlValue(Item(21)));
  EXPECT_EQ(5, gAICDlgObj->SettingsMenuValue());
  Save("tool_dialog_settings_menu");
}

TEST_F(SettingsMenuTest, APickGoesToTheSettingsWindowForTheJob) {
  ASSERT_EQ(1, OpenDialog(4));
  gBus.lines.clear();
  ChooseMenuItem(21, 4);
  EXPECT_TRUE(Told(CIM_SwitchSettingsMenu, 4 * 65536 + 4));
}

TEST_F(SettingsMenuTest, RevertBringsTheToolBackFromTheBackupAndTheMenuToItsFirstItem) {
  Job()->setS16(uisb::kContrast, 7);
  ASSERT_EQ(1, OpenDialog(4));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  EXPECT_EQ(5, GetControlValue(Item(21)));
  gBus.lines.clear();
  Click(4);
  EXPECT_EQ(0, Job()->s16(uisb::kBrightness));
  EXPECT_EQ(7, Job()->s16(uisb::kContrast));
  EXPECT_EQ(1, GetControlValue(Item(21)));
  EXPECT_EQ(0, Screen()->Brightness());  // the screen was sent its record again
  EXPECT_TRUE(Told(CIM_ResetSettingsMenus, 0));
}

// Presses a button of the reset dialog once it is up over the tool dialog,
// after saving a picture of it.
void PressInResetDialog(SInt16 item, const char* picture) {
  TBUITestWhenIdle([item, picture] {
    DialogRef dialog = GetDialogFromWindow(TBAppModalWindow());
    ASSERT_NE(nullptr, dialog) << "the reset dialog is up";
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath(picture).c_str()));
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &handle, &box);
    TBUITestClick(GetDialogWindow(dialog),
                  Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
  });
}

// Option-Reset asks which groups to reset: Cancel changes nothing; OK
// resets the chosen groups, remembers the choice, shows the tool's first
// menu item and tells the settings window which groups went back.
TEST_F(SettingsMenuTest, OptionResetResetsTheGroupsChosenInTheResetDialog) {
  prefs_.setS32(uipb::kResetWord, kResetBrightness | kResetCurves);
  ASSERT_EQ(1, OpenDialog(4));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  ASSERT_EQ(20, Job()->s16(uisb::kBrightness));
  ASSERT_EQ(5, GetControlValue(Item(21)));
  Idle(optionKey);
  gBus.lines.clear();
  PressInResetDialog(2, "tool_dialog_reset_choice");
  Click(3, optionKey);
  EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
  EXPECT_EQ(5, GetControlValue(Item(21)));
  EXPECT_FALSE(Told(CIM_ResetSettingsMenus, 0));

  PressInResetDialog(1, "tool_dialog_reset_choice_ok");
  Click(3, optionKey);
  EXPECT_EQ(0, Job()->s16(uisb::kBrightness));
  EXPECT_EQ(0, Screen()->Brightness());
  EXPECT_EQ(1, GetControlValue(Item(21)));
  const std::string told = "SW " + std::to_string(CIM_ResetSettingsMenus) + " " +
                           std::to_string(kResetBrightness | kResetCurves) + " 0";
  EXPECT_NE(gBus.lines.end(), std::find(gBus.lines.begin(), gBus.lines.end(), told));
  EXPECT_EQ(kResetBrightness | kResetCurves, prefs_.s32(uipb::kResetWord));
  // Without Option the button puts back the tool's own defaults at once.
  Idle(0);
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  Click(3);
  EXPECT_EQ(0, Job()->s16(uisb::kBrightness));
}

TEST_F(SettingsMenuTest, ThePreviewCheckBoxShowsTheEditsOrTheJobAsItWasAndKeepsTheEdits) {
  prefs_.set16(uipb::kPrefWord124, 2);  // the preview follows
  ASSERT_EQ(1, OpenDialog(4));
  EXPECT_EQ(1, GetControlValue(Item(19)));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  gBus.lines.clear();
  Click(19);  // off: the preview shows the job as it was, the dialog keeps the edit
  EXPECT_EQ(0, GetControlValue(Item(19)));
  EXPECT_FALSE(prefs_.u16(uipb::kPrefWord124) & 2);
  EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
  auto followed = [] {
    for (const std::string& l : gBus.lines)
      if (l.rfind("PW " + std::to_string(CIM_SettingsChanged), 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(followed());
  gBus.lines.clear();
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  EXPECT_FALSE(followed());  // edits no longer reach the preview
  Click(19);  // on again: it shows the edits
  EXPECT_TRUE(prefs_.u16(uipb::kPrefWord124) & 2);
  EXPECT_TRUE(followed());
  EXPECT_EQ(40, Job()->s16(uisb::kBrightness));
}

}  // namespace
}  // namespace tooltest

namespace tooltest {
namespace {

// The tool dialog with the suite's own screens.
class RealScreensTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICClearScreenClasses();
    AICRegisterBuiltinScreens();
  }
  // The window as it looks once its updates are drawn: the picture, and
  // its pixels.
  std::vector<UInt32> Drawn(const char* picture) {
    Route();
    Save(picture);
    CGrafPtr world = nullptr;
    EXPECT_EQ(noErr, TBRenderWindow(Window(), &world));
    std::vector<UInt32> pixels;
    if (!world) return pixels;
    const PixMap& pm = **GetGWorldPixMap(world);
    for (int y = pm.bounds.top; y < pm.bounds.bottom; ++y) {
      const auto* row = reinterpret_cast<const UInt32*>(pm.baseAddr + long(y - pm.bounds.top) * (pm.rowBytes & 0x3FFF));
      pixels.insert(pixels.end(), row, row + (pm.bounds.right - pm.bounds.left));
    }
    DisposeGWorld(world);
    return pixels;
  }
  // The same window drawn afresh from its items.
  std::vector<UInt32> Redrawn() {
    InvalWindowRect(Window(), GetWindowPortBounds(Window(), &all_));
    return Drawn("tool_screen_redrawn");
  }
  Rect all_{};
};

// Each screen as it first shows, opened from the settings window or chosen
// in the screen pop-up after another, looks as the screen drawn afresh:
// nothing of the screen before, no item of the screen left at the place it
// was made, every caption whole.
TEST_F(RealScreensTest, EachScreensFirstDrawingIsItsWholeDrawing) {
  struct Case {
    SInt16 mode, tool, screenMenuItem;  // 0: the dialog opened on the tool
    const char* picture;
  } cases[] = {
      {0, 3, 0, "tool_first_curves"},
      {0, 3, 2, "tool_first_white_black_points"},
      {0, 3, 1, "tool_first_density_range"},
      {1, 8, 0, "tool_first_lch_white_black_points"},
      {1, 8, 3, "tool_first_lch_gradation"},
      {1, 8, 4, "tool_first_lch_colour_cast"},
      {1, 8, 5, "tool_first_lch_saturation"},
      {1, 8, 6, "tool_first_lch_selective_colour"},
  };
  WithPreview();
  for (const Case& c : cases) {
    if (!c.screenMenuItem) {
      if (gAICDlgObj) Click(2);
      ASSERT_EQ(1, OpenDialog(c.tool, c.mode)) << c.picture;
    } else {
      ChooseMenuItem(31, c.screenMenuItem);
    }
    const std::vector<UInt32> first = Drawn(c.picture);
    EXPECT_TRUE(first == Redrawn()) << c.picture;
  }
}

}  // namespace
}  // namespace tooltest
