// SPDX-License-Identifier: GPL-3.0-or-later
// The procedures handed to every scanner engine: memory, yielding (which
// keeps the progress bar moving), the error report, which hands the engine's
// notices to whoever listens, and a progress report that does nothing.
//
// An engine calls them on the thread that made the engine call, which during
// a scan is the scan module's preemptive task. Only the memory procedures
// are safe there; yielding to cooperative threads, switching resource files
// and drawing are left to the threads that own them.
#include <servicore/BaseGlobals.h>
#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>

#include <toolbox/Memory.h>
#include <toolbox/Multiprocessing.h>
#include <toolbox/Resources.h>

#include <utilkit/SmartMem.h>

#include <atomic>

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

void YieldProc(std::uintptr_t) {
  if (MPTaskIsPreemptive(kInvalidID)) return;
  const SInt16 saved = CurResFile();
  if (const SInt16 own = BaseGetPIResFileRef(); own > 0) UseResFile(own);
  MThreadYieldCPU();
  if (ProgBase* bar = gPBarRef.load()) bar->animateProgressBar();
  UseResFile(saved);
}

std::atomic<SENoticeHandler> gNoticeHandler{nullptr};

void ErrorMsgProc(std::uintptr_t, std::int16_t code, char* text) {
  if (SENoticeHandler handler = gNoticeHandler.load(); handler && code > 0 && text) handler(code, text);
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
