// SPDX-License-Identifier: GPL-3.0-or-later
// Engine-wide values: loaded at open from the bundle's resources, or set by
// the scanner search, and read by the command layer and the transport.
#pragma once

#include <devicecodes/VendorIds.h>
#include <toolbox/MacTypes.h>

#include <array>

// The engine's bundle identifier.
#define ENGINE_BUNDLE_ID "org.scannersuite.engine.r26qt"

// Busy handling of the transport and the command set, in ticks.
struct ETimeOutInfo {
  UInt16 busyTimeOut;  // how long a device may stay busy
  UInt16 retryDelay;   // wait between attempts
};
extern ETimeOutInfo gETimeOutInfo;
// Time-out of one USB transfer, in milliseconds.
extern UInt32 gUSBTransferTimeOut;
// Firmware revision of the current scanner slot (1.40 is 0x140); 0 while no
// slot is current.
extern UInt16 gCurrentFirmwareRevision;

// 1 when the open scanner may carry the film lid (its model is not the
// lid's own); set by the scanner search.
extern SInt16 gIsSupportLid;

// ESEINFO, copied from 'SEif' 0 (44 bytes, big-endian as stored).
constexpr int kESEINFOSize = 44;
struct ESEINFO {
  std::array<UInt8, kESEINFOSize> bytes;
};

struct ValueTableSegment {
  SInt16 minimum;
  UInt16 maximum;
  UInt16 count;
};

struct EngineGlobals {
  UInt16 lidModelCode = 0;
  UInt16 adapterModelCode = 0;
  ESEINFO seInfo{};
  std::array<std::array<UInt32, 4>, 4> exposureSets{};  // master, red, green, blue
  // exposure, resolution, brightness, threshold, contrast, offset
  std::array<std::array<ValueTableSegment, 2>, 6> valueTables{};
  std::array<UInt8, 3> smhInput{}, smhOutput{};
  std::array<UInt16, 3> imageAttributes{};
  std::array<SInt16, 19> defaults{};  // 'DEFV'
  std::array<SInt16, 5> shading{};    // 'SHAD'
  std::array<UInt8, 10> config{};     // engine configuration record
  Str63 prefFolder{};
  Str63 prefFile{};
};
extern EngineGlobals gEngine;

struct ValueTable;
// A value table as loaded, up to its first empty segment.
ValueTable ToValueTable(const std::array<ValueTableSegment, 2>& stored);

// Loads every engine-wide value from the bundle's resources and the
// preference file: 1, or -117 when a resource is missing or short (the
// others are still loaded).
SInt16 InitSomeGlobalVar();
// The loading steps on the current resource file.
SInt16 LoadEngineResources();
