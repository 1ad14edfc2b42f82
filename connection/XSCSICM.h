// SPDX-License-Identifier: GPL-3.0-or-later
// The SCSI command manager: opens one SCSI scanner through the task
// transport and carries the generic device's commands to it.
#pragma once

#include "KSGD.h"
#include "SCSITask.h"

class XSCSICM : public KSGD {
 public:
  XSCSICM();
  // status: 1 when the device is open and answered INQUIRY.
  XSCSICM(std::uintptr_t service, UInt8 bus, UInt8 target, SInt16* status);
  ~XSCSICM() override;

  SInt16 ActivateCommandManager() override;
  void DisableCommandManager() override;
  SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) override;

  virtual void SetDeviceIdent(const UInt8 identity[4]);
  virtual SInt16 Init(std::uintptr_t service);
  virtual void Free();

 private:
  SCSITask task_;
  UInt8 identity_[4] = {};  // reserved, bus, target, logical unit
  std::uintptr_t service_ = 0;
};
