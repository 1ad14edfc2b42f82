// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic LCH analysis: measures a preview image and proposes settings:
// shadow and highlight lightness levels with a midtone gamma, the colour of
// the shadow and highlight points, and the colour cast of the image (the
// mean colour of its least saturated bright blocks). Reads images, changes
// no pixel, keeps no state.
//
// Every entry checks all it needs before it writes its first output; a
// refusal (0) leaves the outputs as they were.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LchTypes.h>

// Channel flags of LCH_CountHistogram.
enum : UInt16 { kLchHistL = 1, kLchHistC = 2, kLchHistH = 4 };

// Clears and fills the array of each flagged channel: 2^(depth/3) counts,
// one per sample value (a sample with bits above the depth counts in the
// last bin). 1, or 0 unless the image is format 9 of depth 24 or 27 to 48
// with a pixel pointer and rows that hold its width, and every flagged
// array is given.
SInt32 LCH_CountHistogram(IMAGEBUF* image, UInt16 flags, UInt32* histL, UInt32* histC,
                          UInt32* histH);

// Levels of a histogram of 2^bits counts (bits 8 to 16): the shadow level is
// the first value whose running count from 0 reaches the shadow fraction of
// all counts, the highlight the first from the top that reaches the
// highlight fraction (quotients in single precision). Unreached: shadow 0,
// highlight 2^bits − 1, and so for an empty histogram. Both 0 makes the
// highlight 2; both at the top makes the shadow 2 below it. 1, or 0 for a
// null histogram or bits outside 8 to 16.
SInt32 LCH_AutoSHPoints(UInt16 bits, const UInt32* histogram, float shadowFraction,
                        float highlightFraction, UInt16* shadowLevel, UInt16* highlightLevel);

// The lightness levels of LCH_AutoSHPoints (fractions in ten-thousandths)
// and, for the pixels at or beyond each level, their mean colour's chroma
// and hue (through Lab, by the formulas; 0 and 0 for no pixel). Levels and
// colours are in sample units. 1, or 0 for an image LCH_CountHistogram
// refuses or when memory runs out.
SInt32 LCH_AutoSHPointsPlusCH(IMAGEBUF* image, UInt16 shadowFraction, UInt16 highlightFraction,
                              UInt16* shadowL, UInt16* shadowC, UInt16* shadowH,
                              UInt16* highlightL, UInt16* highlightC, UInt16* highlightH);

// The image's colour cast on the 16-bit scale. The image is cut into grid x
// grid cells; in each, the block (block x block pixels, whole blocks only)
// with the lowest mean chroma among those lighter than limits.L and less
// chromatic than limits.C is found, and the mean L, C and H of the cells
// that found one are reported. Defaults: limits.C 0 is 4351, limits.L 0 is
// 32767, a grid below 1 is 3, a block below 2 is 3. With no such cell, or at
// a depth other than 24 and 48, the result is (32767, 0, 0). 0 unless the
// image passes the checks of LCH_CountHistogram and is at least grid x
// block pixels each way.
SInt32 LCH_AutoColorCastDetects(IMAGEBUF* image, LCHColor* cast, LCHColor limits, SInt16 grid,
                                SInt16 block);

// Shadow, highlight and midtone of grey (format 0 at depth 8 or 16), crgb
// (1), CMYK (7), Lab (8) and LCH (9) images (three samples at 24 or 48, four
// at 32 or 64), from 256-bin histograms (16-bit samples by their top byte).
// Levels come back as byte levels shifted to the sample width, or × 256 for
// LCH; the midtone is a gamma in hundredths, 10 to 999. CMYK levels are
// inverted and its midtone is always 100. Levels closer than 11 give shadow
// 0, the full highlight and midtone 100. 0 for any other layout, a zero or
// negative size, a null pixel pointer or rows that do not hold the width.
SInt32 LCH_AutoShadowHiliteMidtone(IMAGEBUF* image, float shadowFraction, float highlightFraction,
                                   UInt16* shadow, UInt16* highlight, SInt16* midtone);
