// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/DockTile.h>

#include <gtest/gtest.h>

namespace {

// The fixture resets the one shared tile around each test, so no open context, drawing or count
// carries over to the next. One test walks a context from begin to restore, the other draws with
// no context at all.
class DockTileTest : public ::testing::Test {
 protected:
  void SetUp() override { TBDockTileReset(true); }
  void TearDown() override { TBDockTileReset(true); }
};

TEST_F(DockTileTest, DrawingShowsOnlyAfterFlushAndGoesAtRestore) {
  DockTileContextRef c = BeginDockTileContext();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(BeginDockTileContext(), nullptr) << "one context at a time";
  DockTileFillRect(c, 12, 13, 104, 14, {1, 1, 1, 0.7f});
  EXPECT_TRUE(TBDockTileDrawing().empty());
  DockTileFlush(c);
  DockTileFillCircle(c, 38, 98, 26, {1, 0, 0, 0.6f});
  EndDockTileContext(c);  // unflushed drawing is dropped
  ASSERT_EQ(TBDockTileDrawing().size(), 1u);
  // The one operation left is the rectangle, known by its width of 104.
  EXPECT_EQ(TBDockTileDrawing()[0].width, 104);
  RestoreApplicationDockTileImage();
  EXPECT_TRUE(TBDockTileDrawing().empty());
  EXPECT_EQ(TBDockTileRestoreCount(), 1);
}

TEST_F(DockTileTest, UnavailableTileGivesNoContextAndIgnoresDrawing) {
  TBDockTileReset(false);
  EXPECT_EQ(BeginDockTileContext(), nullptr);
  // Null is what the refused begin returned, passed on as an unchecking caller would.
  DockTileShowText(nullptr, "Helvetica Bold", 40, 26, 86, "7", {1, 1, 1, 1});
  DockTileFlush(nullptr);
  EXPECT_TRUE(TBDockTileDrawing().empty());
}

}  // namespace
