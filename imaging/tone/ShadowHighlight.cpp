// SPDX-License-Identifier: GPL-3.0-or-later
// Shadow, highlight and midtone tables: the nine per-shape builders and the
// segment writers they are made of (straight segments, flat runs, power
// curves), plus the product-recurrence power segment.
#include <pixelmill/ShadowHighlight.h>

#include <initializer_list>

#include "ToneTables.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::tone;

// ---- Segment writers ---------------------------------------------------------------
// The SetPartLutValue family: entries first ... last from `from` toward `to`,
// in steps of (to - from + 1) / (last - first + 1) added once per entry. The
// "+ 1"s are part of the rule (0 ... 255 over 0 ... 255 gives entry k = k).
// Each entry is held to [from, to] by the system clamp, so a segment whose
// `from` lies above `to` comes out flat at `to`.
template <class T>
void SetPartLutValue(SInt32 first, SInt32 last, SInt32 from, SInt32 to, void* dest) {
  const SInt32 count = last - first + 1;
  if (count <= 0) return;
  const double step = double(to - from + 1) / count;
  double v = from;
  PutEntry<T>(dest, 0, ClampTo<SInt32>(Trunc32(v), from, to));
  for (SInt32 k = 1; k < count; ++k) {
    v = v + step;
    PutEntry<T>(dest, k, ClampTo<SInt32>(Trunc32(v), from, to));
  }
}

// The SetFlatValue family.
template <class T>
void SetFlatValue(SInt32 value, SInt32 count, void* dest) {
  for (SInt32 k = 0; k < count; ++k) PutEntry<T>(dest, k, value);
}

// The Gamma2Lut…Pow family: end - first entries of the power curve from
// `from` toward `to`; the first entry is `from`, the last lies just below
// `to`. The range is signed, so outputs that fall from shadow to highlight
// give a falling curve.
template <int kOutBits>
void Gamma2LutPow(SInt16 gamma, SInt32 first, SInt32 end, SInt32 from, SInt32 to, void* dest) {
  using T = Entry<kOutBits>;
  constexpr SInt32 kOutMax = (SInt32(1) << kOutBits) - 1;
  const SInt32 count = end - first;
  const double range = to - from;
  const double exponent = 100.0 / gamma;
  for (SInt32 i = 0; i < count; ++i)
    PutEntry<T>(dest, i,
                ClampTo<SInt32>(from + Trunc32(PowerLevel(i, count, exponent, range)), 0, kOutMax));
}

// ---- Builders ------------------------------------------------------------------------
// Shadow index S, highlight index H (S < H < entries), outputs oS and oH,
// all in the table's own units.
template <int kInBits, int kOutBits>
void SH2Lut(SInt16 endRamps, SInt32 S, SInt16 gamma, SInt32 H, SInt32 oS, SInt32 oH, void* table) {
  using T = Entry<kOutBits>;
  constexpr SInt32 kEntries = SInt32(1) << kInBits;
  constexpr SInt32 kOutMax = (SInt32(1) << kOutBits) - 1;
  // Low end; a ramp ends at index S, which the middle then rewrites with oS.
  if (endRamps && oS != 0)
    SetPartLutValue<T>(0, S, 0, oS, table);
  else
    SetFlatValue<T>(oS, S, table);
  // Middle, indices S to H - 1.
  if (gamma == 100)
    SetPartLutValue<T>(S + 1, H, oS, oH, EntryAt<T>(table, S));
  else
    Gamma2LutPow<kOutBits>(gamma, S, H, oS, oH, EntryAt<T>(table, S));
  // High end, indices H to the last.
  if (endRamps && oH != kOutMax)
    SetPartLutValue<T>(H, kEntries - 1, oH, kOutMax, EntryAt<T>(table, H));
  else
    SetFlatValue<T>(oH, kEntries - H, EntryAt<T>(table, H));
}
using Builder = void (*)(SInt16, SInt32, SInt16, SInt32, SInt32, SInt32, void*);
constexpr Builder SH2Lut8to8 = SH2Lut<8, 8>;
constexpr Builder SH2Lut10to8 = SH2Lut<10, 8>;
constexpr Builder SH2Lut10to10 = SH2Lut<10, 10>;
constexpr Builder SH2Lut12to8 = SH2Lut<12, 8>;
constexpr Builder SH2Lut12to12 = SH2Lut<12, 12>;
constexpr Builder SH2Lut14to8 = SH2Lut<14, 8>;
constexpr Builder SH2Lut14to14 = SH2Lut<14, 14>;
constexpr Builder SH2Lut16to8 = SH2Lut<16, 8>;
constexpr Builder SH2Lut16to16 = SH2Lut<16, 16>;

constexpr Builder kBuilders[9] = {
    SH2Lut8to8,  SH2Lut10to8,  SH2Lut10to10, SH2Lut12to8,  SH2Lut12to12,
    SH2Lut14to8, SH2Lut14to14, SH2Lut16to8,  SH2Lut16to16,
};

// One channel's five numbers as they are passed.
struct ChannelLevels {
  UInt16 shadow, gamma, highlight, outShadow, outHighlight;
};

bool LevelsUsable(const ChannelLevels& l) {
  return SInt32(l.highlight) >= SInt32(l.shadow) + 2 && ValidateGammaVal(SInt16(l.gamma));
}

}  // namespace

void pixelmill::tone::Gamma2Lut8to8Double(SInt16 gamma, UInt8 high, UInt8 low, UInt8* last) {
  if (!last || gamma <= 0 || high < low) return;
  // The recurrence d(n-1) = d(n) × (2gn - (g + 1)) / (2gn - (g - 1)) follows
  // span × (n / span)^(1/g) downward from the top, rounded half up.
  const double c = gamma / 100.0;
  const int span = high - low;
  last[0] = high;
  double v = span;
  for (int n = span - 1; n >= 1; --n) {
    const double t = 2 * c * n;
    v = (t - (c + 1)) * v / (t - (c - 1));
    last[n - span] = UInt8(ClampTo<SInt32>(Trunc32(v + 0.5 + low), 0, 255));
  }
  if (span > 0) last[-span] = low;
}

SInt32 IP2_IPSH2Lut(UInt16 shadow1, UInt16 gamma1, UInt16 highlight1, UInt16 outShadow1,
                    UInt16 outHighlight1, UInt16 shadow2, UInt16 gamma2, UInt16 highlight2,
                    UInt16 outShadow2, UInt16 outHighlight2, UInt16 shadow3, UInt16 gamma3,
                    UInt16 highlight3, UInt16 outShadow3, UInt16 outHighlight3, UInt16 shadow4,
                    UInt16 gamma4, UInt16 highlight4, UInt16 outShadow4, UInt16 outHighlight4,
                    SInt16 flags, SInt16 endRamps, LUT* lut) {
  if (!lut) return 0;
  if (lut->entries != 256 && lut->outBytes != 1 && lut->outBytes != 2) return 0;
  const int shape = ShapeIndex(lut->entries, lut->outBytes);
  if (shape < 0) return 0;
  const ChannelLevels channels[4] = {
      {shadow1, gamma1, highlight1, outShadow1, outHighlight1},
      {shadow2, gamma2, highlight2, outShadow2, outHighlight2},
      {shadow3, gamma3, highlight3, outShadow3, outHighlight3},
      {shadow4, gamma4, highlight4, outShadow4, outHighlight4},
  };
  // Every requested channel is checked before any is built, so a refusal
  // leaves the whole record as it was.
  for (int c = 0; c < 4; ++c)
    if (Serves(flags, *lut, c) && !LevelsUsable(channels[c])) return kSHLevelsRefused;

  const int inShift = 16 - kShapes[shape].inBits;
  const int outShift = 16 - kShapes[shape].outBits;
  for (int c = 0; c < 4; ++c) {
    if (!Serves(flags, *lut, c)) continue;
    const ChannelLevels& l = channels[c];
    kBuilders[shape](endRamps, l.shadow >> inShift, SInt16(l.gamma), l.highlight >> inShift,
                     l.outShadow >> outShift, l.outHighlight >> outShift, lut->tables[c]);
  }
  return 1;
}

SInt32 IPSH2Lut(UInt16 shadow1, UInt16 gamma1, UInt16 highlight1, UInt16 outShadow1,
                UInt16 outHighlight1, UInt16 shadow2, UInt16 gamma2, UInt16 highlight2,
                UInt16 outShadow2, UInt16 outHighlight2, UInt16 shadow3, UInt16 gamma3,
                UInt16 highlight3, UInt16 outShadow3, UInt16 outHighlight3, SInt16 flags,
                LUT* lut) {
  ChannelLevels channels[3] = {
      {shadow1, gamma1, highlight1, outShadow1, outHighlight1},
      {shadow2, gamma2, highlight2, outShadow2, outHighlight2},
      {shadow3, gamma3, highlight3, outShadow3, outHighlight3},
  };
  for (int c = 0; c < 3; ++c) {
    ChannelLevels& l = channels[c];
    if ((flags >> c) & 1)
      IP2_MapSHValuesTo16Bit(8, &l.shadow, &l.highlight, &l.outShadow, &l.outHighlight);
  }
  const ChannelLevels& a = channels[0];
  const ChannelLevels& b = channels[1];
  const ChannelLevels& c = channels[2];
  return IP2_IPSH2Lut(a.shadow, a.gamma, a.highlight, a.outShadow, a.outHighlight,  //
                      b.shadow, b.gamma, b.highlight, b.outShadow, b.outHighlight,  //
                      c.shadow, c.gamma, c.highlight, c.outShadow, c.outHighlight,  //
                      0, 0, 0, 0, 0, SInt16(flags & ~kLutChannel4), 0, lut);
}

void IP2_MapSHValuesTo16Bit(SInt16 bits, UInt16* level1, UInt16* level2, UInt16* level3,
                            UInt16* level4) {
  if (bits < 8 || bits > 16) return;
  for (UInt16* level : {level1, level2, level3, level4}) {
    if (!level) continue;
    const SInt32 v = *level;
    *level = UInt16(ClampTo<SInt32>((v << (16 - bits)) + (v >> (2 * (bits - 8))), 0, 65535));
  }
}
