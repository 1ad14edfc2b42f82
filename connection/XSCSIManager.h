// SPDX-License-Identifier: GPL-3.0-or-later
// The SCSI bus manager: lists the scanners (peripheral type 6) the SCSI
// Manager knows and hands them out with their bus and target numbers.
#pragma once

#include "SCSITask.h"

#include <toolbox/SCSI.h>

#include <cstdint>
#include <deque>

class XSCSIManager {
 public:
  XSCSIManager();
  virtual ~XSCSIManager();
  XSCSIManager(const XSCSIManager&) = delete;
  XSCSIManager& operator=(const XSCSIManager&) = delete;

  virtual UInt16 IsSupport() { return 1; }
  virtual UInt16 BusCount() { return UInt16(highestBus_ + 1); }
  virtual SInt16 PickNewDeviceInfo(std::uintptr_t* service, UInt8* bus, UInt8* target);
  virtual SInt16 Init();
  virtual void Free();
  virtual SInt16 InitTaskUserClient();
  virtual SInt16 GetDeviceTarget(SCSIDeviceRef service, UInt8* target);
  virtual SCSIDeviceRef GetDeviceNubByService(SCSIDeviceRef service) { return SearchDeviceNub(service); }
  virtual SCSIDeviceRef SearchDeviceNub(SCSIDeviceRef service) { return SearchSCSIDeviceNub(service); }
  virtual SInt16 IsExist(SCSIDeviceRef service);
  virtual SInt16 CreateDeviceData(SCSIDeviceRef service, UInt8 bus, UInt8 target);
  virtual void RemoveDeviceData(SCSIDeviceRef service);

 private:
  struct Node {
    SCSIDeviceRef service;
    UInt8 bus, target;
  };
  UInt16 highestBus_ = 0;
  std::deque<Node> devices_;  // most recently listed first
  std::size_t cursor_ = 0;
};
