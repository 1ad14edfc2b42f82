// The maker's bus identifiers, shared by the scanner engine and the
// connection manager so both recognise the same devices.
#pragma once

#include <toolbox/MacTypes.h>

// USB vendor identifier.
constexpr UInt16 kIdVendor = 0xF0E1;
// FireWire vendor identifier (an IEEE company identifier, 24 bits).
constexpr UInt32 kFWIdVendor = 0x00F0E1;
