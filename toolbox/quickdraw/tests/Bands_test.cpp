// SPDX-License-Identifier: GPL-3.0-or-later
// Band sets against a pixel grid: every operation must give the pixels the
// grid computes, in the one canonical form (so equal sets compare equal).
#include "../Bands.h"
#include "../Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using qd::Band;
using qd::Bands;

// Pixels of the square [kLow, kLow + kSide)^2; the random sets lie in
// [0, kUsed)^2 so that growing them by a few pixels stays inside.
constexpr int kLow = -6, kSide = 36, kUsed = 24;

// Plain reference model: one flag per pixel, stored row by row from kLow, so pixel (0, 0) is at 6
// * 36 + 6 = 222. Expected results are worked out here pixel by pixel, without band code.
struct Grid {
  std::vector<bool> on = std::vector<bool>(kSide * kSide, false);
  bool At(int x, int y) const {
    // Pixels outside the square read as clear. FromGrid needs this to end a run at the right edge,
    // and Morph to look past the border.
    return x >= kLow && y >= kLow && x < kLow + kSide && y < kLow + kSide && on[(y - kLow) * kSide + (x - kLow)];
  }
  // Unlike At, this does no range check: x = 30 would land on x = -6 of the next row, so callers
  // must stay inside the square.
  void Set(int x, int y, bool v) { on[(y - kLow) * kSide + (x - kLow)] = v; }
  bool operator==(const Grid&) const = default;
};

Grid ToGrid(const Bands& set) {
  Grid g;
  for (const Band& b : set.bands()) {
    for (int y = b.top; y < b.bottom; ++y) {
      // Boundaries pair up as half-open spans: 0, 2, 6, 8 sets pixels 0, 1, 6 and 7.
      for (std::size_t i = 0; i + 1 < b.xs.size(); i += 2) {
        for (int x = b.xs[i]; x < b.xs[i + 1]; ++x) g.Set(x, y, true);
      }
    }
  }
  return g;
}

// Why a set is not canonical, or empty when it is.
std::string CanonicalFault(const Bands& set) {
  std::optional<Band> last;
  for (const Band& b : set.bands()) {
    if (b.top >= b.bottom) return "empty band";
    if (b.xs.empty() || b.xs.size() % 2 != 0) return "odd or no boundaries";
    // is_sorted accepts equal neighbours, so adjacent_find has to reject them: 0, 4, 4, 8 is two
    // touching spans that must be written 0, 8.
    if (!std::is_sorted(b.xs.begin(), b.xs.end()) ||
        std::adjacent_find(b.xs.begin(), b.xs.end()) != b.xs.end())
      return "boundaries not strictly increasing";
    if (last && b.top < last->bottom) return "bands overlap or go up";
    // Equal spans are a fault only when the bands touch. With a gap between them they cannot be
    // merged.
    if (last && b.top == last->bottom && std::equal(b.xs.begin(), b.xs.end(), last->xs.begin(), last->xs.end()))
      return "adjacent bands with equal spans";
    last = b;
  }
  return "";
}

// The grid's pixels as a set, row runs collected in a shuffled order.
Bands FromGrid(const Grid& g, std::mt19937& rng) {
  struct Run {
    int y, x0, x1;
  };
  std::vector<Run> runs;
  for (int y = kLow; y < kLow + kSide; ++y) {
    // No step in the loop header: x moves by one over a clear pixel and jumps to the end of a run
    // otherwise.
    for (int x = kLow; x < kLow + kSide;) {
      if (!g.At(x, y)) {
        ++x;
        continue;
      }
      int end = x;
      while (g.At(end, y)) ++end;
      // Split a run in two overlapping pieces now and then.
      if (end - x > 2 && rng() % 2) {
        // A run 0 to 5 becomes 0 to 2 and 1 to 5, sharing pixel 1, so the collector has to merge
        // overlaps as well as sort.
        runs.push_back({y, x, x + 2});
        runs.push_back({y, x + 1, end});
      } else {
        runs.push_back({y, x, end});
      }
      x = end;
    }
  }
  std::shuffle(runs.begin(), runs.end(), rng);
  qd::SpanCollector c;
  for (const Run& r : runs) c.Add(r.y, r.x0, r.x1);
  return c.Build();
}

// A union of a few rectangles, now and then with scattered pixels.
Grid RandomGrid(std::mt19937& rng) {
  Grid g;
  // Gives 0 to n - 1; n must be above zero because of the modulo.
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  for (int n = 1 + pick(4); n > 0; --n) {
    // Right and bottom are exclusive and at most kUsed, and no rectangle is empty: l = 23 leaves
    // only r = 24.
    int l = pick(kUsed), t = pick(kUsed), r = l + 1 + pick(kUsed - l), b = t + 1 + pick(kUsed - t);
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) g.Set(x, y, true);
  }
  // About a third of the grids get up to 29 single-pixel writes, which clear as well as set,
  // making holes and ragged edges.
  if (pick(3) == 0) {
    for (int n = pick(30); n > 0; --n) g.Set(pick(kUsed), pick(kUsed), pick(2) == 0);
  }
  return g;
}

#define EXPECT_CANONICAL(set) EXPECT_EQ(CanonicalFault(set), "")

TEST(QDBands, SmallSetsHaveTheirCanonicalBands) {
  // Takes left, top, right, bottom, but Rect is filled top first.
  auto rect = [](int l, int t, int r, int b) { return Bands(Rect{SInt16(t), SInt16(l), SInt16(b), SInt16(r)}); };
  struct Case {
    const char* name;
    Bands set;
    std::vector<std::vector<int>> bands;  // top, bottom, boundaries...
  } cases[] = {
      {"side by side rectangles are one span", Bands::Combine(rect(0, 0, 4, 2), rect(4, 0, 8, 2), Bands::Op::kUnion),
       {{0, 2, 0, 8}}},
      {"stacked equal rectangles are one band", Bands::Combine(rect(0, 0, 4, 2), rect(0, 2, 4, 5), Bands::Op::kUnion),
       {{0, 5, 0, 4}}},
      {"a hole splits the middle band", Bands::Combine(rect(0, 0, 8, 8), rect(2, 2, 6, 6), Bands::Op::kDiff),
       {{0, 2, 0, 8}, {2, 6, 0, 2, 6, 8}, {6, 8, 0, 8}}},
      {"exclusive or of a set with itself is empty",
       Bands::Combine(rect(0, 0, 8, 8), rect(0, 0, 8, 8), Bands::Op::kXor), {}},
      {"crossing rectangles intersect in their common part",
       Bands::Combine(rect(0, 2, 8, 4), rect(3, 0, 5, 8), Bands::Op::kSect), {{2, 4, 3, 5}}},
      {"inset of an L shape", Bands::Combine(rect(0, 0, 4, 8), rect(0, 4, 8, 8), Bands::Op::kUnion).Inset(1, 1),
       {{1, 5, 1, 3}, {5, 7, 1, 7}}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<int>> got;
    for (const Band& b : c.set.bands()) {
      // Flattened to the layout of the expected lists: the middle band of the hole case reads 2,
      // 6, 0, 2, 6, 8.
      got.push_back({b.top, b.bottom});
      got.back().insert(got.back().end(), b.xs.begin(), b.xs.end());
    }
    EXPECT_EQ(got, c.bands) << c.name;
  }
}

TEST(QDBands, CombineGivesTheGridsOperationInCanonicalForm) {
  std::mt19937 rng(98);
  const Bands::Op ops[] = {Bands::Op::kUnion, Bands::Op::kSect, Bands::Op::kDiff, Bands::Op::kXor};
  for (int round = 0; round < 150; ++round) {
    const Grid ga = RandomGrid(rng), gb = RandomGrid(rng);
    const Bands a = FromGrid(ga, rng), b = FromGrid(gb, rng);
    // Checks the operands first, so a later mismatch points at Combine and not at the way its
    // input was built.
    ASSERT_EQ(ToGrid(a), ga);
    EXPECT_CANONICAL(a);
    for (Bands::Op op : ops) {
      Grid want;
      for (int y = kLow; y < kLow + kSide; ++y) {
        for (int x = kLow; x < kLow + kSide; ++x) {
          bool pa = ga.At(x, y), pb = gb.At(x, y);
          switch (op) {
            case Bands::Op::kUnion: want.Set(x, y, pa || pb); break;
            case Bands::Op::kSect: want.Set(x, y, pa && pb); break;
            case Bands::Op::kDiff: want.Set(x, y, pa && !pb); break;
            case Bands::Op::kXor: want.Set(x, y, pa != pb); break;
          }
        }
      }
      const Bands got = Bands::Combine(a, b, op);
      ASSERT_EQ(ToGrid(got), want) << "round " << round << " op " << int(op);
      EXPECT_CANONICAL(got);
      // The same pixels reached by another route, from shuffled runs, must compare equal as sets,
      // not just cover the same area.
      EXPECT_EQ(got, FromGrid(want, rng));
    }
  }
}

// Shrinking by d (growing for negative d) along one axis: a pixel stays when
// every pixel within |d| of it is set (is set when any is).
Grid Morph(const Grid& g, int d, bool alongX) {
  Grid out;
  for (int y = kLow; y < kLow + kSide; ++y) {
    for (int x = kLow; x < kLow + kSide; ++x) {
      bool all = true, any = false;
      // With d = 0 only the pixel itself is looked at, so the grid comes back unchanged. A run 2
      // to 6 becomes 3 to 5 for d = 1 and 1 to 7 for d = -1.
      for (int k = -std::abs(d); k <= std::abs(d); ++k) {
        bool p = alongX ? g.At(x + k, y) : g.At(x, y + k);
        all = all && p;
        any = any || p;
      }
      out.Set(x, y, d > 0 ? all : any);
    }
  }
  return out;
}

TEST(QDBands, InsetShrinksAndGrowsColumnsThenRows) {
  std::mt19937 rng(1998);
  for (int round = 0; round < 150; ++round) {
    const Grid g = RandomGrid(rng);
    // Each from -3 to 3, so signs can be mixed. Growth reaches at most -3 to 27, inside the grid.
    const int dh = int(rng() % 7) - 3, dv = int(rng() % 7) - 3;
    const Bands got = FromGrid(g, rng).Inset(dh, dv);
    // The order matters with mixed signs. For pixels (0, 0), (1, 1), (2, 2) with dh = 1 and dv =
    // -1, shrinking along x first leaves nothing, while growing along y first would leave (1, 1).
    ASSERT_EQ(ToGrid(got), Morph(Morph(g, dh, true), dv, false)) << "round " << round << " inset " << dh << ", " << dv;
    EXPECT_CANONICAL(got);
  }
}

TEST(QDBands, CoverageAreaHoldsThePixelsAtTheThreshold) {
  std::mt19937 rng(4);
  for (int round = 0; round < 60; ++round) {
    const Grid shape = RandomGrid(rng);
    // The mask is offset from the origin and does not cover the whole shape, so Area has to place
    // its result by the mask's own left and top.
    qd::Coverage mask(-3, 2, kUsed + 2, kUsed + 1);
    for (int y = mask.top; y < mask.top + mask.height; ++y) {
      for (int x = mask.left; x < mask.left + mask.width; ++x) {
        // Set pixels get 1 to 255, never 0, so threshold 1 must return exactly the shape within
        // the mask.
        mask.At(x, y) = shape.At(x, y) ? UInt8(1 + rng() % 255) : 0;
      }
    }
    for (int threshold : {1, 128}) {
      Grid want;
      for (int y = mask.top; y < mask.top + mask.height; ++y) {
        // The threshold itself counts as covered: at 128, a value of 128 is in and 127 is out.
        for (int x = mask.left; x < mask.left + mask.width; ++x) want.Set(x, y, mask.At(x, y) >= threshold);
      }
      const Bands got = mask.Area(threshold);
      ASSERT_EQ(ToGrid(got), want) << "round " << round << " threshold " << threshold;
      EXPECT_CANONICAL(got);
    }
  }
}

}  // namespace
