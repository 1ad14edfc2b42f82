// SPDX-License-Identifier: GPL-3.0-or-later
// SCM_DeviceServices: availability, bus count and device list for SCSI, USB
// and FireWire. Every request builds its bus manager afresh and opens and
// closes each device in turn; nothing survives between calls.
#include "SCMEntry.h"
#include "XFireWireCM.h"
#include "XFireWireManager.h"
#include "XSCSICM.h"
#include "XSCSIManager.h"
#include "XUSBCM.h"
#include "XUSBManager.h"

#include <cstring>
#include <memory>

namespace {

// Writes one listed device and stores the count at once, so the caller sees
// a consistent count however the listing ends.
void AddRecord(SCM_DevInfoServiceBlock* block, std::uintptr_t reference, const UInt8* inquiry) {
  SCMDeviceRecord& record = block->devices[*block->answer];
  record.deviceRef = reference;
  std::memcpy(record.inquiry, inquiry, kSCMInquirySize);
  record.valid = 1;
  ++*block->answer;
}

bool Room(SCM_DevInfoServiceBlock* block) { return *block->answer < block->maxDevices; }

// The listing of USB and FireWire: each device opened, asked INQUIRY and
// closed before the next.
template <class Device, class Manager>
std::int16_t ListDevices(Manager& manager, SCM_DevInfoServiceBlock* block) {
  if (!manager.IsSupport() || !block->answer || (block->maxDevices > 0 && !block->devices)) return 0;
  *block->answer = 0;
  manager.Init();
  std::uintptr_t reference = 0;
  while (Room(block) && manager.PickNewDeviceInfo(&reference)) {
    SInt16 status = 0;
    auto device = std::make_unique<Device>(reference, &status);
    UInt8 inquiry[kSCMInquirySize] = {};
    if (status == 1 && device->Inquiry(inquiry) == 1) AddRecord(block, reference, inquiry);
  }
  manager.Free();
  return 1;
}

template <class Manager>
std::int16_t Serve(SCM_DevInfoServiceBlock* block) {
  Manager manager;
  switch (block->request) {
    case kSCMRequestSupported:
      if (block->answer) *block->answer = std::int16_t(manager.IsSupport());
      return 1;
    case kSCMRequestBusCount:
      if (block->answer) *block->answer = std::int16_t(manager.BusCount());
      return 1;
    case kSCMRequestDeviceInfo: GetDeviceInfo(manager, block); return 1;
    default: return 0;
  }
}

}  // namespace

std::int16_t GetDeviceInfo(XUSBManager& manager, SCM_DevInfoServiceBlock* block) {
  return ListDevices<XUSBCM>(manager, block);
}

std::int16_t GetDeviceInfo(XFireWireManager& manager, SCM_DevInfoServiceBlock* block) {
  return ListDevices<XFireWireCM>(manager, block);
}

std::int16_t GetDeviceInfo(XSCSIManager& manager, SCM_DevInfoServiceBlock* block) {
  if (!manager.IsSupport() || !block->answer || (block->maxDevices > 0 && !block->devices)) return 0;
  if (block->busIndex < 0 || block->busIndex >= SInt16(manager.BusCount())) return 0;
  *block->answer = 0;
  manager.Init();
  std::uintptr_t reference = 0;
  UInt8 bus = 0, target = 0;
  while (Room(block) && manager.PickNewDeviceInfo(&reference, &bus, &target)) {
    if (bus != block->busIndex) continue;
    SInt16 status = 0;
    auto device = std::make_unique<XSCSICM>(reference, bus, target, &status);
    UInt8 inquiry[kSCMInquirySize] = {};
    if (status == 1 && device->Inquiry(inquiry) == 1) AddRecord(block, target, inquiry);
  }
  manager.Free();
  return 1;
}

extern "C" {

std::int16_t CallSCSIEntry(SCM_DevInfoServiceBlock* block) { return Serve<XSCSIManager>(block); }
std::int16_t CallUSBEntry(SCM_DevInfoServiceBlock* block) { return Serve<XUSBManager>(block); }
std::int16_t CallFireWireEntry(SCM_DevInfoServiceBlock* block) { return Serve<XFireWireManager>(block); }

__attribute__((visibility("default"))) std::int16_t SCM_DeviceServices(SCM_DevInfoServiceBlock* block) {
  if (!block) return 0;
  switch (block->interfaceKind) {
    case kSCMInterfaceSCSI: return CallSCSIEntry(block);
    case kSCMInterfaceUSB: return CallUSBEntry(block);
    case kSCMInterfaceFireWire: return CallFireWireEntry(block);
    default: return 0;
  }
}

}
