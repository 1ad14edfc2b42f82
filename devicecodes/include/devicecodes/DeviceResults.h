// SPDX-License-Identifier: GPL-3.0-or-later
// The results the scanner plug-ins' own code answers, beside the host's
// numbers of the engine interface (kSEErr...): the command sets' and
// transports', the sense tables', the engine's device model's and the
// engine's own. One list, so that any two of them are of one type; each
// number is named here once. They travel as plain 16-bit results (an
// engine's answer, a command block's status), never as this type, so the
// list costs no record's layout.
#pragma once

#include <toolbox/MacTypes.h>

enum DeviceResult : SInt16 {
  // ---- Command sets and transports --------------------------------------
  // What the command sets make of the two transport codes that are no final
  // result: a failed command, a unit reserved by another initiator; and the
  // answer of a command set or a transport when REQUEST SENSE itself fails
  // (the scanner reported a fault and did not say which).
  kCommandFailed = -1004,
  kCommandReserved = -501,
  kCommandSenseFailed = -190,
  // What the host is told of a command the scanner did not carry out in
  // time, and what its alert says: "The scanner did not answer in time". A
  // transport that stops waiting on a device that stays busy answers it; the
  // engine answers it for a command that failed, which is how the other
  // transports report a device busy past their limit.
  kCommandTimedOut = -188,
  // The final results of the USB transports (the engine's and the connection
  // manager's for the 0x20xx scanners) beyond the device's own. A device
  // still busy when its wait ends is answered as the engine answers a busy
  // scanner (the host's kSEErrBusy).
  kUSBTransferFailed = -180,  // a control request or bulk transfer failed or came short
  kUSBUnknownStatus = -181,   // a status byte that would read as success or busy
  kUSBBusyTimeOut = -100,
  kUSBNotCarried = -1,        // a command block the transport does not carry

  // ---- Sense tables -------------------------------------------------------
  // Results of the table of REQUEST SENSE that the engine gives the host
  // under numbers of its own.
  kSenseNoMedium = -704,          // 3A/00: no medium in the scanner
  kSenseDiagnosticFailure = -3,   // 40 with no qualifier bit set
  // A check condition whose sense pair no table knows.
  kUnknownSense = -151,

  // ---- The engine's device model ------------------------------------------
  // A device that describes a scan it cannot deliver has failed the command
  // that described it: kCommandFailed, as for a command the transport could
  // not carry.
  kKsdUnsupported = -1010,
  kKsdNoScan = -1003,
  kKsdNoMemory = -1007,
  kKsdReadFault = -8000,  // an image read the scanner refused; status byte 6 bit 7 may mark it
  kKsdNoColour = -308,
  // The device model's range of faults, which the host hears as one.
  kKsdFaultLowest = -4191,
  kKsdFaultHighest = -4160,

  // ---- The engine's own ---------------------------------------------------
  // Those the host reads too (busy, a bit depth not offered, memory, not
  // ready, no medium) are the interface's kSEErr... numbers.
  kEDitherIndex = -104,
  kEDitherName = -105,
  kEImageType = -106,
  kValueOutOfRange = -108,  // a value outside a capability's table
  kEOutOfRange = kValueOutOfRange,
  kEGammaMismatch = -111,
  kMemOverlapErr = -115,    // two memory ranges given to TestMemOverLap overlap
};
