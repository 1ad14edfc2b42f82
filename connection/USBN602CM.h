// SPDX-License-Identifier: GPL-3.0-or-later
// The command manager of the 0x20xx scanners: SCSI command blocks carried as
// vendor control requests, each followed by its status.
#pragma once

#include "XUSBBaseCM.h"

class USBN602CM : public XUSBBaseCM {
 public:
  USBN602CM(std::uintptr_t device, SInt16* error);
  SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) override;
  virtual SInt16 InitSettings();
  UInt32 TransferUnit() const { return transferUnit_; }

 private:
  // Sends the request, then reads its status (C0/40) until it is not busy
  // (or the wait for it ends: kUSBBusyTimeOut).
  SInt16 UsbIOCommand(UInt8 type, UInt8 request, UInt16 wValue, UInt16 wLength, UInt8* data);
  SInt16 StatusResult(UInt8 status);
  SInt16 UsbRequestSense();

  UInt32 transferUnit_ = 0;
};
