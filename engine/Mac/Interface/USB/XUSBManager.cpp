// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's USB device finder.
#include "XUSBManager.h"

#include "../../EngineGlobals.h"

#include <algorithm>

namespace {
// Takes one snapshot of the attached USB devices, keeps those whose product id lies in the
// engine's family, and queues them for a caller to pick one by one. Init runs from the constructor
// and fills two lists with the same values: devices_, which owns a reference to each device, and
// arrivals_, which only borrows them. A picked service therefore stays owned by the manager, and a
// caller that outlives it must retain the device itself.
USBDeviceRef Ref(std::uintptr_t service) { return reinterpret_cast<USBDeviceRef>(service); }
}  // namespace

XUSBManager::XUSBManager() { Init(); }

XUSBManager::~XUSBManager() { ReleaseAll(); }

void XUSBManager::ReleaseAll() {
  if (supported_)
    for (std::uintptr_t s : devices_) USBDeviceRelease(Ref(s));
  devices_.clear();
  arrivals_.clear();
  removals_.clear();
}

UInt16 XUSBManager::IsSupport() { return supported_; }

SInt16 XUSBManager::Init() {
  // Starting from empty lists lets Init run again without leaking the earlier references or
  // queueing a device twice.
  ReleaseAll();
  if (!supported_) return 0;
  USBMatching matching;
  matching.vendor = kIdVendor;
  matching.deviceSubClass = 3;
  std::vector<USBDeviceRef> found;
  OSStatus err = USBCopyMatchingDevices(&matching, &found);
  if (err != noErr) return SInt16(err);
  // Each reference in `found` is owned here: it either moves into devices_ or is released at once,
  // as for a second reference to a device already listed.
  for (USBDeviceRef d : found) {
    auto service = reinterpret_cast<std::uintptr_t>(d);
    if (InitWithUSBDeviceRef(service) == noErr && CreateDeviceData(service) == 0)
      InsertNewDevice2Queue(service);
    else
      USBDeviceRelease(d);
  }
  return 1;
}

OSStatus XUSBManager::InitWithUSBDeviceRef(std::uintptr_t service) {
  return (GetProductID(service) & kIdProductFamilyMask) == kIdProductFamily ? OSStatus(noErr) : OSStatus(kUSBNoDeviceErr);
}

UInt32 XUSBManager::GetProductID(std::uintptr_t service) {
  USBDeviceInfo info;
  return USBDeviceGetInfo(Ref(service), &info) == noErr ? info.product : 0;
}

SInt16 XUSBManager::CreateDeviceData(std::uintptr_t service) {
  if (SInt16(IsExist(service))) return -1;
  devices_.push_back(service);
  return 0;
}

void XUSBManager::RemoveDeviceData(std::uintptr_t service) {
  auto it = std::find(devices_.begin(), devices_.end(), service);
  if (it != devices_.end()) devices_.erase(it);
}

// One attached device listed twice arrives as two references to it.
SInt16 XUSBManager::IsExist(std::uintptr_t service) {
  return std::any_of(devices_.begin(), devices_.end(),
                     [&](std::uintptr_t s) { return s == service || USBDeviceSame(Ref(s), Ref(service)); })
             ? 1
             : 0;
}

void XUSBManager::InsertNewDevice2Queue(std::uintptr_t service) { arrivals_.push_back(service); }
void XUSBManager::InsertRemovedDevice2Queue(std::uintptr_t service) { removals_.push_back(service); }

namespace {
SInt16 Pick(std::vector<std::uintptr_t>& queue, std::uintptr_t* service) {
  *service = 0;
  // An empty queue answers 0 with *service already zeroed; otherwise the oldest entry leaves
  // first.
  if (queue.empty()) return 0;
  *service = queue.front();
  queue.erase(queue.begin());
  return 1;
}
}  // namespace

SInt16 XUSBManager::PickNewDeviceInfo(std::uintptr_t* service) { return Pick(arrivals_, service); }
SInt16 XUSBManager::PickRemovedDeviceInfo(std::uintptr_t* service) { return Pick(removals_, service); }
