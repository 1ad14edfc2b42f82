// SPDX-License-Identifier: GPL-3.0-or-later
// Palettes of at most 256 colours for indexed-colour conversion: a uniform
// colour cube that depends only on the colour count, or an adaptive palette
// chosen from the colour histogram of an RGB image.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Palette types.
enum : SInt16 { kPaletteUniform = 1, kPaletteAdaptive = 2 };

constexpr int kPaletteEntries = 256;
constexpr int kPaletteBytes = 3 * kPaletteEntries;  // red, green, blue per entry

// Colour bins of the adaptive palette: 5 bits a channel, bin number
// (red5 x 32 + green5) x 32 + blue5.
constexpr int kColourBins = 32768;
constexpr Size kHistogramBytes = kColourBins * 4;  // one 32-bit counter per bin

// The 8-bit value a 5-bit channel value stands for (0 -> 0, 31 -> 255).
constexpr UInt8 Expand5(int v) { return UInt8(v * 8 + v / 4); }
constexpr int BinOf(int r, int g, int b) { return ((r >> 3) * 32 + (g >> 3)) * 32 + (b >> 3); }

// Builds a palette of 2^paletteDepth colours (depth 4 to 8) into the
// 768-byte `palette`; every entry past the colours built is black. Type 1
// needs neither image nor histogram; type 2 reads `image` (three interleaved
// bytes a pixel, format 1) and uses `histogram`, a handle of at least
// kHistogramBytes, as scratch (it is cleared first, so its contents do not
// matter). Returns the colour count (the entries built for a uniform
// palette, the colours asked for an adaptive one), or 0 (nothing written)
// for a refused request.
UInt16 CH_CreatePalette(SInt16 type, SInt16 paletteDepth, IMAGEBUF* image, unsigned char* palette,
                        Handle histogram);

// The uniform cube, red outermost and blue innermost. Returns the entries
// built (16, 27, 64, 125 or 216), or 0 for a count other than 16, 32, 64,
// 128 or 256.
UInt16 CreateUniform(UInt16 colours, unsigned char* palette);

// The adaptive palette for `colours` (16 to 256, a power of two) over the
// image's full width and height; `histogram` holds kColourBins counters.
// Returns `colours`.
UInt16 CreateAdaptive(UInt16 colours, IMAGEBUF* image, unsigned char* palette, SInt32* histogram);
