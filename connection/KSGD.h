// SPDX-License-Identifier: GPL-3.0-or-later
// The generic scanner device: the base of every command manager. It owns the
// two command records, the sense data and the identity of the opened device,
// builds the SCSI-style scanner commands and hands each to the transport
// hook Initiator, which the command managers override.
#pragma once

#include <devicecodes/CommandRecords.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

enum : int { kDirectionIn = 1, kDirectionOut = 2 };

// Identity of a device as its command manager learnt it.
enum : UInt16 { kKSGDFireWire = 1, kKSGDUSB = 2, kKSGDSCSI = 3 };

constexpr int kInquiryLength = 37;
constexpr int kSenseLength = 14;

class KSGD {
 public:
  KSGD();
  virtual ~KSGD();
  KSGD(const KSGD&) = delete;
  KSGD& operator=(const KSGD&) = delete;

  virtual SInt16 TestUnitReady(long delay);
  virtual SInt16 GetSenseData(UInt8* buffer);
  virtual SInt16 RequestSense();
  virtual SInt16 Inquiry(UInt8* buffer);
  virtual SInt16 ReserveUnit();
  virtual SInt16 ReleaseUnit();
  virtual SInt16 AccessSystemStatus(int direction, UInt8* buffer, int length);
  virtual SInt16 ReadScannerAttr(int select, UInt8* buffer, UInt8 page, int length);
  virtual UInt16 GetDeviceInterface();
  virtual void GetDeviceFwRev(UInt8* buffer);  // 5 bytes
  virtual UInt16 GetDeviceModelCode();
  virtual UInt16 GetDeviceBus();
  virtual std::uintptr_t GetDeviceID();
  virtual void GetDeviceName(UInt8* buffer);  // 17 bytes
  virtual SInt16 ActivateCommandManager();
  virtual void DisableCommandManager();
  virtual SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out);
  virtual SInt16 IssueCommand(CMDOUT* command, int direction, UInt8* buffer, long length);

 protected:
  // Fills the identity from INQUIRY data (revision 32-35, name 16-31, model
  // code 36).
  void SetIdentity(const UInt8* inquiry, UInt16 kind, UInt16 bus, std::uintptr_t id);

  UInt8 fwRev_[5] = {};
  UInt16 interface_ = 0;
  UInt16 modelCode_ = 0;
  UInt32 bus_ = 0;
  std::uintptr_t deviceID_ = 0;
  UInt8 deviceName_[17] = {};
  SInt16 active_ = 1;
  UInt8 cdb10_[10] = {};
  UInt8 cdb6_[6] = {};
  CMDOUT cmd10_{60, 10, cdb10_};
  CMDOUT cmd6_{1, 6, cdb6_};
  UInt8 sense_[kSenseLength] = {};

 private:
  SInt16 Command6(UInt8 op, UInt8 length, int direction, UInt8* buffer);
  SInt16 Command10(UInt8 op, UInt8 type, UInt8 byte4, UInt8 byte5, int direction, UInt8* buffer, int length);
  bool inSense_ = false;
};
