// SPDX-License-Identifier: GPL-3.0-or-later
// Shifting the 16-bit words of a rectangle: moves 10-, 12- and 14-bit samples
// to the top of their words before a band goes to a host, and back again.
#pragma once

#include <pixelmill/ImageBuf.h>

// Every 16-bit word the source rectangle's pixels occupy is shifted and
// stored at the same place in the destination: right by `shift`, or left by
// its magnitude when it is negative; 16 places or more give 0. `srcRect`
// (null: the whole source) sets the size; `dstRect` only the destination's
// top-left pixel. 1 when shifted; 0 when the buffers differ in depth or
// format, the depth is unknown or a rectangle reaches outside its buffer.
SInt32 IP2_IPWordShift(SInt16 shift, IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                       const LONGRECT* dstRect);
// The same in place over one buffer and rectangle.
SInt32 IPWordShift(SInt16 shift, IMAGEBUF* buf, const LONGRECT* rect);
