// SPDX-License-Identifier: GPL-3.0-or-later
// Rulers drawn along an image into a rectangle of the current port,
// horizontal or vertical, in one of the measurement units at the current
// zoom and scroll position: a labelled main tick at least every 32 screen
// pixels and finer ticks between them, by the unit's natural fractions.
//
// Units: 0 inch, 1 centimetre, 2 millimetre, 3 point, 4 pica; 5 and more are
// pixels of an image of that many pixels per inch. resolution is screen
// pixels per inch at zoom 1; zoom is 1 to 5 for the magnifications 1, 2, 4,
// 8 and 16; origin is how far the ruler's zero lies before the rectangle's
// start, in pixels at zoom 1 (the scroll position).
//
// The clipped variants also keep to the port's clip region and abbreviate
// large labels (1.5K, 2.0M); the plain ones keep to the rectangle alone and
// write labels modulo 100000. Each answers 1, or 0 for a resolution of 0 or
// less (nothing drawn). The port's colours, clip, pen and text are restored.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

// The colours of every ruler drawn afterwards (black and white to start).
void Ruler_SetPenColor(RGBColor color);
void Ruler_SetBackColor(RGBColor color);

SInt16 DrawHRulerClip(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect);
SInt16 DrawVRulerClip(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect);
SInt16 DrawHRuler(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect);
SInt16 DrawVRuler(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect);

// The label step (in the unit), the subdivision code (2 halves, 5 halves
// then fifths, 3 and 6 thirds, 15 pixels) and the screen pixels between
// labelled ticks: doubled together until the spacing reaches 32 pixels;
// pixels of an image above 9 pixels per inch are labelled every two inches'
// worth. Answers 1.
SInt16 SetRulerUnits(UInt32 resolution, SInt16 zoom, SInt16 units, SInt16* labelStep, SInt16* subdivision,
                     double* spacing);

// Ticks of the segment [start, end] of a ruler (positions from the ruler's
// zero, in screen pixels) and of its subdivisions: 1 drawn, 0 the segment
// lies wholly before the rectangle, -1 it begins past the rectangle's end.
// baseLine is the rectangle's bottom (horizontal) or right edge (vertical),
// length the main tick's, offset the origin in screen pixels, depth the
// subdivision level, span the segment's length. Halves (…Teeth), halves
// then fifths (…Teeth5) or thirds (…Teeth3).
SInt16 DrawHUnitTeeth(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                      SInt16 depth, double span);
SInt16 DrawHUnitTeeth5(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span);
SInt16 DrawHUnitTeeth3(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span);
SInt16 DrawVUnitTeeth(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                      SInt16 depth, double span);
SInt16 DrawVUnitTeeth5(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span);
SInt16 DrawVUnitTeeth3(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span);
// One tick from the base line inward by length (at least 3 pixels).
void DrawHTooth(SInt16 x, SInt16 y, SInt16 length);
void DrawVTooth(SInt16 y, SInt16 x, SInt16 length);

// A clipped ruler's label: "%ld" up to 999, thousands with one decimal and
// "K" up to 999999, else millions and "M". text holds kRulerLabelSize bytes.
constexpr int kRulerLabelSize = 24;
void RulerToBuf(long value, char* text);
