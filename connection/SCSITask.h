// The SCSI task transport shared by the SCSI and FireWire command managers:
// exclusive access to one device of the SCSI Manager and one command at a
// time, with a bounded busy retry and automatic sense.
#pragma once

#include "KSGD.h"

#include <toolbox/SCSI.h>

class SCSITask {
 public:
  ~SCSITask() { Free(); }
  // Takes a reference and exclusive access; 1, or 0 on any failure.
  SInt16 Init(SCSIDeviceRef device);
  void Free();
  bool IsOpen() const { return device_ != nullptr; }
  // One command: a transport code, RetErrCode's code after a check
  // condition, or -188 when the device stayed busy beyond the limit.
  SInt16 Send(CMDOUT* command, DATAPTR* in, DATAPTR* out);

 private:
  SCSIDeviceRef device_ = nullptr;
};

constexpr SInt16 kBusyTimeOut = -188;
constexpr UInt32 kTaskBusyLimitTicks = 7200;
