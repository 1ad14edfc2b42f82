// SPDX-License-Identifier: GPL-3.0-or-later
// The headless defaults of the acquisition's outside steps.
#include <glimmerset/AcquireHooks.h>
#include <glimmerset/BatchEntry.h>
#include <glimmerset/CommandAPI.h>
#include <glimmerset/InterfaceManager.h>
#include <glimmerset/NegScanSettings.h>

#include <glimmerset/ScanManager.h>
#include <glimmerset/AboutDialog.h>
#include <glimmerset/ScannerDialogs.h>

#include "AcquireState.h"

#include <servicore/ColorModules.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceSelection.h>

#include <toolbox/Display.h>

namespace {

AcquireHooks Defaults() {
  AcquireHooks h{};
  h.commandEntry = CAPIAcquireEntry;
  h.batchEntry = batchAcquireEntry;
  // With a display the framework's own windows run the interface; without
  // one it ends at once without a scan.
  h.showUI = [](SInt16 mode, UIPB* uipb) -> SInt16 {
    return TBGetDisplay() == kTBDisplayDesktop ? CIMShowFrameworkWindows(mode, uipb) : SInt16(0);
  };
  h.processEvent = [](EventRecord* event) -> SInt16 {
    return TBGetDisplay() == kTBDisplayDesktop ? CIMProcessEvent(event) : SInt16(kLeaveLoop);
  };
  h.hideUI = CIMHideFrameworkWindows;
  // The warm-up and paper-check dialogs need a display; headless, the scan
  // goes ahead.
  h.warmUp = [](UIPB* uipb) -> SInt16 {
    return TBGetDisplay() == kTBDisplayDesktop ? DoScannerWarmUpDialog(uipb) : SInt16(1);
  };
  h.paperCheck = [](SInt16 flag) -> SInt16 {
    return TBGetDisplay() == kTBDisplayDesktop ? StartScanPaperCheck(flag) : SInt16(1);
  };
  // The about box and the start-up splash are windows: with a display only.
  h.doAbout = [] {
    if (TBGetDisplay() == kTBDisplayDesktop) acquireDoAbout();
  };
  h.openAbout = [] {
    if (TBGetDisplay() == kTBDisplayDesktop) OpenAboutDlg();
  };
  h.updateAbout = UpdateAboutDlg;
  h.closeAbout = [] {
    if (TBGetDisplay() == kTBDisplayDesktop) CloseAboutDlg();
  };
  h.aboutString = PutStringOnAboutDialog;
  h.hideNegativeSettings = [] {
    if (gNegScanSettingWindow) gNegScanSettingWindow->HideUI();
  };
  h.driverManager = SEM2_DoScannerDriverManager;
  h.finalScanTable = [](UISB* job, UIPB* uipb) { return SMGetFinalScanTable(job, uipb); };
  h.scanFrom = [](UISB* job, UIPB* uipb, SInt16* source) { return Policy_ScanFrom(job, uipb, source); };
  h.createPalette = [](UInt16 kind, IMAGEBUF* image, Handle palette) { return ICMCreatePalette(kind, image, palette); };
  h.newSequence = [](ModuleTableHdl table, long flags) -> SSEQ* { return new (std::nothrow) SSEQ(table, flags); };
  h.sendNotice = [](SInt16, UInt32, SInt16) -> SInt16 { return 0; };
  return h;
}

AcquireHooks gHooks = Defaults();

}  // namespace

AcquireHooks& GetAcquireHooks() { return gHooks; }
void ResetAcquireHooks() { gHooks = Defaults(); }
