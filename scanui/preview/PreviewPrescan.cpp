// SPDX-License-Identifier: GPL-3.0-or-later
// The prescan command and the preview after a prescan.
#include <glimmerset/PreviewPrescan.h>

#include "PreviewWindowParts.h"

#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowBodies.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <new>

namespace pw_prescan {

constexpr long kPrescanReadyTicks = 1200;
constexpr SInt16 kProgressStyle = 3;
// UIPB words: calibration preferences (bit 0x2: calibrate before each
// prescan), the calibrate-now flag, and the background flag (non-zero: the
// progress shows in the scan-job window).
constexpr std::size_t kCalibrationPrefs = uipb::kScannerControl, kCalibrateNow = uipb::kCalibrationMode,
                      kBackground = uipb::kPrescanWords;
// An update that never yields on time: it runs through at once.
constexpr long kAtOnce = 0x7FFFFFFF;

// The hand-over of message 188 outlives the post.
PrescanHandOver gFirst{};

// The first job's auto-focus data for the engine; a drawn area gives way
// to the automatic point first (it is found on the current job).
void SendAutoFocus(const UIPB* prefs, SJDBJobID job) {
  if (!PWAutoFocusModel()) return;
  const SInt16 on = prefs->s16(prefs->s16(uipb::kMaterial) == 0 ? uipb::kPreviewDisplay1 : uipb::kPreviewDisplay2);
  EditedJob first(job);
  if (!first) return;
  const LONGRECT area = first->rect(uisb::kSecondFrame);
  if (area.left != area.right && area.top != area.bottom) FindAutoFocusFrame();
  SEMSetAutoFocus(on, 0, 0, first->rect(uisb::kSecondFrame), first->rect(uisb::kScanFrame));
}

}  // namespace pw_prescan

using namespace pw_prescan;

void HandlePrescanClick() {
  const PreviewHooks& hooks = GetPreviewHooks();
  if (hooks.WMPWIsBusy()) return;
  UIPB* prefs = PWPrefs();
  PreviewWindowRecord* pw = PWRec();
  if (!prefs || !pw) return;
  if (SEMTestFuncReady(kPrescanReadyTicks, nullptr, 0, 0, 0) != 1) {
    hooks.WMPWSetupMaterialMenuButton(prefs->s16(uipb::kMaterial));
    ErrorMessage(FourCC("PW02"), 2, 1, kPWEngineNotReadyErr, 1);
    return;
  }
  if (hooks.DoScannerWarmUpDialog(prefs) == 0) return;
  prefs->setS16(kCalibrateNow, (prefs->s16(kCalibrationPrefs) & 0x2) ? 1 : 0);
  Handle selected = nullptr;
  if (SJDB_GetSelectedJobsArray(&selected) <= 0 || !selected) {
    if (selected) DisposeHandle(selected);
    ErrorMessage(FourCC("PWPS"), 2, 1, kPWNoJobSelectedErr, 1);
    return;
  }
  hooks.ReBuildViewMenu();
  // The prescan is made for the display of the window it will be shown in.
  Rect port{};
  GetWindowPortBounds(pw->window, &port);
  long width = port.right - port.left, height = port.bottom - port.top;
  WMPWGetPWPostPrescanSize(pw->window, prefs->s16(uipb::kPrefWord104), &width, &height);
  const Rect sized{0, 0, SInt16(std::min<long>(height, 0x7FFF)), SInt16(std::min<long>(width, 0x7FFF))};
  Rect display{};
  WMPWGetRect(&display, kPWPartImage, &sized);
  SInt16 fullPageResolution = 0;
  Rect fullPage{};
  PRVMGetFullPagePreviewInfo(&fullPageResolution, &fullPage);
  LoadCurrentPreviewFrame(prefs);
  const SJDBJobID first = SJDB_FindNextJobInArray(selected, kSJDBBeforeFirst);
  auto* thread = first != kSJDBNoJob ? new (std::nothrow) MPrescanThread() : nullptr;
  auto* callback = thread ? new (std::nothrow) PrescanPBCallback(kProgressStyle) : nullptr;
  if (!callback) {
    delete thread;
    DisposeHandle(selected);
    return;
  }
  SendAutoFocus(prefs, first);
  thread->fBufferRef = long(BaseGetPreviewBufRef(nullptr, nullptr));
  thread->fMarkedJobs = selected;
  thread->fDisplayRect = display;
  thread->fBounds = fullPage;
  thread->fResolution = UInt16(fullPageResolution);
  thread->fJob = first;
  thread->fPlace = prefs->s16(kBackground) != 0 ? 1 : 0;
  thread->fCallback = callback;
  thread->fFlagWord = PRVMGetPreviewImage() ? &PRVMGetPreviewImage()->flags : nullptr;
  gFirst = PrescanHandOver{thread, kSJDBNoJob};
  const long bar = callback->CreateProgBar(thread->fPlace);
  hooks.CIMEvent(kCIMStartPrescan, kCIMTargetPreview, reinterpret_cast<long>(&gFirst), bar);
}

void HandlePostPrescanClick(long result) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  PWPortScope port;
  if (result == 1) {
    DoAutoMaxWindow(pw->window, PWPrefs() ? PWPrefs()->s16(uipb::kPrefWord104) : 0);
    SetScrollValue();
    PrepareDisplayBufferWithThread(nullptr, 0, kAtOnce, kAtOnce);
    DrawRuler();
    if (gPWCurrentTool != kPWToolFrame) HandlePWToolClick(kPWToolFrame);
    gPWEraseAlready = 1;
    UInt16 resolution = 0;
    PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
    DrawPreviewResolution(0, resolution);
    return;
  }
  // The view goes back to the job whose image the preview holds.
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const SJDBJobID old = image ? SJDBJobID(image->job) : kSJDBNoJob, current = SJDBGetCur();
  if (image) image->job = current;
  if (old != kSJDBNoJob) SJDBSetCur(old);
  if (GetWindowBodies().WMPWDoViewChanged) GetWindowBodies().WMPWDoViewChanged(long(old), long(current));
  const SJDBJobID shown = old != kSJDBNoJob ? old : current;
  if (old != kSJDBNoJob) SetNewCurrentJob(old, current);
  if (shown != kSJDBNoJob) {
    SJDB_JobSelect(1, shown);
    CIMEvent(CIM_SelectionChanged, kCIMPreview, 0, 0);
  }
  Rect area{};
  GetDisplayArea(&area);
  InvalWindowRect(pw->window, &area);
}
