// SPDX-License-Identifier: GPL-3.0-or-later
// Density range: conversions between levels and densities, plain or through
// a density-correction reference, and the lookup table of a density range.
//
// The plain scale is 500 + 10000 × log10(2^bits / (level + 1)), that is
// 10000 × (optical density + 0.05): the full-scale level 2^bits − 1 is the
// white target 500, level 0 is 24582 at 8 bits and 48665 at 16 bits. With a
// reference the corrected scale of DensityCorrection.h applies instead.
// `bits` is the bit depth of a level; channels are the flags 1, 2 and 4.
#pragma once

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/Lut.h>
#include <toolbox/MacTypes.h>

// Plain conversions; 0 for a bit depth outside 1 to 16. A level above the
// depth's maximum is as white as the maximum.
UInt16 IP2_Level2Density(SInt16 bits, UInt16 level);
UInt16 IP2_Density2Level(SInt16 bits, UInt16 density);

// Through the reference when it is not null (IPDCLevel2Density and
// IPDCDensity2Level), else plain.
UInt16 IP2_CorrectedLevel2Density(SInt16 bits, UInt16 level, SInt16 channel, DCRef ref);
UInt16 IP2_CorrectedDensity2Level(SInt16 bits, UInt16 density, SInt16 channel, DCRef ref);

// One value for all three channels: without a reference the plain
// conversion; with one, the smallest of the red, green and blue results when
// takeMinimum is non-zero, else the largest.
UInt16 IP2_CorrectedMasterDensity2MasterLevel(SInt16 bits, UInt16 density, DCRef ref,
                                              SInt16 takeMinimum);
UInt16 IP2_CorrectedMasterLevel2MasterDensity(SInt16 bits, UInt16 level, DCRef ref,
                                              SInt16 takeMinimum);

// The level of a density widened to the 16-bit scale (bit repetition: 8-bit
// v becomes v × 257).
UInt16 IP2_Density216BitLevel(SInt16 bits, UInt16 density);
UInt16 IP2_CorrectedDensity216BitLevel(SInt16 bits, UInt16 density, SInt16 channel, DCRef ref);
// Widens both levels in place; null pointers are skipped.
void IP2_MapDRangeLevelsTo16Bit(SInt16 bits, UInt16* level1, UInt16* level2);

// The white target, 500.
UInt16 IP2_GetWhiteTargetDensity();

// Fills 2^bits entries: entry k is the level of density k (plain, or
// through the reference for `channel`). 1, or 0 for a null table or a bit
// depth outside 1 to 16.
SInt32 IP2_Level2DensityLut(SInt16 bits, UInt16* table);
SInt32 IP2_CorrectedLevel2DensityLut(SInt16 bits, SInt16 channel, UInt16* table, DCRef ref);

// Density-range tables for channels 1 to 3 through IP2_IPSH2Lut: each pair is
// a shadow share (of the highlight level, on the 0 to 65535 scale) and a
// highlight level on the 16-bit scale; the shadow level is share × highlight
// / 65535, rounded; gamma 100, outputs 0 and 65535, no end ramps; channel 4
// gets zeros. 0 for a null record, else IP2_IPSH2Lut's result.
SInt32 IP2_IPDRangeLevel2Lut(UInt16 share1, UInt16 highlight1, UInt16 share2, UInt16 highlight2,
                             UInt16 share3, UInt16 highlight3, SInt16 flags, LUT* lut);
