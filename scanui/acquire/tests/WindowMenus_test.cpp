// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's menus from its staged resources: built and removed,
// states from the parameter block, the image-type menu from the offered
// types and depths, and choices carried out through recording owners and
// through the floating windows themselves.
#include "CommandAPIState.h"
#include "DialogDriving.h"
#include "InfoWindowRecord.h"
#include "MenuOwners.h"
#include "ScanJobWindowRecord.h"
#include "WindowLinks.h"
#include "WindowMenus.h"

#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/Contexts.h>
#include <servicore/UIPB.h>
#include <servicore/WindowLayers.h>

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Dialogs.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the menus from the opened resource file, picks items by number through HandleMenuChoice
// and compares what follows: the strings recorded by stub owners, words of the parameter block,
// menu text and marks, or window state. SetUp points the framework at the fixture's own parameter
// block and installs the stubs before a test builds any menu, and TearDown removes the menus
// before it closes the file. The record and the two masks are function-local statics so that
// captureless lambdas can reach them, and SetUp empties them so that no test sees another's
// entries.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
// Types the TWAIN2WMData stub hands out. At 0 the stub answers false, which stands for a scanner
// or host that restricts nothing.
UInt16& AllowedTypes() {
  static UInt16 types = 0;
  return types;
}
// Depths handed out with the types. The stub's answer depends on the types alone, so a depth mask
// only counts beside a non-zero type mask.
UInt16& AllowedDepths() {
  static UInt16 depths = 0;
  return depths;
}

// The buffer starts zeroed, so an item the toolbox does not fill in reads as an empty string and
// fails the comparison plainly.
std::string ItemText(MenuRef menu, SInt16 item) {
  Str255 text{};
  GetMenuItemText(menu, MenuItemIndex(item), text);
  return testsupport::FromPStr(text);
}
// Any mark character counts as checked, not just the tick.
bool Checked(MenuRef menu, SInt16 item) {
  CharParameter mark = 0;
  GetItemMark(menu, MenuItemIndex(item), &mark);
  return mark != 0;
}

class WindowMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    AllowedTypes() = AllowedDepths() = 0;
    file_ = testsupport::OpenFrameworkResources();
    // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
    ASSERT_GT(file_, 0);
    uipb_ = UIPB{};
    // Tests write uipb_ directly and expect the menu code to see it, so its address goes to the
    // framework before any menu is built.
    BaseModule_UpdateGlobals(nullptr, &uipb_, file_, 0, nullptr);
    ResetMenuOwners();
    ResetWindowLinks();
    MenuOwners& o = GetMenuOwners();
    // The preview lists two scanners and three image views.
    o.BuildScannerMenu = [](MenuRef m) {
      // The semicolon makes two items of one string, and position 0 puts them ahead of the
      // resource's own. The scanners are therefore items 1 and 2, and seven commands follow, 9
      // items in all.
      InsertMenuItem(m, testsupport::PStr("Scanner A;Scanner B"), 0);
      Calls().push_back("BuildScannerMenu");
    };
    // Two jobs go in after item 1, so the views take items 1 to 3. Later choices in this menu are
    // written as 3 + n for that reason.
    o.BuildViewMenu = [](MenuRef m, SInt16) { InsertMenuItem(m, testsupport::PStr("Job 1;Job 2"), 1); };
    o.T3WMPWGetVMImageItem = []() -> SInt16 { return 3; };
    o.HandleScannerChanged = [](MenuRef, SInt16 item, SInt16 count) {
      Calls().push_back("HandleScannerChanged " + std::to_string(item) + " of " + std::to_string(count));
    };
    o.ScanInfoDlg = []() -> SInt16 { return Calls().push_back("ScanInfoDlg"), 1; };
    o.DLGScannerProbe = []() -> SInt16 { return Calls().push_back("DLGScannerProbe"), 1; };
    o.ColourProfilesDialog = [](UIPB*) { Calls().push_back("ColourProfilesDialog"); };
    o.WhiteBlackPointManager = [](UIPB*) { Calls().push_back("WhiteBlackPointManager"); };
    o.HandleLoadContext = [] {
      Calls().push_back("HandleLoadContext");
      BaseGetUIPB()->setS16(1082, 1);  // the loaded context came with the LCH tools
    };
    o.T3_TAGW_UpdateValuesAllTagWindows = [] { Calls().push_back("tag windows"); };
    o.ToolModeLayout = [] { Calls().push_back("tool rows"); };
    o.TWAIN2WMData = [](UInt16* types, UInt16* depths) -> Boolean {
      *types = AllowedTypes();
      *depths = AllowedDepths();
      return AllowedTypes() != 0;
    };
    // Messages are recorded with target and both parameters, so a test can also prove that none
    // was sent.
    GetWindowLinks().CIMEvent = [](SInt16 message, SInt16 target, long p1, long p2) -> SInt16 {
      Calls().push_back("message " + std::to_string(message) + " to " + std::to_string(target) + ": " +
                        std::to_string(p1) + ", " + std::to_string(p2));
      return 1;
    };
    // A close choice leaves a bit set here and TearDown does not clear it, so each test starts
    // from 0.
    gDone = 0;
    UIsetUIRunningMode(kRunInteractive);
  }
  void TearDown() override {
    // Also runs after tests that have removed their menus themselves, so a second removal has to
    // be harmless.
    TermT3Menu();
    UIsetUIRunningMode(kRunInteractive);
    UIsetUICAPIUIFlag(0);
    gCAPIOperationFlag = 0;
    gCAPIUIReady = 0;
    gCAPIUIEventMessageProc = nullptr;
    ResetMenuOwners();
    ResetWindowLinks();
    testsupport::RestFrameworkUIPB();
    CloseResFile(file_);
  }
  // Packs the choice as the Menu Manager returns it, menu in the high word and item in the low
  // one: menu 16139, item 9 becomes 0x3F0B0009. The item must not be negative, or its sign bits
  // would overwrite the menu number.
  void Choose(MenuID menu, SInt16 item) { HandleMenuChoice((long(menu) << 16) | item); }

  // As a member it is constructed before SetUp and destroyed after TearDown, so the test session
  // spans both.
  TBUITestSession session_;
  SInt16 file_ = 0;
  UIPB uipb_{};
};

TEST_F(WindowMenusTest, BuiltFromTheResourcesAndRemovedAgain) {
  uipb_.setS16(108, 2);    // auxiliary lines: choice 2 is item 3
  uipb_.setS16(128, 1);    // preferences item 11 checked
  uipb_.setS16(130, 2);    // negative film
  // Argument 1 builds the menus; the later call with 0 only refreshes them.
  ASSERT_EQ(InitT2Menu(1), 0);
  for (MenuID id : {16139, 16135, 16136, 16137, 128, 16138, 16140, 16141, 16131}) {
    EXPECT_NE(GetMenuHandle(id), nullptr) << id;
  }
  MenuRef scanners = GetMenuHandle(16135);
  EXPECT_EQ(CountMenuItems(scanners), 9);
  EXPECT_EQ(ItemText(scanners, 1), "Scanner A");
  EXPECT_FALSE(IsMenuItemEnabled(scanners, 9));  // no engine offers scanner control
  EXPECT_EQ(ItemText(GetMenuHandle(16136), 4), "-");  // after the three views
  MenuRef prefs = GetMenuHandle(16137);
  EXPECT_EQ(CountMenuItems(prefs), 15);
  // Menu text is Mac Roman, where byte C9 is the ellipsis.
  EXPECT_EQ(ItemText(prefs, 13), "More Preferences\xC9");
  EXPECT_TRUE(Checked(prefs, 11));
  EXPECT_TRUE(Checked(GetMenuHandle(128), 3));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(16139), 5));  // no templates for this model

  // A refresh follows the parameter block.
  uipb_.setS16(128, 0);
  // The mark in menu 128 follows this word, one past its value: 2 marked item 3, and 0 marks item
  // 1. Word 108 still holds 2, so it is not what moves the mark.
  uipb_.setS16(130, 0);
  // The handle in prefs is used again afterwards, so the refresh must change the existing menus
  // and not replace them.
  ASSERT_EQ(InitT2Menu(0), 0);
  EXPECT_FALSE(Checked(prefs, 11));
  EXPECT_TRUE(Checked(GetMenuHandle(128), 1));
  EXPECT_FALSE(Checked(GetMenuHandle(128), 3));

  TermT3Menu();
  for (MenuID id : {16139, 16135, 16136, 16137, 128, 16138, 16140, 16141, 16131}) {
    EXPECT_EQ(GetMenuHandle(id), nullptr) << id;
  }
}

TEST_F(WindowMenusTest, BatchAndCommandAPIModes) {
  // The running mode shapes the menus while they are built, so it is set before InitT2Menu, and
  // the menus are removed before the mode changes.
  UIsetUIRunningMode(kRunBatch);
  InitT2Menu(1);
  MenuRef context = GetMenuHandle(16139);
  EXPECT_EQ(ItemText(context, 1), "New Batch\xC9");
  EXPECT_EQ(ItemText(context, 7), "Show Batch File\xC9");
  EXPECT_TRUE(IsMenuItemEnabled(context, 1));
  TermT3Menu();

  UIsetUIRunningMode(kRunCommandAPI);
  UIsetUICAPIUIFlag(0x20000);
  InitT2Menu(1);
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(16139), 1));
  EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(16135), 1));
  // Closing in command-API mode tells the client at once.
  gCAPIUIReady = 1;
  gCAPIUIEventMessageProc = [](CAPIUIEvent* ui) -> SInt16 {
    Calls().push_back("client told: kind " + std::to_string(ui->kind));
    return 0;
  };
  // The client's procedure is called within the choice itself, so its entry is already the last
  // one when the next lines look.
  Choose(16139, 9);
  EXPECT_EQ(gDone & 1, 1);
  // Fatal on purpose, because back() on an empty vector is undefined.
  ASSERT_FALSE(Calls().empty());
  EXPECT_EQ(Calls().back(), "client told: kind 1");
}

// Settings > Show Settings File… shows the full path of the current
// context's folder, titled for batches in batch running.
TEST_F(WindowMenusTest, ShowSettingsFileShowsTheContextFolder) {
  testsupport::TempRoot root;
  FSSpec context{};
  // The context is set from an empty spec and read back, so the expected path comes from the
  // folder the context manager settled on.
  ASSERT_EQ(noErr, CXMSetCurrentContext(&context));
  ASSERT_EQ(noErr, CXMGetCurrentContext(&context));
  SInt16 length = 0;
  Handle full = nullptr;
  FSpGetFullPath(&context, &length, &full);
  ASSERT_NE(nullptr, full);
  // The path handle carries no terminating zero, so the string is made from the returned length,
  // and before the handle is disposed.
  const std::string path(*full, std::size_t(length));
  DisposeHandle(full);
  ASSERT_EQ(':', path.back());
  // A folder's full path ends in a colon, which the dialog leaves out.
  const std::string shown = path.substr(0, path.size() - 1);
  struct Case {
    SInt16 mode;
    const char* title;
    const char* picture;
  };
  for (const Case& c : {Case{kRunInteractive, "The current settings are kept in this folder:", "settings_file_path"},
                        Case{kRunBatch, "The current batch is kept in this folder:", "batch_file_path"}}) {
    UIsetUIRunningMode(c.mode);
    InitT2Menu(1);
    bool seen = false;
    // Queued before the choice because Choose does not return until the modal dialog is closed,
    // and this block is what clicks OK. A failed assertion inside leaves only the lambda; `seen`
    // then stays false and the check after Choose reports it.
    TBUITestWhenIdle([&] {
      DialogRef dialog = dialogtest::ModalDialogUp();
      ASSERT_NE(nullptr, dialog);
      seen = true;
      EXPECT_EQ(c.title, dialogtest::ItemText(dialog, 2));
      EXPECT_EQ(shown, dialogtest::ItemText(dialog, 3));
      EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath(c.picture).c_str()));
      ControlRef ok = nullptr;
      GetDialogItemAsControl(dialog, 1, &ok);
      Rect r{};
      GetControlBounds(ok, &r);
      // Point takes the vertical coordinate first, so the middle between top and bottom comes
      // before the one between left and right.
      TBUITestClick(GetDialogWindow(dialog), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    });
    Choose(16139, 7);
    EXPECT_TRUE(seen) << c.title;
    EXPECT_EQ(nullptr, TBAppModalWindow()) << "closed by OK";
    TermT3Menu();
  }
}

// The image-type menu: types and depths of the scanner (the defaults
// without one), cut by the host's restrictions, and the command-API flag.
TEST_F(WindowMenusTest, ImageTypeMenuFollowsWhatIsOffered) {
  struct Case {
    const char* name;
    UInt16 types, depths;
    bool capiNoLab;
    SInt16 count;
    UInt32 mask;
  } cases[] = {
      {"everything", 0, 0, false, 13, 0xFFFFFFFF},
      {"no high depths", 0xFFFF, 0x80, false, 11, ~0xAu},
      {"the client forbids the sixth", 0, 0, true, 12, ~0x20u},
  };
  for (const Case& c : cases) {
    // Filled anew for each case, so the expected mask shows only the bits that this build cleared.
    // Bit n belongs to item n + 1 of the full menu: 0xA drops items 2 and 4 and leaves 11 of 13,
    // and 0x20 drops the sixth and leaves 12.
    gWMImageTypeMenuBitMask = 0xFFFFFFFF;
    AllowedTypes() = c.types;
    AllowedDepths() = c.depths;
    UIsetUIRunningMode(c.capiNoLab ? kRunCommandAPI : kRunInteractive);
    gCAPIOperationFlag = c.capiNoLab ? 1 : 0;
    InitDepthMenu(nullptr, nullptr);
    MenuRef menu = GetMenuHandle(16131);
    ASSERT_NE(menu, nullptr) << c.name;
    EXPECT_EQ(CountMenuItems(menu), c.count) << c.name;
    EXPECT_EQ(gWMImageTypeMenuBitMask, c.mask) << c.name;
  }
  // Greyscale only: the 16-bit colour item goes, the colour items are
  // disabled, greyscale and line art stay.
  gWMImageTypeMenuBitMask = 0xFFFFFFFF;
  AllowedTypes() = 0x04;
  AllowedDepths() = 0xFFFF;
  UIsetUIRunningMode(kRunInteractive);
  // Rebuilds the menu the loop left without its sixth item. A count of 12 with only bit 1 cleared
  // shows that the sixth came back.
  InitDepthMenu(GetMenuHandle(16131), nullptr);
  MenuRef menu = GetMenuHandle(16131);
  ASSERT_EQ(CountMenuItems(menu), 12);
  EXPECT_EQ(gWMImageTypeMenuBitMask, ~0x2u);
  // With the full menu's item 2 gone, later items move up by one, so item 11 here was item 12
  // there.
  EXPECT_EQ(ItemText(menu, 2), "Greyscale");
  EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
  EXPECT_TRUE(IsMenuItemEnabled(menu, 2));
  EXPECT_TRUE(IsMenuItemEnabled(menu, 3));
  EXPECT_FALSE(IsMenuItemEnabled(menu, 4));
  EXPECT_FALSE(IsMenuItemEnabled(menu, 7));
  EXPECT_TRUE(IsMenuItemEnabled(menu, 11));
}

TEST_F(WindowMenusTest, ChoicesReachTheirOwners) {
  InitT2Menu(1);
  // Scanners: two listed, then the commands from the end.
  Choose(16135, 2);
  Choose(16135, 4);  // count - 5
  Choose(16135, 5);  // count - 4
  // The record was not cleared after the build, so the scanner list's own entry comes first. With
  // 9 items, count - 5 is 4 and count - 4 is 5.
  std::vector<std::string> want{"BuildScannerMenu", "HandleScannerChanged 2 of 9", "ScanInfoDlg", "DLGScannerProbe"};
  EXPECT_EQ(Calls(), want);
  // Preferences: item 4 is colour management, or item 5 with the shift.
  Calls().clear();
  Choose(16137, 4);
  // No rebuild follows, so the choice itself must read this word: the same dialog moves from item
  // 4 to 5, and the next command answers to 6.
  uipb_.setS16(1236, 1);
  Choose(16137, 5);
  Choose(16137, 6);
  want = {"ColourProfilesDialog", "ColourProfilesDialog", "WhiteBlackPointManager"};
  EXPECT_EQ(Calls(), want);
  // No choice, an item past the menu's end and an unknown menu must all pass without reaching an
  // owner.
  HandleMenuChoice(0);
  Choose(16137, 99);
  Choose(4242, 1);
  EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(WindowMenusTest, MeterAndToolModeChoicesSetTheParameterBlock) {
  InitT2Menu(1);
  Calls().clear();
  uipb_.setS16(118, 0x10);
  Choose(16138, 2);
  EXPECT_EQ(uipb_.s16(118), 0x11);
  // Item 4 flips 0x10 and leaves the low bit from item 2 alone: 0x11 becomes 0x01. Its mark is
  // inverted, showing while the bit is clear.
  Choose(16138, 4);
  EXPECT_EQ(uipb_.s16(118), 0x01);
  MenuRef meter = GetMenuHandle(16138);
  EXPECT_TRUE(Checked(meter, 2));
  EXPECT_FALSE(Checked(meter, 1));
  EXPECT_TRUE(Checked(meter, 4));

  MenuRef modes = NewMenu(188, testsupport::PStr("Tools"));
  AppendMenu(modes, testsupport::PStr("Classic;LCH"));
  InsertMenu(modes, kInsertHierarchicalMenu);
  // The word holds the item number less one. The owners must hear of it in the order listed below,
  // tool rows first and tag windows last.
  Choose(188, 2);
  EXPECT_EQ(uipb_.s16(1082), 1);
  EXPECT_TRUE(Checked(modes, 2));
  std::vector<std::string> want{"tool rows", "message 138 to 1: 1, 0", "tag windows"};
  EXPECT_EQ(Calls(), want);
  Calls().clear();
  Choose(188, 2);  // no change, no message
  EXPECT_TRUE(Calls().empty());
}

// A context load that changed the tool mode is undone for the tool mode
// only, without a message to the preview.
TEST_F(WindowMenusTest, AContextLoadKeepsTheToolMode) {
  InitT2Menu(1);
  Calls().clear();
  Choose(16139, 2);
  // The stub's load wrote 1 here, so 0 proves that the choice put the earlier mode back.
  EXPECT_EQ(uipb_.s16(1082), 0);
  std::vector<std::string> want{"HandleLoadContext", "tool rows", "tag windows"};
  EXPECT_EQ(Calls(), want);
}

// The scan-job window hidden and shown again from the view menu comes back
// at its place; the information window shown the first time stays where
// the system put it.
TEST_F(WindowMenusTest, FloatingWindowsHideAndShowFromTheViewMenu) {
  ASSERT_EQ(InitKVSAWindows(), 1);
  InitT2Menu(1);
  WindowRef jobs = nullptr, info = nullptr;
  // Rect lists top, left, bottom, right, so the job window's left edge is 500 and its top 100.
  const Rect jobBounds{100, 500, 300, 700}, infoBounds{100, 50, 200, 250};
  ASSERT_EQ(NewWindowReference(&jobs, &jobBounds, testsupport::PStr("Scan Jobs"), true, kKVsaFloatingLayer,
                               kFirstWindowOfClass, 0, nullptr),
            noErr);
  ASSERT_EQ(NewWindowReference(&info, &infoBounds, testsupport::PStr("Information"), false, kKVsaFloatingLayer,
                               kFirstWindowOfClass, 0, nullptr),
            noErr);
  ScanJobWindowRecord jobRecord{};
  jobRecord.window = jobs;
  InfoWindowRecord infoRecord{};
  infoRecord.window = info;
  gScanJobWindow = &jobRecord;
  gInfoWindow = &infoRecord;
  MenuRef view = GetMenuHandle(16136);

  Choose(16136, 3 + 9);
  EXPECT_FALSE(IsWindowVisible(jobs));
  EXPECT_EQ(ItemText(view, 12), "Show Scan Jobs Window");
  EXPECT_EQ(uipb_.s16(14), 0);
  EXPECT_EQ(uipb_.s16(16) & 0x10, 0x10);
  // Without this move the window would be at its old place anyway, and the position check after
  // showing it would prove nothing.
  MoveWindow(jobs, 20, 40, false);  // moved while hidden
  Choose(16136, 3 + 9);
  EXPECT_TRUE(IsWindowVisible(jobs));
  Rect r{};
  GetWindowBounds(jobs, kWindowContentRgn, &r);
  EXPECT_EQ(r.left, 500);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(ItemText(view, 12), "Hide Scan Jobs Window");
  EXPECT_EQ(uipb_.s16(14), 1);

  Choose(16136, 3 + 8);
  EXPECT_TRUE(IsWindowVisible(info));
  GetWindowBounds(info, kWindowContentRgn, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(ItemText(view, 11), "Hide Information Window");
  EXPECT_EQ(uipb_.s16(12), 1);

  // Overlays: the tag windows' bit flips and names the item.
  Choose(16136, 3 + 10);
  EXPECT_EQ(uipb_.s16(116) & 1, 1);
  EXPECT_EQ(ItemText(view, 13), "Hide Tag Windows");
  Choose(16136, 3 + 10);
  EXPECT_EQ(ItemText(view, 13), "Show Tag Windows");

  // The records live on this test's stack, so the globals must let go of them before it returns.
  gScanJobWindow = nullptr;
  gInfoWindow = nullptr;
  DisposeWindowReference(jobs);
  DisposeWindowReference(info);
  TermKVSAWindows();
}

}  // namespace
