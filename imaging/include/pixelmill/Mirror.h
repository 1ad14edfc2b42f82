// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring a rectangle of a buffer left to right, in place.
#pragma once

#include <pixelmill/ImageBuf.h>

// Reverses each row of the rectangle (null: the whole buffer). Handles depth
// 1 (exactly the bits inside the rectangle, at any left edge), 8, 12 to 16,
// 24 in crgb and Lab, 30 to 48 and 32. 1 when mirrored; 0, nothing changed,
// for another layout, a rectangle outside the buffer or no memory.
SInt32 IPMirror(IMAGEBUF* buf, const LONGRECT* rect);
