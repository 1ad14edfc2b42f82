// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle copy between buffer layouts: planar RGB, crgb, 0rgb, CMYK, Lab,
// grey and bilevel, widening 8-bit samples to 16-bit words and narrowing
// them back to bytes on the way. Where both sides share a layout it is the
// system's rectangle copy.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

// Copies the source rectangle (null: the whole source) to the destination
// with its top-left pixel at the destination rectangle's top-left (null: the
// origin). Resolves the destination's row-bytes request with the block's size
// first. 1 when copied; 0 when the layouts do not combine, a rectangle has a
// negative edge or size, or a plane is missing (nothing written then).
// Runs in place when both blocks start at the same byte and the destination's
// row bytes and pixel size are no larger than the source's.
SInt32 IPExtractBits(const IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                     const LONGRECT* dstRect);

// The same copy walked from the last row up and from the end of each row
// back; the destination block ends on the destination rectangle's bottom
// edge (null: the destination's last row). Between separate buffers it gives
// what IPExtractBits gives. Runs in place when both blocks start at the same
// byte and the destination's row bytes and pixel size are no smaller than the
// source's (crgb widened to 0rgb, rows re-spaced to larger row bytes).
SInt32 IPExtractBitsBack(const IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                         const LONGRECT* dstRect);
