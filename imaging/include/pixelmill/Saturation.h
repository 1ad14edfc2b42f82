// SPDX-License-Identifier: GPL-3.0-or-later
// Saturation: pushes each channel of an RGB pixel away from (or towards) the
// other two while copying a rectangle into a destination buffer. Serves
// 8-bit RGB in planar, crgb and 0rgb layouts and deep crgb of 10, 12, 14 and
// 16 bits per sample.
#pragma once

#include <pixelmill/ImageBuf.h>

// With f = amount / 300 and T(d) = d * f truncated toward zero, every pixel
// becomes
//   R' = clamp(R + T(R - G) + T(R - B)), likewise for G and B,
// clamped to 0 .. the sample maximum: up to truncation each channel's
// distance from the pixel's mean grows by amount / 100 (-100 gives grey, 0
// leaves the pixel). Sums are formed in 32 bits at every depth; a deep sample
// above its depth's range counts as the maximum.
//
// Pairings: 24-bit planar RGB into planar RGB, crgb or 0rgb; crgb into crgb
// or 0rgb; 0rgb into 0rgb; deep crgb (30, 36, 42, 48) into deep crgb of the
// same depth, any format code whose pixel is three 16-bit samples being read
// as crgb. A 0rgb destination gets 0 in its pad byte. `srcRect` (null: the
// whole source) sets the size of the work; `dstRect` gives only the
// destination's top-left pixel (null: the origin); the destination's
// row-bytes request is resolved with the work's size first.
//
// 1 when the pixels were written; 0 when the pairing is refused, a rectangle
// reaches outside its buffer or the products table cannot be allocated
// (nothing written then). Each output pixel depends only on the same source
// pixel, so crgb, 0rgb and deep crgb may run in place. Keeps no state: calls
// may overlap on any threads.
SInt32 IPApplySat(IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect,
                  SInt16 amount);

// amount / 300.0, in double precision.
double calcSatFactor(SInt16 amount);
// Entries of one side of the products table for a depth: 1 << (depth / 3)
// (256 for 24, 65536 for 48); 0 for a depth that gives no such length.
SInt32 DepthToLength(SInt16 depth);
