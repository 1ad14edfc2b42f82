// SPDX-License-Identifier: GPL-3.0-or-later
// LCH tone tables: builders with the LCH channel layout fixed (table 1 L,
// table 2 C, table 3 H), merging of table chains, and application to LCH
// images (format 9): plainly to lightness, or to the pixels of a chroma
// range (gradation) or of a lightness range (saturation) with a Gaussian
// falloff outside the range, so a correction fades out instead of breaking off.
#pragma once

#include <pixelmill/CurveTables.h>
#include <pixelmill/ImageBuf.h>
#include <pixelmill/Lut.h>

// ---- Builders (each returns its general builder's result) --------------------
// IP2_IPPts2Lut(mode, flags, L list, C list, H list, no fourth list, lut).
SInt32 LCH_Pts2Lut(SInt16 mode, SInt16 flags, const UPOINT* listL, const UPOINT* listC,
                   const UPOINT* listH, LUT* lut);
// IP2_IPGamma2Lut(gamma L, gamma C, gamma H, 100, flags 7, lut); `unused`
// is not read.
SInt32 LCH_Gamma2Lut(SInt16 gammaL, SInt16 gammaC, SInt16 gammaH, SInt16 unused, LUT* lut);
// IP2_IPSH2Lut with, for L, C and H (index 0, 1, 2), the input shadow and
// highlight and the outputs at them, all on the 16-bit scale, gamma 100; the
// fourth channel the identity.
SInt32 LCH_SH2Lut(SInt16 flags, const UInt16 inShadow[3], const UInt16 inHighlight[3],
                  const UInt16 outShadow[3], const UInt16 outHighlight[3], SInt16 endRamps,
                  LUT* lut);

// Composes `first`, `second` and each further table up to the null pointer,
// in list order, into `result` (IPMergeLuts). 1 when every merge succeeded;
// otherwise the first failing merge's result (0, or lutMergeMemErr), with the
// merges before it done. 0, with nothing written, for a null result or fewer
// than two tables.
SInt32 LCH_MergeLuts(LUT* result, SInt16 flags, LUT* first, LUT* second, ...);

// ---- Application ----------------------------------------------------------------
// Each returns 1 done, 0 refused with nothing written: source and destination
// must both be format 9 of one depth (24, or 27 to 48), with pixel pointers, rows
// that hold their width, and the same width and height (a destination
// row-bytes request is resolved with the source's size first). The tables
// read must be 256 one-byte entries for depth 24 and 2^(depth/3) two-byte
// entries deeper. Source and destination may be the same buffer.
//
// Ranges are inclusive and in sample units. Outside its range a pixel takes
// the table's change scaled by e^(−d² / 2σ²), d its distance from the range
// and σ = 13 × 2^(bits − 8), truncated towards the unchanged value.

// L' = table 1 [L]; C and H copied. The rectangles are not used.
SInt32 LCH_ApplyLut(IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                    const LONGRECT* dstRect, const LUT* lut);
// Table 1 on L, weighted by the pixel's C against chromaLow..chromaHigh (at
// depth 24 their low bytes).
SInt32 LCH_ApplyGradationLut(IMAGEBUF* src, IMAGEBUF* dst, UInt16 chromaLow, UInt16 chromaHigh,
                             const LUT* lut);

// Lightness ranges of the saturation tables, M the largest sample: all, 0 to
// M; shadows, 0 to 25M/100; midtones, 25M/100 to 75M/100; highlights,
// 75M/100 to M.
enum : UInt16 {
  kLchRangeAll = 1,
  kLchRangeShadows = 2,
  kLchRangeMidtones = 4,
  kLchRangeHighlights = 8,
};
// For each flag set, in the order 1, 2, 4, 8, table 2 of that flag's LUT on
// C, weighted by the pixel's L against the flag's range. The first pass reads
// the source, every later one the destination, so they accumulate. The LUT
// of a clear flag may be null. No flag set: 1, destination untouched.
SInt32 LCH_ApplySaturationLut(IMAGEBUF* src, IMAGEBUF* dst, UInt16 flags, const LUT* lutAll,
                              const LUT* lutShadows, const LUT* lutMidtones,
                              const LUT* lutHighlights);
