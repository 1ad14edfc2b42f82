// SPDX-License-Identifier: GPL-3.0-or-later
// The saturation-curve screen in the tool dialog, used as a person does:
// the job's curve, method and band shown; menu picks and a drag on the
// curve written into the job; the read-outs following the pointer.
#include "LchScreenFixture.h"

namespace lchsatcurve_test {

using lchscreentest::kSatCurveTool;
enum : std::size_t { kMethod = 2344, kCurve = 2346, kRange = 2474 };

class LchSatCurveTest : public lchscreentest::LchScreenTest {
 protected:
  // A job curve of the points given (output, input), the rest zero.
  static void SetJobCurve(std::initializer_list<UPOINT> points) {
    std::size_t i = 0;
    for (const UPOINT& p : points) {
      Job()->set16(kCurve + 4 * i, p.output);
      Job()->set16(kCurve + 4 * i + 2, p.input);
      ++i;
    }
    for (; i < kMaxCurvePoints; ++i) Job()->set32(kCurve + 4 * i, 0);
  }
  SInt16 Open() { return LchScreenTest::Open(kSatCurveTool); }
  CurveObject* Editor() const { return ObjectAt<CurveObject>(7); }
  // The window point of a plot column and row of the curve editor.
  Point PlotPoint(int column, int row) const {
    const Rect r = Bounds(7);
    return Point{SInt16(r.bottom - 3 - row), SInt16(r.left + 2 + column)};
  }
};
TEST_F(LchSatCurveTest, ShowsTheJobsMethodBandAndCurve) {
  WithPreview(3);
  Job()->setS16(kMethod, 1);
  Job()->setS16(kRange, 2);
  SetJobCurve({{0, 0}, {40000, 32768}, {65280, 65280}});
  ASSERT_EQ(1, Open());
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(2))));
  EXPECT_EQ(3, GetControlValue(Item(ScreenItem(13))));
  ASSERT_NE(nullptr, Editor());
  EXPECT_EQ(3, Editor()->getHandleCount());
  EXPECT_EQ("", Text(4));
  EXPECT_EQ("", Text(6));
  Save("lch_saturation_curve");
}

TEST_F(LchSatCurveTest, OnlyColourJobsHaveTheScreen) {
  WithPreview(2);
  EXPECT_EQ(0, Open());
}

TEST_F(LchSatCurveTest, MenuPicksGoIntoTheJobAndTheSameItemAgainChangesNothing) {
  WithPreview(3);
  Job()->setS16(kMethod, 1);
  Job()->setS16(kRange, 0);
  SetJobCurve({{0, 0}, {65280, 65280}});
  ASSERT_EQ(1, Open());
  ChooseMenuItem(ScreenItem(13), 4);
  EXPECT_EQ(3, Job()->s16(kRange));
  ChooseMenuItem(ScreenItem(2), 2);
  EXPECT_EQ(2, Job()->s16(kMethod));
  EXPECT_EQ(2, Editor()->getCurveMethod());
  // Written behind the screen's back: a pick of what is already chosen
  // must not write the screen's record over it.
  Job()->setS16(kRange, 1);
  Job()->setS16(kMethod, 1);
  ChooseMenuItem(ScreenItem(13), 4);
  ChooseMenuItem(ScreenItem(2), 2);
  EXPECT_EQ(1, Job()->s16(kRange));
  EXPECT_EQ(1, Job()->s16(kMethod));
  Save("lch_saturation_curve_menus");
}

TEST_F(LchSatCurveTest, DraggingTheCurveWritesItsHandlesIntoTheJob) {
  WithPreview(3);
  Job()->setS16(kMethod, 1);
  SetJobCurve({{0, 0}, {65280, 65280}});
  ASSERT_EQ(1, Open());
  // Press on the straight curve at its middle and pull it up.
  Drag(PlotPoint(96, 96), PlotPoint(96, 150));
  EXPECT_EQ(0, Job()->u16(kCurve + 2));  // first input
  const UInt16 middleIn = Job()->u16(kCurve + 4 + 2), middleOut = Job()->u16(kCurve + 4);
  EXPECT_GT(middleIn, 20000);
  EXPECT_LT(middleIn, 45000);
  EXPECT_GT(middleOut, middleIn + 10000) << "the middle handle went up";
  EXPECT_EQ(65280, Job()->u16(kCurve + 8 + 2));
  EXPECT_EQ(3, Editor()->getHandleCount());
  Save("lch_saturation_curve_dragged");
}

TEST_F(LchSatCurveTest, TheReadoutsShowTheLevelsUnderThePointerAndBlankOutside) {
  WithPreview(3);
  Job()->setS16(kMethod, 1);
  SetJobCurve({{0, 0}, {65280, 65280}});
  ASSERT_EQ(1, Open());
  Hover(PlotPoint(96, 48));
  EXPECT_EQ(128, Editor()->getCurrentInput());
  EXPECT_EQ(64, Editor()->getCurrentOutput());
  EXPECT_EQ("50.2", Text(4));
  EXPECT_EQ("25.1", Text(6));
  Save("lch_saturation_curve_readout");
  Hover(PlotPoint(-30, 48));
  EXPECT_EQ("", Text(4));
  EXPECT_EQ("", Text(6));
}

TEST_F(LchSatCurveTest, MovingTheScreenMovesTheEditorsDrawing) {
  WithPreview(3);
  SetJobCurve({{0, 0}, {65280, 65280}});
  ASSERT_EQ(1, Open());
  Rect before{}, after{};
  GetControlBounds(Item(ScreenItem(7)), &before);
  Point offset{10, 20};  // down 10, right 20
  gAICDlgObj->SendCommandToScreen(qcmd_MoveScreen, &offset);
  GetControlBounds(Item(ScreenItem(7)), &after);
  EXPECT_EQ(before.left + 20, after.left);
  EXPECT_EQ(before.top + 10, after.top);
  Rect drawn{};
  Editor()->getItemRect(&drawn);
  EXPECT_TRUE(EqualRect(&after, &drawn));
}

}  // namespace lchsatcurve_test
