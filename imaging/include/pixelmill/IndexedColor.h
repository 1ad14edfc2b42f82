// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of 24-bit interleaved RGB bands into 8-bit palette indices,
// without dithering, with an ordered halftone pattern or with serpentine
// Floyd and Steinberg diffusion, over a uniform or an adaptive palette.
// A job lives in a caller-owned work area: CH_Prepare sizes it, CH_Start
// fills it once from the palette, CH_Continue converts band by band,
// CH_Finish closes; the caller then disposes of it.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Dither methods.
enum : SInt16 { kDitherNone = 101, kDitherPattern = 102, kDitherDiffusion = 103 };

// Bytes of the work area for bands of `width` pixels; 0 for an unsupported
// combination (pattern dithering has no adaptive layout).
SInt32 CH_Prepare(SInt16 method, SInt16 paletteType, SInt32 width);

// Sets the job up from the 768-byte palette of 2^paletteDepth colours
// (depth 4 to 8). The work area is cleared first. 1, or 0 when refused: an
// unknown depth, method, type or pattern kind (201 to 206, pattern method
// only), pattern dithering with an adaptive palette, a missing palette, an
// empty work area or one smaller than CH_Prepare's size.
SInt16 CH_Start(Handle work, SInt16 method, SInt16 paletteType, SInt16 paletteDepth,
                const unsigned char* palette, SInt16 patternKind);

// Converts one band: the source's width and height from 24-bit format-1
// `src` into 8-bit format-1 `dst`, each with its own row bytes. The palette
// is not read. 1, or 0 (nothing written) for a missing or unsuitable image,
// a destination smaller than the source, a work area that is empty, not set
// up or smaller than its method needs, and for diffusion a band wider than
// the work area was prepared for or narrower than 4 pixels.
SInt16 CH_Continue(Handle work, const unsigned char* palette, IMAGEBUF* src, IMAGEBUF* dst);

void CH_Finish(Handle work);

// ---- Set-up steps (palette channel 0 red, 1 green, 2 blue) ----------------
// Channel bounds over the first `colourCount` entries; returns the level step.
UInt16 SearchPaletteBoundary(SInt16 colourCount, const unsigned char* palette, SInt16 channel,
                             UInt16* low, UInt16* high);
// Level tables: base[v] the number of the highest level at or below v,
// excess[v] how far v lies above it.
void SetUniformError(SInt16 colourCount, const unsigned char* palette, SInt16 channel,
                     unsigned char* excessTable, unsigned char* baseTable);
// The adaptive lookup and quantised tables of a diffusion work area.
void SetAdaptiveBase(SInt16 colourCount, const unsigned char* palette, Ptr work);
// The Floyd and Steinberg weight tables of a diffusion work area.
void InitializeLookUpTable(Ptr work);

// ---- Band conversions over a locked, set-up work area ----------------------
// The colour count, palette and pattern kind are not read.
SInt16 DitherNoneUniform(SInt16 colourCount, const unsigned char* palette, const IMAGEBUF* src,
                         IMAGEBUF* dst, Ptr work);
SInt16 DitherNoneAdaptive(SInt16 colourCount, const unsigned char* palette, const IMAGEBUF* src,
                          IMAGEBUF* dst, Ptr work);
SInt16 DitherPattern(SInt16 colourCount, const unsigned char* palette, const IMAGEBUF* src,
                     IMAGEBUF* dst, SInt16 patternKind, Ptr work);
SInt16 DitherDiffusionUniform(SInt16 colourCount, const unsigned char* palette,
                              const IMAGEBUF* src, IMAGEBUF* dst, Ptr work);
SInt16 DitherDiffusionAdaptive(SInt16 colourCount, const unsigned char* palette,
                               const IMAGEBUF* src, IMAGEBUF* dst, Ptr work);
