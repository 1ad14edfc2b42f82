// SPDX-License-Identifier: GPL-3.0-or-later
// The FireWire command manager: an SBP-2 scanner through the task transport,
// with image reads split into chunks of whole lines.
#pragma once

#include "KSGD.h"
#include "SCSITask.h"

class XFireWireCM : public KSGD {
 public:
  XFireWireCM();
  XFireWireCM(std::uintptr_t service, SInt16* status);
  ~XFireWireCM() override;

  SInt16 ActivateCommandManager() override;
  void DisableCommandManager() override;
  SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) override;

  virtual SInt16 Init(std::uintptr_t service);
  virtual void Free();
  virtual SInt16 SendFWCommand(CMDOUT* command, DATAPTR* in, DATAPTR* out);

  UInt32 LineLength() const { return lineLength_; }

 private:
  SCSITask task_;
  UInt32 lineLength_ = 0;
};
