// SPDX-License-Identifier: GPL-3.0-or-later
// The pen, lines, and rectangles, ovals, rounded rectangles and regions
// framed, painted, erased, inverted and filled.

#include "QDState.h"

#include <algorithm>
#include <cstdlib>

using namespace qd;

namespace {

// Turns rectangles, ovals, rounded rectangles, regions and lines into Bands and passes them to
// DrawInPort with a callback that makes the ink for the surface at hand. Framing, painting and
// lines go through DrawWithPen and obey the pen's visibility; erasing, inverting and filling do
// not. While a region is open, lines and most frames are also added to its recording. The
// rectangle verbs first offer themselves to RecordRect and draw only if it declines. State such as
// pen place, size and mode lives in the current port.
bool PenShows(CGrafPtr port) { return port->pnVis >= 0; }

void DrawWithPen(CGrafPtr port, const Bands& shape) {
  // The ink is made inside the callback because its pixel values depend on the surface's depth and
  // colour table.
  if (PenShows(port)) DrawInPort(port, shape, [&](const Surface& s) { return PenInk(port, s); });
}

// Framing records the enclosed area while a region is open.
void Frame(const Bands& area, const Bands& outline) {
  CGrafPtr port = CurrentPort();
  // Recording takes no notice of pnVis. OpenRgn has hidden the pen, so the outline below stays
  // unseen unless the caller shows the pen again.
  if (IsRecording(port)) RecordShape(port, area);
  DrawWithPen(port, outline);
}

// Painting adds nothing to an open region; only framing and lines do.
void Paint(const Bands& shape) { DrawWithPen(CurrentPort(), shape); }

void Erase(const Bands& shape) {
  CGrafPtr port = CurrentPort();
  DrawInPort(port, shape, [&](const Surface& s) { return BackInk(port, s); });
}

void Invert(const Bands& shape) {
  // The callback ignores its surface: inverting needs no colours, and FillBands gets the mask from
  // the surface itself.
  DrawInPort(CurrentPort(), shape, [](const Surface&) { return InvertInk(); });
}

void Fill(const Bands& shape, const Pattern* pat) {
  // Without a pattern nothing is drawn.
  if (!pat) return;
  CGrafPtr port = CurrentPort();
  DrawInPort(port, shape, [&](const Surface& s) { return PatternInk(port, s, *pat); });
}

// A null rectangle becomes an empty shape, here and in the next two, so the verbs need no check of
// their own.
Bands RectShape(const Rect* r) { return r ? Bands(*r) : Bands(); }
Bands OvalShape(const Rect* r) { return r ? OvalBands(*r) : Bands(); }
Bands RoundShape(const Rect* r, int ow, int oh) { return r ? RoundRectBands(*r, ow, oh) : Bands(); }
Bands RgnShape(RgnHandle rgn) { return ReadRegion(rgn); }

}  // namespace

// ---- Pen ---------------------------------------------------------------

void HidePen() { --CurrentPort()->pnVis; }
// Visibility is a count, so calls nest: after two HidePen calls from 0 the level is -2, and it
// takes two ShowPen calls before drawing shows.
void ShowPen() { ++CurrentPort()->pnVis; }

void GetPen(Point* pt) {
  if (pt) *pt = CurrentPort()->pnLoc;
}

void GetPenState(PenState* pnState) {
  if (!pnState) return;
  CGrafPtr port = CurrentPort();
  pnState->pnLoc = port->pnLoc;
  pnState->pnSize = port->pnSize;
  pnState->pnMode = port->pnMode;
  // The port keeps its pen pattern in a PixPat; only the plain 8 x 8 pattern fits in a PenState.
  pnState->pnPat = (**port->pnPixPat).pat1Data;
}

void SetPenState(const PenState* pnState) {
  if (!pnState) return;
  CGrafPtr port = CurrentPort();
  port->pnLoc = pnState->pnLoc;
  port->pnSize = pnState->pnSize;
  port->pnMode = pnState->pnMode;
  // The pattern goes through PenPat, as the port holds a handle to it rather than a plain field.
  PenPat(&pnState->pnPat);
}

// A Point stores the vertical part first, so width goes second.
void PenSize(SInt16 width, SInt16 height) { CurrentPort()->pnSize = Point{height, width}; }
void PenMode(SInt16 mode) { CurrentPort()->pnMode = mode; }

// Leaves the pen's place and its visibility level as they are.
void PenNormal() {
  CGrafPtr port = CurrentPort();
  port->pnSize = Point{1, 1};
  port->pnMode = patCopy;
  Pattern black;
  PenPat(GetQDGlobalsBlack(&black));
}

void MoveTo(SInt16 h, SInt16 v) { CurrentPort()->pnLoc = Point{v, h}; }

void Move(SInt16 dh, SInt16 dv) {
  Point& p = CurrentPort()->pnLoc;
  // The sum is cut to 16 bits, so moving past 32767 wraps to negative coordinates.
  MoveTo(SInt16(p.h + dh), SInt16(p.v + dv));
}

void LineTo(SInt16 h, SInt16 v) {
  CGrafPtr port = CurrentPort();
  Point from = port->pnLoc;
  // The recorded segment has no thickness; the pen size widens only what is drawn.
  if (IsRecording(port)) RecordLine(port, from.h, from.v, h, v);
  DrawWithPen(port, LineBands(from.h, from.v, h, v, port->pnSize.h, port->pnSize.v));
  // The pen moves even when it is hidden or a region is being recorded, so that the next line
  // starts here.
  port->pnLoc = Point{v, h};
}

void Line(SInt16 dh, SInt16 dv) {
  Point p = CurrentPort()->pnLoc;
  LineTo(SInt16(p.h + dh), SInt16(p.v + dv));
}

// ---- Shapes -----------------------------------------------------------

void FrameRect(const Rect* r) {
  // True means the call has been taken care of, so nothing is drawn here. The other rectangle
  // verbs follow the same rule.
  if (RecordRect(CurrentPort(), RectVerb::kFrame, r)) return;
  Point pen = CurrentPort()->pnSize;
  Frame(RectShape(r), r ? FrameRectBands(*r, pen.h, pen.v) : Bands());
}
void PaintRect(const Rect* r) {
  if (!RecordRect(CurrentPort(), RectVerb::kPaint, r)) Paint(RectShape(r));
}
void EraseRect(const Rect* r) {
  if (!RecordRect(CurrentPort(), RectVerb::kErase, r)) Erase(RectShape(r));
}
void InvertRect(const Rect* r) {
  if (!RecordRect(CurrentPort(), RectVerb::kInvert, r)) Invert(RectShape(r));
}
void FillRect(const Rect* r, const Pattern* pat) {
  if (!RecordRect(CurrentPort(), RectVerb::kFill, r, pat)) Fill(RectShape(r), pat);
}

void FillCRect(const Rect* r, PixPatHandle pp) {
  CGrafPtr port = CurrentPort();
  if (RecordRect(port, RectVerb::kFillC, r, nullptr, pp)) return;
  // Goes straight to DrawInPort because Fill takes a plain Pattern; the mode is fixed at patCopy
  // whatever the pen's mode.
  DrawInPort(port, RectShape(r), [&](const Surface& s) { return PixPatInk(port, s, pp, patCopy); });
}

void FrameOval(const Rect* r) {
  Point pen = CurrentPort()->pnSize;
  // An oval is a rounded rectangle whose corners are as wide and high as itself: for a 100 by 40
  // rectangle, 100 and 40.
  Frame(OvalShape(r), r ? FrameRoundRectBands(*r, r->right - r->left, r->bottom - r->top, pen.h, pen.v) : Bands());
}
// The part of the oval's frame whose angle (as PtToAngle measures it) lies
// on the arc from startAngle, arcAngle degrees clockwise (counter-clockwise
// when negative).
void FrameArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle) {
  if (!r || arcAngle == 0) return;
  Point pen = CurrentPort()->pnSize;
  const Bands outline = FrameRoundRectBands(*r, r->right - r->left, r->bottom - r->top, pen.h, pen.v);
  // A negative arc is turned into a positive one from its other end: start 90 with arc -90 becomes
  // 0 to 90.
  const int from = arcAngle > 0 ? startAngle : startAngle + arcAngle;
  // Capped at a full turn, where the test below accepts every angle.
  const int span = std::min(360, std::abs(int(arcAngle)));
  SpanCollector arc;
  for (const Band& band : outline.bands()) {
    for (int y = band.top; y < band.bottom; ++y) {
      for (size_t i = 0; i + 1 < band.xs.size(); i += 2) {
        for (int x = band.xs[i]; x < band.xs[i + 1]; ++x) {
          SInt16 angle;
          PtToAngle(r, Point{SInt16(y), SInt16(x)}, &angle);
          // The distance from the start is brought into 0 to 359, so arcs may pass through zero.
          // With start 350 and arc 30, angle 10 gives -340, then 20, and is in; angle 340 gives
          // 350 and is out. Both ends are included.
          if ((((angle - from) % 360) + 360) % 360 <= span) arc.Add(y, x, x + 1);
        }
      }
    }
  }
  // Calls DrawWithPen rather than Frame, so an arc adds nothing to an open region.
  DrawWithPen(CurrentPort(), arc.Build());
}
void PaintOval(const Rect* r) { Paint(OvalShape(r)); }
void EraseOval(const Rect* r) { Erase(OvalShape(r)); }
void InvertOval(const Rect* r) { Invert(OvalShape(r)); }
void FillOval(const Rect* r, const Pattern* pat) { Fill(OvalShape(r), pat); }

void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
  Point pen = CurrentPort()->pnSize;
  // The whole rounded rectangle goes to the recording, while only the band of pen thickness is
  // drawn.
  Frame(RoundShape(r, ovalWidth, ovalHeight),
        r ? FrameRoundRectBands(*r, ovalWidth, ovalHeight, pen.h, pen.v) : Bands());
}
void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
  Paint(RoundShape(r, ovalWidth, ovalHeight));
}
void EraseRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
  Erase(RoundShape(r, ovalWidth, ovalHeight));
}
void InvertRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
  Invert(RoundShape(r, ovalWidth, ovalHeight));
}
void FillRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight, const Pattern* pat) {
  Fill(RoundShape(r, ovalWidth, ovalHeight), pat);
}

void FrameRgn(RgnHandle rgn) {
  Point pen = CurrentPort()->pnSize;
  // Read once and used twice: as the area to record and as the shape whose edge FrameBands traces.
  Bands area = RgnShape(rgn);
  Frame(area, FrameBands(area, pen.h, pen.v));
}
void PaintRgn(RgnHandle rgn) { Paint(RgnShape(rgn)); }
void EraseRgn(RgnHandle rgn) { Erase(RgnShape(rgn)); }
void InvertRgn(RgnHandle rgn) { Invert(RgnShape(rgn)); }
void FillRgn(RgnHandle rgn, const Pattern* pat) { Fill(RgnShape(rgn), pat); }
