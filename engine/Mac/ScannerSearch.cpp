// SPDX-License-Identifier: GPL-3.0-or-later
// The expert's scanner search, device opening and device information: the
// engine's scanners are found on the USB bus, checked one by one and listed
// for the host, which then opens one of them.
#include "main.h"

#include "BAS.h"
#include "CallBack.h"
#include "Interface/USB/XUSBCM.h"
#include "Interface/USB/XUSBManager.h"
#include "../Windows/KiiSCmd.h"

#include <toolbox/Endian.h>

#include <cstring>

namespace {

// ESEINFO fields (big-endian as stored).
UInt32 InfoVersion(const ESEINFO& i) { return be::Get32(i.bytes.data() + 32); }
UInt16 InfoModel(const ESEINFO& i) { return be::Get16(i.bytes.data() + 36); }
UInt16 InfoLowestRevision(const ESEINFO& i) { return be::Get16(i.bytes.data() + 38); }
void SetInfoAccepted(ESEINFO* i) { i->bytes[41] |= 1; }

UInt16 HexDigit(UInt8 c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

void StartChain(EngineInfo2* chain, const ESEINFO& info, SInt16 slot) {
  *chain = EngineInfo2{};
  std::memcpy(chain->name, info.bytes.data(), sizeof chain->name);
  chain->name[sizeof chain->name - 1] = '\0';
  chain->busKind = kSEBusUSB;
  chain->version = InfoVersion(info);
  chain->modelCode[slot] = SInt16(InfoModel(info));
}

}  // namespace

UInt16 GetScannerVer(const UInt8* inquiry) {
  return UInt16(HexDigit(inquiry[32]) * 256 + HexDigit(inquiry[34]) * 16 + HexDigit(inquiry[35]));
}

namespace {
void InstallCallbacks(const ECALLBACKS* callbacks) {
  if (!callbacks) return;
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->FreeSpaceProc), kCBFreeSpace);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->AllocMemProc), kCBAllocMem);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->FreeMemProc), kCBFreeMem);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->LockMemProc), kCBLockMem);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->UnLockMemProc), kCBUnLockMem);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->YieldProc), kCBYield);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->ErrorMsgProc), kCBErrorMsg);
  SetCallBackfunc(reinterpret_cast<void (*)()>(callbacks->ScanProGressProc), kCBScanProgress);
  SetCallBackRefCon(callbacks->refCon);
}
}  // namespace

SInt16 EExpert::Init2(ECDB* block) {
  auto* out = reinterpret_cast<EngineInfo2*>(block->data);
  const auto* callbacks = reinterpret_cast<const ECALLBACKS*>(block->value);
  // While a scanner is open its slots stay as they are; the host is told
  // of no new scanner.
  if (engine_) {
    EngineInfo2 none{};
    StartChain(&none, *info_, 0);
    if (out) *out = none;
    InstallCallbacks(callbacks);
    FreeSpace1();
    return 1;
  }
  // Every other search lists the scanners attached now, from slot 0.
  index_ = 0;
  slots_ = {};
  StartChain(&chain_, *info_, index_);
  if (out) *out = chain_;
  delete finder_;
  finder_ = new XUSBManager;
  if (!finder_->IsSupport()) return 1;

  const UInt16 model = InfoModel(*info_);
  std::uintptr_t device = 0;
  while (index_ < kSEMaxDevices && finder_->PickNewDeviceInfo(&device)) {
    if ((finder_->GetProductID(device) & 0xFF) != (model & 0xFF)) continue;
    SInt16 ok = 0;
    interface_ = new CInterface(device, &ok);
    if (ok == 1) command_ = new CSCSICmd(interface_);
    UInt8 inquiry[37] = {};
    const bool accepted = command_ && command_->TestUnitReady(gETimeOutInfo.retryDelay) == 1 &&
                          command_->Inquiry(inquiry, sizeof inquiry) == 1 && inquiry[36] == (model & 0xFF) &&
                          GetScannerVer(inquiry) >= InfoLowestRevision(*info_);
    if (accepted) {
      SetInfoAccepted(info_);
      chain_.deviceCount = SInt16(chain_.deviceCount + 1);
      chain_.deviceRef[index_] = device;
      chain_.modelCode[index_] = SInt16(model);
      // References are made afresh by every search, so the device is known
      // to the host by its slot: the same scanners keep their slots from one
      // search to the next, and two scanners of one model stay apart.
      slots_[index_] = {SInt16(GetScannerVer(inquiry)), kSEBusUSB, device, 0, SInt32(index_)};
      if (Info2(block) == 1) ++index_;
    }
    delete command_;
    command_ = nullptr;
    delete interface_;
    interface_ = nullptr;
  }
  InstallCallbacks(callbacks);
  FreeSpace1();
  return 1;
}

SInt16 EExpert::Info2(ECDB* block) {
  UInt8 status[9] = {};
  if (command_ && command_->AccessSystemStatus(1, status, 9, 1) == 1) {
    const UInt16 model = InfoModel(*info_);
    gIsSupportLid = model != gEngine.lidModelCode ? 1 : 0;
    if (gIsSupportLid && !(status[5] & 0x44))
      chain_.modelCode[index_] = SInt16(gEngine.lidModelCode);
    else if ((status[5] & 0x40) && model != gEngine.adapterModelCode)
      chain_.modelCode[index_] = SInt16(gEngine.adapterModelCode);
  } else {
    for (int i = 0; i < kSEMaxDevices; ++i) {
      chain_.deviceRef[i] = 0;
      chain_.modelCode[i] = 0;
    }
    chain_.deviceCount = 0;
  }
  if (auto* out = reinterpret_cast<EngineInfo2*>(block->data)) *out = chain_;
  return 1;
}

SInt16 EExpert::Alloc2(ECDB* block) {
  const std::uintptr_t wanted = block->data;
  int slot = -1;
  for (int i = 0; i < kSEMaxDevices && chain_.deviceRef[i]; ++i)
    if (chain_.deviceRef[i] == wanted) {
      slot = i;
      break;
    }
  if (slot < 0 || wanted == 0) return kSEErrNoEngine;
  index_ = SInt16(slot);
  if (engine_) return kSEErrBusy;
  SInt16 ok = 0;
  interface_ = new CInterface(wanted, &ok);
  if (ok != 1) {
    delete interface_;
    interface_ = nullptr;
    return kSEErrNoEngine;
  }
  gCurrentFirmwareRevision = UInt16(slots_[slot].revision);
  engine_ = new EBase(interface_, 6);
  if (engine_->Ready() != 1) {
    Free();
    return kSEErrNoDevice;
  }
  return 1;
}

SInt16 EExpert::ScannerInfo2(ECDB* block) {
  for (int i = 0; i < kSEMaxDevices && chain_.deviceRef[i]; ++i)
    if (chain_.deviceRef[i] == block->value) {
      if (auto* out = reinterpret_cast<EngineDeviceInfo*>(block->data)) *out = slots_[i];
      return 1;
    }
  // A reference the search never listed has no record to read.
  return kSEErrNoEngine;
}
