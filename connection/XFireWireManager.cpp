// SPDX-License-Identifier: GPL-3.0-or-later
// FireWire SBP-2 discovery: the SCSI Manager's SBP-2 units of the maker.
#include "XFireWireManager.h"

#include <devicecodes/VendorIds.h>

// Finds FireWire scanners and hands them out one at a time. Init walks the SCSI Manager's devices,
// keeps the SBP-2 units with the expected vendor, and adds the nub found for each to the service
// list. PickNewDeviceInfo then takes entries from that list, which Init rewinds first. Init
// returns 1 after a full walk, 0 when support is off, or the platform's error.
XFireWireManager::XFireWireManager() = default;
XFireWireManager::~XFireWireManager() { Free(); }

SInt16 XFireWireManager::Init() {
  devices_.Rewind();
  if (!supported_) return 0;
  std::vector<SCSIDeviceRef> all;
  const OSStatus err = SCSICopyDevices(&all);
  if (err != noErr) return SInt16(err);
  for (SCSIDeviceRef lun : all) {
    // Zero means a match here, so the result must not be tested as a truth value.
    if (InitWithLUNReference(lun) == 0)
      if (SCSIDeviceRef nub = GetDeviceNubByLUNRef(lun)) CreateDeviceData(nub);
    // The copied list hands over its references, so each is released whether or not the unit was
    // accepted.
    SCSIDeviceRelease(lun);
  }
  return 1;
}

SInt16 XFireWireManager::InitWithLUNReference(SCSIDeviceRef lun) {
  SCSIDeviceInfo info;
  if (SCSIDeviceGetInfo(lun, &info) != noErr || info.transport != kSCSITransportSBP2) return -1;
  return info.firewireVendor == kFWIdVendor ? 0 : -1;
}

SInt16 XFireWireManager::IsExist(SCSIDeviceRef service) { return devices_.IsExist(service); }

SInt16 XFireWireManager::CreateDeviceData(SCSIDeviceRef service) { return devices_.Add(service); }

void XFireWireManager::RemoveDeviceData(SCSIDeviceRef service) { devices_.Remove(service); }

SInt16 XFireWireManager::PickNewDeviceInfo(std::uintptr_t* service) { return devices_.Pick(service); }

void XFireWireManager::Free() { devices_.Free(); }
