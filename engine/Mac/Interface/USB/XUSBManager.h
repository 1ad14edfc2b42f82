// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's USB device finder: lists the maker's scanners of device
// subclass 3 in the product family this engine speaks, once, at
// construction, and hands them out one by one.
#pragma once

#include <toolbox/USB.h>

#include <cstdint>
#include <vector>

class XUSBManager {
 public:
  XUSBManager();
  virtual ~XUSBManager();
  XUSBManager(const XUSBManager&) = delete;
  XUSBManager& operator=(const XUSBManager&) = delete;

  virtual UInt16 IsSupport();
  virtual SInt16 PickNewDeviceInfo(std::uintptr_t* service);
  virtual SInt16 PickRemovedDeviceInfo(std::uintptr_t* service);
  virtual UInt32 GetProductID(std::uintptr_t service);
  virtual SInt16 Init();
  virtual OSStatus InitWithUSBDeviceRef(std::uintptr_t service);
  virtual SInt16 CreateDeviceData(std::uintptr_t service);
  virtual void RemoveDeviceData(std::uintptr_t service);
  virtual void InsertNewDevice2Queue(std::uintptr_t service);
  virtual void InsertRemovedDevice2Queue(std::uintptr_t service);
  virtual SInt16 IsExist(std::uintptr_t service);
  void EventLoop() {}

 private:
  void ReleaseAll();

  UInt16 supported_ = 1;
  // Services are USBDeviceRefs; the device list owns one reference to each.
  std::vector<std::uintptr_t> devices_, arrivals_, removals_;
};
