// SPDX-License-Identifier: GPL-3.0-or-later
// Image-mode conversion: line art by a fixed threshold or an ordered-dither
// matrix (as bits or as bytes of 0 and 255), grey from one colour channel or
// as a weighted composite, 8-bit indexed colour over a 6 x 6 x 6 colour cube,
// and the expansion of grey, bilevel or indexed rows for display.
#pragma once

#include <pixelmill/ImageBuf.h>

#include <cstdint>

// One ordered-dither pattern as the scanner engine keeps it in its pattern
// table and hands it out; the conversions read only the matrix and its size.
// The matrix has matrixHeight rows that begin matrixHeight bytes apart (the
// height, not the width), each holding matrixWidth threshold bytes.
// An in-memory record shared with the engine, so it keeps native layout;
// its fields lie in this order at offsets 0, 2, 34, 36, 38 and 40.
struct EDITHER {
  SInt16 reserved;
  char patternName[32];  // the engine finds a pattern by all 32 bytes
  SInt16 matrixWidth;
  SInt16 matrixHeight;
  SInt16 unused;
  const UInt8* matrix;
};

// Conversion modes.
enum : SInt16 {
  kIPModeText = 0,            // line art by the threshold word
  kIPModeDithered = 1,        // line art by the EDITHER matrix
  kIPModeGray = 2,            // the selected channel as grey
  kIPModeIndexColor = 3,      // indices into the 6 x 6 x 6 cube, dithered by the matrix
  kIPModeCompositeGray = 12,  // (38 R + 75 G + 15 B) >> 7, crgb sources only
};

// The threshold word: the threshold in the low 8 bits; bit 15 asks for
// inverted output.
constexpr UInt16 kIPThresholdInvert = 0x8000;

// Converts the source rectangle (null: the whole source) into the
// destination with its top-left pixel at the destination rectangle's
// top-left (null: the origin). A bilevel rectangle starts at the byte its
// left edge rounds up to. The destination's row-bytes request is resolved
// with the block's size first, even when the conversion is then refused.
//
// `channel` picks the sample of a colour source: 0 red, 1 green, anything
// else blue. `param` follows the conversion: the EDITHER address for the
// dithered and index-colour modes, the threshold word (its low 16 bits) for
// text mode and for bilevel sources, the palette address (256 entries of
// red, green, blue bytes) for indexed sources of IPImageModeBack.
//
// Conversions, by source:
//   8-bit grey (any format): into 1 or 8 bits by text or dithered mode; into
//     24-bit crgb (v, v, v) or 0rgb (0, v, v, v) in any mode.
//   bilevel: into 8 bits, a set bit 255 and a clear one 0, then the 8-bit
//     threshold rule of the threshold word.
//   24-bit planar RGB or crgb: the channel by text mode into 1 bit (crgb
//     only) or into 0/255 bytes; by dithered mode into 0/255 bytes; copied by
//     grey mode; the composite grey (crgb only); index colour into 8 bits.
//     Bytes go to 8-bit grey or to all three samples of planar RGB, crgb or
//     0rgb (grey mode into planar RGB from planar sources only).
// Text mode: 8-bit output is 0 where v < t, else 255, inverted 0 where v > t,
// else 255; 1-bit output sets the bit where v < t, inverted where v >= t.
// Dithered: with m the matrix byte at the pixel's block position (row y mod
// height, column x mod width), 0 or a set bit where v < m. Bilevel output is
// packed eight pixels a byte, the first in the top bit, every byte of the row
// written whole.
//
// 1 when converted; 0 when the combination is refused, a rectangle reaches
// outside its buffer, or the conversion's EDITHER (null, no matrix, an empty
// size) or palette is missing (nothing written then); -1 when the index-colour
// conversion cannot get its dither tables.
SInt32 IPImageMode(SInt16 mode, SInt16 channel, std::intptr_t param, IMAGEBUF* src,
                   IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect);

// The same conversions, except that an 8-bit source is grey only in format 0;
// in any other format it is indexed, whatever the mode, and expands through
// the palette into 24-bit 0rgb (0, red, green, blue) or crgb. Conversions
// into 24-bit crgb and 0rgb walk each row from its last pixel back, so that
// a widening one (grey, one channel of crgb or indices into 0rgb or crgb)
// can run in place when the destination starts at the source block's first
// byte with the same row bytes.
SInt32 IPImageModeBack(SInt16 mode, SInt16 channel, std::intptr_t param, IMAGEBUF* src,
                       IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect);
