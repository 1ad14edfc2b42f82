// SPDX-License-Identifier: GPL-3.0-or-later
// Histograms of an image rectangle in any supported layout, optionally
// through per-channel level maps, and the smoothing of histograms whose
// occupied bins have gaps (after a level map has spread them apart).
//
// A histogram is an array of `binCount` unsigned 32-bit counts. A level map
// is an array of unsigned 16-bit bin numbers indexed by a sample value, one
// entry per value the sample width can hold (2^bits); with a map a sample
// counts in bin map[sample], without one in bin sample. A sample with stray
// bits above its width reads as the width's largest value, and a bin past
// the histogram's end counts in its last bin, so every sample is counted
// once and nothing is written outside the histogram.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Counts the samples of `rect` (which must lie inside the buffer), channel i
// into histogram i through map i. Layouts: format 0 at depths 8 to 16 (one
// sample, exactly one histogram given, counted through its own map); formats
// 1, 8 and 9 (three samples of depth/3 bits, 8 to 16; no fourth histogram);
// format 2 at depth 24 or 32 (a pad byte and three 8-bit samples; no fourth
// histogram); format 7 (four samples of depth/4 bits, 8 to 16). Samples of
// up to 8 bits are bytes, deeper ones right-aligned 16-bit words.
//
// Any map or histogram may be null, but when any map is given every channel
// with a histogram needs its map. A non-zero `clear` zeroes every given
// histogram first; otherwise counts add to what they hold. 1 when counted; 0
// (nothing written) for a null rectangle, one reaching outside the buffer, a
// layout not listed, a bin count below 1 or a refused combination of maps and
// histograms.
SInt32 IP2_ExtractHistoDataChannelsDifferent(const IMAGEBUF* buf, const LONGRECT* rect,
                                             SInt32 clear, SInt32 binCount, const UInt16* map1,
                                             const UInt16* map2, const UInt16* map3,
                                             const UInt16* map4, UInt32* histo1, UInt32* histo2,
                                             UInt32* histo3, UInt32* histo4);
// The same with one map (or none) for every channel.
SInt32 IP2_ExtractHistoData(const IMAGEBUF* buf, const LONGRECT* rect, SInt32 clear,
                            SInt32 binCount, const UInt16* map, UInt32* histo1, UInt32* histo2,
                            UInt32* histo3, UInt32* histo4);

// Spreads the count of each listed bin evenly over the gap up to the next
// listed bin, in every given histogram: `bins` lists, rising, the `length`
// bins that can be occupied. The sum over a gap stays the count, with the
// extra units evenly spaced (10 across a gap of 4 becomes 3, 2, 2, 3). Pairs
// that do not rise by 2 or more, and pairs reaching past `binCount`, are left
// alone. 1 when at least one histogram was given, else 0.
SInt32 IP2_SmoothHistogramData(const UInt16* bins, SInt32 length, SInt32 binCount,
                               UInt32* histo1, UInt32* histo2, UInt32* histo3, UInt32* histo4);
