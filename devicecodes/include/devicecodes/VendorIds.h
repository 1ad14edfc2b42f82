// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's bus identifiers, shared by the scanner engine and the
// connection manager so both recognise the same devices.
#pragma once

#include <toolbox/MacTypes.h>

// USB vendor identifier.
constexpr UInt16 kIdVendor = 0xF0E1;
// USB product identifiers of the scanner family the engine drives: the
// family in the high byte, the scanner's model code (the engine's 'SEif'
// resource) in the low byte. Other products of the maker that merely have
// bit 0x2000 set are other families. The udev rule that ships is made from
// these and the model code.
constexpr UInt16 kIdProductFamily = 0x2000;
constexpr UInt16 kIdProductFamilyMask = 0xFF00;
// FireWire vendor identifier (an IEEE company identifier, 24 bits).
constexpr UInt32 kFWIdVendor = 0x00F0E1;
