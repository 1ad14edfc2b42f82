// SPDX-License-Identifier: GPL-3.0-or-later
// Curve editor events: hitting, adding, dragging and removing handles with
// scripted mouse sequences, the midtone drag of the gamma curve, the cursor
// call, and the anchored variant.
#include "CurveFixture.h"

namespace curveediting_test {

using widgettest::Curve;
using widgettest::kBlack;
using widgettest::kWhite;
using widgettest::kX0;
using widgettest::kY0;
using widgettest::PlotPoint;
using widgettest::RecordingCurve;

class CurveEditingTest : public widgettest::CurveTest {};

// Handle units of an 8-bit plot position at 100 %.
UInt16 Units(int d) { return UInt16(CurveObject::LutC2HndlC(8, UInt16(((d << 2) + 2) / 3))); }

TEST_F(CurveEditingTest, ClickOnEmptyCurveAddsAHandleAndDragsIt) {
  Curve* c = MakeCurve(8);
  Drag({PlotPoint(96, 96), PlotPoint(96, 120), PlotPoint(96, 140)});
  // Reported once when added, then once per step of the drag.
  ASSERT_EQ(c->arrays.size(), 3u);
  ASSERT_EQ(c->arrays[0].size(), 3u);
  EXPECT_EQ(c->arrays[0][1].input, Units(96));
  EXPECT_EQ(c->arrays[0][1].output, Units(96));
  EXPECT_EQ(c->arrays[2][1].output, Units(140));
  EXPECT_EQ(c->getHandleCount(), 3);
  EXPECT_NEAR(c->getCurveColumn(96), 140, 1);  // the curve passes through it
  EXPECT_EQ(Pixel(kX0 + 97, kY0 - 139), kBlack);
  EXPECT_EQ(Pixel(kX0 + 96, kY0 - 140), kWhite);  // the handle's centre
}

TEST_F(CurveEditingTest, NearAHandleButOffItDoesNothing) {
  Curve* c = MakeCurve(8);
  UPOINT three[] = {{0, 0}, {Units(96), Units(96)}, {65280, 65280}, {0, 0}};
  c->setCurveHandles(three);
  Click(PlotPoint(99, 99));  // 3 columns right, 3 rows up
  EXPECT_TRUE(c->arrays.empty());
  EXPECT_EQ(c->getHandleCount(), 3);
  Point pt;
  long left, right;
  const Point on = PlotPoint(98, 97);
  EXPECT_EQ(c->touch_which_handle(on, &pt, &left, &right), kHandleMiddle);
  EXPECT_EQ(left, kX0);
  EXPECT_EQ(right, kX0 + 191);
  EXPECT_EQ(c->touch_which_handle(PlotPoint(1, 1), &pt, &left, &right), kHandleLeftEnd);
  EXPECT_EQ(c->touch_which_handle(PlotPoint(190, 191), &pt, &left, &right), kHandleRightEnd);
  EXPECT_EQ(c->touch_which_handle(PlotPoint(190, 100), &pt, &left, &right), kHandleMissed);
  EXPECT_EQ(c->touch_which_handle(PlotPoint(50, 100), &pt, &left, &right), kHandleNone);
}

TEST_F(CurveEditingTest, DraggedOutOfThePlotTheHandleLeavesTheCurve) {
  Curve* c = MakeCurve(8);
  UPOINT three[] = {{0, 0}, {Units(96), Units(96)}, {65280, 65280}, {0, 0}};
  c->setCurveHandles(three);
  // Above the plot: gone while there, back when dragged inside again.
  Drag({PlotPoint(96, 96), PlotPoint(96, 200), PlotPoint(96, 150)});
  ASSERT_EQ(c->arrays.size(), 2u);
  EXPECT_EQ(c->arrays[0].size(), 2u);
  EXPECT_EQ(c->arrays[1].size(), 3u);
  EXPECT_EQ(c->getHandleCount(), 3);
  // Released above the plot: freed.
  c->arrays.clear();
  Drag({PlotPoint(96, 150), PlotPoint(96, 195)});
  ASSERT_EQ(c->arrays.size(), 1u);
  EXPECT_EQ(c->arrays[0].size(), 2u);
  EXPECT_EQ(c->getHandleCount(), 2);
  EXPECT_EQ(Pixel(kX0 + 97, kY0 - 149), kWhite);  // its square is gone
}

TEST_F(CurveEditingTest, MiddleHandleStopsThreePixelsBeforeItsNeighbour) {
  Curve* c = MakeCurve(8);
  UPOINT four[] = {{0, 0}, {Units(96), Units(96)}, {Units(120), Units(120)}, {65280, 65280}, {0, 0}};
  c->setCurveHandles(four);
  Drag({PlotPoint(96, 96), PlotPoint(117, 100)});
  ASSERT_EQ(c->arrays.size(), 1u);
  EXPECT_EQ(c->arrays[0][1].input, Units(117));
  EXPECT_EQ(c->getHandleCount(), 4);
  // Pushed further it is removed.
  Drag({PlotPoint(117, 100), PlotPoint(125, 100)});
  EXPECT_EQ(c->getHandleCount(), 3);
}

TEST_F(CurveEditingTest, EndHandlesMoveOnlyVertically) {
  Curve* c = MakeCurve(8);
  Drag({PlotPoint(0, 0), PlotPoint(30, 40)});
  ASSERT_EQ(c->arrays.size(), 1u);
  EXPECT_EQ(c->arrays[0][0].input, 0);
  EXPECT_EQ(c->arrays[0][0].output, Units(40));
  Drag({PlotPoint(191, 191), PlotPoint(150, 170), PlotPoint(150, 250)});
  EXPECT_EQ(c->arrays.back()[1].input, 65280);
  EXPECT_EQ(c->arrays.back()[1].output, 65280);  // clamped to the top row
}

TEST_F(CurveEditingTest, ThirtyOneHandlesTakeNoMore) {
  Curve* c = MakeCurve(16);
  UPOINT many[32] = {};
  for (int i = 0; i < 31; ++i) many[i] = UPOINT{UInt16(i * 2184), UInt16(i * 2184)};
  many[30] = UPOINT{65535, 65535};
  c->setCurveHandles(many);
  ASSERT_EQ(c->getHandleCount(), 31);
  UPOINT steep[32];
  c->getCurveHandles(steep);
  Click(PlotPoint(100, 20));  // far from the curve: would add a handle
  EXPECT_TRUE(c->arrays.empty());
  EXPECT_EQ(c->getHandleCount(), 31);
}

TEST_F(CurveEditingTest, MidtoneDragSetsTheGamma) {
  Curve* c = MakeCurve(8, 3);
  c->setGammaValue(100);
  Click(PlotPoint(50, 95));  // away from the handle
  EXPECT_TRUE(c->gammas.empty());
  Drag({PlotPoint(96, 95), PlotPoint(60, 95), PlotPoint(-40, 95), PlotPoint(-50, 95)});
  ASSERT_EQ(c->gammas.size(), 3u);
  EXPECT_EQ(c->gammas[1], 999);  // at the left end
  EXPECT_EQ(c->gammas[2], 999);  // reported again while beyond it
  Drag({PlotPoint(1, 95), PlotPoint(300, 95)});
  EXPECT_EQ(c->getGammaValue(), 1);
  EXPECT_EQ(Pixel(kX0 + 190, kY0 - 96), kBlack);  // the handle at the right end
}

TEST_F(CurveEditingTest, CursorCallAnswersOverHandlesOnly) {
  Curve* c = MakeCurve(8);
  TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, PlotPoint(0, 0)));
  TBUITestRunQueuedEvents();
  EventRecord e{};
  EXPECT_EQ(c->SetTheCursor(&e), 1);
  EXPECT_EQ(c->getCurrentInput(), 0);
  const int points = c->points;
  TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, PlotPoint(50, 120)));
  TBUITestRunQueuedEvents();
  EXPECT_EQ(c->SetTheCursor(&e), 0);
  EXPECT_EQ(c->getCurrentInput(), 67);  // the readout follows
  EXPECT_EQ(c->points, points + 1);
  TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, Point{5, 5}));
  TBUITestRunQueuedEvents();
  c->Idle();
  EXPECT_EQ(c->getCurrentInput(), -1);
  EXPECT_EQ(c->setCurrentTool(0), 0);
  EXPECT_EQ(c->setCurrentTool(2), 1);
  EXPECT_EQ(c->getCurrentTool(), 2);
}

TEST_F(CurveEditingTest, AnchoredEndsAreNeitherDrawnNorGrabbed) {
  auto* c = MakeCurve<RecordingCurve<CurveObjectAnchored>>(8);
  EXPECT_EQ(Pixel(kX0 + 1, kY0 - 1), kBlack);  // the diagonal itself
  EXPECT_EQ(Pixel(kX0 + 1, kY0), kWhite);     // no handle square
  Drag({PlotPoint(0, 0), PlotPoint(0, 50)});
  Drag({PlotPoint(191, 191), PlotPoint(191, 100)});
  EXPECT_TRUE(c->arrays.empty());
  Drag({PlotPoint(96, 96), PlotPoint(96, 100)});  // the middle still edits
  EXPECT_EQ(c->arrays.size(), 2u);
}

}  // namespace curveediting_test
