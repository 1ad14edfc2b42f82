// SPDX-License-Identifier: GPL-3.0-or-later
// Inverting a rectangle of a buffer in place: each sample becomes its
// complement within its significant bits (bilevel bands before they go to a
// host or a file, negative images).
#pragma once

#include <pixelmill/ImageBuf.h>

// Depth 1 (exactly the bits inside the rectangle), 8, 12 to 16 grey, 24 in
// 0rgb (pad byte kept), crgb, Lab and LCH, 30 to 48 (three samples; 0rgb
// keeps its pad sample; 48 in CMYK is four 12-bit samples) and 32.
// 1 when inverted; 0, nothing changed, for another layout or a rectangle
// that reaches outside the buffer.
SInt32 IPNotBWImage(IMAGEBUF* buf, const LONGRECT* rect);
