// SPDX-License-Identifier: GPL-3.0-or-later
// Host callbacks: thirteen slots, and wrappers that make the host's resource
// file current around every call into the host.
#include "CallBack.h"

#include <toolbox/Resources.h>

// Keeps the host's procedures and calls them on the engine's behalf. SetCallBackfunc fills a slot,
// and each wrapper hands its slot to WithHostFile, which makes this resource file current, runs
// the procedure and puts the earlier file back. The slots are one set for the whole process,
// shared by every engine object. This variable has to hold the host's file before a wrapper is
// called.
SInt16 gSavedSWResFile = 0;

namespace {

// Each member starts out null or zero, and ClearCallBacks relies on that to empty the slots.
struct Slots {
  ECALLBACKS host{};  // slots 0-7 and the caller reference
  LidCalibrationProc lid = nullptr;
  NewYieldProc newYield = nullptr;
  NewYieldProc fullCalibration = nullptr;
  NonStopProc nonStop = nullptr;
};
Slots gSlots;

// Runs f with the host's resource file current; answers `none` without a
// procedure.
template <class Proc, class F, class R>
R WithHostFile(Proc proc, R none, F f) {
  // An empty slot leaves the current resource file alone. The caller gets the same 0 or null that
  // a host procedure could answer itself.
  if (!proc) return none;
  SInt16 saved = CurResFile();
  UseResFile(gSavedSWResFile);
  R r = f(proc);
  // Without this the engine's next resource lookup would start in the host's file.
  UseResFile(saved);
  return r;
}

}  // namespace

// The procedure arrives without its real type and is cast to the one its slot expects. Nothing can
// check the match, so the index must fit the procedure's signature. Index 255 answers 0 here, as
// the caller reference is set through SetCallBackRefCon.
SInt16 SetCallBackfunc(void (*procedure)(), SInt16 index) {
  auto& h = gSlots.host;
  switch (index) {
    case kCBFreeSpace: h.FreeSpaceProc = reinterpret_cast<decltype(h.FreeSpaceProc)>(procedure); break;
    case kCBAllocMem: h.AllocMemProc = reinterpret_cast<decltype(h.AllocMemProc)>(procedure); break;
    case kCBFreeMem: h.FreeMemProc = reinterpret_cast<decltype(h.FreeMemProc)>(procedure); break;
    case kCBLockMem: h.LockMemProc = reinterpret_cast<decltype(h.LockMemProc)>(procedure); break;
    case kCBUnLockMem: h.UnLockMemProc = reinterpret_cast<decltype(h.UnLockMemProc)>(procedure); break;
    case kCBYield: h.YieldProc = reinterpret_cast<decltype(h.YieldProc)>(procedure); break;
    case kCBErrorMsg: h.ErrorMsgProc = reinterpret_cast<decltype(h.ErrorMsgProc)>(procedure); break;
    case kCBScanProgress: h.ScanProGressProc = reinterpret_cast<decltype(h.ScanProGressProc)>(procedure); break;
    case kCBLidCalibration: gSlots.lid = reinterpret_cast<LidCalibrationProc>(procedure); break;
    case kCBNewYield: gSlots.newYield = reinterpret_cast<NewYieldProc>(procedure); break;
    case kCBFullCalibration: gSlots.fullCalibration = reinterpret_cast<NewYieldProc>(procedure); break;
    case kCBNonStop: gSlots.nonStop = reinterpret_cast<NonStopProc>(procedure); break;
    default: return 0;
  }
  return 1;
}

// The reference is passed as first argument to the procedures in slots 0 to 7; those in slots 8 to
// 11 do not receive it.
SInt16 SetCallBackRefCon(std::uintptr_t reference) {
  gSlots.host.refCon = reference;
  return 1;
}

// Assigning a fresh Slots also resets the caller reference, so it must be set again along with the
// procedures.
void ClearCallBacks() { gSlots = Slots(); }

bool HasYieldCallBack() { return gSlots.host.YieldProc != nullptr; }

std::int32_t FreeSpace1() {
  return WithHostFile(gSlots.host.FreeSpaceProc, std::int32_t(0), [](auto p) { return p(gSlots.host.refCon); });
}

std::int16_t AllocMem1(std::int32_t size, std::uintptr_t* handle) {
  return WithHostFile(gSlots.host.AllocMemProc, std::int16_t(0),
                      [&](auto p) { return p(gSlots.host.refCon, size, handle); });
}

// The interface's free procedure answers nothing; a call counts as 1.
std::int16_t FreeMem1(std::uintptr_t handle) {
  return WithHostFile(gSlots.host.FreeMemProc, std::int16_t(0), [&](auto p) {
    p(gSlots.host.refCon, handle);
    return std::int16_t(1);
  });
}

void* LockMem1(std::uintptr_t handle) {
  return WithHostFile(gSlots.host.LockMemProc, static_cast<void*>(nullptr),
                      [&](auto p) { return p(gSlots.host.refCon, handle); });
}

std::int16_t UnLockMem1(std::uintptr_t handle) {
  return WithHostFile(gSlots.host.UnLockMemProc, std::int16_t(0), [&](auto p) {
    p(gSlots.host.refCon, handle);
    return std::int16_t(1);
  });
}

std::int16_t YieldProc1() {
  return WithHostFile(gSlots.host.YieldProc, std::int16_t(0), [](auto p) {
    p(gSlots.host.refCon);
    return std::int16_t(1);
  });
}

std::int16_t pErrorMsg1(std::int16_t code, char* text) {
  return WithHostFile(gSlots.host.ErrorMsgProc, std::int16_t(0), [&](auto p) {
    p(gSlots.host.refCon, code, text);
    return std::int16_t(1);
  });
}

std::int16_t pScanProGress1(std::int32_t a, std::int32_t b) {
  return WithHostFile(gSlots.host.ScanProGressProc, std::int16_t(0), [&](auto p) {
    p(gSlots.host.refCon, a, b);
    return std::int16_t(1);
  });
}

std::int16_t pLidCalibration1() {
  return WithHostFile(gSlots.lid, std::int16_t(0), [](auto p) { return p(); });
}

// A host answer of 0 means stop and becomes kUserCancelled; other answers pass unchanged. The
// conversion happens only when a procedure ran, so a 0 from this function means the slot is empty.
// The first argument is cut to 16 bits for the host.
std::int32_t YieldProc2(std::int32_t a, std::int32_t b) {
  return WithHostFile(gSlots.newYield, std::int32_t(0), [&](auto p) {
    std::int32_t r = p(std::int16_t(a), b);
    return r == 0 ? std::int32_t(kUserCancelled) : r;
  });
}

// Follows the same rule as YieldProc2, with the procedure in slot 10: 0 from the host is a cancel,
// 0 from here an empty slot.
std::int32_t pFullCalibration(std::int32_t a, std::int32_t b) {
  return WithHostFile(gSlots.fullCalibration, std::int32_t(0), [&](auto p) {
    std::int32_t r = p(std::int16_t(a), b);
    return r == 0 ? std::int32_t(kUserCancelled) : r;
  });
}

// Here the host stops with 1, not 0, so 0 passes through as an ordinary answer. The answer is cut
// to 16 bits before the test.
std::int16_t NonStopCallbackProc1(std::int32_t a, std::int32_t b, std::int32_t c) {
  return WithHostFile(gSlots.nonStop, std::int16_t(0), [&](auto p) {
    std::int16_t r = std::int16_t(p(a, b, c));
    return r == 1 ? kUserCancelled : r;
  });
}
