// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures handed to every scanner engine: memory, yielding (which
// keeps the progress bar moving), the error report, which hands the engine's
// notices to whoever listens, and a progress report that does nothing.
//
// An engine calls them on the thread that made the engine call, which during
// a scan is the scan module's preemptive task. Only the memory procedures
// are safe there; yielding to cooperative threads, switching resource files
// and drawing are left to the threads that own them.
#include "EngineWaits.h"

#include <servicore/BaseGlobals.h>
#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>

#include <toolbox/Memory.h>
#include <toolbox/Multiprocessing.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <utilkit/SmartMem.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

ECALLBACKS gCallbacks{};
std::atomic<ProgBase*> gPBarRef{nullptr};

Handle AsHandle(std::uintptr_t handle) { return reinterpret_cast<Handle>(handle); }

std::int32_t FreeSpaceProc(std::uintptr_t) {
  const Size free = FreeMem();
  return free > INT32_MAX ? INT32_MAX : std::int32_t(free);
}

std::int16_t AllocMemProc(std::uintptr_t, std::int32_t size, std::uintptr_t* handle) {
  SInt16 status = 0;
  Handle made = size >= 0 ? SMMNewHandle(size, &status) : nullptr;
  if (handle) *handle = reinterpret_cast<std::uintptr_t>(made);
  if (made && !handle) SMMDisposeHandle(made);
  return made && handle ? 1 : 0;
}

void FreeMemProc(std::uintptr_t, std::uintptr_t handle) {
  if (handle) SMMDisposeHandle(AsHandle(handle));
}

void* LockMemProc(std::uintptr_t, std::uintptr_t handle) {
  if (!handle || SMMHLock(AsHandle(handle)) != noErr) return nullptr;
  return *AsHandle(handle);
}

void UnLockMemProc(std::uintptr_t, std::uintptr_t handle) {
  if (handle) SMMHUnlock(AsHandle(handle));
}

// The watched run (SEWaitWatch): touched only on cooperative threads.
struct WaitWatch {
  ProgBase* progress = nullptr;
  SEWaitShow show = nullptr;
  bool stoppedWaits = false;  // this watch's Stop ended the device waits
  std::int16_t notice = 0;  // the last notice, 0 before the first
  long seconds = 0;         // its seconds, said at noticeTick
  UInt32 noticeTick = 0;
  long shown = 0;
};
WaitWatch gWatch;

// The watched run's Stop ends the device waits; the notice's seconds count
// down once a second.
void WatchAtYield() {
  if (!gWatch.show) return;
  if (gWatch.progress && gWatch.progress->testAbort(0) && !TBDeviceWaitsEnded()) {
    gWatch.stoppedWaits = true;
    TBStopDeviceWaits();
  }
  if (!gWatch.notice) return;
  const long left = std::max(0L, gWatch.seconds - long((TickCount() - gWatch.noticeTick) / 60));
  if (left == gWatch.shown) return;
  gWatch.shown = left;
  gWatch.show(gWatch.progress, gWatch.notice, left);
}

void WatchNotice(std::int16_t code, const char* text) {
  if (!gWatch.show || MPTaskIsPreemptive(kInvalidID)) return;
  gWatch.notice = code;
  gWatch.seconds = gWatch.shown = std::strtol(text, nullptr, 10);
  gWatch.noticeTick = TickCount();
  gWatch.show(gWatch.progress, code, gWatch.seconds);
}

void YieldProc(std::uintptr_t) {
  if (MPTaskIsPreemptive(kInvalidID)) return;
  const SInt16 saved = CurResFile();
  if (const SInt16 own = BaseGetPIResFileRef(); own > 0) UseResFile(own);
  MThreadYieldCPU();
  if (ProgBase* bar = gPBarRef.load()) bar->animateProgressBar();
  WatchAtYield();
  UseResFile(saved);
}

std::atomic<SENoticeHandler> gNoticeHandler{nullptr};

// The wait the engine last said it is in (its notice), until the command
// that waits ends; and what a person's Stop left of a wait for the busy
// scanner: nothing, the scanner left busy, or that said already. Set and
// read on any thread (the scan task's too).
std::atomic<std::int16_t> gWaitSaid{0};
enum LeftBusy : int { kNotLeftBusy, kLeftBusy, kLeftBusySaid };
std::atomic<int> gLeftBusy{kNotLeftBusy};

void ErrorMsgProc(std::uintptr_t, std::int16_t code, char* text) {
  if (code <= 0 || !text) return;
  gWaitSaid = code;
  if (SENoticeHandler handler = gNoticeHandler.load()) handler(code, text);
  WatchNotice(code, text);
}
void ScanProGressProc(std::uintptr_t, std::int32_t, std::int32_t) {}

}  // namespace

SInt16 InitSECallBacks() {
  gPBarRef = nullptr;
  gCallbacks = ECALLBACKS{};
  gCallbacks.count = kECallbackCount;
  gCallbacks.FreeSpaceProc = FreeSpaceProc;
  gCallbacks.AllocMemProc = AllocMemProc;
  gCallbacks.FreeMemProc = FreeMemProc;
  gCallbacks.LockMemProc = LockMemProc;
  gCallbacks.UnLockMemProc = UnLockMemProc;
  gCallbacks.YieldProc = YieldProc;
  gCallbacks.ErrorMsgProc = ErrorMsgProc;
  gCallbacks.ScanProGressProc = ScanProGressProc;
  return 1;
}

SInt16 TermSECallBacks() {
  gCallbacks = ECALLBACKS{};
  gPBarRef = nullptr;
  return 1;
}

SInt16 GetSECallBacks(ECALLBACKS* out) {
  if (!out) return 0;
  *out = gCallbacks;
  out->count = kECallbackCount;
  return 1;
}

void SetSECallBacksPBarRef(ProgBase* bar) { gPBarRef = bar; }
ProgBase* GetSECallBacksPBarRef() { return gPBarRef.load(); }
void SetSENoticeHandler(SENoticeHandler handler) { gNoticeHandler = handler; }

void SENoteCommandEnd(std::int16_t status) {
  const std::int16_t said = gWaitSaid.exchange(0);
  // With the waits live the scanner answered, or its time ran out (a
  // failure, said as one): the next work found it as it is.
  if (!TBDeviceWaitsEnded()) {
    gLeftBusy = kNotLeftBusy;
    return;
  }
  // Only a wait the engine said was for the busy scanner counts: a cut
  // wait for the lamp ends busy alike.
  int none = kNotLeftBusy;
  if (said == kSENoticeScannerBusy && status == kSEErrBusy && TBDeviceWaitsStopped())
    gLeftBusy.compare_exchange_strong(none, kLeftBusy);
}

bool SEScannerLeftBusy() { return gLeftBusy != kNotLeftBusy && TBDeviceWaitsStopped(); }

bool SESayScannerLeftBusy() {
  int left = kLeftBusy;
  return gLeftBusy.compare_exchange_strong(left, kLeftBusySaid) && TBDeviceWaitsStopped();
}

SEWaitWatch::SEWaitWatch(ProgBase* progress, SEWaitShow show) { gWatch = WaitWatch{progress, show}; }

void SEWaitWatchPoll() {
  if (!MPTaskIsPreemptive(kInvalidID)) WatchAtYield();
}

SEWaitWatch::~SEWaitWatch() {
  if (gWatch.stoppedWaits) TBResumeDeviceWaits();
  gWatch = WaitWatch{};
}
