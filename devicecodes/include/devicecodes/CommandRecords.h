// SPDX-License-Identifier: GPL-3.0-or-later
// The records through which a command set hands one command block to its
// transport, and the transport's answers; shared by the scanner engine and
// the connection manager.
#pragma once

#include <devicecodes/DeviceResults.h>

#include <toolbox/MacTypes.h>

// One command block for the transport.
struct CMDOUT {
  UInt16 delay;   // busy-retry delay in ticks
  UInt16 length;  // 6 or 10
  UInt8* cdb;
};

// One data phase; length 0 means no transfer in this direction.
struct DATAPTR {
  UInt32 length;
  UInt8* buffer;
};

// Transport codes: the answer of a transport to one command block. Any
// other value is a final result (DeviceResults.h).
enum : SInt16 {
  kTransportDone = 0,
  kTransportCheckCondition = 1,
  kTransportFailed = 2,
  kTransportBusy = 3,
  kTransportReserved = 24,
};
