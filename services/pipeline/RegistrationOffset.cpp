// SPDX-License-Identifier: GPL-3.0-or-later
// Registration offset of the infrared pass: a probe for the window of
// columns to measure, a row profile of mean green, red and blue over it,
// the search for the end of a steep fall, and the refinement between the
// two samples. Ratios are compared by cross-multiplication.
#include <servicore/RegistrationOffset.h>

#include <devicecodes/ModelCodes.h>

#include <toolbox/Endian.h>

#include <algorithm>
#include <cstdlib>

namespace {

// One sample: its rows, with samples read as 8-bit brightness.
struct Sample {
  UInt8* bytes;
  SInt32 rows;
  SInt32 rowBytes;
  bool wide;  // 16-bit samples

  SInt32 pixels() const { return rowBytes / (wide ? 6 : 3); }
  // Channel c (0 red, 1 green, 2 blue) of a pixel, at full precision.
  SInt32 value(SInt32 row, SInt32 col, int c) const {
    const UInt8* p = bytes + std::size_t(row) * std::size_t(rowBytes) + std::size_t(col) * (wide ? 6 : 3);
    return wide ? SInt32(be::Get16(p + 2 * c)) : SInt32(p[c]);
  }
  // The 8-bit brightness used for comparisons (the high byte when wide).
  SInt32 level(SInt32 row, SInt32 col, int c) const { return wide ? value(row, col, c) >> 8 : value(row, col, c); }
};

struct Derived {
  SInt32 b, o, W, t, r, L;
};

Derived Derive(const RegistrationScan& s, SInt32 pixels) {
  const SInt32 f = s.resolution;
  const bool film = s.material != 0 && IsW67Model(s.modelCode);
  Derived d{};
  d.b = film ? std::max<SInt32>(0, pixels / 2 - f * 100 / 600) : f * 16 / 600;
  d.o = f * 32 / 600;
  d.W = film ? f * 150 / 1200 : f * 180 / 1200;
  d.t = f * 10 / 600;
  d.r = f * 18 / 1200;
  d.L = film ? f * 4 / 600 : f * 50 / 600;
  return d;
}

// The columns measured: from `first`, `width` of them, without [skipFrom, skipTo).
struct Window {
  SInt32 first = 0, width = 0, skipFrom = 0, skipTo = 0;
};

// The probe walk (step 2); false gives -99.
bool FindWindow(const Sample& s, const Derived& d, Window* w) {
  SInt32 b = d.b;
  bool confirmed = false;
  const SInt32 pixels = s.pixels();
  for (SInt32 i = 1;; ++i) {
    const SInt32 y = d.r * i;
    if (y < 0 || y >= s.rows) return false;
    SInt32 u = -1, e = -1;
    // Both pixels of a pair must lie inside the row.
    for (SInt32 k = 0; k < d.o + d.W && b + k + 1 < pixels; ++k) {
      const SInt32 a = s.level(y, b + k, 1), c = s.level(y, b + k + 1, 1);
      if (u < 0) {
        if (a > 180 && c > 180) u = k;
      } else if (a <= 99 && c <= 99) {
        e = k;
        break;
      }
    }
    if (u >= 0 && e < 0) {
      if (i > s.rows / 18 - 3) return false;
      continue;
    }
    if (!confirmed) {
      confirmed = true;
      continue;
    }
    if (u < 0) {
      *w = Window{b + d.t, d.o, 0, 0};
    } else {
      u = std::max<SInt32>(0, u - d.t);
      const SInt32 n = d.o + d.W;
      *w = Window{b, n, u, std::min(u + d.W, n)};
    }
    // A window that starts beyond the row measures nothing.
    return w->first < pixels;
  }
}

struct Means {
  SInt32 g, r, b;
};

Means RowMeans(const Sample& s, SInt32 row, const Window& w) {
  SInt64 sum[3] = {};
  SInt32 count = 0;
  for (SInt32 k = 0; k < w.width; ++k) {
    const SInt32 col = w.first + k;
    if (col >= s.pixels()) break;
    if (k >= w.skipFrom && k < w.skipTo) continue;
    for (int c = 0; c < 3; ++c) sum[c] += s.value(row, col, c);
    ++count;
  }
  if (count == 0) return Means{0, 0, 0};
  const SInt32 scale = s.wide ? 256 : 1;
  return Means{SInt32(sum[1] / count / scale), SInt32(sum[0] / count / scale), SInt32(sum[2] / count / scale)};
}

struct Edge {
  bool found = false;
  SInt32 row = 0;
  SInt32 D = 0, C = 0, d = 0;
};

// The edge search over the rows (step 4). `D` carries over from the first
// sample to the second; A and L matter for the second only.
Edge SearchEdge(const Sample& s, const Window& w, const RegistrationScan& scan, bool second, SInt32 T1, SInt32 T2,
                SInt32 A, SInt32 L, SInt32* D) {
  Edge edge;
  SInt32 P = -1, C = -1;
  bool falling = false, candidate = false;
  auto reset = [&] { P = -1, C = -1, falling = false, candidate = false; };
  auto record = [&](SInt32 row, SInt32 d) { edge = Edge{true, row, *D, C, d}; };
  for (SInt32 j = 0; j < s.rows; ++j) {
    const Means m = RowMeans(s, j, w);
    const SInt32 G = m.g;
    SInt32 d = P - G;
    if (P == -1) {
      P = G;
      continue;
    }
    if (d <= -2 && (!falling || C < 0)) {
      reset();
      continue;
    }
    if (C == -1) {
      C = d;
      P = G;
      continue;
    }
    if (!IsEdgeModel(scan.modelCode) && G < 10 && m.r < 10 && m.b < 10) {
      record(falling && candidate ? j - 2 : j, d);
      return edge;
    }
    if (candidate) {
      const SInt32 before = *D - C, now = C - d;
      // (D - C) / (C - d) < 1.5, with C - d positive, as 2(D - C) < 3(C - d).
      if (before <= now || (now > 0 && 2 * before < 3 * now)) {
        candidate = false;
      } else {
        bool searchOn = true;
        if (second && std::abs(j - 2 - A) >= L) {
          if (j - 2 >= A) return Edge{};
          reset();
          searchOn = false;
        }
        if (searchOn) {
          record(j - 2, d);
          if (G > T1) {
            reset();
          } else if (IsEdgeModel(scan.modelCode)) {
            return edge;
          } else {
            const SInt32 M = std::max({G, m.r, m.b}), mn = std::min({G, m.r, m.b});
            if (M > T1 || M - mn > T2) {
              candidate = false;
              falling = true;
            } else {
              return edge;
            }
          }
        }
      }
    }
    d = P - G;
    if (falling) {
      if (C < d) {
        C = d;
      } else {
        candidate = true;
        *D = C;
        C = d;
      }
    } else {
      if (C < d && d + C > 30) falling = true;
      C = d;
    }
    P = G;
  }
  return edge;
}

void Invert(UInt8* bytes, SInt32 rows, SInt32 rowBytes, bool wide) {
  const std::size_t n = std::size_t(rows) * std::size_t(rowBytes);
  if (!wide) {
    for (std::size_t i = 0; i < n; ++i) bytes[i] = UInt8(255 - bytes[i]);
    return;
  }
  for (std::size_t i = 0; i + 1 < n; i += 2) be::Put16(bytes + i, UInt16(0xFFFF - be::Get16(bytes + i)));
}

}  // namespace

SInt32 GetRegistrationOffset_ASFICE(UInt8* first, UInt8* second, SInt32 rows, SInt32 rowBytes, SInt16 depth,
                                    const RegistrationScan& scan) {
  if (!first || !second || rows <= 0 || rowBytes <= 0) return kNoRegistrationEdge;
  const bool wide = depth > 24;
  const bool film = scan.material != 0 && IsW67Model(scan.modelCode);
  if (film) {
    Invert(first, rows, rowBytes, wide);
    Invert(second, rows, rowBytes, wide);
  }
  const Sample visible{first, rows, rowBytes, wide}, infrared{second, rows, rowBytes, wide};
  const Derived d = Derive(scan, visible.pixels());
  SInt32 D = 0;
  Window w;
  if (!FindWindow(visible, d, &w)) return kNoRegistrationEdge;
  const Edge v = SearchEdge(visible, w, scan, false, 80, 50, 0, 0, &D);
  if (!v.found) return kNoRegistrationEdge;
  if (!FindWindow(infrared, d, &w)) return kNoRegistrationEdge;
  const Edge i = SearchEdge(infrared, w, scan, true, film ? 175 : 80, 30, v.row, d.L, &D);
  if (!i.found) return kNoRegistrationEdge;
  SInt32 A = v.row, J = i.row;
  const bool apart = std::abs(std::abs(i.C) - std::abs(v.C)) + std::abs(std::abs(i.d) - std::abs(v.d)) >= 10;
  // |Di| / |Dv| > 1.7 as 10|Di| > 17|Dv|, and the other way round.
  if (std::abs(i.D) > std::abs(v.D)) {
    if (10 * std::abs(i.D) > 17 * std::abs(v.D) || apart) ++J;
  } else if (10 * std::abs(v.D) > 17 * std::abs(i.D) || apart) {
    ++A;
  }
  return J - A;
}
