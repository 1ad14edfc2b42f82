// SPDX-License-Identifier: GPL-3.0-or-later
// Lab/LCH conversion tables cached for a user-interface run: one table per
// direction and bit depth, built (or, for 16-bit Lab to LCH, read from the
// "LCH Resources" file of the maker's settings folder) on first request and
// handed out until T3_LCH2LABTerm. Callers never dispose of them.
#pragma once

#include <toolbox/MacTypes.h>

enum ConvMode : SInt32 { kConvLab2LCH = 0, kConvLCH2Lab = 1 };

inline constexpr char kLchResourcesName[] = "LCH Resources";

SInt16 T3_LCH2LABInit(long* unused);  // 1 when the cache list was made
SInt32 T3_LCH2LABTerm();
UInt32 T3_LCH2LAB_GetLab2LCHBufferSize(UInt16 depth);
UInt32 T3_LCH2LAB_GetLCH2LabBufferSize(UInt16 depth);
// The table into *out: 1, or memFullErr (out null) when the size is not the
// depth's or the table cannot be made.
SInt16 T3_LCH2LAB_GetLab2LCHBuffer(UInt16 depth, UInt32 size, char*** out);
SInt16 T3_LCH2LAB_GetLCH2LabBuffer(UInt16 depth, UInt32 size, char*** out);
SInt16 GetBuffer(UInt16 depth, UInt32 size, char*** out, ConvMode mode);
// Reads the file's table (big-endian words) into dst in host order: 1 when
// exactly `size` bytes arrived.
SInt16 readLab2LchFile(UInt16 depth, UInt32 size, char* dst);
