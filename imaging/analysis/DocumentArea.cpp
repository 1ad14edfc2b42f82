// SPDX-License-Identifier: GPL-3.0-or-later
// Document-area detection, coarse to fine: a 6 x 8 grid of blocks tells
// which blocks show structure against the flat bed, quadtree refinement
// narrows the blocks along the document's border, an edge filter inside
// them gives the extreme edge points, and a right-angle test squares them.
#include <pixelmill/DocumentArea.h>

#include <toolbox/Memory.h>

#include "DocumentBlocks.h"

#include <algorithm>
#include <climits>

using namespace docarea;

namespace {

// Finds the box and four corner points of a document lying on a flat background. FindImageArea
// asks the lazily tested Grid for the outer structured columns and rows and collects side blocks
// in Sides. It then takes one of two paths: an upright document has its four corner blocks refined
// and their edge pixels bounded, while a skewed one has all four side lists refined, sorted and
// scanned for outermost points. Both paths read pixels through one EdgeFinder, whose edge array is
// reused from block to block. Both end in Square, which expects the four points in ring order.
constexpr int kColumns = 6, kRows = 8;
constexpr SInt32 kRefinedArea = 400;
// Starting value for minima: any real coordinate replaces it, and a later std::min against a block
// edge falls back to that edge when no pixel was found.
constexpr SInt32 kUnset = INT_MAX;

struct BlockRect {
  SInt32 x, y, w, h;
};

// Quadrants count 1 top left, 2 top right, 3 bottom left, 4 bottom right. The right and lower ones
// take the odd pixel, so a width of 25 splits into 12 and 13 and nothing is lost.
BlockRect Quadrant(const BlockRect& b, int q) {
  const SInt32 hw = b.w / 2, hh = b.h / 2;
  switch (q) {
    case 1: return {b.x, b.y, hw, hh};
    case 2: return {b.x + hw, b.y, b.w - hw, hh};
    case 3: return {b.x, b.y + hh, hw, b.h - hh};
    default: return {b.x + hw, b.y + hh, b.w - hw, b.h - hh};
  }
}

IMAGEBUF ViewOf(const IMAGEBUF& image, const BlockRect& r) {
  IMAGEBUF v = image;
  v.width = r.w;
  v.height = r.h;
  // Only the start pointer moves; rowBytes stays the image's, so each step down still crosses a
  // full image row.
  v.planes[0] = image.planes[0] + Size(r.y) * image.rowBytes + Size(r.x) * ViewChannels(image);
  return v;
}

// The grid; each block's structure test runs once, when first asked.
class Grid {
 public:
  explicit Grid(const IMAGEBUF& image)
      : image_(image), bw_(image.width / kColumns), bh_(image.height / kRows) {}
  // i is the column and j the row. The last column and row absorb the division remainder: a width
  // of 100 gives five columns of 16 and a last one of 20.
  BlockRect Block(int i, int j) const {
    return {i * bw_, j * bh_, i == kColumns - 1 ? image_.width - i * bw_ : bw_,
            j == kRows - 1 ? image_.height - j * bh_ : bh_};
  }
  bool Structured(int i, int j) {
    // A reference into the cache, so the result stored below is kept; -1 marks a block not yet
    // tested.
    SInt8& s = tested_[i][j];
    if (s < 0) {
      const IMAGEBUF v = ViewOf(image_, Block(i, j));
      s = SInt8(BlockAnalysis(&v, kFlatVariance));
    }
    return s == 1;
  }
  bool AnyIn(int i) {
    for (int j = 0; j < kRows; ++j)
      if (Structured(i, j)) return true;
    return false;
  }

 private:
  const IMAGEBUF& image_;
  SInt32 bw_, bh_;
  SInt8 tested_[kColumns][kRows] = {{-1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1},
                                    {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1},
                                    {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1}};
};

// The four side lists; released with the detection.
struct Sides {
  AreaList left, right, top, bottom;
  bool ok = true;
  // Runs on each return path of FindImageArea once the lists exist. FreeList resets a list to
  // empty, so one already freed costs nothing here.
  ~Sides() {
    FreeList(left);
    FreeList(right);
    FreeList(top);
    FreeList(bottom);
  }
  void Add(AreaList& list, const IMAGEBUF& image, const BlockRect& r) {
    // The call stands before `ok` so the block is still added after an earlier failure, while one
    // failure keeps ok false for good.
    ok = AddAreaBlock(list, image, r.x, r.y, r.w, r.h) && ok;
  }
};

// Walks the rows from the edge row `j` (top: toward row 0, bottom: toward
// row 7) across the columns from `start` to `other`, keeping the list of
// edge blocks; false when the edge turned out not to be one straight row.
bool WalkEdge(Grid& grid, Sides& sides, AreaList& list, const IMAGEBUF& image, int start,
              int other, int& j, bool top) {
  bool straight = true;
  sides.Add(list, image, grid.Block(start, j));
  const int dir = other > start ? 1 : -1;
  for (int c = start + dir; c != other + dir; c += dir) {
    // Each column is scanned from the current row outward, so extreme ends as the outermost
    // structured row. With j = 3 at the top and structure in rows 3 and 1, count is 2 and extreme
    // is 1: the list restarts from this block and the walk goes on at row 1.
    int count = 0, extreme = j;
    for (int r = j; r >= 0 && r < kRows; r += top ? -1 : 1)
      if (grid.Structured(c, r)) {
        ++count;
        extreme = r;
      }
    // A column without structure from this row outward leaves a gap but does not make the edge
    // count as skewed.
    if (count == 0) continue;
    if (count > 1 || extreme != j) {
      FreeList(list);
      straight = false;
    }
    j = extreme;
    sides.Add(list, image, grid.Block(c, j));
  }
  return straight;
}

// Refines a skewed side's list toward its outer edge until a pass adds
// nothing (mode 5 left, 6 right, 7 top, 8 bottom).
void RefineSide(AreaList& list, SInt16 mode, const IMAGEBUF& image, Sides& sides) {
  // The two quadrants on the outer side of each mode, one hex digit per quadrant: for the left
  // side 0x0101 selects quadrants 1 and 3. The mode must be 5 to 8, since it indexes this table.
  static constexpr SInt32 kOuter[4] = {0x0101, 0x1010, 0x0011, 0x1100};
  for (;;) {
    AreaList fresh;
    bool outerFound = false;
    for (AreaBlock* b = list.first; b; b = b->next) {
      // Ends the pass at the first block of 400 pixels or fewer. If that is the head of the list,
      // fresh stays empty and the list is kept as it is.
      if (SInt64(b->view.width) * b->view.height <= kRefinedArea) break;
      const SInt32 bits = CornerAnalysis(&b->view, mode, kFlatVariance);
      for (int q = 1; q <= 4; ++q) {
        const SInt32 bit = 1 << (4 * (q - 1));
        if (!(bits & bit)) continue;
        const bool outer = kOuter[mode - 5] & bit;
        // The first outer quadrant throws away the inner ones gathered so far; from then on this
        // pass accepts only outer ones. Inner quadrants survive only when no block has an outer
        // one.
        if (outer && !outerFound) {
          FreeList(fresh);
          outerFound = true;
        }
        if (outer || !outerFound)
          sides.Add(fresh, image, Quadrant({b->x, b->y, b->view.width, b->view.height}, q));
      }
    }
    if (!fresh.first) return;
    FreeList(list);
    // Hands the nodes over by copying the list heads. AreaList has no destructor, so fresh going
    // out of scope frees nothing.
    list = fresh;
  }
}

// Filters and edge-detects one channel of a block into `edges`, entry
// (j, i) belonging to pixel (x + i, y + j), i < ew, j < eh. False when the
// block's view does not fit the edge array or the filter.
class EdgeFinder {
 public:
  explicit EdgeFinder(const IMAGEBUF& image) : image_(image), channels_(ViewChannels(image)) {
    edges_ = reinterpret_cast<SInt32*>(NewPtrClear(kEdgeSide * kEdgeSide * sizeof(SInt32)));
  }
  ~EdgeFinder() {
    if (edges_) DisposePtr(reinterpret_cast<Ptr>(edges_));
  }
  // Must be checked before Examine, which writes into the array without testing it.
  bool ok() const { return edges_ != nullptr; }
  int channels() const { return channels_; }

  // Filters a view that starts one pixel further left and up where the image has such pixels. A
  // block at x = 50 and width 20, away from the borders, is read from x = 49 with width 22. On
  // false, ew, eh and the array still describe the previous block, so callers must skip the block.
  bool Examine(const BlockRect& b, int channel) {
    const SInt32 dx = b.x > 0, dy = b.y > 0;
    const bool border = b.x == 0 || b.y == 0 || b.x + b.w >= image_.width - 1 ||
                        b.y + b.h >= image_.height - 1;
    const BlockRect v{b.x - dx, b.y - dy, std::min(b.w + (border ? 1 : 2), image_.width - (b.x - dx)),
                 std::min(b.h + (border ? 1 : 2), image_.height - (b.y - dy))};
    if (v.w < kMinFilterSide || v.h < kMinFilterSide || v.w > kEdgeSide || v.h > kEdgeSide)
      return false;
    Ptr scratch = NewPtrClear(Size(v.w) * v.h);
    if (!scratch) return false;
    const IMAGEBUF view = ViewOf(image_, v);
    auto* filtered = reinterpret_cast<unsigned char*>(scratch);
    FilterMedian(&view, filtered, channel);
    IMAGEBUF bytes{};
    SetImageBuf(&bytes, 8, 0, v.w, v.w, v.h, filtered, nullptr, nullptr);
    FilterFindEdge(&bytes, edges_);
    DisposePtr(scratch);
    ew = std::min(b.w, v.w - dx);
    eh = std::min(b.h, v.h - dy);
    // Drops the extra left column and top row so that entry (0, 0) is the block's own first pixel.
    // The shift is done in place and needs ascending order: each source lies right of or below its
    // target and is read before being overwritten.
    if (dx || dy)
      for (SInt32 j = 0; j < eh; ++j)
        for (SInt32 i = 0; i < ew; ++i) AssignArray32(edges_, kEdgeSide, j, i, edges_, kEdgeSide, j + dy, i + dx);
    return true;
  }
  bool Edge(SInt32 i, SInt32 j) const { return GetArrayValue32(edges_, kEdgeSide, j, i) > kEdgeLevel; }

  SInt32 ew = 0, eh = 0;

 private:
  const IMAGEBUF& image_;
  int channels_;
  SInt32* edges_ = nullptr;
};

// One side of a skewed document in coordinates along the side (u: across
// it, the coordinate the box side takes; v: along it).
struct SideScan {
  bool vertical;  // left or right side: u is x
  // True for the left and top sides, whose outward direction is toward smaller coordinates.
  bool outwardIsLess;
};

struct Corner {
  SInt32 x, y;
};

// Scans the side's blocks for the outermost edge points and returns the
// corner point on that side; `side` is the box edge, updated as it goes.
Corner ScanSide(EdgeFinder& finder, const AreaList& list, const SideScan& s, SInt32& side,
               const BlockRect& nearBlock, const BlockRect& farBlock) {
  const AreaBlock* first = list.first;
  Corner p{first->x, first->y};
  // Once a point is found, maxU equals side, and minV and maxV span the edge points on that
  // outermost line.
  SInt32 minV = kUnset, maxU = -1, maxV = -1;
  bool found = false;
  for (const AreaBlock* b = list.first; b; b = b->next) {
    const BlockRect r{b->x, b->y, b->view.width, b->view.height};
    for (int c = 0; c < finder.channels(); ++c) {
      if (!finder.Examine(r, c)) continue;
      const SInt32 pn = s.vertical ? finder.ew : finder.eh, sn = s.vertical ? finder.eh : finder.ew;
      bool firstOfBlock = true;
      for (SInt32 k = 0; k < pn; ++k) {
        // Lines are visited from the outside inward, and the scan stops after the first line
        // holding an edge pixel.
        const SInt32 pi = s.outwardIsLess ? k : pn - 1 - k;
        bool lineHadEdge = false;
        for (SInt32 si = 0; si < sn; ++si) {
          const SInt32 i = s.vertical ? pi : si, j = s.vertical ? si : pi;
          if (!finder.Edge(i, j)) continue;
          lineHadEdge = true;
          const SInt32 X = r.x + i, Y = r.y + j;
          const SInt32 u = s.vertical ? X : Y, v = s.vertical ? Y : X;
          // Points inside the current side are ignored. For a left side at 30, edges at x = 28
          // with y = 40 and 45 give side 28 and span 40 to 45. A later block with x = 28, y = 60
          // widens the span to 60, and one with x = 25, y = 70 restarts it at 70.
          if (s.outwardIsLess ? u > side : u < side) continue;
          const bool beyond = s.outwardIsLess ? u < side : u > side;
          if (firstOfBlock && (beyond || v < minV)) {
            minV = v;
            found = true;
          }
          firstOfBlock = false;
          if (beyond || v > maxV) {
            maxU = u;
            maxV = v;
          }
          side = u;
        }
        if (lineHadEdge) break;
      }
    }
  }
  // Without an edge point the corner is the first block's origin and side keeps the caller's
  // starting value.
  if (!found) return p;
  const SInt32 nearV = s.vertical ? nearBlock.y : nearBlock.x;
  const SInt32 nearSize = s.vertical ? nearBlock.h : nearBlock.w;
  const SInt32 farV = s.vertical ? farBlock.y : farBlock.x;
  const SInt32 farSize = s.vertical ? farBlock.h : farBlock.w;
  // Prefers the end of the span near a corner block. With the near block at 100 and size 20, a
  // minV below 160 is taken; failing that, with the far block at 700 and size 20, a maxV above
  // 660; otherwise the midpoint.
  const SInt32 v = minV < nearV + 3 * nearSize ? minV
                   : maxV > farV - 2 * farSize ? maxV
                                               : (minV + maxV) / 2;
  return s.vertical ? Corner{maxU, v} : Corner{v, maxU};
}

BlockRect RectOf(const AreaBlock* b) { return {b->x, b->y, b->view.width, b->view.height}; }

// The bounding box of the edge pixels of a block, in image coordinates.
struct EdgeBounds {
  SInt32 minX = kUnset, minY = kUnset, maxX = -1, maxY = -1;
};
// Merges the edge pixels of all channels. A block that cannot be examined or has no edge leaves
// the unset bounds, which the caller's min and max turn into block edges.
void AddEdgeBounds(EdgeFinder& finder, const BlockRect& r, EdgeBounds& e) {
  for (int c = 0; c < finder.channels(); ++c) {
    if (!finder.Examine(r, c)) continue;
    for (SInt32 j = 0; j < finder.eh; ++j)
      for (SInt32 i = 0; i < finder.ew; ++i)
        if (finder.Edge(i, j)) {
          e.minX = std::min(e.minX, r.x + i);
          e.maxX = std::max(e.maxX, r.x + i);
          e.minY = std::min(e.minY, r.y + j);
          e.maxY = std::max(e.maxY, r.y + j);
        }
  }
}

// Keeps the two neighbours of the corner closest to a right angle, moves that corner to make the
// angle right, then recomputes the opposite one. The order matters because Compute4THCorner works
// from the moved corner. If no angle is within 2 degrees of right, all four points become (0, 0).
void Square(Corner pts[4], const IMAGEBUF& image) {
  SInt32 p[4][2];
  for (int k = 0; k < 4; ++k) p[k][0] = pts[k].x, p[k][1] = pts[k].y;
  double angle[4];
  for (int k = 0; k < 4; ++k) angle[k] = AnalyzeAngle(p[(k + 3) % 4], p[k], p[(k + 1) % 4]);
  if (std::all_of(angle, angle + 4, [](double a) { return a == 999.0; })) {
    for (int k = 0; k < 4; ++k) pts[k] = {0, 0};
    return;
  }
  const int k = int(std::min_element(angle, angle + 4) - angle);
  // Only the upper bounds need limiting, because the computed coordinates are already cut off at
  // 0.
  auto clamp = [&](SInt32* q) {
    q[0] = std::min(q[0], image.width - 1);
    q[1] = std::min(q[1], image.height - 1);
  };
  ModifyCornerPoint(p[(k + 3) % 4], p[k], p[(k + 1) % 4]);
  clamp(p[k]);
  Compute4THCorner(p[(k + 3) % 4], p[k], p[(k + 1) % 4], p[(k + 2) % 4]);
  clamp(p[(k + 2) % 4]);
  for (int i = 0; i < 4; ++i) pts[i] = {p[i][0], p[i][1]};
}

}  // namespace

SInt32 FindImageArea(const IMAGEBUF* image, SInt32 box[4], SInt32 p1[2], SInt32 p2[2],
                     SInt32 p3[2], SInt32 p4[2]) {
  // Rejected images return before box and the points are touched; after these checks the outputs
  // are zeroed first.
  if (!image || !image->planes[0] || (image->depth != 8 && image->depth != 24)) return 0;
  // Every grid block must hold the median filter's neighbourhoods.
  if (image->width < kColumns * kMinFilterSide || image->height < kRows * kMinFilterSide ||
      SInt64(image->rowBytes) < SInt64(image->width) * ViewChannels(*image))
    return 0;
  std::fill_n(box, 4, 0);
  SInt32* points[4] = {p1, p2, p3, p4};
  for (SInt32* p : points) p[0] = p[1] = 0;

  Grid grid(*image);
  int F = -1, L = -1;
  for (int i = 0; i < kColumns && F < 0; ++i)
    if (grid.AnyIn(i)) F = i;
  // A wholly flat image counts as success, with box and points left at zero.
  if (F < 0) return 1;
  // Column F has structure, so this search ends at F at the latest and L is always set.
  for (int i = kColumns - 1; i >= F && L < 0; --i)
    if (grid.AnyIn(i)) L = i;

  Sides sides;
  for (int j = 0; j < kRows; ++j) {
    if (grid.Structured(F, j)) sides.Add(sides.left, *image, grid.Block(F, j));
    if (grid.Structured(L, j)) sides.Add(sides.right, *image, grid.Block(L, j));
  }
  bool straight = F != L;
  int topRow = 0, bottomRow = kRows - 1;
  // With a single structured column there are no two sides to line up, so the skewed path is
  // taken. The searches end because column F holds a structured block.
  if (!straight) {
    while (!grid.Structured(F, topRow)) ++topRow;
    while (!grid.Structured(F, bottomRow)) --bottomRow;
    sides.Add(sides.top, *image, grid.Block(F, topRow));
    sides.Add(sides.bottom, *image, grid.Block(F, bottomRow));
  } else {
    while (!grid.Structured(F, topRow) && !grid.Structured(L, topRow)) ++topRow;
    int start = grid.Structured(F, topRow) ? F : L;
    straight = grid.Structured(F, topRow) && grid.Structured(L, topRow);
    // WalkEdge stands first in the condition so that it runs even when straight is already false:
    // the skewed path needs its list.
    straight = WalkEdge(grid, sides, sides.top, *image, start, start == F ? L : F, topRow, true) &&
               straight;
    while (!grid.Structured(L, bottomRow) && !grid.Structured(F, bottomRow)) --bottomRow;
    start = grid.Structured(L, bottomRow) ? L : F;
    straight = straight && grid.Structured(F, bottomRow) && grid.Structured(L, bottomRow);
    straight = WalkEdge(grid, sides, sides.bottom, *image, start, start == F ? L : F, bottomRow,
                        false) &&
               straight;
  }
  if (!sides.ok) return 0;

  // Straight: refine each corner block toward its corner; the document is
  // skewed after all when the corners' first steps do not line up.
  BlockRect corners[4];
  if (straight) {
    const BlockRect grids[4] = {grid.Block(F, topRow), grid.Block(L, topRow), grid.Block(F, bottomRow),
                           grid.Block(L, bottomRow)};
    Corner firstStep[4];
    for (int k = 0; k < 4; ++k) {
      BlockRect r = grids[k];
      firstStep[k] = {r.x, r.y};
      // Halves the block until it holds at most 400 pixels: 100 x 100 goes to 50, then 25, then 12
      // or 13 a side. It stops earlier if no quadrant shows structure.
      for (int step = 0; SInt64(r.w) * r.h > kRefinedArea; ++step) {
        const IMAGEBUF v = ViewOf(*image, r);
        const SInt32 q = CornerAnalysis(&v, SInt16(k + 1), kFlatVariance);
        if (q == 0) break;
        r = Quadrant(r, q);
        if (step == 0) firstStep[k] = {r.x, r.y};
      }
      corners[k] = r;
    }
    straight = firstStep[0].y == firstStep[1].y && firstStep[2].y == firstStep[3].y &&
               firstStep[0].x == firstStep[2].x && firstStep[1].x == firstStep[3].x;
  }
  if (!straight) {
    // Starts again from the grid blocks in the side lists. A list is replaced only by a nonempty
    // one, so each keeps a first block for the reads below.
    RefineSide(sides.left, 5, *image, sides);
    RefineSide(sides.right, 6, *image, sides);
    RefineSide(sides.top, 7, *image, sides);
    RefineSide(sides.bottom, 8, *image, sides);
    if (!sides.ok) return 0;
  }

  EdgeFinder finder(*image);
  if (!finder.ok()) return 0;
  SInt32 left, top, right, bottom;
  Corner pts[4];
  if (straight) {
    EdgeBounds e[4];
    for (int k = 0; k < 4; ++k) AddEdgeBounds(finder, corners[k], e[k]);
    const BlockRect& tl = corners[0];
    const BlockRect& tr = corners[1];
    const BlockRect& bl = corners[2];
    const BlockRect& br = corners[3];
    // The points run clockwise while corners and e run row by row, hence indices 3 and 2 swap
    // below. With tl.x = 40 and width 18, edges starting at 47 give 47, and no edge gives 58.
    pts[0] = {std::min(tl.x + tl.w, e[0].minX), std::min(tl.y + tl.h, e[0].minY)};
    pts[1] = {std::max(tr.x, e[1].maxX), std::min(tr.y + tr.h, e[1].minY)};
    pts[2] = {std::max(br.x, e[3].maxX), std::max(br.y, e[3].maxY)};
    pts[3] = {std::min(bl.x + bl.w, e[2].minX), std::max(bl.y, e[2].maxY)};
    left = std::min(pts[0].x, pts[3].x);
    right = std::max(pts[1].x, pts[2].x);
    top = std::min(pts[0].y, pts[1].y);
    bottom = std::max(pts[2].y, pts[3].y);
  } else {
    // Copied before the top and bottom lists are sorted; taken later, the first block could be a
    // different one.
    const BlockRect t = RectOf(sides.top.first), b = RectOf(sides.bottom.first);
    SortBKList(sides.left, 1);
    // Starts at the first block's inner edge, so the scan can only move the side outward.
    left = sides.left.first->x + sides.left.first->view.width;
    pts[0] = ScanSide(finder, sides.left, {true, true}, left, t, b);
    SortBKList(sides.right, 1);
    right = sides.right.first->x;
    pts[2] = ScanSide(finder, sides.right, {true, false}, right, t, b);
    const BlockRect l = RectOf(sides.left.first), r = RectOf(sides.right.first);
    SortBKList(sides.top, 0);
    top = sides.top.first->y + sides.top.first->view.height;
    pts[1] = ScanSide(finder, sides.top, {false, true}, top, l, r);
    SortBKList(sides.bottom, 0);
    bottom = sides.bottom.first->y;
    pts[3] = ScanSide(finder, sides.bottom, {false, false}, bottom, l, r);
  }
  // Changes only the points; the box keeps the extents measured before squaring.
  Square(pts, *image);
  box[0] = top;
  box[1] = left;
  box[2] = bottom;
  box[3] = right;
  for (int k = 0; k < 4; ++k) points[k][0] = pts[k].x, points[k][1] = pts[k].y;
  return 1;
}
