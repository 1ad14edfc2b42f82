// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the lines of a started scan into the host's buffer.
#include "../BAS.h"
#include "../SE API Capabilities/Requests.h"

#include "../../Windows/KsdEntry.h"

void EBase::PrepareScanImage(stGetImage* r, UInt8* buffer, UInt32 lines) const {
  *r = stGetImage{};
  r->header.function = 4;
  r->destination = buffer;
  r->linesWanted = lines;
}

SInt16 EBase::ScanImage(ECDB* b) {
  auto* read = DataAs<EReadImage>(b);
  if (!read) return kEOutOfRange;
  if (read->linesRequested <= 0) return 1;
  PrepareScanImage(&getImage_, reinterpret_cast<UInt8*>(read->buffer), UInt32(read->linesRequested));
  const SInt16 r = Send(&getImage_, 4);
  read->linesDelivered = getImage_.linesDelivered;
  if (r == 1 && getImage_.linesDelivered > 0) linesDelivered_ = 1;
  // Asking again after the last line is no error; asking before any line
  // of a scan came is.
  if (r == kKsdNoScan && getImage_.linesRemaining == 0 && linesDelivered_) return 1;
  return r;
}
