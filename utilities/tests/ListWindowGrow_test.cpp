// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/DisplayUtils.h>

#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

namespace {

// A 230 x 160 window whose list view is 150 x 120 at (10, 10): cells of
// 35 x 20 fill it with six whole rows, four whole columns and 10 pixels of
// a fifth. Insets: 10 left, 70 right, 10 top, 30 bottom.
constexpr Rect kContent{100, 100, 260, 330};
constexpr Rect kView{10, 10, 130, 160};
constexpr Point kCell{20, 35};
// Minimum rows and columns (top, left), maximum rows and columns (bottom, right).
constexpr Rect kCellLimits{2, 2, 20, 8};

class ListWindowGrowTest : public ::testing::Test, public TBUITestSession {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowResizableAttribute, &kContent, &window_), noErr);
    ShowWindow(window_);
    const ListBounds data{0, 0, 50, 5};
    list_ = LNew(&kView, &data, kCell, 0, window_, true, true, false, true);
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    LDispose(list_);
    DisposeWindow(window_);
  }

  // Drags by (dh, dv) from the window's bottom-right corner and resizes.
  SInt32 GrowBy(SInt16 dh, SInt16 dv, UInt32 flags = 0) {
    const Point corner{kContent.bottom, kContent.right};
    TBUITestDragGlobal(corner, Point{SInt16(corner.v + dv), SInt16(corner.h + dh)});
    EventRecord e{};
    EXPECT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
    return KDSPGrowMyListWindow(window_, corner, &kCellLimits, list_, flags);
  }

  WindowRef window_ = nullptr;
  ListHandle list_ = nullptr;
};

SInt32 Packed(int height, int width) { return SInt32((height << 16) | width); }

TEST_F(ListWindowGrowTest, TheNewSizeShowsWholeCellsAndKeepsThePartialOne) {
  struct Case {
    const char* what;
    SInt16 dh, dv;
    SInt32 want;
  } cases[] = {
      // Overheads: 90 across (insets and the 10-pixel partial column), 40 down.
      {"to the nearest whole cells", 50, 33, Packed(40 + 8 * 20, 90 + 5 * 35)},
      {"half a cell rounds up", 18, 10, Packed(40 + 7 * 20, 90 + 5 * 35)},
      {"at most the maximum cells", 900, 900, Packed(40 + 20 * 20, 90 + 8 * 35)},
      {"at least the minimum cells", -300, -300, Packed(40 + 2 * 20, 90 + 2 * 35)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GrowBy(c.dh, c.dv), c.want);
    EXPECT_EQ(ghListGrowData, nullptr);
  }
}

TEST_F(ListWindowGrowTest, NoChangeAndMissingPartsGiveZero) {
  EXPECT_EQ(GrowBy(0, 0), 0);
  const Point corner{kContent.bottom, kContent.right};
  EXPECT_EQ(KDSPGrowMyListWindow(nullptr, corner, &kCellLimits, list_, 0), 0);
  EXPECT_EQ(KDSPGrowMyListWindow(window_, corner, nullptr, list_, 0), 0);
  EXPECT_EQ(KDSPGrowMyListWindow(window_, corner, &kCellLimits, nullptr, 0), 0);
  EXPECT_EQ(ghListGrowData, nullptr);
}

TEST(ListGrowDefinition, SnapsOnlyWhileAResizeRuns) {
  Rect r{0, 0, 100, 100};
  EXPECT_EQ(listGrowWDefProc(0, nullptr, kListGrowMessage, reinterpret_cast<long>(&r)), 0);
  EXPECT_EQ(r.right, 100);

  ghListGrowData = reinterpret_cast<ListGrowDataHandle>(NewHandleClear(sizeof(ListGrowData)));
  ListGrowData& g = **ghListGrowData;
  g.insetLeft = 5;
  g.insetRight = 15;
  g.insetTop = 10;
  g.cellWidth = 30;
  g.cellHeight = 12;
  g.flags = kListGrowNoOutline;
  listGrowWDefProc(0, nullptr, 0, reinterpret_cast<long>(&r));  // another message
  EXPECT_EQ(r.right, 100);
  r = Rect{50, 40, 150, 145};
  listGrowWDefProc(0, nullptr, kListGrowMessage, reinterpret_cast<long>(&r));
  const Rect want{50, 40, 50 + 10 + 8 * 12, 40 + 20 + 3 * 30};
  EXPECT_TRUE(EqualRect(&r, &want));
  EXPECT_TRUE(EqualRect(&g.lastRect, &want));
  // Without a cell size there is nothing to snap to.
  g.cellWidth = 0;
  r = Rect{0, 0, 77, 77};
  listGrowWDefProc(0, nullptr, kListGrowMessage, reinterpret_cast<long>(&r));
  EXPECT_EQ(r.right, 77);
  DisposeHandle(reinterpret_cast<Handle>(ghListGrowData));
  ghListGrowData = nullptr;
}

}  // namespace
