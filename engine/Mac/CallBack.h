// SPDX-License-Identifier: GPL-3.0-or-later
// Host callbacks: the engine reaches the host's memory, yield, progress and
// calibration services only through these slots, with the host's resource
// file current around each call.
#pragma once

#include <servicore/EngineInterface.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

// Slot procedures beyond those of ECALLBACKS (slots 8 to 11).
using LidCalibrationProc = std::int16_t (*)();
using NewYieldProc = std::int32_t (*)(std::int16_t a, std::int32_t b);
using NonStopProc = std::int32_t (*)(std::int32_t a, std::int32_t b, std::int32_t c);

enum : SInt16 {
  kCBFreeSpace = 0,
  kCBAllocMem = 1,
  kCBFreeMem = 2,
  kCBLockMem = 3,
  kCBUnLockMem = 4,
  kCBYield = 5,
  kCBErrorMsg = 6,
  kCBScanProgress = 7,
  kCBLidCalibration = 8,
  kCBNewYield = 9,
  kCBFullCalibration = 10,
  kCBNonStop = 11,
  kCBCallerRef = 255,
};

// A host procedure's answer that the person stopped (also what the
// calibration and waits answer when it does).
constexpr std::int16_t kUserCancelled = -27603;

// The caller's current resource file, saved by SE_main at every call.
extern SInt16 gSavedSWResFile;

// Stores a procedure in slot 0-11, or the caller reference for 255: 1; any
// other index: 0. A null procedure empties the slot.
SInt16 SetCallBackfunc(void (*procedure)(), SInt16 index);
SInt16 SetCallBackRefCon(std::uintptr_t reference);
// Empties every slot (the engine's state at load).
void ClearCallBacks();
bool HasYieldCallBack();

std::int32_t FreeSpace1();
std::int16_t AllocMem1(std::int32_t size, std::uintptr_t* handle);
std::int16_t FreeMem1(std::uintptr_t handle);
void* LockMem1(std::uintptr_t handle);
std::int16_t UnLockMem1(std::uintptr_t handle);
std::int16_t YieldProc1();
std::int16_t pErrorMsg1(std::int16_t code, char* text);
std::int16_t pScanProGress1(std::int32_t a, std::int32_t b);
std::int16_t pLidCalibration1();
std::int32_t YieldProc2(std::int32_t a, std::int32_t b);
std::int32_t pFullCalibration(std::int32_t a, std::int32_t b);
std::int16_t NonStopCallbackProc1(std::int32_t a, std::int32_t b, std::int32_t c);
