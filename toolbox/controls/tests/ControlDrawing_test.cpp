// SPDX-License-Identifier: GPL-3.0-or-later
// The look of controls, checked by pixel, and a picture of every kind for a
// person to look at.
#include "ControlTestWindow.h"

#include <toolbox/QDOffscreen.h>

#include <string>

namespace {

using ctltest::kBlack;
using ctltest::kWhite;
using ctltest::PStr;

constexpr UInt32 kBorder = 0xA0A0A0;    // outlines
constexpr UInt32 kAccent = 0x2E70E0;    // defaults, checks, fills
constexpr UInt32 kTrack = 0xD4D4D4;     // tracks; outlines of inactive controls
constexpr UInt32 kPressed = 0xD0D0D0;   // a pressed face

class ControlDrawingTest : public ctltest::ControlWindowTest {
 protected:
  // Pixels of r that satisfy test.
  template <typename Test>
  int CountIf(const Rect& r, Test test) const {
    int n = 0;
    for (SInt16 v = r.top; v < r.bottom; ++v) {
      for (SInt16 h = r.left; h < r.right; ++h) n += test(Pixel(h, v)) ? 1 : 0;
    }
    return n;
  }
  int CountOf(const Rect& r, UInt32 colour) const {
    return CountIf(r, [colour](UInt32 c) { return c == colour; });
  }
  static bool Light(UInt32 c) { return ((c >> 16) & 0xFF) >= 0xC0 && ((c >> 8) & 0xFF) >= 0xC0 && (c & 0xFF) >= 0xC0; }
  static int Area(const Rect& r) { return (r.right - r.left) * (r.bottom - r.top); }
};

TEST_F(ControlDrawingTest, PushButtonStates) {
  ControlRef button = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  EXPECT_EQ(Pixel(60, 20), kBorder);  // top edge of the outline
  const UInt32 face = Pixel(90, 30);  // beside the title: a light grey of the gradient
  EXPECT_TRUE(Light(face));
  EXPECT_NE(face, kWhite);
  EXPECT_GT(Pixel(90, 22) & 0xFF, Pixel(90, 37) & 0xFF);  // lighter at the top
  HiliteControl(button, kControlButtonPart);
  EXPECT_EQ(Pixel(90, 30), kPressed);
  HiliteControl(button, kControlNoPart);
  EXPECT_EQ(Pixel(90, 30), face);
  DeactivateControl(button);
  EXPECT_EQ(Pixel(60, 20), kTrack);
  ActivateControl(button);

  // The default button takes the accent, its soft ring lies outside the
  // bounds, and both go away again.
  SetWindowDefaultButton(window_, button);
  EXPECT_GT(Pixel(90, 30) & 0xFF, (Pixel(90, 30) >> 16) & 0xFF);  // blue
  EXPECT_NE(Pixel(60, 17), kWhite);
  SetWindowDefaultButton(window_, nullptr);
  EXPECT_EQ(Pixel(60, 17), kWhite);
  EXPECT_EQ(Pixel(90, 30), face);

  HideControl(button);
  const Rect area{16, 16, 44, 104};
  EXPECT_EQ(CountOf(area, kWhite), Area(area));
}

// The mark sits at the left, vertically centred: here (64, 20)-(76, 32).
TEST_F(ControlDrawingTest, CheckBoxMarks) {
  ControlRef box = Make(checkBoxProc, Rect{60, 20, 80, 200}, "Sharpen", 0, 0, 2);
  const Rect inside{66, 22, 74, 30};
  EXPECT_EQ(CountIf(inside, Light), Area(inside));  // an empty white box
  EXPECT_EQ(Pixel(20, 70), kBorder);                // its left edge
  SetControlValue(box, kControlCheckBoxCheckedValue);
  EXPECT_GT(CountOf(inside, kAccent), 0);  // filled with the accent...
  EXPECT_GT(CountIf(inside, Light), 0);    // ...and ticked in white
  EXPECT_EQ(Pixel(22, 74), kAccent);       // below the tick
  SetControlValue(box, kControlCheckBoxMixedValue);
  EXPECT_EQ(CountIf(Rect{66, 22, 68, 30}, Light), 0);  // above the dash
  EXPECT_GT(CountIf(Rect{69, 22, 71, 30}, Light), 0);  // on the dash
}

// A check box given its best bounds shows its whole title: the text's ink
// ends inside the bounds, clear of the right edge; a push button's best
// bounds are its own.
TEST_F(ControlDrawingTest, BestBoundsHoldTheWholeTitle) {
  for (const char* title : {"Shadow", "Highlight"}) {
    SCOPED_TRACE(title);
    ControlRef box = Make(checkBoxProc, Rect{60, 20, 80, 40}, title);
    Rect best{};
    SInt16 baseline = -1;
    ASSERT_EQ(GetBestControlRect(box, &best, &baseline), noErr);
    EXPECT_EQ(baseline, 0);
    EXPECT_EQ(best.left, 20);
    EXPECT_EQ(best.bottom - best.top, 20);
    SizeControl(box, SInt16(best.right - best.left), SInt16(best.bottom - best.top));
    Draw1Control(box);
    auto dark = [](UInt32 c) { return !Light(c); };
    EXPECT_GT(CountIf(Rect{60, SInt16(best.right - 12), 80, best.right}, dark), 0) << "no text near the right";
    EXPECT_EQ(CountIf(Rect{60, SInt16(best.right - 1), 80, best.right}, dark), 0) << "the title is cut";
    DisposeControl(box);
  }
  ControlRef button = Make(pushButProc, Rect{100, 20, 120, 60}, "A longer title than fits");
  Rect best{};
  ASSERT_EQ(GetBestControlRect(button, &best, nullptr), noErr);
  EXPECT_EQ(best.right, 60);
  EXPECT_EQ(GetBestControlRect(nullptr, &best, nullptr), errUnknownControl);
}

TEST_F(ControlDrawingTest, RadioButtonDot) {
  ControlRef radio = Make(radioButProc, Rect{60, 20, 80, 200}, "Colour");
  EXPECT_EQ(CountOf(Rect{64, 20, 76, 32}, kAccent), 0);
  EXPECT_EQ(Pixel(26, 70), kWhite);
  SetControlValue(radio, 1);
  EXPECT_EQ(Pixel(22, 70), kAccent);  // the ring
  EXPECT_EQ(Pixel(26, 70), kWhite);   // the dot in its middle
}

TEST_F(ControlDrawingTest, ProgressBarFillsItsShare) {
  ControlRef bar = Make(kControlProgressBarProc, Rect{100, 20, 116, 220}, "", 50, 0, 100);
  EXPECT_EQ(Pixel(60, 108), kAccent);
  EXPECT_EQ(Pixel(180, 108), kTrack);
  SetControlValue(bar, 100);
  EXPECT_EQ(Pixel(180, 108), kAccent);

  // Indeterminate: bands of 8 pixels that move 2 pixels each idle turn.
  Boolean indeterminate = true;
  SetControlData(bar, 0, kControlProgressBarIndeterminateTag, 1, &indeterminate);
  EXPECT_EQ(Pixel(21, 108), kAccent);
  EXPECT_EQ(Pixel(29, 108), kTrack);
  IdleControls(window_);
  EXPECT_EQ(Pixel(27, 108), kTrack);
  EXPECT_EQ(Pixel(21, 108), kAccent);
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
  EXPECT_EQ(Pixel(150, 48), kAccent);
  EmbedControl(bar, group);
  HideControl(bar);
  ShowControl(bar);
  EXPECT_EQ(Pixel(90, 48), kAccent);
  // Outside the group the earlier drawing stays, new drawing does not reach.
  SetControlValue(bar, 0);
  EXPECT_EQ(Pixel(90, 48), kTrack);
  EXPECT_EQ(Pixel(150, 48), kAccent);
}

// A pop-up's face shows as much of its item as fits left of the arrow's
// box: a number that fits is drawn whole, as a face with room to spare
// draws it; a longer name keeps its start and its end, so names that differ
// only at their end still look different.
TEST_F(ControlDrawingTest, PopupFacesShowTheirItemsEnd) {
  MenuRef menu = NewMenu(321, PStr("Faces"));
  AppendMenu(menu, PStr("1200;2400;Generic - Color Negative 100;Generic - Color Negative 400"));
  const Rect narrow{10, 10, 30, 68}, wide{40, 10, 60, 250}, film{70, 10, 90, 146}, other{100, 10, 120, 146};
  ControlRef popups[4] = {};
  for (ControlRef& c : popups) c = Make(kControlPopupButtonProc, narrow);
  SetControlBounds(popups[1], &wide);
  SetControlBounds(popups[2], &film);
  SetControlBounds(popups[3], &other);
  for (ControlRef c : popups) SetControlData(c, 0, kControlPopupButtonMenuHandleTag, sizeof(menu), &menu);
  auto differing = [this](const Rect& a, const Rect& b, SInt16 columns) {
    int n = 0;
    for (SInt16 v = 0; v < a.bottom - a.top; ++v)
      for (SInt16 h = 0; h < columns; ++h)
        n += Pixel(SInt16(a.left + h), SInt16(a.top + v)) != Pixel(SInt16(b.left + h), SInt16(b.top + v));
    return n;
  };
  for (SInt16 item : {1, 2}) {
    SCOPED_TRACE(item);
    SetControlValue(popups[0], item);
    SetControlValue(popups[1], item);
    DrawControls(window_);
    // Up to the narrow face's arrow box: its text and the frame's left part.
    EXPECT_EQ(differing(narrow, wide, SInt16(narrow.right - narrow.left - 16)), 0) << "the number drawn whole";
  }
  SetControlValue(popups[2], 3);
  SetControlValue(popups[3], 4);
  DrawControls(window_);
  EXPECT_GT(differing(film, other, SInt16(film.right - film.left - 16)), 0) << "the speeds tell the films apart";
  ASSERT_EQ(TBUITestSaveWindowPNG(window_, TBUITestPicturePath("controls_popup_faces").c_str()), noErr);
  for (ControlRef c : popups) DisposeControl(c);
  DisposeMenu(menu);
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
