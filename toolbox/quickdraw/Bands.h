// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel sets as horizontal bands: the working form of regions and of every
// shape before it is drawn.
//
// A band covers rows [top, bottom) and holds the sorted boundaries of its
// spans, x0 < x1 < x2 < ... (pixels x0..x1-1, x2..x3-1, ...). A canonical
// set has bands in increasing order that do not overlap, no empty band, and
// no two vertically adjacent bands with the same spans; every operation here
// returns a canonical set, so equal sets have equal bands.
#pragma once

#include <toolbox/QuickDraw.h>

#include <map>
#include <vector>

namespace qd {

struct Band {
  int top;
  int bottom;
  std::vector<int> xs;
  bool operator==(const Band&) const = default;
};

class Bands {
 public:
  Bands() = default;
  explicit Bands(const Rect& r);

  bool empty() const { return bands_.empty(); }
  const std::vector<Band>& bands() const { return bands_; }
  Rect Bounds() const;
  bool IsRect() const { return bands_.size() == 1 && bands_[0].xs.size() == 2; }
  bool Contains(int x, int y) const;
  bool operator==(const Bands&) const = default;

  void Offset(int dh, int dv);
  // Appends a band below the last one, merging it into the last when it
  // continues it with the same spans. Rows must come in increasing order.
  void Append(int top, int bottom, const std::vector<int>& xs);

  enum class Op { kUnion, kSect, kDiff, kXor };
  static Bands Combine(const Bands& a, const Bands& b, Op op);
  Bands Sect(const Bands& other) const { return Combine(*this, other, Op::kSect); }
  // Grows (negative d) or shrinks the set by |dh| columns on each side and
  // |dv| rows above and below.
  Bands Inset(int dh, int dv) const;

 private:
  std::vector<Band> bands_;
};

// Merges span boundaries of two rows with a boolean operation.
std::vector<int> CombineSpans(const std::vector<int>& a, const std::vector<int>& b, Bands::Op op);

// Collects spans row by row (in any order) and builds the set of their union.
class SpanCollector {
 public:
  void Add(int y, int x0, int x1);
  void AddRect(int left, int top, int right, int bottom);
  Bands Build() const;

 private:
  std::map<int, std::vector<std::pair<int, int>>> rows_;
};

// Shapes, in the coordinates of their rectangle.
// The pixels of a rounded rectangle whose corners are quarters of an ellipse
// ovalWidth by ovalHeight (an oval when those equal the rectangle's size).
Bands RoundRectBands(const Rect& r, int ovalWidth, int ovalHeight);
Bands OvalBands(const Rect& r);
// Frames of pen width pw and height ph, inside the shape.
Bands FrameRectBands(const Rect& r, int pw, int ph);
Bands FrameRoundRectBands(const Rect& r, int ovalWidth, int ovalHeight, int pw, int ph);
// The outline of a set: its pixels that are not in the set shrunk by the pen.
Bands FrameBands(const Bands& area, int pw, int ph);
// A line drawn with a pw x ph pen whose top-left corner follows the line from
// (h0, v0) to (h1, v1), both ends included.
Bands LineBands(int h0, int v0, int h1, int v1, int pw, int ph);

// Region handles: reading and writing the private band layout.
Bands ReadRegion(RgnHandle rgn);
// Replaces the region's contents; memFullErr or memLockedErr leave it as it was.
OSErr WriteRegion(RgnHandle rgn, const Bands& bands);
bool IsRegion(RgnHandle rgn);

}  // namespace qd
