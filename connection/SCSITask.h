// SPDX-License-Identifier: GPL-3.0-or-later
// The SCSI task transport shared by the SCSI and FireWire command managers:
// exclusive access to one device of the SCSI Manager and one command at a
// time, with a bounded busy retry and automatic sense.
#pragma once

#include "KSGD.h"

#include <toolbox/SCSI.h>

// A command block as the task hands it to the device: the command bytes at
// the front of a cleared 16-byte buffer, and their count.
struct SCSICommandBlock {
  UInt8 bytes[16] = {};
  UInt8 length = 0;
};

// The blocks of the generic device's commands: 6 or 10 bytes.
void FillCmdBufScsi6(SCSICommandBlock* block, const UInt8* bytes);
void FillCmdBufScsi10(SCSICommandBlock* block, const UInt8* bytes);

// The device through which a unit the SCSI Manager lists is opened: on this
// system the unit's own generic-driver node, so the unit itself; none for
// no unit.
SCSIDeviceRef SearchSCSIDeviceNub(SCSIDeviceRef unit);

class SCSITask {
 public:
  ~SCSITask() { Free(); }
  // Takes a reference and exclusive access; 1, or 0 on any failure.
  SInt16 Init(SCSIDeviceRef device);
  void Free();
  bool IsOpen() const { return device_ != nullptr; }
  // One command: a transport code, RetErrCode's code after a check
  // condition, or kCommandTimedOut when the device stayed busy beyond the
  // limit or its wait was asked to end. A busy device is asked again every
  // command delay, a tick at least. A command block of any length but 6 or
  // 10 is a failed command.
  SInt16 Send(CMDOUT* command, DATAPTR* in, DATAPTR* out);

 private:
  SCSIDeviceRef device_ = nullptr;
};

constexpr UInt32 kTaskBusyLimitTicks = 7200;
