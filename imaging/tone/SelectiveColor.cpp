// SPDX-License-Identifier: GPL-3.0-or-later
// Selective colour: per set, a range test and a move or replacement of the
// pixels inside it, one pass over the image per set.
#include <pixelmill/SelectiveColor.h>

#include "LchPixels.h"

namespace {

using namespace pixelmill;

// Sizes the fixed stack arrays that hold the converted sets in LCH_ApplySelectiveColor, which
// refuses a larger count before it fills them.
constexpr UInt16 kMaxSets = 16;

// The offsets of one set in sample units.
struct SC_Offset {
  SInt32 dL;
  SInt32 dC;
  SInt32 dH;
};

// Differences are signed; the shift rounds towards minus infinity.
void FindOffset(int bits, UInt16 count, const LCHFromTo* sets, SC_Offset* out) {
  // Set values are 16 bits wide and samples have `bits` bits, so 8-bit data shifts by 8. A change
  // from 300 to 299 gives -1 >> 8 = -1, while a change from 299 to 300 gives 0.
  const int down = 16 - bits;
  for (UInt16 g = 0; g < count; ++g) {
    const LCHFromTo& s = sets[g];
    out[g] = {(SInt32(s.to.L) - s.from.L) >> down, (SInt32(s.to.C) - s.from.C) >> down,
              (SInt32(s.to.H) - s.from.H) >> down};
  }
}

void NormalizeRange(int bits, UInt16 count, const LCHRange* ranges, LCHRange* out) {
  const int down = 16 - bits;
  for (UInt16 g = 0; g < count; ++g) {
    const LCHRange& r = ranges[g];
    out[g] = {{UInt16(r.low.L >> down), UInt16(r.low.C >> down), UInt16(r.low.H >> down)},
              {UInt16(r.high.L >> down), UInt16(r.high.C >> down), UInt16(r.high.H >> down)}};
  }
}

// Limits are inclusive at both ends. With H limits of 240 to 15, the values 250 and 5 pass and 100
// fails.
bool FindGroup(const LCHRange& r, UInt32 L, UInt32 C, UInt32 H) {
  if (L < r.low.L || L > r.high.L || C < r.low.C || C > r.high.C) return false;
  if (r.high.H < r.low.H) return H <= r.high.H || H >= r.low.H;  // wraps through 0
  return H >= r.low.H && H <= r.high.H;
}

template <class S>
void ApplySet(const IMAGEBUF& from, const IMAGEBUF& dst, const LCHRange& range,
              const SC_Offset& offset, const UInt32* replacement, SInt32 M) {
  lch::MapPixels<S>(from, dst, [&](const S* in, S* out) {
    if (!FindGroup(range, in[0], in[1], in[2])) return;
    if (replacement) {
      for (int c = 0; c < 3; ++c) out[c] = S(replacement[c]);
      return;
    }
    out[0] = S(ClampTo<SInt32>(in[0] + offset.dL, 0, M));
    out[1] = S(ClampTo<SInt32>(in[1] + offset.dC, 0, M));
    // The first two samples stop at the ends of the scale, but this one is circular. One turn is
    // enough for a sample up to M, because the offset lies between -(M + 1) and M: at 8 bits, 250
    // + 10 = 260 wraps to 4.
    SInt32 h = in[2] + offset.dH;
    if (h < 0) h += M + 1;
    else if (h >= M + 1) h -= M + 1;
    out[2] = S(h);
  });
}

}  // namespace

SInt32 LCH_ApplySelectiveColor(IMAGEBUF* src, IMAGEBUF* dst, UInt16 count, const LCHRange* ranges,
                               const LCHFromTo* offsets, const SC_MapColor* map) {
  if (count > kMaxSets || (count > 0 && (!ranges || !offsets))) return 0;
  if (!lch::Pair(src, kIBFormatLCH, dst, kIBFormatLCH)) return 0;
  const int bits = lch::SampleBits(src->depth);
  const SInt32 M = (SInt32(1) << bits) - 1;
  const bool replace = map && map->on != 0;
  UInt32 replacement[3] = {};
  if (replace) {
    // Scaling by M / 65535 takes full scale exactly to M, and 65535 × 65535 still fits in 32
    // unsigned bits. At 8 bits 32768 becomes 127, the fraction being dropped.
    replacement[0] = UInt32(map->L) * UInt32(M) / 65535;
    replacement[1] = UInt32(map->C) * UInt32(M) / 65535;
    replacement[2] = UInt32(map->H) * UInt32(M) / 65535;
  }
  SC_Offset offset[kMaxSets];
  LCHRange range[kMaxSets];
  FindOffset(bits, count, offsets, offset);
  NormalizeRange(bits, count, ranges, range);
  lch::WithSamples(src->depth, [&](auto sample) {
    // The first set reads src and later ones read dst, so the sets build on each other. A pixel
    // moved by one set is tested by the next at its new values, which makes the order of the sets
    // matter.
    for (UInt16 g = 0; g < count; ++g)
      ApplySet<decltype(sample)>(g == 0 ? *src : *dst, *dst, range[g], offset[g],
                                 replace ? replacement : nullptr, M);
  });
  return 1;
}
