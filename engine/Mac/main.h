// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry and its expert object, which answers the expert
// commands itself and owns the device finder, the open device's transport
// and the command engine.
#pragma once

#include "EngineGlobals.h"

#include <servicore/EngineInterface.h>

#include <array>

class CInterface;
class CSCSICmd;
class XUSBManager;
class EBase;

// The list of settings a command changed as a side effect, ended by -1.
extern SInt16 EffFncCodeBuf[20];

// Firmware revision from INQUIRY bytes 32, 34 and 35 (hexadecimal digits):
// "1.80" is 0x180.
UInt16 GetScannerVer(const UInt8* inquiry);

class EExpert {
 public:
  explicit EExpert(ESEINFO* info);
  virtual ~EExpert();
  EExpert(const EExpert&) = delete;
  EExpert& operator=(const EExpert&) = delete;

  virtual SInt16 Entry(ECDB* block);
  virtual SInt16 Init2(ECDB* block);
  virtual SInt16 Info2(ECDB* block);
  virtual SInt16 Alloc2(ECDB* block);
  virtual SInt16 Free();
  virtual SInt16 ScannerInfo2(ECDB* block);
  virtual SInt16 InitNewYieldProc(ECDB* block);

  XUSBManager* Finder() const { return finder_; }
  EBase* Engine() const { return engine_; }

 private:
  ESEINFO* info_;
  EBase* engine_ = nullptr;
  XUSBManager* finder_ = nullptr;
  CInterface* interface_ = nullptr;
  CSCSICmd* command_ = nullptr;
  // The scanners of the last search, by slot.
  EngineInfo2 chain_{};
  std::array<EngineDeviceInfo, kSEMaxDevices> slots_{};
  SInt16 index_ = 0;
};
