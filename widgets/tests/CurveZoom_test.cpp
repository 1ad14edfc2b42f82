// SPDX-License-Identifier: GPL-3.0-or-later
// Curve editor zoom and pan, driven by scripted clicks and drags of the zoom
// and hand tools: levels, zoom values, view offsets, grid lines and beeps.
#include "CurveFixture.h"

#include <utility>

namespace curvezoom_test {

using widgettest::Curve;
using widgettest::kBlack;
using widgettest::kWhite;
using widgettest::kX0;
using widgettest::kY0;
using widgettest::PlotPoint;

class CurveZoomTest : public widgettest::CurveTest {
 protected:
  // The LUT values of the grid lines at the current view.
  static std::vector<unsigned short> GridValues(const CurveObject& c) {
    std::vector<unsigned short> v;
    for (int i = 0; i < 7; ++i) v.push_back(c.dispC2PrintLutC(c.getReferenceLines()[i]));
    return v;
  }
};

TEST_F(CurveZoomTest, EightBitClickGoesStraightToOneToOne) {
  auto c = MakeCurve(8);
  ASSERT_EQ(c->setCurrentTool(3), 1);
  const auto grid = GridValues(*c);
  Click(PlotPoint(191, 191));  // the top-right corner: the largest offsets
  EXPECT_EQ(c->getZoomLevel(), 1);
  EXPECT_EQ(c->getZoomValue(), 133);
  EXPECT_EQ(c->getDisplayExtent(), 255);
  EXPECT_EQ(c->getInputOffset(), 64);
  EXPECT_EQ(c->getOutputOffset(), 64);
  EXPECT_EQ(c->zooms, 1);
  EXPECT_EQ(GridValues(*c), grid);
  unsigned short lo, hi;
  c->getInputTicks(&lo, &hi);
  EXPECT_EQ(lo, 64);
  EXPECT_EQ(hi, 255);
  // The identity still shows on the diagonal, shifted by the offsets.
  EXPECT_EQ(Pixel(kX0 + 100, kY0 - 100), kBlack);

  const size_t beeps = Beeps();
  Click(PlotPoint(50, 50));
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(c->getZoomLevel(), 1);
  EXPECT_EQ(c->zooms, 2);  // reported even when nothing changed

  // Option-click zooms out to the whole range.
  Click(PlotPoint(50, 50), optionKey);
  EXPECT_EQ(c->getZoomLevel(), 0);
  EXPECT_EQ(c->getZoomValue(), 100);
  EXPECT_EQ(c->getDisplayExtent(), 191);
  EXPECT_EQ(c->getInputOffset(), 0);
  EXPECT_EQ(GridValues(*c), grid);
}

TEST_F(CurveZoomTest, SixteenBitDoublesEightTimesThenStepsByFourThirds) {
  auto c = MakeCurve(16);
  c->setCurrentTool(3);
  const auto grid = GridValues(*c);
  Click(PlotPoint(0, 0));  // the bottom-left corner keeps the offsets at 0
  EXPECT_EQ(c->getInputOffset(), 0);
  EXPECT_EQ(c->getOutputOffset(), 0);
  for (int level = 1; level <= 8; ++level) {
    if (level > 1) Click(PlotPoint(96, 96));
    EXPECT_EQ(c->getZoomLevel(), level);
    EXPECT_EQ(c->getZoomValue(), 100 << level);
    EXPECT_EQ(c->getDisplayExtent(), 192 * (1 << level) - 1);
    EXPECT_EQ(GridValues(*c), grid) << "level " << level;
  }
  Click(PlotPoint(96, 96));
  EXPECT_EQ(c->getZoomLevel(), 9);
  EXPECT_EQ(c->getDisplayExtent(), 65535);
  EXPECT_EQ(c->getZoomValue(), 34133);  // all 16 bits of the one-to-one value
  EXPECT_EQ(GridValues(*c), grid);
  // Command-click returns to the whole range and edits handles.
  Click(PlotPoint(96, 96), cmdKey);
  EXPECT_EQ(c->getZoomLevel(), 0);
  EXPECT_EQ(c->getZoomValue(), 100);
}

TEST_F(CurveZoomTest, RectangleZoomsByThePowerOfTwoThatFits) {
  auto c = MakeCurve(16);
  c->setCurrentTool(3);
  // 20 wide and 4 high: length 21, 21 x 8 = 168 fits in 192.
  Drag({PlotPoint(40, 60), PlotPoint(50, 62), PlotPoint(60, 64)});
  EXPECT_EQ(c->getZoomLevel(), 3);
  EXPECT_EQ(c->getDisplayExtent(), 192 * 8 - 1);
  // Centre (50, 62) comes to the plot's centre.
  EXPECT_EQ(c->getInputOffset(), 50 * 8 - 96);
  EXPECT_EQ(c->getOutputOffset(), 62 * 8 - 96);

  const size_t beeps = Beeps();
  Drag({PlotPoint(10, 10), PlotPoint(60, 60), PlotPoint(110, 20)});  // length 101
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(c->getZoomLevel(), 3);
  // A drag of length 3 counts as a click.
  Drag({PlotPoint(96, 96), PlotPoint(98, 96)});
  EXPECT_EQ(c->getZoomLevel(), 4);
}

TEST_F(CurveZoomTest, DoublingLevelsFollowTheDepth) {
  for (const auto& [depth, shift] : {std::pair{8, 0}, {12, 4}, {16, 8}})
    EXPECT_EQ(MakeCurve(short(depth))->getMaxShift(), shift) << depth;
}

// The magnification of a rectangle: the doublings that fit the plot, fewer
// where the range ends, the 4/3 step at the last doubling level.
TEST_F(CurveZoomTest, RectangleShiftForEachLength) {
  auto sixteen = MakeCurve(16);
  const struct {
    short length, shift;
  } at100[] = {{21, 3}, {2, 6}, {48, 2}, {96, 1}, {97, 0}, {192, 0}};
  for (const auto& c : at100) EXPECT_EQ(sixteen->get_shift(c.length), c.shift) << c.length;
  auto twelve = MakeCurve(12);
  twelve->setCurrentTool(3);
  Drag({PlotPoint(90, 90), PlotPoint(96, 96), PlotPoint(100, 100)});  // length 11: 16 x
  ASSERT_EQ(twelve->getZoomLevel(), 4);
  EXPECT_EQ(twelve->get_shift(11), -1);  // only the 4/3 step is left
  auto eight = MakeCurve(8);
  EXPECT_EQ(eight->get_shift(11), -1);
  EXPECT_EQ(eight->get_right_left_x(PlotPoint(10, 0), PlotPoint(31, 50)), 20);
}

// Each rescaling in has its way back out: the grid returns to 1/8 ... 7/8.
TEST_F(CurveZoomTest, ReferenceLinesComeBackFromEveryStep) {
  auto c = MakeCurve(16);
  const std::vector<unsigned short> start(c->getReferenceLines(), c->getReferenceLines() + 7);
  auto lines = [&] { return std::vector<unsigned short>(c->getReferenceLines(), c->getReferenceLines() + 7); };
  c->zoom_in_reference_select(3);
  EXPECT_EQ(lines()[0], 191);  // (23 + 1) x 8 - 1
  c->zoom_out_reference(1);
  c->zoom_out_reference_twice();
  c->zoom_out_reference_twice();
  EXPECT_EQ(lines(), start);
  c->zoom_in_reference(-1);
  EXPECT_EQ(lines()[6], 223);  // (167 + 1) x 4 / 3 - 1
  c->zoom_out_reference_4_3();
  EXPECT_EQ(lines(), start);
  c->zoom_in_reference_select(-1);
  c->zoom_out_reference(-1);
  EXPECT_EQ(lines(), start);
}

TEST_F(CurveZoomTest, BeepsWhenTheViewCannotChange) {
  auto c = MakeCurve(8);
  c->setCurrentTool(3);
  const size_t beeps = Beeps();
  Click(PlotPoint(96, 96), cmdKey);  // already at 100 %
  Click(PlotPoint(96, 96), optionKey);
  EXPECT_EQ(Beeps(), beeps + 1);  // the Command-click switched to editing handles
  // The pointer now edits handles: a click on the empty curve adds one.
  Click(PlotPoint(96, 96));
  EXPECT_EQ(c->getHandleCount(), 3);
  c->setCurrentTool(2);
  Drag({PlotPoint(50, 50), PlotPoint(40, 40)});
  EXPECT_EQ(Beeps(), beeps + 2);  // no pan at 100 %
}

TEST_F(CurveZoomTest, PanStopsAtEitherEnd) {
  auto c = MakeCurve(16);
  c->setCurrentTool(3);
  Click(PlotPoint(96, 96));  // level 1: offsets 96 and 96, extent 383
  ASSERT_EQ(c->getInputOffset(), 96);
  c->setCurrentTool(2);
  const int limits = c->inputLimits;
  // Dragging the hand right and down shows lower inputs and higher outputs.
  Drag({PlotPoint(100, 100), PlotPoint(130, 80)});
  EXPECT_EQ(c->getInputOffset(), 66);
  EXPECT_EQ(c->getOutputOffset(), 116);
  EXPECT_EQ(c->inputLimits, limits + 1);
  Drag({PlotPoint(10, 10), PlotPoint(190, 190)});  // far beyond both ends
  EXPECT_EQ(c->getInputOffset(), 0);
  EXPECT_EQ(c->getOutputOffset(), 0);
  Drag({PlotPoint(190, 190), PlotPoint(-20, -20)});
  EXPECT_EQ(c->getInputOffset(), 383 - 191);
  EXPECT_EQ(c->getOutputOffset(), 383 - 191);
  EXPECT_EQ(Pixel(kX0 + 100, kY0 - 100), kBlack);  // the diagonal again
  EXPECT_EQ(Pixel(kX0 + 100, kY0 - 150), kWhite);
}

TEST_F(CurveZoomTest, CurveBelowTheWindowIsInterruptedAtItsEdge) {
  auto c = MakeCurve(8);
  UPOINT dip[] = {{40000, 0}, {0, 64 << 8}, {0, 128 << 8}, {65280, 65280}, {0, 0}};
  c->setCurveHandles(dip);
  c->setCurrentTool(3);
  Click(PlotPoint(96, 100));  // one-to-one, output offset 37: the bottom is hidden
  ASSERT_GT(c->getOutputOffset(), 0);
  int bottomBlack = 0;
  for (short x = kX0; x <= kX0 + 191; ++x) bottomBlack += Pixel(x, kY0) == kBlack;
  EXPECT_LT(bottomBlack, 3);  // no run along the edge
}

}  // namespace curvezoom_test
