// SPDX-License-Identifier: GPL-3.0-or-later
// The tool rows of each tool mode and the expanded or collapsed window.
#include "SettingWindowSteps.h"

#include "SettingWindowRecord.h"

#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Menus.h>
#include <toolbox/Windows.h>

namespace {

using R = SettingWindowRecord;
constexpr SInt16 kRowHeight = 24;
constexpr SInt16 kWindowWidth = 315, kBottomMargin = 38;

struct StepToolRow {
  ControlRef R::*button;
  ControlRef R::*menu;
};

// The rows under the density-range row, top to bottom, in each tool mode.
constexpr StepToolRow kClassicRows[] = {{&R::whiteBlackPointsButton, &R::whiteBlackPointsMenu},
                                        {&R::toneCurveButton, &R::toneCurveMenu},
                                        {&R::brightnessContrastButton, &R::brightnessContrastMenu},
                                        {&R::colorCorrectionButton, &R::colorCorrectionMenu},
                                        {&R::filterButton, &R::filterMenu},
                                        {&R::descreenButton, &R::descreenMenu}};
// A row's place in the list is its place on screen, one kRowHeight further down each time. Filter
// and descreen stand in both lists but not at the same height: 120 and 144 below the density row
// in classic mode, 168 and 192 here.
constexpr StepToolRow kLCHRows[] = {{&R::lchWhiteBlackPointsButton, &R::lchWhiteBlackPointsMenu},
                                    {&R::lchGradationButton, &R::lchGradationMenu},
                                    {&R::lchColorCastButton, &R::lchColorCastMenu},
                                    {&R::lchSaturationButton, &R::lchSaturationMenu},
                                    {&R::selectiveColorButton, &R::selectiveColorMenu},
                                    {&R::lchToneCurveButton, &R::lchToneCurveMenu},
                                    {&R::filterButton, &R::filterMenu},
                                    {&R::descreenButton, &R::descreenMenu}};
// The rows of one mode that the other does not show.
constexpr ControlRef R::*kClassicOnly[] = {&R::whiteBlackPointsButton,   &R::whiteBlackPointsMenu,
                                            &R::toneCurveButton,          &R::toneCurveMenu,
                                            &R::brightnessContrastButton, &R::brightnessContrastMenu,
                                            &R::colorCorrectionButton,    &R::colorCorrectionMenu,
                                            &R::thresholdButton};
constexpr ControlRef R::*kLCHOnly[] = {&R::lchWhiteBlackPointsButton, &R::lchWhiteBlackPointsMenu,
                                        &R::lchToneCurveButton,        &R::lchToneCurveMenu,
                                        &R::lchGradationButton,        &R::lchGradationMenu,
                                        &R::lchColorCastButton,        &R::lchColorCastMenu,
                                        &R::lchSaturationButton,       &R::lchSaturationMenu,
                                        &R::selectiveColorButton,      &R::selectiveColorMenu};

// A null control gives an all-zero rectangle, so positions worked out from it count from 0 rather
// than fail.
Rect BoundsOf(ControlRef c) {
  Rect r{};
  if (c) GetControlBounds(c, &r);
  return r;
}

void PlaceAt(ControlRef c, SInt16 left, SInt16 top) {
  if (c) MoveControl(c, left, top);
}

void SetVisible(ControlRef c, bool visible) {
  if (!c) return;
  if (visible)
    ShowControl(c);
  else
    HideControl(c);
}

bool LCHMode() {
  const UIPB* pb = BaseGetUIPB();
  return pb && pb->s16(uipb::kAutoCorrectionMode) == 1;
}

}  // namespace

void SWAdjustAICControlsForColorSpace(SInt16 toolMode) {
  if (!gSettingWindow) return;
  R& w = *gSettingWindow;
  const bool lch = toolMode == 1;
  // The threshold button is hidden in both modes, by the second condition in classic mode. In LCH
  // mode the brightness controls are hidden here as well, and WMSWHiliteControls shows the ones it
  // needs for image types 0 and 1.
  for (ControlRef R::*f : kClassicOnly) SetVisible(w.*f, !lch && f != &R::thresholdButton);
  for (ControlRef R::*f : kLCHOnly) SetVisible(w.*f, lch);
  for (ControlRef c : {w.imageCategoryMenu, w.imageCategoryCaption})
    if (c) ActivateControl(c);
  const Rect a = BoundsOf(w.densityRangeButton), b = BoundsOf(w.densityRangeMenu);
  SInt16 offset = 0;
  const auto place = [&](auto& rows) {
    for (const StepToolRow& r : rows) {
      // Added before use, so the first listed row lies 24 below the density row, which itself is
      // not moved.
      offset = SInt16(offset + kRowHeight);
      PlaceAt(w.*r.button, a.left, SInt16(a.top + offset));
      PlaceAt(w.*r.menu, b.left, SInt16(b.top + offset));
      // Line art puts the threshold in the brightness row.
      if (r.button == &R::brightnessContrastButton) PlaceAt(w.thresholdButton, a.left, SInt16(a.top + offset));
    }
  };
  if (lch) {
    place(kLCHRows);
  } else {
    place(kClassicRows);
    if (MenuRef menu = GetMenuFromControl(w.lchToneCurveMenu)) EnableMenuItem(menu, 2);
  }
  const SInt16 below = lch ? 48 : 0;  // the LCH column is two rows longer
  // The distances are from the density row, the one fixed point. In classic mode the check box
  // ends up 197 below it; in LCH mode it is 245, clear of the last row at 192.
  PlaceAt(w.diceIcon, a.left, SInt16(a.top + 163 + below));
  PlaceAt(w.diceCaption, SInt16(a.left + 38), SInt16(a.top + 173 + below));
  PlaceAt(w.diceMenu, SInt16(b.left + 20), SInt16(b.top + 173 + below));
  PlaceAt(w.acrCheckBox, SInt16(a.left + 37), SInt16(a.top + 197 + below));
}

// Has to run after the rows are placed, because the expanded height is taken from where the
// restore check box now stands. A missing parameter block counts as expanded.
void ExpandCollapseSettingWindowByUIPB() {
  if (!gSettingWindow || !gSettingWindow->window) return;
  R& w = *gSettingWindow;
  const UIPB* pb = BaseGetUIPB();
  const bool collapsed = pb && pb->s16(uipb::kSettingsExpanded) != 0;  // nonzero: collapsed
  const bool lch = LCHMode();
  if (w.expandButton) SetControlValue(w.expandButton, collapsed ? 0 : 1);
  // Only the density row and the white and black points row are shown or hidden here; filter,
  // descreen and the others keep their visibility.
  for (ControlRef c : {w.densityRangeButton, w.densityRangeMenu, lch ? w.lchWhiteBlackPointsButton : w.whiteBlackPointsButton,
                       lch ? w.lchWhiteBlackPointsMenu : w.whiteBlackPointsMenu})
    SetVisible(c, !collapsed);
  // The bottom follows the last control shown: the restore check box when
  // expanded, the automatic-correction check box when collapsed.
  SInt16 resetTop = 0, separatorTop = 0;
  // With the check box at 60, the separator goes to 85, the reset button to 94 and the window
  // becomes 132 high.
  if (collapsed) {
    const SInt16 check = BoundsOf(w.autoCorrectionCheckBox).top;
    resetTop = SInt16(check + 34);
    separatorTop = SInt16(check + 25);
  } else {
    // In classic mode, with the check box 197 below the density row, the separator lies 219 below
    // it, the reset button 224 and the window's bottom edge 262.
    separatorTop = SInt16(BoundsOf(w.acrCheckBox).top + 22);
    resetTop = SInt16(separatorTop + 5);
  }
  const SInt16 height = SInt16(resetTop + kBottomMargin);
  PlaceAt(w.resetButton, BoundsOf(w.resetButton).left, resetTop);
  PlaceAt(w.bottomSeparator, BoundsOf(w.bottomSeparator).left, separatorTop);
  // Hidden while it is set up: nothing to redraw yet.
  SizeWindow(w.window, kWindowWidth, height, IsWindowVisible(w.window));
}

// The order matters: the first call puts the rows and the restore check box in place, the second
// reads that check box for the height, and WMSWHiliteControls follows because it may move the
// brightness row to the colour-cast row's new place and show controls the first call hid.
void SWToolModeLayout() {
  if (!gSettingWindow || !gSettingWindow->window) return;
  R& w = *gSettingWindow;
  SWAdjustAICControlsForColorSpace(LCHMode() ? 1 : 0);
  ExpandCollapseSettingWindowByUIPB();
  // The stored hiliteState carries a busy preview over to the new rows.
  WMSWHiliteControls(w.hiliteState, 2);
  Rect all{};
  GetWindowPortBounds(w.window, &all);
  InvalWindowRect(w.window, &all);
}
