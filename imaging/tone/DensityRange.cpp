// SPDX-License-Identifier: GPL-3.0-or-later
// Density range: plain and corrected level/density conversions, and the
// density-range tables built through the shadow/highlight builder.
#include <pixelmill/DensityRange.h>

#include <pixelmill/ShadowHighlight.h>

#include <algorithm>
#include <cmath>

#include "DensityScale.h"

namespace {

using namespace pixelmill;
using density::DensityBelowFullScale;
using density::kLog10Of2;
using density::WidenTo16;

// Density of full-scale white in units of 1/10000, so 0.05. The plain conversions add it when
// going to density and subtract it when going back, which keeps them inverse to each other.
constexpr UInt16 kWhiteTarget = 500;

bool IsPlainDepth(SInt16 bits) { return bits >= 1 && bits <= 16; }

// The smallest or the largest of a conversion's red, green and blue results.
template <class Convert>
UInt16 MasterOf(Convert convert, SInt16 takeMinimum) {
  // Channels are selected by the codes 1, 2 and 4, not by index.
  const UInt16 v[3] = {convert(1), convert(2), convert(4)};
  return takeMinimum ? *std::min_element(v, v + 3) : *std::max_element(v, v + 3);
}

// The table must hold 1 << bits entries. A null table or a depth outside 1 to 16 returns 0 with
// nothing written.
template <class Convert>
SInt32 FillDensityTable(SInt16 bits, UInt16* table, Convert convert) {
  if (!table || !IsPlainDepth(bits)) return 0;
  // The counter is 32-bit because at 16 bits the end value 65536 does not fit in UInt16.
  for (SInt32 k = 0; k < (SInt32(1) << bits); ++k) table[k] = convert(UInt16(k));
  return 1;
}

}  // namespace

UInt16 IP2_Level2Density(SInt16 bits, UInt16 level) {
  if (!IsPlainDepth(bits)) return 0;
  if (level == (1u << bits) - 1) return kWhiteTarget;
  // A level above full scale lies above white: it clamps to white, never wraps.
  const SInt32 d = std::max<SInt32>(DensityBelowFullScale(bits, level), 0);
  // At 8 bits, level 127 lies 3010 below full scale and gives 3510.
  return UInt16(std::min<SInt32>(d + kWhiteTarget, 65535));
}

UInt16 IP2_Density2Level(SInt16 bits, UInt16 density) {
  if (!IsPlainDepth(bits)) return 0;
  if (density <= kWhiteTarget) return UInt16((1u << bits) - 1);
  // Solves the forward formula for level + 1, then subtracts 1 and adds 0.5 to round. At 8 bits,
  // density 3510 gives about 128.01 - 0.5, truncated to 127. For very high densities the power
  // nears 0, and the slightly negative result truncates to level 0.
  return UInt16(tone::Trunc32(
      std::pow(10.0, (SInt32(kWhiteTarget) - density) * 0.0001 + bits * kLog10Of2) - 0.5));
}

// A null ref selects the plain conversion, and channel is then ignored.
UInt16 IP2_CorrectedLevel2Density(SInt16 bits, UInt16 level, SInt16 channel, DCRef ref) {
  return ref ? IPDCLevel2Density(ref, bits, level, channel) : IP2_Level2Density(bits, level);
}

UInt16 IP2_CorrectedDensity2Level(SInt16 bits, UInt16 density, SInt16 channel, DCRef ref) {
  return ref ? IPDCDensity2Level(ref, bits, density, channel) : IP2_Density2Level(bits, density);
}

UInt16 IP2_CorrectedMasterDensity2MasterLevel(SInt16 bits, UInt16 density, DCRef ref,
                                              SInt16 takeMinimum) {
  if (!ref) return IP2_Density2Level(bits, density);
  return MasterOf([&](SInt16 c) { return IPDCDensity2Level(ref, bits, density, c); },
                  takeMinimum);
}

// The minimum here is the lightest channel's density, whereas in the density-to-level counterpart
// it is the darkest channel's level.
UInt16 IP2_CorrectedMasterLevel2MasterDensity(SInt16 bits, UInt16 level, DCRef ref,
                                              SInt16 takeMinimum) {
  if (!ref) return IP2_Level2Density(bits, level);
  return MasterOf([&](SInt16 c) { return IPDCLevel2Density(ref, bits, level, c); }, takeMinimum);
}

// Converts at the given depth before widening, so the result has no finer steps than that depth:
// 127 at 8 bits becomes 32639.
UInt16 IP2_Density216BitLevel(SInt16 bits, UInt16 density) {
  return WidenTo16(bits, IP2_Density2Level(bits, density));
}

UInt16 IP2_CorrectedDensity216BitLevel(SInt16 bits, UInt16 density, SInt16 channel, DCRef ref) {
  return WidenTo16(bits, IP2_CorrectedDensity2Level(bits, density, channel, ref));
}

void IP2_MapDRangeLevelsTo16Bit(SInt16 bits, UInt16* level1, UInt16* level2) {
  IP2_MapSHValuesTo16Bit(bits, level1, level2, nullptr, nullptr);
}

UInt16 IP2_GetWhiteTargetDensity() { return kWhiteTarget; }

// The index is a density and the entry its level.
SInt32 IP2_Level2DensityLut(SInt16 bits, UInt16* table) {
  return FillDensityTable(bits, table, [&](UInt16 d) { return IP2_Density2Level(bits, d); });
}

SInt32 IP2_CorrectedLevel2DensityLut(SInt16 bits, SInt16 channel, UInt16* table, DCRef ref) {
  return FillDensityTable(
      bits, table, [&](UInt16 d) { return IP2_CorrectedDensity2Level(bits, d, channel, ref); });
}

SInt32 IP2_IPDRangeLevel2Lut(UInt16 share1, UInt16 highlight1, UInt16 share2, UInt16 highlight2,
                             UInt16 share3, UInt16 highlight3, SInt16 flags, LUT* lut) {
  if (!lut) return 0;
  const auto shadow = [](UInt16 share, UInt16 highlight) {
    // Scales the shadow as a fraction of its highlight, rounded, so it never exceeds it: share
    // 32768 with highlight 40000 gives 20000. The largest product plus the rounding term still
    // fits in UInt32.
    return highlight == 65535 ? share : UInt16((UInt32(share) * highlight + 32768) / 65535);
  };
  return IP2_IPSH2Lut(shadow(share1, highlight1), 100, highlight1, 0, 65535,  //
                      shadow(share2, highlight2), 100, highlight2, 0, 65535,  //
                      shadow(share3, highlight3), 100, highlight3, 0, 65535,  //
                      0, 0, 0, 0, 0, flags, 0, lut);
}
