// SPDX-License-Identifier: GPL-3.0-or-later
// The vertical offset between the visible and the infrared pass of a
// dust-removal scan: in the sample rows scanned above the frame, the row
// where the green brightness ends a steep fall (the edge of the holder or
// frame) is found in each pass, and the difference is the offset.
#pragma once

#include <toolbox/MacTypes.h>

enum : SInt32 { kNoRegistrationEdge = -99 };

struct RegistrationScan {
  SInt32 resolution;  // dots per inch of the job
  SInt16 material;    // 0 reflective, 1 positive film, 2 negative film
  SInt16 modelCode;   // the scanner's model code
};

// Rows of the second sample minus rows of the first, or -99 when one
// sample shows no edge. Samples are `rows` rows of `rowBytes` bytes,
// interleaved RGB, 8-bit samples for a depth up to 24, else 16-bit
// big-endian. Film on the w67 models is inverted in place first. Every
// read stays inside its row.
SInt32 GetRegistrationOffset_ASFICE(UInt8* first, UInt8* second, SInt32 rows, SInt32 rowBytes, SInt16 depth,
                                    const RegistrationScan& scan);
