// SPDX-License-Identifier: GPL-3.0-or-later
// The engine bundle's entry SE_main and the expert object.
#include "main.h"

#include "BAS.h"
#include "CallBack.h"
#include "Interface/USB/XUSBCM.h"
#include "Interface/USB/XUSBManager.h"
#include "../Windows/KiiSCmd.h"

#include <toolbox/Resources.h>

#include <atomic>

SInt16 EffFncCodeBuf[20] = {-1};

namespace {
// A call that comes while another is inside (the scan task reads on a
// thread of its own while the windows ask things) is turned away; the flag
// is tested and set in one step, so that two threads never both get in.
std::atomic<bool> gBusy{false};
EExpert* gExpert = nullptr;

void Store(ECDB* block, SInt16 result) {
  if (block) block->status = result;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) std::int16_t SE_main(std::int16_t selector, ECDB* block) {
  if (gBusy.exchange(true)) return kSEErrBusy;
  gSavedSWResFile = CurResFile();
  if (block) {
    block->engineWord = reinterpret_cast<std::uintptr_t>(EffFncCodeBuf);
    EffFncCodeBuf[0] = -1;
  }
  SInt16 result = 0;
  switch (selector) {
    case kSEMainOpen:
      if (gExpert) {
        result = kSEErrBusy;
      } else if (InitSomeGlobalVar() != 1) {
        Store(block, 0);
      } else {
        gExpert = new EExpert(&gEngine.seInfo);
        result = 1;
        Store(block, result);
      }
      break;
    case kSEMainCommand:
      result = gExpert ? gExpert->Entry(block) : SInt16(kSEErrNoEngine);
      Store(block, result);
      break;
    case kSEMainClose:
      delete gExpert;
      gExpert = nullptr;
      result = 1;
      Store(block, result);
      break;
    default:
      Store(block, 0);
      break;
  }
  UseResFile(gSavedSWResFile);
  gBusy = false;
  return result;
}

EExpert::EExpert(ESEINFO* info) : info_(info), finder_(new XUSBManager) {}

EExpert::~EExpert() {
  Free();
  delete finder_;
}

SInt16 EExpert::Entry(ECDB* block) {
  if (!block) return kSEErrNoDevice;
  switch (block->code) {
    case kSECmdCloseDevice:
      return Free();
    case kSECmdCallProcedure: {
      auto procedure = reinterpret_cast<SECallProcedure>(block->value);
      if (procedure) procedure(1, 2, 3);
      return 1;
    }
    case kSECmdInfo2:
      return Init2(block);
    case kSECmdOpen2:
      return Alloc2(block);
    case kSECmdDeviceInfo:
      return ScannerInfo2(block);
    default:
      // The command engine comes with the device opening; until then no
      // other command has anywhere to go.
      return engine_ ? engine_->Entry(block) : SInt16(kSEErrNoDevice);
  }
}

SInt16 EExpert::Free() {
  delete engine_;
  engine_ = nullptr;
  delete command_;
  command_ = nullptr;
  delete interface_;
  interface_ = nullptr;
  return 1;
}

SInt16 EExpert::InitNewYieldProc(ECDB* block) {
  switch (block->operation) {
    case kSEOpAvailable:
      return 1;
    case kSEOpSet:
      if (YieldProc1() != 0) return kEOutOfRange;
      SetCallBackfunc(reinterpret_cast<void (*)()>(block->value), kCBNewYield);
      return 1;
    default:
      return 0;
  }
}
