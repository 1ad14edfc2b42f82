// SPDX-License-Identifier: GPL-3.0-or-later
// SCSI discovery through the SCSI Manager. Every listed device is reached
// through the task transport, so there is one bus and devices come in list
// order, the most recently listed first.
#include "XSCSIManager.h"

#include <algorithm>

namespace {
// Lists the SCSI devices that report the scanner peripheral type and gives them out with bus and
// target numbers. Init copies the SCSI Manager's list, filters it and stores a node for each nub
// found, with the bus always 0. Each node owns one reference to its service, taken on adding and
// dropped on removal or in Free. PickNewDeviceInfo walks the nodes with a cursor that Free sets
// back to the start.
constexpr UInt8 kScannerType = 6;
}

XSCSIManager::XSCSIManager() = default;
XSCSIManager::~XSCSIManager() { Free(); }

SInt16 XSCSIManager::Init() { return InitTaskUserClient(); }

SInt16 XSCSIManager::InitTaskUserClient() {
  std::vector<SCSIDeviceRef> all;
  const OSStatus err = SCSICopyDevices(&all);
  if (err != noErr) return SInt16(err);
  for (SCSIDeviceRef service : all) {
    SCSIDeviceInfo info;
    UInt8 target = 0;
    // The tests run left to right, so the target is asked for only when the device is a scanner,
    // and the nub is searched only once the target is known.
    if (SCSIDeviceGetInfo(service, &info) == noErr && info.peripheralType == kScannerType &&
        GetDeviceTarget(service, &target) == 1)
      if (SCSIDeviceRef nub = GetDeviceNubByService(service)) CreateDeviceData(nub, 0, target);
    // Drops the reference from the copied list; an accepted nub has its own from CreateDeviceData.
    SCSIDeviceRelease(service);
  }
  return 1;
}

SInt16 XSCSIManager::GetDeviceTarget(SCSIDeviceRef service, UInt8* target) {
  SCSIDeviceInfo info;
  if (SCSIDeviceGetInfo(service, &info) != noErr) return 0;
  *target = info.target;
  return 1;
}

SInt16 XSCSIManager::IsExist(SCSIDeviceRef service) {
  return std::any_of(devices_.begin(), devices_.end(),
                     [&](const Node& n) { return SCSIDeviceSame(n.service, service); })
             ? 1
             : 0;
}

SInt16 XSCSIManager::CreateDeviceData(SCSIDeviceRef service, UInt8 bus, UInt8 target) {
  // A null service or one already listed gives -1 and takes no reference, so a device found twice
  // has one node.
  if (!service || IsExist(service)) return -1;
  SCSIDeviceRetain(service);
  devices_.push_front({service, bus, target});
  return 0;
}

void XSCSIManager::RemoveDeviceData(SCSIDeviceRef service) {
  // Matches the exact reference, whereas IsExist asks SCSIDeviceSame. An unknown reference changes
  // nothing.
  auto it = std::find_if(devices_.begin(), devices_.end(), [&](const Node& n) { return n.service == service; });
  if (it == devices_.end()) return;
  SCSIDeviceRelease(it->service);
  devices_.erase(it);
}

SInt16 XSCSIManager::PickNewDeviceInfo(std::uintptr_t* service, UInt8* bus, UInt8* target) {
  *service = 0;
  // At the end of the list the service is already 0, while bus and target keep whatever the caller
  // had in them.
  if (cursor_ >= devices_.size()) return 0;
  const Node& n = devices_[cursor_++];
  *service = reinterpret_cast<std::uintptr_t>(n.service);
  *bus = n.bus;
  *target = n.target;
  return 1;
}

void XSCSIManager::Free() {
  for (const Node& n : devices_) SCSIDeviceRelease(n.service);
  devices_.clear();
  cursor_ = 0;
}
