// SPDX-License-Identifier: GPL-3.0-or-later
// The records through which a command set hands one command block to its
// transport, and the transport's answers; shared by the scanner engine and
// the connection manager.
#pragma once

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
// other value is a final result.
enum : SInt16 {
  kTransportDone = 0,
  kTransportCheckCondition = 1,
  kTransportFailed = 2,
  kTransportBusy = 3,
  kTransportReserved = 24,
};

// What the command sets make of the two transport codes that are no final
// result: a failed command, a unit reserved by another initiator; and the
// answer of a command set or a transport when REQUEST SENSE itself fails
// (the scanner reported a fault and did not say which).
enum : SInt16 {
  kCommandFailed = -1004,
  kCommandReserved = -501,
  kCommandSenseFailed = -190,
};

// The final results of the USB transports (the engine's and the connection
// manager's for the 0x20xx scanners) beyond the device's own. A device still
// busy when its wait ends is answered as the engine answers a busy scanner
// (the host's kSEErrBusy).
enum : SInt16 {
  kUSBTransferFailed = -180,  // a control request or bulk transfer failed or came short
  kUSBUnknownStatus = -181,   // a status byte that would read as success or busy
  kUSBBusyTimeOut = -100,
  kUSBNotCarried = -1,        // a command block the transport does not carry
};

// What the host is told of a command the scanner did not carry out in
// time, and what its alert says: "The scanner did not answer in time". A
// transport that stops waiting on a device that stays busy answers it; the
// engine answers it for a command that failed, which is how the other
// transports report a device busy past their limit.
constexpr SInt16 kCommandTimedOut = -188;
