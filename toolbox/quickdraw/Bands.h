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

#include <compare>
#include <cstddef>
#include <span>
#include <vector>

namespace qd {

// One band as a set shows it; its boundaries lie in the set's storage and
// stay valid while the set is unchanged.
struct Band {
  int top;
  int bottom;
  std::span<const int> xs;
};

class Bands {
  // A band's rows and where its boundaries lie in xs_: all bands' boundaries
  // are kept top to bottom in one vector, so a set is two allocations
  // however many bands it has.
  struct Row {
    int top;
    int bottom;
    std::size_t first;
    std::size_t end;
    bool operator==(const Row&) const = default;
  };

 public:
  Bands() = default;
  explicit Bands(const Rect& r);

  // The bands top to bottom, for range-for.
  class Iterator {
   public:
    Iterator(const Bands& set, std::size_t i) : set_(&set), i_(i) {}
    Band operator*() const { return set_->BandAt(i_); }
    Iterator& operator++() { return ++i_, *this; }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    const Bands* set_;
    std::size_t i_;
  };
  struct BandList {
    const Bands& set;
    Iterator begin() const { return {set, 0}; }
    Iterator end() const { return {set, set.rows_.size()}; }
  };
  BandList bands() const { return {*this}; }

  bool empty() const { return rows_.empty(); }
  Rect Bounds() const;
  bool IsRect() const { return rows_.size() == 1 && xs_.size() == 2; }
  bool Contains(int x, int y) const;
  bool operator==(const Bands&) const = default;

  void Offset(int dh, int dv);
  // Appends a band below the last one, merging it into the last when it
  // continues it with the same spans. Rows must come in increasing order.
  void Append(int top, int bottom, std::span<const int> xs);
  // Builds the next band in place: its spans from left to right (empty ones
  // are dropped, touching or overlapping ones merge), then CloseBand with
  // its rows, which Append's rules then take.
  void AddSpan(int x0, int x1);
  void CloseBand(int top, int bottom);

  enum class Op { kUnion, kSect, kDiff, kXor };
  static Bands Combine(const Bands& a, const Bands& b, Op op) { return Combine(a, b, op, 0); }
  Bands Sect(const Bands& other) const { return Combine(*this, other, Op::kSect); }
  // Grows (negative d) or shrinks the set by |dh| columns on each side and
  // |dv| rows above and below.
  Bands Inset(int dh, int dv) const;

 private:
  // Combines a with b moved down by bShift rows.
  static Bands Combine(const Bands& a, const Bands& b, Op op, int bShift);
  Band BandAt(std::size_t i) const;
  std::span<const int> Xs(const Row& r) const { return {xs_.data() + r.first, r.end - r.first}; }
  // Where the band being built begins in xs_.
  std::size_t OpenFirst() const { return rows_.empty() ? 0 : rows_.back().end; }

  std::vector<Row> rows_;
  std::vector<int> xs_;
};

// Collects spans row by row (in any order) and builds the set of their union.
class SpanCollector {
 public:
  void Add(int y, int x0, int x1);
  Bands Build();

 private:
  struct Span {
    int y;
    int x0;
    int x1;
    auto operator<=>(const Span&) const = default;
  };
  std::vector<Span> spans_;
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
