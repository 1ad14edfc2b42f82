// SPDX-License-Identifier: GPL-3.0-or-later
// Menus: the 'MENU' codec, items and their metacharacters, the menu list,
// and pop-up menus tracked with the driver's mouse.
#include <testsupport/IconFiles.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace menus {

using testsupport::PStr;

std::string ItemText(MenuRef menu, MenuItemIndex item) {
  Str255 text;
  GetMenuItemText(menu, item, text);
  return testsupport::FromPStr(text);
}

struct MenuItemBytes {
  std::string text;
  UInt8 mark = 0;
  UInt8 icon = 0;
};

// A 'MENU' resource: ID, width, height, definition ID, filler, enable
// flags, title, items (text, icon, key, mark, style) and the empty end.
std::string MenuResource(SInt16 id, UInt32 enableFlags, const std::string& title,
                         const std::vector<MenuItemBytes>& items) {
  std::string b(14, '\0');
  be::Put16(&b[0], UInt16(id));
  be::Put32(&b[10], enableFlags);
  b += char(title.size()) + title;
  for (const MenuItemBytes& item : items) {
    b += char(item.text.size()) + item.text;
    b += std::string{char(item.icon), '\0', char(item.mark), '\0'};
  }
  return b + '\0';
}

class MenuResourceTest : public testsupport::TempRootTest {};

TEST_F(MenuResourceTest, GetMenuReadsTheItemsAndTheirFlags) {
  // Bit 0 enables the menu; bits 1 and 3 items 1 and 3.
  std::string menu = MenuResource(16130, 0b1011, "Units", {{"Pixels"}, {"Inches", 0x12}, {"Millimetres", 0, 125}});
  std::string path = root_.Join("menus.rsrc");
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("MENU"), 200, "", menu},
                                                  {FourCC("MENU"), 201, "", menu.substr(0, menu.size() - 4)}}),
            noErr);
  SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(file, 0);
  MenuRef units = GetMenu(200);
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(GetMenuID(units), 16130);
  ASSERT_EQ(CountMenuItems(units), 3);
  EXPECT_EQ(ItemText(units, 2), "Inches");
  EXPECT_TRUE(IsMenuItemEnabled(units, 1));
  EXPECT_FALSE(IsMenuItemEnabled(units, 2));
  EXPECT_TRUE(IsMenuItemEnabled(units, 3));
  CharParameter mark = 0;
  GetItemMark(units, 2, &mark);
  EXPECT_EQ(mark, checkMark);
  SInt16 icon = -1;
  GetItemIcon(units, 3, &icon);
  EXPECT_EQ(icon, 125);
  GetItemIcon(units, 1, &icon);
  EXPECT_EQ(icon, 0);
  EXPECT_EQ(GetMenu(201), nullptr);  // ends inside an item
  EXPECT_EQ(GetMenu(202), nullptr);
  DisposeMenu(units);
  CloseResFile(file);
}

TEST(MenusTest, AppendMenuUnderstandsMetacharacters) {
  MenuRef menu = NewMenu(128, PStr("File"));
  AppendMenu(menu, PStr("Open/O;(Close;-;Save!\x12;Bold<B;;Last^7"));
  ASSERT_EQ(CountMenuItems(menu), 6);
  struct Want {
    const char* text;
    bool enabled;
    CharParameter mark;
    CharParameter key = 0;
  } want[] = {{"Open", true, 0, 'O'}, {"Close", false, 0}, {"-", false, 0},
              {"Save", true, checkMark}, {"Bold", true, 0}, {"Last", true, 0}};
  for (MenuItemIndex i = 1; i <= 6; ++i) {
    EXPECT_EQ(ItemText(menu, i), want[i - 1].text);
    EXPECT_EQ(IsMenuItemEnabled(menu, i), want[i - 1].enabled) << i;
    CharParameter mark;
    GetItemMark(menu, i, &mark);
    EXPECT_EQ(mark, want[i - 1].mark) << i;
    CharParameter key;
    GetItemCmd(menu, i, &key);
    EXPECT_EQ(key, want[i - 1].key) << i;
  }
  SInt16 icon = 0;
  GetItemIcon(menu, 6, &icon);
  EXPECT_EQ(icon, 7);
  DisposeMenu(menu);
}

TEST(MenusTest, ItemsInsertedTextsAndStates) {
  MenuRef menu = NewMenu(129, PStr("Jobs"));
  AppendMenu(menu, PStr("A;C"));
  InsertMenuItem(menu, PStr("B"), 1);
  InsertMenuItem(menu, PStr("Top"), 0);
  InsertMenuItem(menu, PStr("End"), 99);
  std::vector<std::string> texts;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) texts.push_back(ItemText(menu, i));
  EXPECT_EQ(texts, (std::vector<std::string>{"Top", "A", "B", "C", "End"}));

  SetMenuItemText(menu, 2, PStr("(Literal;text"));  // no metacharacters here
  EXPECT_EQ(ItemText(menu, 2), "(Literal;text");
  EXPECT_TRUE(IsMenuItemEnabled(menu, 2));
  EXPECT_EQ(ItemText(menu, 9), "");

  CheckMenuItem(menu, 3, true);
  CharParameter mark;
  GetItemMark(menu, 3, &mark);
  EXPECT_EQ(mark, checkMark);
  CheckMenuItem(menu, 3, false);
  GetItemMark(menu, 3, &mark);
  EXPECT_EQ(mark, noMark);

  DisableMenuItem(menu, 0);  // the whole menu
  EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
  EnableMenuItem(menu, 0);
  DisableMenuItem(menu, 4);
  EXPECT_TRUE(IsMenuItemEnabled(menu, 1));
  EXPECT_FALSE(IsMenuItemEnabled(menu, 4));

  CharParameter key = 0;
  SetItemCmd(menu, 3, 'K');
  GetItemCmd(menu, 3, &key);
  EXPECT_EQ(key, 'K');
  GetItemCmd(menu, 9, &key);
  EXPECT_EQ(key, 0);

  DeleteMenuItem(menu, 1);
  DeleteMenuItem(menu, 9);  // no such item
  texts.clear();
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) texts.push_back(ItemText(menu, i));
  EXPECT_EQ(texts, (std::vector<std::string>{"(Literal;text", "B", "C", "End"}));
  GetItemCmd(menu, 2, &key);  // the command key moved up with its item
  EXPECT_EQ(key, 'K');

  MenuCommand command = 0;
  EXPECT_EQ(SetMenuItemCommandID(menu, 1, FourCC("scan")), noErr);
  EXPECT_EQ(GetMenuItemCommandID(menu, 1, &command), noErr);
  EXPECT_EQ(command, FourCC("scan"));
  EXPECT_EQ(SetMenuItemCommandID(menu, 5, 1), menuItemNotFoundErr);
  DisposeMenu(menu);
}

// A command key answers a key typed with Command and with exactly the
// Shift, Option and Control its item asks for; the modifiers move with the
// item.
TEST(MenusTest, ACommandKeyAnswersWithExactlyTheModifiersOfItsItem) {
  MenuRef menu = NewMenu(131, PStr("Preferences"));
  AppendMenu(menu, PStr("Plain/D;Shifted/K;Keyless"));
  ASSERT_EQ(SetMenuItemModifiers(menu, 2, kMenuShiftModifier), noErr);
  UInt8 modifiers = 0xFF;
  EXPECT_EQ(GetMenuItemModifiers(menu, 1, &modifiers), noErr);
  EXPECT_EQ(modifiers, kMenuNoModifiers);
  EXPECT_EQ(GetMenuItemModifiers(menu, 2, &modifiers), noErr);
  EXPECT_EQ(modifiers, kMenuShiftModifier);
  EXPECT_EQ(SetMenuItemModifiers(menu, 9, kMenuShiftModifier), menuItemNotFoundErr);
  EXPECT_EQ(GetMenuItemModifiers(menu, 9, &modifiers), menuItemNotFoundErr);
  EXPECT_EQ(GetMenuItemModifiers(menu, 1, nullptr), paramErr);

  struct Case {
    const char* what;
    MenuItemIndex item;
    UInt8 character;
    EventModifiers modifiers;
    bool answers;
  } const cases[] = {
      {"the key with Command", 1, 'd', cmdKey, true},
      {"its capital", 1, 'D', cmdKey, true},
      {"Caps Lock and the button do not count", 1, 'D', cmdKey | alphaLock | btnState, true},
      {"without Command", 1, 'd', 0, false},
      {"Shift the item does not ask for", 1, 'D', cmdKey | shiftKey, false},
      {"Option the item does not ask for", 1, 'd', cmdKey | optionKey, false},
      {"Control the item does not ask for", 1, 'd', cmdKey | controlKey, false},
      {"another key", 1, 'e', cmdKey, false},
      {"Shift asked for and held", 2, 'K', cmdKey | shiftKey, true},
      {"Shift held, the small letter", 2, 'k', cmdKey | shiftKey, true},
      {"Shift asked for, not held", 2, 'k', cmdKey, false},
      {"Shift and Option held", 2, 'k', cmdKey | shiftKey | optionKey, false},
      {"an item without a key", 3, 0, cmdKey, false},
      {"no such item", 9, 'd', cmdKey, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TBIsMenuItemKey(menu, c.item, c.character, c.modifiers), c.answers) << c.what;

  DeleteMenuItem(menu, 1);
  EXPECT_TRUE(TBIsMenuItemKey(menu, 1, 'k', cmdKey | shiftKey));
  EXPECT_FALSE(TBIsMenuItemKey(menu, 1, 'k', cmdKey));
  DisposeMenu(menu);
}

TEST(MenusTest, TheMenuListFindsInstalledMenus) {
  MenuRef file = NewMenu(128, PStr("File"));
  MenuRef edit = NewMenu(130, PStr("Edit"));
  MenuRef popup = NewMenu(16157, PStr("Frame"));
  InsertMenu(edit, 0);
  InsertMenu(file, 130);
  InsertMenu(popup, kInsertHierarchicalMenu);
  EXPECT_EQ(GetMenuHandle(128), file);
  EXPECT_EQ(GetMenuHandle(16157), popup);
  DeleteMenu(128);
  EXPECT_EQ(GetMenuHandle(128), nullptr);
  EXPECT_TRUE(IsValidMenu(file));
  DisposeMenu(popup);
  EXPECT_EQ(GetMenuHandle(16157), nullptr);
  EXPECT_FALSE(IsValidMenu(popup));
  EXPECT_EQ(CountMenuItems(popup), 0);  // a disposed menu is refused
  DisposeMenu(file);
  DisposeMenu(edit);
}

class PopUpMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu_ = NewMenu(400, PStr("Size"));
    AppendMenu(menu_, PStr("Small;Medium;(Large;Huge"));
  }
  void TearDown() override { DisposeMenu(menu_); }

  Point Centre(MenuItemIndex item, SInt16 top, SInt16 left, SInt16 popUpItem) {
    Rect r;
    TBGetPopUpMenuItemRect(menu_, top, left, popUpItem, item, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }

  TBUITestSession session_;
  MenuRef menu_ = nullptr;
};

TEST_F(PopUpMenuTest, ItemsLieBelowThePopUpItemAndStayOnTheDesktop) {
  Rect r;
  TBGetPopUpMenuItemRect(menu_, 300, 100, 2, 2, &r);
  EXPECT_EQ(r.top, 300);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.bottom - r.top, kTBMenuItemHeight);
  TBGetPopUpMenuItemRect(menu_, 300, 100, 2, 4, &r);
  EXPECT_EQ(r.top, 300 + 2 * kTBMenuItemHeight);
  // Opened at the very top, the menu moves down below the menu bar.
  TBGetPopUpMenuItemRect(menu_, 0, 100, 4, 1, &r);
  Rect desk;
  GetRegionBounds(GetGrayRgn(), &desk);
  EXPECT_EQ(r.top, desk.top);
  TBGetPopUpMenuItemRect(menu_, 300, 100, 2, 5, &r);
  EXPECT_TRUE(EmptyRect(&r));
}

// Separators next to each other show as one line, and a separator at the
// top or the bottom (before a list that is empty for now) shows none: the
// items keep their numbers and sit right under the line, and the menu is as
// much shorter; a release there chooses them.
TEST_F(PopUpMenuTest, ARunOfSeparatorsTakesOneRowAndNoneAtTheEnds) {
  MenuRef menu = NewMenu(401, PStr("Preferences"));
  AppendMenu(menu, PStr("(-;Units;(-;(-;Colour;(-;(-;(-;Overview;(-;(-"));
  const struct {
    MenuItemIndex item;
    int row;     // from the menu's top, in rows
    int height;  // in rows
  } rows[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 1}, {4, 2, 0}, {5, 2, 1}, {9, 4, 1}, {10, 5, 0}, {11, 5, 0}};
  for (const auto& r : rows) {
    Rect at{};
    TBGetPopUpMenuItemRect(menu, 300, 100, 2, r.item, &at);
    EXPECT_EQ(at.top, 300 + r.row * kTBMenuItemHeight) << r.item;
    EXPECT_EQ(at.bottom - at.top, r.height * kTBMenuItemHeight) << r.item;
  }
  Rect overview{};
  TBGetPopUpMenuItemRect(menu, 300, 100, 2, 9, &overview);
  const Point onOverview{SInt16((overview.top + overview.bottom) / 2), SInt16((overview.left + overview.right) / 2)};
  TBUITestMouseDownGlobal(Point{290, 110});
  TBUITestMouseMoveGlobal(onOverview);
  TBUITestAfter(0.05, [&] {
    const Rect around{280, 90, 400, 240};
    ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("popup_menu_separator_run").c_str()), noErr);
    TBUITestMouseUpGlobal(onOverview);
  });
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(PopUpMenuSelect(menu, 300, 100, 2), (401L << 16) | 9);
  DisposeMenu(menu);
}

// MenuChoice names the item released on even when it is disabled.
TEST_F(PopUpMenuTest, TheReleaseChoosesAnEnabledItem) {
  struct Case {
    MenuItemIndex releasedOn;
    long result;
  } cases[] = {{1, (400L << 16) | 1}, {4, (400L << 16) | 4}, {3, 0}};
  for (const Case& c : cases) {
    TBUITestMouseDownGlobal(Point{300, 110});
    TBUITestMouseMoveGlobal(Centre(c.releasedOn, 300, 100, 2));
    TBUITestMouseUpGlobal(Centre(c.releasedOn, 300, 100, 2));
    EventRecord down;
    WaitNextEvent(mDownMask, &down, 0, nullptr);
    EXPECT_EQ(PopUpMenuSelect(menu_, 300, 100, 2), c.result) << c.releasedOn;
    EXPECT_EQ(MenuChoice(), (400L << 16) | c.releasedOn) << c.releasedOn;
  }
  TBUITestDragGlobal(Point{300, 110}, Point{700, 700});
  EventRecord down;
  WaitNextEvent(mDownMask, &down, 0, nullptr);
  EXPECT_EQ(PopUpMenuSelect(menu_, 300, 100, 2), 0);
  EXPECT_EQ(MenuChoice(), 0);
}

// A click on what opened the menu (a release where it was pressed, outside
// the menu or on the item the menu opened over, as a pop-up button's menu
// does) leaves it open: the hand moves over it with the button up and the
// next click chooses. With no click after, nothing is chosen.
TEST_F(PopUpMenuTest, AClickLeavesTheMenuOpenUntilTheNextClick) {
  const Point opener{290, 110};  // just above the menu, which opens at 300
  const Point onFirstItem = Centre(1, 300, 100, 1);
  struct Case {
    const char* what;
    Point clickedAt;
    MenuItemIndex clickedOn;  // 0: no second click
    long result;
  } cases[] = {{"an item", opener, 2, (400L << 16) | 2},
               {"a disabled item", opener, 3, 0},
               {"no click", opener, 0, 0},
               {"an item, opened over the first", onFirstItem, 2, (400L << 16) | 2},
               {"the first item, opened over it", onFirstItem, 1, (400L << 16) | 1}};
  for (const Case& c : cases) {
    TBUITestClickGlobal(c.clickedAt);
    if (c.clickedOn) {
      TBUITestAfter(0.1, [this, &c] { TBUITestMouseHoverGlobal(Centre(c.clickedOn, 300, 100, 1)); });
      TBUITestAfter(0.1, [this, &c, opener] {
        // The open menu is on the screen, its hovered item highlighted.
        const Rect around{270, 80, 380, 220};
        if (c.result && c.clickedOn == 2) {
          const std::string name = c.clickedAt.v == opener.v ? "popup_menu_open" : "popup_menu_open_over_button";
          ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath(name.c_str()).c_str()), noErr);
        }
        TBUITestClickGlobal(Centre(c.clickedOn, 300, 100, 1));
      });
    }
    EventRecord down;
    ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
    EXPECT_EQ(PopUpMenuSelect(menu_, 300, 100, 1), c.result) << c.what;
    EXPECT_EQ(TBUITestPendingIdleActions(), 0u) << c.what;
    EXPECT_EQ(TBUITestRunQueuedEvents().size(), 0u) << c.what;
  }
  // Released far from the press, outside the menu: closed at once.
  TBUITestDragGlobal(opener, Point{290, 400});
  TBUITestAfter(0.1, [this] { TBUITestClickGlobal(Centre(2, 300, 100, 1)); });
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(PopUpMenuSelect(menu_, 300, 100, 1), 0);
  EXPECT_EQ(TBUITestPendingIdleActions(), 1u) << "the later click was not taken by the menu";
}

// An open menu answers the keys as on the desktop: the highlight starts on
// the item the menu opened over and Up and Down move it past disabled items
// and separators (round the ends); Return, Enter and Space choose the
// highlighted item, Escape closes the menu with nothing chosen, and other
// keys leave it open.
TEST_F(PopUpMenuTest, KeysMoveTheHighlightChooseAndCancel) {
  InsertMenuItem(menu_, PStr("-"), 1);  // Small; -; Medium; (Large; Huge
  struct Key {
    UInt16 code;
    UInt8 character;
  };
  constexpr Key kDown{kVK_DownArrow, 31}, kUp{kVK_UpArrow, 30}, kReturn{kVK_Return, 13},
      kEnter{kVK_ANSI_KeypadEnter, 3}, kSpace{kVK_Space, ' '}, kEscape{kVK_Escape, 0x1B}, kLetter{0x00, 'a'};
  const struct Case {
    const char* what;
    SInt16 openedOver;
    std::vector<Key> keys;
    long result;
  } cases[] = {
      {"Down twice past a separator and a disabled item", 1, {kDown, kDown, kReturn}, (400L << 16) | 5},
      {"the current item at once", 3, {kEnter}, (400L << 16) | 3},
      {"Up round the top", 1, {kUp, kSpace}, (400L << 16) | 5},
      {"Down round the bottom", 5, {kDown, kLetter, kReturn}, (400L << 16) | 1},
      {"Escape", 1, {kDown, kEscape}, 0},
  };
  for (const Case& c : cases) {
    TBUITestClickGlobal(Point{290, 110});
    TBUITestAfter(0.05, [&c] {
      for (std::size_t i = 0; i + 1 < c.keys.size(); ++i) TBUITestPressKey(c.keys[i].code, c.keys[i].character);
    });
    TBUITestAfter(0.05, [&c, &cases] {
      if (&c == &cases[0]) {
        const Rect around{280, 90, 420, 220};
        ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("popup_menu_keys_down_twice").c_str()), noErr);
      }
      TBUITestPressKey(c.keys.back().code, c.keys.back().character);
    });
    EventRecord down;
    ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
    EXPECT_EQ(PopUpMenuSelect(menu_, 300, 100, c.openedOver), c.result) << c.what;
    EXPECT_EQ(TBUITestRunQueuedEvents().size(), 0u) << c.what << ": the keys went past the menu";
  }
}

// Dark pixels (the items' text) in rows [top, bottom) of the open menu's window.
int DarkPixels(WindowRef menuWindow, SInt16 top, SInt16 bottom) {
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(menuWindow);
  Rect bounds;
  GetWindowBounds(menuWindow, kWindowContentRgn, &bounds);
  int dark = 0;
  for (SInt16 v = top; v < bottom; ++v) {
    for (SInt16 h = 0; h < bounds.right - bounds.left; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      if (c.red < 0x8000 && c.green < 0x8000 && c.blue < 0x8000) ++dark;
    }
  }
  SetPort(saved);
  return dark;
}

// The menu is whole on the screen as it opens, before the hand moves, and
// an item "-" is a line, not text, and cannot be chosen.
TEST(PopUpMenuLook, TheMenuIsDrawnAsItOpensWithSeparatorsAsLines) {
  TBUITestSession session;
  MenuRef menu = NewMenu(401, PStr("Kind"));
  AppendMenu(menu, PStr("Colour"));
  InsertMenuItem(menu, PStr("x"), 1);
  SetMenuItemText(menu, 2, PStr("-"));
  EnableMenuItem(menu, 2);
  AppendMenu(menu, PStr("Grey"));
  const Point opener{290, 110};
  TBUITestClickGlobal(opener);
  int rows[3] = {-1, -1, -1};
  TBUITestAfter(0.1, [&] {
    WindowRef open = GetWindowList();
    ASSERT_NE(open, nullptr);
    WindowClass kind = 0;
    GetWindowClass(open, &kind);
    ASSERT_EQ(kind, kOverlayWindowClass);
    for (int i = 0; i < 3; ++i) {
      rows[i] = DarkPixels(open, SInt16(i * kTBMenuItemHeight), SInt16((i + 1) * kTBMenuItemHeight));
    }
    const Rect around{280, 90, 360, 220};
    ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("popup_menu_separator").c_str()), noErr);
    TBUITestClickGlobal(Point{600, 600});
  });
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  // No item preselected: every item's text is dark on the menu's white.
  EXPECT_EQ(PopUpMenuSelect(menu, 300, 100, 0), 0);
  EXPECT_GT(rows[0], 10) << "the first item's text is not drawn";
  EXPECT_GT(rows[2], 10) << "the last item's text is not drawn";
  EXPECT_EQ(rows[1], 0) << "the separator is drawn as text";
  DisposeMenu(menu);
}

// A checked item shows its tick in the margin before the text, in the text's
// colour; an item without a mark leaves the margin blank.
TEST_F(PopUpMenuTest, ACheckedItemShowsItsTickInTheMargin) {
  CheckMenuItem(menu_, 2, true);
  SetItemMark(menu_, 4, '*');
  int darkInMargin[5] = {};
  TBUITestClickGlobal(Point{290, 110});
  TBUITestAfter(0.1, [] { TBUITestMouseHoverGlobal(Point{700, 700}); });
  TBUITestAfter(0.1, [&darkInMargin] {
    WindowRef open = FrontWindow();
    ASSERT_NE(open, nullptr);
    CGrafPtr saved;
    GetPort(&saved);
    SetPortWindowPort(open);
    for (MenuItemIndex item = 1; item <= 4; ++item) {
      const SInt16 top = SInt16((item - 1) * kTBMenuItemHeight);
      for (SInt16 v = top; v < top + kTBMenuItemHeight; ++v)
        for (SInt16 h = 2; h < kTBMenuMargins / 2; ++h) {
          RGBColor c{};
          GetCPixel(h, v, &c);
          if (c.red < 0x8000 && c.green < 0x8000 && c.blue < 0x8000) ++darkInMargin[item];
        }
    }
    SetPort(saved);
    const Rect around{270, 80, 380, 220};
    ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("popup_menu_checked_item").c_str()), noErr);
    TBUITestClickGlobal(Point{700, 700});
  });
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(PopUpMenuSelect(menu_, 300, 100, 1), 0);
  EXPECT_EQ(darkInMargin[1], 0) << "no mark";
  EXPECT_GE(darkInMargin[2], 8) << "the tick";
  EXPECT_GE(darkInMargin[4], 4) << "a mark character";
}

// An item's command key shows at the menu's right, after room for the
// texts, named as the keyboard names it: "Ctrl+M", "Ctrl+Shift+K". An item
// without a key shows nothing there.
TEST(PopUpMenuLook, CommandKeysShowAtTheRightNamedAsOnTheKeyboard) {
  TBUITestSession session;
  MenuRef keyed = NewMenu(404, PStr("Preferences"));
  AppendMenu(keyed, PStr("Units and Rulers;Colours/M;Points/K"));
  SetMenuItemModifiers(keyed, 3, kMenuShiftModifier);
  MenuRef plain = NewMenu(405, PStr("Preferences"));
  AppendMenu(plain, PStr("Units and Rulers;Colours;Points"));
  Rect withKeys{}, without{};
  TBGetPopUpMenuItemRect(keyed, 300, 100, 1, 1, &withKeys);
  TBGetPopUpMenuItemRect(plain, 300, 100, 1, 1, &without);
  // The key column is as wide as the longest name, in the menu's font.
  TextFont(systemFont);
  TextSize(12);
  const SInt16 longest = StringWidth(PStr("Ctrl+Shift+K")), shorter = StringWidth(PStr("Ctrl+M"));
  const int column = (withKeys.right - withKeys.left) - (without.right - without.left);
  EXPECT_GE(column, longest) << "room for the longest key name";
  EXPECT_LE(column, longest + 24) << "room for the longest key name";
  // Where the texts end in both menus: the plain menu's right margin.
  const SInt16 textsEnd = SInt16(without.right - without.left - kTBMenuMargins / 2);

  struct Row {
    SInt16 left = -1, right = -1;  // the dark pixels' extent right of the texts
  };
  Row rows[3];
  TBUITestClickGlobal(Point{290, 110});
  TBUITestAfter(0.1, [] { TBUITestMouseHoverGlobal(Point{700, 700}); });
  TBUITestAfter(0.1, [&] {
    WindowRef open = FrontWindow();
    ASSERT_NE(open, nullptr);
    CGrafPtr saved;
    GetPort(&saved);
    SetPortWindowPort(open);
    Rect bounds;
    GetWindowBounds(open, kWindowContentRgn, &bounds);
    for (int item = 0; item < 3; ++item) {
      for (SInt16 v = SInt16(item * kTBMenuItemHeight); v < (item + 1) * kTBMenuItemHeight; ++v)
        for (SInt16 h = textsEnd; h < bounds.right - bounds.left - 2; ++h) {
          RGBColor c{};
          GetCPixel(h, v, &c);
          if (c.red >= 0x8000 || c.green >= 0x8000 || c.blue >= 0x8000) continue;
          Row& row = rows[item];
          if (row.left < 0 || h < row.left) row.left = h;
          row.right = std::max(row.right, h);
        }
    }
    SetPort(saved);
    const Rect around{280, 90, 360, 360};
    ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("popup_menu_command_keys").c_str()), noErr);
    TBUITestClickGlobal(Point{700, 700});
  });
  EventRecord down;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(PopUpMenuSelect(keyed, 300, 100, 1), 0);
  EXPECT_EQ(rows[0].left, -1) << "an item without a key";
  // Both names start at the column's left and run as wide as their text.
  EXPECT_EQ(rows[1].left, rows[2].left);
  EXPECT_NEAR(rows[1].right - rows[1].left, shorter, 3) << "Ctrl+M";
  EXPECT_NEAR(rows[2].right - rows[2].left, longest, 3) << "Ctrl+Shift+K";
  DisposeMenu(keyed);
  DisposeMenu(plain);
}

// An item with an icon shows the colour icon 256 + its number left of its
// text, read again at each opening: a change to the icon's colour table
// shows the next time. The menu grows by the icon; an item whose icon is
// missing is laid out as one without.
class MenuIconTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // Colour icon 300 (item icon 44): 16 x 4 pixels of entry 1, half of
    // them opaque, 4 bits a pixel.
    std::string icon = testsupport::IconRecord(2);
    be::Put16(&icon[32], 4);
    std::string path = root_.Join("icons.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("cicn"), 300, "", icon}}), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  void TearDown() override { CloseResFile(file_); }

  // Entry 1 of the loaded icon's colour table, as its user recolours it.
  static void SetIconColour(const RGBColor& c) {
    Handle icon = GetResource(FourCC("cicn"), 300);
    ASSERT_NE(icon, nullptr);
    auto* entry = reinterpret_cast<UInt8*>(*icon) + 82 + 2 * 4 * 2 + 8 + 8;
    be::Put16(entry + 2, c.red);
    be::Put16(entry + 4, c.green);
    be::Put16(entry + 6, c.blue);
  }

  struct Row {
    int inColour = 0;      // pixels of the icon's colour
    SInt16 colourLeft = -1;  // the leftmost of them
    SInt16 darkLeft = -1;    // the leftmost dark pixel (the text)
  };
  // Opens the menu at (300, 100) and reads rows 1 to 3 as it is shown.
  std::vector<Row> OpenAndRead(MenuRef menu, const RGBColor& colour, const char* picture) {
    std::vector<Row> rows(3);
    TBUITestClickGlobal(Point{290, 110});
    TBUITestAfter(0.1, [&] {
      WindowRef open = FrontWindow();
      ASSERT_NE(open, nullptr);
      CGrafPtr saved;
      GetPort(&saved);
      SetPortWindowPort(open);
      Rect bounds;
      GetWindowBounds(open, kWindowContentRgn, &bounds);
      for (int item = 0; item < 3; ++item) {
        for (SInt16 v = SInt16(item * kTBMenuItemHeight); v < (item + 1) * kTBMenuItemHeight; ++v)
          for (SInt16 h = 0; h < bounds.right - bounds.left; ++h) {
            RGBColor c{};
            GetCPixel(h, v, &c);
            Row& row = rows[std::size_t(item)];
            if (c.red >> 8 == colour.red >> 8 && c.green >> 8 == colour.green >> 8 && c.blue >> 8 == colour.blue >> 8) {
              ++row.inColour;
              if (row.colourLeft < 0 || h < row.colourLeft) row.colourLeft = h;
            } else if (c.red < 0x6000 && c.green < 0x6000 && c.blue < 0x6000 && (row.darkLeft < 0 || h < row.darkLeft)) {
              row.darkLeft = h;
            }
          }
      }
      SetPort(saved);
      const Rect around{280, 90, 360, 260};
      ASSERT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath(picture).c_str()), noErr);
      TBUITestClickGlobal(Point{700, 700});
    });
    EventRecord down;
    EXPECT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
    EXPECT_EQ(PopUpMenuSelect(menu, 300, 100, 1), 0);
    return rows;
  }

  TBUITestSession session_;
  SInt16 file_ = 0;
};

TEST_F(MenuIconTest, AnItemShowsItsColourIconLeftOfItsText) {
  // Icon numbers go in as a character's code less '0': '\\' is 44 (colour
  // icon 300), '=' 13 (no such icon).
  MenuRef menu = NewMenu(402, PStr("Colours"));
  AppendMenu(menu, PStr("Plain;Swatch^\\;Missing^="));
  MenuRef plain = NewMenu(403, PStr("Colours"));
  AppendMenu(plain, PStr("Plain;Swatch;Missing"));
  SInt16 icon = 0;
  GetItemIcon(menu, 2, &icon);
  ASSERT_EQ(icon, 44);

  Rect withIcon, without;
  TBGetPopUpMenuItemRect(menu, 300, 100, 1, 2, &withIcon);
  TBGetPopUpMenuItemRect(plain, 300, 100, 1, 2, &without);
  EXPECT_EQ(withIcon.right - withIcon.left, without.right - without.left + 16 + 4) << "room for the icon and its gap";

  struct Case {
    RGBColor colour;
    const char* picture;
  } const cases[] = {{{0xFFFF, 0, 0}, "menu_item_icon_red"}, {{0, 0x8080, 0xFFFF}, "menu_item_icon_recoloured"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    SetIconColour(c.colour);
    const std::vector<Row> rows = OpenAndRead(menu, c.colour, c.picture);
    EXPECT_EQ(rows[0].inColour, 0);
    EXPECT_EQ(rows[1].inColour, 32) << "the icon's opaque pixels, in its colour now";
    EXPECT_EQ(rows[1].colourLeft, kTBMenuMargins / 2);
    EXPECT_GE(rows[1].darkLeft, kTBMenuMargins / 2 + 16 + 4) << "the text starts after the icon";
    EXPECT_LT(rows[0].darkLeft, kTBMenuMargins / 2 + 4) << "an item without an icon starts at the margin";
    EXPECT_LT(rows[2].darkLeft, kTBMenuMargins / 2 + 4) << "a missing icon takes no room";
  }
  DisposeMenu(menu);
  DisposeMenu(plain);
}

}  // namespace menus
