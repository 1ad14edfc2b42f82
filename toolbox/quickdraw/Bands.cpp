// SPDX-License-Identifier: GPL-3.0-or-later
// Band sets: boolean operations, shape scan conversion, and the layout of
// region handles.

#include "Bands.h"

#include <toolbox/Memory.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace qd {

namespace {

// Regions keep 16-bit coordinates; this range leaves room for the half-open
// right and bottom edges.
constexpr int kMinCoord = -32767;
constexpr int kMaxCoord = 32767;

bool Apply(Bands::Op op, bool a, bool b) {
  switch (op) {
    case Bands::Op::kUnion: return a || b;
    case Bands::Op::kSect: return a && b;
    case Bands::Op::kDiff: return a && !b;
    case Bands::Op::kXor: return a != b;
  }
  return false;
}

// Appends to out the boundaries of the rows a op b.
void CombineSpans(std::span<const int> a, std::span<const int> b, Bands::Op op, std::vector<int>& out) {
  std::size_t i = 0, j = 0;
  bool inA = false, inB = false, inOut = false;
  while (i < a.size() || j < b.size()) {
    int x = (j >= b.size() || (i < a.size() && a[i] < b[j])) ? a[i] : b[j];
    while (i < a.size() && a[i] == x) inA = !inA, ++i;
    while (j < b.size() && b[j] == x) inB = !inB, ++j;
    bool now = Apply(op, inA, inB);
    if (now != inOut) {
      out.push_back(x);
      inOut = now;
    }
  }
}

}  // namespace

Bands::Bands(const Rect& r) {
  if (r.left < r.right && r.top < r.bottom) {
    xs_ = {r.left, r.right};
    rows_.push_back({r.top, r.bottom, 0, 2});
  }
}

Band Bands::BandAt(std::size_t i) const { return {rows_[i].top, rows_[i].bottom, Xs(rows_[i])}; }

Rect Bands::Bounds() const {
  if (rows_.empty()) return Rect{0, 0, 0, 0};
  int left = xs_.front(), right = xs_.back();
  for (const Row& r : rows_) {
    left = std::min(left, xs_[r.first]);
    right = std::max(right, xs_[r.end - 1]);
  }
  return Rect{SInt16(rows_.front().top), SInt16(left), SInt16(rows_.back().bottom), SInt16(right)};
}

bool Bands::Contains(int x, int y) const {
  auto it = std::upper_bound(rows_.begin(), rows_.end(), y, [](int v, const Row& r) { return v < r.bottom; });
  if (it == rows_.end() || y < it->top) return false;
  // Inside when an odd number of boundaries lie at or left of x.
  const auto xs = Xs(*it);
  auto n = std::upper_bound(xs.begin(), xs.end(), x) - xs.begin();
  return (n & 1) != 0;
}

void Bands::Offset(int dh, int dv) {
  for (Row& r : rows_) {
    r.top += dv;
    r.bottom += dv;
  }
  for (int& x : xs_) x += dh;
}

void Bands::Append(int top, int bottom, std::span<const int> xs) {
  xs_.insert(xs_.end(), xs.begin(), xs.end());
  CloseBand(top, bottom);
}

void Bands::AddSpan(int x0, int x1) {
  if (x0 >= x1) return;
  if (xs_.size() > OpenFirst() && x0 <= xs_.back()) {
    xs_.back() = std::max(xs_.back(), x1);
  } else {
    xs_.push_back(x0);
    xs_.push_back(x1);
  }
}

void Bands::CloseBand(int top, int bottom) {
  const std::size_t first = OpenFirst();
  if (xs_.size() == first || top >= bottom) {
    xs_.resize(first);
    return;
  }
  if (!rows_.empty()) {
    Row& last = rows_.back();
    const auto lastXs = Xs(last);
    if (last.bottom == top && std::equal(lastXs.begin(), lastXs.end(), xs_.begin() + long(first), xs_.end())) {
      last.bottom = bottom;
      xs_.resize(first);
      return;
    }
  }
  rows_.push_back({top, bottom, first, xs_.size()});
}

Bands Bands::Combine(const Bands& a, const Bands& b, Op op, int bShift) {
  Bands out;
  out.rows_.reserve(a.rows_.size() + b.rows_.size());
  out.xs_.reserve(a.xs_.size() + b.xs_.size());
  // Past the last band of a (of either for an intersection) nothing is left.
  const auto more = [&](std::size_t ia, std::size_t ib) {
    const bool inA = ia < a.rows_.size(), inB = ib < b.rows_.size();
    return op == Op::kSect ? inA && inB : op == Op::kDiff ? inA : inA || inB;
  };
  std::size_t ia = 0, ib = 0;
  if (!more(ia, ib)) return out;
  int y = std::min(a.empty() ? INT_MAX : a.rows_[0].top, b.empty() ? INT_MAX : b.rows_[0].top + bShift);
  while (more(ia, ib)) {
    // Up to the next edge of either set, both keep the spans they have at y.
    int next = INT_MAX;
    const auto spansAt = [&](const Bands& set, std::size_t i, int shift) {
      if (i == set.rows_.size()) return std::span<const int>();
      const Row& r = set.rows_[i];
      if (r.top + shift > y) {
        next = std::min(next, r.top + shift);
        return std::span<const int>();
      }
      next = std::min(next, r.bottom + shift);
      return set.Xs(r);
    };
    const auto sa = spansAt(a, ia, 0), sb = spansAt(b, ib, bShift);
    CombineSpans(sa, sb, op, out.xs_);
    out.CloseBand(y, next);
    y = next;
    if (ia < a.rows_.size() && a.rows_[ia].bottom <= y) ++ia;
    if (ib < b.rows_.size() && b.rows_[ib].bottom + bShift <= y) ++ib;
  }
  return out;
}

Bands Bands::Inset(int dh, int dv) const {
  // Columns: each span shrinks or grows on both sides; grown spans may merge,
  // and vertically adjacent bands may now match, which CloseBand merges.
  Bands v;
  for (const Row& r : rows_) {
    const auto xs = Xs(r);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) v.AddSpan(xs[i] + dh, xs[i + 1] - dh);
    v.CloseBand(r.top, r.bottom);
  }
  // Rows: erosion (dilation) by [-n, n] rows is n steps of one row each way.
  const Op op = dv > 0 ? Op::kSect : Op::kUnion;
  for (int i = 0; i < std::abs(dv) && !v.empty(); ++i) v = Combine(Combine(v, v, op, -1), v, op, 1);
  return v;
}

void SpanCollector::Add(int y, int x0, int x1) {
  if (x0 < x1) spans_.push_back({y, x0, x1});
}

Bands SpanCollector::Build() {
  std::sort(spans_.begin(), spans_.end());
  Bands out;
  for (std::size_t i = 0; i < spans_.size();) {
    const int y = spans_[i].y;
    for (; i < spans_.size() && spans_[i].y == y; ++i) out.AddSpan(spans_[i].x0, spans_[i].x1);
    out.CloseBand(y, y + 1);
  }
  return out;
}

Bands RoundRectBands(const Rect& r, int ovalWidth, int ovalHeight) {
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return Bands();
  int ow = std::clamp(ovalWidth, 0, w), oh = std::clamp(ovalHeight, 0, h);
  if (ow == 0 || oh == 0) return Bands(r);
  // Row e of the corner ellipse (counted from its top) loses `trim` pixels on
  // each side; rows are mirrored top to bottom so the shape is symmetric.
  const double a = ow / 2.0, b = oh / 2.0;
  auto trim = [&](int e) {
    double dy = (e + 0.5) - b;
    double t = 1.0 - (dy / b) * (dy / b);
    double dx = a * std::sqrt(t > 0 ? t : 0.0);
    return int(std::floor(a - dx + 0.5));
  };
  Bands out;
  for (int i = 0; i < h; ++i) {
    int e = std::min(i, h - 1 - i);
    int k = e < (oh + 1) / 2 ? trim(e) : 0;
    out.AddSpan(r.left + k, r.right - k);
    out.CloseBand(r.top + i, r.top + i + 1);
  }
  return out;
}

Bands OvalBands(const Rect& r) { return RoundRectBands(r, r.right - r.left, r.bottom - r.top); }

Bands FrameRectBands(const Rect& r, int pw, int ph) {
  Bands outer(r);
  Rect inner{SInt16(r.top + ph), SInt16(r.left + pw), SInt16(r.bottom - ph), SInt16(r.right - pw)};
  return Bands::Combine(outer, Bands(inner), Bands::Op::kDiff);
}

Bands FrameRoundRectBands(const Rect& r, int ovalWidth, int ovalHeight, int pw, int ph) {
  Rect inner{SInt16(r.top + ph), SInt16(r.left + pw), SInt16(r.bottom - ph), SInt16(r.right - pw)};
  return Bands::Combine(RoundRectBands(r, ovalWidth, ovalHeight),
                        RoundRectBands(inner, ovalWidth - 2 * pw, ovalHeight - 2 * ph), Bands::Op::kDiff);
}

Bands FrameBands(const Bands& area, int pw, int ph) {
  return Bands::Combine(area, area.Inset(pw, ph), Bands::Op::kDiff);
}

Bands LineBands(int h0, int v0, int h1, int v1, int pw, int ph) {
  if (pw <= 0 || ph <= 0) return Bands();
  // Bresenham: the points of one row are contiguous, so each row's pen
  // positions cover one span.
  SpanCollector c;
  int dx = std::abs(h1 - h0), sx = h0 < h1 ? 1 : -1;
  int dy = -std::abs(v1 - v0), sy = v0 < v1 ? 1 : -1;
  int err = dx + dy;
  int x = h0, y = v0, rowMin = h0, rowMax = h0;
  auto flushRow = [&] {
    for (int py = y; py < y + ph; ++py) c.Add(py, rowMin, rowMax + pw);
  };
  while (true) {
    rowMin = std::min(rowMin, x);
    rowMax = std::max(rowMax, x);
    if (x == h1 && y == v1) break;
    int e2 = 2 * err;
    bool stepY = false;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, stepY = true;
    if (stepY) {
      flushRow();
      y += sy;
      rowMin = rowMax = x;
    }
  }
  flushRow();
  return c.Build();
}

// ---- Region handles ----------------------------------------------------
//
// Block layout after the MacRegion header (host-order 16-bit words): for
// each band, top, bottom, the number of boundaries n, then n boundaries.

namespace {

constexpr Size kHeaderSize = sizeof(MacRegion);
static_assert(kHeaderSize == 10);

void PutWord(std::vector<SInt16>& out, int v) { out.push_back(SInt16(v)); }

bool InCoordRange(const Bands& b) {
  bool inside = true;
  for (const Band& band : b.bands()) {
    inside = inside && band.top >= kMinCoord && band.bottom <= kMaxCoord && band.xs.front() >= kMinCoord &&
             band.xs.back() <= kMaxCoord;
  }
  return inside;
}

}  // namespace

bool IsRegion(RgnHandle rgn) {
  return rgn && IsHandleValid(reinterpret_cast<Handle>(rgn)) &&
         GetHandleSize(reinterpret_cast<Handle>(rgn)) >= kHeaderSize;
}

Bands ReadRegion(RgnHandle rgn) {
  if (!IsRegion(rgn)) return Bands();
  Size size = GetHandleSize(reinterpret_cast<Handle>(rgn));
  const MacRegion& head = **rgn;
  if (size == kHeaderSize) return Bands(head.rgnBBox);
  const std::size_t words = std::size_t(size - kHeaderSize) / 2;
  const char* block = reinterpret_cast<const char*>(*rgn) + kHeaderSize;
  const auto word = [block](std::size_t i) {
    SInt16 v;
    std::memcpy(&v, block + 2 * i, 2);
    return v;
  };
  Bands out;
  std::vector<int> xs;
  int lastBottom = INT_MIN;
  std::size_t i = 0;
  while (i + 3 <= words) {
    int top = word(i), bottom = word(i + 1);
    std::size_t n = std::size_t(UInt16(word(i + 2)));
    i += 3;
    if (n > words - i) break;  // a damaged block ends where its data ends
    xs.clear();
    for (std::size_t k = 0; k < n; ++k) xs.push_back(word(i + k));
    i += n;
    if (n % 2 != 0 || !std::is_sorted(xs.begin(), xs.end())) break;
    if (top < lastBottom) break;
    out.Append(top, bottom, xs);
    if (!xs.empty() && top < bottom) lastBottom = bottom;  // where the band Append kept ends
  }
  return out;
}

OSErr WriteRegion(RgnHandle rgn, const Bands& bandsIn) {
  if (!IsRegion(rgn)) return nilHandleErr;
  const bool inRange = InCoordRange(bandsIn);
  const Bands clipped = inRange ? Bands() : bandsIn.Sect(Bands(Rect{kMinCoord, kMinCoord, kMaxCoord, kMaxCoord}));
  const Bands& bands = inRange ? bandsIn : clipped;
  std::vector<SInt16> words;
  if (!bands.IsRect()) {
    for (const Band& b : bands.bands()) {
      PutWord(words, b.top);
      PutWord(words, b.bottom);
      PutWord(words, int(b.xs.size()));
      for (int x : b.xs) PutWord(words, x);
    }
  }
  Size size = kHeaderSize + Size(words.size() * 2);
  Handle h = reinterpret_cast<Handle>(rgn);
  if (GetHandleSize(h) != size) {
    SetHandleSize(h, size);
    if (OSErr err = MemError(); err != noErr) return err;
  }
  MacRegion& head = **rgn;
  head.rgnSize = UInt16(std::min<Size>(size, 0x7FFF));
  head.rgnBBox = bands.Bounds();
  if (!words.empty()) std::memcpy(*h + kHeaderSize, words.data(), words.size() * 2);
  return noErr;
}

}  // namespace qd
