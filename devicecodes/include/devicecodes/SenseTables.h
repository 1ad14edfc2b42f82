// SPDX-License-Identifier: GPL-3.0-or-later
// Sense-data translation: the two fixed tables that turn a check
// condition's additional sense code and qualifier (sense bytes 12 and 13)
// into result codes.
#pragma once

#include <devicecodes/DeviceResults.h>

#include <toolbox/MacTypes.h>

// The table of REQUEST SENSE (1 means no error).
SInt16 SenseToResult(UInt8 additionalSenseCode, UInt8 qualifier);
// The transports' own table, applied after sense data they fetch themselves.
SInt16 RetErrCode(UInt8 additionalSenseCode, UInt8 qualifier);
