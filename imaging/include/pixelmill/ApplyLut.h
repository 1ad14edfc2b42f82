// SPDX-License-Identifier: GPL-3.0-or-later
// Applying lookup tables: passes every sample of a rectangle through the
// channel tables of a LUT into a destination buffer. The one routine by which
// tone tables reach pixels.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/Lut.h>

// Table 1 serves grey, red, cyan or L; table 2 green or magenta; table 3 blue
// or yellow; table 4 black. Lab a and b pass no table (deep to 8-bit they are
// shifted down to 8 bits). `srcRect` (null: the whole source) sets the size
// of the work; `dstRect` gives only the destination's top-left pixel.
//
// 1 when the samples were written, 0 when the combination of depths, formats
// and table width is refused or a rectangle reaches outside its buffer; a
// refusal writes no sample, though the destination's row-bytes request may
// already have been resolved. A deep sample indexes its table with its own
// value, limited to the table's last entry. Source and destination may be
// the same memory when layout and sample width do not change, and when deep
// samples narrow to bytes over the same rows (same row bytes): the pass walks
// forward, so no byte is written before its samples were read.
SInt32 IPApplyLut(IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect,
                  const LUT* lut);
