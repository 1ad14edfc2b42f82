// SPDX-License-Identifier: GPL-3.0-or-later
// The tool window opened from the settings window's tool buttons, and the
// custom descreen dialog opened from the descreen button: what the window
// remembers while the tool window is open, and how its popups follow OK
// and Cancel.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/WindowBodies.h>
#include <glimmerset/WindowManager.h>

#include "FamilyLinks.h"
#include "HookTable.h"
#include "SettingsMenuCommon.h"
#include "SettingWindowRecord.h"

#include <servicore/JobDatabase.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

// Null while no tool window is open: the AIEInit hook fills it in, and HandleAIETermination uses
// it to tell whether there is a dialog to close.
DialogRef gAIEDialogPtr = nullptr;

namespace {
namespace swtool {

using R = SettingWindowRecord;
R& SW() { return *gSettingWindow; }

constexpr SInt16 kDescreenTool = 7;
constexpr SInt16 kLastTool = 12;
constexpr UInt32 kToolOK = 0x4, kToolEnded = 0x2;
// The top bit of openToolMenuIndex, kept apart from the tool number below it: 0x8005 is marked,
// and the mask 0x7FFF takes the 5 out of it.
constexpr SInt16 kCustomMarked = SInt16(0x8000);
constexpr std::size_t kToolShorts[] = {uisb::kLchWBAuto, uisb::kGradAuto, uisb::kCastAuto, uisb::kWhiteBlackAuto,
                                       uisb::kCurveAuto};

void RedrawDiffering() {
  unsigned long sw = 0, aic = 0;
  WMSWMEFindUpdateCtrlFlags(&sw, &aic);
  InvalidateSWRects(UInt32(sw), UInt32(aic));
}

// The tool dialog's events pass here first: its end is the settings
// window's to handle.
SInt16 RouteToolEvent(EventRecord* event) {
  const FamilyLinks& links = GetFamilyLinks();
  const SInt16 result = CallHook(links.AIEProcessEvent, CallHook(links.ToolDialogPtr), event);
  // A result of 0x6 goes to HandleAIETermination as 0x4, so that it sees OK without the ended bit,
  // while the caller still gets 0x6.
  if (result & kToolEnded) HandleAIETermination(SInt16(result & ~kToolEnded));
  return result;
}

void CustomDescreen(UISB** job) {
  R& w = SW();
  // Taken before the job is changed, also when the dialog then ends with a ruling of 0 and nothing
  // is written.
  if (gMECB.active == 1) WMSWMEBackupUISB();
  SInt16 item = w.descreenMenu ? GetControlValue(w.descreenMenu) : SInt16(0);
  const SInt16 ruling = CallHook(GetFamilyLinks().DoCustomDescreenDlg, job, SInt16(1), &item);
  if (ruling == 0) return;
  (*job)->setS16(uisb::kDescreen, ruling);
  if (w.descreenMenu) {
    if (item < 1)
      ShowCustomItem(w.descreenMenu);
    else
      SetControlValue(w.descreenMenu, item);
  }
  (*job)->setS16(uisb::kDustRemoval, 0);
  // Keeps the popup in step with the mode just cleared: a descreened job cannot use dust removal,
  // as ICERefused rules.
  if (w.diceMenu) SetControlValue(w.diceMenu, 1);
  if (gMECB.active == 1) {
    WMSWMECopyChanges(kSWDigitalICE, kAICDescreen);
    RedrawDiffering();
  } else {
    InvalidateSWRects(kSWDigitalICE, kAICDescreen);
  }
  WMSWHiliteControls(w.hiliteState, 2);
}

}  // namespace swtool
}  // namespace

void HandleAIEButtonClick(UISB** job, SInt16 tool) {
  using namespace swtool;
  if (!gSettingWindow || !job || !*job) return;
  if (tool == kDescreenTool) {
    CustomDescreen(job);
    return;
  }
  if (tool < 1 || tool > kLastTool) return;
  R& w = swtool::SW();
  // Set before AIEInit because a failed start goes through HandleAIETermination(0) as well, which
  // puts the saved values back, wakes the windows deactivated here and clears both fields.
  w.openToolMenuIndex = tool;
  w.editedToolFlags = UInt32(SWSMSMIndexToUISBFlags(tool));
  SWSMSavePreAIEValues(tool, tool);
  DeactivateFloatersAndFirstDocumentWindow();
  if (gMECB.active == 1) WMSWMEBackupUISB();
  const long preview = CallHook(GetFamilyLinks().PreviewBufferRef);
  if (CallHook(GetFamilyLinks().AIEInit, &gAIEDialogPtr, tool, BaseGetUIPB(), preview, DoEvent) != 1) {
    // Nulled so that HandleAIETermination does not close or unregister a dialog that never opened.
    gAIEDialogPtr = nullptr;
    HandleAIETermination(0);
    return;
  }
  GetWindowBodies().AIEProcessEvent = RouteToolEvent;
  KVSARegisterNonWindowReferenceWindow(GetDialogWindow(gAIEDialogPtr), 0);
  if (WindowRef film = BodyCall(&WindowBodies::FilmTableWindow, WindowRef(nullptr)))
    KVSARegisterNonWindowReferenceWindow(film, 0);
}

void HandleAIETermination(SInt16 result) {
  using namespace swtool;
  WindowBodies& bodies = GetWindowBodies();
  if (bodies.AIEProcessEvent == RouteToolEvent) bodies.AIEProcessEvent = nullptr;
  if (gAIEDialogPtr) {
    // The window is fetched first, since it is still needed for unregistering after AIETerm has
    // ended the dialog.
    WindowRef window = GetDialogWindow(gAIEDialogPtr);
    CallHook(GetFamilyLinks().AIETerm);
    KVSAUnregisterNonWindowReferenceWindow(window);
    gAIEDialogPtr = nullptr;
  }
  ActivateFloatersAndFirstDocumentWindow();
  if (!gSettingWindow) return;
  R& w = swtool::SW();
  Handle settings = CurrentJobSettings();
  UISB* job = settings && *settings ? reinterpret_cast<UISB*>(*settings) : nullptr;
  const UIPB* pb = BaseGetUIPB();
  // OK keeps the new values; without OK the saved ones are restored. OK without a current job does
  // neither, but the cleanup below still runs.
  if ((UInt32(result) & kToolOK) && job) {
    // The job pointer leads into the handle's block, so the block is locked for the calls that
    // work on it, and its earlier state is put back rather than simply unlocked.
    const SInt8 state = HGetState(settings);
    HLock(settings);
    if (w.openToolMenuIndex & kCustomMarked)
      ShowCustomItem(SWSMSMIndexToMenuControl(SInt16(w.openToolMenuIndex & 0x7FFF)));
    if (w.editedToolFlags && pb && pb->s16(uipb::kAutoCorrectionMode) == 1) SWResetImageCatForAICChanges(job);
    SWSMResetForDefaultValues(job);
    HSetState(settings, state);
    if (gMECB.active == 1) {
      WMSWMECopyChanges(0, SWSMSMUISBFlagsToSWControlFlags(SInt32(w.editedToolFlags)));
      RedrawDiffering();
      CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, 0, 0);
    }
  } else if (!(UInt32(result) & kToolOK)) {
    SWSMRestorePreAIEValues(1, kLastTool);
    InvalidateSWRects(0, kAICAllPopups);
  }
  SWSMClearPreAIEValues(1, kLastTool);
  w.openToolMenuIndex = 0;
  w.editedToolFlags = 0;
  if (job && !(pb && pb->s16(uipb::kMaterial) == 2)) {
    // Clears the lowest five bits and keeps the others, so 0x35 becomes 0x20. Material 2 is left
    // out; a missing parameter block is not.
    for (std::size_t at : kToolShorts) job->set16(at, UInt16(job->u16(at) & ~0x1F));
    SetAutoFlagByMenus(1);
  }
  DrawSettingWindow();
}

void HandleFilmTableTermination(SInt16) {
  // Read before FilmTableTerm runs, as it is needed for the unregistering afterwards.
  WindowRef window = BodyCall(&WindowBodies::FilmTableWindow, WindowRef(nullptr));
  CallHook(GetFamilyLinks().FilmTableTerm);
  if (window) KVSAUnregisterNonWindowReferenceWindow(window);
  DrawSettingWindow();
  ActivateFloatersAndFirstDocumentWindow();
}

// The descreen dialog's Add button stores the job's ruling as a new item of
// the descreen popup (the name dialog asks for its name).
SInt16 AddDescreenToMenu(UISB* job) {
  using namespace swtool;
  if (!gSettingWindow || !swtool::SW().descreenMenu || !job) return 0;
  Handle settings = CurrentJobSettings();
  // Only the current job can be stored; any other pointer gives 0, as does an emptied handle,
  // whose null cannot equal job.
  if (!settings || reinterpret_cast<UISB*>(*settings) != job) return 0;
  const SInt16 item = SWSMAddNewSettingToMenu(settings, swtool::SW().descreenMenu);
  return item > 0 ? item : SInt16(0);
}
