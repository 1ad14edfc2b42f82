// SPDX-License-Identifier: GPL-3.0-or-later
// Horizontal and vertical indicators: ranges and conversions as tables, the
// icon drawn off screen, hit regions, scripted drags and a moved control.
#include "TestIcon.h"
#include "WidgetWindow.h"

#include <widgetry/AxisIndicators.h>

#include <toolbox/QuickDraw.h>

namespace axisindicators_test {

using widgettest::TestIcon;

constexpr UInt32 kRed = 0xFF0000u;

class AxisIndicatorsTest : public widgettest::WidgetWindowTest {};

// Counts the moves a drag reports.
template <class Base>
class Counting : public Base {
 public:
  void HandleIndicatorMoving() override { ++moves; }
  int moves = 0;
};

TEST_F(AxisIndicatorsTest, HorizontalRangeKeepsTheIconInside) {
  TestIcon icon(11, 8);
  QHIndicator h;
  ControlRef c = MakePane(Rect{30, 20, 38, 120}, kQFeatureTracking);
  h.LinkControl(c);
  ASSERT_EQ(h.Init(c, 1, icon.Handle(), 0, 100, 50), 1);
  short p, mn, mx;
  h.GetIndicatorUIInfo(&p, &mn, &mx);
  EXPECT_EQ(mn, 25);
  EXPECT_EQ(mx, 114);
  EXPECT_EQ(p, 70);
  EXPECT_EQ(Pixel(70, 31), kRed);  // drawn at once by Init
  // At the left end the icon covers x 20..30 of the window (its top-left
  // pixel transparent), at the right end 109..119.
  h.SetIndicatorValue(0, 1);
  EXPECT_EQ(Pixel(21, 31), kRed);
  EXPECT_EQ(Pixel(31, 31), Pixel(200, 200));
  EXPECT_NE(Pixel(20, 30), kRed);
  h.SetIndicatorValue(100, 1);
  EXPECT_EQ(Pixel(119, 31), kRed);
  EXPECT_EQ(Pixel(108, 31), Pixel(200, 200));

  TestIcon wide(101, 8);
  QHIndicator tooWide;
  ControlRef narrow = MakePane(Rect{50, 20, 58, 120}, kQFeatureTracking);
  tooWide.LinkControl(narrow);
  EXPECT_EQ(tooWide.Init(narrow, 2, wide.Handle(), 0, 100, 50), 0);
  Close();
}

TEST_F(AxisIndicatorsTest, VerticalConversionsAreInverted) {
  TestIcon icon(8, 10);
  QVIndicator v;
  ControlRef c = MakePane(Rect{40, 200, 140, 208}, kQFeatureTracking);
  v.LinkControl(c);
  ASSERT_EQ(v.Init(c, 1, icon.Handle(), 0, 100, 100), 1);
  short p, mn, mx;
  v.GetIndicatorUIInfo(&p, &mn, &mx);
  EXPECT_EQ(mn, 45);
  EXPECT_EQ(mx, 135);
  EXPECT_EQ(p, 45);
  EXPECT_NE(Pixel(203, 42), kRed);  // Init of a vertical indicator does not draw
  struct Case {
    short in, want;
  };
  for (Case k : {Case{100, 45}, Case{0, 135}, Case{50, 90}, Case{-5, 135}, Case{25, 112}})
    EXPECT_EQ(v.User2UIValue(k.in), k.want) << k.in;
  for (Case k : {Case{45, 100}, Case{135, 0}, Case{90, 50}, Case{140, 0}, Case{113, 24}})
    EXPECT_EQ(v.UI2UserValue(k.in), k.want) << k.in;
  Close();
}

TEST_F(AxisIndicatorsTest, DragKeepsTheGrabOffsetAndStopsAtTheEnd) {
  TestIcon icon(11, 8);
  Counting<QHIndicator> h;
  ControlRef c = MakePane(Rect{30, 20, 38, 120}, kQFeatureTracking);
  h.LinkControl(c);
  ASSERT_EQ(h.Init(c, 1, icon.Handle(), 0, 100, 0), 1);  // hot spot 25
  // Pressed 3 pixels right of the hot spot and dragged through 36, 44, 52
  // and 60: each turn applies the reading of the turn before, so the hot
  // spot follows to 33, 41 and 49 (the press itself moves nothing).
  TBUITestDrag(window_, Point{33, 28}, Point{33, 60}, 0, 4);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  short p;
  h.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 49);
  EXPECT_EQ(h.moves, 3);  // one per changed position, none at the release
  // Beyond the end the hot spot stops at 114.
  h.moves = 0;
  TBUITestDrag(window_, Point{33, 52}, Point{33, 300}, 0, 4);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  h.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 114);
  EXPECT_EQ(h.moves, 2);  // 111, then 114; the turn clamped again at 114 is silent
  EXPECT_EQ(h.GetIndicatorValue(), 100);
  // A press outside the icon does not drag.
  TBUITestDrag(window_, Point{33, 40}, Point{33, 80}, 0, 2);
  EXPECT_EQ(TrackNextPress(), 0);
  Close();
}

TEST_F(AxisIndicatorsTest, TransparentPixelHitsOnlyTheFromToIndicator) {
  TestIcon icon(8, 10);
  QVIndicator v;
  QFromToIndicator ft;
  ControlRef cv = MakePane(Rect{40, 200, 140, 208}, kQFeatureTracking);
  ControlRef cf = MakePane(Rect{40, 220, 140, 228}, kQFeatureTracking);
  v.LinkControl(cv);
  ft.LinkControl(cf);
  ASSERT_EQ(v.Init(cv, 1, icon.Handle(), 0, 100, 100), 1);
  ASSERT_EQ(ft.Init(cf, 2, icon.Handle(), 0, 100, 100), 1);
  // The icon's top-left pixel (x 200/220, y 40) is transparent.
  TBUITestDrag(window_, Point{40, 200}, Point{80, 200}, 0, 2);
  EXPECT_EQ(TrackNextPress(), 0);
  TBUITestDrag(window_, Point{40, 220}, Point{80, 220}, 0, 2);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  short p;
  ft.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 65);  // pressed 5 above the hot spot, last applied reading 60
  Close();
}

TEST_F(AxisIndicatorsTest, MovedControlShiftsTheRangeAndKeepsTheValue) {
  TestIcon icon(11, 8);
  QHIndicator h;
  ControlRef c = MakePane(Rect{30, 20, 38, 120}, kQFeatureTracking);
  h.LinkControl(c);
  ASSERT_EQ(h.Init(c, 1, icon.Handle(), 0, 100, 40), 1);
  short p0;
  h.GetIndicatorUIInfo(&p0, nullptr, nullptr);
  MoveControl(c, 35, 30);
  h.Draw(0);
  short p, mn, mx;
  h.GetIndicatorUIInfo(&p, &mn, &mx);
  EXPECT_EQ(mn, 40);
  EXPECT_EQ(mx, 129);
  EXPECT_EQ(p, p0 + 15);
  EXPECT_EQ(h.GetIndicatorValue(), 40);
  Close();
}

}  // namespace axisindicators_test
