// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the settings window: every control brought in line with the
// current job and the multi-edit marks, for the visible part of the window.
// Drawing changes control state only, never the job's settings.
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include "DustRemovalControls.h"
#include "SettingDustRemoval.h"
#include "SettingsMenuCommon.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"
#include "SettingWindowSteps.h"

#include <servicore/EngineCalls.h>
#include <servicore/JobDatabase.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>

namespace {
namespace swdraw {

using R = SettingWindowRecord;
// Does not test the record; DrawSettingWindow checks it before calling the helpers that rely on
// it.
R& SW() { return *gSettingWindow; }

constexpr SInt16 kUIStrSeveralJobs = 178;
constexpr SInt16 kDepthCapability = 65;
constexpr SInt16 kMaterialReflective = 0, kMaterialNegative = 2;
constexpr UInt32 kCapDiceReflective = 0x10000, kCapDiceFilm = 0x20000;
// The short "sampling available" is the low half of the multi-sampling word.
constexpr std::size_t kSamplingAvailable = uipb::kMultiSampling + 2;

// What the helpers share during one drawing pass. The region belongs to DrawSettingWindow, which
// creates and disposes it, so a Pass must not outlive that call.
struct Pass {
  RgnHandle visible;
  const UISB* job;   // null without a current job
  Handle settings;
  SInt16 material;
  SInt16 toolMode;
  UInt32 caps;
  bool multi;
  // False for a null control as well, so a test with inView also covers controls the window does
  // not have.
  bool inView(ControlRef c) const {
    if (!c) return false;
    Rect r{};
    GetControlBounds(c, &r);
    return RectInRgn(&r, visible);
  }
};

bool SWDiffers(UInt32 bit) { return gMECB.swDiffers & bit; }
bool AICDiffers(UInt32 bit) { return gMECB.aicDiffers & bit; }
bool AICNotApplicable(UInt32 bit) { return gMECB.aicNotApplicable & bit; }

// Accepts null, so callers can pass record fields without testing them.
void Active(ControlRef c, bool on) {
  if (!c) return;
  if (on)
    ActivateControl(c);
  else
    DeactivateControl(c);
}

void Shown(ControlRef c, bool on) {
  if (!c) return;
  if (on)
    ShowControl(c);
  else
    HideControl(c);
}

// The edit fields shown as static texts while their size is locked (or the
// lock differs among the jobs), and back.
void SwapLockedFields(SInt16 frameState) {
  R& w = SW();
  struct Pair {
    ControlRef R::*slot;
    ControlRef R::*edit;
    ControlRef R::*text;
  };
  // Only the width slot is tested and the height follows it, so both slots of a pair must always
  // be swapped together.
  const auto swap = [&](bool locked, Pair a, Pair b) {
    if (locked && w.*a.slot == w.*a.edit) {
      WMSWEditToStatTextControl(&(w.*a.slot), w.*a.edit, w.*a.text);
      WMSWEditToStatTextControl(&(w.*b.slot), w.*b.edit, w.*b.text);
    } else if (!locked && w.*a.slot == w.*a.text) {
      WMSWStatToEditTextControl(&(w.*a.slot), w.*a.text, w.*a.edit);
      WMSWStatToEditTextControl(&(w.*b.slot), w.*b.text, w.*b.edit);
    }
  };
  // Bit 0x2 locks the frame size and bit 0x4 the output size, independently: with a frame state of
  // 0x2 the frame fields become static while the output fields stay editable.
  swap((frameState & 0x2) || SWDiffers(kSWFrameSizeLock), {&R::frameWidthField, &R::frameWidthEdit, &R::frameWidthText},
       {&R::frameHeightField, &R::frameHeightEdit, &R::frameHeightText});
  swap((frameState & 0x4) || SWDiffers(kSWOutputSizeLock),
       {&R::outputWidthField, &R::outputWidthEdit, &R::outputWidthText},
       {&R::outputHeightField, &R::outputHeightEdit, &R::outputHeightText});

  const ControlRef f = w.focusTextControl;
  const bool lost = ((frameState & 0x2) && (f == w.frameWidthEdit || f == w.frameHeightEdit)) ||
                    ((frameState & 0x4) && (f == w.outputWidthEdit || f == w.outputHeightEdit));
  // A field that has turned into static text cannot keep the keyboard focus, so it moves to the
  // scaling field, which is not among the swapped ones.
  if (!lost) return;
  // Only the front window switches focus at once; otherwise the new focus is just recorded in the
  // window record.
  if (KVSAFrontNonFloatingWindow() == w.window)
    SwitchToNewArea(w.window, w.scalingEdit);
  else
    w.focusTextControl = w.scalingEdit;
}

// Draws straight into the current port at the control's lower right corner, so the port must
// already be set to this window.
void TriangleAt(ControlRef c) {
  if (!c) return;
  Rect r{};
  GetControlBounds(c, &r);
  drawSmallTriangle(r.right, r.bottom, 2);
}

// The six edit fields: red while their value was rejected, emptied (and
// "***" in the static twin) while they differ among the jobs.
void DrawTextFields(const Pass& p, SInt16 frameState) {
  R& w = SW();
  struct Field {
    ControlRef R::*edit;
    ControlRef R::*twin;
    UInt32 bad;
    UInt32 differs;
  };
  // A zero in the bad column means the field's colour is never changed, as for the resolution.
  // Fields without a static twin have null there.
  static constexpr Field kFields[] = {{&R::resolutionEdit, nullptr, 0, kSWResolutionEdit},
                                      {&R::frameWidthEdit, &R::frameWidthText, kSWFrameWidth, kSWFrameWidth},
                                      {&R::frameHeightEdit, &R::frameHeightText, kSWFrameHeight, kSWFrameHeight},
                                      {&R::scalingEdit, nullptr, kSWScalingEdit, kSWScalingEdit},
                                      {&R::outputWidthEdit, &R::outputWidthText, kSWOutputWidth, kSWOutputWidth},
                                      {&R::outputHeightEdit, &R::outputHeightText, kSWOutputHeight, kSWOutputHeight}};
  for (const Field& f : kFields) {
    ControlRef edit = w.*f.edit;
    if (!p.inView(edit)) continue;
    // While an edit is pending the field keeps its text; emptying it then would wipe out what is
    // being typed.
    if (SWDiffers(f.differs) && gMECB.pendingEdit == 0) {
      WMSWSetControlEditText(edit, "", 0);
      if (f.twin && w.*f.twin) WMSWSetControlStatText(w.*f.twin, "***", 3);
    }
    if (f.bad) WMSWSetControlColor(edit, (w.badValueFlags & f.bad) ? &gBadValueColor : &gGoodValueColor, nullptr);
    Draw1Control(edit);
    // The two popups have no row of their own, so their state is refreshed along with the frame
    // width field, and only when that field is in view. Any lock bit makes them inactive.
    if (f.edit == &R::frameWidthEdit) {
      Active(w.outputMenu, frameState == 0);
      Active(w.scanFrameMenu, frameState == 0);
    } else if (f.edit == &R::scalingEdit) {
      // Scaling is unavailable as soon as the jobs disagree on either of the two size locks.
      Active(w.scalingEdit, !SWDiffers(kSWFrameSizeLock | kSWOutputSizeLock));
    }
  }
}

void DrawJobControls(const Pass& p) {
  R& w = SW();
  if (p.inView(w.jobSizeText)) {
    const char* text = SWDiffers(kSWJobSize) ? "***" : w.jobSizeString;
    SInt16 n = 0;
    while (text[n] && n < SInt16(sizeof w.jobSizeString)) ++n;
    WMSWSetControlStatText(w.jobSizeText, text, n);
  }
  if (p.inView(w.jobMenu)) {
    const SInt32 jobs = SJDBGetTotal();
    if (SWDiffers(kSWJobMenu)) {
      // One extra item names the several jobs; added once.
      MenuRef menu = GetMenuFromControl(w.jobMenu);
      // An item count equal to the job count means the extra item is still absent. With 3 jobs it
      // becomes item 4, and the next draw finds 4 items and adds nothing.
      if (menu && CountMenuItems(menu) == jobs) {
        Str255 text;
        CopyUIString(kUIStrSeveralJobs, text);
        AppendMenu(menu, text);
      }
      // The maximum is raised before the value is set, because a control limits its value to its
      // maximum.
      SetControlMaximum(w.jobMenu, SInt16(jobs + 1));
      SetControlValue(w.jobMenu, SInt16(jobs + 1));
    } else {
      // Positions in the job database count from 0 and menu items from 1.
      SetControlValue(w.jobMenu, SInt16(SJDBGetPos(SJDBGetCur()) + 1));
    }
  }
  if (p.inView(w.imageTypeMenu)) {
    // Item 0 selects nothing, which is how the popups here show that the jobs differ.
    SInt16 item = 0;
    if (!SWDiffers(kSWImageType)) {
      UInt16 depths = 0;
      SInt16 status = 0;
      // depths starts at 0, so a query that fills in nothing hands an empty bitmap to the depth
      // search below.
      SECapAvail(kDepthCapability, 0, std::uintptr_t(&depths), &status);
      SWUISBToImageType(&item, p.job->s16(uisb::kBitsPerChannel), p.job->s16(uisb::kImageType),
                        SWFindMaxDepthFromBitmap(depths),
                        p.job->s16(uisb::kPaletteMethod));
    }
    SetControlValue(w.imageTypeMenu, item);
  }
  // The low three bits of the mode select the unit: a mode of 0x0A gives 2, hence item 3.
  // Differing jobs give item 0.
  if (p.inView(w.resolutionUnitMenu))
    SetControlValue(w.resolutionUnitMenu,
                    SWDiffers(kSWResolutionUnit) ? SInt16(0) : SInt16((p.job->s16(uisb::kOutputResMode) & 7) + 1));
  if (p.inView(w.rotateButton)) {
    SInt16 item = 1;
    // item starts at 1, which stays in force if the conversion leaves it unset.
    WMSWUISBToRotateMenu(p.job, &item);
    SetControlValue(w.rotateButton, SWDiffers(kSWRotation) ? SInt16(0) : item);
  }
}

// Sets the check box and popup values from the job and takes controls away where they do not
// apply. It relies on p.job being non-null.
void DrawCorrectionAndOptions(Pass& p) {
  R& w = SW();
  // Which correction controls can be used is the control states' to say;
  // drawing only takes them away where they never apply.
  if (p.multi || p.material == kMaterialNegative) {
    Active(w.autoCorrectionCheckBox, false);
    Active(w.oneShotCorrectionButton, false);
  }
  if (p.inView(w.autoCorrectionCheckBox) && p.material != kMaterialNegative)
    SetControlValue(w.autoCorrectionCheckBox, p.job->s16(uisb::kAutoCorrection) ? 1 : 0);

  if (p.inView(w.diceIcon) || p.inView(w.diceCaption) || p.inView(w.diceMenu)) {
    // The capability bit depends on the material: 0x10000 is tested for reflective originals and
    // 0x20000 for the others.
    const bool visible = p.material == kMaterialReflective ? (p.caps & kCapDiceReflective) : (p.caps & kCapDiceFilm);
    // Without the scanner's infrared pass they show, inactive (their help
    // tag says why).
    for (ControlRef c : {w.diceIcon, w.diceCaption, w.diceMenu}) Shown(c, visible || !w.diceOffered);
    if (visible && w.diceOffered) {
      // Jobs of different dust-removal classes: the controls go inactive;
      // the jobs keep their own modes until the user edits them. Whether
      // one job can use them is the control states' to say.
      const bool notApplicable = p.multi && (gMECB.swNotApplicable & kSWDigitalICE);
      if (notApplicable) SetDustRemovalControls(kDustJobsDiffer);
      // Not applicable takes precedence and shows item 1, then differing jobs show item 0.
      // Otherwise the stored mode plus one is shown, so mode 2 selects item 3.
      if (w.diceMenu)
        SetControlValue(w.diceMenu, notApplicable                ? SInt16(1)
                                    : SWDiffers(kSWDigitalICE) ? SInt16(0)
                                                               : SInt16(p.job->s16(uisb::kDustRemoval) + 1));
    }
  }
  if (p.inView(w.acrCheckBox)) {
    const bool notApplicable = AICNotApplicable(kAICACR);
    if (notApplicable) Active(w.acrCheckBox, false);
    // The value 2 is the mixed state for differing jobs; otherwise bit 0 of the restore flags
    // decides between checked and unchecked.
    if (!notApplicable)
      SetControlValue(w.acrCheckBox, AICDiffers(kAICACR) ? SInt16(2) : SInt16(p.job->u16(uisb::kRestoreAuto) & 1));
  }
  const bool film = p.material == kMaterialNegative;
  const SInt16 imageType = p.job->s16(uisb::kImageType);
  if (p.inView(w.profileMenu)) {
    // An earlier draw with differing jobs may have left the popup at 0. Raising it to at least 1
    // brings a selection back, while a value such as 4 stays 4.
    if (!SWDiffers(kSWScannerProfile))
      SetControlValue(w.profileMenu, std::max<SInt16>(1, GetControlValue(w.profileMenu)));
    else
      SetControlValue(w.profileMenu, 0);
    Active(w.profileMenu, !film && imageType != 0 && imageType != 1);
  }
  if (p.inView(w.profileCaption)) Active(w.profileCaption, !film);

  // Only tool mode 1 takes the category from the job's settings; other modes show item 1.
  if (p.inView(w.imageCategoryMenu)) {
    if (AICNotApplicable(kAICImageCategory)) {
      Active(w.imageCategoryMenu, false);
    } else if (p.toolMode == 1) {
      SetControlValue(w.imageCategoryMenu,
                      AICDiffers(kAICImageCategory) ? SInt16(0) : SWUISBToSettingsMenuItem(p.settings, 13));
    } else {
      SetControlValue(w.imageCategoryMenu, 1);
    }
    // Comes after the branches above because negatives override whatever they selected, also
    // during multi-edit.
    if (film) {
      SetControlValue(w.imageCategoryMenu, 1);
      Active(w.imageCategoryMenu, false);
      Active(w.imageCategoryCaption, false);
    }
  }
}

struct ToolRow {
  ControlRef R::*menu;
  SInt16 index;     // stored-settings menu index; 0 none
  UInt32 menuBit;
  ControlRef R::*button;
  UInt32 buttonBit;
};

// Rows only take controls away: a control that does not apply is deactivated and its popup keeps
// its old value, but nothing is activated here. Either control may be absent from a row or out of
// view.
void DrawToolRow(const Pass& p, const ToolRow& row) {
  R& w = SW();
  ControlRef menu = row.menu ? w.*row.menu : nullptr;
  if (p.inView(menu)) {
    if (AICNotApplicable(row.menuBit))
      Active(menu, false);
    else
      SetControlValue(menu, AICDiffers(row.menuBit) ? SInt16(0) : SWUISBToSettingsMenuItem(p.settings, row.index));
  }
  ControlRef button = row.button ? w.*row.button : nullptr;
  if (p.inView(button) && AICNotApplicable(row.buttonBit)) Active(button, false);
}

void DrawTools(const Pass& p) {
  R& w = SW();
  const SInt16 imageType = p.job->s16(uisb::kImageType);
  DrawToolRow(p, {&R::densityRangeMenu, 1, kAICDensityRangeMenu, &R::densityRangeButton, kAICDensityRange});
  DrawToolRow(p, {&R::brightnessContrastMenu, 4, kAICBrightnessContrastMenu, nullptr, 0});
  // Tested together because the two buttons replace each other: the hidden one must appear when
  // the image type changes, even if only the other is in view.
  if (p.inView(w.thresholdButton) || p.inView(w.brightnessContrastButton)) {
    // Line art uses a threshold instead of brightness and contrast; the
    // LCH tools have no row for either.
    if (p.toolMode != 1) {
      Shown(w.thresholdButton, imageType == 0);
      Shown(w.brightnessContrastButton, imageType != 0);
      ControlRef shown = imageType == 0 ? w.thresholdButton : w.brightnessContrastButton;
      // Only the button now shown needs its state changed.
      if (AICNotApplicable(kAICBrightnessContrast)) Active(shown, false);
    }
  }
  DrawToolRow(p, {&R::filterMenu, 6, kAICFilterMenu, &R::filterButton, kAICFilter});
  if (p.inView(w.descreenMenu) || p.inView(w.descreenButton)) {
    const bool reflective = p.material == kMaterialReflective;
    // Descreening is offered for reflective originals only, so both controls are hidden for the
    // other materials and their values are left alone.
    Shown(w.descreenMenu, reflective);
    Shown(w.descreenButton, reflective);
    if (reflective) {
      if (AICNotApplicable(kAICDescreen)) {
        Active(w.descreenMenu, false);
        Active(w.descreenButton, false);
      } else if (w.descreenMenu) {
        SetControlValue(w.descreenMenu, AICDiffers(kAICDescreen) ? SInt16(0) : SWUISBToSettingsMenuItem(p.settings, 7));
      }
    }
  }
  if (p.inView(w.filmTypeMenu) || p.inView(w.filmTypeButton)) {
    const bool film = p.material == kMaterialNegative;
    Active(w.profileMenu, !film && imageType > 1);
    Active(w.profileCaption, !film);
  }
  // Only the rows of the current tool set are brought up to date. Both sets have a tone curve row
  // with menu index 3, each with its own controls.
  if (p.toolMode == 1) {
    static constexpr ToolRow kLCH[] = {
        // This button follows its popup's bit.
        {&R::lchWhiteBlackPointsMenu, 8, kAICLCHWhiteBlackPointsMenu, &R::lchWhiteBlackPointsButton,
         kAICLCHWhiteBlackPointsMenu},
        {&R::lchGradationMenu, 9, kAICLCHGradationMenu, &R::lchGradationButton, kAICLCHGradation},
        {&R::lchColorCastMenu, 10, kAICLCHColorCastMenu, &R::lchColorCastButton, kAICLCHColorCast},
        {&R::lchSaturationMenu, 11, kAICLCHSaturationMenu, &R::lchSaturationButton, kAICLCHSaturation},
        {&R::selectiveColorMenu, 12, kAICSelectiveColorMenu, &R::selectiveColorButton, kAICSelectiveColor},
        {&R::lchToneCurveMenu, 3, kAICToneCurveMenu, &R::lchToneCurveButton, kAICToneCurve}};
    for (const ToolRow& row : kLCH) DrawToolRow(p, row);
  } else {
    static constexpr ToolRow kClassic[] = {
        {&R::whiteBlackPointsMenu, 2, kAICWhiteBlackPointsMenu, &R::whiteBlackPointsButton, kAICWhiteBlackPoints},
        {&R::toneCurveMenu, 3, kAICToneCurveMenu, &R::toneCurveButton, kAICToneCurve},
        {&R::colorCorrectionMenu, 5, kAICColorCorrectionMenu, &R::colorCorrectionButton, kAICColorCorrection}};
    for (const ToolRow& row : kClassic) DrawToolRow(p, row);
  }
  if (p.inView(w.resetButton)) Active(w.resetButton, !AICNotApplicable(kAICReset));
}

// The sampling popup: 1, 2, 4, 8 and 16 samples are items 1 to 5.
SInt16 SamplingItem(UInt32 sampling) {
  switch (sampling) {
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    case 16: return 5;
    default: return 1;
  }
}

}  // namespace swdraw
}  // namespace

RGBColor gDisableTextColor = {0x8000, 0x8000, 0x8000};

// Brings the controls in line with the current job, or with the multi-edit marks. The order
// matters: the port is set before anything is drawn, locked fields are swapped before their
// contents are filled in, and the helpers that read the job run only when there is one.
void DrawSettingWindow() {
  using namespace swdraw;
  if (!gSettingWindow || !SW().window || !SW().rootControl) return;
  R& w = SW();
  Handle settings = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &settings);
  const UISB* job = settings && *settings ? reinterpret_cast<const UISB*>(*settings) : nullptr;
  const UIPB* pb = BaseGetUIPB();

  GrafPtr saved = nullptr;
  GetPort(&saved);
  // The caller's port is saved above and put back at the end, so drawing does not leave another
  // window's port changed.
  SetPortWindowPort(w.window);
  Pass p{NewRgn(), job, settings, 0, 0, 0, gMECB.active == 1};
  GetPortVisibleRegion(GetWindowPort(w.window), p.visible);
  // Without a UIPB the pass keeps its zeros: reflective material, classic tools and no
  // capabilities.
  if (pb) {
    p.material = pb->s16(uipb::kMaterial);
    p.toolMode = pb->s16(uipb::kAutoCorrectionMode);
    p.caps = pb->u32(uipb::kPrefFlags);
  }

  const SInt16 frameState = job ? job->s16(uisb::kFrameLock) : SInt16(0);
  RGBColor foreground{};
  GetForeColor(&foreground);
  // The grey applies only while the locked fields are swapped; the saved foreground colour is
  // restored straight afterwards so that it does not spill into later drawing.
  if (!IsControlActive(w.rootControl)) RGBForeColor(&gDisableTextColor);
  SwapLockedFields(frameState);
  RGBForeColor(&foreground);

  for (ControlRef c : {w.scanFrameMenu, w.scalingMenu, w.outputMenu}) TriangleAt(c);

  // DrawTextFields, DrawJobControls, DrawCorrectionAndOptions and DrawTools are called only here,
  // since the last three read p.job without testing it. With no job the controls keep their
  // previous values.
  if (job) {
    if (p.inView(w.frameSizeLockButton) || p.inView(w.outputSizeLockButton) || p.inView(w.proportionLockButton))
      SWFrameStateControlsFromUISB(frameState);
    // The LCH tone-curve popup's second item is not offered in the LCH tools.
    if (MenuRef menu = GetMenuFromControl(w.lchToneCurveMenu)) {
      if (p.toolMode == 1)
        DisableMenuItem(menu, 2);
      else
        EnableMenuItem(menu, 2);
    }
    DrawTextFields(p, frameState);
    DrawJobControls(p);
    DrawCorrectionAndOptions(p);
    DrawTools(p);
    if (p.inView(w.samplingMenu)) {
      const bool available = pb && pb->s16(kSamplingAvailable);
      // Differing jobs and unavailable sampling both show item 0, but the active state depends on
      // availability alone, so a popup for differing jobs can still be used.
      if (SWDiffers(kSWSampling))
        SetControlValue(w.samplingMenu, 0);
      else if (available)
        SetControlValue(w.samplingMenu, SamplingItem(job->u32(uisb::kSampling)));
      else
        SetControlValue(w.samplingMenu, 0);
      Active(w.samplingMenu, available);
      Draw1Control(w.samplingMenu);
    }
  }
  // Balances the NewRgn in the setup of the pass; an early return added between the two would leak
  // the region and leave the wrong port set.
  DisposeRgn(p.visible);
  SetPort(saved);
}
