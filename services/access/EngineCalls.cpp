// SPDX-License-Identifier: GPL-3.0-or-later
// One engine command through the glue, the six operation wrappers, the
// generation-hiding function calls and the glue selector wrappers.
#include "EngineWaits.h"

#include <servicore/EngineCalls.h>
#include <servicore/EngineGlue.h>

#include <toolbox/Multiprocessing.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace {

// Sends commands to a scanner engine by packing them into a block that SECall passes to GlueMain,
// and hides from callers which of two engine generations answers. InitSEGlue opens the gate that
// the glue calls check, InitExpertMgr then obtains the glue's handle, and LoadExpert picks an
// engine. Information function 0 should precede opening a device, because it decides the
// generation that SEFncCall uses from then on. These choices live in globals shared by all
// callers.
SInt16 gGlueProc = 0;
GlueHandle gGlueStuffs = nullptr;
// 0 means the glue was opened and must be closed; -1 means not open, and other values are the
// error from the last attempt.
SInt16 gInitExpertMgrFlag = -1;
SInt16 gSELoaded = 0;
// Set only by information function 0 and kept until that function is called again.
SInt16 gUse_SEM2_SEAPI = 0;
SEIndicatorProc gSEM2_BusyIndicatorProc = nullptr;
SEIndicatorProc gSEM2_IdleIndicatorProc = nullptr;

// Indicator procedures draw and the resource chain belongs to the user
// threads; a preemptive task (the scan task) touches neither.
bool OnUserThread() { return !MPTaskIsPreemptive(kInvalidID); }

// Restores the caller's current resource file on every way out of a scope, since the glue or an
// engine may switch it.
class KeepResFile {
 public:
  KeepResFile() : keep_(OnUserThread()), saved_(keep_ ? CurResFile() : SInt16(0)) {}
  ~KeepResFile() {
    if (keep_) UseResFile(saved_);
  }
  KeepResFile(const KeepResFile&) = delete;
  KeepResFile& operator=(const KeepResFile&) = delete;

 private:
  // Must stay declared before saved_: members are initialised in declaration order, and saved_
  // reads keep_.
  bool keep_;
  SInt16 saved_;
};

std::intptr_t Glue() { return reinterpret_cast<std::intptr_t>(gGlueStuffs); }

void CopyName(char* to, const char* from) {
  // Reads 31 bytes whatever the name's length, then forces a terminator, so a name filling its
  // field is cut to 31 characters.
  std::memcpy(to, from, 31);
  to[31] = '\0';
}

SInt16 ClampDeviceCount(SInt16 count) { return std::clamp<SInt16>(count, 0, kSEMaxDevices); }

void FromSecondGeneration(const EngineInfo2& answer, SEM2_SEJumboInfo* info) {
  CopyName(info->name, answer.name);
  info->version = answer.version;
  // This generation's answer supplies neither of these, so they are zeroed rather than left with
  // the caller's old contents.
  info->infoWord = 0;
  info->scsiBitmap = 0;
  info->busKind = answer.busKind;
  info->deviceCount = ClampDeviceCount(answer.deviceCount);
  for (int i = 0; i < kSEMaxDevices; ++i) {
    info->modelCode[i] = answer.modelCode[i];
    info->deviceRef[i] = answer.deviceRef[i];
  }
}

void FromFirstGeneration(const EngineInfo1& answer, SEM2_SEJumboInfo* info) {
  CopyName(info->name, answer.name);
  info->version = answer.version;
  info->infoWord = answer.infoWord;
  info->scsiBitmap = UInt16(answer.scsiBitmap);
  info->busKind = kSEBusOldInterface;
  info->deviceCount = 0;
  for (int i = 0; i < kSEMaxDevices; ++i) {
    // The older answer has a single model code; repeating it in every slot gives the same code at
    // whichever index a caller reads, though deviceCount is 0.
    info->modelCode[i] = answer.modelCode;
    info->deviceRef[i] = 0;
  }
}

// Functions 0 and 1: the information request of the generation given (or
// found, for function 0), translated into the caller's record.
SInt16 InformationCall(bool decide, std::uintptr_t value, SEM2_SEJumboInfo* info, SInt16* status) {
  // The generation is decided from the status, so one is needed even when the caller passes none.
  SInt16 local = 0;
  SInt16* out = status ? status : &local;
  SInt16 result = 0;
  if (decide || gUse_SEM2_SEAPI == 1) {
    EngineInfo2 answer{};
    answer.deviceInfo = info->deviceInfo;
    result = SECall(decide ? kSECmdInfo2 : kSECmdInfo2Again, 0, value, SEData(&answer), out);
    // Any status but OK marks the engine as first generation. The block below then asks again in
    // the old form, and its result and status replace those of the failed try.
    if (decide) gUse_SEM2_SEAPI = (*out == kSEStatusOK) ? 1 : 0;
    if (gUse_SEM2_SEAPI == 1) FromSecondGeneration(answer, info);
  }
  // Not an else, because the flag may have changed just above.
  if (gUse_SEM2_SEAPI == 0) {
    EngineInfo1 answer{};
    answer.occupiedScsi = SInt16(info->occupiedScsi);
    result = SECall(decide ? kSECmdInfo1 : kSECmdInfo1Again, 0, value, SEData(&answer), out);
    FromFirstGeneration(answer, info);
  }
  info->newInterface = gUse_SEM2_SEAPI;
  return result;
}

}  // namespace

// The return value is the glue's result, while *status is what the engine wrote in the block;
// callers need both. With the gate closed, status is left untouched.
SInt16 SECall(SInt16 code, SInt16 op, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  if (gGlueProc == 0) return kGlueUnusableErr;
  KeepResFile keep;
  ECDB block{};
  block.code = code;
  block.operation = op;
  block.value = value;
  block.data = data;
  // Taken once so that the busy and idle procedures run as a pair or not at all, as far as the
  // thread decides it.
  const bool indicate = OnUserThread();
  if (indicate && gSEM2_BusyIndicatorProc) gSEM2_BusyIndicatorProc(block, 0);
  const SInt16 result = GlueMain(Glue(), kGlueCommand, &block);
  if (indicate && gSEM2_IdleIndicatorProc) gSEM2_IdleIndicatorProc(block, 0);
  // A device counts as open only when the engine says it opened it.
  if (code == kSECmdOpen1 || code == kSECmdOpen2) {
    if (result == kSEStatusOK && block.status == kSEStatusOK) gSELoaded = 1;
  } else if (code == kSECmdCloseDevice) {
    // Cleared whatever the close returned, whereas a failed open leaves the flag as it was.
    gSELoaded = 0;
  }
  // A call the engine turned away leaves the wait of the one inside alone.
  if (!SETurnedAway(result, block.status)) SENoteCommandEnd(block.status);
  if (status) *status = block.status;
  return result;
}

SInt16 SECapAvail(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  return SECall(code, kSEOpAvailable, value, data, status);
}
SInt16 SEGet(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  return SECall(code, kSEOpGet, value, data, status);
}
SInt16 SEGetDefault(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  return SECall(code, kSEOpGetDefault, value, data, status);
}
SInt16 SESet(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  return SECall(code, kSEOpSet, value, data, status);
}
SInt16 SEIndex2Value(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  return SECall(code, kSEOpIndex2Value, value, data, status);
}
SInt16 SEValue2Index(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  return SECall(code, kSEOpValue2Index, value, data, status);
}

// What data means depends on the function: the address of a record for information and open, and
// otherwise a value passed through unchanged.
SInt16 SEFncCall(SInt16 function, std::uintptr_t value, std::uintptr_t data, SInt16* status) {
  switch (function) {
    case kSEFncInfo:
    case kSEFncInfoAgain: {
      auto* info = reinterpret_cast<SEM2_SEJumboInfo*>(data);
      if (!info) return paramErr;
      return InformationCall(function == kSEFncInfo, value, info, status);
    }
    case kSEFncOpenDevice: {
      const auto* open = reinterpret_cast<const SEOpenDeviceRecord*>(data);
      if (!open) return paramErr;
      // The device reference or SCSI bitmap itself travels in the data field, not the address of
      // the open record.
      if (gUse_SEM2_SEAPI == 1) return SECall(kSECmdOpen2, 0, value, open->deviceRef, status);
      return SECall(kSECmdOpen1, 0, value, open->scsiBitmap, status);
    }
    default:
      return SECall(function, 0, value, data, status);
  }
}

SInt16 InitSEGlue() {
  gGlueProc = 1;
  return 1;
}

// Only closes the gate and does not close the glue, so TermExpertMgr has to run first; afterwards
// it would return kGlueUnusableErr.
void TermSEGlue() { gGlueProc = 0; }

SInt16 InitExpertMgr() {
  gInitExpertMgrFlag =
      gGlueProc ? GlueMain(reinterpret_cast<std::intptr_t>(&gGlueStuffs), kGlueOpen, nullptr) : SInt16(kGlueUnusableErr);
  return gInitExpertMgrFlag;
}

SInt16 TermExpertMgr() {
  if (gInitExpertMgrFlag != 0) return 0;
  if (!gGlueProc) return kGlueUnusableErr;
  // Reset before the close, so a second call returns 0 without closing the glue twice, even if
  // this close fails.
  gInitExpertMgrFlag = -1;
  return GlueMain(reinterpret_cast<std::intptr_t>(&gGlueStuffs), kGlueClose, nullptr);
}

SInt16 IterateExpert(char* setIDBuffer) {
  if (!gGlueProc) return kGlueUnusableErr;
  KeepResFile keep;
  return GlueMain(Glue(), kGlueNextEngine, setIDBuffer);
}

SInt16 LoadExpert(const char* setID) {
  if (!gGlueProc) return kGlueUnusableErr;
  KeepResFile keep;
  return GlueMain(Glue(), kGlueLoadEngine, const_cast<char*>(setID));
}

// The generation flag survives unloading, so function 0 must be called for the next engine before
// its device is opened.
SInt16 UnloadExpert() {
  if (!gGlueProc) return kGlueUnusableErr;
  return GlueMain(Glue(), kGlueUnloadEngine, nullptr);
}

void ResetExpert() {
  if (gGlueProc) GlueMain(Glue(), kGlueRewind, nullptr);
}

// Tells whether a device was opened successfully and not closed since, not whether an engine is
// loaded.
SInt16 IsScanner() { return gSELoaded; }
SInt16 SEM2_IsNewInterface() { return gUse_SEM2_SEAPI; }

// Either may be null, which turns that indicator off.
void SEM2_SetIndicatorProc(SEIndicatorProc busy, SEIndicatorProc idle) {
  gSEM2_BusyIndicatorProc = busy;
  gSEM2_IdleIndicatorProc = idle;
}
