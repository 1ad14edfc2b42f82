// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks in the settings window: edit fields take the focus, the lock
// buttons, the restore check box and the stored-settings popups change the
// job, each edit copied to the other selected jobs when several are edited.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include "FilterUI.h"
#include "SettingsMenuCommon.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"
#include "SettingWindowSteps.h"

#include <servicore/JobDatabase.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Menus.h>

namespace {
namespace swclick {

using R = SettingWindowRecord;
// Dereferences without a test, so callers must first make sure that gSettingWindow is set.
R& SW() { return *gSettingWindow; }

constexpr UInt32 kAICRestore = 0x4000000;
constexpr UInt32 kFilmChoose = FourCC("fsel");
constexpr long kFilmTypeChange = 0x2000, kFilmTypeFlag = 0x20000;

// Pairs a lock button with the flag that its click hands to UpdateSettingValue.
struct LockButton {
  ControlRef R::*button;
  UInt32 flag;
};
constexpr LockButton kLocks[] = {{&R::proportionLockButton, kSWLockProportion},
                                 {&R::frameSizeLockButton, kSWFrameSizeLock},
                                 {&R::outputSizeLockButton, kSWOutputSizeLock}};

// The stored-settings popups by menu index (3 the classic tone curve).
struct MenuSlot {
  SInt16 index;
  ControlRef R::*popup;
};
// The same index serves popup lookup through the hooks and, for the tools, the numbers ToolOf
// returns. Entries above kLCHToneCurvePopup can be found by index but are not treated as
// stored-settings popups on a click.
constexpr MenuSlot kMenus[] = {
    {1, &R::densityRangeMenu},         {2, &R::whiteBlackPointsMenu},    {3, &R::toneCurveMenu},
    {4, &R::brightnessContrastMenu},   {5, &R::colorCorrectionMenu},     {6, &R::filterMenu},
    {7, &R::descreenMenu},             {8, &R::lchWhiteBlackPointsMenu}, {9, &R::lchGradationMenu},
    {10, &R::lchColorCastMenu},        {11, &R::lchSaturationMenu},      {12, &R::selectiveColorMenu},
    {13, &R::imageCategoryMenu},       {kLCHToneCurvePopup, &R::lchToneCurveMenu},
    {kImageSizeResolution, &R::resolutionMenu}, {kGMScanFrame, &R::scanFrameMenu},
    {kGMScaling, &R::scalingMenu},     {kGMOutput, &R::outputMenu}};

bool IsEditField(ControlRef c) {
  // The null test matters because a record field may itself be null and would otherwise match a
  // null control.
  for (ControlRef R::*f : kSWEditFields)
    if (c && SW().*f == c) return true;
  return false;
}

// The tool a tool button opens; 0 for any other control, and for the
// filter and descreen buttons while their popups are inactive.
SInt16 ToolOf(ControlRef c) {
  const R& w = SW();
  if (!c) return 0;
  if (c == w.filterButton) return IsControlActive(w.filterMenu) ? 6 : 0;
  if (c == w.descreenButton) return IsControlActive(w.descreenMenu) ? 7 : 0;
  // Buttons may share a tool: both tone curve buttons open 3, and threshold opens 4 together with
  // brightness and contrast.
  const struct {
    ControlRef R::*button;
    SInt16 tool;
  } kTools[] = {{&R::densityRangeButton, 1},        {&R::whiteBlackPointsButton, 2},   {&R::toneCurveButton, 3},
                {&R::lchToneCurveButton, 3},        {&R::brightnessContrastButton, 4}, {&R::thresholdButton, 4},
                {&R::colorCorrectionButton, 5},     {&R::lchWhiteBlackPointsButton, 8}, {&R::lchGradationButton, 9},
                {&R::lchColorCastButton, 10},       {&R::lchSaturationButton, 11},     {&R::selectiveColorButton, 12}};
  for (const auto& t : kTools)
    if (w.*t.button == c) return t.tool;
  return 0;
}

bool IsSettingsPopup(ControlRef c) {
  for (const MenuSlot& m : kMenus)
    if (m.index <= kLCHToneCurvePopup && c && SW().*m.popup == c) return true;
  return false;
}

// The restore check box. On sets bit 0x1 and lets the automatic functions
// run again; off clears bits 0 to 4 and the eight restore values (the first
// four 0, the last four -1). The mixed state of several jobs counts as off.
void HandleACRControlClick(Handle settings) {
  if (!settings || !*settings) return;
  // Values 0 and 2 switch the box on; 1 switches it off.
  const bool on = GetControlValue(SW().acrCheckBox) != 1;
  // Taken before the job is altered, so the backup holds the values from before the edit.
  if (gMECB.active == 1) WMSWMEBackupUISB(settings);
  // Dereferenced after the backup call, since a handle's block may move when memory is allocated;
  // a pointer taken earlier could go stale.
  auto* job = reinterpret_cast<UISB*>(*settings);
  const UInt16 flags = job->u16(uisb::kRestoreAuto);
  if (on) {
    job->set16(uisb::kRestoreAuto, UInt16(flags | 0x1));
    AUTMResetAutoFlagsUisb(job, -1);
  } else {
    // Bits above the low five survive: 0x35 becomes 0x20.
    job->set16(uisb::kRestoreAuto, UInt16(flags & ~0x1F));
    // Each value takes two bytes, so i = 4 writes the first -1 at offset 8.
    for (std::size_t i = 0; i < 8; ++i) job->setS16(uisb::kRestoreValues + 2 * i, i < 4 ? SInt16(0) : SInt16(-1));
  }
  SetControlValue(SW().acrCheckBox, on ? 1 : 0);
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, 0, 0);
  if (gMECB.active == 1) {
    // The change must reach the other selected jobs before the differing controls are worked out
    // again; those flags then decide which parts of the window are redrawn.
    WMSWMECopyChanges(0, kAICRestore);
    unsigned long sw = 0, aic = 0;
    WMSWMEFindUpdateCtrlFlags(&sw, &aic);
    InvalidateSWRects(UInt32(sw), UInt32(aic));
  }
}

// The sampling popup's items 1 to 5 stand for 1, 2, 4, 8 and 16 samples.
void HandleSamplingMenuSwitch(Handle settings) {
  if (!settings || !*settings) return;
  if (gMECB.active == 1) WMSWMEBackupUISB(settings);
  const SInt16 item = GetControlValue(SW().samplingMenu);
  // Item 4 gives 1 << 3, or 8 samples. An item outside 1 to 5 falls back to 1, which also keeps
  // the shift in range.
  reinterpret_cast<UISB*>(*settings)->set32(uisb::kSampling, item >= 1 && item <= 5 ? UInt32(1u << (item - 1)) : 1u);
  if (gMECB.active == 1) {
    // Same order as for the restore box, but the change is named in the first mask instead of the
    // second.
    WMSWMECopyChanges(kSWSampling, 0);
    unsigned long sw = 0, aic = 0;
    WMSWMEFindUpdateCtrlFlags(&sw, &aic);
    InvalidateSWRects(UInt32(sw), UInt32(aic));
  }
}

}  // namespace swclick
}  // namespace

// Rebuilds the job popup in database order, selects the current job and returns its ID narrowed to
// 16 bits. Returns 0 without a window, job popup, menu or first job, and in those cases the old
// items stay because the test comes before the deletion.
SInt16 FillInSWJobMenu() {
  using namespace swclick;
  if (!gSettingWindow || !SW().jobMenu) return 0;
  MenuRef menu = GetMenuFromControl(SW().jobMenu);
  const SJDBJobID first = SJDBFirst();
  if (!menu || !first) return 0;
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);
  const SInt32 total = SJDBGetTotal();
  SJDBJobID job = first;
  // Stops at the total or at the first zero ID, whichever comes first.
  for (SInt32 i = 0; i < total && job; ++i, job = SJDBNext(job, 1)) {
    Str255 fileName{}, shown{};
    Handle settings = nullptr;
    SJDBGetUISB(job, fileName, &settings);
    if (!settings) continue;
    SJDB_GetDisplayedJobNameFromJobFileName(fileName, shown);
    // Set literally: a job name may hold menu metacharacters.
    static constexpr unsigned char kBlank[] = {1, ' '};
    // The blank item is appended first, so the count then equals its own index and SetMenuItemText
    // fills exactly that item.
    AppendMenu(menu, kBlank);
    SetMenuItemText(menu, MenuItemIndex(CountMenuItems(menu)), shown);
  }
  SetControlMinimum(SW().jobMenu, 0);
  SetControlMaximum(SW().jobMenu, SInt16(total));
  // Set after the range, because the Control Manager clips a value to the current minimum and
  // maximum. Position 0 selects item 1.
  SetControlValue(SW().jobMenu, SInt16(SJDBGetPos(SJDBGetCur()) + 1));
  Draw1Control(SW().jobMenu);
  return SInt16(SJDBGetCur());
}

// Swaps two item titles and keeps the same job selected; the job database is not touched. Items
// count from 1. Returns 0 for a missing window or an index out of range, and 1 when the items were
// swapped or a equals b.
SInt16 SwitchSWJobMenuItems(SInt16 a, SInt16 b) {
  using namespace swclick;
  if (!gSettingWindow) return 0;
  MenuRef menu = GetMenuFromControl(SW().jobMenu);
  // Without a menu the count is 0, so the range test below rejects each pair.
  const SInt16 count = menu ? SInt16(CountMenuItems(menu)) : SInt16(0);
  if (a < 1 || b < 1 || a > count || b > count) return 0;
  if (a == b) return 1;
  Str255 ta{}, tb{};
  // Both titles are read before either is written, or one would be lost.
  GetMenuItemText(menu, MenuItemIndex(a), ta);
  GetMenuItemText(menu, MenuItemIndex(b), tb);
  SetMenuItemText(menu, MenuItemIndex(a), tb);
  SetMenuItemText(menu, MenuItemIndex(b), ta);
  // The selection follows its job: after swapping 2 and 5, a value of 2 becomes 5. Other values
  // stay.
  const SInt16 value = GetControlValue(SW().jobMenu);
  if (value == a) SetControlValue(SW().jobMenu, b);
  else if (value == b) SetControlValue(SW().jobMenu, a);
  return 1;
}

// Shows the job's lock bits on the three buttons. The proportion button lights for bits 0x1, 0x2
// or 0x4, so locks = 0x2 gives frame size 1, output size 0 and proportion 1, with the proportion
// button inactive.
void SWFrameStateControlsFromUISB(SInt16 locks) {
  using namespace swclick;
  if (!gSettingWindow) return;
  R& w = SW();
  const auto set = [](ControlRef c, SInt16 id, SInt16 value, UInt32 differs, IconRef* icon) {
    if (!c) return;
    // Value 2 is the mixed state, shown when the selected jobs disagree; it overrides this job's
    // own bit.
    const SInt16 shown = (gMECB.swDiffers & differs) ? SInt16(2) : value;
    SetControlValue(c, shown);
    WMSWSetupFrameLockButton(c, id, shown, icon);
  };
  set(w.frameSizeLockButton, 135, SInt16((locks & 0x2) ? 1 : 0), kSWFrameSizeLock, &w.frameSizeLockIcon);
  set(w.outputSizeLockButton, 136, SInt16((locks & 0x4) ? 1 : 0), kSWOutputSizeLock, &w.outputSizeLockIcon);
  set(w.proportionLockButton, 137, SInt16((locks & 0x7) ? 1 : 0),
      kSWLockProportion | kSWFrameSizeLock | kSWOutputSizeLock, &w.proportionLockIcon);
  if (w.proportionLockButton) {
    // A size lock that is set, or that differs between the jobs, already governs the proportion,
    // so its button cannot be clicked until both are clear.
    const bool sizeLocked = (locks & 0x6) || (gMECB.swDiffers & (kSWFrameSizeLock | kSWOutputSizeLock));
    if (sizeLocked)
      DeactivateControl(w.proportionLockButton);
    else
      ActivateControl(w.proportionLockButton);
  }
}

// Routes a click, with local in the window's coordinates. Controls that report a part are tracked
// and handled in the first branch; the text-like ones report part 0 and are handled in the second.
// Branches that return early skip the automatic correction step at the end.
void HandleSettingsWindowClick(EventRecord* event, Point local) {
  using namespace swclick;
  if (!gSettingWindow || !SW().window) return;
  R& w = SW();
  Handle settings = CurrentJobSettings();
  auto** job = reinterpret_cast<UISB**>(settings);
  ControlPartCode part = 0;
  ControlRef control = FindControlUnderMouse(local, w.window, &part);
  if (!control) return;
  // Part 0 comes both from inactive controls and from active text-like ones, so activity decides
  // whether to go on.
  if (part == 0 && !IsControlActive(control)) return;
  bool settingsPopup = false;
  // Read before tracking, so handlers and the final test can tell whether the click changed the
  // value.
  const SInt16 before = GetControlValue(control);
  // Comes before AcceptSettingText, so a click in an edit field is left to HandleTextBoxClick.
  if (part != 0 && IsEditField(control)) {
    HandleTextBoxClick(event, control);
    return;
  }
  // A value out of range is corrected first: the click does nothing else.
  if (!AcceptSettingText()) return;
  if (part != 0) {
    if (control == w.jobMenu) {
      HandleSWJobSwitch(local);
      return;
    }
    if (control == w.rotateButton) {
      // The chooser stands in for the button's own menu.
      const SInt16 item = SWRotateMenuDialog(before);
      // Another result leaves the button's value as it was, yet the rotation handler still runs
      // with that value.
      if (item >= 1 && item <= 8) SetControlValue(control, item);
      HandleRotationButtonClick(settings);
      return;
    }
    // No part means the mouse was released outside the control, so the click is dropped.
    if (TrackControl(control, local, nullptr) == kControlNoPart) return;
    for (const LockButton& lock : kLocks) {
      if (control != w.*lock.button) continue;
      // The mixed state of several jobs counts as off.
      SetControlValue(control, SInt16(before == 1 ? 0 : 1));
      UpdateSettingValue(0, 0, long(lock.flag), 0);
      return;
    }
    if (control == w.imageTypeMenu) {
      HandleImageTypeChanged(settings, control);
    } else if (control == w.resolutionUnitMenu) {
      HandleResUnitChanged(settings, control);
    } else if (control == w.resolutionMenu) {
      // resolutionMenu is also in kMenus, so it must be tested before IsSettingsPopup to reach its
      // own handler.
      HandleResMenuSwitch(settings, control);
    } else if (control == w.profileMenu) {
      HandleScannerProfileMenu(settings, control, before);
    } else if (IsSettingsPopup(control)) {
      HandleSettingsMenuSwitch(settings, control, before);
      settingsPopup = true;
    } else if (control == w.samplingMenu) {
      HandleSamplingMenuSwitch(settings);
    } else if (control == w.filmTypeMenu) {
      // Choosing the film type already shown does nothing.
      if (GetControlValue(control) != before) HandleFilmTypeMenu(control, before);
    } else if (control == w.resetButton) {
      HandleResetButtonClick(settings);
    } else if (control == w.diceMenu) {
      HandleDICEControlClick(settings);
    } else if (control == w.acrCheckBox) {
      HandleACRControlClick(settings);
    } else if (control == w.expandButton) {
      // Flips the stored state first, because the window is then laid out from the UIPB. Without a
      // UIPB nothing is flipped.
      if (UIPB* pb = BaseGetUIPB()) pb->setS16(uipb::kSettingsExpanded, pb->s16(uipb::kSettingsExpanded) ? 0 : 1);
      ExpandCollapseSettingWindowByUIPB();
    } else if (control == w.oneShotCorrectionButton) {
      HandleOneShutCorrControlClick();
    } else if (control == w.autoCorrectionCheckBox) {
      HandleAutoCorrChkControlClick();
    }
  } else if (control == w.scanFrameMenu || control == w.scalingMenu || control == w.outputMenu) {
    WMSWHandleWebStyleControlClick(job, control);
  } else if (control == w.rulerUnitMenu) {
    HandleRulerUnitChanged(settings, control);
  } else if (control == w.filmTypeButton) {
    // The choice comes first, then the film type menu is rebuilt, and the change is recorded
    // before the message tells the window about it.
    HandleNegFilmTypeSelection(kFilmChoose, control, before);
    SWSMRebuildFilmTypeMenu();
    UpdateSettingValue(0, 0, 0, kFilmTypeChange);
    CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, kFilmTypeFlag, 0);
  } else if (const SInt16 tool = ToolOf(control); tool && job) {
    HandleAIEButtonClick(job, tool);
  }
  // Runs when a control's value really changed; picking the sampling item already shown leaves the
  // automatic flags alone. Stored-settings popups are left out, as are the two automatic
  // correction controls, whose own clicks must not uncheck the correction.
  if (!settingsPopup && control != w.oneShotCorrectionButton && control != w.autoCorrectionCheckBox &&
      GetControlValue(control) != before) {
    SetAutoFlagByMenus(1);
    UncheckAutoCorrectionChkBoxUIByController(control);
  }
}

// The stored settings reach the window's popups through these.
void InstallSettingWindowMenuHooks() {
  using namespace swclick;
  // The lambdas capture nothing and look up gSettingWindow or the current job when called, so they
  // keep working when the window is closed or replaced.
  SettingsMenuHooks& hooks = GetSettingsMenuHooks();
  // Returns null without a window or for an index not in kMenus, so callers must test the result.
  hooks.popup = [](SInt16 which) -> ControlRef {
    if (!gSettingWindow) return nullptr;
    for (const MenuSlot& m : kMenus)
      if (m.index == which) return SW().*m.popup;
    return nullptr;
  };
  // The record alone is not enough: the window counts as ready once its root control exists.
  hooks.windowReady = []() -> Boolean { return gSettingWindow && SW().rootControl; };
  // Unlike the lambdas, this address is taken once, at installation. Install after the record
  // exists, and again whenever it is replaced; otherwise the pointer is null or points at the old
  // record.
  hooks.openToolMenuIndex = gSettingWindow ? &SW().openToolMenuIndex : nullptr;
  hooks.backupJob = []() { WMSWMEBackupUISB(); };
  hooks.copyChanges = [](UInt32 sw, UInt32 aic) { WMSWMECopyChanges(sw, aic); };
  // Uses the job current at the time of the call and does nothing when there is none.
  hooks.openToolWindow = [](SInt16 index) {
    if (Handle job = CurrentJobSettings()) HandleAIEButtonClick(reinterpret_cast<UISB**>(job), index);
  };
  hooks.setAutoFlagByMenus = [](SInt16 post) { SetAutoFlagByMenus(post); };
  hooks.uncheckAutoCorrection = [](ControlRef popup) -> Boolean {
    // Asked before the box is unchecked, since unchecking could change the answer; the caller
    // learns whether it had been necessary.
    const bool needed = IsNeedUncheckAutoCorChkBoxByController(popup);
    UncheckAutoCorrectionChkBoxUIByController(popup);
    return needed;
  };
  hooks.resetImageCategory = [](Handle job) {
    // Both the handle and its block are tested, because the reset works on the dereferenced job.
    if (job && *job) SWResetImageCatForAICChanges(reinterpret_cast<UISB*>(*job));
  };
  hooks.selectFilter = [](Handle job, SInt16 index) -> SInt16 {
    // Passes the handle itself, not its block, and hands the selection's result back to the
    // caller.
    return T3_WMFUI_DoFilterSelection(reinterpret_cast<UISB**>(job), BaseGetUIPB(), index, nullptr);
  };
}
