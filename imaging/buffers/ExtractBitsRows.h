// SPDX-License-Identifier: GPL-3.0-or-later
// The row workers of the rectangle copy, one per conversion, each in a
// forward and a backward walk. The dispatch table in ExtractBits.cpp picks
// them; nothing else calls them.
#pragma once

#include <toolbox/MacTypes.h>

namespace pixelmill {

// One block to move. The row pointers address the first row walked (the top
// row forward, the bottom row backward); the steps carry the walking
// direction. Source and destination may share memory as the public header
// describes.
struct BandBlock {
  const unsigned char* src[3];
  unsigned char* dst[3];
  Size srcStep;  // bytes from one walked row to the next (negative walking up)
  Size dstStep;
  SInt32 width;   // pixels (bits for bilevel rows)
  SInt32 height;
  Size rowLength;  // bytes of one source row of the block in one plane
  int srcShift;    // bits a deep source sample has above 8 (depth / 3 - 8)
  int dstShift;    // the same for a deep destination
  int srcBit;      // bilevel: the first pixel's bit in its byte, 0 = top bit
  int dstBit;
};

using BandWorker = void (*)(const BandBlock&);

struct BandWorkers {
  BandWorker forward;
  BandWorker backward;
  int srcPlanes;  // planes each side must have
  int dstPlanes;
};

// Same-layout rows (grey, crgb, Lab, LCH, CMYK and the other interleaved
// layouts): each row moves its length in bytes.
extern const BandWorkers kRowCopyWorkers;
// Planar RGB to planar RGB, to crgb and to 0rgb.
extern const BandWorkers kRGBtoRGBWorkers;
extern const BandWorkers kRGBtocrgbWorkers;
extern const BandWorkers kRGBto0rgbWorkers;
// 24-bit crgb to 0rgb and back.
extern const BandWorkers kcrgbto0rgbWorkers;
extern const BandWorkers k0rgbtocrgbWorkers;
// 24-bit crgb widened to deep crgb; deep crgb narrowed to 0rgb.
extern const BandWorkers k1Bytecrgbto2BytecrgbWorkers;
extern const BandWorkers k2Bytecrgbto0rgbWorkers;
// Bilevel runs at any bit position.
extern const BandWorkers kBinaryWorkers;

}  // namespace pixelmill
