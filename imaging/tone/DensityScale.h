// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic the density conversions share: the distance of a level below
// the full scale of its depth in density units, and moving a level between
// bit depths by repeating its bit pattern.
#pragma once

#include <pixelmill/ShadowHighlight.h>

#include <cmath>

#include "ToneTables.h"

namespace pixelmill::density {

// log10 2 as the density arithmetic has always written it.
inline constexpr double kLog10Of2 = 0.3010299957;

// 10000 × (bits × log10 2 − log10(level + 1)), rounded and truncated toward
// zero: the density of `level` above white in units of 1/10000. Negative for
// a level above the full scale of `bits`; callers clamp in signed arithmetic
// so that such a level never wraps round to a dark density.
inline SInt32 DensityBelowFullScale(SInt32 bits, UInt32 level) {
  return tone::Trunc32(10000 * (bits * kLog10Of2 - std::log10(level + 1.0)) + 0.5);
}

// A level of `bits` bits (8 to 16) on the 16-bit scale, by repeating its bit
// pattern: 8-bit v becomes v × 257.
inline UInt16 WidenTo16(SInt16 bits, UInt16 level) {
  IP2_MapSHValuesTo16Bit(bits, &level, nullptr, nullptr, nullptr);
  return level;
}

// A level of `from` bits (8 to 16) as a level of `to` bits (at most 16):
// widened to 16 bits, then narrowed by shifting.
inline UInt16 RescaleLevel(SInt16 from, SInt16 to, UInt16 level) {
  return UInt16(WidenTo16(from, level) >> (16 - to));
}

inline constexpr bool IsLevelDepth(SInt32 bits) { return bits >= 8 && bits <= 16; }

}  // namespace pixelmill::density
