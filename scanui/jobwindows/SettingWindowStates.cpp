// SPDX-License-Identifier: GPL-3.0-or-later
// Which controls of the settings window can be used: the busy state of the
// preview, the current job's image type, the tool mode, the material, the
// scanner model and the jobs edited together decide. Also the fonts,
// colours and justification the controls get once at set-up.
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsWindow.h>

#include "DustRemovalControls.h"
#include "SettingDustRemoval.h"
#include "FamilyLinks.h"
#include "HookTable.h"
#include "SettingWindowRecord.h"
#include "SettingWindowSteps.h"

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/QuickDraw.h>

#include <array>

namespace {
namespace swstate {

using R = SettingWindowRecord;
R& SW() { return *gSettingWindow; }

constexpr SInt16 kFontSize = 11;
// One more than kSelectiveColor, the last place, because both arrays in States have this size; a
// tool added to the enum has to raise it as well.
constexpr SInt16 kToolCount = 12;

// Tools by their place in the working tables.
enum : SInt16 {
  kDensity = 0,
  kWhiteBlack = 1,
  kToneCurve = 2,
  kBrightness = 3,
  kColorCorrection = 4,
  kFilter = 5,
  kDescreen = 6,
  kLchWhiteBlack = 7,
  kLchGradation = 8,
  kLchCast = 9,
  kLchSaturation = 10,
  kSelectiveColor = 11,
};

// The plan for one WMSWHiliteControls call. It starts from the busy state, the section functions
// only take tools away through off, and the button and menu tables are applied last. So no section
// can bring back a tool that the busy state switched off.
struct States {
  std::array<SInt16, kToolCount> toolEnabled{};
  std::array<SInt16, kToolCount> toolMenuState{};
  SInt16 sizeControlsEnabled = 1;
  SInt16 filmTypeEnabled = 1;
  // Swaps the activate bit for the deactivate bit and keeps the others, so a custom-item bit set
  // at the start survives. In mode 1, which starts with a custom-item value only, the deactivate
  // bit is added all the same.
  void off(SInt16 tool) {
    toolEnabled[tool] = 0;
    toolMenuState[tool] = SInt16((toolMenuState[tool] & ~kMenuActivate) | kMenuDeactivate);
  }
  template <std::size_t N>
  void off(const SInt16 (&tools)[N]) {
    for (SInt16 t : tools) off(t);
  }
};

void Show(ControlRef c, bool on) {
  if (!c) return;
  if (on)
    ShowControl(c);
  else
    HideControl(c);
}

// Dust removal off for a job that cannot use it (only grey and colour
// images can): the controls and the job's mode, so that a later change of
// type cannot bring the mode back unseen.
void ICEOff(UISB* job, SInt16 reason = kDustImageType) {
  SetDustRemovalControls(reason);
  job->setS16(uisb::kDustRemoval, 0);
}

// True when dust removal is refused. Jobs of different classes edited
// together only lose the controls: each can use dust removal on its own and
// keeps its mode. A descreened job cannot.
bool ICERefused(UISB* job) {
  // This test comes before the descreen one: with differing jobs, a descreened current job also
  // keeps its dust removal mode, because ICEOff is not reached.
  if (gMECB.swNotApplicable & kSWDigitalICE) {
    SetDustRemovalControls(kDustJobsDiffer);
    return true;
  }
  if (job->s16(uisb::kDescreen) == 0) return false;
  ICEOff(job, kDustDescreened);
  return true;
}

// The controls come on where the scanner cleans originals of the material;
// elsewhere the job keeps its mode for a scanner or material that can.
void ICEIfAllowed(UISB* job, SInt16 material) {
  // When nothing refuses, the job is not written; only the controls follow the reason found for
  // the material and the scanner model.
  if (!ICERefused(job)) SetDustRemovalControls(DustRemovalMaterialReason(material, GetCurrentModelCode()));
}

void CategoryOn(bool on) {
  R& w = SW();
  const bool active = on && !(gMECB.aicNotApplicable & kAICImageCategory);
  MySetControlState(w.imageCategoryCaption, active);
  MySetControlState(w.imageCategoryMenu, active);
}

// Works only after WMSWHiliteControls has activated the automatic-correction check box and the
// one-shot button, which it does before it calls a section; the other order would leave them on.
void CorrectionOff() {
  R& w = SW();
  for (ControlRef c : {w.acrCheckBox, w.autoCorrectionCheckBox, w.oneShotCorrectionButton}) MySetControlState(c, 0);
}

// Visibility and position are changed on the controls at once, while tool states are only noted in
// s for the tables to apply. The material matters for descreening in types 0 and 1 and for dust
// removal in types 2 and 3.
void LCHSection(States& s, UISB* job, SInt16 material) {
  R& w = SW();
  const SInt16 type = job->s16(uisb::kImageType);
  if (type == 0 || type == 1) {
    CategoryOn(false);
    ICEOff(job);
    CorrectionOff();
    Show(w.lchGradationButton, true);
    Show(w.lchGradationMenu, true);
    Show(w.lchColorCastButton, false);
    Show(w.lchColorCastMenu, false);
    // The brightness row takes the colour-cast row's place.
    const auto moveTo = [](ControlRef c, ControlRef place) {
      // Takes the place from the other control's present bounds. Hiding a control does not change
      // its bounds, so this works though the colour-cast row has just been hidden, but that row
      // must have been laid out before.
      if (!c || !place) return;
      Rect r{};
      GetControlBounds(place, &r);
      MoveControl(c, r.left, r.top);
    };
    moveTo(w.brightnessContrastMenu, w.lchColorCastMenu);
    moveTo(w.thresholdButton, w.lchColorCastButton);
    moveTo(w.brightnessContrastButton, w.lchColorCastButton);
    Show(type == 0 ? w.thresholdButton : w.brightnessContrastButton, true);
    Show(type == 0 ? w.brightnessContrastButton : w.thresholdButton, false);
    Show(w.brightnessContrastMenu, true);
    // kBrightness is left out of the list, so the row just shown stays usable unless the window is
    // busy or the jobs edited together rule it out. Descreening stays too when the material is 2.
    s.off({kDensity, kToneCurve, kFilter, kLchWhiteBlack, kLchGradation, kLchCast, kLchSaturation, kSelectiveColor});
    if (material != 2) s.off(kDescreen);
    return;
  }
  if (type <= 7) {
    CategoryOn(true);
    if (type == 2 || type == 3)
      ICEIfAllowed(job, material);
    else
      ICEOff(job);
    MySetControlState(w.acrCheckBox, type != 2);
    // Undoes what types 0 and 1 did to the rows. Visibility outlasts a call, so without this a
    // change from type 1 to type 3 would leave the brightness row lying over the colour-cast
    // place.
    for (ControlRef c : {w.lchColorCastButton, w.lchColorCastMenu, w.lchGradationButton, w.lchGradationMenu}) Show(c, true);
    for (ControlRef c : {w.brightnessContrastButton, w.thresholdButton, w.brightnessContrastMenu}) Show(c, false);
    if (type == 2) s.off({kToneCurve, kLchCast, kLchSaturation, kSelectiveColor});
    return;
  }
  CategoryOn(false);
  ICEOff(job);
  MySetControlState(w.acrCheckBox, 0);
  s.off({kDensity, kToneCurve, kFilter, kDescreen, kLchWhiteBlack, kLchGradation, kLchCast, kLchSaturation,
         kSelectiveColor});
}

// Unlike LCHSection this neither shows, hides nor moves a control; it switches controls on or off
// and strikes tools from s. The image category is off for every type.
void ClassicSection(States& s, UISB* job, SInt16 material) {
  R& w = SW();
  CategoryOn(false);
  const SInt16 type = job->s16(uisb::kImageType);
  switch (type) {
    case 0:
    case 1:
      ICEOff(job);
      CorrectionOff();
      s.off({kDensity, kWhiteBlack, kToneCurve, kColorCorrection, kFilter});
      if (material != 2) s.off(kDescreen);
      break;
    case 2:
      ICEIfAllowed(job, material);
      MySetControlState(w.acrCheckBox, 0);
      s.off(kColorCorrection);
      break;
    case 3:
      ICEIfAllowed(job, material);
      MySetControlState(w.acrCheckBox, 1);
      break;
    case 4:
    case 7:
      ICEOff(job);
      MySetControlState(w.acrCheckBox, 1);
      break;
    case 5:
    case 6:
      ICEOff(job);
      MySetControlState(w.acrCheckBox, 1);
      s.off({kBrightness, kColorCorrection});
      break;
    default:
      ICEOff(job);
      MySetControlState(w.acrCheckBox, 0);
      s.off({kDensity, kWhiteBlack, kToneCurve, kBrightness, kColorCorrection, kFilter, kDescreen});
      break;
  }
}

// Ties a control to its tool and to the bit in gMECB.aicNotApplicable that rules it out. As a
// pointer to a member, the control is read from the current record at each use.
struct ToolControl {
  ControlRef R::*control;
  SInt16 tool;
  UInt32 aic;
};

void ApplyButtons(const States& s, const ToolControl* rows, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const bool on = s.toolEnabled[rows[i].tool] == 1 && !(gMECB.aicNotApplicable & rows[i].aic);
    MySetControlState(SW().*rows[i].control, on);
  }
}

void ApplyMenus(const States& s, const ToolControl* rows, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    SInt16 state = s.toolMenuState[rows[i].tool];
    // Only a popup about to be activated is turned round here. A state that is already off, or one
    // from mode 1 that concerns the custom item alone, goes through unchanged.
    if ((state & kMenuActivate) && (gMECB.aicNotApplicable & rows[i].aic))
      state = SInt16((state & ~kMenuActivate) | kMenuDeactivate);
    MySetMenuState(SW().*rows[i].control, state);
  }
}

template <std::size_t N>
void Buttons(const States& s, const ToolControl (&rows)[N]) {
  ApplyButtons(s, rows, N);
}
template <std::size_t N>
void Menus(const States& s, const ToolControl (&rows)[N]) {
  ApplyMenus(s, rows, N);
}

// Brightness and threshold share the tool kBrightness and its bit, so they go on and off together;
// which of the two is seen is a matter of visibility.
constexpr ToolControl kLCHButtons[] = {
    {&R::densityRangeButton, kDensity, kAICDensityRange},
    {&R::lchWhiteBlackPointsButton, kLchWhiteBlack, kAICLCHWhiteBlackPoints},
    {&R::lchGradationButton, kLchGradation, kAICLCHGradation},
    {&R::lchColorCastButton, kLchCast, kAICLCHColorCast},
    {&R::lchSaturationButton, kLchSaturation, kAICLCHSaturation},
    {&R::selectiveColorButton, kSelectiveColor, kAICSelectiveColor},
    {&R::lchToneCurveButton, kToneCurve, kAICToneCurve},
    {&R::filterButton, kFilter, kAICFilter},
    {&R::descreenButton, kDescreen, kAICDescreen},
    {&R::brightnessContrastButton, kBrightness, kAICBrightnessContrast},
    {&R::thresholdButton, kBrightness, kAICBrightnessContrast},
};
constexpr ToolControl kLCHMenus[] = {
    {&R::densityRangeMenu, kDensity, kAICDensityRangeMenu},
    {&R::lchWhiteBlackPointsMenu, kLchWhiteBlack, kAICLCHWhiteBlackPointsMenu},
    {&R::lchGradationMenu, kLchGradation, kAICLCHGradationMenu},
    {&R::lchColorCastMenu, kLchCast, kAICLCHColorCastMenu},
    {&R::lchSaturationMenu, kLchSaturation, kAICLCHSaturationMenu},
    {&R::selectiveColorMenu, kSelectiveColor, kAICSelectiveColorMenu},
    {&R::lchToneCurveMenu, kToneCurve, kAICToneCurveMenu},
    {&R::filterMenu, kFilter, kAICFilterMenu},
    {&R::descreenMenu, kDescreen, kAICDescreen},
    {&R::brightnessContrastMenu, kBrightness, kAICBrightnessContrastMenu},
};
constexpr ToolControl kClassicButtons[] = {
    {&R::densityRangeButton, kDensity, kAICDensityRange},
    {&R::whiteBlackPointsButton, kWhiteBlack, kAICWhiteBlackPoints},
    {&R::toneCurveButton, kToneCurve, kAICToneCurve},
    {&R::brightnessContrastButton, kBrightness, kAICBrightnessContrast},
    {&R::thresholdButton, kBrightness, kAICBrightnessContrast},
    {&R::colorCorrectionButton, kColorCorrection, kAICColorCorrection},
    {&R::filterButton, kFilter, kAICFilter},
    {&R::descreenButton, kDescreen, kAICDescreen},
};
constexpr ToolControl kClassicMenus[] = {
    {&R::densityRangeMenu, kDensity, kAICDensityRangeMenu},
    {&R::whiteBlackPointsMenu, kWhiteBlack, kAICWhiteBlackPointsMenu},
    {&R::toneCurveMenu, kToneCurve, kAICToneCurveMenu},
    {&R::brightnessContrastMenu, kBrightness, kAICBrightnessContrastMenu},
    {&R::colorCorrectionMenu, kColorCorrection, kAICColorCorrectionMenu},
    {&R::filterMenu, kFilter, kAICFilterMenu},
    {&R::descreenMenu, kDescreen, kAICDescreen},
};

// The hook both answers and fills in job, and the comparison runs only after it has answered yes,
// so a job left at 0 by a refusal is not compared.
bool PrescanHoldsCurrentJob() {
  UInt32 job = 0;
  return CallHook(GetFamilyLinks().PrescanThreadFrame, &job, nullptr, nullptr) && job == SJDBGetCur();
}

}  // namespace swstate
}  // namespace

// Bit 0 of state means busy: 1 and 3 switch the tools off, 0 and 2 leave them on. Mode 1 limits
// the popups' starting state to their custom item. Returns 0 when the window, its record or the
// job popup is not there, 1 once the states are set.
SInt16 WMSWHiliteControls(SInt16 state, SInt16 mode) {
  using namespace swstate;
  if (!gSettingWindow || !swstate::SW().window || !swstate::SW().jobMenu) return 0;
  R& w = swstate::SW();
  GrafPtr saved = nullptr;
  // The port is changed for the work on the window and put back at the end; a return added in
  // between would have to restore it too.
  GetPort(&saved);
  SetPortWindowPort(w.window);
  Handle settings = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &settings);
  UISB* job = settings && *settings ? reinterpret_cast<UISB*>(*settings) : nullptr;
  const UIPB* pb = BaseGetUIPB();
  const SInt16 toolMode = pb ? pb->s16(uipb::kAutoCorrectionMode) : 0;
  const SInt16 material = pb ? pb->s16(uipb::kMaterial) : 0;

  States s;
  const bool busy = state & 0x1;
  s.toolEnabled.fill(busy ? 0 : 1);
  SInt16 menuState = 0;
  if (mode == 1)
    menuState = busy ? kMenuCustomOff : kMenuCustomOn;  // only the custom item
  else
    menuState = SInt16(kMenuActivate | (busy ? kMenuCustomOff : 0));
  s.toolMenuState.fill(menuState);
  // The film type asks for more than the tools do: state 2 is not busy, yet it switches the film
  // type button off.
  s.filmTypeEnabled = state == 0;

  if (job) {
    // Switched on first because the sections only take from this group; for types 0 and 1
    // CorrectionOff then turns the check box and the button off again.
    for (ControlRef c : {w.samplingCaption, w.samplingMenu, w.autoCorrectionCheckBox, w.oneShotCorrectionButton})
      MySetControlState(c, 1);
    if (w.oneShotCorrectionButton) HideControl(w.oneShotCorrectionButton);
    if (toolMode == 1)
      LCHSection(s, job, material);
    else
      ClassicSection(s, job, material);
  }

  // The size controls close only in state 2, and then only if the prescan holds the current job or
  // several jobs are edited together. While the prescan holds another job, a single current job
  // keeps them.
  if (state == 2 && (PrescanHoldsCurrentJob() || gMECB.active == 1)) s.sizeControlsEnabled = 0;
  for (ControlRef c : {w.scalingEdit, w.scalingMenu, w.scanFrameMenu, w.outputMenu, w.frameWidthEdit, w.frameHeightEdit,
                       w.outputWidthEdit, w.outputHeightEdit, w.frameSizeLockButton, w.outputSizeLockButton})
    MySetControlState(c, s.sizeControlsEnabled);
  if (s.sizeControlsEnabled == 0)
    MySetControlState(w.proportionLockButton, 0);
  else
    InvalidateSWRects(kSWLockProportion, 0);

  if (toolMode == 1) {
    Buttons(s, kLCHButtons);
    Menus(s, kLCHMenus);
  } else {
    Buttons(s, kClassicButtons);
    Menus(s, kClassicMenus);
  }
  MySetControlState(w.filmTypeButton, s.filmTypeEnabled == 1 && !(gMECB.aicNotApplicable & kAICFilmType));

  InvalidateSWRects(0, gMECB.active == 1 ? kAICEveryControl : kAICStateRows);
  SetAutoCorrChkBoxUIByUIPB_UISB();
  SetPort(saved);
  return 1;
}

void WMSWSetUpControlFlags() {
  using namespace swstate;
  if (!gSettingWindow || !swstate::SW().window) return;
  R& w = swstate::SW();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(w.window);
  const SInt16 font = GetPortTextFont(GetWindowPort(w.window));
  // The Control Manager reads just the fields named in flags. A group without the colour or
  // justification mask can therefore pass 0 and null, and the zeroed fields have no effect.
  const auto style = [&](ControlRef c, SInt16 flags, SInt16 just, const RGBColor* colour) {
    if (!c) return;
    ControlFontStyleRec rec{};
    rec.flags = flags;
    rec.font = font;
    rec.size = kFontSize;
    rec.just = just;
    if (colour) rec.foreColor = *colour;
    SetControlFontStyle(c, &rec);
  };
  constexpr SInt16 kFontAndSize = kControlUseFontMask | kControlUseSizeMask;
  constexpr SInt16 kWithColour = kFontAndSize | kControlUseForeColorMask;
  constexpr SInt16 kWithJust = kFontAndSize | kControlUseJustMask;
  for (ControlRef c : {w.jobMenu, w.imageTypeMenu, w.profileMenu, w.resolutionUnitMenu, w.resolutionMenu, w.rotateButton,
                       w.densityRangeMenu, w.whiteBlackPointsMenu, w.toneCurveMenu, w.brightnessContrastMenu,
                       w.colorCorrectionMenu, w.filterMenu, w.descreenMenu, w.filmTypeMenu, w.lchWhiteBlackPointsMenu,
                       w.lchGradationMenu, w.lchColorCastMenu, w.lchSaturationMenu, w.selectiveColorMenu,
                       w.lchToneCurveMenu, w.diceMenu, w.acrCheckBox, w.resetButton, w.imageCategoryMenu,
                       w.samplingMenu, w.expandButton, w.autoCorrectionCheckBox, w.oneShotCorrectionButton,
                       w.samplingCaption, w.diceIcon})
    style(c, kFontAndSize, 0, nullptr);
  for (ControlRef c : {w.frameSizeLockButton, w.outputSizeLockButton, w.proportionLockButton, w.resolutionEdit,
                       w.frameWidthEdit, w.frameHeightEdit, w.scalingEdit, w.outputWidthEdit, w.outputHeightEdit,
                       w.frameWidthText, w.frameHeightText, w.outputWidthText, w.outputHeightText})
    style(c, kWithColour, 0, &gGoodValueColor);
  for (ControlRef c : {w.jobSizeText, w.scalingCaption}) style(c, kWithJust, teFlushLeft, nullptr);
  for (ControlRef c : {w.frameWidthCaption, w.frameHeightCaption, w.outputWidthCaption, w.outputHeightCaption})
    style(c, kWithJust, teCenter, nullptr);
  for (ControlRef c : {w.rulerUnitMenu, w.scanFrameMenu, w.scalingMenu, w.outputMenu, w.jobCaption, w.imageTypeCaption,
                       w.resolutionCaption, w.jobSizeCaption, w.profileCaption, w.imageCategoryCaption})
    style(c, kWithJust, teFlushRight, nullptr);
  // The category caption keeps only the width of its title.
  if (ControlRef c = w.imageCategoryCaption) {
    Str255 title{};
    GetControlTitle(c, title);
    // StringWidth measures with the port's current font and size, so both are set to what the
    // caption was given above; another font would give a wrong width.
    TextFont(font);
    TextSize(kFontSize);
    Rect r{};
    GetControlBounds(c, &r);
    const SInt16 width = StringWidth(title);
    // The right edge stays where it is. With bounds from 100 to 200 and a title 60 wide, 100 is
    // more than 62, so the caption moves to 138 and becomes 62 wide. A second run finds 62, which
    // is not more than 62, and changes nothing.
    if (r.right - r.left > width + 2) {
      MoveControl(c, SInt16(r.right - width - 2), r.top);
      SizeControl(c, SInt16(width + 2), SInt16(r.bottom - r.top));
    }
  }
  for (ControlRef c : {w.densityRangeButton, w.whiteBlackPointsButton, w.toneCurveButton, w.brightnessContrastButton,
                       w.colorCorrectionButton, w.filterButton, w.descreenButton, w.filmTypeButton, w.thresholdButton,
                       w.lchWhiteBlackPointsButton, w.lchGradationButton, w.lchColorCastButton, w.lchSaturationButton,
                       w.selectiveColorButton, w.lchToneCurveButton, w.diceCaption})
    style(c, kWithJust, teFlushRight, nullptr);
  SetPort(saved);
}
