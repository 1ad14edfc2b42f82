// SPDX-License-Identifier: GPL-3.0-or-later
// SCSI Manager: counted device references over the backend, and the
// argument checks every call shares.
#include <toolbox/SCSI.h>

#include "SCSIBackends.h"

#include <atomic>
#include <mutex>

// Each listing asks the current backend for its devices and wraps each in a new handle with a
// count of one, so two listings give different handles sharing one backend device. Calls on a
// handle check their arguments, then pass to that device; the handle itself keeps no open state.
struct __SCSIDevice {
  std::atomic<int> refs{1};
  std::shared_ptr<TBSCSIDevice> device;
};

namespace {

std::mutex gLock;
std::shared_ptr<TBSCSIBackend> gBackend;

std::shared_ptr<TBSCSIBackend> CurrentBackend() {
  std::lock_guard lock(gLock);
  // Also runs again after a null backend was installed.
  if (!gBackend) gBackend = TBSCSIMakeGenericBackend();
  return gBackend;
}

}  // namespace

void TBSCSISetBackend(std::shared_ptr<TBSCSIBackend> backend) {
  std::lock_guard lock(gLock);
  gBackend = std::move(backend);
}

OSStatus SCSICopyDevices(std::vector<SCSIDeviceRef>* devices) {
  if (!devices) return kSCSIBadArgumentErr;
  devices->clear();
  std::vector<std::shared_ptr<TBSCSIDevice>> all;
  const OSStatus err = CurrentBackend()->Enumerate(&all);
  // The list was cleared above, so a failure leaves it empty.
  if (err != noErr) return err;
  for (auto& d : all) {
    auto* ref = new __SCSIDevice;
    ref->device = std::move(d);
    devices->push_back(ref);
  }
  return noErr;
}

void SCSIDeviceRetain(SCSIDeviceRef device) {
  if (device) ++device->refs;
}

void SCSIDeviceRelease(SCSIDeviceRef device) {
  // Dropping the last reference does not call Close.
  if (device && --device->refs == 0) delete device;
}

// Compares backend devices, not handles; null matches nothing, not even null.
bool SCSIDeviceSame(SCSIDeviceRef a, SCSIDeviceRef b) { return a && b && a->device == b->device; }

OSStatus SCSIDeviceGetInfo(SCSIDeviceRef device, SCSIDeviceInfo* info) {
  if (!device || !info) return kSCSIBadArgumentErr;
  *info = device->device->Info();
  return noErr;
}

OSStatus SCSIDeviceOpen(SCSIDeviceRef device) { return device ? device->device->Open() : kSCSIBadArgumentErr; }

OSStatus SCSIDeviceClose(SCSIDeviceRef device) { return device ? device->device->Close() : kSCSIBadArgumentErr; }

OSStatus SCSIDeviceExecute(SCSIDeviceRef device, SCSICommand* command) {
  // A null buffer passes when length is zero or no data moves.
  if (!device || !command || !command->cdb || command->cdbLength == 0 || command->cdbLength > 16 ||
      command->direction > kSCSIDataOut || (command->direction != kSCSIDataNone && command->length && !command->buffer) ||
      (command->senseLength && !command->sense))
    return kSCSIBadArgumentErr;
  // A leftover length of 512 becomes 0, so the clamp below also gives 0.
  if (command->direction == kSCSIDataNone) command->length = 0;
  command->status = 0;
  command->transferred = 0;
  const OSStatus err = device->device->Execute(command);
  if (command->transferred > command->length) command->transferred = command->length;
  return err;
}
