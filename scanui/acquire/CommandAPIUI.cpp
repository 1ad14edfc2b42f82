// SPDX-License-Identifier: GPL-3.0-or-later
// The command API's interface run: a client shows the framework's windows
// (selector 16109), feeds them events or lets the framework's loop run
// (16110), and learns how the user ended them: scan the marked jobs,
// accept the settings, or cancel.
#include "CommandAPIState.h"

#include <glimmerset/Managers.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WindowManager.h>

#include <glimmerset/ScanManager.h>

#include <servicore/Contexts.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/NewJobs.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/MThread.h>
#include <servicore/ScannerList.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

SInt16 gCAPIUIReady = 0;
UIEventProc gCAPIUIEventMessageProc = nullptr;

namespace {

constexpr SInt32 kCAPIRunContext = 0x1;
constexpr SInt32 kCAPIUserContext = 0x2;
constexpr SInt32 kCAPIOwnLoop = 0x200;
constexpr SInt16 kUndecidedSource = SInt16(0xFFFF);
constexpr SInt32 kManagersMask = 0xFF;

enum : SInt16 { kResultNothing = -1, kResultLeave = 0, kResultScan = 1, kResultOK = -2, kResultCancel = -3 };

SInt16 FlagsToResult(SInt16 flags) {
  if (flags & kWMScanJobs) return kResultScan;
  if (flags & kWMCAPIEnd2) return kResultOK;
  if (flags & kWMCAPIEnd3) return kResultCancel;
  if (flags & kWMLeaveLoop) return kResultLeave;
  return kResultNothing;
}

// The kind of a result code; every end but "nothing" takes the windows down.
SInt16 ResultToKind(SInt16 result) {
  if (result == kResultNothing) return kCAPIUIKindStays;
  SInt16 kind = kCAPIUIKindClosed;
  if (result == kResultScan) {
    SJUtil_FindCheckedJobs(&gAIM.markedCount);
    if (gAIM.markedCount > 0) {
      gAIM.scanJobs = 1;
      kind = kCAPIUIKindScan;
    } else {
      ErrorMessage(FourCC("AIM1"), 2, 1, kPWNoJobMarkedErr, 1);
    }
  } else if (result == kResultOK) {
    kind = kCAPIUIKindOK;
  } else if (result == kResultCancel) {
    kind = kCAPIUIKindCancel;
  }
  if (gCAPIUIReady) {
    if (GetAcquireHooks().hideUI) GetAcquireHooks().hideUI();
    T3TermMgrs(&gAIM.uipb, nullptr);
    gCAPIUIReady = 0;
  }
  return kind;
}

// Option 0x1: the client's settings carry into the windows. Unless the run
// folder is the current context already, a fresh one is made current and
// a context of the same material loaded into it, keeping the scanner.
void UseRunFolder(SInt16 model) {
  FSSpec current{}, run{};
  if (CXMGetCurrentContext(&current) != noErr || CAPIIsRunFolder(&current)) return;
  const SInt32 scanner = PB().s32(uipb::kScanSetup);
  if (CAPIGetCAPIFolder(&run, 1) != 1) return;
  CXMSetCurrentContext(&run);
  SJDBFlush();
  if (CXMLoadContextWithSameMaterialNoUI(&run, model, &PB()) != noErr) return;
  PB().setS32(uipb::kScanSetup, scanner);
  capiAdoptRunContext(run, model);
}

// Option 0x2: the windows work on the user's own context, preferences,
// scanner and material, and the user's saved jobs (one default job when
// there are none). Answers the job files' load: 0 or more, or the failure.
SInt16 UseUserContext() {
  FSSpec current{};
  if (CXMGetCurrentContext(&current) == noErr && CAPIIsRunFolder(&current)) CAPIRemoveRunFolder();
  const SInt16 material = PB().s16(uipb::kMaterial);
  CXMLoadPreference(1, 0, &PB());
  SMSelectRememberedScanner(&PB());
  const SInt16 model = GetCurrentModelCode();
  const FSSpec context = SMLoadModelPreferences(model, &PB());
  if (PB().s16(uipb::kMaterial) != material) SEMSetMaterial(3, PB().s16(uipb::kMaterial));
  SMStorePreferences(model, context, &PB());
  capiReleaseProfiles();
  SJDBFlush();
  const SInt16 resources = CurResFile();
  const SInt16 loaded = LoadAutoFiles(model);
  UseResFile(resources);
  if (loaded >= 0 && SJDBGetTotal() == 0) CIMCreateOneJob();
  return loaded;
}

}  // namespace

SInt16 capiAcquireDoShowUI(AcquireRecord*, SInt16 runningMode, SInt16 model) {
  AIMRegisterWithUI();
  AIMSetRunningMode(runningMode);
  const SInt32 mask = kManagersMask;
  const SInt16 started = T3InitMgrs(model, &gAIM.uipb, nullptr, &mask, AIMUpdateAbout);
  if (started != 1) {
    T3TermMgrs(&gAIM.uipb, nullptr);
    return started;
  }
  const SInt16 shown = GetAcquireHooks().showUI(runningMode, &gAIM.uipb);
  AIMCloseAbout();
  if (shown != 0) T3TermMgrs(&gAIM.uipb, nullptr);
  return shown;
}

SInt16 capiAcquireUIOpen(AcquireRecord* record, long options) {
  AIMRegisterWithUI();
  AIMOpenAbout();
  gCAPIUIFlag = SInt32(options);
  UIsetUICAPIUIFlag(gCAPIUIFlag);
  SEM2_DoMaxDepthFromScannerChain();
  SInt16 loaded = 0;
  if (gCAPIUIFlag & kCAPIRunContext) {
    UseRunFolder(GetCurrentModelCode());
  } else if (gCAPIUIFlag & kCAPIUserContext) {
    loaded = UseUserContext();
  }
  SJUtil_ClearCheckedJobs();
  gAIM.scanJobs = 0;
  const SInt16 retain = PB().s16(aimfield::kRetainWord);
  PB().setS16(aimfield::kRetainWord, gPluginUIRetain == 1 ? SInt16(retain | kRetainByHost) : SInt16(retain & ~0xFF00));
  SInt16 result = 0;
  if (loaded < 0) {
    result = loaded == kJobProfileErr ? SInt16(kAcqJobLoadFailed) : loaded;
  } else {
    PB().setS16(aimfield::kScanSource, kUndecidedSource);
    result = capiAcquireDoShowUI(record, kRunCommandAPI, GetCurrentModelCode());
  }
  gCAPIUIReady = result == 0 ? 1 : 0;
  AIMCloseAbout();
  return gResult = result;
}

SInt16 capiUIEventLoop(EventRecord* event) {
  MThreadYieldCPU();
  return FlagsToResult(GetAcquireHooks().processEvent(event));
}

SInt16 capiAcquireUIEvent(AcquireRecord* record, CAPIUIEvent* ui) {
  if (gCAPIUIReady != 1) {
    if (ui) ui->kind = kCAPIUIKindStays;
    return gResult = 0;
  }
  SInt16 answer = 0, code = kResultNothing;
  if (gCAPIUIFlag & kCAPIOwnLoop) {
    if (!ui) return gResult = kCAPINoBlock;
    code = AIMEventLoop() == 1 ? kResultScan : kResultLeave;
  } else if (record && ui) {
    EventRecord event{};
    if (ui->event) std::memcpy(&event, ui->event, sizeof event);
    code = capiUIEventLoop(&event);
  } else {
    answer = kCAPINoBlock;
  }
  // An end the window layer already reported (CAPIUIEventMessage) has taken
  // the windows down and queued the jobs; it is not counted again.
  if (answer == 0 && ui) {
    const SInt16 reported = gAIM.scanJobs ? kCAPIUIKindScan : kCAPIUIKindClosed;
    ui->kind = gCAPIUIReady ? ResultToKind(code) : reported;
  }
  return gResult = answer;
}

SInt16 capiAcquireUIClose(AcquireRecord*, void*) {
  gCAPIUIReady = 0;
  return gResult = 0;
}

SInt16 CAPIUIEventMessage(SInt16 flags) {
  if (!gCAPIUIReady) return 0;
  CAPIUIEvent ui{};
  ui.kind = ResultToKind(FlagsToResult(flags));
  if (gCAPIUIEventMessageProc) gCAPIUIEventMessageProc(&ui);
  gResult = 0;
  return 0;
}
