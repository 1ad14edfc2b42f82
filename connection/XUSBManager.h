// SPDX-License-Identifier: GPL-3.0-or-later
// The USB bus manager: finds the maker's scanners among the USB devices and
// hands them out one by one.
#pragma once

#include <toolbox/USB.h>

#include "ServiceList.h"

#include <cstdint>

class XUSBManager {
 public:
  XUSBManager();
  virtual ~XUSBManager();
  XUSBManager(const XUSBManager&) = delete;
  XUSBManager& operator=(const XUSBManager&) = delete;

  virtual UInt16 IsSupport() { return supported_; }
  virtual UInt16 BusCount() { return busCount_; }
  virtual SInt16 PickNewDeviceInfo(std::uintptr_t* service);
  virtual SInt16 Init();
  virtual void Free();
  virtual SInt16 InitSubClass(SInt16 vendor, SInt16 deviceClass, SInt16 deviceSubClass);
  // 0 accepts a device of the maker, -1 rejects it.
  virtual SInt16 InitWithDeviceRef(USBDeviceRef service);
  virtual SInt16 CreateDeviceData(USBDeviceRef service);
  virtual void RemoveDeviceData(USBDeviceRef service);
  virtual SInt16 IsExist(USBDeviceRef service);

 private:
  UInt16 supported_ = 1;
  ServiceList<USBDeviceRef, USBDeviceRetain, USBDeviceRelease, USBDeviceSame> devices_;
  UInt16 busCount_ = 1;
};
