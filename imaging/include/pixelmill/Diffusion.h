// SPDX-License-Identifier: GPL-3.0-or-later
// Error diffusion of image bands: 8-bit grey to two levels (1 or 8 bits a
// pixel) or sixteen levels (4 or 8 bits a pixel), and 24-bit interleaved RGB
// to two or sixteen levels of one channel or to a 6 x 6 x 6 colour cube.
// The error a band pushes into the rows below lives in a state that lasts
// from an image's first band to its last, so bands join without a seam.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// A diffusion kernel. Callers keep their kernels as static data; the
// library only reads them. Row 0 is the current row; the weights of row 0
// at and left of the current column must be 0.
struct DiffPattern {
  SInt16 reserved;       // 0 in the system's kernels; not read
  char name[32];         // zero-padded
  SInt16 columns;        // odd; the current pixel sits in column columns >> 1
  SInt16 rows;
  SInt16 unused[2];      // 4 and 4 in the system's kernels; not read
  SInt16 divisor;        // the accumulated error is divided by it before use
  const SInt16* evenWeights;  // rows x columns, used at even columns
  const SInt16* oddWeights;   // the same, used at odd columns
  SInt16 threshold;      // low byte: two-level threshold; sign: 1-bit sense
  SInt16 upperLimit;     // a sample at or above it takes no error
  SInt16 lowerLimit;     // a sample at or below it takes no error
};

// Ring buffer of equal units; the cursor moves instead of the data.
struct RBUF {
  SInt32 units;
  SInt32 unitSize;  // bytes per unit
  SInt32 current;
  Ptr cells;        // units x unitSize bytes, zero-filled at creation
};
using RBUFHdl = RBUF**;

RBUFHdl NewRBuffer(SInt16 units, SInt32 unitSize);  // null when memory runs out
void DisposeRBuffer(RBUFHdl rb);                    // null ignored
Ptr RBUFGetCurUnit(RBUFHdl rb);
Ptr RBUFGetNextUnit(RBUFHdl rb);  // the current unit; then the cursor moves on, wrapping
SInt16 RBUFGetUnits(RBUFHdl rb);
SInt16 RBUFGetUnitSize(RBUFHdl rb);

// The diffusion state of one image stream: one ring buffer of error rows
// per diffused channel (three only for a 24-bit source), each unit a row
// of signed 16-bit cells over the source's full width, `rows` units.
struct DIFF {
  const DiffPattern* kernel;
  RBUFHdl errorRows[3];
  SInt16 sourceDepth;  // the first band's source: later bands must match
  SInt32 width;        // cells per unit: the widest band the state holds
  Ptr taps;            // the kernel's non-zero weights, even then odd columns
  SInt16 tapCount[2];
};
using DIFFHdl = DIFF**;

// Null when memory runs out or the kernel is unusable (null, a column count
// that is not odd, no rows or more than kMaxDiffRows, a divisor of 0 or no
// weights); nothing is left allocated then.
constexpr SInt16 kMaxDiffRows = 16;
DIFFHdl NewDiff(const DiffPattern* kernel, const IMAGEBUF* src);
void DisposeDIFF(DIFFHdl state);  // null ignored

// Diffusion methods.
enum : SInt16 { kDiffTwoLevels = 1, kDiffSixteenLevels = 2, kDiffColourCube = 3 };

// Diffuses one band. `stateRef` holds the caller's state (null at the
// start of an image; the first band makes it). A call without `src`
// releases the state and returns 1; the caller then clears its pointer.
// `channel` picks the channel the single-channel colour routines read (0
// red, 1 green, any other value blue). `srcRect` is the band in the source
// (null: the whole source), `dstRect` places it in the destination; a
// destination whose row bytes are an alignment request takes the band's
// size. Returns 1 done, -1 when the quantisation tables cannot be
// allocated, 0 refused (nothing written, the state untouched): no state
// reference, no destination, a layout or method without a routine, a band
// outside either buffer, or a band that does not fit the state (wider than
// its first source, another kernel or another kind of source).
SInt32 IPDoDiffusion(DIFFHdl* stateRef, SInt16 method, SInt16 channel, const DiffPattern* kernel,
                     IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                     const LONGRECT* dstRect);

// The conversion routines behind IPDoDiffusion. They trust their caller:
// the state fits the kernel and the band, and both blocks are in bounds.
// The two-level routines return 1; the multi-level ones 1, or -1 when their
// quantisation tables cannot be allocated.
SInt32 IP_Gray8toDitheredDepth8(DIFFHdl state, const DiffPattern* kernel, const UInt8* src,
                                SInt32 srcRowBytes, UInt8* dst, SInt32 dstRowBytes, SInt32 width,
                                SInt32 height);
SInt32 IP_Gray8toDitheredDepth1(DIFFHdl state, const DiffPattern* kernel, const UInt8* src,
                                SInt32 srcRowBytes, UInt8* dst, SInt32 dstRowBytes, SInt32 width,
                                SInt32 height);
SInt32 IP_Gray8to4Depth8(DIFFHdl state, const DiffPattern* kernel, const UInt8* src,
                         SInt32 srcRowBytes, UInt8* dst, SInt32 dstRowBytes, SInt32 width,
                         SInt32 height);
SInt32 IP_Gray8to4Depth4(DIFFHdl state, const DiffPattern* kernel, const UInt8* src,
                         SInt32 srcRowBytes, UInt8* dst, SInt32 dstRowBytes, SInt32 width,
                         SInt32 height);
SInt32 IP_crgbtoDitheredDepth24(DIFFHdl state, SInt16 channel, const DiffPattern* kernel,
                                SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes, UInt8* dst,
                                SInt32 dstRowBytes, SInt32 width, SInt32 height);
SInt32 IP_crgbtoDitheredDepth32(DIFFHdl state, SInt16 channel, const DiffPattern* kernel,
                                SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes, UInt8* dst,
                                SInt32 dstRowBytes, SInt32 width, SInt32 height);
SInt32 IP_crgbtoGray4Depth32(DIFFHdl state, SInt16 channel, const DiffPattern* kernel,
                             SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes, UInt8* dst,
                             SInt32 dstRowBytes, SInt32 width, SInt32 height);
SInt32 IP_crgbtoIndexedColorDepth32(DIFFHdl state, SInt16 channel, const DiffPattern* kernel,
                                    SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes,
                                    UInt8* dst, SInt32 dstRowBytes, SInt32 width, SInt32 height);
// The colour-cube index is red + 6 x green + 36 x blue (red fastest).
SInt32 IP_crgbtoIndexedColorDepth8(DIFFHdl state, SInt16 channel, const DiffPattern* kernel,
                                   SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes,
                                   UInt8* dst, SInt32 dstRowBytes, SInt32 width, SInt32 height);
// The colour half of the dispatch (a 24-bit interleaved source); only the
// first destination pointer is used. 0 for a combination without a routine.
SInt32 IPFromcrgb(DIFFHdl state, SInt16 method, SInt16 channel, const DiffPattern* kernel,
                  SInt16 dstDepth, SInt16 dstFormat, const UInt8* src, SInt32 srcRowBytes,
                  UInt8* dst0, UInt8* dst1, UInt8* dst2, SInt32 dstRowBytes, SInt32 width,
                  SInt32 height);
