// SPDX-License-Identifier: GPL-3.0-or-later
// Selective colour: for up to 16 sets, every pixel of an LCH image (format
// 9) that lies in the set's lightness, chroma and hue range is moved by the
// set's offsets or replaced by one fixed colour.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LchTypes.h>

// The replacement record: when `on` is non-zero, pixels in range take this
// colour (0 to 65535 scale) instead of being moved.
struct SC_MapColor {
  SInt16 on;
  UInt16 L;
  UInt16 C;
  UInt16 H;
};

// Set g selects by ranges[g] and moves by offsets[g].to − offsets[g].from,
// all brought to the sample depth by an arithmetic shift right by 16 − bits
// (the replacement colour by value × (2^bits − 1) / 65535 instead). L and C
// are clamped to the scale, H wraps round the circle. Sets run one after the
// other: the first reads the source and writes every pixel of the
// destination, each later one works on the destination in place, so a pixel
// one set moves into another's range is moved again. A null `map` is off.
//
// 1 done (count 0 leaves the destination untouched); 0, with nothing
// written, for a count above 16, null lists with a count, or images that are
// not both format 9 of one depth (24, or 27 to 48) and size with pixel
// pointers and rows that hold their width. A destination row-bytes request
// is resolved with the source's size first. Source and destination may be
// the same buffer.
SInt32 LCH_ApplySelectiveColor(IMAGEBUF* src, IMAGEBUF* dst, UInt16 count, const LCHRange* ranges,
                               const LCHFromTo* offsets, const SC_MapColor* map);
