// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping a scan: the device model aborts and frees what the scan holds.
#include "../BAS.h"

#include "../../Windows/KsdEntry.h"

SInt16 EBase::StopScan(ECDB*) {
  linesDelivered_ = 0;
  stAbort abort{};
  return Send(&abort, 5);
}
