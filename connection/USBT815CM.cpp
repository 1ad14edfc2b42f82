// SPDX-License-Identifier: GPL-3.0-or-later
// T815 command manager.
#include "USBT815CM.h"

#include <toolbox/Errors.h>

USBT815CM::USBT815CM(std::uintptr_t device, SInt16* error) { Open(this, device, error); }

SInt16 USBT815CM::DeleteEdgeInfo() { return SInt16(UInt16(fnfErr)); }

SInt16 USBT815CM::Initiator(CMDOUT* command, DATAPTR* in, DATAPTR*) {
  const UInt8* cdb = command->cdb;
  switch (cdb[0]) {
    case 0x00: return kTransportDone;
    // INQUIRY data that could not be built is a failed command.
    case 0x12: return DoInquiry(in->buffer) == 1 ? SInt16(kTransportDone) : SInt16(kTransportFailed);
    case 0x28: return cdb[2] == 0x81 || cdb[2] == 0x82 ? SInt16(kTransportDone) : SInt16(-1);
    case 0x2A: return cdb[2] == 0x81 ? SInt16(kTransportDone) : SInt16(-1);
    default: return -1;
  }
}
