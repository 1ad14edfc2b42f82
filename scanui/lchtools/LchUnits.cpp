// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH screens' units and curve blocks.
#include <glimmerset/LchUnits.h>

#include <algorithm>

namespace {

// Converts between screen units and 16-bit values in integers, rounding to nearest by adding half
// the divisor. Stored values reach full scale at 65535, while hue samples wrap, with 65536 as a
// whole turn.
constexpr SInt64 kUnitScreen = 1000;
constexpr SInt64 kUnitFull = 65535;
constexpr SInt64 kUnitTurn = 3600;
constexpr SInt64 kUnitSampleTurn = 65536;

// The second modulo brings negative hues into 0 to 3599: -100 becomes 3500.
SInt64 WrapHue(SInt64 hue) { return ((hue % kUnitTurn) + kUnitTurn) % kUnitTurn; }

}  // namespace

UInt16 LCHScreenToStored(UInt16 value) {
  return UInt16(std::min<SInt64>((value * kUnitFull + kUnitScreen / 2) / kUnitScreen, kUnitFull));
}

UInt16 LCHStoredToScreen(UInt16 stored) { return UInt16((stored * kUnitScreen + kUnitFull / 2) / kUnitFull); }

UInt16 LCHHueToStored(UInt16 hue) {
  return UInt16((std::min<SInt64>(hue, kUnitTurn) * kUnitFull + kUnitTurn / 2) / kUnitTurn);
}

UInt16 LCHStoredToHue(UInt16 stored) { return UInt16((stored * kUnitTurn + kUnitFull / 2) / kUnitFull); }

UInt16 LCHHueToSample(UInt16 hue) {
  return UInt16((WrapHue(hue) * kUnitSampleTurn + kUnitTurn / 2) / kUnitTurn % kUnitSampleTurn);
}

// Sample 65535 rounds to 3600, which WrapHue turns into 0.
UInt16 LCHSampleToHue(UInt16 sample) {
  return UInt16(WrapHue((sample * kUnitTurn + kUnitSampleTurn / 2) / kUnitSampleTurn));
}
