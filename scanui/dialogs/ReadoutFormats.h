// SPDX-License-Identifier: GPL-3.0-or-later
// Number formats of the colour readouts, shared by the information window
// and the tag windows so that both show one value the same way. Every
// result is a length-prefixed string. Percent values and LCH tenths are
// rounded to the nearest step, densities to the nearest thousandth.
#pragma once

#include <toolbox/MacTypes.h>

struct UIPB;

// True when the readouts show LCH: a tool colour model other than the
// image's, and either always LCH or the meter's colour readout set to LCH.
bool IsLCHReadout(const UIPB* params);
// A density in ten-thousandths: "1.235D".
void FormatDensity(UInt16 density, unsigned char* text);
// A before/after pair of channel `channel` at `depth` bits: "128/200",
// "50%/75%" (percent flag or CMYK), Lab's a and b signed, or LCH tenths
// "180.0/90.5" (hue in degrees).
void FormatBeforeAfter(unsigned char* text, UInt16 before, UInt16 after, SInt16 channel, SInt16 imageType,
                       SInt16 depth, bool percent, bool lch);
// A position: pixels at the job's resolution ("%ld") or the ruler unit
// ("%05.3f") for offset internal units.
void FormatPosition(unsigned char* text, long offset, SInt16 unit, UInt32 resolution);
// The labels (user-interface strings) of the channel readouts of a job of
// this image type; count 0 to 4. A grey or bilevel job reads one grey (K).
SInt16 ChannelLabels(SInt16 imageType, bool lch, SInt16 labels[4]);
// The input densities a job of this image type shows, as indices into the
// three of the scanner's colour reading, and their labels (user-interface
// strings); count 1 or 3. A grey or bilevel job, made from the green
// sample, shows that one as its grey (K), as its channel readout names it;
// the other kinds all three.
SInt16 DensityReadouts(SInt16 imageType, SInt16 channels[3], SInt16 labels[3]);
