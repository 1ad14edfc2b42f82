// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's menus kept in step: what a busy preview locks and the idle
// call gives back, the Corrections menu by tool mode, material and image
// type, the Help menu from the help manager, and the help-tag id table.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewMenus.h>

#include <toolbox/MacHelp.h>
#include <toolbox/Menus.h>

#include <string>
#include <vector>

namespace {

using namespace previewtest;

// Tests read and change the real menu list, so the fixture puts in whichever of the six menus are
// not there yet and remembers only those. Teardown then removes just what it added and leaves
// menus from elsewhere alone.
class PreviewMenusTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    PreviewWindowTest::SetUp();
    for (MenuID id : {16135, 16136, 16137, 16139, 16140, 16141}) {
      if (GetMenuHandle(id)) continue;
      MenuRef menu = GetMenu(id);
      ASSERT_NE(nullptr, menu) << id;
      InsertMenu(menu, 0);
      // Recorded only once inserted: if a later GetMenu fails, the assertion ends SetUp, but
      // TearDown still runs and finds in installed_ just the menus that need removing.
      installed_.push_back(id);
    }
  }
  void TearDown() override {
    // Comes before the menus are deleted, so the items an idle call gives back are still there.
    WMPWHiliteMenuBarItems(0);  // the busy value is the process's
    for (MenuID id : installed_) {
      // The handle is fetched first because GetMenuHandle finds only menus in the menu list.
      // DeleteMenu takes the menu out of that list and DisposeMenu then releases it.
      MenuRef menu = GetMenuHandle(id);
      DeleteMenu(id);
      DisposeMenu(menu);
    }
    PreviewWindowTest::TearDown();
  }
  // The enabled items of a menu, 0 standing for the menu as a whole.
  static std::vector<int> Enabled(MenuID id) {
    MenuRef menu = GetMenuHandle(id);
    std::vector<int> on;
    // A menu disabled as a whole is expected to give an empty list, since its items then count as
    // disabled too.
    if (IsMenuItemEnabled(menu, 0)) on.push_back(0);
    for (int i = 1; i <= CountMenuItems(menu); ++i)
      if (IsMenuItemEnabled(menu, MenuItemIndex(i))) on.push_back(i);
    return on;
  }
  // Builds the list Enabled should return: for a menu of four items, leaving out 3 gives {0, 1, 2,
  // 4}. The 0 is always in it, so a menu locked as a whole is compared with an empty list instead.
  static std::vector<int> All(MenuID id, std::initializer_list<int> except = {}) {
    std::vector<int> on{0};
    for (int i = 1; i <= CountMenuItems(GetMenuHandle(id)); ++i)
      if (std::find(except.begin(), except.end(), i) == except.end()) on.push_back(i);
    return on;
  }
  std::vector<MenuID> installed_;
};

TEST_F(PreviewMenusTest, APrescanLocksTheContextAndScannerMenusAndIdleGivesBackExactlyThose) {
  DisableMenuItem(GetMenuHandle(16137), 3);  // locked by someone else: stays so
  // The argument is a set of bits. The value 2 locks single items in 16139 and 16137 and the whole
  // of 16135; the next test passes 1, which locks 16140.
  WMPWHiliteMenuBarItems(2);
  EXPECT_EQ(Enabled(16139), All(16139, {1, 2, 3, 5, 9}));
  EXPECT_EQ(Enabled(16135), std::vector<int>{});
  EXPECT_EQ(Enabled(16137), All(16137, {1, 3, 8, 9}));
  EXPECT_EQ(Enabled(16136), All(16136));  // no image items locked without bit 1
  EXPECT_EQ(Enabled(16140), All(16140));

  WMPWHiliteMenuBarItems(0);
  // No templates for the simulated scanner: Templates stays off.
  EXPECT_EQ(Enabled(16139), All(16139, {5}));
  EXPECT_EQ(Enabled(16135), All(16135));
  // Items 1, 8 and 9 come back, but 3 was off before the busy call and so is not idle's to enable.
  EXPECT_EQ(Enabled(16137), All(16137, {3}));
}

TEST_F(PreviewMenusTest, AnIdleCallWithoutABusyOneLeavesItemNineAndCorrectionsAlone) {
  DisableMenuItem(GetMenuHandle(16137), 9);
  // Already off before the busy call, yet expected on after the idle one: the earlier state of
  // this menu's title is not kept, unlike that of item 3 of 16137 above.
  DisableMenuItem(GetMenuHandle(16140), 0);
  WMPWHiliteMenuBarItems(1);
  WMPWHiliteMenuBarItems(0);
  EXPECT_EQ(Enabled(16140), All(16140));  // bit 1 locked it, idle gave it back
  // Switched off again with no busy call in between, so the next idle call has nothing to give
  // back here.
  DisableMenuItem(GetMenuHandle(16140), 0);
  WMPWHiliteMenuBarItems(0);
  EXPECT_EQ(Enabled(16140), std::vector<int>{});
  EXPECT_EQ(Enabled(16137), All(16137, {9}));
}

TEST_F(PreviewMenusTest, TheCorrectionsMenuFollowsToolModeMaterialAndImageType) {
  struct Case {
    const char* name;
    // Mode chooses between the two item sets, and material 0 adds Descreening at the end of
    // either. Type can swap an item: 0 puts Threshold in place of Brightness/Contrast in mode 0, 1
    // puts Brightness/Contrast in place of Gradation in mode 1.
    SInt16 mode, material, type;
    std::vector<std::string> items;
    // Command keys in item order, items without one skipped: the first case has seven items but
    // six keys, as Descreening has none.
    std::string keys;
    std::vector<int> enabled;
  } cases[] = {
      {"classic reflective colour", 0, 0, 2,
       {"Density Range", "White/Black Points", "Curves", "Brightness/Contrast", "Color Correction", "Filter",
        "Descreening"},
       "DWVBCF", {0, 1, 2, 3, 4, 6, 7}},
      {"classic negative line art", 0, 2, 0,
       {"Density Range", "White/Black Points", "Curves", "Threshold", "Color Correction", "Filter"},
       "DWVTCF", {0, 4}},
      {"classic positive CMYK", 0, 1, 5,
       {"Density Range", "White/Black Points", "Curves", "Brightness/Contrast", "Color Correction", "Filter"},
       "DWVBCF", {0, 1, 2, 3, 6}},
      {"LCH reflective colour", 1, 0, 3,
       {"Density Range", "White/Black Points", "Gradation", "Color Cast", "Saturation", "Selective Color", "Curves",
        "Filter", "Descreening"},
       "DWGCSEVF", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"LCH film grey", 1, 1, 2,
       {"Density Range", "White/Black Points", "Gradation", "Color Cast", "Saturation", "Selective Color", "Curves",
        "Filter"},
       "DWGCSEVF", {0, 1, 2, 3, 8}},
      {"LCH film bitmap", 1, 1, 1,
       {"Density Range", "White/Black Points", "Brightness/Contrast", "Color Cast", "Saturation", "Selective Color",
        "Curves", "Filter"},
       "DWBCSEVF", {0, 3}},
      {"unknown image type", 0, 1, 9,
       {"Density Range", "White/Black Points", "Curves", "Brightness/Contrast", "Color Correction", "Filter"},
       "DWVBCF", {0}},
  };
  MenuRef menu = GetMenuHandle(16140);
  for (const Case& c : cases) {
    // Mode and material are read from the preferences, the image type from the job, so a case must
    // set both places before the update.
    prefs_.setS16(uipb::kAutoCorrectionMode, c.mode);
    prefs_.setS16(uipb::kMaterial, c.material);
    Job()->setS16(uisb::kImageType, c.type);
    UpdateCorrectionsMenu();
    UpdateCorrectionsMenu();  // rebuilt, never appended to
    std::vector<std::string> items;
    std::string keys;
    for (int i = 1; i <= CountMenuItems(menu); ++i) {
      Str255 text{};
      GetMenuItemText(menu, MenuItemIndex(i), text);
      // A Str255 keeps its length in byte 0 and its characters from byte 1, so the length is
      // passed explicitly.
      items.emplace_back(reinterpret_cast<char*>(text + 1), text[0]);
      CharParameter key = 0;
      GetItemCmd(menu, MenuItemIndex(i), &key);
      if (key) keys += char(key);
    }
    EXPECT_EQ(items, c.items) << c.name;
    EXPECT_EQ(keys, c.keys) << c.name;
    EXPECT_EQ(Enabled(16140), c.enabled) << c.name;
  }
}

TEST_F(PreviewMenusTest, TheHelpMenuHoldsExactlyTheHelpEntries) {
  MenuRef menu = GetMenuHandle(16141);
  // An item the update did not add: the first pass must clear it out, and the second must not
  // double the entries.
  AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x05" "Stale"));
  for (int pass = 0; pass < 2; ++pass) {
    UpdateHelpMenu();
    std::vector<std::string> items;
    for (int i = 1; i <= CountMenuItems(menu); ++i) {
      Str255 text{};
      GetMenuItemText(menu, MenuItemIndex(i), text);
      items.emplace_back(reinterpret_cast<char*>(text + 1), text[0]);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Scanning Help", "Preview Help", "Settings Help", "Tools Help"}))
        << pass;
    EXPECT_EQ(Enabled(16141), All(16141)) << pass;
  }
}

TEST_F(PreviewMenusTest, HelpTagIdsNameThePreviewsControls) {
  PreviewWindowRecord* pw = gPreviewWindow;
  const struct {
    short id;
    ControlRef control;
  } cases[] = {{139, pw->marqueeButton}, {140, pw->zoomButton},       {141, pw->moveButton},
               {142, pw->dropperButton}, {143, pw->overviewButton},   {144, pw->prescanButton},
               {148, pw->scanButton},    {18002, pw->overviewCancelButton}, {201, pw->materialButton},
               {18009, pw->rulerPopup},  {18012, pw->flashButton},    {18013, pw->zoomOutButton},
               {18014, pw->zoomInButton}};
  for (const auto& c : cases) {
    // Checked apart from the lookup, since a control that was never made would otherwise match a
    // null result.
    EXPECT_NE(nullptr, c.control) << c.id;
    EXPECT_EQ(controlID2Handle(c.id), c.control) << c.id;
  }
  EXPECT_EQ(nullptr, controlID2Handle(145));
  EXPECT_EQ(nullptr, controlID2Handle(134));  // the simulated scanner does not focus
  EXPECT_EQ(GetPreviewWindowTagRef(), pw->tagWindowList);
  // Set-up gave the buttons their tags.
  HMHelpContentRec content{};
  ASSERT_EQ(noErr, HMGetControlHelpContent(pw->prescanButton, &content));
  // The tag is a reference into a string list, here the second string of list 16110, rather than
  // the text itself.
  EXPECT_EQ(16110, content.content[kHMMinimumContentIndex].u.tagStringRes.hmmResID);
  EXPECT_EQ(2, content.content[kHMMinimumContentIndex].u.tagStringRes.hmmIndex);
}

TEST_F(PreviewMenusTest, SelectingAJobTellsThePreview) {
  const SJDBJobID other = AddJob(LONGRECT{0, 0, kUnitsPerInch, kUnitsPerInch});
  EXPECT_EQ(1, WMPWHandleJobSelect(1, other, 0));
  UInt32 ref = 0;
  SJDBGetJobRefCon(other, &ref);
  EXPECT_NE(0u, ref & 0x10000);
  // ref still holds the other job's value with the bit set, so a lookup that wrote nothing would
  // fail the check below.
  SJDBGetJobRefCon(job_, &ref);
  EXPECT_EQ(0u, ref & 0x10000);
}

}  // namespace
