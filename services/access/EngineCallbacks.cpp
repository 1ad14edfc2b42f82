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
#include "PendingNotice.h"

#include <servicore/BaseGlobals.h>
#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>

#include <toolbox/DeviceWaits.h>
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

PendingNotice gPending;

// The wait the engine last said it is in (its notice), until the command
// that waits ends. Set and read on any thread (the scan task's too).
std::atomic<std::int16_t> gWaitSaid{0};

// The watched run (SEWaitWatch): touched only on cooperative threads.
struct WaitWatch {
  ProgBase* progress = nullptr;
  SEWaitShow show = nullptr;
  bool stops = true;         // this watch's Stop ends the device waits
  bool stoppedWaits = false;  // and it did
  std::uint32_t serial = 0;  // of the last notice taken
  std::int16_t notice = 0;   // the wait said, 0 before the first and once over
  long seconds = 0;          // its seconds, said at noticeTick
  UInt32 noticeTick = 0;
  long shown = 0;
};
WaitWatch gWatch;

// The watched run's Stop ends the device waits; a notice the engine gave
// since is taken, its seconds count down once a second, and the wait's end
// (its command's) is shown as such.
void WatchAtYield() {
  if (!gWatch.show) return;
  if (gWatch.stops && gWatch.progress && gWatch.progress->testAbort(0) && !TBDeviceWaitsEnded()) {
    gWatch.stoppedWaits = true;
    TBStopDeviceWaits();
  }
  if (PendingNotice::Notice taken; gPending.TakeNewer(&gWatch.serial, &taken)) {
    gWatch.notice = taken.code;
    gWatch.seconds = taken.seconds;
    gWatch.noticeTick = taken.tick;
    gWatch.shown = -1;
  }
  if (!gWatch.notice) return;
  if (gWaitSaid == 0) {
    gWatch.notice = 0;
    gWatch.show(gWatch.progress, 0, 0);
    return;
  }
  const long left = std::max(0L, gWatch.seconds - long((TickCount() - gWatch.noticeTick) / 60));
  if (left == gWatch.shown) return;
  gWatch.shown = left;
  gWatch.show(gWatch.progress, gWatch.notice, left);
}

void WatchNotice(std::int16_t code, const char* text) {
  gPending.Give({code, std::strtol(text, nullptr, 10), TickCount()});
  if (!MPTaskIsPreemptive(kInvalidID)) WatchAtYield();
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

// What a Stop (a person's, or SELeaveScannerBusy) left of a wait for the
// busy scanner: nothing, the scanner left busy, or that said already. Set
// and read on any thread.
enum LeftBusy : int { kNotLeftBusy, kLeftBusy, kLeftBusySaid };
std::atomic<int> gLeftBusy{kNotLeftBusy};
// The waits for the busy scanner that ran their time out.
std::atomic<std::uint32_t> gBusyWaitsRunOut{0};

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
  // Only a wait the engine said was for the busy scanner counts: a cut
  // wait for the lamp ends busy alike.
  const bool busyWaitEnded = said == kSENoticeScannerBusy && status == kSEErrBusy;
  // With the waits live the scanner answered, or its time ran out (a
  // failure, said as one, and counted): the next work found it as it is.
  if (!TBDeviceWaitsEnded()) {
    if (busyWaitEnded) gBusyWaitsRunOut.fetch_add(1);
    gLeftBusy = kNotLeftBusy;
    return;
  }
  int none = kNotLeftBusy;
  if (busyWaitEnded && TBDeviceWaitsStopped()) gLeftBusy.compare_exchange_strong(none, kLeftBusy);
}

std::uint32_t SEBusyWaitsRunOut() { return gBusyWaitsRunOut.load(); }

void SELeaveScannerBusy() {
  TBStopDeviceWaits();
  gLeftBusy = kLeftBusy;
}

bool SEScannerLeftBusy() { return gLeftBusy != kNotLeftBusy && TBDeviceWaitsStopped(); }

bool SESayScannerLeftBusy() {
  int left = kLeftBusy;
  return gLeftBusy.compare_exchange_strong(left, kLeftBusySaid) && TBDeviceWaitsStopped();
}

SEWaitWatch::SEWaitWatch(ProgBase* progress, SEWaitShow show, bool stopsWaits) {
  // A notice given before the watch began is no wait of its run.
  gWatch = WaitWatch{progress, show, stopsWaits};
  gWatch.serial = gPending.Serial();
}

void SEWaitWatchPoll() {
  if (!MPTaskIsPreemptive(kInvalidID)) WatchAtYield();
}

SEWaitWatch::~SEWaitWatch() {
  if (gWatch.stoppedWaits) TBResumeDeviceWaits();
  gWatch = WaitWatch{};
}
