// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's web-style controls: text-like menus and tool
// buttons that turn blue and underlined while the mouse is over them, the
// small triangle of the menus, and the click that pops a preset menu up.
#include <glimmerset/SettingsWindow.h>

#include "BodyCalls.h"
#include "SettingWindowRecord.h"

#include <toolbox/Menus.h>

namespace {

using R = SettingWindowRecord;

constexpr SInt16 kWebTextSize = 11;
constexpr SInt16 kUnderline = 4;
// The three colours need different blue values, here 30000, 65535 and 0, because the redraw test
// in WMSWDrawWebStyleControl compares blue and nothing else.
constexpr RGBColor kInactiveColor{30000, 30000, 30000};
constexpr RGBColor kHoverColor{0, 0, 65535};
constexpr RGBColor kPlainColor{0, 0, 0};
constexpr SInt16 kFlushRight = -1;
constexpr SInt16 kTriangleDown = 2;

// Both tables hold member pointers, so they stay valid while the window record comes and goes.
// Being listed here rather than in kWebButtons is what gives a control its triangle.
constexpr ControlRef R::*kWebMenus[] = {&R::rulerUnitMenu, &R::scanFrameMenu, &R::scalingMenu, &R::outputMenu};
constexpr ControlRef R::*kWebButtons[] = {
    &R::densityRangeButton,  &R::whiteBlackPointsButton,    &R::toneCurveButton,    &R::brightnessContrastButton,
    &R::colorCorrectionButton, &R::filterButton,            &R::descreenButton,     &R::filmTypeButton,
    &R::thresholdButton,     &R::lchWhiteBlackPointsButton, &R::lchGradationButton, &R::lchColorCastButton,
    &R::lchSaturationButton, &R::selectiveColorButton,      &R::lchToneCurveButton};

// The preset menus behind the three text menus.
struct PresetMenu {
  ControlRef R::*control;
  MenuID menu;
};
// rulerUnitMenu has no entry, so WMSWHandleWebStyleControlClick finds no menu for it and pops
// nothing up.
constexpr PresetMenu kPresetMenus[] = {
    {&R::scanFrameMenu, 16157}, {&R::scalingMenu, 16156}, {&R::outputMenu, 16158}};

}  // namespace

// Draws with the current port's pen and colour, which the caller sets. Direction 1 points right;
// other values point down. For h = 10 and v = 20 the downward form fills row 17 from 10 to 14, row
// 18 from 11 to 13 and row 19 at 12.
void drawSmallTriangle(SInt16 h, SInt16 v, SInt16 direction) {
  const SInt16 top = SInt16(v - 3);
  if (direction == 1) {
    MoveTo(h, top);
    LineTo(h, SInt16(top + 2));
    MoveTo(SInt16(h + 1), SInt16(top + 1));
    LineTo(SInt16(h + 1), SInt16(top + 1));
    return;
  }
  MoveTo(h, top);
  LineTo(SInt16(h + 4), top);
  MoveTo(SInt16(h + 1), SInt16(top + 1));
  LineTo(SInt16(h + 3), SInt16(top + 1));
  MoveTo(SInt16(h + 2), SInt16(top + 2));
  LineTo(SInt16(h + 2), SInt16(top + 2));
}

SInt16 WMSWDrawWebStyleControl(ControlRef control, SInt16 hovered, SInt16 withTriangle, SInt16 justification) {
  if (!control || !gSettingWindow || !gSettingWindow->window) return 1;
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(gSettingWindow->window);
  RGBColor savedFore;
  GetForeColor(&savedFore);
  ControlFontStyleRec style{};
  style.flags = kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask | kControlUseForeColorMask |
                kControlUseJustMask;
  style.font = GetPortTextFont(GetWindowPort(gSettingWindow->window));
  style.size = kWebTextSize;
  style.just = justification;
  // An inactive control ignores the mouse: it stays grey and without underline even when hovered
  // is set.
  const bool active = IsControlActive(control);
  style.style = active && hovered ? kUnderline : 0;
  style.foreColor = !active ? kInactiveColor : hovered ? kHoverColor : kPlainColor;
  // Zeroed first, so a control that reports no style counts as plain black.
  ControlFontStyleRec present{};
  GetControlData(control, 0, kControlFontStyleTag, sizeof present, &present, nullptr);
  // Only a change of colour is drawn, so a resting mouse costs nothing.
  if (present.foreColor.blue != style.foreColor.blue) {
    SetControlFontStyle(control, &style);
    Rect bounds{};
    GetControlBounds(control, &bounds);
    // Draw1Control shows the new look at once; the invalidated rectangle is painted again with the
    // next update.
    InvalWindowRect(gSettingWindow->window, &bounds);
    Draw1Control(control);
    if (withTriangle) {
      RGBForeColor(&style.foreColor);
      // The triangle starts at bounds.right, just outside the control's rectangle, so drawing the
      // control does not paint it.
      drawSmallTriangle(bounds.right, bounds.bottom, kTriangleDown);
    }
  }
  // The colour belongs to the settings window's port, so it is put back before SetPort leaves that
  // port.
  RGBForeColor(&savedFore);
  SetPort(saved);
  return 1;
}

SInt16 WMSWDrawWebStyleControl(ControlRef control, SInt16 hovered, SInt16 withTriangle) {
  return WMSWDrawWebStyleControl(control, hovered, withTriangle, kFlushRight);
}

SInt16 WMSWHandleWebStyleControlIdle() {
  if (!gSettingWindow || !gSettingWindow->window) return 1;
  GrafPtr saved;
  GetPort(&saved);
  // GetMouse answers in the current port's coordinates, so the port must be set before the mouse
  // is compared with control bounds.
  SetPortWindowPort(gSettingWindow->window);
  Point mouse{};
  GetMouse(&mouse);
  const auto over = [&mouse](ControlRef c) {
    Rect r{};
    GetControlBounds(c, &r);
    return SInt16(PtInRect(mouse, &r) ? 1 : 0);
  };
  for (ControlRef R::*f : kWebMenus)
    if (ControlRef c = gSettingWindow->*f) WMSWDrawWebStyleControl(c, over(c), 1);
  for (ControlRef R::*f : kWebButtons)
    if (ControlRef c = gSettingWindow->*f) WMSWDrawWebStyleControl(c, over(c), 0);
  SetPort(saved);
  return 1;
}

// Returns 0 when there is no control or window record, or the control is inactive. Otherwise it
// returns 1, even if no menu belongs to the control or nothing was chosen.
SInt16 WMSWHandleWebStyleControlClick(UISB** job, ControlRef control) {
  if (!control || !gSettingWindow || !IsControlActive(control)) return 0;
  MenuRef menu = nullptr;
  for (const PresetMenu& p : kPresetMenus)
    if (gSettingWindow->*p.control == control) menu = GetMenuHandle(p.menu);
  if (!menu) return 1;
  Rect bounds{};
  GetControlBounds(control, &bounds);
  // A Point holds v before h, hence top before left.
  Point corner{bounds.top, bounds.left};
  GrafPtr saved;
  GetPort(&saved);
  // LocalToGlobal converts from the current port, so the control's own window must be current
  // here.
  SetPortWindowPort(GetControlOwner(control));
  LocalToGlobal(&corner);
  SetPort(saved);
  // The low word is the item and the high word the menu ID; item 3 of menu 16157 gives 3 here.
  // Zero means nothing was chosen.
  const SInt16 item = SInt16(PopUpMenuSelect(menu, corner.v, corner.h, 0) & 0xFFFF);
  if (item) BodyCall(&WindowBodies::HandleGeneralMenuSwitch, job, control, item);
  return 1;
}
