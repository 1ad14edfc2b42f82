// SPDX-License-Identifier: GPL-3.0-or-later
// Shadow, highlight and midtone tables: five numbers per channel (input
// shadow, midtone gamma, input highlight, and the outputs at shadow and
// highlight) become a lookup-table channel. Between the two points the table
// follows a straight line (gamma 100) or a power curve; outside them it is
// clipped flat or, with the end ramps on, continued by straight ramps to the
// ends of the output range. The builder behind the white- and black-point
// tools and the density-range tables.
#pragma once

#include <pixelmill/Lut.h>
#include <toolbox/MacTypes.h>

// A channel's highlight lies less than 2 levels above its shadow (on the
// 16-bit scale), or its gamma is outside 1 to 999.
constexpr SInt32 kSHLevelsRefused = -2;

// Levels are on the 16-bit scale (0 to 65535) whatever the table's depth;
// gammas are hundredths (100 = straight). For each channel 1 to 4 in turn:
// shadow, gamma, highlight, output at the shadow, output at the highlight.
// A channel is built when its flag bit (1, 2, 4, 8) is set and its table
// exists. `endRamps` non-zero replaces the flat ends by ramps toward 0 and
// toward the output maximum.
//
// 1 when done; 0 for a null record, an entry count other than 256, 1024,
// 4096, 16384 or 65536, or (above 256 entries) outBytes other than 1 or 2;
// kSHLevelsRefused when any requested channel's levels or gamma are
// refused. Every refusal leaves all tables as they were.
//
// An output at the shadow above the one at the highlight gives a flat middle
// at the highlight's output for gamma 100, and a falling curve otherwise.
SInt32 IP2_IPSH2Lut(UInt16 shadow1, UInt16 gamma1, UInt16 highlight1, UInt16 outShadow1,
                    UInt16 outHighlight1, UInt16 shadow2, UInt16 gamma2, UInt16 highlight2,
                    UInt16 outShadow2, UInt16 outHighlight2, UInt16 shadow3, UInt16 gamma3,
                    UInt16 highlight3, UInt16 outShadow3, UInt16 outHighlight3, UInt16 shadow4,
                    UInt16 gamma4, UInt16 highlight4, UInt16 outShadow4, UInt16 outHighlight4,
                    SInt16 flags, SInt16 endRamps, LUT* lut);

// The same for channels 1 to 3 with 8-bit levels (0 to 255), no end ramps
// (flag bit 8 is cleared). Gammas are passed as they are.
SInt32 IPSH2Lut(UInt16 shadow1, UInt16 gamma1, UInt16 highlight1, UInt16 outShadow1,
                UInt16 outHighlight1, UInt16 shadow2, UInt16 gamma2, UInt16 highlight2,
                UInt16 outShadow2, UInt16 outHighlight2, UInt16 shadow3, UInt16 gamma3,
                UInt16 highlight3, UInt16 outShadow3, UInt16 outHighlight3, SInt16 flags, LUT* lut);

// Widens levels of `bits` bits (8 to 16) to the 16-bit scale in place by
// repeating their bit pattern: 8-bit v becomes v × 257, so 255 becomes 65535.
// A level above the bits' maximum becomes 65535. Null pointers are skipped;
// another bit count leaves every level as it was.
void IP2_MapSHValuesTo16Bit(SInt16 bits, UInt16* level1, UInt16* level2, UInt16* level3,
                            UInt16* level4);
