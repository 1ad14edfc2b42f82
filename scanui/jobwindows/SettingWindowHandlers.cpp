// SPDX-License-Identifier: GPL-3.0-or-later
// Handlers of the settings window's upper part: the job popup, the image
// type, the resolution, resolution-unit and measurement-unit popups, the
// reset button, clicks in the edit fields and the cursor over them.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/FormatButton.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/UIRegistry.h>

#include "FamilyLinks.h"
#include "HookTable.h"
#include "InputUtils.h"
#include "SettingsMenuCommon.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"

#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>

namespace {
namespace swhandle {

using R = SettingWindowRecord;
// Dereferences the window record unchecked, so the callers test gSettingWindow first.
R& SW() { return *gSettingWindow; }

constexpr SInt16 kDepthCapability = 65;
constexpr SInt16 kRulerUnitMenuID = 16130;
constexpr SInt16 kCustomScreenItem = 5;
constexpr long kResetSelection = 0x1F019C1E;
constexpr UInt32 kAICImageCategory = 0x1000000, kAICRestore = 0x4000000;
// Image-type menu resource items with their own palette settings.
constexpr SInt16 kTypeNotInFormatErr = -18207;
constexpr SInt16 kIndexedDialogItem = 10, kIndexedDefaultItem = 9, kIndexedFixedItem = 8;

// The result points into a relocatable block, so it holds only until something moves memory.
// Callers take it again after a dialog or a similar call instead of keeping the old pointer. An
// empty handle gives null.
UISB* Block(Handle h) { return h && *h ? reinterpret_cast<UISB*>(*h) : nullptr; }
// While this is true, several handlers let a choice through even when it equals the current job's
// own value.
bool Multi() { return gMECB.active == 1; }

// The capability call fills a bit mask of depths, which is then reduced to a single depth. The
// status is not looked at: if the call leaves the mask alone, the reduction works on 0.
SInt16 DeepestDepth() {
  UInt16 depths = 0;
  SInt16 status = 0;
  SECapAvail(kDepthCapability, 0, std::uintptr_t(&depths), &status);
  return SWFindMaxDepthFromBitmap(depths);
}

// Goes from the job's stored depth, type and palette method back to a popup item.
// HandleImageTypeChanged uses it to put the popup back after a refused or cancelled choice.
SInt16 JobTypeItem(const UISB* job) {
  SInt16 item = 0;
  SWUISBToImageType(&item, job->s16(uisb::kBitsPerChannel), job->s16(uisb::kImageType), 0,
                    job->s16(uisb::kPaletteMethod));
  return item;
}

// The palette settings an image-type item brings into the job: the
// indexed-colour set-up dialog (false when cancelled), the preferences'
// defaults or the fixed palette.
bool TakePaletteOfItem(UISB* job, UIPB* pb, SInt16 item) {
  // The popup position is first translated to its resource item, because the cases are resource
  // numbers and not positions in the menu.
  switch (SWImageTypeMenuToRsrc(item)) {
    case kIndexedDialogItem: return pb && CallHook(GetFamilyLinks().IdxColorSetupDlg, job, pb) != 0;
    case kIndexedDefaultItem:
      // Without the preferences block the item is still accepted and the job keeps its palette
      // settings, whereas the dialog item above is refused in that case.
      if (pb) {
        job->setS16(uisb::kPaletteMethod, pb->s16(uipb::kPaletteMethod));
        job->setS16(uisb::kDithering, pb->s16(uipb::kDithering));
      }
      return true;
    case kIndexedFixedItem:
      job->setS16(uisb::kPaletteMethod, 1);
      job->setS16(uisb::kDithering, 103);
      return true;
    default: return true;
  }
}

// The measurement-unit control shows item n: its value, the menu's check
// mark and the item's text as its label.
void ShowRulerItem(ControlRef control, MenuRef units, SInt16 n) {
  SetControlValue(control, n);
  // Every item is visited so that the tick of the earlier choice is cleared as the new one is set.
  for (MenuItemIndex i = 1; i <= CountMenuItems(units); ++i) CheckMenuItem(units, i, i == n);
  Str255 text{};
  GetMenuItemText(units, MenuItemIndex(n), text);
  // The menu text is a Pascal string with its length in byte 0: for a two-letter label, text[0] is
  // 2 and the characters start at text + 1.
  WMSWSetControlStatText(control, reinterpret_cast<const char*>(text + 1), text[0]);
}

// What every image-type change ends with, taken or refused.
void FinishImageTypeChange(Handle settings) {
  if (UIGetUIRunningMode() == kRunBatch) WMSJWUpdateFileFormatMenu();
  if (UISB* now = Block(settings)) now->askAutoRangeAgain();
}

}  // namespace swhandle
}  // namespace

// Lets the user pick a job in the popup and announces the switch with both the chosen and the
// current job. The switch itself is left to the receivers of the message.
void HandleSWJobSwitch(Point local) {
  using namespace swhandle;
  if (!gSettingWindow || !SW().jobMenu) return;
  ControlRef popup = SW().jobMenu;
  MenuRef menu = GetMenuFromControl(popup);
  const SInt32 jobs = SJDBGetTotal();
  // A menu longer than the job list loses its last item before it opens. With 3 jobs and 4 items,
  // item 4 goes, the maximum becomes 3 and the value returns to the current job's item.
  if (menu && SInt32(CountMenuItems(menu)) > jobs) {
    DeleteMenuItem(menu, CountMenuItems(menu));
    SetControlMaximum(popup, SInt16(jobs));
    SetControlValue(popup, SInt16(SJDBGetPos(SJDBGetCur()) + 1));
  }
  if (TrackControl(popup, local, nullptr) == kControlNoPart) return;
  const SInt16 n = GetControlValue(popup);
  // Items count from 1, so item n lies n - 1 steps after the first job: item 3 takes two steps. If
  // the list ends early, chosen becomes null and nothing is switched.
  SJDBJobID chosen = SJDBFirst();
  for (SInt16 i = 1; i < n && chosen; ++i) chosen = SJDBNext(chosen, 1);
  const SJDBJobID current = SJDBGetCur();
  if (!chosen || (chosen == current && !Multi())) return;
  CIMEvent(CIM_JobSwitch, kCIMSettings, long(chosen), long(current));
  WMSWInvalidateOutputWidthHeightLabels();
  UpdateSettingValue(-1, -1, 0, 0);
  InitCursor();
}

// Applies the popup's choice in stages: in batch mode the file format may refuse it, then the
// palette dialog may cancel it, and only then are the job's dependent settings adjusted. Both ways
// of refusing put the popup back to the job's type.
void HandleImageTypeChanged(Handle settings, ControlRef control) {
  using namespace swhandle;
  UISB* job = Block(settings);
  if (!gSettingWindow || !job || !control) return;
  const SInt16 v = GetControlValue(control);
  const SInt16 deepest = DeepestDepth();
  // Kept from before the palette step, which may write these fields, so that the comparison
  // further down can see the difference.
  const SInt16 palette = job->s16(uisb::kPaletteMethod), dithering = job->s16(uisb::kDithering);
  const SInt16 oldDepth = job->s16(uisb::kBitsPerChannel), oldType = job->s16(uisb::kImageType);
  UIPB* pb = BaseGetUIPB();
  const bool batch = UIGetUIRunningMode() == kRunBatch;
  if (batch) {
    SInt16 depth = oldDepth, type = oldType, sub = palette;
    SWImageTypeToUISB(v, deepest, &depth, &type, &sub);
    // Tested on local copies before the palette step, so a type the format can't hold leaves the
    // job's palette settings untouched.
    if (!WMSJWIsImageTypeOfChosenFormat(type, depth)) {
      ErrorMessage(FourCC("WMSW"), 2, 1, kTypeNotInFormatErr, 1);
      SetControlValue(control, JobTypeItem(job));
      FinishImageTypeChange(settings);
      return;
    }
  }
  const bool go = TakePaletteOfItem(job, pb, v);
  // The palette step may have shown a dialog, during which the block can move, so the pointer is
  // taken again.
  job = Block(settings);
  if (!go) {
    SetControlValue(control, JobTypeItem(job));
  } else {
    // The value update writes the new type and depth into the job.
    SInt16 depth = oldDepth, type = oldType, sub = job->s16(uisb::kPaletteMethod);
    SWImageTypeToUISB(v, deepest, &depth, &type, &sub);
    job->askAutoRangeAgain();
    AUTMResetAutoFlagsUisb(job, -1);
    // Palette and dithering count too: going from one indexed-colour item to another can leave
    // depth and type the same.
    const bool changed = depth != oldDepth || type != oldType || job->s16(uisb::kPaletteMethod) != palette ||
                         job->s16(uisb::kDithering) != dithering;
    if (changed || Multi()) {
      if (type == 2 && pb) pb->setS16(uipb::kToneChannel, 0);
      if (type != 2 && type != 3) {
        job->setS16(uisb::kDustRemoval, 0);
        if (SW().diceMenu) SetControlValue(SW().diceMenu, 1);
      }
      // Line art has no colour to restore.
      if (type <= 1) {
        // Clears the five lowest bits and keeps the others: 0x3F becomes 0x20.
        job->set16(uisb::kRestoreAuto, UInt16(job->u16(uisb::kRestoreAuto) & ~0x1F));
        if (Multi()) WMSWMECopyChanges(0, kAICRestore);
      }
      // Comes before the message, so that receivers find the new type already in the job.
      UpdateSettingValue(0, 0, kSWImageType, 0);
      CIMEvent(CIM_ImageTypeEdited, kCIMSettings, long(SJDBGetCur()), v);
      WMSWHiliteControls(SW().hiliteState, 2);
    }
  }
  FinishImageTypeChange(settings);
}

void HandleResMenuSwitch(Handle settings, ControlRef control) {
  using namespace swhandle;
  UISB* job = Block(settings);
  MenuRef menu = GetMenuFromControl(control);
  if (!job || !menu) return;
  const SInt16 item = GetControlValue(control);
  // The tick follows the popup even when the resolution turns out to be unchanged.
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) CheckMenuItem(menu, i, i == item);
  if (item < 1) return;
  // The item is compared by the number it stands for, not by its position in the menu.
  if (MenuItemToInteger(menu, item) != job->s32(uisb::kResolution) || Multi()) {
    UpdateSettingValue(0, 0, kSWResolutionMenu, 0);
    AcceptSettingText();
  }
}

void HandleResUnitChanged(Handle settings, ControlRef control) {
  using namespace swhandle;
  UISB* job = Block(settings);
  if (!job || !control) return;
  const SInt16 n = GetControlValue(control);
  // The low three bits hold the unit counted from 0, while items count from 1: a mode of 10 gives
  // 2, hence item 3. The custom screen item always goes through, so choosing it again still runs
  // the update.
  if (n != (job->s16(uisb::kOutputResMode) & 7) + 1 || n == kCustomScreenItem || Multi())
    UpdateSettingValue(0, 0, kSWResolutionUnit, 0);
}

void HandleRulerUnitChanged(Handle, ControlRef control) {
  if (!gSettingWindow || !control || !IsControlActive(control)) return;
  MenuRef units = GetMenuHandle(swhandle::kRulerUnitMenuID);
  if (!units) return;
  Rect r{};
  GetControlBounds(control, &r);
  Point corner{r.top, r.left};
  // PopUpMenuSelect wants global coordinates. The conversion uses the current port, so that must
  // be the settings window's when this is called.
  LocalToGlobal(&corner);
  const long picked = PopUpMenuSelect(units, corner.v, corner.h, 0);
  // The result packs the menu ID in the high word and the item in the low word: 0x3F020003 is item
  // 3 of menu 16130. A high word of 0 means nothing was chosen.
  const SInt16 n = SInt16(picked & 0xFFFF);
  if ((picked >> 16) == 0 || n < 1) return;
  swhandle::ShowRulerItem(control, units, n);
  InvalidateSWRects(kSWRulerUnit, 0);
  SInt16 unit = 0;
  SWRulerUnitToUIPB(n, &unit);
  const UIPB* pb = BaseGetUIPB();
  if (pb && unit != pb->s16(uipb::kRulerUnit)) {
    UpdateSettingValue(0, 0, kSWRulerUnit, 0);
    CIMEvent(CIM_DisplayOptionsChanged, kCIMSettings | kCIMPreview | kCIMScanJob, 1, unit);
  }
}

// Runs the reset dialog and, once confirmed, resets the parts left in the selection mask.
// Cancelling skips those changes, but the automatic flags are still reset and the settings message
// still goes out.
void HandleResetButtonClick(Handle settings) {
  using namespace swhandle;
  UISB* job = Block(settings);
  UIPB* pb = BaseGetUIPB();
  if (!gSettingWindow || !job || !pb) return;
  // Taken before the dialog, which is handed the job's own block, and before the reset changes it.
  if (Multi()) WMSWMEBackupUISB();
  long selection = kResetSelection;
  DeactivateFloatersAndFirstDocumentWindow();
  const SInt16 confirmed = CallHook(GetFamilyLinks().doResetDialog, Block(settings), pb, &selection);
  ActivateFloatersAndFirstDocumentWindow();
  job = Block(settings);
  if (confirmed) {
    SetAutoFlagBy_UISBresetFlag(selection, 0);
    // The correction mode decides which preferences word receives the selection. It is stored
    // before the defaults are applied.
    const bool lch = pb->s16(uipb::kAutoCorrectionMode) == 1;
    if (lch) {
      pb->set32(uipb::kResetButtonWord, UInt32(selection));
      SWResetImageCatForAICChanges(job);
    } else {
      pb->set32(uipb::kResetWord, UInt32(selection));
    }
    SWSMResetForDefaultValues(job);
    const UInt32 flags = SWSMSMUISBFlagsToSWControlFlags(SInt32(selection));
    if (Multi()) {
      WMSWMECopyChanges(0, flags);
      unsigned long sw = 0, aic = 0;
      WMSWMEFindUpdateCtrlFlags(&sw, &aic);
      InvalidateSWRects(UInt32(sw), UInt32(aic));
    } else {
      InvalidateSWRects(0, flags | swhandle::kAICImageCategory);
    }
    WMSWHiliteControls(SW().hiliteState, 2);
  }
  AUTMResetAutoFlagsUisb(job, -1);
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, 0, 0);
  DeactivateFloatersAndFirstDocumentWindow();
  ActivateFloatersAndFirstDocumentWindow();
}

void HandleTextBoxClick(EventRecord* event, ControlRef control) {
  using namespace swhandle;
  if (!gSettingWindow || !control) return;
  R& w = SW();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(w.window);
  const SInt16 font = GetPortTextFont(GetWindowPort(w.window)), size = GetPortTextSize(GetWindowPort(w.window));
  SInt16 controlFont = font, controlSize = size;
  // Both values start as the port's own font and size, which stay in use if the call sets nothing.
  WMSWGetFontForControl(control, &controlFont, &controlSize);
  TextFont(controlFont);
  TextSize(controlSize);
  Point local = event ? event->where : Point{};
  if (event) GlobalToLocal(&local);
  const EventModifiers modifiers = event ? event->modifiers : 0;
  if (w.textAreaActive) {
    // The switch can be turned down, so the focus is read again afterwards instead of being
    // assumed to have moved.
    if (w.focusTextControl != control) SwitchToNewArea(w.window, control);
    // A value out of range keeps the focus in its own field.
    if (w.focusTextControl == control) HandleControlClick(control, local, modifiers, kControlUseOwnAction);
  } else {
    CIMEvent(CIM_TextEditBegin, kCIMScanJob, reinterpret_cast<long>(w.window), reinterpret_cast<long>(control));
    TurnOnTextArea(w.window, control);
    w.textAreaActive = 1;
    SwitchToNewArea(w.window, control);
    HandleControlClick(control, local, modifiers, nullptr);
  }
  // Font and size belong to the current port, so they are put back before the port itself is
  // changed.
  TextFont(font);
  TextSize(size);
  SetPort(saved);
}

void UpdateCurSorSW() {
  using namespace swhandle;
  if (!gSettingWindow || !SW().window) return;
  R& w = SW();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  // GetMouse answers in the current port's coordinates, and the control bounds are compared in
  // those of this window.
  SetPortWindowPort(w.window);
  Point mouse{};
  GetMouse(&mouse);
  SetPort(saved);
  // Locked size fields can't be typed in, so they keep the arrow cursor.
  const bool frameLocked = w.frameSizeLockButton && GetControlValue(w.frameSizeLockButton) != 0;
  const bool outputLocked = w.outputSizeLockButton && GetControlValue(w.outputSizeLockButton) != 0;
  const auto over = [&](ControlRef c) {
    if (!c || !IsControlVisible(c)) return false;
    Rect r{};
    GetControlBounds(c, &r);
    return PtInRect(mouse, &r) != 0;
  };
  const bool text = over(w.resolutionEdit) || over(w.scalingEdit) ||
                    (!frameLocked && (over(w.frameWidthEdit) || over(w.frameHeightEdit))) ||
                    (!outputLocked && (over(w.outputWidthEdit) || over(w.outputHeightEdit)));
  if (text)
    MySetCursor(iBeamCursor);
  else
    InitCursor();
}

// Gives an image type to any job, shown or not, and works without a settings window. Returns 1
// when the type was applied, and 0 for an unknown job or a cancelled palette dialog.
SInt16 SWApplyImageType(long jobRef, SInt16 item) {
  const SJDBJobID jobID = SJDBJobID(jobRef);
  using namespace swhandle;
  Handle settings = nullptr;
  if (SJDBGetUISB(jobID, nullptr, &settings) != 1 || !Block(settings)) return 0;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  if (gSettingWindow && SW().window) SetPortWindowPort(SW().window);
  UIPB* pb = BaseGetUIPB();
  const SInt8 state = HGetState(settings);
  // Keeps the job pointer valid through the palette dialog and the policy call. The earlier state
  // is saved and restored, so a handle that was already locked stays locked.
  HLock(settings);
  UISB* job = Block(settings);
  const bool ok = TakePaletteOfItem(job, pb, item);
  if (ok) {
    const SInt16 oldType = job->s16(uisb::kImageType);
    SInt16 depth = job->s16(uisb::kBitsPerChannel), type = oldType, sub = job->s16(uisb::kPaletteMethod);
    SWImageTypeToUISB(item, DeepestDepth(), &depth, &type, &sub);
    job->setS16(uisb::kBitsPerChannel, depth);
    // Line art trades the brightness row for the threshold.
    if (gSettingWindow && type != oldType && (type == 0 || oldType == 0)) InvalidateSWRects(0, kAICBrightnessContrast);
    Policy_ChangeUISBType(job, nullptr, type, nullptr);
  }
  HSetState(settings, state);
  // The popup and the window's values show the current job, so a change to another job leaves them
  // alone.
  if (ok && gSettingWindow && jobID == SJDBGetCur()) {
    if (job->s16(uisb::kImageType) == 2 && pb) pb->setS16(uipb::kToneChannel, 0);
    if (SW().imageTypeMenu) SetControlValue(SW().imageTypeMenu, item);
    UpdateSettingValue(-1, -1, 0, 0);
  }
  SetPort(saved);
  return ok ? 1 : 0;
}

void SWSetRulerUnit(SInt16 unit) {
  using namespace swhandle;
  if (!gSettingWindow || !SW().rulerUnitMenu) return;
  MenuRef units = GetMenuHandle(kRulerUnitMenuID);
  if (!units) return;
  SInt16 n = 0;
  SWUIPBToRulerUnit(&n, unit);
  // A unit without a menu item leaves the control as it was.
  if (n < 1) return;
  ShowRulerItem(SW().rulerUnitMenu, units, n);
  Draw1Control(SW().rulerUnitMenu);
  UpdateSettingValue(0, 0, kSWRulerUnit, 0);
}
