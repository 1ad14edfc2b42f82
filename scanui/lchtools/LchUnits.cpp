// The LCH screens' units and curve blocks.
#include <glimmerset/LchUnits.h>

#include <algorithm>

namespace {

constexpr SInt64 kUnitScreen = 1000;
constexpr SInt64 kUnitFull = 65535;
constexpr SInt64 kUnitTurn = 3600;
constexpr SInt64 kUnitStoredTurn = 65536;

SInt64 WrapHue(SInt64 hue) { return ((hue % kUnitTurn) + kUnitTurn) % kUnitTurn; }

}  // namespace

UInt16 LCHScreenToStored(UInt16 value) {
  return UInt16(std::min<SInt64>((value * kUnitFull + kUnitScreen / 2) / kUnitScreen, kUnitFull));
}

UInt16 LCHStoredToScreen(UInt16 stored) { return UInt16((stored * kUnitScreen + kUnitFull / 2) / kUnitFull); }

UInt16 LCHHueToStored(UInt16 hue) {
  return UInt16((WrapHue(hue) * kUnitStoredTurn + kUnitTurn / 2) / kUnitTurn % kUnitStoredTurn);
}

UInt16 LCHStoredToHue(UInt16 stored) {
  return UInt16(WrapHue((stored * kUnitTurn + kUnitStoredTurn / 2) / kUnitStoredTurn));
}

UInt16 LCHHueWidthToStored(UInt16 width) {
  const SInt64 steps = (std::min<SInt64>(width, kUnitTurn) * kUnitStoredTurn + kUnitTurn / 2) / kUnitTurn;
  return UInt16(std::min(steps, kUnitFull));
}

UInt16 LCHStoredToHueWidth(UInt16 stored) {
  return UInt16(std::min((stored * kUnitTurn + kUnitStoredTurn / 2) / kUnitStoredTurn, kUnitTurn));
}
