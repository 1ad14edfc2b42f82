// SPDX-License-Identifier: GPL-3.0-or-later
// LCH tone tables: the builders' LCH forms, table merging, and the plain and
// range-weighted application of a table to lightness or chroma.
#include <pixelmill/LchTables.h>

#include <pixelmill/ApplyLut.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/LutMerge.h>
#include <pixelmill/ShadowHighlight.h>

#include <cmath>
#include <cstdarg>
#include <memory>
#include <new>

#include "LchPixels.h"

namespace {

using namespace pixelmill;

constexpr double kE = 2.718281828;

double GaussianWeight(double sigma, double x) {
  return std::pow(kE, -(x * x) / (2 * (sigma * sigma)));
}

// The falloff weights of one call, computed on first use per distance.
// Beyond 5σ a weight is below e^-12.5 (3.7 × 10^-6), so no change of at most
// 65535 levels survives the truncation: those distances weigh 0 without
// being computed.
class Falloff {
 public:
  explicit Falloff(int bits)
      : sigma_(13.0 * double(SInt32(1) << (bits - 8))),
        count_(UInt32(5 * sigma_) + 1),
        weights_(new (std::nothrow) double[count_]) {
    if (weights_)
      for (UInt32 d = 0; d < count_; ++d) weights_[d] = -1;
  }
  bool Ready() const { return weights_ != nullptr; }
  double At(UInt32 d) {
    if (d >= count_) return 0;
    double& w = weights_[d];
    if (w < 0) w = GaussianWeight(sigma_, d);
    return w;
  }

 private:
  double sigma_;
  UInt32 count_;
  std::unique_ptr<double[]> weights_;
};

// Which sample picks the weight and which one the table corrects.
struct RangeRole {
  int select;
  int correct;
};
constexpr RangeRole kGradation{1, 0};   // C selects, L corrected
constexpr RangeRole kSaturation{0, 1};  // L selects, C corrected

// The one worker behind the four width-and-role members: samples S index a
// table of S entries (bytes at depth 24, words deeper).
template <class S>
void ApplyRangeWeighted(const IMAGEBUF& src, const IMAGEBUF& dst, const Ptr table,
                        UInt32 lastEntry, UInt32 low, UInt32 high, RangeRole role,
                        Falloff& falloff) {
  const auto* t = reinterpret_cast<const unsigned char*>(table);
  lch::MapPixels<S>(src, dst, [&](const S* in, S* out) {
    const UInt32 s = in[role.select];
    const UInt32 m = in[role.correct];
    const UInt32 target = Load<S>(t + TableIndex(m, lastEntry) * sizeof(S));
    if (s >= low && s <= high) {
      out[role.correct] = S(target);
      return;
    }
    const double w = falloff.At(s > high ? s - high : low - s);
    out[role.correct] =
        target < m ? S(m - UInt32((m - target) * w)) : S(m + UInt32((target - m) * w));
  });
}

// Table `index` of `lut` when it fits images of `depth`: 256 bytes at depth
// 24, 2^bits words deeper. Null otherwise.
Ptr MatchingTable(const LUT* lut, int index, SInt16 depth) {
  if (!lut) return nullptr;
  const bool fits = depth == 24 ? lut->entries == 256
                                : lut->entries == (SInt32(1) << lch::SampleBits(depth)) &&
                                      lut->outBytes == 2;
  return fits ? lut->tables[index] : nullptr;
}

void RunRangeWeighted(const IMAGEBUF& src, const IMAGEBUF& dst, const Ptr table, UInt32 low,
                      UInt32 high, RangeRole role, Falloff& falloff) {
  const UInt32 lastEntry = (UInt32(1) << lch::SampleBits(src.depth)) - 1;
  lch::WithSamples(src.depth, [&](auto sample) {
    ApplyRangeWeighted<decltype(sample)>(src, dst, table, lastEntry, low, high, role, falloff);
  });
}

struct LightnessRange {
  UInt16 flag;
  UInt32 low, high;
};

}  // namespace

SInt32 LCH_Pts2Lut(SInt16 mode, SInt16 flags, const UPOINT* listL, const UPOINT* listC,
                   const UPOINT* listH, LUT* lut) {
  return IP2_IPPts2Lut(mode, flags, listL, listC, listH, nullptr, lut);
}

SInt32 LCH_Gamma2Lut(SInt16 gammaL, SInt16 gammaC, SInt16 gammaH, SInt16, LUT* lut) {
  return IP2_IPGamma2Lut(gammaL, gammaC, gammaH, 100, 7, lut);
}

SInt32 LCH_SH2Lut(SInt16 flags, const UInt16 inShadow[3], const UInt16 inHighlight[3],
                  const UInt16 outShadow[3], const UInt16 outHighlight[3], SInt16 endRamps,
                  LUT* lut) {
  if (!inShadow || !inHighlight || !outShadow || !outHighlight) return 0;
  return IP2_IPSH2Lut(inShadow[0], 100, inHighlight[0], outShadow[0], outHighlight[0],
                      inShadow[1], 100, inHighlight[1], outShadow[1], outHighlight[1],
                      inShadow[2], 100, inHighlight[2], outShadow[2], outHighlight[2], 0, 100,
                      65535, 0, 65535, flags, endRamps, lut);
}

SInt32 LCH_MergeLuts(LUT* result, SInt16 flags, LUT* first, LUT* second, ...) {
  if (!result || !first || !second) return 0;
  SInt32 merged = IPMergeLuts(result, flags, first, second, static_cast<LUT*>(nullptr));
  va_list more;
  va_start(more, second);
  for (LUT* next = va_arg(more, LUT*); merged == 1 && next; next = va_arg(more, LUT*))
    merged = IPMergeLuts(result, flags, result, next, static_cast<LUT*>(nullptr));
  va_end(more);
  return merged;
}

SInt32 LCH_ApplyLut(IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT*, const LONGRECT*,
                    const LUT* lut) {
  if (!lut || !lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  // As Lab, table 1 maps the first sample and the other two pass unchanged.
  IMAGEBUF s = *src, d = *dst;
  s.format = d.format = kIBFormatLAB;
  return IPApplyLut(&s, &d, nullptr, nullptr, lut) == 1 ? 1 : 0;
}

SInt32 LCH_ApplyGradationLut(IMAGEBUF* src, IMAGEBUF* dst, UInt16 chromaLow, UInt16 chromaHigh,
                             const LUT* lut) {
  if (!lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  const Ptr table = MatchingTable(lut, 0, src->depth);
  if (!table) return 0;
  Falloff falloff(lch::SampleBits(src->depth));
  if (!falloff.Ready()) return 0;
  const bool bytes = src->depth == 24;
  RunRangeWeighted(*src, *dst, table, bytes ? UInt8(chromaLow) : chromaLow,
                   bytes ? UInt8(chromaHigh) : chromaHigh, kGradation, falloff);
  return 1;
}

SInt32 LCH_ApplySaturationLut(IMAGEBUF* src, IMAGEBUF* dst, UInt16 flags, const LUT* lutAll,
                              const LUT* lutShadows, const LUT* lutMidtones,
                              const LUT* lutHighlights) {
  if (!lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  const UInt32 M = (UInt32(1) << lch::SampleBits(src->depth)) - 1;
  const LightnessRange ranges[4] = {{kLchRangeAll, 0, M},
                                    {kLchRangeShadows, 0, 25 * M / 100},
                                    {kLchRangeMidtones, 25 * M / 100, 75 * M / 100},
                                    {kLchRangeHighlights, 75 * M / 100, M}};
  const LUT* luts[4] = {lutAll, lutShadows, lutMidtones, lutHighlights};
  Ptr tables[4] = {};
  for (int r = 0; r < 4; ++r)
    if ((flags & ranges[r].flag) && !(tables[r] = MatchingTable(luts[r], 1, src->depth))) return 0;
  Falloff falloff(lch::SampleBits(src->depth));
  if (!falloff.Ready()) return 0;
  const IMAGEBUF* from = src;
  for (int r = 0; r < 4; ++r) {
    if (!(flags & ranges[r].flag)) continue;
    RunRangeWeighted(*from, *dst, tables[r], ranges[r].low, ranges[r].high, kSaturation, falloff);
    from = dst;
  }
  return 1;
}
