// SPDX-License-Identifier: GPL-3.0-or-later
// The FireWire bus manager: lists the maker's SBP-2 logical units that the
// SCSI Manager reaches.
#pragma once

#include <toolbox/SCSI.h>

#include "SCSITask.h"
#include "ServiceList.h"

#include <cstdint>

class XFireWireManager {
 public:
  XFireWireManager();
  virtual ~XFireWireManager();
  XFireWireManager(const XFireWireManager&) = delete;
  XFireWireManager& operator=(const XFireWireManager&) = delete;

  virtual UInt16 IsSupport() { return supported_; }
  virtual UInt16 BusCount() { return busCount_; }
  virtual SInt16 PickNewDeviceInfo(std::uintptr_t* service);
  virtual SInt16 Init();
  virtual void Free();
  // 0 when the unit's vendor is the maker's, -1 otherwise.
  virtual SInt16 InitWithLUNReference(SCSIDeviceRef lun);
  virtual SCSIDeviceRef GetDeviceNubByLUNRef(SCSIDeviceRef lun) { return SearchDeviceNub(lun); }
  virtual SCSIDeviceRef SearchDeviceNub(SCSIDeviceRef service) { return SearchSCSIDeviceNub(service); }
  virtual SInt16 CreateDeviceData(SCSIDeviceRef service);
  virtual void RemoveDeviceData(SCSIDeviceRef service);
  virtual SInt16 IsExist(SCSIDeviceRef service);

 private:
  UInt16 supported_ = 1;
  ServiceList<SCSIDeviceRef, SCSIDeviceRetain, SCSIDeviceRelease, SCSIDeviceSame> devices_;
  UInt16 busCount_ = 1;
};
