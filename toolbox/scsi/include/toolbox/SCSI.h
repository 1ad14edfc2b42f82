// SPDX-License-Identifier: GPL-3.0-or-later
// SCSI Manager: lists the SCSI devices the system knows (parallel SCSI and
// FireWire SBP-2 logical units alike), opens one exclusively and runs one
// command at a time on it, with automatic sense.
//
// Devices come from one backend: the Linux SCSI generic driver (/dev/sg*,
// SG_IO) by default; tests install a backend object with TBSCSISetBackend.
// A SCSIDeviceRef is counted like a USBDeviceRef: it stays valid until its
// last SCSIDeviceRelease.
#pragma once

#include <toolbox/MacTypes.h>

#include <memory>
#include <vector>

enum : OSStatus {
  kSCSINoDeviceErr = OSStatus(0xE00002C0),
  kSCSIBadArgumentErr = OSStatus(0xE00002C2),
  kSCSIExclusiveAccessErr = OSStatus(0xE00002C5),
  kSCSINotOpenErr = OSStatus(0xE00002CD),
  kSCSIIOErr = OSStatus(0xE00002CA),
  kSCSIGeneralErr = OSStatus(0xE00002BC),
};

// How the device is attached.
enum : UInt8 { kSCSITransportParallel = 0, kSCSITransportSBP2 = 1 };

struct SCSIDeviceInfo {
  UInt8 peripheralType = 0;  // INQUIRY byte 0, low five bits (6 = scanner)
  UInt8 transport = kSCSITransportParallel;
  UInt8 host = 0, channel = 0, target = 0, lun = 0;
  UInt32 firewireVendor = 0;  // SBP-2 only: the unit's IEEE company identifier
};

// Data directions of one command.
enum : UInt8 { kSCSIDataNone = 0, kSCSIDataIn = 1, kSCSIDataOut = 2 };

// One command. On return `status` holds the device's status byte,
// `transferred` the bytes moved (never more than `length`) and, after a check
// condition, `sense` its first senseLength bytes.
struct SCSICommand {
  const UInt8* cdb = nullptr;
  UInt8 cdbLength = 0;  // 6, 10, 12 or 16
  UInt8 direction = kSCSIDataNone;
  void* buffer = nullptr;
  UInt32 length = 0;
  UInt32 timeoutMs = 0;
  UInt8* sense = nullptr;
  UInt8 senseLength = 0;
  UInt8 status = 0;
  UInt32 transferred = 0;
};

// SCSI status bytes.
enum : UInt8 { kSCSIStatusGood = 0, kSCSIStatusCheckCondition = 2, kSCSIStatusBusy = 8, kSCSIStatusReserved = 0x18 };

using SCSIDeviceRef = struct __SCSIDevice*;

// Every listed device, in the backend's order, each retained for the caller.
OSStatus SCSICopyDevices(std::vector<SCSIDeviceRef>* devices);
void SCSIDeviceRetain(SCSIDeviceRef device);
void SCSIDeviceRelease(SCSIDeviceRef device);  // null is ignored
bool SCSIDeviceSame(SCSIDeviceRef a, SCSIDeviceRef b);
OSStatus SCSIDeviceGetInfo(SCSIDeviceRef device, SCSIDeviceInfo* info);
// Exclusive: a second open answers kSCSIExclusiveAccessErr until closed.
OSStatus SCSIDeviceOpen(SCSIDeviceRef device);
OSStatus SCSIDeviceClose(SCSIDeviceRef device);
// The device must be open; noErr means the command ran (see its status).
OSStatus SCSIDeviceExecute(SCSIDeviceRef device, SCSICommand* command);

// ---- Backends -------------------------------------------------------------
class TBSCSIDevice {
 public:
  virtual ~TBSCSIDevice() = default;
  virtual SCSIDeviceInfo Info() const = 0;
  virtual OSStatus Open() = 0;
  virtual OSStatus Close() = 0;
  // Arguments are checked by the manager; transferred is clamped by it too.
  virtual OSStatus Execute(SCSICommand* command) = 0;
};

class TBSCSIBackend {
 public:
  virtual ~TBSCSIBackend() = default;
  // The same object for a device listed twice.
  virtual OSStatus Enumerate(std::vector<std::shared_ptr<TBSCSIDevice>>* devices) = 0;
};

// Installs a backend in place of the SCSI generic one; null returns to it.
void TBSCSISetBackend(std::shared_ptr<TBSCSIBackend> backend);
