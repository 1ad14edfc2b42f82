// SPDX-License-Identifier: GPL-3.0-or-later
// Band sets: boolean operations, shape scan conversion, and the layout of
// region handles.

#include "Bands.h"

#include <toolbox/Memory.h>

#include <algorithm>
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

}  // namespace

Bands::Bands(const Rect& r) {
  if (r.left < r.right && r.top < r.bottom) bands_.push_back({r.top, r.bottom, {r.left, r.right}});
}

Rect Bands::Bounds() const {
  if (bands_.empty()) return Rect{0, 0, 0, 0};
  int left = bands_[0].xs.front(), right = bands_[0].xs.back();
  for (const Band& b : bands_) {
    left = std::min(left, b.xs.front());
    right = std::max(right, b.xs.back());
  }
  return Rect{SInt16(bands_.front().top), SInt16(left), SInt16(bands_.back().bottom), SInt16(right)};
}

bool Bands::Contains(int x, int y) const {
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](int v, const Band& b) { return v < b.bottom; });
  if (it == bands_.end() || y < it->top) return false;
  // Inside when an odd number of boundaries lie at or left of x.
  auto n = std::upper_bound(it->xs.begin(), it->xs.end(), x) - it->xs.begin();
  return (n & 1) != 0;
}

void Bands::Offset(int dh, int dv) {
  for (Band& b : bands_) {
    b.top += dv;
    b.bottom += dv;
    for (int& x : b.xs) x += dh;
  }
}

void Bands::Append(int top, int bottom, const std::vector<int>& xs) {
  if (xs.empty() || top >= bottom) return;
  if (!bands_.empty() && bands_.back().bottom == top && bands_.back().xs == xs) {
    bands_.back().bottom = bottom;
    return;
  }
  bands_.push_back({top, bottom, xs});
}

std::vector<int> CombineSpans(const std::vector<int>& a, const std::vector<int>& b, Bands::Op op) {
  std::vector<int> out;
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
  return out;
}

Bands Bands::Combine(const Bands& a, const Bands& b, Op op) {
  std::vector<int> ys;
  ys.reserve(2 * (a.bands_.size() + b.bands_.size()));
  for (const Band& band : a.bands_) ys.push_back(band.top), ys.push_back(band.bottom);
  for (const Band& band : b.bands_) ys.push_back(band.top), ys.push_back(band.bottom);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  static const std::vector<int> kNone;
  Bands out;
  std::size_t ia = 0, ib = 0;
  for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
    int y0 = ys[k], y1 = ys[k + 1];
    while (ia < a.bands_.size() && a.bands_[ia].bottom <= y0) ++ia;
    while (ib < b.bands_.size() && b.bands_[ib].bottom <= y0) ++ib;
    const auto& sa = (ia < a.bands_.size() && a.bands_[ia].top <= y0) ? a.bands_[ia].xs : kNone;
    const auto& sb = (ib < b.bands_.size() && b.bands_[ib].top <= y0) ? b.bands_[ib].xs : kNone;
    out.Append(y0, y1, CombineSpans(sa, sb, op));
  }
  return out;
}

Bands Bands::Inset(int dh, int dv) const {
  // Columns: each span shrinks or grows on both sides; grown spans may merge.
  Bands h;
  for (const Band& b : bands_) {
    std::vector<int> xs;
    for (std::size_t i = 0; i + 1 < b.xs.size(); i += 2) {
      int x0 = b.xs[i] + dh, x1 = b.xs[i + 1] - dh;
      if (x0 >= x1) continue;
      if (!xs.empty() && x0 <= xs.back()) {
        xs.back() = std::max(xs.back(), x1);
      } else {
        xs.push_back(x0);
        xs.push_back(x1);
      }
    }
    // Vertically adjacent bands may now match; Append merges them.
    h.Append(b.top, b.bottom, xs);
  }
  // Rows: erosion (dilation) by [-n, n] rows is n steps of one row each way.
  Bands v = h;
  int steps = std::abs(dv);
  Op op = dv > 0 ? Op::kSect : Op::kUnion;
  for (int i = 0; i < steps && !v.empty(); ++i) {
    Bands up = v, down = v;
    up.Offset(0, -1);
    down.Offset(0, 1);
    v = Combine(Combine(v, up, op), down, op);
  }
  return v;
}

void SpanCollector::Add(int y, int x0, int x1) {
  if (x0 < x1) rows_[y].emplace_back(x0, x1);
}

void SpanCollector::AddRect(int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) Add(y, left, right);
}

Bands SpanCollector::Build() const {
  Bands out;
  for (const auto& [y, spansIn] : rows_) {
    auto spans = spansIn;
    std::sort(spans.begin(), spans.end());
    std::vector<int> xs;
    for (const auto& [x0, x1] : spans) {
      if (!xs.empty() && x0 <= xs.back()) {
        xs.back() = std::max(xs.back(), x1);
      } else {
        xs.push_back(x0);
        xs.push_back(x1);
      }
    }
    out.Append(y, y + 1, xs);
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
    int x0 = r.left + k, x1 = r.right - k;
    if (x0 < x1) out.Append(r.top + i, r.top + i + 1, {x0, x1});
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

Bands ClipToCoordRange(const Bands& b) {
  bool inside = true;
  for (const Band& band : b.bands()) {
    inside = inside && band.top >= kMinCoord && band.bottom <= kMaxCoord && band.xs.front() >= kMinCoord &&
             band.xs.back() <= kMaxCoord;
  }
  if (inside) return b;
  Bands range;
  range.Append(kMinCoord, kMaxCoord, {kMinCoord, kMaxCoord});
  return b.Sect(range);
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
  std::size_t words = std::size_t(size - kHeaderSize) / 2;
  std::vector<SInt16> data(words);
  if (words) std::memcpy(data.data(), reinterpret_cast<const char*>(*rgn) + kHeaderSize, words * 2);
  Bands out;
  std::size_t i = 0;
  while (i + 3 <= words) {
    int top = data[i], bottom = data[i + 1];
    std::size_t n = std::size_t(UInt16(data[i + 2]));
    i += 3;
    if (n > words - i) break;  // a damaged block ends where its data ends
    std::vector<int> xs(data.begin() + long(i), data.begin() + long(i + n));
    i += n;
    if (n % 2 != 0 || !std::is_sorted(xs.begin(), xs.end())) break;
    if (!out.empty() && top < out.bands().back().bottom) break;
    out.Append(top, bottom, xs);
  }
  return out;
}

OSErr WriteRegion(RgnHandle rgn, const Bands& bandsIn) {
  if (!IsRegion(rgn)) return nilHandleErr;
  Bands bands = ClipToCoordRange(bandsIn);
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
