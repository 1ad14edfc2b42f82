// USB discovery: three matching passes (class 0 of any vendor, then the
// maker's vendor-specific devices of subclass 3 and 255), each device once.
#include "XUSBManager.h"

#include <devicecodes/VendorIds.h>

#include <algorithm>

XUSBManager::XUSBManager() = default;
XUSBManager::~XUSBManager() { Free(); }

SInt16 XUSBManager::Init() {
  cursor_ = 0;
  InitSubClass(0, 0, 0);
  InitSubClass(SInt16(kIdVendor), 255, 3);
  InitSubClass(SInt16(kIdVendor), 255, 255);
  return 0;
}

SInt16 XUSBManager::InitSubClass(SInt16 vendor, SInt16 deviceClass, SInt16 deviceSubClass) {
  USBMatching matching;
  if (vendor != 0) matching.vendor = UInt16(vendor);
  matching.deviceClass = deviceClass;
  matching.deviceSubClass = deviceSubClass;
  std::vector<USBDeviceRef> found;
  const OSStatus err = USBCopyMatchingDevices(&matching, &found);
  if (err != noErr) return SInt16(err);
  for (USBDeviceRef d : found) {
    if (InitWithDeviceRef(d) == 0) CreateDeviceData(d);
    USBDeviceRelease(d);
  }
  return 1;
}

SInt16 XUSBManager::InitWithDeviceRef(USBDeviceRef service) {
  USBDeviceInfo info;
  return USBDeviceGetInfo(service, &info) == noErr && info.vendor == kIdVendor ? 0 : -1;
}

SInt16 XUSBManager::IsExist(USBDeviceRef service) {
  return std::any_of(devices_.begin(), devices_.end(), [&](USBDeviceRef d) { return USBDeviceSame(d, service); }) ? 1
                                                                                                                  : 0;
}

SInt16 XUSBManager::CreateDeviceData(USBDeviceRef service) {
  if (!supported_ || IsExist(service)) return -1;
  USBDeviceRetain(service);
  devices_.push_back(service);
  return 0;
}

void XUSBManager::RemoveDeviceData(USBDeviceRef service) {
  auto it = std::find(devices_.begin(), devices_.end(), service);
  if (it == devices_.end()) return;
  USBDeviceRelease(*it);
  devices_.erase(it);
}

SInt16 XUSBManager::PickNewDeviceInfo(std::uintptr_t* service) {
  *service = 0;
  if (cursor_ >= devices_.size()) return 0;
  *service = reinterpret_cast<std::uintptr_t>(devices_[cursor_++]);
  return 1;
}

void XUSBManager::Free() {
  for (USBDeviceRef d : devices_) USBDeviceRelease(d);
  devices_.clear();
  cursor_ = 0;
}
