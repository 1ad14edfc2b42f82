// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic on 32-bit coordinates that wraps around at the 32-bit edge
// instead of overflowing: positions on the scan bed and in images may sit
// anywhere in 32 bits.
#pragma once

#include <toolbox/MacTypes.h>

namespace utilkit {

inline SInt32 WrapAdd(SInt32 a, SInt32 b) { return SInt32(UInt32(a) + UInt32(b)); }
inline SInt32 WrapSub(SInt32 a, SInt32 b) { return SInt32(UInt32(a) - UInt32(b)); }
// The low 32 bits of a result worked in 64 bits.
inline SInt32 Low32(SInt64 v) { return SInt32(UInt32(UInt64(v))); }

}  // namespace utilkit
