// SPDX-License-Identifier: GPL-3.0-or-later
// Brightness and contrast tables: the straight-line writers and their
// per-depth parameters, brightness as a gamma, contrast as a curve, and the
// automatic gradation.
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>

#include <algorithm>

#include "ToneTables.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::tone;

// ---- Line parameters per input depth -------------------------------------------
// kHalf is half the input scale, about which a contrast line turns. The
// 14-bit constant has always been 8196, and tables built with it are kept.

void Brightness2AB8(SInt16 x, double* slope, double* intercept) {
  *slope = 1;
  *intercept = double(x * 128) / 100;
}
// Moves the line by x percent of half the scale: at 10 bits, x = 50 adds 256 to every entry before
// the clamp.
template <int kHalf>
void Brightness2AB(SInt16 x, double* slope, double* intercept) {
  *slope = 1;
  *intercept = x / 100.0 * kHalf;
}
constexpr LineParams Brightness2AB10 = Brightness2AB<512>;
constexpr LineParams Brightness2AB12 = Brightness2AB<2048>;
constexpr LineParams Brightness2AB14 = Brightness2AB<8196>;
constexpr LineParams Brightness2AB16 = Brightness2AB<32768>;

// A contrast line's slope is an exposure's.
void Contrast2AB8(SInt16 x, double* slope, double* intercept) {
  // Only the slope is kept from this call; the intercept is overwritten next, so the order
  // matters. That product is narrowed to 16 bits, which keeps its value for x from -255 to 256. An
  // x of 50 gives -64.
  Exposure2AB(x, slope, intercept);
  *intercept = SInt16(x * -128) / 100.0;
}
template <int kHalf>
void Contrast2AB(SInt16 x, double* slope, double* intercept) {
  // Called first because it also sets an intercept, which the next line replaces: at 12 bits, x =
  // 50 gives -1024.
  Exposure2AB(x, slope, intercept);
  *intercept = x / 100.0 * -kHalf;
}
constexpr LineParams Contrast2AB10 = Contrast2AB<512>;
constexpr LineParams Contrast2AB12 = Contrast2AB<2048>;
constexpr LineParams Contrast2AB14 = Contrast2AB<8196>;
constexpr LineParams Contrast2AB16 = Contrast2AB<32768>;

// ---- Line writers ---------------------------------------------------------------------
// Entry i = intercept + i × slope, the slope added once per entry (the
// accumulated rounding is part of the table), truncated, brought to 8-bit
// outputs by dropping the low input bits, and held to [low, high] in 32 bits.
template <int kInBits, int kOutBits>
void SetLutValue(double slope, double intercept, UInt16 low, UInt16 high, void* table) {
  using T = Entry<kOutBits>;
  // 10 bits to 8 shifts by 2; equal depths shift by 0.
  constexpr int kShift = kInBits - kOutBits;
  double v = intercept;
  // Entry 0 is written before the loop because it takes the intercept with no slope added.
  PutEntry<T>(table, 0, ClampTo<SInt32>(Trunc32(v) >> kShift, low, high));
  for (SInt32 i = 1; i < SInt32(1) << kInBits; ++i) {
    v = v + slope;
    // The clamp runs in 32 bits before the entry is narrowed, so overshoot saturates instead of
    // wrapping. From 10 bits to 8 with slope 1 and intercept 256, entry 100 is 356 >> 2 = 89, and
    // entry 1023 is 1279 >> 2 = 319, held to 255.
    PutEntry<T>(table, i, ClampTo<SInt32>(Trunc32(v) >> kShift, low, high));
  }
}
using LineWriter = void (*)(double, double, UInt16, UInt16, void*);
constexpr LineWriter SetLutValue8to8 = SetLutValue<8, 8>;
constexpr LineWriter SetLutValue10to8 = SetLutValue<10, 8>;
constexpr LineWriter SetLutValue10to10 = SetLutValue<10, 10>;
constexpr LineWriter SetLutValue12to8 = SetLutValue<12, 8>;
constexpr LineWriter SetLutValue12to12 = SetLutValue<12, 12>;
constexpr LineWriter SetLutValue14to8 = SetLutValue<14, 8>;
constexpr LineWriter SetLutValue14to14 = SetLutValue<14, 14>;
constexpr LineWriter SetLutValue16to8 = SetLutValue<16, 8>;
constexpr LineWriter SetLutValue16to16 = SetLutValue<16, 16>;

// Indexed by the same shape number as kShapes, so the two tables must keep the same order.
constexpr LineWriter kLineWriters[9] = {
    SetLutValue8to8,  SetLutValue10to8,  SetLutValue10to10, SetLutValue12to8,  SetLutValue12to12,
    SetLutValue14to8, SetLutValue14to14, SetLutValue16to8,  SetLutValue16to16,
};

// ---- Contrast curves ---------------------------------------------------------------------
// The diagonal lists the contrast moves, each followed by its terminator.
constexpr UPOINT kShadowList[8] = {{0, 0}, {16383, 16383}, {65535, 65535}};
// The point that moves is at index 1 here as in the shadow list, only three quarters up the scale;
// index 2 is the fixed white end.
constexpr UPOINT kHighlightList[8] = {{0, 0}, {49151, 49151}, {65535, 65535}};
// The one list with two inner points, at indexes 1 and 2.
constexpr UPOINT kBothList[8] = {{0, 0}, {16383, 16383}, {49151, 49151}, {65535, 65535}};

// Adds in 32 bits and clamps before narrowing: 16383 moved by -20000 stops at 0 rather than
// wrapping to a bright level.
void MoveLevel(UInt16& level, SInt32 by) { level = UInt16(ClampTo<SInt32>(level + by, 0, 65535)); }

// ---- Automatic gradation -----------------------------------------------------------------
// Sum of one sample of every pixel, in 64 bits so no row or region wraps.
template <class S>
UInt64 SumSamples(const IMAGEBUF& b, int perPixel, int first) {
  UInt64 total = 0;
  for (SInt32 y = 0; y < b.height; ++y) {
    // Each row is located afresh, so padding at the end of a row is not summed. `first` selects
    // the sample within the interleaved pixel.
    const unsigned char* s = RowAt(b, 0, y) + first * sizeof(S);
    for (SInt32 x = 0; x < b.width; ++x, s += perPixel * sizeof(S)) total += Load<S>(s);
  }
  return total;
}

}  // namespace

// Common path of the brightness and contrast tables: the LUT's shape selects both the parameter
// function and the writer.
SInt32 pixelmill::tone::BuildLineTables(const SInt16 (&values)[3], SInt16 flags, LUT* lut,
                                        const LineParams (&params)[5]) {
  if (!lut) return 0;
  const int shape = ShapeIndex(lut->entries, lut->outBytes);
  // A combination of entry count and output size without a shape is refused before any table is
  // touched.
  if (shape < 0) return 0;
  const TableShape& s = kShapes[shape];
  for (int c = 0; c < 3; ++c) {
    // Tables of channels not served keep their contents; the result is 1 even when none was
    // served.
    if (!Serves(flags, *lut, c)) continue;
    double slope, intercept;
    // Input depths 8, 10, 12, 14 and 16 map to indexes 0 to 4, so callers must list their
    // functions in that order.
    params[(s.inBits - 8) / 2](values[c], &slope, &intercept);
    kLineWriters[shape](slope, intercept, 0, UInt16(OutputMax(s)), lut->tables[c]);
  }
  return 1;
}

SInt32 IPBrightness2Lut(SInt16 brightness1, SInt16 brightness2, SInt16 brightness3, SInt16 flags,
                        LUT* lut) {
  static constexpr LineParams kParams[5] = {Brightness2AB8, Brightness2AB10, Brightness2AB12,
                                            Brightness2AB14, Brightness2AB16};
  return BuildLineTables({brightness1, brightness2, brightness3}, flags, lut, kParams);
}

SInt32 IPContrast2Lut(SInt16 contrast1, SInt16 contrast2, SInt16 contrast3, SInt16 flags,
                      LUT* lut) {
  static constexpr LineParams kParams[5] = {Contrast2AB8, Contrast2AB10, Contrast2AB12,
                                            Contrast2AB14, Contrast2AB16};
  return BuildLineTables({contrast1, contrast2, contrast3}, flags, lut, kParams);
}

SInt32 IP2_IPBrightness2Lut(SInt16 brightness1, SInt16 brightness2, SInt16 brightness3,
                            SInt16 brightness4, SInt16 flags, LUT* lut) {
  SInt16 values[4] = {brightness1, brightness2, brightness3, brightness4};
  // Only channels whose flag bit is set are converted; the others pass their raw value on, with
  // the same flags.
  for (int c = 0; c < 4; ++c)
    if ((flags >> c) & 1) values[c] = Brightness2Gamma(values[c]);
  return IP2_IPGamma2Lut(values[0], values[1], values[2], values[3], flags, lut);
}

SInt16 Brightness2Gamma(SInt16 brightness) {
  // The limits equal what the formula gives at 100 and -100, so there is no jump at either end.
  if (brightness > 100) return 400;
  if (brightness < -100) return 25;
  // Gamma in hundredths, a factor of 4 for each 100 steps: 0 gives 100, 50 gives 200, -50 gives
  // 50. The added 0.5 rounds to nearest before truncation.
  return SInt16(Trunc32(std::pow(4.0, brightness / 100.0) * 100 + 0.5));
}

// The one named contrast serves every selected channel; the three unnamed values are ignored.
SInt32 IP2_IPContrast2Lut(SInt16 curveType, SInt16 contrast, SInt16, SInt16, SInt16, SInt16 flags,
                          LUT* lut) {
  if (!lut) return 0;
  // A type other than 0, 1 or 2 gets the two-point list, which Contrast2Points then leaves
  // unmoved, so the curve stays the diagonal.
  const UPOINT* base = curveType == 0 ? kShadowList : curveType == 2 ? kHighlightList : kBothList;
  UPOINT lists[4][8];
  for (int c = 0; c < 4; ++c) {
    // Each channel gets its own copy because the points are moved in place; a channel not served
    // keeps the diagonal.
    std::copy(base, base + 8, lists[c]);
    if (Serves(flags, *lut, c)) Contrast2Points(curveType, contrast, lists[c]);
  }
  return IP2_IPPts2Lut(kCurveSmooth, flags, lists[0], lists[1], lists[2], lists[3], lut);
}

// Edits a list in place and expects the starting list of the same curve type, since it relies on
// which index holds an inner point.
void Contrast2Points(SInt16 curveType, SInt16 contrast, UPOINT* list) {
  if (!list) return;
  // Contrast 100 moves a point by 14000, and 50 by 7000. The sign is kept, so the cases below
  // negate d where they need the opposite direction.
  const SInt32 d = Trunc32(contrast * 14000 / 100.0 + 0.5);
  UPOINT& p1 = list[1];
  UPOINT& p2 = list[2];
  // Zero falls on this side, but d is then 0 and nothing moves.
  const bool lower = contrast <= 0;
  switch (curveType) {
    case 0:
      // Contrast 50 lifts the quarter point to (16383, 23383), above the diagonal. Negative
      // contrast moves it right instead, which puts the curve below the diagonal.
      lower ? MoveLevel(p1.input, -d) : MoveLevel(p1.output, d);
      break;
    case 1:
      if (lower) {
        // d is negative here, so the lower output rises and the upper one falls: the middle of the
        // curve flattens.
        MoveLevel(p1.output, -d);
        MoveLevel(p2.output, d);
      } else {
        // The inputs close in and steepen the middle: contrast 50 puts them at 23383 and 42151. At
        // 100 they are 30383 and 35151, still in order; from 118 on they would cross.
        MoveLevel(p1.input, d);
        MoveLevel(p2.input, -d);
      }
      break;
    case 2:
      // Mirror image of the shadow case: contrast 50 lowers the three-quarter point to (49151,
      // 42151), and negative contrast moves it left, above the diagonal.
      lower ? MoveLevel(p1.input, d) : MoveLevel(p1.output, -d);
      break;
    default:
      break;
  }
}

SInt32 IP2_IPAutoGrad(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 channel, SInt16 count,
                      UPOINT* points, SInt16* gamma) {
  if (!buf) return 0;
  // Declared outside the block because `rect` may point to it until the region has been made.
  LONGRECT whole;
  if (!rect) {
    GetImageBufRect(buf, &whole);
    rect = &whole;
  }
  // Describes just the rectangle as a buffer of its own, so AutoGradation can sum from its first
  // row and column.
  IMAGEBUF region;
  if (!ImageBufRect2ImageBuf(buf, rect, &region)) return 0;
  return AutoGradation(&region, channel, count, points, gamma);
}

SInt32 AutoGradation(const IMAGEBUF* buf, SInt16 channel, SInt16 count, UPOINT* points,
                     SInt16* gamma) {
  // At least two points are needed, because the spacing below divides by count - 1.
  if (!buf || !points || !gamma || count < 2 || count > 8) return 0;
  const IMAGEBUF& b = *buf;
  const bool grey = b.format == kIBFormatRGB &&
                    (b.depth == 8 || (b.depth >= 10 && b.depth <= 16 && b.depth % 2 == 0));
  // Three equal samples a pixel: 24 bits, or 30, 36, 42 and 48 for 10 to 16 bits a sample.
  const bool threeSamples =
      (b.format == kIBFormatcrgb || b.format == kIBFormatLAB || b.format == kIBFormatLCH) &&
      (b.depth == 24 || (b.depth >= 30 && b.depth <= 48 && b.depth % 6 == 0));
  if (!grey && !threeSamples) return 0;
  if (!b.planes[0] || b.width < 1 || b.height < 1 || SInt64(b.width) * b.height < 2) return 0;
  // A row step shorter than the pixels need would make the summing read beyond the row.
  if (b.rowBytes <= 0 || b.rowBytes < IP2_Pixels2Bytes(b.depth, b.format, 1, b.width)) return 0;

  const int bits = grey ? b.depth : b.depth / 3;
  const int perPixel = grey ? 1 : 3;
  int first = 0;
  // Only this format follows `channel`; the other three-sample formats use their first sample.
  if (b.format == kIBFormatcrgb)
    first = channel == kLutChannel2 ? 1 : channel == kLutChannel3 ? 2 : 0;
  // Samples deeper than 8 bits occupy 16-bit words, which decides the type that is read.
  const UInt64 total =
      bits > 8 ? SumSamples<UInt16>(b, perPixel, first) : SumSamples<UInt8>(b, perPixel, first);

  const double mean = double(total) / (double(b.width) * double(b.height));
  const double max = double((SInt32(1) << bits) - 1);
  // Black or white throughout: the gamma would be infinite or zero.
  if (mean <= 0 || mean >= max) return 0;

  // Solves (mean / max)^(1/g) = 0.5, so the curve takes the average to mid-scale. A mean of 64 in
  // 255 gives g = 1.994, stored as 199.
  const double g = std::log(mean / max) / std::log(0.5);
  *gamma = SInt16(ClampTo<SInt32>(Trunc32(g * 100), -32768, 32767));
  for (SInt32 i = 0; i < count; ++i) {
    // Spaces the inputs evenly and hits both ends exactly: five points give 0, 16383, 32767, 49151
    // and 65535. The outputs use the unrounded g, not the stored hundredths.
    const SInt32 input = i * 65535 / (count - 1);
    points[i].input = UInt16(input);
    points[i].output = UInt16(Trunc32(65535 * std::pow(input / 65535.0, 1 / g)));
  }
  return 1;
}
