// SPDX-License-Identifier: GPL-3.0-or-later
// The text and photo block search: cuts a region of the index image into
// blocks separated by gutters of uniform background and sorts each block
// into text, photo, blank or one to be searched further.
#include "ImageTypeContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace imagetype {

namespace {

// Inclusive on both sides: with a reference of 200, values from 186 to 214 count as background.
constexpr int kBackgroundSpread = 14;  // index values within it of the reference are background

// One step of a probe's line, and of the advance from line to line.
void LineStep(UInt16 flags, SInt32& dx, SInt32& dy) {
  // One of the two steps is 0: a column line read backward moves by (0, -1), a plain row line by
  // (1, 0).
  const SInt32 s = flags & kProbeBackward ? -1 : 1;
  dx = flags & kProbeColumn ? 0 : s;
  dy = flags & kProbeColumn ? s : 0;
}
// Lines move at right angles to their own direction, so successive lines lie side by side; the
// retreat flag turns the move towards smaller coordinates.
void AdvanceLine(EdgeProbe& p) {
  const SInt32 s = p.flags & kProbeRetreat ? -1 : 1;
  if (p.flags & kProbeColumn) p.x += s;
  else p.y += s;
}

// The two zeros are run and lines, which FindEdge fills in. The count limits both the lines of one
// gutter and the starts a sliding probe may try.
EdgeProbe Probe(SInt32 x, SInt32 y, SInt32 length, SInt32 minimumRun, SInt32 count, UInt16 flags) {
  return EdgeProbe{x, y, length, minimumRun, count, 0, 0, flags};
}

// Nesting guard of the mutual recursion of SearchBlock and RecursiveSearch.
struct Nesting {
  // The count lives in the context and drops again on every way out of SearchBlock, early returns
  // included.
  Nesting() { ++Ctx().searchDepth; }
  ~Nesting() { --Ctx().searchDepth; }
  bool TooDeep() const { return Ctx().searchDepth > kMaxSearchDepth; }
};

}  // namespace

// Follows one line while its pixels stay near the reference and leaves the distance covered in
// run. Reaching length passes; a mismatch passes only from minimumRun on. With length 100 and
// minimumRun 40, a mismatch after 55 pixels passes and one after 30 fails.
SInt32 TestLine(EdgeProbe* probe, UInt8 reference, const IMAGEBUF*) {
  SInt32 dx, dy;
  LineStep(probe->flags, dx, dy);
  SInt32 x = probe->x + dx, y = probe->y + dy;
  // The line's start pixel counts as background without being compared; reading begins one step
  // on.
  probe->run = 1;
  for (;;) {
    if (probe->run >= probe->length) return 1;
    if (std::abs(IndexAt(x, y) - int(reference)) > kBackgroundSpread)
      return probe->run >= probe->minimumRun ? 1 : 0;
    ++probe->run;
    x += dx;
    y += dy;
  }
}

// Looks for a gutter: neighbouring lines that pass TestLine against the pixel at the probe's
// start. On success x and y stay on the gutter's first line, lines is its thickness and run its
// longest line. When the first line fails, a sliding probe moves on by one line and takes a new
// reference there.
SInt32 FindEdge(EdgeProbe* probe, const IMAGEBUF* image) {
  const SInt32 M = Ctx().ADC_MIN_DIM;
  const SInt32 entryCount = probe->count;
  SInt32 slides = 0;
  for (;;) {
    const int ref = IndexAt(probe->x, probe->y);
    EdgeProbe line = *probe;
    SInt32 lines = 0, best = 1;
    bool ended = false;  // the count ended on a passing line, not on a failing one
    while (!ended && ref >= 0 && TestLine(&line, UInt8(ref), image)) {
      if (best == 1) best = line.run;
      // A passing line whose run differs too much from the best still closes the gutter. With M 10
      // and runs of 50, 55 and 44, two lines are kept and run is 55.
      if (std::abs(best - line.run) > M) {
        ended = true;
        break;
      }
      best = std::max(best, line.run);
      ended = ++lines == probe->count;
      AdvanceLine(line);
    }
    if (lines > 0) {
      probe->lines = lines;
      probe->run = best;
      // Each slide lowered count, which keeps the lines inside the original range. After a failing
      // line the lowered value stays; callers compare it with lines to tell a gutter that filled
      // its range.
      if (ended) probe->count = entryCount;
      return 1;
    }
    if (!(probe->flags & kProbeSlide) || ++slides >= entryCount) {
      probe->lines = 0;
      probe->run = line.run;
      probe->count = entryCount;
      return 0;
    }
    AdvanceLine(*probe);
    --probe->count;
  }
}

// Takes a histogram on a regular grid of samples. A level is significant above 1/75 of the
// samples, and the shares add up only such levels. For 400 x 400 pixels at 0.25 the budget is
// 40000, the step 2 and the threshold 533.
SampleStats* GetSampleData(SampleStats* out, double fraction, SInt32 left, SInt32 top, SInt32 right,
                           SInt32 bottom, const IMAGEBUF*) {
  const SInt64 W = right - left + 1, H = bottom - top + 1;
  const SInt64 budget = std::min<SInt64>(SInt64(double(W * H) * fraction), 255500);
  const SInt32 step = budget > 0 ? std::max<SInt32>(1, SInt32(std::sqrt(double(W * H / budget)))) : 1;
  const SInt64 n = ((W + step - 1) / step) * ((H + step - 1) / step);
  const SInt64 threshold = n / 75;
  SInt64 hist[256] = {};
  for (SInt32 y = top; y <= bottom; y += step)
    for (SInt32 x = left; x <= right; x += step) {
      const int v = IndexAt(x, y);
      if (v >= 0) ++hist[v];
    }
  SInt16 significant = 0;
  SInt64 main = 0, second = 0;
  int mainLevel = 0, secondLevel = 0;
  for (int v = 0; v < 256; ++v) significant += hist[v] > threshold;
  // Levels are summed in fixed groups of eight, so a slightly uneven background can still form one
  // peak; the level reported is the lowest of its group.
  for (int g = 0; g < 256; g += 8) {
    SInt64 s = 0;
    for (int v = g; v < g + 8; ++v)
      if (hist[v] > threshold) s += hist[v];
    if (s > main) {
      second = main;
      secondLevel = mainLevel;
      main = s;
      mainLevel = g;
    } else if (s > second) {
      second = s;
      secondLevel = g;
    }
  }
  out->significantLevels = significant;
  out->mainLevel = UInt8(mainLevel);
  out->secondLevel = UInt8(secondLevel);
  out->mainShare = n ? float(main) / float(n) : 0.0f;
  out->secondShare = n ? float(second) / float(n) : 0.0f;
  return out;
}

// Joins content to a listed block that ends on the row just above it and whose sides agree to less
// than M. The content grows upwards and the block leaves the list, so it cannot be joined twice.
SInt32 MatchOverflowRect(LONGRECT* content, BlockList* overflow) {
  if (!overflow) return 0;
  const SInt32 M = Ctx().ADC_MIN_DIM;
  for (BlockNode* b = overflow->first; b; b = b->next)
    if (std::abs(b->left - content->left) < M && std::abs(b->right - content->right) < M &&
        b->bottom + 1 == content->top) {
      content->top = b->top;
      BlockNode* node = b;
      RemoveBlock(&node, overflow);
      return 1;
    }
  return 0;
}

// Returns the kinds met as kWantText and kWantPhoto bits, 0 for a blank region. Few levels with
// two strong peaks mean blank or text, widely spread levels a photo; what fits neither is cut
// further by SearchBlock.
SInt32 RecursiveSearch(SInt16 flags, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom,
                       const IMAGEBUF* image) {
  Context& c = Ctx();
  const SInt32 M = c.ADC_MIN_DIM, W = right - left + 1, H = bottom - top + 1;
  SetState(left, top);
  SampleStats s;
  GetSampleData(&s, 0.25, left, top, right, bottom, image);
  const float sum = s.mainShare + s.secondShare;
  if (s.significantLevels <= 12 && sum > 0.68f) {
    if (s.mainShare >= 0.97f) return 0;
    if ((flags & kWantText) && (W > 2 * M || H > 2 * M) &&
        (W > 4 * H || H > 4 * W || W < 3 * M || H < 3 * M)) {
      AddBlock(left, top, right, bottom, &c.TextBlockList);
      return kWantText;
    }
  } else if ((W < 3 * c.TotalWidth / 4 || H < 3 * c.TotalHeight / 4) && sum < 0.55f) {
    // Size and flags decide only whether the photo is listed; its bit is returned either way.
    if ((flags & kWantPhoto) && W > 2 * M && H > 2 * M)
      AddBlock(left, top, right, bottom, &c.PhotoBlockList);
    return kWantPhoto;
  }
  return SearchBlock(0, nullptr, flags, left, top, right, bottom, image);
}

// FindRect splits off one area O with its content I. The content is sorted first, then the strips
// left of, right of and below O are searched in turn and their bits merged.
SInt32 SearchBlock(SInt16 type, BlockList* overflow, SInt16 flags, SInt32 a, SInt32 b, SInt32 c,
                   SInt32 d, const IMAGEBUF* image) {
  const Nesting nesting;
  if (Stopped() || nesting.TooDeep()) return 0;
  LONGRECT O, I;
  if (!FindRect(type, overflow, &O, &I, a, b, c, d, image)) return 0;
  const SInt32 M = Ctx().ADC_MIN_DIM;
  SInt32 result = 0;
  // Empty content comes back with two equal opposite edges, a side of 1, so this test drops it.
  if (I.right - I.left + 1 > M && I.bottom - I.top + 1 > M)
    result |= RecursiveSearch(flags, I.left, I.top, I.right, I.bottom, image);
  if (O.bottom - O.top + 1 > M) {
    if (O.left - a > M) result |= SearchBlock(0, nullptr, flags, a, O.top + 1, O.left - 1, O.bottom, image);
    if (c - O.right > M) result |= SearchBlock(0, nullptr, flags, O.right + 1, O.top, c, O.bottom, image);
  }
  // The side strips end at O.bottom, so this one can take the full width without overlapping them.
  if (O.right - O.left + 1 > M && d - O.bottom > M)
    result |= SearchBlock(0, nullptr, flags, a, O.bottom + 1, c, d, image);
  return result;
}

namespace {

// The four strategies of FindRect share the region, the result rectangles
// and the last probe.
struct RectSearch {
  // With 1, content reaching the region's bottom may go to the overflow list and come back empty;
  // with 2, Match may extend content upwards by a listed block.
  SInt16 type;
  BlockList* overflow;
  LONGRECT& O;
  LONGRECT& I;
  SInt32 a, b, c, d, W, H, M;
  const IMAGEBUF* image;
  EdgeProbe p{};

  // Each probe overwrites p, so figures of an earlier one must be copied before the next Run.
  bool Run(EdgeProbe probe) {
    p = probe;
    return FindEdge(&p, image) == 1;
  }
  void Match() {
    if (type == 2) MatchOverflowRect(&I, overflow);
  }
  void Overflow() {
    if (overflow) AddBlock(I.left, I.top, I.right, I.bottom, overflow);
  }

  // A full-width row gutter.
  bool RowGutter() {
    // The minimum run equals the length, so a line passes only as background over the whole width.
    if (!Run(Probe(a, b, W, W, H - M, 0x14))) return false;
    O = I = LONGRECT{a, b, c, 0};
    O.bottom = p.y + p.lines - 1;
    const SInt32 y = p.y;
    // Too little lies above the gutter: the content is returned empty, and SearchBlock goes on
    // below.
    if (y - b <= M) {
      I.bottom = I.top;
      return true;
    }
    I.bottom = y - 1;
    SInt32 leftLines = 0;
    // The start lies on the gutter, whose colour is thus the reference for the left margin. A
    // margin that fills its count leaves no content.
    if (Run(Probe(a, y, y - b, y - b, W - M, 0x03))) {
      if (p.lines >= p.count) return I.left = I.right, true;
      I.left += p.lines;
      leftLines = p.lines;
    }
    // The right margin gets only what the left one leaves: with W 100, M 10 and 20 left lines, at
    // most 71 lines.
    if (Run(Probe(c, y, y - b, y - b, W - leftLines - M + 1, 0x0B))) {
      if (p.lines >= p.count) return I.left = I.right, true;
      I.right -= p.lines;
    }
    Match();
    return true;
  }

  // A full-height column gutter.
  bool ColumnGutter() {
    if (!Run(Probe(a, b, H, H, W, 0x15))) return false;
    O = I = LONGRECT{a, b, 0, d};
    O.right = p.x + p.lines - 1;
    const SInt32 x = p.x;
    if (x - a < M) return I.right = I.left, true;
    I.right = x - 1;
    SInt32 topLines = 0;
    if (Run(Probe(x, b, x - a, x - a, H - M, 0x02))) {
      if (p.lines >= p.count) return I.top = I.bottom, true;
      I.top += p.lines;
      topLines = p.lines;
    } else {
      // Only content without a top margin can continue a block from above.
      Match();
    }
    if (Run(Probe(x, d, x - a, x - a, H - topLines - M + 1, 0x0A))) {
      if (p.lines < p.count) I.bottom -= p.lines;
      else I.top = I.bottom;
    } else if (type == 1 && d < Ctx().TotalRect.bottom) {
      // The content touches the region's bottom while the total area goes on below, so it is set
      // aside for a later match.
      Overflow();
      I.bottom = I.top;
    }
    return true;
  }

  // Column gutters from the left, each closed by a row gutter below.
  bool ColumnsFromLeft() {
    // These gutters need only M pixels down from the top edge. X moves past each one tried, so a
    // failed closing probe leads on to the next gutter.
    SInt32 X = a;
    I.top = O.top = b;
    for (;;) {
      if (X >= c - M) return false;
      if (!Run(Probe(X, b, H - M, M, c - X - M + 1, 0x15))) return false;
      O.left = p.x;
      I.left = p.x + p.lines;
      X = I.left;
      if (I.left > c - M) {
        O.right = c;
        O.bottom = O.top + p.run - 1;
        I.right = I.left;
        return true;
      }
      const SInt32 r0 = p.run, x5 = p.x + p.lines - 1, y5 = b + p.run - 1;
      if (!Run(Probe(x5, y5, c - x5 + 1, M, p.run - 2, 0x1C))) continue;
      O.bottom = p.y;
      // The lines were counted upwards: p.y is the gutter's lowest row, and the content ends above
      // its top row.
      I.bottom = p.y - p.lines;
      if (p.run == p.length) {
        I.right = O.right = c;
        Match();
        return true;
      }
      // The height from the row gutter's top row up to b: with b 0, r0 50, p.y 49 and 5 lines, the
      // probe starts at row 45 and L is 46.
      const SInt32 L = r0 - y5 + p.y - p.lines + 1;
      if (!Run(Probe(x5 + p.run - 1, p.y - p.lines + 1, L, L, p.run - M - 1, 0x1B))) continue;
      O.right = p.x;
      I.right = p.x - p.lines;
      if (I.right - I.left + 1 < M) continue;
      if (p.count > p.lines) Match();
      return true;
    }
  }

  // Row gutters scanned from the top-left, each closed by column gutters.
  bool RowsFromTop() {
    SInt32 X = a, Y = b + 1;
    for (;;) {
      if (Y >= d - M) return false;
      // The start is kept because X and Y move on before the result is used: past the run just
      // read, or to the next row when it ends near the right edge.
      const SInt32 X0 = X, Y0 = Y;
      const bool found = Run(Probe(X, Y, c - X + 1, M + 1, d - Y - M + 1, 0x04));
      if (X0 + p.run > c - M) {
        ++Y;
        X = a;
      } else {
        X += p.run;
      }
      if (!found) continue;
      O.top = Y0;
      I.top = Y0 + p.lines;
      const bool spans = p.run == p.length;
      const SInt32 r = p.run, n = p.lines;
      // Background reaches down to row d - M, so the area is extended to d with empty content.
      if (n == p.count) {
        O.left = X0;
        O.bottom = d;
        O.right = X0 + r - 1;
        I.left = I.right;
        return true;
      }
      const SInt32 below = Y0 + n - 1, length = d - below + 1;
      // The region's own left edge bounds the content here, so only a right gutter and, if that
      // stops short of d, a bottom gutter are needed.
      if (X0 == a) {
        I.left = O.left = a;
        if (!Run(Probe(X0 + r - 1, below, length, M + 1, r - M, 0x1D))) continue;
        O.right = p.x;
        I.right = p.x - p.lines;
        if (I.right - a < M) {
          I.left = I.right;
          O.bottom = O.top + p.run - 1;
          return true;
        }
        if (p.run == p.length) {
          I.bottom = O.bottom = d;
          if (type == 1) {
            Overflow();
            I.right = I.left;
          }
          return true;
        }
        const SInt32 L = (p.x - p.lines + 1) - a + 1;
        if (!Run(Probe(p.x - p.lines + 1, p.y + p.run - 1, L, L - M, p.run - M, 0x1A))) continue;
        O.bottom = p.y;
        I.bottom = p.y - p.lines;
        if (I.bottom - I.top + 1 < M) continue;
        return true;
      }
      const SInt32 g = X0, s = r - M;
      if (!Run(Probe(X0, below, length, M + 1, r - M, 0x15))) continue;
      O.left = p.x;
      I.left = p.x + p.lines;
      if (I.left >= g + s) {
        // This is the top gutter's last column: with g 100, r 60 and M 10, s is 50 and the result
        // 159.
        O.right = g + s + M - 1;
        O.bottom = O.top + p.run - 1;
        I.right = I.left;
        return true;
      }
      if (p.run == p.length) {
        I.bottom = O.bottom = d;
        if (spans) {
          I.right = O.right = c;
          if (type == 1) {
            Overflow();
            I.right = I.left;
          }
          return true;
        }
        // Measures from the left gutter to the top gutter's right end: with g 100, r 60, M 10 and
        // p.x 105, s2 is 55 and the probe starts at column 159.
        const SInt32 s2 = s + g - p.x + M, len = p.length;
        if (!Run(Probe(p.x + s2 - 1, p.y, len, len - M, s2 - p.lines + 1, 0x1D))) continue;
        O.right = p.x;
        I.right = p.x - p.lines;
        if (I.right - I.left + 1 < M) continue;
        if (type == 1 && d < Ctx().TotalRect.bottom) {
          Overflow();
          I.left = I.right;
        }
        return true;
      }
      const SInt32 x9 = p.x + p.lines - 1, y9 = p.y + p.run - 1, s9 = p.run - M;
      if (!Run(Probe(x9, y9, s + g - x9, M + 1, s9, 0x1C))) continue;
      O.bottom = p.y;
      I.bottom = p.y - p.lines;
      if (I.bottom - I.top + 1 < M) continue;
      if (spans && p.run == p.length) {
        I.right = O.right = c;
        return true;
      }
      const SInt32 L = s9 + (p.y - p.lines + 1) - y9;
      if (!Run(Probe(x9 + p.run - 1, p.y - p.lines + 1, L, L - M, p.run - M - 1, 0x1B))) continue;
      O.right = p.x;
      I.right = p.x - p.lines;
      if (I.right - I.left + 1 < M) continue;
      return true;
    }
  }
};

}  // namespace

// Tries full gutters before partial ones. It also returns 1 when only background was split off;
// the area then tells SearchBlock what to leave out.
SInt32 FindRect(SInt16 type, BlockList* overflow, LONGRECT* area, LONGRECT* content, SInt32 a,
                SInt32 b, SInt32 c, SInt32 d, const IMAGEBUF* image) {
  // Until a strategy says otherwise the area is the region and the content empty.
  *area = LONGRECT{a, b, c, d};
  *content = LONGRECT{a, b, a, b};
  RectSearch s{type, overflow, *area, *content, a, b, c, d, c - a + 1, d - b + 1,
               Ctx().ADC_MIN_DIM, image};
  if (s.RowGutter() || s.ColumnGutter() || s.ColumnsFromLeft()) return 1;
  *area = LONGRECT{a, b, c, d};
  *content = LONGRECT{a, b, a, b};
  // ColumnsFromLeft writes to both rectangles even when it fails, hence the reset before this last
  // strategy.
  return s.RowsFromTop() ? 1 : 0;
}

}  // namespace imagetype
