// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic levels: shadow and highlight levels found by clipping a small
// share of the samples at each end of an image's histogram, and the
// densities of its darkest and brightest samples. The numbers behind the
// automatic density range and the automatic white and black points.
//
// `bits` (8 to 16) is the bit depth of one channel sample; histograms have
// 2^bits bins. The shadow is the smallest bin whose count up to and
// including it reaches the samples clipped at the dark end, never below the
// first occupied bin; the highlight is the largest bin with no more than
// (total − samples clipped at the bright end) samples below it, never above
// the last occupied bin. An empty rectangle gives shadow 0 and highlight
// 2^bits − 1. Where a shadow would meet or pass its highlight the two are
// set 2 bins apart, inside the scale.
#pragma once

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Clip divisors: a divisor d clips (total + d/2) / d samples at that end; 0
// means 100000.

// One level pair over all three samples of a crgb (format 1) rectangle,
// widened to the 16-bit scale (8-bit v becomes v × 257), and when asked for,
// the dominant channel (1, 2 or 4; red wins ties, then green) in the
// highlight and the shadow bins. 1 when done; 0 with nothing written for a
// null buffer or output, or another format; otherwise 0 with highlight 65535
// and shadow 0 (channel outputs untouched) for a null rectangle, one outside
// the buffer, a bit depth outside 8 to 16 or no memory.
SInt32 IP2_AutoDensityLevelChannelInfo(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                                       UInt16* highlight, UInt16* shadow,
                                       SInt16* highlightChannel, SInt16* shadowChannel,
                                       UInt32 highlightDivisor, UInt32 shadowDivisor);
// The same without channel outputs and with one divisor at both ends.
SInt32 IP2_AutoDensityLevel(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                            UInt16* highlight, UInt16* shadow, UInt32 divisor);
// One pair per channel of a crgb rectangle (red, green, blue), widened to
// the 16-bit scale. 1, or 0 with nothing written.
SInt32 IP2_AutoDensityLevelRGBChannels(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                                       UInt16 highlight[3], UInt16 shadow[3],
                                       UInt32 highlightDivisor, UInt32 shadowDivisor);

// Shadow and highlight bins (not widened) of `channels` channels (1 to 4):
// crgb and CMYK channel i is sample i, except that one channel of a crgb
// image is its green sample; a grey image (format 0) takes one channel.
// Clips are in 1/10000 of the rectangle's pixels (0 or less, or a null list,
// clips nothing; more than 10000 clips everything). Either output list may
// be null; when both are given, a highlight less than 2 above its shadow is
// moved apart. A null rectangle is the whole buffer. 1, or 0 with nothing
// written (another layout, too many channels, a rectangle outside the
// buffer, a bit depth outside 8 to 16, no memory).
SInt32 IP2_AutoShadHighLevels(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                              SInt16 channels, UInt16* shadow, UInt16* highlight,
                              const SInt16* shadowClips, const SInt16* highlightClips);

// The plain densities (DensityRange.h) of the darkest and of the brightest
// sample of a crgb rectangle (null: the whole buffer), over the three
// channels. The status of the last per-channel search (BufferStats.h): when
// it is 0 the outputs are left alone.
SInt32 IP2_AutoDensity(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                       UInt16* darkestDensity, UInt16* brightestDensity);
// The same through a density-correction reference, each density converted
// for the channel that held its extreme (red unless green or blue was
// strictly more extreme).
SInt32 IP2_CorrectedAutoDensity(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                                UInt16* darkestDensity, UInt16* brightestDensity, DCRef ref);
