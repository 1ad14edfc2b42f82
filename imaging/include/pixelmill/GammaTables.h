// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma, exposure, tint and inversion tables: fills lookup-table channels
// with power curves, identities, exposure lines and colour tints, and
// inverts the outputs of existing tables.
//
// Every builder works on all nine table shapes: 256 entries (8-bit outputs),
// and 1024, 4096, 16384 or 65536 entries with 8-bit outputs (outBytes 1) or
// outputs as wide as the input (16-bit words). A channel is built when its
// flag bit (1, 2, 4, 8) is set and its table exists. Results are 1 when done
// and 0, with nothing written, for a null record or another entry count.
#pragma once

#include <pixelmill/Lut.h>
#include <toolbox/MacTypes.h>

// ---- Gamma -----------------------------------------------------------------
// Gamma values are hundredths: a table from gamma G follows
// output = input^(100 / G) on normalised levels (100 the identity, 200 lifts
// the mid-tones). A requested channel whose gamma is 0 or below refuses the
// whole call (0, nothing written).
SInt32 IP2_IPGamma2Lut(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 gamma4, SInt16 flags,
                       LUT* lut);
// IP2_IPGamma2Lut for channels 1 to 3 (flag bit 8 cleared).
SInt32 IPGamma2Lut(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 flags, LUT* lut);
// The same curves for 256-entry tables only, by a product recurrence that
// needs no power function and lags it at the dark end. 0 for any other
// entry count, and for a requested gamma of 0 or below.
SInt32 IP2_IPGamma2LutFast(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 gamma4, SInt16 flags,
                           LUT* lut);
SInt32 IPGamma2LutFast(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 flags, LUT* lut);

// ---- Identity ----------------------------------------------------------------
// One identity channel table of the shape that `entries` and `outBytes`
// give: 8-bit outputs hold the input shifted down to 8 bits. 0, nothing
// written, for a null table or another entry count.
SInt32 SetLutLinear(UInt32 entries, UInt16 outBytes, void* table);

// ---- Exposure ------------------------------------------------------------------
// An exposure is a percentage change of the slope (+50 = slope 1.5): slope
// (exposure + 100) / 100, the sum taken as a signed 16-bit value; intercept 0.
void Exposure2AB(SInt16 exposure, double* slope, double* intercept);
// Straight lines through black for channels 1 to 3 (flag bit 8 is ignored).
SInt32 IPExposure2Lut(SInt16 exposure1, SInt16 exposure2, SInt16 exposure3, SInt16 flags, LUT* lut);

// ---- Tint ------------------------------------------------------------------------
// One component of an HLS colour as a percentage minus 50. The hue (degrees)
// is brought into range by at most one step of 360 each way.
SInt16 getTintValue(double m1, double m2, SInt16 hue);
// The red, green and blue components of an HLS colour (lightness and
// saturation 0 to 1), each as a percentage minus 50.
void HLS2tRtGtB(SInt16 hue, double lightness, double saturation, SInt16* red, SInt16* green,
                SInt16* blue);
// Exposure tables that tint toward a hue (0 red, 120 green, 240 blue);
// strength 0 to 65535 is 0 to 100 %. Channels 1 to 3.
SInt32 IPTint2Lut(SInt16 hue, UInt16 strength, SInt16 flags, LUT* lut);
// A tint weighted toward the mid-tones, laid over identity tables of
// channels 1 to 3 (flag bit 8 has no effect). 0 with the record untouched
// when its work table cannot be allocated.
SInt32 IP2_IPTint2Lut(SInt16 hue, UInt16 strength, SInt16 flags, LUT* lut);

// ---- Inversion -------------------------------------------------------------------
// Replaces every output e of channels 1 to 4 by the output maximum minus e,
// whatever the table holds: inverting twice restores it.
SInt32 IPInvertLut(SInt16 flags, LUT* lut);
