// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements over a buffer: the darkest and brightest pixel, the shadow and
// highlight reference points nearest to target levels, and a test for an
// image that holds nothing but an even background. All read only.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LPointType.h>

// Channel flags: 1 the first sample (red or cyan), 2 the second, 4 the
// third, 8 the fourth (black). A colour pixel's value is the mean of the
// samples the flags select; grey flags need only be non-zero. Positions are
// counted from the rectangle's top-left corner; the first pixel to reach an
// extreme wins ties. Every output may be null. 1 when measured; 0 when the
// flags select nothing, both value outputs are null, the layout is not
// handled, the region is empty or reaches outside the buffer.
SInt32 IP2_GetMinMaxPixel(const IMAGEBUF* buf, const LONGRECT* rect, UInt16 channels, UInt16* min,
                          SInt32* minX, SInt32* minY, UInt16* max, SInt32* maxX, SInt32* maxY);

// The darkest 3x3 block still brighter than the shadow levels and the
// brightest still darker than the highlight levels (per channel in crgb; the
// mean of the three levels against grey, or against L in Lab and LCH), as
// block centres in buffer coordinates. Defaults: the region's top-left and
// bottom-right pixels. `channels` is not used. 1 when searched; 0 for a null
// buffer or point, a format other than 0, 1, 8 and 9, or an empty region or
// one outside the buffer.
SInt32 IP2_FindSHPoints(const IMAGEBUF* buf, const LONGRECT* rect, UInt16 channels,
                        UInt16 shadowRed, UInt16 shadowGreen, UInt16 shadowBlue, LPoint* shadow,
                        UInt16 highlightRed, UInt16 highlightGreen, UInt16 highlightBlue,
                        LPoint* highlight);

// 1 when the region (the rectangle clipped to the buffer; null: the middle
// third of the buffer) of a crgb buffer is flat, 0 when it is not or is
// empty, -1 for a null buffer or another format.
SInt32 IP2_IsRGBImageEmpty(const IMAGEBUF* buf, const LONGRECT* rect);
