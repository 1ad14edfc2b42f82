// The least each set-up step of other units of the settings window does.
#include "SettingWindowSteps.h"

#include "WindowRecords.h"

#include <servicore/UISB.h>

namespace {

using R = SettingWindowRecord;
constexpr SInt16 kStepTextSize = 11;
constexpr SInt16 kRowHeight = 20;

struct StepToolRow {
  ControlRef R::*button;
  ControlRef R::*menu;
};

// The rows of each tool mode, top to bottom.
constexpr StepToolRow kClassicRows[] = {
    {&R::densityRangeButton, &R::densityRangeMenu},         {&R::whiteBlackPointsButton, &R::whiteBlackPointsMenu},
    {&R::toneCurveButton, &R::toneCurveMenu},               {&R::brightnessContrastButton, &R::brightnessContrastMenu},
    {&R::colorCorrectionButton, &R::colorCorrectionMenu},   {&R::filterButton, &R::filterMenu},
    {&R::descreenButton, &R::descreenMenu}};
constexpr StepToolRow kLCHRows[] = {
    {&R::densityRangeButton, &R::densityRangeMenu},     {&R::lchWhiteBlackPointsButton, &R::lchWhiteBlackPointsMenu},
    {&R::lchToneCurveButton, &R::lchToneCurveMenu},     {&R::lchGradationButton, &R::lchGradationMenu},
    {&R::lchColorCastButton, &R::lchColorCastMenu},     {&R::lchSaturationButton, &R::lchSaturationMenu},
    {&R::selectiveColorButton, &R::selectiveColorMenu}, {&R::filterButton, &R::filterMenu},
    {&R::descreenButton, &R::descreenMenu}};
// Rows of the other mode that this one does not show.
constexpr ControlRef R::*kClassicOnly[] = {&R::whiteBlackPointsButton,   &R::whiteBlackPointsMenu,
                                            &R::toneCurveButton,          &R::toneCurveMenu,
                                            &R::brightnessContrastButton, &R::brightnessContrastMenu,
                                            &R::colorCorrectionButton,    &R::colorCorrectionMenu};
constexpr ControlRef R::*kLCHOnly[] = {&R::lchWhiteBlackPointsButton, &R::lchWhiteBlackPointsMenu,
                                        &R::lchToneCurveButton,        &R::lchToneCurveMenu,
                                        &R::lchGradationButton,        &R::lchGradationMenu,
                                        &R::lchColorCastButton,        &R::lchColorCastMenu,
                                        &R::lchSaturationButton,       &R::lchSaturationMenu,
                                        &R::selectiveColorButton,      &R::selectiveColorMenu};

Rect BoundsOf(ControlRef c) {
  Rect r{};
  if (c) GetControlBounds(c, &r);
  return r;
}

void Place(ControlRef c, SInt16 top, SInt16 rowTop) {
  if (!c) return;
  const Rect r = BoundsOf(c);
  MoveControl(c, r.left, SInt16(top + (r.top - rowTop)));
  ShowControl(c);
}

}  // namespace

void WMSWInitIcons() {}

ControlRef WMSWSetupFrameLockButton(SInt16 id, SInt16 state, IconRef* icon) {
  if (!gSettingWindow) return nullptr;
  ControlRef c = GetNewControl(id, gSettingWindow->window);
  if (!c) return nullptr;
  SetControlValue(c, state);
  if (icon && *icon) {
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = *icon;
    SetControlData(c, 0, kControlBevelButtonContentTag, sizeof content, &content);
  }
  return c;
}

SInt16 WMSWUISBToRotateMenu(const UISB* job) { return job ? SInt16((job->s16(uisb::kRotation) & 0x3) + 1) : SInt16(1); }

ControlRef WMSWSetupRotateMenuButton(SInt16 item) {
  if (!gSettingWindow) return nullptr;
  ControlRef c = GetNewControl(157, gSettingWindow->window);
  if (c) SetControlValue(c, item);
  return c;
}

void SWBuildFilterMenu() {}

void WMSWSetUpControlFlags() {
  if (!gSettingWindow || !gSettingWindow->window) return;
  UInt16 count = 0;
  ControlRef root = gSettingWindow->rootControl;
  if (!root || CountSubControls(root, &count) != noErr) return;
  for (UInt16 i = 1; i <= count; ++i) {
    ControlRef c = nullptr;
    if (GetIndexedSubControl(root, i, &c) != noErr || !c) continue;
    ControlFontStyleRec style{};
    style.flags = kControlUseFontMask | kControlUseSizeMask;
    style.font = GetPortTextFont(GetWindowPort(gSettingWindow->window));
    style.size = kStepTextSize;
    SetControlFontStyle(c, &style);
  }
}

void SWAdjustAICControlsForColorSpace(SInt16 toolMode) {
  if (!gSettingWindow) return;
  R& w = *gSettingWindow;
  const bool lch = toolMode == 1;
  const auto hide = [&](auto& list) {
    for (ControlRef R::*f : list)
      if (w.*f) HideControl(w.*f);
  };
  lch ? hide(kClassicOnly) : hide(kLCHOnly);
  const SInt16 firstTop = BoundsOf(w.densityRangeButton).top;
  SInt16 row = 0;
  const auto place = [&](auto& rows) {
    for (const StepToolRow& r : rows) {
      const SInt16 rowTop = BoundsOf(w.*r.button).top;
      Place(w.*r.menu, SInt16(firstTop + kRowHeight * row), rowTop);
      Place(w.*r.button, SInt16(firstTop + kRowHeight * row), rowTop);
      ++row;
    }
  };
  lch ? place(kLCHRows) : place(kClassicRows);
}

void ExpandCollapseSettingWindowByUIPB() {}

