// FireWire SBP-2 discovery: the SCSI Manager's SBP-2 units of the maker.
#include "XFireWireManager.h"

#include <devicecodes/VendorIds.h>

#include <algorithm>

XFireWireManager::XFireWireManager() = default;
XFireWireManager::~XFireWireManager() { Free(); }

SInt16 XFireWireManager::Init() {
  cursor_ = 0;
  if (!supported_) return 0;
  std::vector<SCSIDeviceRef> all;
  const OSStatus err = SCSICopyDevices(&all);
  if (err != noErr) return SInt16(err);
  for (SCSIDeviceRef lun : all) {
    if (InitWithLUNReference(lun) == 0)
      if (SCSIDeviceRef nub = GetDeviceNubByLUNRef(lun)) CreateDeviceData(nub);
    SCSIDeviceRelease(lun);
  }
  return 1;
}

SInt16 XFireWireManager::InitWithLUNReference(SCSIDeviceRef lun) {
  SCSIDeviceInfo info;
  if (SCSIDeviceGetInfo(lun, &info) != noErr || info.transport != kSCSITransportSBP2) return -1;
  return info.firewireVendor == kFWIdVendor ? 0 : -1;
}

SInt16 XFireWireManager::IsExist(SCSIDeviceRef service) {
  return std::any_of(devices_.begin(), devices_.end(), [&](SCSIDeviceRef d) { return SCSIDeviceSame(d, service); })
             ? 1
             : 0;
}

SInt16 XFireWireManager::CreateDeviceData(SCSIDeviceRef service) {
  if (!service || IsExist(service)) return -1;
  SCSIDeviceRetain(service);
  devices_.push_back(service);
  return 0;
}

void XFireWireManager::RemoveDeviceData(SCSIDeviceRef service) {
  auto it = std::find(devices_.begin(), devices_.end(), service);
  if (it == devices_.end()) return;
  SCSIDeviceRelease(*it);
  devices_.erase(it);
}

SInt16 XFireWireManager::PickNewDeviceInfo(std::uintptr_t* service) {
  *service = 0;
  if (cursor_ >= devices_.size()) return 0;
  *service = reinterpret_cast<std::uintptr_t>(devices_[cursor_++]);
  return 1;
}

void XFireWireManager::Free() {
  for (SCSIDeviceRef d : devices_) SCSIDeviceRelease(d);
  devices_.clear();
  cursor_ = 0;
}
