// SPDX-License-Identifier: GPL-3.0-or-later
// Indicator base: conversions between the user and pixel ranges as tables,
// refusals, the zero-size refusal at Init, and composing off screen.
#include "WidgetWindow.h"

#include <widgetry/IndicatorBase.h>

#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

namespace indicatorbase_test {

class IndicatorBaseTest : public widgettest::WidgetWindowTest {};

TEST_F(IndicatorBaseTest, ConversionsUseSinglePrecision) {
  QIndicatorBase base;
  ASSERT_EQ(base.SetBounds(0, 255), 1);
  ASSERT_EQ(base.SetIndicatorUIInfo(0, 0, 100, 0), 1);
  struct Case {
    short in, want;
  };
  const Case toUI[] = {{128, 50}, {1, 0}, {254, 100}, {-4, 0}, {300, 100}};
  for (const Case& c : toUI) EXPECT_EQ(base.User2UIValue(c.in), c.want) << c.in;
  const Case toUser[] = {{50, 128}, {1, 3}, {25, 64}, {99, 252}, {0, 0}, {100, 255}};
  for (const Case& c : toUser) EXPECT_EQ(base.UI2UserValue(c.in), c.want) << c.in;
  EXPECT_EQ(base.SetIndicatorValue(1, 0), 1);
  EXPECT_EQ(base.GetIndicatorValue(), 0);  // snapped to a pixel
}

TEST_F(IndicatorBaseTest, RefusedRangesChangeNothing) {
  QIndicatorBase base;
  EXPECT_EQ(base.SetBounds(10, 10), 0);
  short lo, hi;
  base.GetBounds(&lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 100);
  ASSERT_EQ(base.SetIndicatorUIInfo(15, 10, 110, 0), 1);
  const short refused[][3] = {{5, 10, 20}, {25, 10, 20}, {15, 20, 20}};
  for (const auto& r : refused) EXPECT_EQ(base.SetIndicatorUIInfo(r[0], r[1], r[2], 0), 0);
  short p, mn, mx;
  base.GetIndicatorUIInfo(&p, &mn, &mx);
  EXPECT_EQ(p, 15);
  EXPECT_EQ(mx, 110);
  EXPECT_EQ(base.SetIndicatorValue(150, 0), 100);
  base.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 110);
  EXPECT_EQ(base.SetIndicatorValue(50, 0), 50);
  base.GetIndicatorUIInfo(&p, nullptr, nullptr);
  EXPECT_EQ(p, 60);
}

TEST_F(IndicatorBaseTest, InitRefusesZeroSizeAndUnboundControls) {
  QIndicatorBase unbound;
  EXPECT_EQ(unbound.Init(), 0);
  QIndicatorBase flat;
  flat.LinkControl(MakePane(Rect{10, 10, 10, 80}, kQFeatureTracking));
  EXPECT_EQ(flat.Init(), 0);
  EXPECT_EQ(flat.GetOffScreenPort(), nullptr);
  Close();
}

// Paints its indicator as a black column at the hot spot.
class Column : public QIndicatorBase {
 public:
  void DrawIndicatorToOff(GWorldPtr world) override {
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    Rect r{0, SInt16(UIPosition() - ControlRect().left), SInt16(ControlRect().bottom - ControlRect().top),
           SInt16(UIPosition() - ControlRect().left + 2)};
    PaintRect(&r);
    SetGWorld(port, device);
  }
};

TEST_F(IndicatorBaseTest, DrawsThroughTheOffScreenWorld) {
  Column column;
  column.LinkControl(MakePane(Rect{20, 20, 30, 120}, kQFeatureTracking));
  ASSERT_EQ(column.Init(), 1);
  ASSERT_NE(column.GetOffScreenPort(), nullptr);
  ASSERT_EQ(column.SetIndicatorUIInfo(20, 20, 120, 0), 1);
  column.SetIndicatorValue(50, 1);  // hot spot at 70
  EXPECT_EQ(Pixel(70, 25), 0x000000u);
  EXPECT_EQ(Pixel(40, 25), Pixel(200, 200));  // the window's background elsewhere
  Close();
}

}  // namespace indicatorbase_test

namespace indicatorbase_test {

TEST(IndicatorIcon, OwnedIconsAreDisposedOfOnceAndOthersLeftAlone) {
  CIconHandle kept = TBNewCIcon(8, 8);
  CIconHandle first = TBNewCIcon(8, 8);
  CIconHandle second = TBNewCIcon(8, 8);
  ASSERT_TRUE(kept && first && second);
  {
    QIndicatorBase base;
    base.SetIndicatorCIcon(kept);
    base.SetIndicatorCIcon(nullptr);  // not owned: left to its creator
    EXPECT_EQ(base.IsClassDisposeIcnHdl(), 0);
    base.ClassDisposeIcnHdl(1);
    EXPECT_EQ(base.IsClassDisposeIcnHdl(), 1);
    base.SetIndicatorCIcon(first);
    EXPECT_EQ(base.SetIndicatorCIcon(second), 1);  // first disposed of here
    EXPECT_EQ(base.GetIndicatorCIcon(), second);
    base.Term();  // second disposed of here
    EXPECT_EQ(base.GetIndicatorCIcon(), nullptr);
    base.Term();  // nothing left to dispose of
  }
  // The sanitizer reports a leak if either owned icon survived, and a
  // double free if the destructor's Term disposed of one again.
  EXPECT_TRUE(IsHandleValid(reinterpret_cast<Handle>(kept)));
  DisposeCIcon(kept);
}

}  // namespace indicatorbase_test
