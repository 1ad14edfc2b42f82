// SPDX-License-Identifier: GPL-3.0-or-later
// Where each part of an indexed-colour work area lies. The area is an
// in-memory record (never stored), so its fields keep host byte order; the
// offsets are the system's.
#pragma once

#include <pixelmill/IndexedColor.h>
#include <pixelmill/Palette.h>

#include "PixelAccess.h"

namespace indexed {

// Header, common to every layout.
constexpr Size kMethod = 0, kPaletteType = 2, kPatternKind = 4, kColourCount = 6;
// Uniform palettes: channel bounds (low, high per channel, then the steps).
constexpr Size kBounds = 8, kSteps = 20;
// Uniform pattern layout.
constexpr Size kPatterns = 26, kPatternExcess = 218, kPatternBase = 986, kPatternSize = 1754;
// Uniform diffusion layout.
constexpr Size kUniformExcess = 26, kUniformBase = 794, kUniformRowCount = 1562,
               kUniformWeights = 1564, kUniformErrorRows = 5660;
// Adaptive layouts.
constexpr Size kLookup = 8, kAdaptiveNoneSize = 65544, kQuantised = 65556,
               kAdaptiveRowCount = 66324, kAdaptiveWeights = 66328, kAdaptiveErrorRows = 70424;
constexpr Size kUniformNoneSize = 26;
constexpr Size kTable = 256;
constexpr Size kErrorBytesPerPixel = 24;  // two rows of three 32-bit cells

inline SInt32* Weights(unsigned char* work, Size at, int table) {
  return reinterpret_cast<SInt32*>(work + at) + table * kTable;  // weight7, 5, 3, 1
}

inline UInt16 Get16(const unsigned char* work, Size at) {
  return pixelmill::Load<UInt16>(work + at);
}
inline void Put16(unsigned char* work, Size at, UInt16 v) { pixelmill::Store<UInt16>(work + at, v); }

// The parts of a diffusion layout.
struct DiffusionParts {
  Size rowCount;
  Size weights;
  Size errorRows;
};
inline DiffusionParts DiffusionLayout(SInt16 paletteType) {
  return paletteType == kPaletteUniform
             ? DiffusionParts{kUniformRowCount, kUniformWeights, kUniformErrorRows}
             : DiffusionParts{kAdaptiveRowCount, kAdaptiveWeights, kAdaptiveErrorRows};
}

// Fills the 32768-cell adaptive lookup (index, claimed flag) from the
// palette; the cells must start unclaimed.
void GrowLookup(SInt16 colourCount, const unsigned char* palette, unsigned char* lookup);

}  // namespace indexed
