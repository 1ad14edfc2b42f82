// SPDX-License-Identifier: GPL-3.0-or-later
// Brightness and contrast tables: turns a brightness or contrast setting
// into lookup-table channels (as clamped straight lines, as a gamma, or as a
// short curve), and measures an image region to propose an automatic
// gradation curve.
//
// Settings run -100 to +100 (0 = no change); values beyond that give steeper
// or shifted lines, clamped at the ends of the output range. Results are 1
// when done and 0, with nothing written, for a null record or an entry count
// other than 256, 1024, 4096, 16384 or 65536.
#pragma once

#include <pixelmill/CurveTables.h>
#include <pixelmill/ImageBuf.h>
#include <pixelmill/Lut.h>
#include <toolbox/MacTypes.h>

// Straight-line tables for channels 1 to 3 (flag bit 8 is ignored): slope 1
// and an intercept of brightness/100 of half the input scale (the 14-bit
// tables use 8196 for that half).
SInt32 IPBrightness2Lut(SInt16 brightness1, SInt16 brightness2, SInt16 brightness3, SInt16 flags,
                        LUT* lut);
// Lines that turn about the middle of the input scale: slope
// (contrast + 100) / 100.
SInt32 IPContrast2Lut(SInt16 contrast1, SInt16 contrast2, SInt16 contrast3, SInt16 flags, LUT* lut);
// Brightness as a gamma curve that keeps black and white fixed: each
// requested channel's brightness goes through Brightness2Gamma, and the
// result is IP2_IPGamma2Lut's. All four values 0 give identity tables.
SInt32 IP2_IPBrightness2Lut(SInt16 brightness1, SInt16 brightness2, SInt16 brightness3,
                            SInt16 brightness4, SInt16 flags, LUT* lut);
// Gamma (hundredths) for a brightness: 100 × 4^(brightness / 100), rounded;
// 25 below -100 and 400 above 100.
SInt16 Brightness2Gamma(SInt16 brightness);

// Contrast as a smooth curve for channels 1 to 4: the inner points of a
// short diagonal list move by 140 × contrast levels (of 65535). Curve type 0
// bends the shadows, 2 the highlights, any other type both. The three
// values after the contrast are accepted and not used. The result is
// IP2_IPPts2Lut's.
SInt32 IP2_IPContrast2Lut(SInt16 curveType, SInt16 contrast, SInt16 unused1, SInt16 unused2,
                          SInt16 unused3, SInt16 flags, LUT* lut);
// Moves the second and third points of `list` for a contrast (see above);
// each moved level stays within 0 to 65535.
void Contrast2Points(SInt16 curveType, SInt16 contrast, UPOINT* list);

// Automatic gradation: the mean of one channel of a region, as a gamma
// (hundredths) and `count` curve points spread evenly over the input scale
// that map the mean to mid-level. The channel flag picks green (2) or blue
// (4) in crgb images; everything else measures the first sample (grey, red,
// or L of Lab and LCH).
//
// The region is cut from `buf` with ImageBufRect2ImageBuf (null: the whole
// buffer). 1 with the gamma and points written; 0, writing nothing, for a
// null argument, a region that cannot be cut, or what AutoGradation refuses.
SInt32 IP2_IPAutoGrad(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 channel, SInt16 count,
                      UPOINT* points, SInt16* gamma);
// The same on a whole buffer: grey at depths 8 to 16 in format 0, or three
// samples per pixel at depths 24 to 48 in formats 1, 8 and 9. Refused
// (0, nothing written) for any other layout, a count outside 2 to 8, a
// region of fewer than two pixels or unresolved row bytes, and a region
// whose mean is black or white, which has no gradation.
SInt32 AutoGradation(const IMAGEBUF* buf, SInt16 channel, SInt16 count, UPOINT* points,
                     SInt16* gamma);
