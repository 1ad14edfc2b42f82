// SPDX-License-Identifier: GPL-3.0-or-later
// The colour swatch: default colour, drawing, and one hook call per press.
#include "WidgetWindow.h"

#include <widgetry/ColorIconButton.h>

namespace coloriconbutton_test {

class Counting : public QColorIconButton {
 public:
  using QColorIconButton::QColorIconButton;
  // Replaces the hook without calling the base, so a press does nothing but count.
  void HandleIconClicked() override { ++clicks; }
  int clicks = 0;
};

class ColorIconButtonTest : public widgettest::WidgetWindowTest {};

TEST_F(ColorIconButtonTest, SwatchIsFramedAndFilled) {
  ControlRef c = MakePane(Rect{20, 20, 40, 50}, kQFeatureTracking | kQFeatureIdle);
  Counting b(c, 1);
  b.LinkControl(c);
  ASSERT_EQ(b.Init(nullptr), 1);
  RGBColor got{};
  ASSERT_EQ(b.GetIconColor(&got), 1);
  EXPECT_EQ(got.red, 0);
  EXPECT_EQ(got.green, 65535);
  EXPECT_EQ(got.blue, 0);
  EXPECT_EQ(b.GetIconColor(nullptr), 0);
  EXPECT_EQ(b.SetIconColor(nullptr, 1), 0);
  b.Draw(0);
  EXPECT_EQ(Pixel(20, 20), 0x000000u);
  // The control's right and bottom edges are exclusive, so the frame's last pixel is at 49, 39 and
  // the fill starts one pixel inside it.
  EXPECT_EQ(Pixel(49, 39), 0x000000u);
  EXPECT_EQ(Pixel(21, 21), 0x00FF00u);
  RGBColor blue{0, 0, 65535};
  // With 0 the new colour is stored but appears only at the next Draw.
  ASSERT_EQ(b.SetIconColor(&blue, 0), 1);
  EXPECT_EQ(Pixel(30, 30), 0x00FF00u) << "not redrawn";
  b.Draw(0);
  EXPECT_EQ(Pixel(30, 30), 0x0000FFu);
  // The button is local and gone before TearDown runs, so the window is closed here while the
  // button still exists.
  Close();
}

TEST_F(ColorIconButtonTest, PressCallsTheHookOnceEvenReleasedOutside) {
  ControlRef c = MakePane(Rect{20, 20, 40, 50}, kQFeatureTracking | kQFeatureIdle);
  Counting b(c, 1);
  b.LinkControl(c);
  b.Init(nullptr);
  // Released well outside the swatch: the release point does not cancel the click, and the moves
  // in between add none.
  TBUITestDrag(window_, Point{30, 30}, Point{150, 200}, 0, 4);
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(b.clicks, 1);
  Close();
}

}  // namespace coloriconbutton_test
