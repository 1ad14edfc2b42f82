// SPDX-License-Identifier: GPL-3.0-or-later
// Shared machinery of the tone-table builders: the nine table shapes and the
// index every family's member table is laid out by, entry access, the
// conversions all builders share, and the line-table front that brightness,
// contrast and exposure run through.
#pragma once

#include <pixelmill/Lut.h>

#include <cmath>
#include <type_traits>

#include "PixelAccess.h"

namespace pixelmill::tone {

// Bits of a table's input samples (set by its entry count) and of its
// outputs: 8 for outBytes 1 and for every 256-entry table, otherwise as wide
// as the input.
struct TableShape {
  int inBits;
  int outBits;
};

// Every family keeps its nine per-shape members in this order.
inline constexpr TableShape kShapes[9] = {{8, 8},  {10, 8},  {10, 10}, {12, 8}, {12, 12},
                                          {14, 8}, {14, 14}, {16, 8},  {16, 16}};

// Index into kShapes, or -1 for an entry count the system does not use.
constexpr int ShapeIndex(SInt32 entries, SInt16 outBytes) {
  const int wide = outBytes == 1 ? 0 : 1;
  switch (entries) {
    case 256:
      return 0;
    case 1024:
      return 1 + wide;
    case 4096:
      return 3 + wide;
    case 16384:
      return 5 + wide;
    case 65536:
      return 7 + wide;
    default:
      return -1;
  }
}

constexpr SInt32 OutputMax(const TableShape& s) { return (SInt32(1) << s.outBits) - 1; }

// True when flag bit `channel` (0 to 3) is set and that table exists.
inline bool Serves(SInt16 flags, const LUT& lut, int channel) {
  return ((flags >> channel) & 1) && lut.tables[channel];
}

// Entries are bytes for 8-bit outputs and host-order 16-bit words otherwise.
template <int kOutBits>
using Entry = std::conditional_t<(kOutBits > 8), UInt16, UInt8>;

template <class T>
inline void* EntryAt(void* table, SInt32 i) {
  return static_cast<unsigned char*>(table) + Size(i) * Size(sizeof(T));
}
template <class T>
inline SInt32 GetEntry(const void* table, SInt32 i) {
  return Load<T>(static_cast<const unsigned char*>(table) + Size(i) * Size(sizeof(T)));
}
// Callers limit v to the entry's range first: the builders clamp in 32 bits
// and only then narrow, so no setting can wrap a level round to 0.
template <class T>
inline void PutEntry(void* table, SInt32 i, SInt32 v) {
  Store<T>(EntryAt<T>(table, i), T(v));
}

// Truncation toward zero into 32 bits. Values beyond the range saturate and
// NaN gives 0, where a plain conversion would be undefined.
inline SInt32 Trunc32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return SInt32(-2147483647 - 1);
  return SInt32(v);
}

// The power rule of the gamma tables and the midtone segments, before
// truncation: (i / count)^exponent × range + 0.5, exponent being 100 / gamma.
inline double PowerLevel(SInt32 i, double count, double exponent, double range) {
  return std::pow(i / count, exponent) * range + 0.5;
}

// Line parameters of one setting (brightness, contrast or exposure) for one
// input depth, in units of that depth's scale.
using LineParams = void (*)(SInt16 value, double* slope, double* intercept);

// Writes straight-line tables for channels 1 to 3 (flag bit 8 is ignored):
// `params` holds the parameter functions for input depths 8, 10, 12, 14 and
// 16 bits. 1, or 0 (nothing written) for a null record or another entry count.
SInt32 BuildLineTables(const SInt16 (&values)[3], SInt16 flags, LUT* lut,
                       const LineParams (&params)[5]);

// The product recurrence that stands in for the power function on 8-bit
// levels: `last` is the top entry of a segment of high - low + 1 entries that
// runs down from `high` to `low`. Writes nothing for a gamma of 0 or below
// or when high is below low.
void Gamma2Lut8to8Double(SInt16 gamma, UInt8 high, UInt8 low, UInt8* last);

}  // namespace pixelmill::tone
