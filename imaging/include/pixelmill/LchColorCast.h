// SPDX-License-Identifier: GPL-3.0-or-later
// LCH colour cast: shifts every pixel's a/b position of an LCH image
// (format 9) by the Lab difference between a from and a to colour, weighted
// by the pixel's lightness; subtracts a fixed chroma; and the white/black
// point correction (a lightness table, then removal of the casts of the
// shadow and highlight points).
//
// Every operation returns 1 done or 0 refused with nothing written. Source
// and destination must both be format 9 of one depth (24, or 27 to 48) with
// pixel pointers, rows that hold their width and the same width and height
// (a destination row-bytes request is resolved with the source's size
// first); they may be the same buffer. Colours are on the 16-bit scale and
// are brought to the sample depth by shifting right by 16 − bits. The table
// buffers are those of LabLch.h for the image's bits, or null for the
// formulas.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LchTypes.h>
#include <pixelmill/Lut.h>

// For each of the `count` (at most 16) pairs in turn, on the image already
// shifted by the pairs before it: a += trunc((to a − from a) × w) and the same
// for b, clamped to the scale, where w grows in proportion to lightness: 0 at
// lightness 0 and 1 at the from colour's lightness fL. The image goes to Lab
// and back, so a count of 0 still rounds through both conversions. A pair
// changes nothing when both chromas are 0 or from and to share chroma and
// hue; when every pair is such, the source is only copied. A pair whose fL is
// 0 has no weight line and is skipped.
SInt32 LCH_ApplyColorCast(IMAGEBUF* src, IMAGEBUF* dst, UInt16 count, const LCHFromTo* pairs,
                          const void* lab2lchBuffer, const void* lch2labBuffer);

// C' = C − amount, or 0 below it; L and H copied. The amount is the cast's
// chroma brought to the sample scale: cast C × (2^bits − 1) / 65535.
SInt32 LCH_RemoveColorCast(IMAGEBUF* src, IMAGEBUF* dst, LCHColor cast);

// Table 1 of `lut` on lightness (IPApplyLut, chroma and hue copied); then,
// on the destination, each point with chroma (a null point counts as none)
// is shifted to neutral: the shadow point with a weight that is 1 at its
// lightness and falls to 0 at the top of the scale (skipped when it lies at
// the top), then the highlight point with the proportional weight of
// LCH_ApplyColorCast. Beyond the checks, refused only when the table
// application is; the cast removals' own results are not reported.
SInt32 LCH_ApplyWBLut(IMAGEBUF* src, IMAGEBUF* dst, const LCHColor* shadowPoint,
                      const LCHColor* highlightPoint, const LUT* lut, const void* lab2lchBuffer,
                      const void* lch2labBuffer);
