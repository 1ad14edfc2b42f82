// SPDX-License-Identifier: GPL-3.0-or-later
// One SCSI command through the SCSI Manager, retried while the device is
// busy.
#include "SCSITask.h"

#include <devicecodes/SenseTables.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>

#include <algorithm>

namespace {

constexpr UInt32 kTaskTimeoutMs = 120000;
constexpr UInt8 kTaskSenseLength = 18;

void FillCmdBuf(SCSICommandBlock* block, const UInt8* bytes, UInt8 length) {
  *block = {};
  std::copy(bytes, bytes + length, block->bytes);
  block->length = length;
}

}  // namespace

void FillCmdBufScsi6(SCSICommandBlock* block, const UInt8* bytes) { FillCmdBuf(block, bytes, 6); }
void FillCmdBufScsi10(SCSICommandBlock* block, const UInt8* bytes) { FillCmdBuf(block, bytes, 10); }

SCSIDeviceRef SearchSCSIDeviceNub(SCSIDeviceRef unit) {
  SCSIDeviceInfo info;
  return unit && SCSIDeviceGetInfo(unit, &info) == noErr ? unit : nullptr;
}

SInt16 SCSITask::Init(SCSIDeviceRef device) {
  Free();
  if (!device) return 0;
  if (SCSIDeviceOpen(device) != noErr) return 0;
  SCSIDeviceRetain(device);
  device_ = device;
  return 1;
}

void SCSITask::Free() {
  if (!device_) return;
  SCSIDeviceClose(device_);
  SCSIDeviceRelease(device_);
  device_ = nullptr;
}

SInt16 SCSITask::Send(CMDOUT* command, DATAPTR* in, DATAPTR* out) {
  if (!device_) return kTransportFailed;
  SCSICommandBlock block;
  switch (command->length) {
    case 6: FillCmdBufScsi6(&block, command->cdb); break;
    case 10: FillCmdBufScsi10(&block, command->cdb); break;
    default: return kTransportFailed;
  }
  SCSICommand c;
  c.cdb = block.bytes;
  c.cdbLength = block.length;
  // With both phases (or neither) set, nothing moves.
  if (out->length && !in->length) {
    c.direction = kSCSIDataOut;
    c.buffer = out->buffer;
    c.length = out->length;
  } else if (in->length && !out->length) {
    c.direction = kSCSIDataIn;
    c.buffer = in->buffer;
    c.length = in->length;
  }
  c.timeoutMs = kTaskTimeoutMs;
  UInt8 sense[kTaskSenseLength];
  c.sense = sense;
  c.senseLength = kTaskSenseLength;
  const UInt32 start = TickCount();
  for (;;) {
    std::fill(std::begin(sense), std::end(sense), 0);
    // A platform error can have any low 16 bits, 0 included: it is a failed
    // command, never a result of its own.
    if (SCSIDeviceExecute(device_, &c) != noErr) return kTransportFailed;
    switch (c.status) {
      case kSCSIStatusGood: return kTransportDone;
      case kSCSIStatusCheckCondition: return RetErrCode(sense[12], sense[13]);
      case kSCSIStatusReserved: return kTransportReserved;
      case kSCSIStatusBusy:
        if (!TBDeviceBusyRetry(start, kTaskBusyLimitTicks, command->delay)) return kCommandTimedOut;
        break;
      default: return kTransportFailed;  // a status the protocol does not use
    }
  }
}
