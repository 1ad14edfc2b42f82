// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/Units.h>

#include <utilkit/LongRect.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

// Internal units per user unit are 144000 / kUnitDivisor[unit].
constexpr double kUnitDivisor[] = {1.0, 2.54, 25.4, 72.0, 6.0};

// Guards the index into kUnitDivisor, so a new unit needs both a divisor there and a wider range
// here.
bool KnownUnit(SInt16 unit) { return unit >= kUnitInch && unit <= kUnitPica; }

// Truncation toward zero into 32 bits. A value the type cannot hold (only
// reachable through extreme resolutions or negative lengths) is held at the
// limit, and NaN (a zero resolution with zero pixels) becomes 0, where a bare
// conversion would be undefined.
SInt32 TruncToSInt32(double v) {
  // NaN has to be caught first: it fails both comparisons below and would reach the cast.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<SInt32>::max();
  if (v <= -2147483648.0) return std::numeric_limits<SInt32>::min();
  return SInt32(v);
}

// One step each way: the design's inputs lie in 0 to 359.
SInt16 WrapDegrees(int angle) {
  // One turn is added or removed at most: -90 becomes 270, 370 becomes 10 and 360 becomes 0.
  SInt16 a = SInt16(angle);
  if (a < 0) a = SInt16(a + 360);
  if (a >= 360) a = SInt16(a - 360);
  return a;
}

struct StandardPage {
  double width;
  double height;
  SInt16 unit;
};

// The position in this table is the page code less one, so inserting an entry anywhere but at the
// end renumbers the pages after it.
constexpr StandardPage kStandardPages[] = {
    {8.5, 11, kUnitInch},        {8.5, 14, kUnitInch},        {11, 17, kUnitInch},
    {210, 297, kUnitMillimetre}, {297, 420, kUnitMillimetre}, {182, 254, kUnitMillimetre},
    {257, 364, kUnitMillimetre}, {3.5, 2, kUnitInch},         {2, 3.5, kUnitInch},
};

}  // namespace

SInt32 CalcInterUnits(double value, SInt16 unit) {
  // This test precedes the unit check, so an oversized value saturates even when its unit is
  // unknown.
  if (value > kMaxUserValue) return kInterUnitsSaturation;
  if (!KnownUnit(unit)) return -1;
  return TruncToSInt32(value * kInterUnitsPerInch / kUnitDivisor[unit]);
}

double CalcUserUnits(SInt32 interUnits, SInt16 unit) {
  if (!KnownUnit(unit)) return -1.0;
  return double(interUnits) * kUnitDivisor[unit] / kInterUnitsPerInch;
}

SInt32 InterUnits2Pixels(UInt32 resolution, SInt32 interUnits) {
  // Adding 0.5 before truncation rounds non-negative lengths to the nearest pixel: at resolution
  // 72, 3500 units are 1.75 pixels and give 2, while 2500 are 1.25 and give 1.
  return TruncToSInt32(CalcUserUnits(interUnits, kUnitInch) * resolution + 0.5);
}

SInt32 Pixels2InterUnits(UInt32 resolution, SInt32 pixels) {
  // The division is done in floating point, so a zero resolution yields infinity or NaN rather
  // than a trap, and the callees turn those into a limit value or 0.
  return CalcInterUnits(double(pixels) / double(resolution), kUnitInch);
}

SInt32 IURect2LongRect(UInt32 resolution, const LONGRECT* interUnits, LONGRECT* pixels) {
  if (!interUnits || !pixels) return 0;
  *pixels = LONGRECT{InterUnits2Pixels(resolution, interUnits->left), InterUnits2Pixels(resolution, interUnits->top),
                     InterUnits2Pixels(resolution, interUnits->right),
                     InterUnits2Pixels(resolution, interUnits->bottom)};
  return 1;
}

SInt32 LongRect2IURect(UInt32 resolution, const LONGRECT* pixels, LONGRECT* interUnits) {
  if (!pixels || !interUnits) return 0;
  *interUnits = LONGRECT{Pixels2InterUnits(resolution, pixels->left), Pixels2InterUnits(resolution, pixels->top),
                         Pixels2InterUnits(resolution, pixels->right),
                         Pixels2InterUnits(resolution, pixels->bottom)};
  return 1;
}

SInt32 IURect2Rect(UInt32 resolution, const LONGRECT* interUnits, Rect* pixels) {
  LONGRECT wide;
  if (!pixels || !IURect2LongRect(resolution, interUnits, &wide)) return 0;
  return LongRect2Rect(&wide, pixels);
}

// Unlike IURect2Rect, which rounds to nearest, this moves each edge inward so that the pixels stay
// within the original area. At resolution 72, edges at 2500 and 7000 units (1.25 and 3.5 pixels)
// become 2 and 3. A span containing no pixel boundary comes out with its edges reversed: 2500 to
// 3500 gives 2 and 1.
SInt32 IURect2RectInside(UInt32 resolution, const LONGRECT* interUnits, Rect* pixels) {
  if (!interUnits || !pixels || resolution == 0) return 0;
  // Floor and ceiling of interUnits × resolution / 144000 in whole numbers,
  // negative edges included.
  const auto floorPixels = [resolution](std::int64_t units) {
    const std::int64_t n = units * resolution;
    // Integer division truncates toward zero, so a negative product is negated and rounded up
    // first: -2500 units at 72 make -180000, and 323999 / 144000 gives 2, hence -2.
    return SInt16(n >= 0 ? n / kInterUnitsPerInch : -((-n + kInterUnitsPerInch - 1) / kInterUnitsPerInch));
  };
  const auto ceilPixels = [&floorPixels](std::int64_t units) { return SInt16(-floorPixels(-units)); };
  *pixels = Rect{ceilPixels(interUnits->top), ceilPixels(interUnits->left), floorPixels(interUnits->bottom),
                 floorPixels(interUnits->right)};
  return 1;
}

SInt32 Rect2IURect(UInt32 resolution, const Rect* pixels, LONGRECT* interUnits) {
  LONGRECT wide;
  if (!interUnits || !Rect2LongRect(pixels, &wide)) return 0;
  return LongRect2IURect(resolution, &wide, interUnits);
}

SInt32 GetStandardIURect(SInt16 code, LONGRECT* r) {
  if (!r) return 0;
  r->left = 0;
  r->top = 0;
  // An unknown code returns 0 with left and top already zeroed and right and bottom untouched.
  // Code 1 gives 1224000 by 1584000 units.
  if (code < 1 || code > SInt16(std::size(kStandardPages))) return 0;
  const StandardPage& page = kStandardPages[code - 1];
  r->right = CalcInterUnits(page.width, page.unit);
  r->bottom = CalcInterUnits(page.height, page.unit);
  return 1;
}

// Combines two mirror-and-rotate steps, the first applied before the second. Equal mirror flags
// cancel through the exclusive or, so they should be 0 or 1. Angle 30 followed by a mirrored 100
// gives a mirrored 70.
SInt32 XFMMAddMRXForm(SInt16 mirror1, SInt16 angle1, SInt16 mirror2, SInt16 angle2, SInt16* mirrorOut,
                      SInt16* angleOut) {
  if (!mirrorOut || !angleOut) return 0;
  *mirrorOut = SInt16(mirror1 ^ mirror2);
  // A second mirror reverses the sense of the first rotation.
  *angleOut = WrapDegrees(mirror2 ? angle2 - angle1 : angle1 + angle2);
  return 1;
}

// Inverse of XFMMAddMRXForm: finds the step that, added after the first transform, yields the
// second. From an unmirrored 30 to a mirrored 70 it gives a mirrored 100, and 100 - 30 is 70
// again.
SInt32 XFMMFindIntermediateMRXForm(SInt16 mirror1, SInt16 angle1, SInt16 mirror2, SInt16 angle2,
                                   SInt16* mirrorOut, SInt16* angleOut) {
  if (!mirrorOut || !angleOut) return 0;
  const SInt16 mirror = SInt16(mirror1 ^ mirror2);
  *mirrorOut = mirror;
  *angleOut = WrapDegrees(mirror ? angle2 + angle1 : angle2 - angle1);
  return 1;
}
