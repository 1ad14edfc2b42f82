// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a rectangle of a buffer with one colour (clearing preview and
// thumbnail buffers, painting icon images).
#pragma once

#include <pixelmill/ImageBuf.h>

// Each pixel of the rectangle (null: the whole buffer) becomes the colour:
//   depth 1: every bit set when value3 is non-zero, cleared when it is 0;
//   depth 8: value1; depth 24 planar: value1, value2, value3 in planes 0-2;
//   crgb: value1, value2, value3; 0rgb: 0, value1, value2, value3
// (byte samples at depth 24, 16-bit samples at 30 to 48). Byte layouts use
// the low byte of each value; value4 is not used by any layout.
// 1 when filled; 0, nothing changed, for another layout or a rectangle that
// reaches outside the buffer.
SInt32 IP2_IPFillBuffer(UInt16 value1, UInt16 value2, UInt16 value3, UInt16 value4, IMAGEBUF* buf,
                        const LONGRECT* rect);
SInt32 IPFillBits(UInt8 value1, UInt8 value2, UInt8 value3, IMAGEBUF* buf, const LONGRECT* rect);
