// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's registry: setters store, getters return.
#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>

namespace {
// Holds the interface's run mode, flags, callbacks and progress bar reference in variables of this
// unit, reached through plain accessors that check nothing. Until a setter runs, the pointers read
// as null and the flags and the bar as 0.
SInt16 gUIRunningMode = kRunInteractive;
SInt32 gUICAPIUIFlag = 0;
AIMParams* gUIAIM = nullptr;
UIStartScanProc gUIStartScanCallback = nullptr;
UIUpdateProc gUIUpdateCallback = nullptr;
UIAllJobsCheckedProc gSJUtil_AreAllJobsCheckedCallbackProc = nullptr;
long gUIPBarRef = 0;
}  // namespace

// Replaces the three callbacks together, so a null argument clears that one.
void UISetUICallBackProc(UIStartScanProc startScan, UIUpdateProc update, UIAllJobsCheckedProc allJobsChecked) {
  gUIStartScanCallback = startScan;
  gUIUpdateCallback = update;
  gSJUtil_AreAllJobsCheckedCallbackProc = allJobsChecked;
}
UIStartScanProc UIGetStartScanCallback() { return gUIStartScanCallback; }
UIUpdateProc UIGetUpdateCallback() { return gUIUpdateCallback; }
UIAllJobsCheckedProc UIGetAllJobsCheckedCallback() { return gSJUtil_AreAllJobsCheckedCallbackProc; }
void UIsetUICAPIUIFlag(SInt32 flags) { gUICAPIUIFlag = flags; }
SInt32 UIGetUICAPIUIFlag() { return gUICAPIUIFlag; }
void UIsetUIRunningMode(SInt16 mode) { gUIRunningMode = mode; }
SInt16 UIGetUIRunningMode() { return gUIRunningMode; }
// Keeps the pointer alone, so the object must outlive its use through UIGetUIAIM.
void UISetUIAIM(AIMParams* aim) { gUIAIM = aim; }
AIMParams* UIGetUIAIM() { return gUIAIM; }
SInt16 UIGetPIResFileRef() { return BaseGetPIResFileRef(); }
SInt16 GetRunEnvironment() { return 0; }
void AIMSetUIProgBarRef(long bar) { gUIPBarRef = bar; }
long AIMGetUIProgBarRef() { return gUIPBarRef; }
// A write through this pointer changes what AIMGetUIProgBarRef answers, without the setter.
long* AIMGetUIProgBarRefPtr() { return &gUIPBarRef; }
