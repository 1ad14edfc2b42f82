// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: menus from an 'MBAR' resource, their titles, and MenuSelect
// with the driver's mouse, commands offered to the focused target first.
#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::PStr;

// A 'MENU' resource with every item enabled (enableFlags as given).
std::string MenuResource(SInt16 id, UInt32 enableFlags, const std::string& title, const std::vector<std::string>& items) {
  std::string b(14, '\0');
  be::Put16(&b[0], UInt16(id));
  be::Put32(&b[10], enableFlags);
  b += char(title.size()) + title;
  for (const std::string& item : items) b += char(item.size()) + item + std::string(4, '\0');
  return b + '\0';
}

std::string MenuBarResource(const std::vector<SInt16>& ids) {
  std::string b(2 + 2 * ids.size(), '\0');
  be::Put16(&b[0], UInt16(ids.size()));
  for (std::size_t i = 0; i < ids.size(); ++i) be::Put16(&b[2 + 2 * i], UInt16(ids[i]));
  return b;
}

class MenuBarTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    const std::string path = root_.Join("bar.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(
                  path, {{FourCC("MBAR"), 300, "", MenuBarResource({301, 302, 303})},
                         {FourCC("MBAR"), 301, "", MenuBarResource({301, 399})},
                         {FourCC("MENU"), 301, "", MenuResource(301, 0xFFFFFFFF, "File", {"Open", "Close"})},
                         {FourCC("MENU"), 302, "", MenuResource(302, 0xFFFFFFFE, "Edit", {"Undo"})},
                         {FourCC("MENU"), 303, "", MenuResource(303, 0xFFFFFFFF, "View", {"Zoom"})}}),
              noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
    bar_ = GetNewMBar(300);
    ASSERT_NE(bar_, nullptr);
    SetMenuBar(bar_);
  }
  void TearDown() override {
    for (MenuID id : {301, 302, 303}) DisposeMenu(GetMenuHandle(id));
    DisposeHandle(bar_);
    HiliteMenu(0);
    CloseResFile(file_);
  }

  Point TitleCentre(MenuID id) {
    Rect r;
    TBGetMenuTitleRect(id, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // Presses on the title and releases on the item.
  long Choose(MenuID id, MenuItemIndex item) {
    Rect title, row;
    TBGetMenuTitleRect(id, &title);
    TBGetPopUpMenuItemRect(GetMenuHandle(id), SInt16(title.bottom + 1), title.left, 1, item, &row);
    const Point on{SInt16((row.top + row.bottom) / 2), SInt16((row.left + row.right) / 2)};
    TBUITestMouseDownGlobal(TitleCentre(id));
    TBUITestMouseMoveGlobal(on);
    TBUITestMouseUpGlobal(on);
    EventRecord down;
    EXPECT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
    WindowRef window = nullptr;
    EXPECT_EQ(FindWindow(down.where, &window), inMenuBar);
    return MenuSelect(down.where);
  }

  TBUITestSession session_;
  SInt16 file_ = 0;
  Handle bar_ = nullptr;
};

TEST_F(MenuBarTest, TitlesLieSideBySideInTheBar) {
  Rect file, edit;
  TBGetMenuTitleRect(301, &file);
  TBGetMenuTitleRect(302, &edit);
  EXPECT_EQ(file.top, 0);
  EXPECT_EQ(file.right, edit.left);
  EXPECT_GT(edit.right, edit.left);
  Rect none;
  TBGetMenuTitleRect(304, &none);
  EXPECT_TRUE(EmptyRect(&none));
}

// A bar saved before another replaces it comes back whole.
TEST_F(MenuBarTest, ASavedBarIsPutBack) {
  Handle saved = GetMenuBar();
  ASSERT_NE(saved, nullptr);
  MenuRef other = NewMenu(310, testsupport::PStr("Other"));
  Handle replacement = NewHandle(Size(2 + sizeof(MenuRef)));
  (*replacement)[0] = 0;
  (*replacement)[1] = 1;
  std::memcpy(*replacement + 2, &other, sizeof other);
  SetMenuBar(replacement);
  Rect r;
  TBGetMenuTitleRect(301, &r);
  EXPECT_TRUE(EmptyRect(&r));
  SetMenuBar(saved);
  TBGetMenuTitleRect(301, &r);
  EXPECT_FALSE(EmptyRect(&r));
  TBGetMenuTitleRect(302, &r);
  EXPECT_FALSE(EmptyRect(&r));
  EXPECT_EQ(GetMenuHandle(310), nullptr);
  DisposeHandle(saved);
  DisposeHandle(replacement);
  DisposeMenu(other);
}

// The title is back to normal once an item is chosen, before the caller
// acts on it.
TEST_F(MenuBarTest, AChosenItemLeavesNoTitleHighlighted) {
  EXPECT_EQ(Choose(301, 2), (301L << 16) | 2);
  EXPECT_EQ(TBGetHilitedMenu(), 0);
  // A disabled menu gives nothing.
  EXPECT_EQ(Choose(302, 1), 0);
}

// With a menu open, Left and Right open the next enabled menu beside it
// (round the bar), its first item highlighted; the greyed Edit menu is
// passed over.
TEST_F(MenuBarTest, LeftAndRightMoveToTheNextMenu) {
  const struct {
    const char* what;
    std::vector<std::pair<UInt16, UInt8>> keys;
    long result;
    MenuID shown;  // the menu open after the first key
  } cases[] = {{"right past the greyed menu", {{kVK_RightArrow, 29}, {kVK_Return, 13}}, (303L << 16) | 1, 303},
               {"round the bar", {{kVK_RightArrow, 29}, {kVK_RightArrow, 29}, {kVK_Return, 13}}, (301L << 16) | 1, 303},
               {"left round the bar and back",
                {{kVK_LeftArrow, 28}, {kVK_LeftArrow, 28}, {kVK_DownArrow, 31}, {kVK_Return, 13}},
                (301L << 16) | 2,
                303},
               {"closed", {{kVK_RightArrow, 29}, {kVK_Escape, 0x1B}}, 0, 303}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBUITestClickGlobal(TitleCentre(301));
    static MenuID shown;
    shown = 0;
    TBUITestAfter(0.05, [&c] {
      TBUITestPressKey(c.keys[0].first, c.keys[0].second);
      TBUITestWhenIdle([&c] {
        shown = TBGetHilitedMenu();
        for (std::size_t i = 1; i < c.keys.size(); ++i) TBUITestPressKey(c.keys[i].first, c.keys[i].second);
      });
    });
    EventRecord down;
    ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
    EXPECT_EQ(MenuSelect(down.where), c.result);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(TBGetHilitedMenu(), 0);
  }
}

// A menu pulled down by a click highlights nothing: Down goes to the first
// item and Return chooses it; Escape closes it with nothing chosen.
TEST_F(MenuBarTest, KeysChooseFromAClickedOpenMenu) {
  const struct {
    std::vector<std::pair<UInt16, UInt8>> keys;
    long result;
  } cases[] = {{{{kVK_DownArrow, 31}, {kVK_Return, 13}}, (301L << 16) | 1},
               {{{kVK_Return, 13}, {kVK_DownArrow, 31}, {kVK_DownArrow, 31}, {kVK_Return, 13}}, (301L << 16) | 2},
               {{{kVK_DownArrow, 31}, {kVK_Escape, 0x1B}}, 0}};
  for (const auto& c : cases) {
    TBUITestClickGlobal(TitleCentre(301));
    TBUITestAfter(0.05, [&c] {
      for (const auto& [code, character] : c.keys) TBUITestPressKey(code, character);
    });
    EventRecord down;
    ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
    EXPECT_EQ(MenuSelect(down.where), c.result);
    HiliteMenu(0);
  }
}

// The command runs with the bar at rest: a dialog it opens shows no title
// highlighted behind it.
TEST_F(MenuBarTest, ACommandTakenByAHandlerGivesZero) {
  SetMenuItemCommandID(GetMenuHandle(301), 1, FourCC("open"));
  std::vector<MenuCommand> seen;
  auto handler = [](EventHandlerCallRef, EventRef event, void* data) -> OSStatus {
    HICommand command{};
    GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
    EXPECT_EQ(TBGetHilitedMenu(), 0) << "while the command runs";
    static_cast<std::vector<MenuCommand>*>(data)->push_back(command.commandID);
    return command.commandID == FourCC("open") ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
  };
  const EventTypeSpec spec{kEventClassCommand, kEventCommandProcess};
  EventHandlerRef ref = nullptr;
  ASSERT_EQ(InstallApplicationEventHandler(handler, 1, &spec, &seen, &ref), noErr);
  EXPECT_EQ(Choose(301, 1), 0);
  EXPECT_EQ(TBGetHilitedMenu(), 0);
  // An item the handler declines comes back to the caller.
  SetMenuItemCommandID(GetMenuHandle(301), 2, FourCC("clos"));
  EXPECT_EQ(Choose(301, 2), (301L << 16) | 2);
  EXPECT_EQ(seen, (std::vector<MenuCommand>{FourCC("open"), FourCC("clos")}));
  RemoveEventHandler(ref);
}

TEST_F(MenuBarTest, EnableMenuCommandFindsTheItemInEveryMenu) {
  MenuRef edit = GetMenuHandle(302);
  EnableMenuItem(edit, 0);
  DisableMenuItem(edit, 1);
  SetMenuItemCommandID(edit, 1, FourCC("undo"));
  EnableMenuCommand(nullptr, FourCC("undo"));
  EXPECT_TRUE(IsMenuItemEnabled(edit, 1));
}

TEST_F(MenuBarTest, ABarWithAMissingMenuIsRefused) {
  EXPECT_EQ(GetNewMBar(301), nullptr);
  EXPECT_EQ(GetNewMBar(305), nullptr);
  // The bar in force is untouched.
  EXPECT_NE(GetMenuHandle(301), nullptr);
}

TEST_F(MenuBarTest, APressBesideTheTitlesChoosesNothing) {
  TBUITestClickGlobal(Point{5, 600});
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(MenuSelect(down.where), 0);
  EXPECT_EQ(TBUITestRunQueuedEvents().size(), 0u);
}

}  // namespace
