// SPDX-License-Identifier: GPL-3.0-or-later
// The interface run of the start selector with its paced event loop, the
// progress bar of a job's scan, the about box as a start-up splash, and the
// small accessors of the acquisition state.
#include "AcquireState.h"

#include <glimmerset/CommandAPI.h>
#include <glimmerset/FormatList.h>
#include <glimmerset/Managers.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/UIStrings.h>

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <optional>

// Runs the interface of an acquisition and owns the progress window of its scans. acquireDoShowUI
// brackets one run: it brings up the managers, has the showUI hook present the windows, then lets
// AIMEventLoop pass events to the processEvent hook until an answer carries kLeaveLoop. The quanta
// from AIMSetQuantum pace that loop and change when the application is suspended or resumed. The
// progress setters accept a null bar, so a scan goes on when none could be made. The about box
// follows gAIM.aboutState, which gates its opening, updating and closing.
ProgBase* gPBarRef = nullptr;

namespace {

constexpr SInt16 kScanFlag = 0x10;
constexpr UInt32 kLongestSleep = 0x7FFFFFFF;
constexpr SInt32 kInterfaceMask = 0xFF;

// Entries 0 and 1 hold in the foreground, 2 and 3 after a suspend. Run values are compared with
// TickCount, so they are in ticks.
SInt32 gAIMQuantum[4] = {0, 5, 0, 10};
SInt32 gRunQuantum = 0;
SInt32 gSleepQuantum = 5;
SInt16 gRunningMode = kRunInteractive;

RgnHandle GetMouseMovedRgn() {
  // A sleep quantum equal to the background one marks the application as suspended, and no mouse
  // region is given. With the defaults 5 and 10 the test works; were both equal, the two states
  // could not be told apart and the region is still used.
  if (gSleepQuantum == gAIMQuantum[3] && gAIMQuantum[3] != gAIMQuantum[1]) return nullptr;
  if (!gAIM.mouseRgn) return nullptr;
  Point p{};
  GetGlobalMouse(&p);
  // The region is the single pixel under the pointer, so the smallest move leaves it. A pointer at
  // h 200, v 100 gives the rectangle 200, 100 to 201, 101.
  SetRectRgn(gAIM.mouseRgn, p.h, p.v, SInt16(p.h + 1), SInt16(p.v + 1));
  return gAIM.mouseRgn;
}

void AIMSetEventModifiersField(EventRecord* e) {
  KeyMap keys{};
  GetKeys(keys);
  const auto* bytes = reinterpret_cast<const UInt8*>(keys);
  // The key map holds one bit per key code: code 55 is byte 6, bit 7.
  auto down = [bytes](unsigned code) { return (bytes[code >> 3] >> (code & 7)) & 1; };
  static constexpr struct {
    unsigned key;
    EventModifiers bit;
  } kKeys[] = {{55, cmdKey}, {56, shiftKey}, {57, alphaLock}, {58, optionKey}, {59, controlKey}};
  for (const auto& k : kKeys)
    if (down(k.key)) e->modifiers |= k.bit;
  if (Button()) e->modifiers |= btnState;
}

// The acquisition's progress window says the scanner's wait in its status,
// and nothing once the wait is over.
std::optional<SEWaitWatch> gScanWatch;
void ShowScanWait(ProgBase* bar, std::int16_t notice, long seconds) {
  if (notice) PRVMShowEngineWait(bar, notice, seconds);
  else AIMSetProgressBarStatus(bar, reinterpret_cast<ConstStr255Param>(""));
}

}  // namespace

SInt16 AIMUpdateEvent(EventRecord*) { return 1; }

void AIMSetQuantum(const SInt32 quantum[4]) {
  for (int i = 0; i < 4; ++i) gAIMQuantum[i] = quantum[i];
  gRunQuantum = quantum[0];
  gSleepQuantum = quantum[1];
}

SInt16 AIMEventHandler(EventRecord* event) {
  return GetAcquireHooks().processEvent(event);
}

SInt16 AIMEventLoop() {
  UInt32 nextFetch = 0;
  SInt16 flags = 0;
  do {
    MThreadYieldCPU();
    // With a run quantum of 6 and a fetch at tick 100, the passes before tick 106 only yield. The
    // continue goes to the loop's condition, where flags still holds the last answer, which did
    // not end the loop.
    if (gRunQuantum != 0 && TickCount() < nextFetch) continue;
    nextFetch = TickCount() + UInt32(gRunQuantum);
    EventRecord event{};
    if (gEXTGetNextEventCallbackProc)
      gEXTGetNextEventCallbackProc(-1, &event, SInt32(kLongestSleep), GetMouseMovedRgn(), AIMEventHandler);
    else
      WaitNextEvent(everyEvent, &event, kLongestSleep, GetMouseMovedRgn());
    if (event.what == osEvt) {
      // The top byte of an osEvt message tells its kind; for a suspend or resume, bit 0 is set on
      // resume.
      const UInt8 kind = UInt8(event.message >> 24);
      if (kind == suspendResumeMessage) {
        const bool resume = event.message & 1;
        gRunQuantum = gAIMQuantum[resume ? 0 : 2];
        gSleepQuantum = gAIMQuantum[resume ? 1 : 3];
      } else if (kind == mouseMovedMessage) {
        // The handler gets a mouse move as a null event, with the modifiers read from the keyboard
        // at that moment.
        event.what = nullEvent;
        AIMSetEventModifiersField(&event);
      }
    }
    flags = AIMEventHandler(&event);
  } while (!(flags & kLeaveLoop));
  // Only the last answer counts: 0x11 leaves with 1, a scan wanted, while 0x01 leaves with 0.
  return (flags & kScanFlag) ? 1 : 0;
}

void AIMRegisterWithUI() {
  UISetUICallBackProc(AIMStartScanCallbackProc, AIMUpdateEvent, SJUtil_AreAllJobsChecked);
  UISetUIAIM(&gAIM);
}

SInt16 acquireDoShowUI(AcquireRecord*, SInt16 runningMode, SInt16 model, SInt16* scanRequested, const UInt8* showUI) {
  AIMRegisterWithUI();
  AIMSetRunningMode(runningMode);
  if (runningMode == kRunBatch) SetErrorMessageDlgFeature(1);
  gAIM.mouseRgn = NewRgn();
  *scanRequested = 0;
  const SInt32 mask = kInterfaceMask;
  SInt16 answer = T3InitMgrs(model, &gAIM.uipb, nullptr, &mask, AIMUpdateAbout);
  AIMUpdateAbout();
  if (answer == 1) {
    const AcquireHooks& hooks = GetAcquireHooks();
    // The host's file formats reach the scan-job window for the time of the run.
    WMSetFormatList(showUI);
    // Zero means the windows are up and the event loop may run. Any other value skips the loop and
    // becomes the result, but the windows are hidden and the format list disposed of either way.
    const SInt16 shown = hooks.showUI(runningMode, &gAIM.uipb);
    AIMCloseAbout();
    if (shown == 0) {
      *scanRequested = AIMEventLoop();
    } else {
      answer = shown;
    }
    if (hooks.hideUI) hooks.hideUI();
    WMDisposeFormatList();
  }
  T3TermMgrs(&gAIM.uipb, nullptr);
  AIMUpdateAbout();
  DisposeRgn(gAIM.mouseRgn);
  // Cleared so that GetMouseMovedRgn does not touch the disposed region.
  gAIM.mouseRgn = nullptr;
  return answer;
}

SInt16 AIMSetRunningMode(SInt16 mode) {
  gRunningMode = mode;
  UIsetUIRunningMode(mode);
  return 1;
}
SInt16 AIMGetRunningMode() { return gRunningMode; }

ProgBase* AIMGetProgBarRef() { return gPBarRef; }

SInt16 AIMGetPIResFileRef() { return gAIMPIResFile; }
OSErr AIMGetGsetxFSSpec(FSSpec* spec) {
  if (!spec) return -1;
  return TBGetResFileFSSpec(gAIMPIResFile, spec);
}
SInt16 AIMGetEXTShowAboutBox() { return gEXTShowAboutBox; }
SInt32 AIMGetForegroundSleepTime() { return gAIMQuantum[1]; }

ProgBase* AIMOpenProgressBar() {
  // A command-API client gets the progress itself unless it asked for the window.
  const bool window = gRunningMode != kRunCommandAPI || CAPIUseDefaultPBar();
  ProgBase* bar = window ? static_cast<ProgBase*>(new (std::nothrow) ProgBarPlain())
                         : new (std::nothrow) T3_CAPI_ProgBar();
  if (bar) bar->openDialog(0, nullptr, nullptr, nullptr, nullptr);
  // The scanner's waits (its lamp, a busy scanner) are said in the window
  // as the preview says them; its Stop ends them itself.
  gScanWatch.reset();
  if (bar && window) gScanWatch.emplace(bar, ShowScanWait, false);
  // A bar still held in gPBarRef is not closed here, so close it with AIMCloseProgressBar first.
  return gPBarRef = bar;
}

void AIMCloseProgressBar(ProgBase** bar) {
  if (!*bar) return;
  // The watch was given this bar to write to, so it must go before the bar is deleted.
  if (*bar == gPBarRef) gScanWatch.reset();
  (*bar)->closeDialog();
  delete *bar;
  *bar = nullptr;
}

// The setters differ only in which drawStrings argument carries the text: caption first, job name
// second, status third, context name fifth.
void AIMSetProgressBarCaption(ProgBase* bar, ConstStr255Param text) {
  if (bar) bar->drawStrings(text, nullptr, nullptr, nullptr, nullptr);
}
void AIMSetProgressBarScanJobName(ProgBase* bar, ConstStr255Param text) {
  if (bar) bar->drawStrings(nullptr, text, nullptr, nullptr, nullptr);
}
void AIMSetProgressBarStatus(ProgBase* bar, ConstStr255Param text) {
  if (bar) bar->drawStrings(nullptr, nullptr, text, nullptr, nullptr);
}
void AIMSetProgressBarContextName(ProgBase* bar, ConstStr255Param text) {
  if (bar) bar->drawStrings(nullptr, nullptr, nullptr, nullptr, text);
}
void AIMSetProgressBarStatusString(SInt16 string) {
  SInt16 length = 0, found = 0;
  AIMSetProgressBarStatus(gPBarRef, UISM_GetUIString(string, 0, &length, &found, gAIMPIResFile));
}
void AIMSetProgressBarDockStatus(ProgBase* bar, SInt16 count) {
  if (bar) bar->setUpDockStatus(count);
}
void AIMResetProgressBar(ProgBase* bar) {
  if (!bar) return;
  bar->drawProgressBar(0, 100, nullptr, nullptr);
  bar->setTotalWeight(0);
  bar->setProcessedWeight(0);
}

void AIMOpenAbout() {
  // The state goes from 2 to 1 to 0, so the box opens once until something sets 2 again, as
  // AIMInitGlobals does.
  if (gAIM.aboutState != 2 || !gEXTShowAboutBox) return;
  if (GetAcquireHooks().openAbout) GetAcquireHooks().openAbout();
  gAIM.aboutState = 1;
}
void AIMUpdateAbout() {
  if (gAIM.aboutState == 1 && GetAcquireHooks().updateAbout) GetAcquireHooks().updateAbout();
}
void AIMCloseAbout() {
  // Repeated calls are harmless: acquireDoShowUI and acquireDoStart both close the box, and only
  // the first finds state 1.
  if (gAIM.aboutState != 1) return;
  if (GetAcquireHooks().closeAbout) GetAcquireHooks().closeAbout();
  gAIM.aboutState = 0;
}
