// One SCSI command through the SCSI Manager, retried while the device is
// busy.
#include "SCSITask.h"

#include <devicecodes/SenseTables.h>
#include <toolbox/Time.h>

#include <algorithm>

namespace {

constexpr UInt32 kTaskTimeoutMs = 120000;
constexpr UInt8 kTaskSenseLength = 18;

}  // namespace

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
  SCSICommand c;
  c.cdb = command->cdb;
  c.cdbLength = UInt8(command->length);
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
        Delay(std::max<UInt32>(command->delay, 1), nullptr);
        if (TickCount() - start > kTaskBusyLimitTicks) return kBusyTimeOut;
        break;
      default: return kTransportFailed;  // a status the protocol does not use
    }
  }
}
