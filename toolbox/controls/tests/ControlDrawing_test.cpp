// The look of controls, checked by pixel, and a picture of every kind for a
// person to look at.
#include "ControlTestWindow.h"

#include <toolbox/QDOffscreen.h>

#include <string>

namespace {

using ctltest::kBlack;
using ctltest::kGrey;
using ctltest::kWhite;
using ctltest::PStr;

class ControlDrawingTest : public ctltest::ControlWindowTest {};

TEST_F(ControlDrawingTest, PushButtonStates) {
  ControlRef button = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  EXPECT_EQ(Pixel(60, 20), kBlack);  // top edge of the frame
  EXPECT_EQ(Pixel(90, 30), kWhite);  // face beside the title
  HiliteControl(button, kControlButtonPart);
  EXPECT_EQ(Pixel(90, 30), kBlack);
  HiliteControl(button, kControlNoPart);
  EXPECT_EQ(Pixel(90, 30), kWhite);
  DeactivateControl(button);
  EXPECT_EQ(Pixel(60, 20), kGrey);
  ActivateControl(button);

  // The default ring lies outside the bounds and goes away again.
  SetWindowDefaultButton(window_, button);
  EXPECT_EQ(Pixel(60, 17), kBlack);
  SetWindowDefaultButton(window_, nullptr);
  EXPECT_EQ(Pixel(60, 17), kWhite);

  HideControl(button);
  EXPECT_FALSE(Contains(Rect{16, 16, 44, 104}, kBlack));
}

// The mark sits at the left, vertically centred: here (64, 20)-(76, 32).
TEST_F(ControlDrawingTest, CheckBoxMarks) {
  ControlRef box = Make(checkBoxProc, Rect{60, 20, 80, 200}, "Sharpen", 0, 0, 2);
  const Rect inside{66, 22, 74, 30};
  EXPECT_FALSE(Contains(inside, kBlack));
  SetControlValue(box, kControlCheckBoxCheckedValue);
  EXPECT_EQ(Pixel(25, 69), kBlack);  // on the cross
  SetControlValue(box, kControlCheckBoxMixedValue);
  EXPECT_EQ(Pixel(25, 69), kBlack);  // on the dash
  EXPECT_EQ(Pixel(25, 67), kWhite);
}

TEST_F(ControlDrawingTest, RadioButtonDot) {
  ControlRef radio = Make(radioButProc, Rect{60, 20, 80, 200}, "Colour");
  EXPECT_EQ(Pixel(26, 70), kWhite);
  SetControlValue(radio, 1);
  EXPECT_EQ(Pixel(26, 70), kBlack);
}

TEST_F(ControlDrawingTest, ProgressBarFillsItsShare) {
  ControlRef bar = Make(kControlProgressBarProc, Rect{100, 20, 116, 220}, "", 50, 0, 100);
  const UInt32 fill = 0x3366CC;
  EXPECT_EQ(Pixel(60, 108), fill);
  EXPECT_EQ(Pixel(180, 108), kWhite);
  SetControlValue(bar, 100);
  EXPECT_EQ(Pixel(180, 108), fill);

  // Indeterminate: bands of 8 pixels that move 2 pixels each idle turn.
  Boolean indeterminate = true;
  SetControlData(bar, 0, kControlProgressBarIndeterminateTag, 1, &indeterminate);
  EXPECT_EQ(Pixel(21, 108), fill);
  EXPECT_EQ(Pixel(29, 108), kWhite);
  IdleControls(window_);
  EXPECT_EQ(Pixel(27, 108), kWhite);
  EXPECT_EQ(Pixel(21, 108), fill);
}

TEST_F(ControlDrawingTest, TextColoursFollowTheFontStyle) {
  ControlRef text = Make(kControlStaticTextProc, Rect{20, 20, 40, 200});
  SetControlData(text, 0, kControlStaticTextTextTag, 5, "Ready");
  ControlFontStyleRec red{kControlUseForeColorMask, 0, 0, 0, 0, 0, {0xFFFF, 0, 0}, {}};
  SetControlFontStyle(text, &red);
  EXPECT_TRUE(Contains(Rect{20, 20, 40, 60}, 0xFF0000));
  EXPECT_FALSE(Contains(Rect{20, 20, 40, 60}, kBlack));
}

TEST_F(ControlDrawingTest, EditTextShowsTheCaretOnlyWhenFocused) {
  ControlRef field = Make(kControlEditTextProc, Rect{20, 20, 40, 120});
  const Rect caret{24, 23, 36, 24};  // at offset 0, just inside the frame
  EXPECT_FALSE(Contains(caret, kBlack));
  SetKeyboardFocus(window_, field, kControlEditTextPart);
  EXPECT_TRUE(Contains(caret, kBlack));
  ClearKeyboardFocus(window_);
  EXPECT_FALSE(Contains(caret, kBlack));
}

TEST_F(ControlDrawingTest, EmbeddedControlsAreClippedToTheirEmbedder) {
  ControlRef group = Make(kControlGroupBoxTextTitleProc, Rect{20, 20, 100, 100}, "");
  ControlRef bar = Make(kControlProgressBarProc, Rect{40, 60, 56, 200}, "", 100, 0, 100);
  EXPECT_EQ(Pixel(150, 48), 0x3366CC);
  EmbedControl(bar, group);
  HideControl(bar);
  ShowControl(bar);
  EXPECT_EQ(Pixel(90, 48), 0x3366CC);
  // Outside the group the earlier drawing stays, new drawing does not reach.
  SetControlValue(bar, 0);
  EXPECT_EQ(Pixel(90, 48), kWhite);
  EXPECT_EQ(Pixel(150, 48), 0x3366CC);
}

// Every kind in one window, saved as a picture; read back at the window's size.
TEST_F(ControlDrawingTest, GallerySavedAsPicture) {
  ControlRef root = nullptr;
  CreateRootControl(window_, &root);
  ControlRef ok = Make(pushButProc, Rect{12, 300, 32, 400}, "OK");
  SetWindowDefaultButton(window_, ok);
  Make(pushButProc, Rect{44, 300, 64, 400}, "Cancel");
  ControlRef group = Make(kControlGroupBoxTextTitleProc, Rect{8, 8, 120, 280}, "Options");
  ControlRef check = Make(checkBoxProc, Rect{30, 20, 48, 200}, "Sharpen", 1);
  ControlRef radio1 = Make(radioButProc, Rect{52, 20, 70, 200}, "Colour", 1);
  ControlRef radio2 = Make(radioButProc, Rect{74, 20, 92, 200}, "Grey", 0);
  ControlRef arrows = Make(kControlLittleArrowsProc, Rect{30, 240, 52, 253}, "", 1, 0, 9);
  for (ControlRef c : {check, radio1, radio2, arrows}) EmbedControl(c, group);
  DeactivateControl(radio2);
  ControlRef label = Make(kControlStaticTextProc, Rect{130, 10, 146, 110});
  SetControlData(label, 0, kControlStaticTextTextTag, 11, "Resolution:");
  ControlRef field = Make(kControlEditTextProc, Rect{128, 112, 148, 180});
  SetControlData(field, 0, kControlEditTextTextTag, 3, "300");
  SetKeyboardFocus(window_, field, kControlFocusNextPart);
  MenuRef menu = NewMenu(320, PStr("Units"));
  AppendMenu(menu, PStr("pixels per inch;pixels per cm"));
  ControlRef popup = Make(kControlPopupButtonProc, Rect{128, 190, 148, 400}, "Units:", 0, 0, 50);
  SetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof(menu), &menu);
  Make(kControlSliderProc, Rect{160, 10, 180, 200}, "", 30, 0, 100);
  Make(scrollBarProc, Rect{160, 210, 176, 400}, "", 40, 0, 100);
  ControlRef bar = Make(kControlProgressBarProc, Rect{190, 10, 206, 200}, "", 65, 0, 100);
  ControlRef spinner = Make(kControlProgressBarProc, Rect{190, 210, 206, 400}, "", 0, 0, 100);
  Boolean indeterminate = true;
  SetControlData(spinner, 0, kControlProgressBarIndeterminateTag, 1, &indeterminate);
  Make(kControlBevelButtonNormalBevelProc, Rect{216, 10, 240, 90}, "Scan", 0, kControlBehaviorToggles, 0);
  ControlRef pressed =
      Make(kControlBevelButtonNormalBevelProc, Rect{216, 100, 240, 180}, "Zoom", 0, kControlBehaviorToggles, 0);
  SetControlValue(pressed, 1);
  ControlRef secret = Make(kControlEditTextPasswordProc, Rect{216, 190, 236, 300});
  SetControlData(secret, 0, kControlEditTextTextTag, 6, "secret");
  Draw1Control(bar);
  DrawControls(window_);

  std::string path = TBUITestPicturePath("controls_gallery");
  ASSERT_EQ(TBUITestSaveWindowPNG(window_, path.c_str()), noErr);
  CGrafPtr picture = nullptr;
  ASSERT_EQ(TBLoadPNG(path.c_str(), &picture), noErr);
  Rect structure, read;
  GetWindowBounds(window_, kWindowStructureRgn, &structure);
  GetPortBounds(picture, &read);
  EXPECT_EQ(read.right - read.left, structure.right - structure.left);
  EXPECT_EQ(read.bottom - read.top, structure.bottom - structure.top);
  DisposeGWorld(picture);
  DisposeControl(popup);
  DisposeMenu(menu);
}

}  // namespace
