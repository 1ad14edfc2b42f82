// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Controls.h>
#include <toolbox/Lists.h>

#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the list calls through a real window: a list is created with LNew or CreateCustomList,
// driven by calls, and compared with worked positions, texts or messages. The fixture opens the
// window before each test body and disposes of it afterwards, while each body disposes of its own
// list first. Rectangles are given as top, left, bottom, right, and points and cells as vertical
// before horizontal, so a cell is row, then column. The click and drawing tests use a derived
// fixture that also holds a UI test session.
class ListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Rect content{100, 100, 300, 400};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &content, &window_), noErr);
  }
  void TearDown() override {
    // Null here means the test has already disposed of the window, or SetUp never got one.
    if (window_) DisposeWindow(window_);
  }
  WindowRef window_ = nullptr;
};

TEST_F(ListsTest, CellsLieSideBySideFromTheViewsTopLeft) {
  const Rect view{10, 10, 110, 160};         // 150 wide, 100 high
  const ListBounds data{0, 0, 10, 3};        // 10 rows, 3 columns
  ListHandle list = LNew(&view, &data, Point{20, 40}, 0, window_, true, false, true, true);
  ASSERT_NE(list, nullptr);

  ListBounds visible{};
  GetListVisibleCells(list, &visible);
  // Rows: 100 / 20 = 5. Columns: 150 / 40 = 3.75, so 4 are touched. The range follows the view and
  // not the data, which has only 3 columns.
  const ListBounds wantVisible{0, 0, 5, 4};  // the fourth column in part
  EXPECT_TRUE(EqualRect(&visible, &wantVisible));
  Rect cell{};
  LRect(&cell, Cell{2, 1}, list);
  // Row 2 starts at 10 + 2 * 20 = 50 and column 1 at 10 + 1 * 40 = 50; adding the cell size gives
  // 70 and 90.
  const Rect wantCell{50, 50, 70, 90};
  EXPECT_TRUE(EqualRect(&cell, &wantCell));

  // The bars lie beside the view, overlapping its edge by one pixel.
  Rect bar{};
  GetControlBounds(GetListVerticalScrollBar(list), &bar);
  const Rect wantV{9, 160, 111, 175};
  EXPECT_TRUE(EqualRect(&bar, &wantV));
  // The maximum is the last row that can be first in view: 10 rows less the 5 that fit.
  EXPECT_EQ(GetControlMaximum(GetListVerticalScrollBar(list)), 5);
  GetControlBounds(GetListHorizontalScrollBar(list), &bar);
  const Rect wantH{110, 9, 125, 161};
  EXPECT_TRUE(EqualRect(&bar, &wantH));
  // Three columns take 120 of the 150 pixels, so there is nothing to scroll sideways.
  EXPECT_EQ(GetControlMaximum(GetListHorizontalScrollBar(list)), 0);
  LDispose(list);
}

TEST_F(ListsTest, ScrollingStopsAtTheRangeAndMovesTheBars) {
  const Rect view{10, 10, 110, 160};
  const ListBounds data{0, 0, 10, 3};
  ListHandle list = LNew(&view, &data, Point{20, 40}, 0, window_, true, false, true, true);
  ASSERT_NE(list, nullptr);
  // The cases run on one list and build on each other: 0 + 3 = 3, 3 + 4 = 7 held to 5, 5 - 2 = 3,
  // 3 - 9 = -6 held to 0.
  struct Case {
    SInt16 dRows, wantTop, wantBar;
  };
  // 10 rows, 5 whole rows in view: rows 0 to 5 can be the first.
  for (const Case& c : {Case{3, 3, 3}, Case{4, 5, 5}, Case{-2, 3, 3}, Case{-9, 0, 0}}) {
    LScroll(1, c.dRows, list);  // no column can scroll: all three fit
    ListBounds visible{};
    GetListVisibleCells(list, &visible);
    EXPECT_EQ(visible.top, c.wantTop);
    EXPECT_EQ(visible.bottom, c.wantTop + 5);
    EXPECT_EQ(visible.left, 0);
    EXPECT_EQ(GetControlValue(GetListVerticalScrollBar(list)), c.wantBar);
    Rect cell{};
    // LRect follows the scroll position, so whichever row is first must sit at the view's top
    // edge.
    LRect(&cell, Cell{c.wantTop, 0}, list);
    EXPECT_EQ(cell.top, view.top);
  }
  LDispose(list);
}

TEST_F(ListsTest, RefusesMissingPartsAndOutlivesItsWindow) {
  const Rect view{10, 10, 110, 160};
  const ListBounds data{0, 0, 1, 1};
  // Each of these three calls spoils one argument: the view, the window, then the cell height.
  EXPECT_EQ(LNew(nullptr, &data, Point{16, 16}, 0, window_, true, false, false, true), nullptr);
  EXPECT_EQ(LNew(&view, &data, Point{16, 16}, 0, nullptr, true, false, false, true), nullptr);
  EXPECT_EQ(LNew(&view, &data, Point{-1, 16}, 0, window_, true, false, false, true), nullptr);

  ListHandle list = LNew(&view, &data, Point{16, 16}, 0, window_, true, false, false, true);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GetListHorizontalScrollBar(list), nullptr);
  DisposeWindow(window_);  // takes the scroll bar with it
  // Keeps TearDown from disposing of the same window again.
  window_ = nullptr;
  LDispose(list);
  LDispose(nullptr);
  EXPECT_EQ(GetListVerticalScrollBar(nullptr), nullptr);
}

std::string CellText(ListHandle list, Cell cell) {
  char text[64];
  // Goes in as the room in the buffer and comes back as the number of bytes copied, which is why
  // the string is built from it and not from a terminator.
  SInt16 length = sizeof text;
  LGetCell(text, &length, cell, list);
  return std::string(text, std::size_t(length));
}

TEST_F(ListsTest, RowsKeepTheirCellsAsRowsComeAndGo) {
  const Rect view{10, 10, 110, 160};
  const ListBounds data{0, 0, 0, 2};
  ListHandle list = LNew(&view, &data, Point{16, 75}, 0, window_, true, false, false, true);
  ASSERT_NE(list, nullptr);
  // LAddRow returns the number of the first row it added.
  EXPECT_EQ(LAddRow(3, 0, list), 0);
  for (SInt16 row = 0; row < 3; ++row) {
    const std::string text = "row " + std::to_string(row);
    LSetCell(text.data(), SInt16(text.size()), Cell{row, 1}, list);
  }
  EXPECT_EQ(LAddRow(1, 1, list), 1);   // a row inserted in the middle
  // Four rows exist by now, so the new one becomes row 4.
  EXPECT_EQ(LAddRow(1, 99, list), 4);  // past the end: at the end
  EXPECT_EQ((*list)->dataBounds.bottom, 5);
  EXPECT_EQ(CellText(list, Cell{0, 1}), "row 0");
  EXPECT_EQ(CellText(list, Cell{1, 1}), "");
  EXPECT_EQ(CellText(list, Cell{2, 1}), "row 1");
  // Removes two rows starting at row 1, the blank one and "row 1", so "row 2" moves up from row 3
  // to row 1.
  LDelRow(2, 1, list);
  EXPECT_EQ(CellText(list, Cell{1, 1}), "row 2");
  EXPECT_EQ(CellText(list, Cell{9, 1}), "");  // outside: nothing
  char small[3];
  SInt16 length = sizeof small;
  LGetCell(small, &length, Cell{0, 1}, list);
  EXPECT_EQ(length, 3);  // cut to the room given
  // A count of 0 removes all the rows.
  LDelRow(0, 0, list);
  EXPECT_EQ((*list)->dataBounds.bottom, 0);
  LDispose(list);
}

class ListClicks : public ListsTest {
 protected:
  // As a member it is built before SetUp opens the window and destroyed after TearDown has closed
  // it.
  TBUITestSession session_;
};

TEST_F(ListClicks, ASecondClickOnOneCellInTimeIsADoubleClick) {
  const Rect view{10, 10, 110, 160};
  const ListBounds data{0, 0, 4, 1};
  ListHandle list = LNew(&view, &data, Point{20, 150}, 0, window_, true, false, false, false);
  ASSERT_NE(list, nullptr);
  // The step through UInt8 keeps the flag within the low eight bits, with no sign extension into
  // the rest.
  SetListSelectionFlags(list, UInt32(UInt8(lOnlyOne)));
  // (35 - 10) / 20 gives row 1; the next click, at 36, falls in the same row.
  EXPECT_FALSE(LClick(Point{35, 20}, 0, list));  // row 1
  EXPECT_TRUE(LClick(Point{36, 30}, 0, list));
  EXPECT_EQ(LLastClick(list).v, 1);
  EXPECT_FALSE(LClick(Point{55, 20}, 0, list));  // row 2: a new first click
  // One tick beyond the double-click time, so the same spot counts as a first click again.
  TBUITestAdvanceTicks(GetDblTime() + 1);
  EXPECT_FALSE(LClick(Point{55, 20}, 0, list));  // too late
  LSetSelect(true, Cell{0, 0}, list);             // only one stays selected
  Cell found{0, 0};
  // The search starts at the cell passed in, that cell included, so moving one row down afterwards
  // looks for a further selected cell.
  ASSERT_TRUE(LGetSelect(true, &found, list));
  EXPECT_EQ(found.v, 0);
  ++found.v;
  EXPECT_FALSE(LGetSelect(true, &found, list));
  EXPECT_FALSE(LClick(Point{200, 20}, 0, list));  // outside the view
  LDispose(list);
}

TEST_F(ListClicks, CustomDrawingSeesEveryVisibleCell) {
  // Static because a lambda that captures nothing can still reach it; cleared because it would
  // otherwise keep entries when the test is repeated in one process.
  static std::vector<std::pair<SInt16, Cell>> calls;
  calls.clear();
  const ListDefSpec spec{kListDefUserProcType, {[](SInt16 message, Boolean, Rect*, Cell cell, SInt16, SInt16,
                                                  ListHandle) { calls.push_back({message, cell}); }}};
  const Rect view{10, 10, 50, 160};  // two rows in view
  const ListBounds data{0, 0, 3, 1};
  ListHandle list = nullptr;
  ASSERT_EQ(CreateCustomList(&view, &data, Point{20, 150}, &spec, window_, true, false, false, false, &list), noErr);
  LUpdate(nullptr, list);
  LDispose(list);
  // One init, one draw for each of the two rows in view, one close. The third row gets no message,
  // and creating the list draws nothing by itself.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].first, lInitMsg);
  EXPECT_EQ(calls[1].first, lDrawMsg);
  EXPECT_EQ(calls[2].second.v, 1);
  EXPECT_EQ(calls[3].first, lCloseMsg);
}

}  // namespace
