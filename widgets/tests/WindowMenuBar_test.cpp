// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu bar: made from an 'MBAR' resource, titles laid out and
// relaid as menus come and go, drawn with its border, and menus pulled down
// and chosen by the driver's hand: a press and release on an item, a drag
// from one title to the next, a press on the empty rest of the bar, and a
// click that leaves the menu open while the hand moves to another title.
#include "WidgetWindow.h"

#include <widgetry/WindowMenuBar.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstdint>
#include <string>
#include <vector>

namespace windowmenubar_test {

using widgettest::PStr;

// Drives a menu bar inside a window from creation to a chosen item. SetUp makes the File menu in
// memory and writes a resource file holding the bar lists and the View menu; a test then makes a
// bar from a list or fills one menu by menu. For the pull-down tests the press is queued and the
// later hand movements are scheduled first, and then PressOnBar takes the press and stays in the
// bar's tracking call while those movements play out. TearDown relies on bar_ being 0 whenever no
// bar is left to dispose.
constexpr SInt16 kBarID = 16130;
constexpr SInt16 kFileID = 200, kViewID = 201, kMissingID = 299;
constexpr UInt32 kStandardFlags = 0x603;
constexpr double kRest = 0.05;  // the hand's pause between movements

bool Same(const Rect& a, const Rect& b) { return EqualRect(&a, &b); }

std::string Word(SInt16 v) {
  std::string b(2, '\0');
  be::Put16(b.data(), UInt16(v));
  return b;
}

// The count is passed apart from the IDs so that a list can claim more than it holds, as the bar
// with ID 2 does: count 2, one ID.
std::string Mbar(const std::vector<SInt16>& ids, SInt16 count) {
  std::string b = Word(count);
  for (SInt16 id : ids) b += Word(id);
  return b;
}

// A 'MENU' resource: header, enable flags (all), title, items, end.
std::string MenuResource(SInt16 id, const std::string& title, const std::vector<std::string>& items) {
  // Five words, the ID and four left at zero, then four bytes of enable flags. The flags' length
  // is given explicitly, and the header comes to 14 bytes.
  std::string b = Word(id) + Word(0) + Word(0) + Word(0) + Word(0) + std::string("\xFF\xFF\xFF\xFF", 4);
  b += char(title.size()) + title;
  // Each item is a length byte, its text and four zero bytes for icon, key, mark and style. An
  // item with empty text would read as the end of the list, which is a zero length byte.
  for (const std::string& item : items) b += char(item.size()) + item + std::string(4, '\0');
  return b + '\0';
}

class WindowMenuBarTest : public widgettest::WidgetWindowTest {
 protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    file_ = NewMenu(kFileID, PStr("File"));
    // A semicolon parts the items and a parenthesis disables the one it precedes, so Close is item
    // 3 and disabled, and Save is item 4.
    AppendMenu(file_, PStr("New;Open...;(Close;Save"));
    // Puts File in the menu list without a title in the main menu bar. GetMenuHandle can then find
    // it by ID, which matters because File has no 'MENU' resource.
    InsertMenu(file_, kInsertHierarchicalMenu);
    const std::string path = root_.Join("bar.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(
                  path, {{FourCC("MBAR"), kBarID, "", Mbar({kFileID, kViewID, kMissingID}, 3)},
                         {FourCC("MBAR"), 2, "", Mbar({kFileID}, 2)},
                         {FourCC("MENU"), kViewID, "", MenuResource(kViewID, "View", {"Overview", "Prescan", "Zoom In"})}}),
              noErr);
    resources_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(resources_, 0);
  }
  void TearDown() override {
    // The bar goes while its window and menus still exist. A test that disposes its last bar
    // itself sets bar_ to 0, or it would be disposed twice here.
    if (bar_) WMBMDisposeWindowMenuBar(bar_);
    Close();
    // 202 is the Help menu of one test. Menus that were never made or are already gone give null
    // and are skipped. The cast keeps the list to a single type, SInt16.
    for (SInt16 id : {kFileID, kViewID, SInt16(202)})
      if (MenuRef menu = GetMenuHandle(id)) DisposeMenu(menu);
    if (resources_ > 0) CloseResFile(resources_);
  }

  void MakeStandardBar() {
    bar_ = WMBMNewWindowMenuBar(window_, kBarID, 0, 0, nullptr, kStandardFlags);
    ASSERT_NE(bar_, 0u);
    view_ = GetMenuHandle(kViewID);
    ASSERT_NE(view_, nullptr);
    WMBMDrawWindowMenuBar(bar_);
  }
  Rect Title(MenuRef menu) const {
    Rect r{};
    EXPECT_EQ(WMBMGetMenuTitleRect(bar_, menu, &r), 1);
    return r;
  }
  // Global points: a title's middle, and the middle of an item of its menu
  // as it opens below the title.
  Point OnTitle(MenuRef menu) const {
    const Rect r = Title(menu);
    return TBUITestLocalToGlobal(window_, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  }
  // Works out the item's place from the title's rectangle, 4 below its bottom and 1 right of its
  // left edge. These offsets have to match where the bar opens its menus, or the driver's hand
  // misses the item.
  Point OnItem(MenuRef menu, MenuItemIndex item) const {
    const Rect title = Title(menu);
    const Point at = TBUITestLocalToGlobal(window_, Point{SInt16(title.bottom + 4), SInt16(title.left + 1)});
    Rect r{};
    TBGetPopUpMenuItemRect(menu, at.v, at.h, 0, item, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // Takes the next press as the window would and runs the bar when it lies
  // on it; -1 when no press on the bar came.
  long PressOnBar() {
    EventRecord e{};
    // Events before the press are thrown away; the loop also ends when the queue is empty, as
    // WaitNextEvent then returns false.
    while (WaitNextEvent(everyEvent, &e, 0, nullptr) && e.what != mouseDown) {
    }
    if (e.what != mouseDown) return -1;
    // GlobalToLocal converts for the current port, so the window's port must be set first.
    SetPortWindowPort(window_);
    Point where = e.where;
    GlobalToLocal(&where);
    Rect bar{};
    WMBMGetMenuBarRect(bar_, &bar);
    // -1 keeps a press beside the bar apart from 0, which means the bar took the press and nothing
    // was chosen.
    if (!PtInRect(where, &bar)) return -1;
    return WMBMDoWindowMenuSelect(bar_, where);
  }
  // The menu ID fills the high word and the item the low one: Choice(200, 4) is 200 * 65536 + 4 =
  // 13107204.
  static long Choice(SInt16 menuID, MenuItemIndex item) { return long(menuID) << 16 | item; }

  testsupport::TempRoot root_;
  SInt16 resources_ = -1;
  MenuRef file_ = nullptr, view_ = nullptr;
  unsigned long bar_ = 0;
};

TEST_F(WindowMenuBarTest, TheBarComesFromItsResource) {
  MakeStandardBar();
  Rect bar{};
  ASSERT_EQ(WMBMGetMenuBarRect(bar_, &bar), 1);
  EXPECT_TRUE(Same(bar, Rect{0, 0, 20, 360})) << "across the window, the theme's height";
  EXPECT_EQ(WMBMGetWindowMenuBarHeight(bar_), 20);
  const Rect file = Title(file_), view = Title(view_);
  EXPECT_EQ(file.left, 0);
  EXPECT_EQ(view.left, file.right) << "titles side by side";
  EXPECT_GT(view.right - view.left, file.right - file.left) << "View is wider than File";
  EXPECT_GT(file.right - file.left, 20);
  EXPECT_EQ(GetMenuHandle(kMissingID), nullptr) << "a menu without a resource is left out";
  EXPECT_EQ(CountMenuItems(view_), 3) << "read and installed";
  EXPECT_EQ(TBUITestSaveWindowPNG(window_, TBUITestPicturePath("window_menu_bar").c_str()), noErr);
}

TEST_F(WindowMenuBarTest, BarsThatCannotBeMadeAnswerZero) {
  EXPECT_EQ(WMBMNewWindowMenuBar(nullptr, 0, 0, 0, nullptr, 0), 0u);
  EXPECT_EQ(WMBMNewWindowMenuBar(window_, 999, 0, 0, nullptr, 0), 0u) << "no such 'MBAR'";
  EXPECT_EQ(WMBMNewWindowMenuBar(window_, 2, 0, 0, nullptr, 0), 0u) << "an 'MBAR' shorter than its count";
  // Anything that is not a bar is refused by every call.
  Handle other = NewHandleClear(8);
  // Tries zero and a real handle that isn't a bar. The handle's size is compared after the loop to
  // show that the dispose call left it alone.
  for (unsigned long id : {0ul, static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(other))}) {
    Rect r{1, 2, 3, 4};
    EXPECT_EQ(WMBMGetWindowMenuBarHeight(id), 0);
    EXPECT_EQ(WMBMGetMenuBarRect(id, &r), 0);
    EXPECT_EQ(WMBMDoWindowMenuSelect(id, Point{5, 5}), 0);
    WMBMInsertWindowMenu(id, file_, 0, 0);
    WMBMDrawWindowMenuBar(id);
    WMBMDisposeWindowMenuBar(id);
  }
  EXPECT_EQ(GetHandleSize(other), 8);
  DisposeHandle(other);
}

TEST_F(WindowMenuBarTest, AGivenRectangleTakesTheThemeHeight) {
  Rect r{40, 10, 0, 200};
  // The rectangle comes in with bottom 0; its top of 40 plus the height of 20 gives the 60
  // expected below.
  bar_ = WMBMNewWindowMenuBar(window_, 0, 0, 0, &r, 0);
  ASSERT_NE(bar_, 0u);
  EXPECT_EQ(r.bottom, 60) << "the caller's rectangle is changed too";
  Rect bar{};
  WMBMGetMenuBarRect(bar_, &bar);
  EXPECT_TRUE(Same(bar, Rect{40, 10, 60, 200}));
  WMBMDisposeWindowMenuBar(bar_);
  // Spanning the window wins over a rectangle, and follows the window.
  bar_ = WMBMNewWindowMenuBar(window_, 0, 0, 0, &r, kWMBMSpansWindow);
  // The window shrinks from 360 to 300 wide, and the bar is drawn before its rectangle is read
  // again.
  SizeWindow(window_, 300, 200, true);
  WMBMDrawWindowMenuBar(bar_);
  WMBMGetMenuBarRect(bar_, &bar);
  EXPECT_TRUE(Same(bar, Rect{0, 0, 20, 300}));
}

TEST_F(WindowMenuBarTest, MenusComeAndGoAndTheTitlesFollow) {
  bar_ = WMBMNewWindowMenuBar(window_, 0, 0, 0, nullptr, kStandardFlags);
  ASSERT_NE(bar_, 0u);
  WMBMInsertWindowMenu(bar_, nullptr, kViewID, 0);  // read from its resource
  view_ = GetMenuHandle(kViewID);
  ASSERT_NE(view_, nullptr);
  WMBMInsertWindowMenu(bar_, file_, 0, kViewID);  // before View
  MenuRef help = NewMenu(202, PStr("Help"));
  WMBMInsertWindowMenu(bar_, help, 0, 555);  // an ID not in the bar: at the end
  EXPECT_EQ(Title(file_).left, 0);
  EXPECT_EQ(Title(view_).left, Title(file_).right);
  EXPECT_EQ(Title(help).left, Title(view_).right);
  WMBMRemoveWindowMenu(bar_, view_);
  Rect gone{};
  EXPECT_EQ(WMBMGetMenuTitleRect(bar_, view_, &gone), 0);
  EXPECT_EQ(Title(help).left, Title(file_).right) << "laid out again";
  EXPECT_TRUE(IsValidMenu(view_)) << "the menu itself stays";
  WMBMDisposeWindowMenuBar(bar_);
  // Keeps TearDown from disposing this bar a second time.
  bar_ = 0;
  EXPECT_TRUE(IsValidMenu(help));
  DisposeMenu(help);
}

TEST_F(WindowMenuBarTest, TheBorderIsDrawnUnlessTheFlagSaysNo) {
  for (UInt32 flags : {kStandardFlags, kStandardFlags | kWMBMNoBorder}) {
    bar_ = WMBMNewWindowMenuBar(window_, kBarID, 0, 0, nullptr, flags);
    view_ = GetMenuHandle(kViewID);
    WMBMDrawWindowMenuBar(bar_);
    const bool border = !(flags & kWMBMNoBorder);
    // A 20-pixel bar has its last rows at 18 and 19: gray above black with the border, neither
    // without it. Column 300 lies to the right of the titles, so no text disturbs the pixels.
    EXPECT_EQ(Pixel(300, 19) == 0x000000u, border) << flags;
    EXPECT_EQ(Pixel(300, 18) == 0x7F7F7Fu, border) << flags;
    EXPECT_NE(Pixel(300, 10), 0x000000u);
    WMBMDisposeWindowMenuBar(bar_);
    bar_ = 0;
  }
}

TEST_F(WindowMenuBarTest, APressAndReleaseOnAnItemChoosesIt) {
  MakeStandardBar();
  // The press waits in the queue until PressOnBar takes it; the move and the release follow at
  // short pauses during tracking. The item's point is worked out inside each action, when that
  // action runs.
  TBUITestMouseDownGlobal(OnTitle(file_));
  TBUITestAfter(kRest, [this] { TBUITestMouseMoveGlobal(OnItem(file_, 4)); });
  TBUITestAfter(kRest, [this] { TBUITestMouseUpGlobal(OnItem(file_, 4)); });
  EXPECT_EQ(PressOnBar(), Choice(kFileID, 4));

  TBUITestMouseDownGlobal(OnTitle(file_));
  TBUITestAfter(kRest, [this] { TBUITestMouseMoveGlobal(OnItem(file_, 3)); });
  TBUITestAfter(kRest, [this] { TBUITestMouseUpGlobal(OnItem(file_, 3)); });
  EXPECT_EQ(PressOnBar(), 0) << "Close is disabled";
}

TEST_F(WindowMenuBarTest, DraggingOntoTheNextTitleOpensItsMenu) {
  MakeStandardBar();
  const Point viewTitle = OnTitle(view_);
  TBUITestMouseDownGlobal(OnTitle(file_));
  TBUITestAfter(kRest, [this] { TBUITestMouseMoveGlobal(OnItem(file_, 2)); });
  TBUITestAfter(kRest, [viewTitle] { TBUITestMouseMoveGlobal(viewTitle); });
  TBUITestAfter(kRest, [] {});  // the hand rests on View: File's menu closes, View's opens
  TBUITestAfter(kRest, [this] { TBUITestMouseMoveGlobal(OnItem(view_, 3)); });
  // The picture is taken before the release, while View's menu is still down, with ten pixels of
  // screen around the window.
  TBUITestAfter(kRest, [this] {
    Rect around{};
    GetWindowBounds(window_, kWindowStructureRgn, &around);
    InsetRect(&around, -10, -10);
    EXPECT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("window_menu_bar_pulled_down").c_str()), noErr);
    TBUITestMouseUpGlobal(OnItem(view_, 3));
  });
  EXPECT_EQ(PressOnBar(), Choice(kViewID, 3));
  // Nothing pending means the whole scripted movement was used up before the choice came back.
  EXPECT_EQ(TBUITestPendingIdleActions(), 0u);
}

TEST_F(WindowMenuBarTest, APressOnTheEmptyRestChoosesNothing) {
  MakeStandardBar();
  const Point empty = TBUITestLocalToGlobal(window_, Point{10, 300});
  TBUITestMouseDownGlobal(empty);
  TBUITestAfter(kRest, [empty] { TBUITestMouseUpGlobal(empty); });
  // 0 and not -1: the press did lie on the bar, at a spot without a title.
  EXPECT_EQ(PressOnBar(), 0);
  // From the empty rest onto a title, its menu opens.
  TBUITestMouseDownGlobal(empty);
  TBUITestAfter(kRest, [this] { TBUITestMouseMoveGlobal(OnTitle(view_)); });
  TBUITestAfter(kRest, [] {});
  TBUITestAfter(kRest, [this] { TBUITestMouseMoveGlobal(OnItem(view_, 1)); });
  TBUITestAfter(kRest, [this] { TBUITestMouseUpGlobal(OnItem(view_, 1)); });
  EXPECT_EQ(PressOnBar(), Choice(kViewID, 1));
}

TEST_F(WindowMenuBarTest, AClickKeepsTheMenuOpenAndTheHandMovesToTheNextTitle) {
  MakeStandardBar();
  const Point fileTitle = OnTitle(file_), viewTitle = OnTitle(view_);
  // Press and release both fall on the title, so the menu stays open with the button up. From here
  // the hand only hovers, and a second click makes the choice.
  TBUITestClickGlobal(fileTitle);
  TBUITestAfter(kRest, [fileTitle] { TBUITestMouseHoverGlobal(Point{fileTitle.v, SInt16(fileTitle.h + 2)}); });
  TBUITestAfter(kRest, [viewTitle] { TBUITestMouseHoverGlobal(viewTitle); });
  TBUITestAfter(kRest, [] {});  // View's menu opens in place of File's
  TBUITestAfter(kRest, [this] { TBUITestMouseHoverGlobal(OnItem(view_, 2)); });
  TBUITestAfter(kRest, [this] { TBUITestClickGlobal(OnItem(view_, 2)); });
  EXPECT_EQ(PressOnBar(), Choice(kViewID, 2));
  EXPECT_EQ(TBUITestPendingIdleActions(), 0u);
}

}  // namespace windowmenubar_test
