// SPDX-License-Identifier: GPL-3.0-or-later
// Curve points to tables: the point-list walk, the natural cubic spline and
// the per-depth table fill.
#include <pixelmill/CurveTables.h>
#include <pixelmill/GammaTables.h>

#include "ToneTables.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::tone;

// Points a list holds; never reads past the 32nd point.
int PointCount(const UPOINT* list) {
  int n = 1;
  while (n < kMaxCurvePoints && list[n].input > list[n - 1].input) ++n;
  return n;
}

// The same-depth members serve only tables of their own depth; the 8 member
// writes bytes for any entry count.
template <int kOutBits>
bool TakesEntryCount(SInt32 entries) {
  if constexpr (kOutBits == 8) return ShapeIndex(entries, 1) >= 0;
  return entries == SInt32(1) << kOutBits;
}

template <int kOutBits>
SInt32 FillCurve(SInt32 entries, SInt16 mode, const double* x, const double* y, const double* h,
                 const double* M, SInt16 n, void* table) {
  using T = Entry<kOutBits>;
  constexpr SInt32 kMax = (SInt32(1) << kOutBits) - 1;
  if (!x || !y || !h || !M || !table || n < 0 || n >= kMaxCurvePoints) return 0;
  if (!TakesEntryCount<kOutBits>(entries)) return 0;

  // Positions run e / entries, so entries from 1 on stay one level below
  // kMax. The 10- and 12-bit tables keep their historical decimal constants.
  double step = 1.0 / entries;
  double cap = 1.0 - step;
  if constexpr (kOutBits == 10) {
    step = 0.000976563;
    cap = 0.999023438;
  } else if constexpr (kOutBits == 12) {
    cap = 0.9997558594;
  }

  PutEntry<T>(table, 0, ClampTo<SInt32>(Trunc32(y[0] * kMax), 0, kMax));
  // Position, place in the interval and straight value advance by addition;
  // the accumulated rounding is part of the table.
  double p = 0, t = 0, dt = 0, s = 0, ds = 0;
  int k = 0, entered = -1;
  for (SInt32 e = 1; e < entries; ++e) {
    p += step;
    while (k < n && x[k + 1] < p) ++k;
    double v;
    if (k == n) {
      v = y[n];  // past the last point
    } else {
      if (k != entered) {
        entered = k;
        t = (p - x[k]) / h[k];
        dt = step / h[k];
        s = y[k] + (y[k + 1] - y[k]) * t;
        ds = dt * (y[k + 1] - y[k]);
      } else {
        t += dt;
        s += ds;
      }
      v = s;
      if (mode == kCurveSmooth) v += getBezierValue(SInt16(k), t, y, h, M);
    }
    if (v < 0) v = 0;
    if (v > cap) v = cap;
    PutEntry<T>(table, e, Trunc32(v * kMax));
  }
  return 1;
}

template <int kOutBits>
SInt32 CurveFromList(SInt32 entries, SInt16 mode, const UPOINT* list, void* table) {
  if (!list || !table || !TakesEntryCount<kOutBits>(entries)) return 0;
  if (linear_array(list)) {
    SetLutLinear(UInt32(entries), kOutBits == 8 ? 1 : 2, table);
    return 1;
  }
  double x[kMaxCurvePoints], y[kMaxCurvePoints], h[kMaxCurvePoints], M[kMaxCurvePoints];
  const int points = PointCount(list);
  for (int k = 0; k < points; ++k) {
    x[k] = list[k].input / 65535.0;
    y[k] = list[k].output / 65535.0;
  }
  // The second derivatives are solved whatever the mode; a straight-mode
  // fill just does not use them.
  get2ndDy(kCurveSmooth, x, y, h, M, SInt16(points - 1));
  return FillCurve<kOutBits>(entries, mode, x, y, h, M, SInt16(points - 1), table);
}

}  // namespace

SInt32 IP2_IPPts2Lut(SInt16 mode, SInt16 flags, const UPOINT* list1, const UPOINT* list2,
                     const UPOINT* list3, const UPOINT* list4, LUT* lut) {
  using Member = SInt32 (*)(SInt32, SInt16, const UPOINT*, void*);
  // Tables with 8-bit outputs all go through the 8 member.
  static constexpr Member kMembers[9] = {
      Pts2CurveLut8Do2nd,  Pts2CurveLut8Do2nd,  Pts2CurveLut10Do2nd,
      Pts2CurveLut8Do2nd,  Pts2CurveLut12Do2nd, Pts2CurveLut8Do2nd,
      Pts2CurveLut14Do2nd, Pts2CurveLut8Do2nd,  Pts2CurveLut16Do2nd,
  };
  if (!lut) return 0;
  const int shape = ShapeIndex(lut->entries, lut->outBytes);
  if (shape < 0) return 0;
  const UPOINT* lists[4] = {list1, list2, list3, list4};
  for (int c = 0; c < 4; ++c)
    if (Serves(flags, *lut, c) && !lists[c]) return 0;

  SInt32 result = 1;
  for (int c = 0; c < 4; ++c)
    if (Serves(flags, *lut, c))
      result &= kMembers[shape](lut->entries, mode, lists[c], lut->tables[c]);
  return result;
}

SInt32 IPPts2Lut(SInt16 mode, SInt16 flags, const UPOINT* list1, const UPOINT* list2,
                 const UPOINT* list3, LUT* lut) {
  return IP2_IPPts2Lut(mode, SInt16(flags & ~kLutChannel4), list1, list2, list3, nullptr, lut);
}

SInt32 Pts2CurveLut8Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table) {
  return CurveFromList<8>(entries, mode, list, table);
}
SInt32 Pts2CurveLut10Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table) {
  return CurveFromList<10>(entries, mode, list, table);
}
SInt32 Pts2CurveLut12Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table) {
  return CurveFromList<12>(entries, mode, list, table);
}
SInt32 Pts2CurveLut14Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table) {
  return CurveFromList<14>(entries, mode, list, table);
}
SInt32 Pts2CurveLut16Do2nd(SInt32 entries, SInt16 mode, const UPOINT* list, void* table) {
  return CurveFromList<16>(entries, mode, list, table);
}

SInt32 Pts2CurveLut8(SInt32 entries, SInt16 mode, const double* x, const double* y, const double* h,
                     const double* M, SInt16 n, void* table) {
  return FillCurve<8>(entries, mode, x, y, h, M, n, table);
}
SInt32 Pts2CurveLut10(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table) {
  return FillCurve<10>(entries, mode, x, y, h, M, n, table);
}
SInt32 Pts2CurveLut12(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table) {
  return FillCurve<12>(entries, mode, x, y, h, M, n, table);
}
SInt32 Pts2CurveLut14(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table) {
  return FillCurve<14>(entries, mode, x, y, h, M, n, table);
}
SInt32 Pts2CurveLut16(SInt32 entries, SInt16 mode, const double* x, const double* y,
                      const double* h, const double* M, SInt16 n, void* table) {
  return FillCurve<16>(entries, mode, x, y, h, M, n, table);
}

SInt16 linear_array(const UPOINT* list) {
  if (!list || list[0].input != 0) return 1;
  const int n = PointCount(list);
  for (int k = 0; k < n; ++k)
    if (list[k].input != list[k].output) return 0;
  return 1;
}

void get2ndDy(SInt16 mode, const double* x, const double* y, double* h, double* M, SInt16 n) {
  if (n < 0 || n >= kMaxCurvePoints) return;
  for (int i = 0; i < n; ++i) h[i] = x[i + 1] - x[i];
  if (mode == kCurveStraight) return;

  // Tridiagonal system of the natural spline (M = 0 at both ends): d is the
  // diagonal, h the off-diagonals, r the right-hand side.
  double d[kMaxCurvePoints], r[kMaxCurvePoints];
  for (int i = 1; i < n; ++i) {
    d[i] = 2 * (x[i + 1] - x[i - 1]);
    r[i] = 6 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
  }
  M[0] = 0;
  M[n] = 0;
  for (int i = 1; i <= n - 2; ++i) {
    r[i + 1] = r[i + 1] - r[i] * h[i] / d[i];
    d[i + 1] = d[i + 1] - h[i] * h[i] / d[i];
  }
  for (int i = n - 1; i >= 1; --i) M[i] = (r[i] - h[i] * M[i + 1]) / d[i];
}

double getBezierValue(SInt16 i, double t, const double*, const double* h, const double* M) {
  return ((M[i + 1] - M[i]) * t + M[i + 1] + 2 * M[i]) / 6 * (h[i] * h[i] * t * (t - 1));
}
