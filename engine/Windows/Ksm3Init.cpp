// SPDX-License-Identifier: GPL-3.0-or-later
// Scanner initialisation: readiness, identity, firmware version and device
// flags.
#include "KsdEntry.h"
#include "KiiSCmd.h"

// Checks that the device is ready, then collects identity, attributes and status in that order,
// stopping at the first command whose result isn't 1 and passing that code back in the header.
void CKsdScanner::vInitializeScanner(stScannerInit* r) {
  SInt16 c = cmd_->TestUnitReady(1);
  UInt8 inquiry[37] = {};
  if (c == 1) c = cmd_->Inquiry(inquiry, 37);
  if (c != 1) {
    r->header.result = c;
    return;
  }
  const int digit = inquiry[35] >= '0' && inquiry[35] <= '9' ? inquiry[35] - '0' : 0;
  // Characters '1', '2' and '3' at 32, 34 and 35 give 256 + 20 + 3 = 279; a non-digit at 35 counts
  // as 0.
  r->firmwareVersion = SInt16((inquiry[32] - 0x30) * 256 + (inquiry[34] - 0x30) * 10 + digit);
  modelCode_ = inquiry[36];
  if ((c = SetParameters(0, nullptr, 0)) != 1) {
    r->header.result = c;
    return;
  }
  const UInt8 layout = attr_[0] & 0x30;
  UInt16 flags = layout == 0x20 ? 4 : layout == 0x30 ? 2 : 1;
  UInt8 status[9] = {};
  if ((c = ReadStatus(status, 1)) != 1) {
    r->header.result = c;
    return;
  }
  if (status[5] & 0x44) flags |= 0x20;
  if (status[5] & 0x01) flags |= 0x40;
  if (status[5] & 0x02) flags |= 0x80;
  // 0xFF means no lamp setting is held yet; values stored by vSetLampStatus stay at 127 or below
  // and so survive another initialisation.
  if (lampMinutes_ == 0xFF) {
    lampMinutes_ = status[4] & 0x7F;
    lampTimer_ = status[4] >> 7;
  }
  r->deviceFlags = flags;
  r->out255 = 255;
  const SInt16 fixed[5] = {256, 256, 256, 150, 13};
  for (int i = 0; i < 5; ++i) r->fixed[i] = fixed[i];
  r->header.result = 1;
}
