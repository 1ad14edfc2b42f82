// SPDX-License-Identifier: GPL-3.0-or-later
// LCH colour cast: the lightness-weighted a/b shift (through a Lab work
// image in the destination's memory), chroma removal, and the white/black
// point correction built from both.
#include <pixelmill/LchColorCast.h>

#include <pixelmill/ApplyLut.h>
#include <pixelmill/LabLch.h>

#include "LchPixels.h"

namespace {

using namespace pixelmill;

constexpr UInt16 kMaxPairs = 16;

// How a pair's shift is weighted by lightness: Shadow is 1 at the from
// colour's lightness and falls to 0 at the top of the scale; Proportional is
// 0 at lightness 0, 1 at the from colour's lightness and above 1 beyond it.
enum class Weighting { Shadow, Proportional };

double CCWeighting(double slope, double intercept, UInt16 lightness) {
  return slope * lightness + intercept;
}

bool ChangesNothing(const LCHFromTo& p) {
  return (p.from.C == 0 && p.to.C == 0) || (p.from.C == p.to.C && p.from.H == p.to.H);
}

struct Shift {
  SInt32 da, db;
  double slope, intercept;
};

// The Lab shift and weight line of one pair at `bits`; false when the line
// would divide by zero (from lightness 0 for Proportional, the top of the
// scale for Shadow), so the pair is left out.
bool MakeShift(const LCHFromTo& p, Weighting weighting, int bits, const void* lch2lab,
               Shift& out) {
  const int down = 16 - bits;
  UInt16 fL, fa, fb, tL, ta, tb;
  LCH_PixelLCH2Lab(SInt16(bits), lch2lab, p.from.L >> down, p.from.C >> down, p.from.H >> down, &fL,
                   &fa, &fb);
  LCH_PixelLCH2Lab(SInt16(bits), lch2lab, p.to.L >> down, p.to.C >> down, p.to.H >> down, &tL, &ta,
                   &tb);
  const SInt32 M = (SInt32(1) << bits) - 1;
  out.da = SInt32(ta) - SInt32(fa);
  out.db = SInt32(tb) - SInt32(fb);
  if (weighting == Weighting::Shadow) {
    if (fL == M) return false;
    out.slope = -1.0 / (M - fL);
    out.intercept = double(M) / (M - fL);
  } else {
    if (fL == 0) return false;
    out.slope = 1.0 / fL;
    out.intercept = 0;
  }
  return true;
}

template <class S>
void ShiftLab(const IMAGEBUF& lab, const Shift& shift, SInt64 M) {
  lch::MapPixels<S>(lab, lab, [&](const S* in, S* out) {
    const double w = CCWeighting(shift.slope, shift.intercept, UInt16(in[0]));
    out[1] = S(ClampTo<SInt64>(in[1] + SInt64(shift.da * w), 0, M));
    out[2] = S(ClampTo<SInt64>(in[2] + SInt64(shift.db * w), 0, M));
  });
}

// The shift of `count` pairs, each on the image the pairs before it left.
// Callers have checked the images (format 9, same depth and size).
SInt32 ColorCast(Weighting weighting, IMAGEBUF* src, IMAGEBUF* dst, UInt16 count,
                 const LCHFromTo* pairs, const void* lab2lch, const void* lch2lab) {
  if (count > kMaxPairs || (count > 0 && !pairs)) return 0;
  bool idle = count > 0;
  for (UInt16 i = 0; i < count; ++i) idle = idle && ChangesNothing(pairs[i]);
  if (idle) {
    if (src->planes[0] != dst->planes[0])
      for (SInt32 y = 0; y < src->height; ++y)
        MoveBytes(RowAt(*dst, 0, y), RowAt(*src, 0, y), lch::PixelBytes(src->depth) * src->width);
    return 1;
  }
  // The Lab work image lives in the destination's memory.
  IMAGEBUF work = *dst;
  work.format = kIBFormatLAB;
  if (!LCH_LCH2Lab(src, &work, lch2lab)) return 0;
  const int bits = lch::SampleBits(src->depth);
  const SInt64 M = (SInt64(1) << bits) - 1;
  for (UInt16 i = 0; i < count; ++i) {
    Shift shift;
    if (!MakeShift(pairs[i], weighting, bits, lch2lab, shift)) continue;
    lch::WithSamples(work.depth, [&](auto sample) { ShiftLab<decltype(sample)>(work, shift, M); });
  }
  return LCH_Lab2LCH(&work, dst, lab2lch) ? 1 : 0;
}

}  // namespace

SInt32 LCH_ApplyColorCast(IMAGEBUF* src, IMAGEBUF* dst, UInt16 count, const LCHFromTo* pairs,
                          const void* lab2lchBuffer, const void* lch2labBuffer) {
  if (!lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  return ColorCast(Weighting::Proportional, src, dst, count, pairs, lab2lchBuffer, lch2labBuffer);
}

SInt32 LCH_RemoveColorCast(IMAGEBUF* src, IMAGEBUF* dst, LCHColor cast) {
  if (!lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  const UInt32 M = (UInt32(1) << lch::SampleBits(src->depth)) - 1;
  const UInt32 amount = cast.C * M / 65535;
  lch::WithSamples(src->depth, [&](auto sample) {
    using S = decltype(sample);
    lch::MapPixels<S>(*src, *dst, [&](const S* in, S* out) {
      out[1] = in[1] >= amount ? S(in[1] - amount) : S(0);
    });
  });
  return 1;
}

SInt32 LCH_ApplyWBLut(IMAGEBUF* src, IMAGEBUF* dst, const LCHColor* shadowPoint,
                      const LCHColor* highlightPoint, const LUT* lut, const void* lab2lchBuffer,
                      const void* lch2labBuffer) {
  if (!lut || !lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  // As Lab, table 1 maps the first sample and the other two pass unchanged.
  IMAGEBUF s = *src, d = *dst;
  s.format = d.format = kIBFormatLAB;
  if (IPApplyLut(&s, &d, nullptr, nullptr, lut) != 1) return 0;
  const struct {
    const LCHColor* point;
    Weighting weighting;
  } points[2] = {{shadowPoint, Weighting::Shadow}, {highlightPoint, Weighting::Proportional}};
  for (const auto& p : points) {
    if (!p.point || p.point->C == 0) continue;
    const LCHFromTo toNeutral = {*p.point, {0, 0, 0}};
    ColorCast(p.weighting, dst, dst, 1, &toNeutral, lab2lchBuffer, lch2labBuffer);
  }
  return 1;
}
