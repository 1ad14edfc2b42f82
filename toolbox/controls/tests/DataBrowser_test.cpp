// SPDX-License-Identifier: GPL-3.0-or-later
// The Data Browser's list view: rows asked of the item-data callback,
// selection by click and by call with its notifications, removal, and the
// selected rows drawn in the accent.
#include "ControlTestWindow.h"

#include <toolbox/DataBrowser.h>
#include <toolbox/Memory.h>

#include <toolbox/Scrap.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace listviewtest {

// Hands a cell its text.
void SetCellText(DataBrowserItemDataRef data, const std::string& text) {
  // The string is created here, so this function owns that reference and drops it once the text
  // has been handed over.
  CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingMacRoman);
  SetDataBrowserItemDataText(data, s);
  CFRelease(s);
}

// A list view in the window asking these callbacks (the notification one
// may be null).
OSStatus NewListView(WindowRef window, const Rect& bounds, DataBrowserItemDataUPP data,
                     DataBrowserItemNotificationUPP notification, ControlRef* list) {
  const OSStatus err = CreateDataBrowserControl(window, &bounds, kDataBrowserListView, list);
  if (err != noErr) return err;
  // The two callbacks go in after the init call, which sets up the whole record and would
  // otherwise overwrite them.
  DataBrowserCallbacks callbacks;
  InitDataBrowserCallbacks(&callbacks);
  callbacks.u.v1.itemDataCallback = data;
  callbacks.u.v1.itemNotificationCallback = notification;
  return SetDataBrowserCallbacks(*list, &callbacks);
}

// A column of this width appended to the list, with a title when one is
// given.
OSStatus AddColumn(ControlRef list, DataBrowserPropertyID property, DataBrowserPropertyType type,
                   DataBrowserPropertyFlags flags, UInt16 width, const char* title = nullptr) {
  // Value-initialised, so each descriptor field that is not set below is zero.
  DataBrowserListViewColumnDesc column{};
  column.propertyDesc = {property, type, flags};
  // Equal minimum and maximum pin the column to one width, which lets tests work out cell edges: a
  // 30-wide column starting at 21 ends at 51.
  column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth = width;
  // An untitled column passes a null string, and CFRelease must not be given null, hence the check
  // before the release below.
  CFStringRef s = title ? CFStringCreateWithCString(nullptr, title, kCFStringEncodingMacRoman) : nullptr;
  column.headerBtnDesc.titleString = s;
  // The result is held rather than returned at once, so the title string is released on failure as
  // well as on success.
  const OSStatus err = AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
  if (s) CFRelease(s);
  return err;
}

// A test window that leaves its events to the tests, for a list view.
class ListViewTest : public ctltest::ControlWindowTest {
 protected:
  void SetUp() override {
    ControlWindowTest::SetUp();
    // The second argument turns attributes on and the third turns them off. The window therefore
    // gets the standard handler, which passes the queued clicks and keys on to the controls
    // without handler code in these fixtures.
    ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
  }
  void AddItems(std::initializer_list<DataBrowserItemID> items) {
    // kDataBrowserNoItem as the container puts the rows at the top level. The result is not
    // checked here, so a test that depends on the rows has to verify them itself.
    AddDataBrowserItems(list_, kDataBrowserNoItem, UInt32(items.size()), items.begin(), kDataBrowserItemNoProperty);
  }

  // Stays null until the derived fixture's SetUp passes it to NewListView.
  ControlRef list_ = nullptr;
};

}  // namespace listviewtest

namespace databrowser {

using namespace listviewtest;

// Written as 0xRRGGBB, the form in which Pixel results are compared.
constexpr UInt32 kAccent = 0x2E70E0;
constexpr DataBrowserPropertyID kName = FourCC("name");

struct Seen {
  // Item and message pairs in order of arrival. A message about the whole selection is recorded
  // with item 0.
  std::vector<std::pair<DataBrowserItemID, DataBrowserItemNotification>> notes;
};
// The callbacks take no user pointer, so they reach the running test's record through this global.
// The fixture sets it in SetUp and clears it in TearDown.
Seen* gSeen = nullptr;

OSStatus ItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                  Boolean setValue) {
  // Requests to store a value, and requests for other properties, are answered with noErr and no
  // text.
  if (setValue || property != kName) return noErr;
  SetCellText(data, "Row " + std::to_string(item));
  return noErr;
}

void Notification(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message) {
  // Added messages are dropped, so the rows added in SetUp leave no trace and a test can compare
  // the whole list with what its clicks caused. Other messages dereference gSeen, which has to be
  // set by then.
  if (message != kDataBrowserItemAdded) gSeen->notes.emplace_back(item, message);
}

class DataBrowserTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    // Has to come before the list is made, since Notification writes through this pointer.
    gSeen = &seen_;
    // Rect order is top, left, bottom, right, so the list is 100 high and 200 wide. Its frame
    // takes one pixel on each side, which is why the tests expect the first row at 20 + 1 and the
    // lower limit at 120 - 1.
    ASSERT_EQ(NewListView(window_, Rect{20, 20, 120, 220}, ItemData, Notification, &list_), noErr);
    ASSERT_EQ(AddColumn(list_, kName, kDataBrowserTextType, kDataBrowserDefaultPropertyFlags, 200), noErr);
    // A property identifies one column, so adding the same property again must fail.
    EXPECT_EQ(AddColumn(list_, kName, kDataBrowserTextType, kDataBrowserDefaultPropertyFlags, 200), paramErr);
    // With 98 pixels inside the frame, rows of 18 give five whole rows and a partial sixth. The
    // scrolling tests depend on this.
    SetDataBrowserTableViewRowHeight(list_, 18);
    SetDataBrowserSelectionFlags(list_, kDataBrowserSelectOnlyOne);
    // 1001 is given twice on purpose: the list must keep one row for it, so the count is 3.
    AddItems({1000, 1001, 1002, 1001});
  }
  void TearDown() override {
    // ItemData does not read gSeen, so rows can still be asked for their text while the window
    // goes away.
    gSeen = nullptr;
    ControlWindowTest::TearDown();
  }
  void ClickRow(DataBrowserItemID item) {
    Rect r;
    TBGetDataBrowserItemRect(list_, item, &r);
    // Aims 4 down and 40 across from the row's corner. Point takes vertical first. The click is
    // only queued here, and the next call delivers it.
    TBUITestClick(window_, Point{SInt16(r.top + 4), SInt16(r.left + 40)});
    TBUITestRunQueuedEvents();
  }
  UInt32 Count(DataBrowserItemState state) {
    // Starts at zero, so a failed call reads as no items.
    UInt32 n = 0;
    GetDataBrowserItemCount(list_, kDataBrowserNoItem, false, state, &n);
    return n;
  }

  // The test framework builds a new fixture for each test, so the record starts empty every time.
  Seen seen_;
};

// No ticks pass between the clicks. The first two land on different rows and count as single
// clicks, while the third repeats the second one's row and completes a double click.
TEST_F(DataBrowserTest, ClicksSelectOneRowAndTwoClicksMakeADoubleClick) {
  EXPECT_EQ(Count(kDataBrowserItemAnyState), 3u);
  ClickRow(1001);
  ClickRow(1002);
  DataBrowserItemID first = 0, last = 0;
  GetDataBrowserSelectionAnchor(list_, &first, &last);
  EXPECT_EQ(first, 1002u);
  EXPECT_EQ(Count(kDataBrowserItemIsSelected), 1u);
  ClickRow(1002);
  using Note = std::pair<DataBrowserItemID, DataBrowserItemNotification>;
  // Moving from 1001 to 1002 reports the deselection first, then the selection, then one message
  // for the set as a whole. The third click changes no selection, so it adds just the double-click
  // message.
  EXPECT_EQ(seen_.notes, (std::vector<Note>{{1001, kDataBrowserItemSelected},
                                           {0, kDataBrowserSelectionSetChanged},
                                           {1001, kDataBrowserItemDeselected},
                                           {1002, kDataBrowserItemSelected},
                                           {0, kDataBrowserSelectionSetChanged},
                                           {1002, kDataBrowserItemDoubleClicked}}));
  // The selected row is filled with the accent; the others are white.
  Rect r;
  TBGetDataBrowserItemRect(list_, 1002, &r);
  // Sampled 3 pixels in from the right edge, clear of the text at the left. Pixel takes horizontal
  // first, the reverse of Point.
  EXPECT_EQ(Pixel(SInt16(r.right - 3), SInt16(r.top + 2)), kAccent);
  TBGetDataBrowserItemRect(list_, 1000, &r);
  EXPECT_EQ(Pixel(SInt16(r.right - 3), SInt16(r.top + 2)), ctltest::kWhite);
  // The row's text is drawn from the callback.
  EXPECT_TRUE(Contains(Rect{r.top, r.left, r.bottom, SInt16(r.left + 60)}, ctltest::kBlack));
  TBUITestSaveWindowPNG(window_, "data_browser.png");
}

TEST_F(DataBrowserTest, RemovingItemsDropsThemFromTheSelection) {
  const DataBrowserItemID middle = 1001;
  // Assign replaces whatever was selected, so 1001 becomes the whole selection before it is
  // removed.
  SetDataBrowserSelectedItems(list_, 1, &middle, kDataBrowserItemsAssign);
  RemoveDataBrowserItems(list_, kDataBrowserNoItem, 1, &middle, kDataBrowserItemNoProperty);
  EXPECT_EQ(Count(kDataBrowserItemAnyState), 2u);
  EXPECT_EQ(Count(kDataBrowserItemIsSelected), 0u);
  EXPECT_FALSE(IsDataBrowserItemSelected(list_, middle));
  Rect r;
  TBGetDataBrowserItemRect(list_, 1002, &r);
  // Row 1002 was third, at 21 + 2 * 18 = 57. With 1001 gone it is second, at 21 + 18 = 39.
  EXPECT_EQ(r.top, 20 + 1 + 18);  // moved up into the freed row
  // A count of zero with no array means every item in the container, not none.
  RemoveDataBrowserItems(list_, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
  EXPECT_EQ(Count(kDataBrowserItemAnyState), 0u);
  // Starts at a value other than kDataBrowserNoItem, so the check fails if the call leaves it
  // untouched.
  DataBrowserItemID first = 1;
  GetDataBrowserSelectionAnchor(list_, &first, nullptr);
  EXPECT_EQ(first, kDataBrowserNoItem);
}

TEST_F(DataBrowserTest, CommandClickTogglesRowsAndTheLastRowStays) {
  // Replaces the select-only-one flag from SetUp, under which two rows could not be selected
  // together.
  SetDataBrowserSelectionFlags(list_, kDataBrowserCmdTogglesSelection | kDataBrowserNeverEmptySelectionSet);
  ClickRow(1000);
  Rect r;
  TBGetDataBrowserItemRect(list_, 1002, &r);
  TBUITestClick(window_, Point{SInt16(r.top + 4), SInt16(r.left + 40)}, cmdKey);
  TBUITestRunQueuedEvents();
  // Starts empty; the call below resizes it to hold the item IDs, so its size gives the number of
  // items.
  Handle items = NewHandle(0);
  ASSERT_EQ(GetDataBrowserItems(list_, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, items), noErr);
  // Fatal on a mismatch, because the next two lines read two IDs from the block.
  ASSERT_EQ(GetHandleSize(items), Size(2 * sizeof(DataBrowserItemID)));
  EXPECT_EQ(reinterpret_cast<DataBrowserItemID*>(*items)[0], 1000u);
  EXPECT_EQ(reinterpret_cast<DataBrowserItemID*>(*items)[1], 1002u);
  // Toggling both off leaves the last one: the selection never empties.
  TBUITestAdvanceTicks(120);  // no double click
  // Takes 1002 out and leaves 1000 alone. The toggle by call that follows would empty the
  // selection, so it must have no effect: the rule covers calls as well as clicks.
  TBUITestClick(window_, Point{SInt16(r.top + 4), SInt16(r.left + 40)}, cmdKey);
  TBUITestRunQueuedEvents();
  const DataBrowserItemID first = 1000;
  SetDataBrowserSelectedItems(list_, 1, &first, kDataBrowserItemsToggle);
  EXPECT_EQ(Count(kDataBrowserItemIsSelected), 1u);
  EXPECT_TRUE(IsDataBrowserItemSelected(list_, 1000));
  // Without the flag a Command-click selects as a plain click does.
  SetDataBrowserSelectionFlags(list_, 0);
  TBUITestClick(window_, Point{SInt16(r.top + 4), SInt16(r.left + 40)}, cmdKey);
  TBUITestRunQueuedEvents();
  // 1000 was selected before this click. A count of one together with 1002 selected shows that the
  // click replaced the selection instead of adding to it.
  EXPECT_EQ(Count(kDataBrowserItemIsSelected), 1u);
  EXPECT_TRUE(IsDataBrowserItemSelected(list_, 1002));
  DisposeHandle(items);
}

TEST_F(DataBrowserTest, OtherStylesAndNonBrowsersAreRefused) {
  const Rect bounds{0, 0, 10, 10};
  ControlRef other = nullptr;
  // Column view is a browser style on other systems, but here creation accepts list view and
  // answers paramErr to this one.
  EXPECT_EQ(CreateDataBrowserControl(window_, &bounds, FourCC("clmv"), &other), paramErr);
  // A real control of another kind, to show that browser calls check what they are given.
  ControlRef button = Make(pushButProc, Rect{200, 20, 220, 100}, "OK");
  UInt32 n = 0;
  EXPECT_EQ(GetDataBrowserItemCount(button, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n), paramErr);
}

// Twelve rows in a list that shows five whole: the bar at its right edge
// and the wheel over it bring the rows below into view, and a click then
// picks the row shown where it lands.
TEST_F(DataBrowserTest, TheScrollBarAndTheWheelBringRowsBelowTheViewIntoIt) {
  // Nine more after the three from SetUp make twelve rows, 1000 to 1011.
  AddItems({1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011});
  // The arguments are horizontal, then vertical: just the vertical bar is wanted.
  ASSERT_EQ(SetDataBrowserHasScrollBars(list_, false, true), noErr);
  ControlRef bar = nullptr;
  // The bar is embedded in the list, and subcontrol indexes start at 1.
  ASSERT_EQ(GetIndexedSubControl(list_, 1, &bar), noErr);
  Rect b{};
  GetControlBounds(bar, &b);
  // The bar sits inside the list's one-pixel frame, so both edges fall one short of the list's
  // bounds.
  EXPECT_EQ(b.right, 220 - 1);
  EXPECT_EQ(b.bottom, 120 - 1);
  // Points 7 pixels in from the bar's ends fall within its arrows.
  const Point up{SInt16(b.top + 7), SInt16(b.left + 7)}, down{SInt16(b.bottom - 7), SInt16(b.left + 7)};
  // Twenty pixels up from the bottom is just above the down arrow, in the track below the thumb
  // while the list is not yet at its end.
  const Point track{SInt16(b.bottom - 20), SInt16(b.left + 7)};
  const Point top{SInt16(20 + 1 + 9), 60};  // in the first row shown
  // The wheel helper takes global coordinates, unlike the click helper, which takes window ones.
  const Point wheel = TBUITestLocalToGlobal(window_, top);
  // The first row shown after each step, from the top of the list.
  const struct {
    const char* step;
    std::function<void()> act;
    // The item whose row must be at the top of the view once the step is done.
    DataBrowserItemID first;
  } steps[] = {
      {"the down arrow", [&] { TBUITestClick(window_, down); }, 1001},
      {"the wheel a notch down: three rows", [&] { TBUITestWheelGlobal(wheel, -1); }, 1004},
      {"the up arrow", [&] { TBUITestClick(window_, up); }, 1003},
      {"the track below the thumb: a view less one row", [&] { TBUITestClick(window_, track); }, 1007},
      {"past the last row: the last comes in whole", [&] { TBUITestWheelGlobal(wheel, -5); }, 1007},
      {"the wheel up past the first row", [&] { TBUITestWheelGlobal(wheel, 4); }, 1000},
  };
  // Each step starts where the last one stopped, so their order matters. The first row goes from
  // 1000 by +1 to 1001, +3 to 1004, -1 to 1003 and +4 to 1007. Five notches down ask for 15 rows,
  // but twelve rows less five shown stop it at 1007; four notches up ask for 12 and stop at 1000.
  for (const auto& s : steps) {
    TBUITestAdvanceTicks(120);  // never a double click
    s.act();
    TBUITestRunQueuedEvents();
    Rect r{};
    TBGetDataBrowserItemRect(list_, s.first, &r);
    // A row is first in view exactly when its top is just under the frame.
    EXPECT_EQ(r.top, 20 + 1) << s.step;
    EXPECT_EQ(r.right, b.left) << s.step << ": the rows end at the bar";
  }
  // The last step left the list at its start, so it goes back to the end, where 1007 to 1011 are
  // shown.
  TBUITestWheelGlobal(wheel, -5);
  TBUITestRunQueuedEvents();
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("data_browser_scrolled").c_str());
  // A click picks the row drawn where it lands: the last one is in view.
  Rect last{};
  TBGetDataBrowserItemRect(list_, 1011, &last);
  // The click below is aimed at this row, so the test stops here if the row is not whole inside
  // the frame.
  ASSERT_LE(last.bottom, 120 - 1);
  TBUITestAdvanceTicks(120);
  TBUITestClick(window_, Point{SInt16(last.top + 4), SInt16(last.left + 40)});
  TBUITestRunQueuedEvents();
  EXPECT_TRUE(IsDataBrowserItemSelected(list_, 1011));
  EXPECT_TRUE(Contains(Rect{last.top, last.left, last.bottom, SInt16(last.left + 60)}, ctltest::kWhite))
      << "its text drawn white on the accent";
  EXPECT_EQ(Pixel(SInt16(last.right - 3), SInt16(last.top + 2)), kAccent);
}

// Revealing an item scrolls the list the least that shows its row whole:
// one below the view comes in as the last row shown, one above it as the
// first, one in view leaves the list as it was.
TEST_F(DataBrowserTest, RevealingAnItemScrollsTheLeastThatShowsItsRowWhole) {
  AddItems({1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011});
  ASSERT_EQ(SetDataBrowserHasScrollBars(list_, false, true), noErr);
  const struct {
    const char* what;
    // The scroll position carries over from case to case. Revealing 1009 from the start shows 1005
    // to 1009; 1007 is already among those, so nothing moves; 1002 lies above and becomes the
    // first row.
    DataBrowserItemID item, first;  // revealed, and the first row shown then
  } cases[] = {
      {"below the view", 1009, 1005},
      {"in view", 1007, 1005},
      {"above the view", 1002, 1002},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RevealDataBrowserItem(list_, c.item, kDataBrowserItemNoProperty, kDataBrowserRevealOnly), noErr);
    Rect r{};
    TBGetDataBrowserItemRect(list_, c.first, &r);
    EXPECT_EQ(r.top, 20 + 1) << c.what;
    TBGetDataBrowserItemRect(list_, c.item, &r);
    EXPECT_LE(r.bottom, 120 - 1) << c.what;
  }
  // An ID that is not in the list is an error rather than a silent no-op.
  EXPECT_EQ(RevealDataBrowserItem(list_, 999, kDataBrowserItemNoProperty, kDataBrowserRevealOnly), paramErr);
}

}  // namespace databrowser

namespace databrowser_columns {

using namespace listviewtest;

constexpr DataBrowserPropertyID kCheck = 1, kSwatch = 2, kOther = 3;
constexpr UInt32 kRed = 0xFF0000;

// Rows 1 to 3: a check box each (row 2 starts checked) and two custom
// cells the test paints red; the hit test takes only the left half of the
// swatch cell and nothing of the other.
struct Rows {
  // Stands in for the program's own data: CheckData answers reads from it and stores changes into
  // it.
  std::map<DataBrowserItemID, ThemeButtonValue> checks{{1, kThemeButtonOff}, {2, kThemeButtonOn}, {3, kThemeButtonOff}};
  // Each value the browser asked the program to store, in order.
  std::vector<std::pair<DataBrowserItemID, ThemeButtonValue>> told;
  // One entry per painted swatch cell, with the state the browser passed for the row.
  std::vector<std::pair<DataBrowserItemID, DataBrowserItemState>> drawn;
  std::vector<DataBrowserItemID> selected;
};
// The link from the callbacks to the fixture's rows_, since they take no user pointer.
Rows* gRows = nullptr;

OSStatus CheckData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                   Boolean setValue) {
  if (property != kCheck) return noErr;
  if (setValue) {
    // An impossible starting value: if the read fails, 99 is recorded and the comparison in the
    // test shows it.
    ThemeButtonValue v = 99;
    GetDataBrowserItemDataButtonValue(data, &v);
    gRows->told.emplace_back(item, v);
    gRows->checks[item] = v;
    return noErr;
  }
  // Indexing the map would insert an entry for an unknown item, so lists using this callback
  // should hold rows 1 to 3.
  return SetDataBrowserItemDataButtonValue(data, gRows->checks[item]);
}

void Selections(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message) {
  if (message == kDataBrowserItemSelected) gRows->selected.push_back(item);
}

void PaintCell(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemState state,
               const Rect* r, SInt16, Boolean) {
  // Both custom columns are painted here, but only the swatch is recorded, which keeps it to one
  // entry per row in each drawing pass.
  if (property == kSwatch) gRows->drawn.emplace_back(item, state);
  const RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  Rect inner = *r;
  // The 2-pixel margin keeps the red off the cell's edges; the tests look for red at the centre.
  InsetRect(&inner, 2, 2);
  PaintRect(&inner);
}

Boolean LeftHalf(ControlRef, DataBrowserItemID, DataBrowserPropertyID property, const Rect* cell, const Rect* mouse) {
  // For a cell from 51 to 111 the middle is 81: a mouse rectangle ending at 81 or before is a hit.
  // The other custom column fails the property test wherever the mouse is.
  return property == kSwatch && mouse->right <= (cell->left + cell->right) / 2;
}

class DataBrowserColumnsTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    // Set before the list exists, because both the data callback and the notification use it.
    gRows = &rows_;
    ASSERT_EQ(NewListView(window_, Rect{20, 20, 120, 220}, CheckData, Selections, &list_), noErr);
    DataBrowserCustomCallbacks custom;
    InitDataBrowserCustomCallbacks(&custom);
    // The init call comes first for the same reason as with the ordinary callbacks: it sets up the
    // record that these lines then fill.
    custom.u.v1.drawItemCallback = PaintCell;
    custom.u.v1.hitTestCallback = LeftHalf;
    SetDataBrowserCustomCallbacks(list_, &custom);
    // The mutable flag is what lets a click change the box; the fixed-column test leaves it out.
    AddColumn(list_, kCheck, kDataBrowserCheckboxType, kDataBrowserPropertyIsMutable, 30);
    // The titles bring in the header row, which pushes the first row down by 17 pixels.
    AddColumn(list_, kSwatch, kDataBrowserCustomType, 0, 60, "From");
    AddColumn(list_, kOther, kDataBrowserCustomType, 0, 60, "To");
    SetDataBrowserSelectionFlags(list_, kDataBrowserSelectOnlyOne);
    AddItems({1, 2, 3});
  }
  void TearDown() override {
    ControlWindowTest::TearDown();  // the window may draw the rows on its way out
    gRows = nullptr;
  }
  Rect Cell(DataBrowserItemID item, DataBrowserPropertyID property) {
    Rect r;
    TBGetDataBrowserCellRect(list_, item, property, &r);
    return r;
  }
  void ClickAt(Point p) {
    TBUITestClick(window_, p);
    TBUITestRunQueuedEvents();
  }
  // Midpoint in window coordinates, vertical first, ready to be used as a click position.
  static Point Centre(const Rect& r) { return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}; }

  Rows rows_;
};

TEST_F(DataBrowserColumnsTest, ColumnsSitSideBySideBelowTheTitles) {
  const Rect check = Cell(1, kCheck), swatch = Cell(1, kSwatch), other = Cell(1, kOther);
  EXPECT_EQ(check.top, 20 + 1 + 17);  // the header row comes first
  // Widths of 30, 60 and 60 from 21 put the column edges at 21, 51, 111 and 171.
  EXPECT_EQ(check.left, 21);
  EXPECT_EQ(swatch.left, check.right);
  EXPECT_EQ(other.left, swatch.right);
  EXPECT_EQ(other.right - other.left, 60);
  // A property twice, or a type the browser does not know, is refused.
  EXPECT_EQ(AddColumn(list_, kSwatch, kDataBrowserTextType, 0, 10), paramErr);
  EXPECT_EQ(AddColumn(list_, 9, FourCC("date"), 0, 10), paramErr);
  Rect none;
  // Asking for the cell of a property that has no column yields an empty rectangle.
  TBGetDataBrowserCellRect(list_, 1, 9, &none);
  EXPECT_TRUE(EmptyRect(&none));
}

TEST_F(DataBrowserColumnsTest, CustomCellsAreDrawnByTheProgramWithTheRowState) {
  const DataBrowserItemID second = 2;
  SetDataBrowserSelectedItems(list_, 1, &second, kDataBrowserItemsAssign);
  // Discards what earlier drawing recorded, so the list below reflects the one explicit draw that
  // follows.
  rows_.drawn.clear();
  Draw1Control(list_);
  using Seen = std::pair<DataBrowserItemID, DataBrowserItemState>;
  EXPECT_EQ(rows_.drawn, (std::vector<Seen>{{1, 0}, {2, kDataBrowserItemIsSelected}, {3, 0}}));
  EXPECT_EQ(Pixel(Centre(Cell(3, kOther)).h, Centre(Cell(3, kOther)).v), kRed);
  // The header shows the titles in the column's text colour.
  const Rect header{21, Cell(1, kSwatch).left, SInt16(21 + 17), Cell(1, kSwatch).right};
  EXPECT_TRUE(Contains(header, ctltest::kBlack));
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("data_browser_columns").c_str());
}

TEST_F(DataBrowserColumnsTest, ClickingACheckBoxTogglesItAndLeavesTheSelection) {
  ClickAt(Centre(Cell(2, kCheck)));
  ClickAt(Centre(Cell(3, kCheck)));
  using Told = std::pair<DataBrowserItemID, ThemeButtonValue>;
  // Row 2 starts on and is told off; row 3 starts off and is told on. The browser passes the new
  // value, not the old one.
  EXPECT_EQ(rows_.told, (std::vector<Told>{{2, kThemeButtonOff}, {3, kThemeButtonOn}}));
  EXPECT_TRUE(rows_.selected.empty());
  // The box shows the new value: row 3 filled with the accent, row 2 white.
  const Point on = Centre(Cell(3, kCheck)), off = Centre(Cell(2, kCheck));
  // Sampled 4 left of and 4 below the centre, at the same offset in both boxes, so the two differ
  // only by their value.
  EXPECT_EQ(Pixel(SInt16(on.h - 4), SInt16(on.v + 4)), 0x2E70E0u);
  EXPECT_EQ(Pixel(SInt16(off.h - 4), SInt16(off.v + 4)), ctltest::kWhite);
}

TEST_F(DataBrowserColumnsTest, AFixedCheckBoxColumnIgnoresClicks) {
  ControlRef fixed = nullptr;
  // A second list, below the first in the same window. It shares CheckData, so an unwanted change
  // would show up in rows_.told.
  ASSERT_EQ(NewListView(window_, Rect{150, 20, 200, 220}, CheckData, nullptr, &fixed), noErr);
  ASSERT_EQ(AddColumn(fixed, kCheck, kDataBrowserCheckboxType, kDataBrowserDefaultPropertyFlags, 30), noErr);
  const DataBrowserItemID item = 1;
  AddDataBrowserItems(fixed, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty);
  Rect r;
  TBGetDataBrowserCellRect(fixed, 1, kCheck, &r);
  ClickAt(Centre(r));
  EXPECT_TRUE(rows_.told.empty());
  EXPECT_EQ(rows_.checks[1], kThemeButtonOff);
}

TEST_F(DataBrowserColumnsTest, ACustomCellSelectsOnlyWhereItsHitTestSaysSo) {
  const Rect swatch = Cell(2, kSwatch);
  // The right half of the swatch, where LeftHalf answers false, so the row must not be selected.
  ClickAt(Point{Centre(swatch).v, SInt16(swatch.right - 3)});  // right half: no hit
  ClickAt(Centre(Cell(3, kOther)));                            // the other column: never a hit
  EXPECT_TRUE(rows_.selected.empty());
  ClickAt(Point{Centre(swatch).v, SInt16(swatch.left + 3)});
  // Holds one entry although three clicks were made: the two refused ones left nothing behind.
  EXPECT_EQ(rows_.selected, std::vector<DataBrowserItemID>{2});
}

}  // namespace databrowser_columns

namespace databrowser_editing {

using namespace listviewtest;

constexpr DataBrowserPropertyID kLabel = 1, kNote = 2;
constexpr UInt16 kEscapeKey = 0x35, kReturnKey = 0x24, kEnterKey = 0x4C;

// Rows 1 to 3 with a fixed label and a note that may be edited in place.
// The program refuses a note holding "bad" and offers "good" instead.
struct Notes {
  std::map<DataBrowserItemID, std::string> text{{1, "First"}, {2, "Second"}, {3, "Third"}};
  // Each text offered to the program, including those it refused.
  std::vector<std::pair<DataBrowserItemID, std::string>> told;
  std::vector<DataBrowserItemID> doubleClicked;
};
// Reached by both callbacks below; set in SetUp before the list is made.
Notes* gNotes = nullptr;

OSStatus NoteData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                  Boolean setValue) {
  if (setValue) {
    CFStringRef s = nullptr;
    if (GetDataBrowserItemDataText(data, &s) != noErr) return memFullErr;
    // Zeroed, so if the conversion fails the result reads as an empty string.
    Str255 p{};
    CFStringGetPascalString(s, p, sizeof p, kCFStringEncodingMacRoman);
    // The text obtained above is released here, after the copy into the Pascal string.
    CFRelease(s);
    const std::string typed = ctltest::FromPStr(p);
    // Recorded before the check, so a refused text counts as told too.
    gNotes->told.emplace_back(item, typed);
    if (typed.find("bad") != std::string::npos) {
      // The replacement goes back through the same data reference, and the error code tells the
      // browser that the typed text was not accepted. The stored note stays as it was.
      SetCellText(data, "good");
      return errDataBrowserInvalidPropertyData;
    }
    gNotes->text[item] = typed;
    return noErr;
  }
  SetCellText(data, property == kNote ? gNotes->text[item] : "Label " + std::to_string(item));
  return noErr;
}

void DoubleClicks(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message) {
  if (message == kDataBrowserItemDoubleClicked) gNotes->doubleClicked.push_back(item);
}

class DataBrowserEditTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    gNotes = &notes_;
    ASSERT_EQ(NewListView(window_, Rect{20, 20, 120, 260}, NoteData, DoubleClicks, &list_), noErr);
    ASSERT_EQ(AddColumn(list_, kLabel, kDataBrowserTextType, kDataBrowserDefaultPropertyFlags, 110), noErr);
    // The one editable column: the mutable flag separates it from the label beside it.
    ASSERT_EQ(AddColumn(list_, kNote, kDataBrowserTextType, kDataBrowserPropertyIsMutable, 110), noErr);
    // Taller rows leave a strip of the cell above the field, which a later test clicks at one
    // pixel below the cell's top.
    SetDataBrowserTableViewRowHeight(list_, 24);
    AddItems({1, 2, 3});
  }
  void TearDown() override {
    // The window goes first, because drawing a note during teardown still reads through gNotes.
    ControlWindowTest::TearDown();
    gNotes = nullptr;
  }
  Point CellCentre(DataBrowserItemID item, DataBrowserPropertyID property) {
    Rect r;
    TBGetDataBrowserCellRect(list_, item, property, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  }
  // A fresh click (never the second of a double click).
  void Click(DataBrowserItemID item, DataBrowserPropertyID property) {
    // 120 ticks are two seconds, enough to separate this click from the one before.
    TBUITestAdvanceTicks(120);
    TBUITestClick(window_, CellCentre(item, property));
    TBUITestRunQueuedEvents();
  }
  // The hand rests past the double-click time.
  void Rest() {
    // One tick over the limit, after which a second click can no longer pair with the first and a
    // waiting field may open.
    TBUITestAdvanceTicks(GetDblTime() + 1);
    TBUITestRunQueuedEvents();
  }
  DataBrowserItemID Editing() {
    // Stays at 0, the same value as kDataBrowserNoItem, when nothing is being edited.
    DataBrowserItemID item = 0;
    EXPECT_EQ(GetDataBrowserEditItem(list_, &item, nullptr), noErr);
    return item;
  }
  ControlRef Focus() {
    ControlRef focus = nullptr;
    GetKeyboardFocus(window_, &focus);
    return focus;
  }
  std::string FieldText() {
    char text[300];
    Size length = 0;
    // Goes through the keyboard focus, so it reads whichever control is being typed into. The
    // marker text tells a missing field from an empty one.
    if (!Focus() ||
        GetControlData(Focus(), kControlEntireControl, kControlEditTextTextTag, sizeof text, text, &length) != noErr)
      return "<no field>";
    // The data is not terminated, so the returned length marks its end.
    return std::string(text, std::size_t(length));
  }
  // Selects the row with one click, then opens its note's field with another.
  void OpenNote(DataBrowserItemID item) {
    // The label cannot be edited, so this click selects the row without starting an edit. The
    // click on the note then counts as one on a selected row.
    Click(item, kLabel);
    Click(item, kNote);
    Rest();
    // A failure here returns from this helper only; the calling test carries on.
    ASSERT_EQ(Editing(), item);
  }

  Notes notes_;
};

TEST_F(DataBrowserEditTest, AClickOnTheSelectedRowsTextOpensAFieldOnceNoSecondClickCame) {
  Click(2, kNote);  // selects the row only
  Rest();
  EXPECT_EQ(Editing(), kDataBrowserNoItem);
  Click(2, kLabel);  // a column that is not mutable
  Rest();
  EXPECT_EQ(Editing(), kDataBrowserNoItem);
  Click(2, kNote);
  EXPECT_EQ(Editing(), kDataBrowserNoItem) << "not before the double-click time";
  Rest();
  EXPECT_EQ(Editing(), 2u);
  EXPECT_EQ(FieldText(), "Second");
  // The field lies over the cell, its text all selected: typing replaces it.
  Rect field{}, cell{};
  GetControlBounds(Focus(), &field);
  TBGetDataBrowserCellRect(list_, 2, kNote, &cell);
  EXPECT_EQ(field.left, cell.left);
  EXPECT_EQ(field.right, cell.right);
  EXPECT_GE(field.top, cell.top);
  EXPECT_LE(field.bottom, cell.bottom);
  TBUITestTypeText("Changed");
  TBUITestRunQueuedEvents();
  EXPECT_EQ(FieldText(), "Changed");
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("data_browser_editing").c_str());
  EXPECT_TRUE(notes_.told.empty()) << "nothing is told before the commit";
}

TEST_F(DataBrowserEditTest, ADoubleClickOnTheSelectedRowOpensNoField) {
  Click(3, kNote);
  TBUITestAdvanceTicks(120);
  // No ticks pass between these two clicks, so they pair up. The rest afterwards gives a wrongly
  // scheduled field time to appear.
  TBUITestClick(window_, CellCentre(3, kNote));
  TBUITestClick(window_, CellCentre(3, kNote));
  TBUITestRunQueuedEvents();
  Rest();
  EXPECT_EQ(notes_.doubleClicked, std::vector<DataBrowserItemID>{3});
  EXPECT_EQ(Editing(), kDataBrowserNoItem);
}

TEST_F(DataBrowserEditTest, EachWayOfEndingAnEditCommitsOrCancelsIt) {
  struct Case {
    const char* how;
    std::function<void()> end;
    bool committed;
  };
  const auto key = [](UInt16 code, UInt8 ch) {
    // Captures by value, since the returned function outlives the call that made it.
    return [code, ch] {
      TBUITestPressKey(code, ch);
      TBUITestRunQueuedEvents();
    };
  };
  const Case cases[] = {
      {"Return", key(kReturnKey, 13), true},
      {"Enter", key(kEnterKey, 3), true},
      {"Escape", key(kEscapeKey, 27), false},
      {"a click on another row", [this] { Click(3, kLabel); }, true},
      {"the program", [this] { SetDataBrowserEditItem(list_, kDataBrowserNoItem, kDataBrowserItemNoProperty); }, true},
      {"the row removed", [this] {
         const DataBrowserItemID one = 1;
         RemoveDataBrowserItems(list_, kDataBrowserNoItem, 1, &one, kDataBrowserItemNoProperty);
       }, false},
  };
  for (const Case& c : cases) {
    // Assigns into the same object, so gNotes stays valid while texts and records return to their
    // starting state.
    notes_ = Notes{};
    const DataBrowserItemID all[] = {1, 2, 3};
    // Puts back a row that an earlier case removed. IDs already listed are not added twice.
    AddDataBrowserItems(list_, kDataBrowserNoItem, 3, all, kDataBrowserItemNoProperty);
    OpenNote(1);
    TBUITestTypeText("New");
    TBUITestRunQueuedEvents();
    c.end();
    EXPECT_EQ(Editing(), kDataBrowserNoItem) << c.how;
    EXPECT_EQ(Focus(), nullptr) << c.how;
    using Told = std::pair<DataBrowserItemID, std::string>;
    const std::vector<Told> told = c.committed ? std::vector<Told>{{1, "New"}} : std::vector<Told>{};
    // A cancelled edit must not reach the program at all; a committed one reaches it exactly once.
    EXPECT_EQ(notes_.told, told) << c.how;
    EXPECT_EQ(notes_.text[1], c.committed ? "New" : "First") << c.how;
  }
}

TEST_F(DataBrowserEditTest, AClickInTheEditedCellBesideTheFieldCommitsAndOpensNoNewField) {
  OpenNote(2);
  TBUITestTypeText("Kept");
  Rect cell;
  TBGetDataBrowserCellRect(list_, 2, kNote, &cell);
  TBUITestAdvanceTicks(120);
  // One pixel below the cell's top lies above the field but still in the note cell of the selected
  // row, a place where a click would normally open a field.
  TBUITestClick(window_, Point{SInt16(cell.top + 1), SInt16(cell.left + 20)});
  TBUITestRunQueuedEvents();
  EXPECT_EQ(notes_.text[2], "Kept");
  // Waits out the double-click time, since a field wrongly scheduled by that click would open only
  // now.
  Rest();
  EXPECT_EQ(Editing(), kDataBrowserNoItem);
}

TEST_F(DataBrowserEditTest, PastedTextGoesInAsItsFirstLine) {
  OpenNote(2);
  // The carriage return ends the first line; what follows it must not reach the note.
  TBPutScrapText("Pasted\rsecond line");
  TBUITestPressKey(0x09, 'v', cmdKey);
  TBUITestPressKey(kReturnKey, 13);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(notes_.text[2], "Pasted");
  // A field holds what a cell can show, 255 bytes: a longer paste is refused.
  OpenNote(2);
  // The reopened field has its text selected, so a paste that went in would replace "Pasted".
  TBPutScrapText(std::string(300, 'x'));
  TBUITestPressKey(0x09, 'v', cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(FieldText(), "Pasted");
}

TEST_F(DataBrowserEditTest, ARefusedTextStaysInTheFieldAfterAKeyAndIsDroppedAfterAClick) {
  OpenNote(2);
  TBUITestTypeText("bad");
  TBUITestPressKey(kReturnKey, 13);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Editing(), 2u) << "the field stays open";
  EXPECT_EQ(FieldText(), "good");
  TBUITestTypeText("bad again");  // the offer is selected: typing replaces it
  TBUITestRunQueuedEvents();
  // This commit is refused like the first, but a click ends the edit anyway, and the offered
  // "good" is not stored either.
  Click(1, kLabel);
  EXPECT_EQ(Editing(), kDataBrowserNoItem);
  EXPECT_EQ(notes_.text[2], "Second");
  // "bad" from Return and "bad again" from the click: both were offered to the program.
  EXPECT_EQ(notes_.told.size(), 2u);
}

TEST_F(DataBrowserEditTest, OnlyMutableTextCellsOfListedItemsCanBeEdited) {
  // The label column lacks the mutable flag, and item 9 in the next line is not in the list. Each
  // alone is enough for a refusal.
  EXPECT_EQ(SetDataBrowserEditItem(list_, 1, kLabel), paramErr);
  EXPECT_EQ(SetDataBrowserEditItem(list_, 9, kNote), paramErr);
  // Opening by call needs neither a selected row nor a wait.
  EXPECT_EQ(SetDataBrowserEditItem(list_, 3, kNote), noErr);
  EXPECT_EQ(FieldText(), "Third");
  // Opening another cell commits the first.
  TBUITestTypeText("Last");
  TBUITestRunQueuedEvents();
  EXPECT_EQ(SetDataBrowserEditItem(list_, 1, kNote), noErr);
  EXPECT_EQ(notes_.text[3], "Last");
  EXPECT_EQ(Editing(), 1u);
}

}  // namespace databrowser_editing
