// SPDX-License-Identifier: GPL-3.0-or-later
// Rulers: labelled main ticks spaced by the unit and the zoom, subdivided
// recursively into halves, fifths or thirds while the parts stay wide
// enough, drawn into a rectangle of the current port.
#include <widgetry/Rulers.h>

#include "OffscreenScope.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Draws horizontal and vertical rulers with one set of routines, an Axis value choosing which way
// positions run. DrawRuler saves the port's state, narrows the clip, takes spacing, label step and
// subdivision code from SetRulerUnits, then walks the main intervals from position 0, handing them
// to Teeth for ticks and DrawLabel for text. Teeth calls itself for an interval's parts and
// returns -1 past the rectangle's end, which stops the walk. The exported tooth functions skip
// that setup and draw in the port as they find it.
constexpr double kMinSpacing = 32.0;
// Positions reach QuickDraw as SInt16, so the walk in DrawRuler stops here; with a spacing of 72
// the last interval ends at 32760.
constexpr double kLastPosition = 32767.0;
constexpr SInt16 kLabelFont = courier;
constexpr SInt16 kLabelSize = 10;
constexpr SInt16 kToothStep = 4;  // each level's ticks are this much shorter
constexpr SInt16 kMinTooth = 3;
constexpr SInt16 kVerticalLabelLine = 9;

RGBColor gPen = kBlack;
RGBColor gBack = kWhite;

enum class Axis { kHorizontal, kVertical };
enum class Split { kHalves, kFives, kThirds };

// The magnification of a zoom step (1 to 5 for 1x to 16x).
double Magnification(SInt16 zoom) { return std::ldexp(1.0, std::clamp<int>(zoom, 1, 5) - 1); }

// A ruler's rectangle along its axis: where positions start and end, and
// how long a main tick is.
struct Frame {
  int start, end, length, baseLine;
};
Frame FrameOf(Axis axis, const Rect& r) {
  if (axis == Axis::kHorizontal) return Frame{r.left, r.right, r.bottom - r.top, r.bottom};
  return Frame{r.top, r.bottom, r.right - r.left, r.right};
}

void Tooth(Axis axis, int at, int baseLine, int length) {
  length = std::max<int>(length, kMinTooth);
  if (axis == Axis::kHorizontal) {
    MoveTo(SInt16(at), SInt16(baseLine));
    LineTo(SInt16(at), SInt16(baseLine - length));
  } else {
    MoveTo(SInt16(baseLine), SInt16(at));
    LineTo(SInt16(baseLine - length), SInt16(at));
  }
}

// The ticks of [a, b] and of its parts (see DrawHUnitTeeth).
int Teeth(Axis axis, Split split, int a, int b, int baseLine, int length, int offset, const Rect& rect, int depth,
          double span) {
  const Frame f = FrameOf(axis, rect);
  // The interval ends before the visible start: with offset 100, the interval 0 to 72 is skipped
  // with its parts, and 0 lets DrawRuler carry on.
  if (b + f.start - offset < f.start) return 0;
  const int at = a + f.start - offset;
  if (at > f.end) return -1;
  auto part = [&](int from, int to, double partSpan) {
    Teeth(axis, split, from, to, baseLine, length - kToothStep, offset, rect, depth + 1, partSpan);
  };
  // The first half ends at the midpoint rounded down; the caller picks where the second starts:
  // for 0 to 9, kHalves passes 5, the other splits 4.
  auto halves = [&](int secondStart) {
    part(a, (a + b) / 2, span / 2);
    part(secondStart, b, span / 2);
  };
  // Cuts are taken from the whole interval, not from a rounded part width, so rounding does not
  // add up: 0 to 36 in five gives 0, 7, 14, 21, 28, 36.
  auto parts = [&](int n) {
    for (int k = 0; k < n; ++k) part(a + k * (b - a) / n, k + 1 == n ? b : a + (k + 1) * (b - a) / n, span / n);
  };
  switch (split) {
    case Split::kHalves:
      // The span, kept as a fraction, decides: 72 at depth 1 goes to 36, 18, 9 and 4.5, where it
      // stops.
      if (span > 7 && depth <= 4) halves((a + b + 1) / 2);
      break;
    case Split::kFives:
      if (span > 14 && depth <= 3) {
        // Odd depths halve and even depths cut in five, so depth 1 leads to halves, tenths and
        // then twentieths.
        if (depth % 2 == 1) {
          halves((a + b) / 2);
        } else {
          parts(5);
        }
      }
      break;
    case Split::kThirds:
      if (span > 7 && depth <= 3) {
        // Depth 3 halves, depths 1 and 2 cut in three: starting at 1 can reach eighteenths,
        // starting at 2 stops at sixths.
        if (depth % 3 == 0) {
          halves((a + b) / 2);
        } else {
          parts(3);
        }
      }
      break;
  }
  // An interval straddling the start loses its own tick but not its visible parts. The tick at b
  // is left to the interval starting there.
  if (at >= f.start) Tooth(axis, at, baseLine, length);
  return 1;
}

// The routine and first depth of a subdivision code.
struct Subdivision {
  Split split;
  int depth;
};
Subdivision SubdivisionOf(SInt16 code, SInt16 labelStep, bool clipped) {
  switch (code) {
    case 5: return {Split::kFives, 1};
    case 2: return {Split::kHalves, 1};
    case 3: return {Split::kThirds, 1};
    case 15:
      // For units above 9 the label step is twice the unit, so half of it is the unit again: 10
      // gives 20 and kFives, 12 gives 24 and kThirds.
      if (clipped && (labelStep / 2) % 5 == 0) return {Split::kFives, 1};
      return {Split::kThirds, 2};
    default: return {Split::kThirds, 2};
  }
}

// Everything a ruler changes in the port, put back when it is done.
class PortState {
 public:
  // The destructor writes to the port current at that time, so the port must not be switched while
  // this object lives.
  PortState() {
    GetPort(&port_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
    GetPenState(&pen_);
    font_ = GetPortTextFont(port_);
    size_ = GetPortTextSize(port_);
    mode_ = GetPortTextMode(port_);
    face_ = GetPortTextFace(port_);
  }
  ~PortState() {
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
    SetPenState(&pen_);
    TextFont(font_);
    TextSize(size_);
    TextMode(mode_);
    TextFace(face_);
  }
  PortState(const PortState&) = delete;
  PortState& operator=(const PortState&) = delete;

 private:
  CGrafPtr port_ = nullptr;
  RGBColor fore_{}, back_{};
  PenState pen_{};
  SInt16 font_ = 0, size_ = 0, mode_ = 0;
  Style face_ = normal;
};

// The port's clip narrowed to the rectangle (one pixel more to the right and
// bottom, where the base line lies) for the object's life.
class RulerClip {
 public:
  // If either region cannot be allocated, the port's clip is left alone and set() stays false,
  // which makes DrawRuler stop.
  RulerClip(const Rect& rect, bool keepPortClip) : saved_(NewRgn()) {
    RgnHandle ruler = NewRgn();
    if (!saved_ || !ruler) {
      if (ruler) DisposeRgn(ruler);
      return;
    }
    GetClip(saved_);
    SetRectRgn(ruler, rect.left, rect.top, SInt16(rect.right + 1), SInt16(rect.bottom + 1));
    if (keepPortClip) SectRgn(ruler, saved_, ruler);
    SetClip(ruler);
    DisposeRgn(ruler);
    set_ = true;
  }
  ~RulerClip() {
    if (set_) SetClip(saved_);
    if (saved_) DisposeRgn(saved_);
  }
  RulerClip(const RulerClip&) = delete;
  RulerClip& operator=(const RulerClip&) = delete;
  bool set() const { return set_; }

 private:
  RgnHandle saved_;
  bool set_ = false;
};

void DrawLabel(Axis axis, bool clipped, long value, int segmentStart, int offset, const Rect& rect) {
  char text[kRulerLabelSize];
  if (clipped) {
    RulerToBuf(value, text);
  } else {
    // Keeps the last five digits: 123456 is drawn as 23456.
    std::snprintf(text, sizeof text, "%ld", value % 100000);
  }
  if (axis == Axis::kHorizontal) {
    MoveTo(SInt16(segmentStart + rect.left - offset + 2), SInt16(rect.top + (clipped ? 9 : 8)));
    DrawText(text, 0, SInt16(std::strlen(text)));
    return;
  }
  int y = segmentStart + rect.top - offset + 11;
  for (const char* c = text; *c && y <= rect.bottom; ++c, y += kVerticalLabelLine) {
    MoveTo(SInt16(rect.left + (clipped ? 1 : 0)), SInt16(y));
    DrawChar(UInt8(*c));
  }
}

SInt16 DrawRuler(Axis axis, bool clipped, SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin,
                 const Rect* rect) {
  if (!rect) return 0;
  PortState state;
  if (resolution <= 0) return 0;
  RGBForeColor(&gPen);
  RGBBackColor(&gBack);
  RulerClip clip(*rect, clipped);
  if (!clip.set()) return 1;
  TextFont(kLabelFont);
  TextSize(kLabelSize);
  TextFace(normal);
  // srcCopy paints the characters' background too, so a label covers the ticks of its interval,
  // which are drawn before it.
  TextMode(srcCopy);
  PenNormal();
  EraseRect(rect);

  SInt16 labelStep = 1, code = 0;
  double spacing = 0;
  SetRulerUnits(UInt32(resolution), zoom, units, &labelStep, &code, &spacing);
  if (spacing <= 0) return 1;  // a unit that is no unit (negative) has no ticks
  const Subdivision sub = SubdivisionOf(code, labelStep, clipped);
  const Frame f = FrameOf(axis, *rect);
  // The origin is in unzoomed pixels: 50 at zoom 3 (4x) shifts the ruler by 200.
  const int offset = int(origin * Magnification(zoom));
  double t = 0;
  long value = 0;
  int e0 = 0;
  for (;;) {
    // The sum stays unrounded and e1 is rounded from it, so errors do not build up: 56.69 gives
    // 57, 113 and 170.
    t += spacing;
    if (t > kLastPosition) break;
    const int e1 = int(t + 0.5);
    if (Teeth(axis, sub.split, e0, e1, f.baseLine, f.length, offset, *rect, sub.depth, e1 - e0) == -1) break;
    DrawLabel(axis, clipped, value, e0, offset, *rect);
    value += labelStep;
    e0 = e1;
  }
  return 1;
}

SInt16 PublicTeeth(Axis axis, Split split, SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset,
                   const Rect* rect, SInt16 depth, double span) {
  if (!rect) return 0;
  return SInt16(Teeth(axis, split, start, end, baseLine, length, offset, *rect, depth, span));
}

}  // namespace

void Ruler_SetPenColor(RGBColor color) { gPen = color; }
void Ruler_SetBackColor(RGBColor color) { gBack = color; }

// The Clip variants respect the port's clip, shorten labels with K and M, and may split code 15 in
// fives; the plain ones do none of this.
SInt16 DrawHRulerClip(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect) {
  return DrawRuler(Axis::kHorizontal, true, resolution, units, zoom, origin, rect);
}
SInt16 DrawVRulerClip(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect) {
  return DrawRuler(Axis::kVertical, true, resolution, units, zoom, origin, rect);
}
SInt16 DrawHRuler(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect) {
  return DrawRuler(Axis::kHorizontal, false, resolution, units, zoom, origin, rect);
}
SInt16 DrawVRuler(SInt16 resolution, SInt16 units, SInt16 zoom, SInt16 origin, const Rect* rect) {
  return DrawRuler(Axis::kVertical, false, resolution, units, zoom, origin, rect);
}

// The output pointers may be null. Resolution 72 at zoom 1 with unit 1 starts at 28.35 pixels and
// doubles to 56.69, with a label step of 2.
SInt16 SetRulerUnits(UInt32 resolution, SInt16 zoom, SInt16 units, SInt16* labelStep, SInt16* subdivision,
                     double* spacing) {
  const double p = double(resolution) * Magnification(zoom);
  int step = 1, code = 0;
  double pixels = 0;
  switch (units) {
    case 0: step = 1, code = 2, pixels = p; break;
    case 1: step = 1, code = 5, pixels = p / 2.54; break;
    case 2: step = 5, code = 5, pixels = p * 5 / 25.4; break;
    case 3: step = 9, code = 3, pixels = p / 8; break;
    case 4: step = 3, code = 6, pixels = p / 2; break;
    default: step = 25, code = 15, pixels = units > 0 ? p * 25 / units : 0; break;
  }
  // A spacing of nothing (no resolution) is never widened.
  while (pixels > 0 && pixels < kMinSpacing) {
    pixels *= 2;
    step *= 2;
  }
  // pixels / step is the width of one part, so the spacing becomes twice p: resolution 72 with 10
  // units gives 7.2 a part, 144 pixels and a step of 20.
  if (units > 9) {
    pixels = 2.0 * units * (pixels / step);
    step = 2 * units;
  }
  // Units of 20000 give a step of 40000, which SInt16 cannot hold, so 32767 is stored.
  if (labelStep) *labelStep = SInt16(std::min(step, 0x7FFF));
  if (subdivision) *subdivision = SInt16(code);
  if (spacing) *spacing = pixels;
  return 1;
}

// span steers the subdivision and may differ from end - start. Depth 1 allows four levels of
// halving, and a higher starting depth allows fewer.
SInt16 DrawHUnitTeeth(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                      SInt16 depth, double span) {
  return PublicTeeth(Axis::kHorizontal, Split::kHalves, start, end, baseLine, length, offset, rect, depth, span);
}
SInt16 DrawHUnitTeeth5(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span) {
  return PublicTeeth(Axis::kHorizontal, Split::kFives, start, end, baseLine, length, offset, rect, depth, span);
}
SInt16 DrawHUnitTeeth3(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span) {
  return PublicTeeth(Axis::kHorizontal, Split::kThirds, start, end, baseLine, length, offset, rect, depth, span);
}
SInt16 DrawVUnitTeeth(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                      SInt16 depth, double span) {
  return PublicTeeth(Axis::kVertical, Split::kHalves, start, end, baseLine, length, offset, rect, depth, span);
}
SInt16 DrawVUnitTeeth5(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span) {
  return PublicTeeth(Axis::kVertical, Split::kFives, start, end, baseLine, length, offset, rect, depth, span);
}
SInt16 DrawVUnitTeeth3(SInt16 start, SInt16 end, SInt16 baseLine, SInt16 length, SInt16 offset, const Rect* rect,
                       SInt16 depth, double span) {
  return PublicTeeth(Axis::kVertical, Split::kThirds, start, end, baseLine, length, offset, rect, depth, span);
}

void DrawHTooth(SInt16 x, SInt16 y, SInt16 length) { Tooth(Axis::kHorizontal, x, y, length); }
void DrawVTooth(SInt16 y, SInt16 x, SInt16 length) { Tooth(Axis::kVertical, y, x, length); }

// text must have room for kRulerLabelSize characters. 1500 becomes 1.5K and 2500000 becomes 2.5M;
// negative values are printed in full.
void RulerToBuf(long value, char* text) {
  if (!text) return;
  if (value <= 999) {
    std::snprintf(text, kRulerLabelSize, "%ld", value);
  } else if (value <= 999999) {
    std::snprintf(text, kRulerLabelSize, "%*.1fK", 3, double(value) / 1000.0);
  } else {
    std::snprintf(text, kRulerLabelSize, "%*.1fM", 3, double(value) / 1000000.0);
  }
}
