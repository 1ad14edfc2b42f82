// SPDX-License-Identifier: GPL-3.0-or-later
// Text and colour of the settings window's controls, the swap of a locked
// size's field, and the web-style menus and tool buttons under the mouse.
#include "SettingWindowDriving.h"

#include <toolbox/Menus.h>

#include <string>

namespace wmtest {
namespace {

using SettingControlTextTest = SettingWindowTest;

// The record starts zeroed, so a control that fails to answer reads as no flags, black and plain
// instead of leftover stack bytes.
ControlFontStyleRec StyleOf(ControlRef c) {
  ControlFontStyleRec style{};
  GetControlData(c, 0, kControlFontStyleTag, sizeof style, &style, nullptr);
  return style;
}

// Control bounds are local to the window while the mouse is placed in global coordinates, so the
// middle is converted through the window that owns the control.
Point Centre(ControlRef c) {
  Rect r{};
  GetControlBounds(c, &r);
  return TBUITestLocalToGlobal(GetControlOwner(c), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
}

// GetWindowRegion fills a region the caller supplies, so one is made and disposed of for each
// call; the answer is taken before the disposal.
bool UpdatePending(WindowRef w) {
  RgnHandle update = NewRgn();
  GetWindowRegion(w, kWindowUpdateRgn, update);
  const bool pending = !EmptyRgn(update);
  DisposeRgn(update);
  return pending;
}

TEST_F(SettingControlTextTest, ReadingALongTextAnswersItsFullLength) {
  Open(0);
  const char text[] = "123456789012345678";
  WMSWSetControlEditText(gSettingWindow->frameWidthEdit, text, 18);
  // The limit of 5 counts characters and the sixth byte holds the terminator. The result is the
  // length of the whole text, 18, so a caller can tell that "12345" was cut.
  char out[6];
  EXPECT_EQ(WMSWGetControlEditText(gSettingWindow->frameWidthEdit, out, 5), 18);
  EXPECT_STREQ(out, "12345");
  WMSWSetControlStatText(gSettingWindow->jobSizeText, "abc", 3);
  EXPECT_EQ(WMSWGetControlStatText(gSettingWindow->jobSizeText, out, 5), 3);
  EXPECT_STREQ(out, "abc");
}

TEST_F(SettingControlTextTest, ALockedSizeShowsItsStaticTwinCutToFifteen) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  WMSWSetControlEditText(w.frameWidthEdit, "123456789012345678", 18);
  // The first argument is the address of the field pointer, because the swap repoints it as well
  // as hiding one control and showing the other. Code that goes through frameWidthField then
  // reaches the control on show.
  WMSWEditToStatTextControl(&w.frameWidthField, w.frameWidthEdit, w.frameWidthText);
  EXPECT_EQ(w.frameWidthField, w.frameWidthText);
  EXPECT_FALSE(IsControlVisible(w.frameWidthEdit));
  EXPECT_TRUE(IsControlVisible(w.frameWidthText));
  char out[32];
  // The buffer has room for all 18 characters, so the 15 comes from the swap and not from a short
  // read.
  EXPECT_EQ(WMSWGetControlStatText(w.frameWidthText, out, 31), 15);
  WMSWStatToEditTextControl(&w.frameWidthField, w.frameWidthText, w.frameWidthEdit);
  EXPECT_EQ(w.frameWidthField, w.frameWidthEdit);
  EXPECT_TRUE(IsControlVisible(w.frameWidthEdit));
  EXPECT_FALSE(IsControlVisible(w.frameWidthText));
}

TEST_F(SettingControlTextTest, ColoursChangeOnlyWhenOneIsGiven) {
  Open(0);
  ControlRef field = gSettingWindow->scalingEdit;
  const ControlFontStyleRec before = StyleOf(field);
  WMSWSetControlColor(field, nullptr, nullptr);
  EXPECT_EQ(StyleOf(field).flags, before.flags);
  // Only the foreground is given, so only its flag may appear; the null background must not set
  // the other one.
  WMSWSetControlColor(field, &gBadValueColor, nullptr);
  const ControlFontStyleRec red = StyleOf(field);
  EXPECT_TRUE(red.flags & kControlUseForeColorMask);
  EXPECT_FALSE(red.flags & kControlUseBackColorMask);
  EXPECT_EQ(red.foreColor.red, 65535);
  EXPECT_EQ(red.size, 11);
  SInt16 font = 0, size = 0;
  // The size is read a second way, through the font lookup, which must agree with the 11 in the
  // style record.
  WMSWGetFontForControl(field, &font, &size);
  EXPECT_EQ(size, 11);
}

TEST_F(SettingControlTextTest, ToolButtonsTurnBlueUnderTheMouseAndRestingRedrawsNothing) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  // Deactivated before the first idle pass, so that pass has a hovered, a resting and an inactive
  // button to colour at once.
  DeactivateControl(w.filterButton);
  TBUITestMouseHoverGlobal(Centre(w.toneCurveButton));
  Route();
  WMSWHandleWebStyleControlIdle();
  EXPECT_EQ(StyleOf(w.toneCurveButton).foreColor.blue, 65535);
  EXPECT_EQ(StyleOf(w.toneCurveButton).style, 4) << "underlined";
  EXPECT_EQ(StyleOf(w.densityRangeButton).foreColor.blue, 0);
  EXPECT_EQ(StyleOf(w.filterButton).foreColor.blue, 30000) << "inactive: grey";
  Save("settings_window_hover");
  Rect all{};
  GetWindowPortBounds(w.window, &all);
  // The hover has just restyled a button and may have asked for a redraw. Validating the whole
  // port empties the update region, so anything pending after the next idle call was added by that
  // call.
  ValidWindowRect(w.window, &all);
  WMSWHandleWebStyleControlIdle();
  EXPECT_FALSE(UpdatePending(w.window)) << "a resting mouse costs nothing";
  // Moving on to an inactive button must still undo the last one: the tone curve button loses both
  // its blue and its underline.
  TBUITestMouseHoverGlobal(Centre(w.filterButton));
  Route();
  WMSWHandleWebStyleControlIdle();
  EXPECT_EQ(StyleOf(w.filterButton).foreColor.blue, 30000) << "inactive stays grey under the mouse";
  EXPECT_EQ(StyleOf(w.toneCurveButton).foreColor.blue, 0);
  EXPECT_EQ(StyleOf(w.toneCurveButton).style, 0);
}

// A field's outset bounds turned into the box of its label: the label ends
// two pixels short of the field, keeps four pixels of room left of its text
// (or starts four pixels in from the port's left without a width), and is
// one line high, centred with the halved sum rounded toward zero.
TEST_F(SettingControlTextTest, TheLabelBoxSitsLeftOfItsField) {
  struct Case {
    const char* name;
    Rect field;
    SInt16 lineHeight, labelWidth;
    Rect label;
  };
  // Rects run top, left, bottom, right. In the first case the right edge is 100 - 2 = 98, the left
  // 98 - 40 - 4 = 54 and the top (10 + 30 - 12) / 2 = 14. With a line height of 13 the half of 27
  // becomes 13, and the bottom 13 + 13 = 26.
  const Case cases[] = {
      {"a label 40 wide", {10, 100, 30, 160}, 12, 40, {14, 54, 26, 98}},
      {"no label width", {10, 100, 30, 160}, 12, 0, {14, 4, 26, 98}},
      {"an odd line height", {10, 100, 30, 160}, 13, 40, {13, 54, 26, 98}},
  };
  Open(0);
  // The case without a label width measures from the current port's left edge, so the settings
  // window's port has to be current.
  SetPortWindowPort(gSettingWindow->window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = c.field;
    AdjustSettingWindowTextBox(&r, c.lineHeight, c.labelWidth);
    EXPECT_EQ(r.top, c.label.top);
    EXPECT_EQ(r.left, c.label.left);
    EXPECT_EQ(r.bottom, c.label.bottom);
    EXPECT_EQ(r.right, c.label.right);
  }
}

TEST_F(SettingControlTextTest, PresetMenusPopUpOnlyWhileActive) {
  Open(0);
  SettingWindowRecord& w = *gSettingWindow;
  // A lambda without captures can still reach a static local. It outlives the test, so it is
  // emptied before use.
  static std::vector<SInt16> chosen;
  chosen.clear();
  GetWindowBodies().HandleGeneralMenuSwitch = [](UISB**, ControlRef, SInt16 item) { chosen.push_back(item); };
  DeactivateControl(w.scalingMenu);
  // The inactive menu answers 0 and the active one answers 1 even when no item is picked, so the
  // result tells whether the click was taken, not whether something was chosen.
  EXPECT_EQ(WMSWHandleWebStyleControlClick(nullptr, w.scalingMenu), 0);
  ActivateControl(w.scalingMenu);
  // The window manager's menu set-up inserts the preset menus.
  InsertMenu(GetMenu(16156), kInsertHierarchicalMenu);
  ASSERT_NE(GetMenuHandle(16156), nullptr);
  // Pressed on the menu and released far away: nothing chosen.
  TBUITestDragGlobal(Centre(w.scalingMenu), Point{5, 5});
  EventRecord down;
  // Only the mouse-down is taken off the queue. The drag and the release stay there for the menu
  // tracking inside the click call.
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(WMSWHandleWebStyleControlClick(nullptr, w.scalingMenu), 1);
  EXPECT_TRUE(chosen.empty());
  // Released on the third preset: the general menus get it.
  Rect bounds{};
  GetControlBounds(w.scalingMenu, &bounds);
  // The item's rectangle is worked out from the menu's global top left corner, passed with the
  // vertical coordinate first.
  const Point corner = TBUITestLocalToGlobal(w.window, Point{bounds.top, bounds.left});
  Rect item{};
  TBGetPopUpMenuItemRect(GetMenuHandle(16156), corner.v, corner.h, 0, 3, &item);
  const Point on{SInt16((item.top + item.bottom) / 2), SInt16((item.left + item.right) / 2)};
  TBUITestMouseDownGlobal(Centre(w.scalingMenu));
  TBUITestMouseMoveGlobal(on);
  TBUITestMouseUpGlobal(on);
  ASSERT_TRUE(WaitNextEvent(mDownMask, &down, 0, nullptr));
  EXPECT_EQ(WMSWHandleWebStyleControlClick(nullptr, w.scalingMenu), 1);
  EXPECT_EQ(chosen, std::vector<SInt16>{3});
}

}  // namespace
}  // namespace wmtest
