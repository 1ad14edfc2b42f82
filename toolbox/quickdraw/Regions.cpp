// SPDX-License-Identifier: GPL-3.0-or-later
// Regions: handles of pixel sets, their boolean operations and tests, region
// recording, and regions from bit maps.

#include "QDState.h"

#include <toolbox/Memory.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qd {

namespace {

// Implements the region calls by decoding handles into Bands, computing on those, and writing the
// result back. Store and Check report the outcome through SetError, and a bad handle leaves the
// destination untouched. Between OpenRgn and CloseRgn the current port carries a Recording, which
// RecordShape and RecordLine fill and CloseRgn turns into a region.
struct Segment {
  int h0, v0, h1, v1;
};

// What OpenRgn collects until CloseRgn: closed shapes, combined even-odd, and
// line segments, whose crossings of each row are paired even-odd.
struct Recording {
  // Shapes are combined as they arrive, but lines must wait for CloseRgn, since pairing crossings
  // needs all of them.
  Bands shapes;
  std::vector<Segment> lines;
};

// Null when nothing is being recorded, so callers of RecordShape and RecordLine must ask
// IsRecording first.
Recording* RecordingOf(CGrafPtr port) { return static_cast<Recording*>(port->recorder); }

Bands TraceLines(const std::vector<Segment>& lines) {
  std::map<int, std::vector<int>> crossings;
  for (const Segment& s : lines) {
    // A horizontal segment crosses no row, and its zero height would be the divisor below.
    if (s.v0 == s.v1) continue;
    // Row y is crossed where the segment passes the row's top edge.
    for (int y = std::min(s.v0, s.v1); y < std::max(s.v0, s.v1); ++y) {
      // The loop leaves out the segment's lower end, so a corner shared by two segments counts
      // once. From (0, 0) to h 4, v 2, row 1 is crossed at 2.
      double x = s.h0 + double(y - s.v0) * (s.h1 - s.h0) / (s.v1 - s.v0);
      // Halves round toward the right for negative positions too, so adjoining shapes share an
      // edge.
      crossings[y].push_back(int(std::floor(x + 0.5)));
    }
  }
  SpanCollector c;
  for (auto& [y, xs] : crossings) {
    std::sort(xs.begin(), xs.end());
    // Crossings arrive in drawing order, hence the sort. An odd one left over by an unclosed
    // outline is dropped.
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) c.Add(y, xs[i], xs[i + 1]);
  }
  return c.Build();
}

}  // namespace

bool IsRecording(CGrafPtr port) { return port->recorder != nullptr; }

void RecordShape(CGrafPtr port, const Bands& area) {
  Recording* r = RecordingOf(port);
  // Exclusive-or makes a shape framed inside another a hole, and the same shape framed twice
  // vanish.
  r->shapes = Bands::Combine(r->shapes, area, Bands::Op::kXor);
}

void RecordLine(CGrafPtr port, int h0, int v0, int h1, int v1) { RecordingOf(port)->lines.push_back({h0, v0, h1, v1}); }

void DiscardRecording(CGrafPtr port) {
  delete RecordingOf(port);
  port->recorder = nullptr;
}

}  // namespace qd

using namespace qd;

namespace {

void Store(RgnHandle rgn, const Bands& b) { SetError(WriteRegion(rgn, b)); }

bool Check(RgnHandle rgn) {
  if (IsRegion(rgn)) return true;
  SetError(paramErr);
  return false;
}

void Combine(RgnHandle a, RgnHandle b, RgnHandle dst, Bands::Op op) {
  // Both sources are read before dst is written, so dst may be one of them.
  if (Check(a) && Check(b) && Check(dst)) Store(dst, Bands::Combine(ReadRegion(a), ReadRegion(b), op));
}

}  // namespace

RgnHandle NewRgn() {
  auto rgn = reinterpret_cast<RgnHandle>(NewHandleClear(sizeof(MacRegion)));
  // The cleared block already has an empty bounding box; only the size must be set to make it a
  // valid empty region.
  if (rgn) (**rgn).rgnSize = sizeof(MacRegion);
  SetError(rgn ? noErr : memFullErr);
  return rgn;
}

void DisposeRgn(RgnHandle rgn) {
  if (rgn) DisposeHandle(reinterpret_cast<Handle>(rgn));
}

void CopyRgn(RgnHandle srcRgn, RgnHandle dstRgn) {
  if (Check(srcRgn) && Check(dstRgn) && srcRgn != dstRgn) Store(dstRgn, ReadRegion(srcRgn));
}

void SetEmptyRgn(RgnHandle rgn) {
  if (Check(rgn)) Store(rgn, Bands());
}

void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
  // A Rect lists top before left, unlike the parameters.
  if (Check(rgn)) Store(rgn, Bands(Rect{top, left, bottom, right}));
}

void RectRgn(RgnHandle rgn, const Rect* r) {
  if (r && Check(rgn)) Store(rgn, Bands(*r));
}

void OpenRgn() {
  CGrafPtr port = CurrentPort();
  // Opening again throws away what was collected but does not hide the pen a second time, so the
  // one ShowPen in CloseRgn still balances.
  if (IsRecording(port)) {
    DiscardRecording(port);
  } else {
    HidePen();
  }
  port->recorder = new Recording;
}

void CloseRgn(RgnHandle dstRgn) {
  CGrafPtr port = CurrentPort();
  if (!IsRecording(port)) return SetError(paramErr);
  Recording* r = RecordingOf(port);
  Bands result = Bands::Combine(r->shapes, TraceLines(r->lines), Bands::Op::kXor);
  // The result is computed first because this frees r. Recording ends and the pen returns even
  // when dstRgn proves invalid.
  DiscardRecording(port);
  ShowPen();
  if (Check(dstRgn)) Store(dstRgn, result);
}

void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv) {
  if (!Check(rgn)) return;
  Bands b = ReadRegion(rgn);
  b.Offset(dh, dv);
  Store(rgn, b);
}

void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv) {
  if (Check(rgn)) Store(rgn, ReadRegion(rgn).Inset(dh, dv));
}

void SectRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Combine(srcRgnA, srcRgnB, dstRgn, Bands::Op::kSect);
}
void UnionRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Combine(srcRgnA, srcRgnB, dstRgn, Bands::Op::kUnion);
}
void DiffRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Combine(srcRgnA, srcRgnB, dstRgn, Bands::Op::kDiff);
}
void XorRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn) {
  Combine(srcRgnA, srcRgnB, dstRgn, Bands::Op::kXor);
}

bool RectInRgn(const Rect* r, RgnHandle rgn) {
  // Tests for a shared pixel, not just overlapping bounds.
  return r && Check(rgn) && !ReadRegion(rgn).Sect(Bands(*r)).empty();
}

bool PtInRgn(Point pt, RgnHandle rgn) { return Check(rgn) && ReadRegion(rgn).Contains(pt.h, pt.v); }

bool EqualRgn(RgnHandle rgnA, RgnHandle rgnB) {
  return Check(rgnA) && Check(rgnB) && ReadRegion(rgnA) == ReadRegion(rgnB);
}

// An invalid handle counts as empty, and sets the error.
bool EmptyRgn(RgnHandle rgn) { return !Check(rgn) || ReadRegion(rgn).empty(); }

Rect* GetRegionBounds(RgnHandle region, Rect* bounds) {
  if (bounds && Check(region)) *bounds = (**region).rgnBBox;
  return bounds;
}

bool IsRegionRectangular(RgnHandle region) {
  // A region with no data beyond the fixed record is its bounding box, so the size alone decides.
  // A new empty region passes too.
  return Check(region) && GetHandleSize(reinterpret_cast<Handle>(region)) == Size(sizeof(MacRegion));
}

OSErr BitMapToRegion(RgnHandle region, const BitMap* bMap) {
  Surface s;
  if (!Check(region) || !SurfaceOf(bMap, &s)) return SetError(paramErr), paramErr;
  if (s.depth != 1) return SetError(pixMapTooDeepErr), pixMapTooDeepErr;
  SpanCollector c;
  for (int y = s.bounds.top; y < s.bounds.bottom; ++y) {
    int start = 0;
    bool inside = false;
    // Runs one column past the right edge, without reading there, so that a run touching the edge
    // is closed. Pixels 0 1 1 0 from column 0 add the span 1 to 3.
    for (int x = s.bounds.left; x <= s.bounds.right; ++x) {
      bool on = x < s.bounds.right && ReadValue(s, x, y) == 1;
      if (on && !inside) start = x;
      if (!on && inside) c.Add(y, start, x);
      inside = on;
    }
  }
  OSErr err = WriteRegion(region, c.Build());
  SetError(err);
  return err;
}
