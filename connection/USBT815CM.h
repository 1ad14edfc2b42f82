// SPDX-License-Identifier: GPL-3.0-or-later
// The command manager of the 0x5013 scanner: only its identity is needed,
// built from the USB product identifier.
#pragma once

#include "XUSBBaseCM.h"

class USBT815CM : public XUSBBaseCM {
 public:
  USBT815CM(std::uintptr_t device, SInt16* error);
  SInt16 Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) override;
  virtual SInt16 InitSettings() { return 1; }
  // Leaves another product's preference files alone (see USBSQCM).
  virtual SInt16 DeleteEdgeInfo();
};
