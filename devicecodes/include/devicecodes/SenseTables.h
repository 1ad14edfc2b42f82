// SPDX-License-Identifier: GPL-3.0-or-later
// Sense-data translation: the two fixed tables that turn a check
// condition's additional sense code and qualifier (sense bytes 12 and 13)
// into result codes.
#pragma once

#include <toolbox/MacTypes.h>

// Results of the table of REQUEST SENSE that the engine gives the host
// under numbers of its own.
enum : SInt16 {
  kSenseNoMedium = -704,          // 3A/00: no medium in the scanner
  kSenseDiagnosticFailure = -3,   // 40 with no qualifier bit set
};

// Result of a check condition whose sense pair no table knows.
constexpr SInt16 kUnknownSense = -151;

// The table of REQUEST SENSE (1 means no error).
SInt16 SenseToResult(UInt8 additionalSenseCode, UInt8 qualifier);
// The transports' own table, applied after sense data they fetch themselves.
SInt16 RetErrCode(UInt8 additionalSenseCode, UInt8 qualifier);
