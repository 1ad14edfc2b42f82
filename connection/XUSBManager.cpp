// SPDX-License-Identifier: GPL-3.0-or-later
// USB discovery: three matching passes (class 0 of any vendor, then the
// maker's vendor-specific devices of subclass 3 and 255), each device once.
#include "XUSBManager.h"

#include <devicecodes/VendorIds.h>

// Collects the maker's USB devices in a list and hands them out one at a time. Init rewinds the
// list and fills it; each device a pass finds must get through InitWithDeviceRef before
// CreateDeviceData adds it, and PickNewDeviceInfo then takes from that list.
XUSBManager::XUSBManager() = default;
XUSBManager::~XUSBManager() { Free(); }

SInt16 XUSBManager::Init() {
  devices_.Rewind();
  // Vendor 0 leaves matching.vendor unset, so this pass also finds devices of other makers, which
  // InitWithDeviceRef turns away.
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
    // Each reference the search returned is given up here, accepted or not; devices_ is declared
    // with retain and release functions of its own.
    USBDeviceRelease(d);
  }
  return 1;
}

SInt16 XUSBManager::InitWithDeviceRef(USBDeviceRef service) {
  USBDeviceInfo info;
  return USBDeviceGetInfo(service, &info) == noErr && info.vendor == kIdVendor ? 0 : -1;
}

SInt16 XUSBManager::IsExist(USBDeviceRef service) { return devices_.IsExist(service); }

SInt16 XUSBManager::CreateDeviceData(USBDeviceRef service) { return !supported_ ? SInt16(-1) : devices_.Add(service); }

void XUSBManager::RemoveDeviceData(USBDeviceRef service) { devices_.Remove(service); }

SInt16 XUSBManager::PickNewDeviceInfo(std::uintptr_t* service) { return devices_.Pick(service); }

void XUSBManager::Free() { devices_.Free(); }
