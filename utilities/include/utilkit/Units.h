// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths on the scan bed are signed 32-bit counts of internal units of
// 1/144000 inch. This unit converts them to and from the user's units and to
// and from pixels at a resolution (pixels per inch), gives the standard page
// sizes, and composes mirror-and-rotation transforms (mirror first, then
// rotate by a whole number of degrees, 0 to 359).
#pragma once

#include <pixelmill/LongRectType.h>

enum : SInt16 { kUnitInch = 0, kUnitCentimetre = 1, kUnitMillimetre = 2, kUnitPoint = 3, kUnitPica = 4 };

constexpr SInt32 kInterUnitsPerInch = 144000;
// Any user value above kMaxUserValue (in whatever unit) converts to this.
constexpr SInt32 kInterUnitsSaturation = 0x3FFFFFFF;
constexpr double kMaxUserValue = 7456.0;

// User value to internal units, truncated toward zero; kInterUnitsSaturation
// above 7456 (checked before the unit); -1 for an unknown unit. Results beyond
// 32 bits (huge negative values) are held at the 32-bit limit.
SInt32 CalcInterUnits(double value, SInt16 unit);
// Internal units to the user unit; -1.0 for an unknown unit.
double CalcUserUnits(SInt32 interUnits, SInt16 unit);
// (inches × resolution + 0.5) truncated toward zero: positive lengths round to
// the nearest pixel, halves up; negative ones come out up to one pixel nearer
// zero (-2.3 pixels gives -1). Held at the 32-bit limits.
SInt32 InterUnits2Pixels(UInt32 resolution, SInt32 interUnits);
// CalcInterUnits(pixels / resolution, inch).
SInt32 Pixels2InterUnits(UInt32 resolution, SInt32 pixels);

// Edge by edge through the conversions above; 0 when a pointer is null.
// IURect2Rect keeps the low 16 bits of each pixel edge.
SInt32 IURect2Rect(UInt32 resolution, const LONGRECT* interUnits, Rect* pixels);
SInt32 Rect2IURect(UInt32 resolution, const Rect* pixels, LONGRECT* interUnits);
SInt32 IURect2LongRect(UInt32 resolution, const LONGRECT* interUnits, LONGRECT* pixels);
// The whole pixels inside the rectangle: left and top rounded up, right and
// bottom down (exact: an edge on a pixel boundary stays there), so no pixel
// reaches past an edge; 0 when a pointer is null or the resolution is 0.
// Keeps the low 16 bits of each pixel edge.
SInt32 IURect2RectInside(UInt32 resolution, const LONGRECT* interUnits, Rect* pixels);
SInt32 LongRect2IURect(UInt32 resolution, const LONGRECT* pixels, LONGRECT* interUnits);

// Standard page by code 1 to 9 (width × height): 8.5 × 11, 8.5 × 14, 11 × 17
// inches; 210 × 297, 297 × 420, 182 × 254, 257 × 364 mm; 3.5 × 2, 2 × 3.5
// inches. The page lies at the origin, in internal units. Another code sets
// left and top to 0, leaves right and bottom as they were and returns 0.
SInt32 GetStandardIURect(SInt16 code, LONGRECT* r);

// The transform "first, then second". 0 when an out pointer is null.
SInt32 XFMMAddMRXForm(SInt16 mirror1, SInt16 angle1, SInt16 mirror2, SInt16 angle2, SInt16* mirrorOut,
                      SInt16* angleOut);
// The transform that, applied after the first, gives the second.
SInt32 XFMMFindIntermediateMRXForm(SInt16 mirror1, SInt16 angle1, SInt16 mirror2, SInt16 angle2,
                                   SInt16* mirrorOut, SInt16* angleOut);
