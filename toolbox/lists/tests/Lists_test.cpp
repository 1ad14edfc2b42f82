#include <toolbox/Controls.h>
#include <toolbox/Lists.h>

#include <gtest/gtest.h>

namespace {

class ListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Rect content{100, 100, 300, 400};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &content, &window_), noErr);
  }
  void TearDown() override {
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
  const ListBounds wantVisible{0, 0, 5, 4};  // the fourth column in part
  EXPECT_TRUE(EqualRect(&visible, &wantVisible));
  Rect cell{};
  LRect(&cell, Cell{2, 1}, list);
  const Rect wantCell{50, 50, 70, 90};
  EXPECT_TRUE(EqualRect(&cell, &wantCell));

  // The bars lie beside the view, overlapping its edge by one pixel.
  Rect bar{};
  GetControlBounds(GetListVerticalScrollBar(list), &bar);
  const Rect wantV{9, 160, 111, 175};
  EXPECT_TRUE(EqualRect(&bar, &wantV));
  EXPECT_EQ(GetControlMaximum(GetListVerticalScrollBar(list)), 5);
  GetControlBounds(GetListHorizontalScrollBar(list), &bar);
  const Rect wantH{110, 9, 125, 161};
  EXPECT_TRUE(EqualRect(&bar, &wantH));
  EXPECT_EQ(GetControlMaximum(GetListHorizontalScrollBar(list)), 0);
  LDispose(list);
}

TEST_F(ListsTest, ScrollingStopsAtTheRangeAndMovesTheBars) {
  const Rect view{10, 10, 110, 160};
  const ListBounds data{0, 0, 10, 3};
  ListHandle list = LNew(&view, &data, Point{20, 40}, 0, window_, true, false, true, true);
  ASSERT_NE(list, nullptr);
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
    LRect(&cell, Cell{c.wantTop, 0}, list);
    EXPECT_EQ(cell.top, view.top);
  }
  LDispose(list);
}

TEST_F(ListsTest, RefusesMissingPartsAndOutlivesItsWindow) {
  const Rect view{10, 10, 110, 160};
  const ListBounds data{0, 0, 1, 1};
  EXPECT_EQ(LNew(nullptr, &data, Point{16, 16}, 0, window_, true, false, false, true), nullptr);
  EXPECT_EQ(LNew(&view, &data, Point{16, 16}, 0, nullptr, true, false, false, true), nullptr);
  EXPECT_EQ(LNew(&view, &data, Point{-1, 16}, 0, window_, true, false, false, true), nullptr);

  ListHandle list = LNew(&view, &data, Point{16, 16}, 0, window_, true, false, false, true);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GetListHorizontalScrollBar(list), nullptr);
  DisposeWindow(window_);  // takes the scroll bar with it
  window_ = nullptr;
  LDispose(list);
  LDispose(nullptr);
  EXPECT_EQ(GetListVerticalScrollBar(nullptr), nullptr);
}

}  // namespace
