// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma, identity, exposure, tint and inversion tables: one member per table
// shape in each family, chosen through the family's shape-indexed table.
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>

#include <memory>

#include "ToneTables.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::tone;

using TableMember = void (*)(void* table);
using GammaMember = void (*)(SInt16 gamma, void* table);
using InvertMember = void (*)(UInt16 low, UInt16 high, void* table);

// ---- Power-function gamma -------------------------------------------------------
// kScale is the input maximum the levels are normalised by; the 10-to-10
// member has always used 1024. Deep inputs with 8-bit outputs drop their
// low bits after rounding.
template <int kInBits, int kOutBits, SInt32 kScale = (SInt32(1) << kInBits) - 1>
void SetLutGammaPow(SInt16 gamma, void* table) {
  using T = Entry<kOutBits>;
  // Levels are computed at the input's scale and then shifted down, so a 10-to-8 table turns level
  // 1023 into 1023 >> 2 = 255. Shapes of equal width shift by 0.
  constexpr int kShift = kInBits - kOutBits;
  constexpr SInt32 kOutMax = (SInt32(1) << kOutBits) - 1;
  // Gamma is in hundredths: 220 gives an exponent of about 0.4545, and 100 gives 1. Callers must
  // keep 0 and negative values out, which GammasUsable does for the served channels.
  const double exponent = 100.0 / gamma;
  for (SInt32 i = 0; i < SInt32(1) << kInBits; ++i)
    PutEntry<T>(
        table, i,
        ClampTo<SInt32>(Trunc32(PowerLevel(i, kScale, exponent, kScale)) >> kShift, 0, kOutMax));
}
constexpr GammaMember SetLutGamma8to8Pow = SetLutGammaPow<8, 8>;
constexpr GammaMember SetLutGamma10to8Pow = SetLutGammaPow<10, 8>;
constexpr GammaMember SetLutGamma10to10Pow = SetLutGammaPow<10, 10, 1024>;
constexpr GammaMember SetLutGamma12to8Pow = SetLutGammaPow<12, 8>;
constexpr GammaMember SetLutGamma12to12Pow = SetLutGammaPow<12, 12>;
constexpr GammaMember SetLutGamma14to8Pow = SetLutGammaPow<14, 8>;
constexpr GammaMember SetLutGamma14to14Pow = SetLutGammaPow<14, 14>;
constexpr GammaMember SetLutGamma16to8Pow = SetLutGammaPow<16, 8>;
constexpr GammaMember SetLutGamma16to16Pow = SetLutGammaPow<16, 16>;

// The order must match the index ShapeIndex returns, as in kLinearMembers and kInvertMembers. A
// member in the wrong slot would write the wrong number of entries or the wrong entry width.
constexpr GammaMember kGammaMembers[9] = {
    SetLutGamma8to8Pow,   SetLutGamma10to8Pow,  SetLutGamma10to10Pow,
    SetLutGamma12to8Pow,  SetLutGamma12to12Pow, SetLutGamma14to8Pow,
    SetLutGamma14to14Pow, SetLutGamma16to8Pow,  SetLutGamma16to16Pow,
};

// A gamma of 0 or below has no power curve (the exponent 100 / G is
// infinite or negative), so a call that asks for one builds nothing.
bool GammasUsable(const SInt16 (&gammas)[4], SInt16 flags, const LUT& lut) {
  // Unserved channels are skipped, so a placeholder gamma of 0 does no harm there. Callers run
  // this over all four channels before building, so a refusal leaves no table half changed.
  for (int c = 0; c < 4; ++c)
    if (Serves(flags, lut, c) && gammas[c] <= 0) return false;
  return true;
}

void SetLutGamma8to8Double(SInt16 gamma, void* table) {
  // The pointer handed over is the table's last byte, entry 255, not its start.
  Gamma2Lut8to8Double(gamma, 255, 0, static_cast<UInt8*>(table) + 255);
}

// ---- Identity -----------------------------------------------------------------------
template <int kInBits, int kOutBits>
void SetLutLinearShape(void* table) {
  using T = Entry<kOutBits>;
  // Narrower outputs keep the top bits, so in a 10-to-8 table four neighbouring inputs share one
  // output: 512 to 515 all give 128.
  for (SInt32 i = 0; i < SInt32(1) << kInBits; ++i)
    PutEntry<T>(table, i, i >> (kInBits - kOutBits));
}
constexpr TableMember SetLutLinear8to8 = SetLutLinearShape<8, 8>;
constexpr TableMember SetLutLinear10to8 = SetLutLinearShape<10, 8>;
constexpr TableMember SetLutLinear10to10 = SetLutLinearShape<10, 10>;
constexpr TableMember SetLutLinear12to8 = SetLutLinearShape<12, 8>;
constexpr TableMember SetLutLinear12to12 = SetLutLinearShape<12, 12>;
constexpr TableMember SetLutLinear14to8 = SetLutLinearShape<14, 8>;
constexpr TableMember SetLutLinear14to14 = SetLutLinearShape<14, 14>;
constexpr TableMember SetLutLinear16to8 = SetLutLinearShape<16, 8>;
constexpr TableMember SetLutLinear16to16 = SetLutLinearShape<16, 16>;

constexpr TableMember kLinearMembers[9] = {
    SetLutLinear8to8,   SetLutLinear10to8,  SetLutLinear10to10,
    SetLutLinear12to8,  SetLutLinear12to12, SetLutLinear14to8,
    SetLutLinear14to14, SetLutLinear16to8,  SetLutLinear16to16,
};

// ---- Inversion ------------------------------------------------------------------------
template <int kInBits, int kOutBits>
void InvertLut(UInt16 low, UInt16 high, void* table) {
  using T = Entry<kOutBits>;
  constexpr SInt32 kOutMax = (SInt32(1) << kOutBits) - 1;
  // Works in place on what the table already holds: an 8-bit entry of 200 becomes 55. An entry
  // above kOutMax would make the difference negative, and the clamp then stores `low`.
  for (SInt32 i = 0; i < SInt32(1) << kInBits; ++i)
    PutEntry<T>(table, i, ClampTo<SInt32>(kOutMax - GetEntry<T>(table, i), low, high));
}
constexpr InvertMember InvertLut8to8 = InvertLut<8, 8>;
constexpr InvertMember InvertLut10to8 = InvertLut<10, 8>;
constexpr InvertMember InvertLut10to10 = InvertLut<10, 10>;
constexpr InvertMember InvertLut12to8 = InvertLut<12, 8>;
constexpr InvertMember InvertLut12to12 = InvertLut<12, 12>;
constexpr InvertMember InvertLut14to8 = InvertLut<14, 8>;
constexpr InvertMember InvertLut14to14 = InvertLut<14, 14>;
constexpr InvertMember InvertLut16to8 = InvertLut<16, 8>;
constexpr InvertMember InvertLut16to16 = InvertLut<16, 16>;

constexpr InvertMember kInvertMembers[9] = {
    InvertLut8to8,  InvertLut10to8,  InvertLut10to10, InvertLut12to8,  InvertLut12to12,
    InvertLut14to8, InvertLut14to14, InvertLut16to8,  InvertLut16to16,
};

// ---- Mid-tone tint ----------------------------------------------------------------------
// Weights of the tint: a hump over the mid-tones, 13 at black, 51 at the
// middle and 14 at white on the 8-bit scale, scaled to wider outputs.
constexpr double k_term = 13.91115196;
// With the negative square term this forms a parabola that peaks near v = 128 on the 8-bit scale.
constexpr double kTintLinear = 0.59413406;
constexpr double kTintSquare = -0.002317968;
// Pi to eleven decimals; the tint tables depend on exactly this value.
constexpr double kTintPi = 3.14159265359;

// Pairs NewLut with DisposLut, so the scratch LUT is released on every return path of its owner.
struct WorkLutDeleter {
  void operator()(LUT* lut) const { DisposLut(lut); }
};

// Turns the identity in `work` into weights, then adds each weight times
// strength and the channel's cosine to the identity tables of `lut`.
template <class T>
void LayTint(LUT& work, LUT& lut, SInt16 hue, UInt16 strength, SInt16 flags) {
  // The shape is used as an index unchecked here, so the caller must already have rejected an
  // unsupported LUT.
  const SInt32 outMax = OutputMax(kShapes[ShapeIndex(lut.entries, lut.outBytes)]);
  void* weights = work.tables[0];
  // The formula follows the output width, not the entry count: with byte outputs v is already 0 to
  // 255, even in a table of 1024 entries.
  if constexpr (sizeof(T) == 1) {
    for (SInt32 i = 0; i < lut.entries; ++i) {
      const SInt32 v = GetEntry<T>(weights, i);
      const double w = v * kTintLinear + k_term + (v * v) * kTintSquare;
      PutEntry<T>(weights, i, ClampTo<SInt32>(Trunc32(w), 0, outMax));
    }
  } else {
    // Shapes with word outputs are as wide as their inputs, so entries - 1 is also the largest
    // level. Ten bits give q = 1023 / 255, about 4.01, and v = 512 then gets weight 208, close to
    // four times the 8-bit peak.
    const double q = (lut.entries - 1) / 255.0;
    for (SInt32 i = 0; i < lut.entries; ++i) {
      // Unsigned because of v * v: 65535 squared is 4294836225, which fits 32 unsigned bits but
      // overflows a signed 32-bit integer.
      const UInt32 v = UInt32(GetEntry<T>(weights, i));
      const double w = q * k_term + v * kTintLinear + (v * v) * kTintSquare / q;
      PutEntry<T>(weights, i, ClampTo<SInt32>(Trunc32(w), 0, outMax));
    }
  }

  const double s = strength / 65535.0;
  // The channels sit 120 degrees apart, so the three cosines sum to about zero and a tint raises
  // some channels while lowering others. Hue 0 gives 1, -0.5 and -0.5: at full strength level 127,
  // with weight 51, becomes 178, 101 and 101.
  const double cosines[3] = {std::cos(hue * kTintPi / 180), std::cos((hue - 120) * kTintPi / 180),
                             std::cos((hue - 240) * kTintPi / 180)};
  // The fourth channel is left out, so no weight is ever added to it.
  for (int c = 0; c < 3; ++c) {
    if (!Serves(flags, lut, c)) continue;
    void* table = lut.tables[c];
    for (SInt32 i = 0; i < lut.entries; ++i) {
      const double e = GetEntry<T>(table, i) + GetEntry<T>(weights, i) * s * cosines[c];
      // The sum can leave the range at both ends: level 0 with weight 13 and cosine -0.5 gives
      // -6.5, which is stored as 0.
      PutEntry<T>(table, i, ClampTo<SInt32>(Trunc32(e), 0, outMax));
    }
  }
}

}  // namespace

// ---- Gamma ------------------------------------------------------------------------------

SInt32 IP2_IPGamma2Lut(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 gamma4, SInt16 flags,
                       LUT* lut) {
  if (!lut) return 0;
  const int shape = ShapeIndex(lut->entries, lut->outBytes);
  const SInt16 gammas[4] = {gamma1, gamma2, gamma3, gamma4};
  // Both tests come before the first write, so a return of 0 means the tables are unchanged. The
  // shape must be non-negative before it indexes kGammaMembers.
  if (shape < 0 || !GammasUsable(gammas, flags, *lut)) return 0;
  for (int c = 0; c < 4; ++c)
    if (Serves(flags, *lut, c)) kGammaMembers[shape](gammas[c], lut->tables[c]);
  return 1;
}

SInt32 IPGamma2Lut(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 flags, LUT* lut) {
  // Clearing the channel 4 flag matters: the 0 passed as the fourth gamma would otherwise make
  // GammasUsable refuse a LUT whose fourth channel is served.
  return IP2_IPGamma2Lut(gamma1, gamma2, gamma3, 0, SInt16(flags & ~kLutChannel4), lut);
}

SInt32 IP2_IPGamma2LutFast(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 gamma4, SInt16 flags,
                           LUT* lut) {
  if (!lut || lut->entries != 256) return 0;
  const SInt16 gammas[4] = {gamma1, gamma2, gamma3, gamma4};
  if (!GammasUsable(gammas, flags, *lut)) return 0;
  for (int c = 0; c < 4; ++c) {
    if (!Serves(flags, *lut, c)) continue;
    // A gamma of 100 means an exponent of 1, which is the identity, so the power curve is
    // bypassed.
    if (gammas[c] == 100)
      SetLutLinear(256, 1, lut->tables[c]);
    else
      SetLutGamma8to8Double(gammas[c], lut->tables[c]);
  }
  return 1;
}

SInt32 IPGamma2LutFast(SInt16 gamma1, SInt16 gamma2, SInt16 gamma3, SInt16 flags, LUT* lut) {
  return IP2_IPGamma2LutFast(gamma1, gamma2, gamma3, 0, SInt16(flags & ~kLutChannel4), lut);
}

// ---- Identity ------------------------------------------------------------------------------

SInt32 SetLutLinear(UInt32 entries, UInt16 outBytes, void* table) {
  // Entry count and entry size together select the shape. The caller's table must have room for
  // entries * outBytes bytes, because the chosen member fills it completely.
  const int shape = ShapeIndex(SInt32(entries), SInt16(outBytes));
  if (!table || shape < 0) return 0;
  kLinearMembers[shape](table);
  return 1;
}

// ---- Exposure -------------------------------------------------------------------------------

void Exposure2AB(SInt16 exposure, double* slope, double* intercept) {
  *slope = SInt16(exposure + 100) / 100.0;
  *intercept = 0;
}

SInt32 IPExposure2Lut(SInt16 exposure1, SInt16 exposure2, SInt16 exposure3, SInt16 flags,
                      LUT* lut) {
  // All five slots share one function because the slope is a plain ratio, independent of sample
  // depth: exposure 50 gives 1.5, 0 gives 1 and -100 gives 0.
  static constexpr LineParams kParams[5] = {Exposure2AB, Exposure2AB, Exposure2AB, Exposure2AB,
                                            Exposure2AB};
  return BuildLineTables({exposure1, exposure2, exposure3}, flags, lut, kParams);
}

// ---- Tint ---------------------------------------------------------------------------------------

SInt16 getTintValue(double m1, double m2, SInt16 hue) {
  // One turn at most is added or removed, so inputs from -360 to 720 land in 0 to 360. That covers
  // the hue plus or minus 120 that HLS2tRtGtB passes for hues of 0 to 360. A result of 360 falls
  // in the last case and gives m1, just as 0 does.
  int h = hue;
  if (h > 360) h -= 360;
  if (h < 0) h += 360;
  // 1.66666667 is 100/60 to nine decimals. The third case rounds with 0.5,
  // the others with 0.4999999: the published tints depend on both.
  double v;
  if (h < 60)
    v = m1 * 100 + (m2 - m1) * h * 1.66666667 + 0.4999999;
  else if (h < 180)
    v = m2 * 100 + 0.4999999;
  else if (h < 240)
    v = m1 * 100 + (m2 - m1) * (240 - h) * 1.66666667 + 0.5;
  else
    v = m1 * 100 + 0.4999999;
  // Moves the 0 to 100 level to -50 to 50, so that a middle level becomes an exposure of 0.
  return SInt16(SInt16(Trunc32(v)) - 50);
}

void HLS2tRtGtB(SInt16 hue, double lightness, double saturation, SInt16* red, SInt16* green,
                SInt16* blue) {
  if (!red || !green || !blue) return;
  // Without saturation the hue plays no part and all three channels get the same value: lightness
  // 0.5 gives 0.
  if (saturation == 0) {
    *red = *green = *blue = SInt16(SInt16(Trunc32(lightness * 100 + 0.49999)) - 50);
    return;
  }
  // m2 is the highest channel level and m1 the lowest, with the lightness halfway between.
  // Lightness 0.5 at saturation 1 gives m2 = 1 and m1 = 0, so hue 0 yields red 50, green -50 and
  // blue -50.
  const double m2 = lightness < 0.5 ? lightness * (1 + saturation)
                                    : lightness + saturation - lightness * saturation;
  const double m1 = 2 * lightness - m2;
  *red = getTintValue(m1, m2, SInt16(hue + 120));
  *green = getTintValue(m1, m2, hue);
  *blue = getTintValue(m1, m2, SInt16(hue - 120));
}

SInt32 IPTint2Lut(SInt16 hue, UInt16 strength, SInt16 flags, LUT* lut) {
  SInt16 e1, e2, e3;
  // Strength serves as the saturation at middle lightness. Strength 0 gives three exposures of 0,
  // hence slopes of 1; full strength at hue 0 gives slopes of 1.5, 0.5 and 0.5.
  HLS2tRtGtB(hue, 0.5, strength / 65535.0, &e1, &e2, &e3);
  return IPExposure2Lut(e1, e2, e3, flags, lut);
}

SInt32 IP2_IPTint2Lut(SInt16 hue, UInt16 strength, SInt16 flags, LUT* lut) {
  if (!lut) return 0;
  const int shape = ShapeIndex(lut->entries, lut->outBytes);
  if (shape < 0) return 0;
  // One scratch channel is enough because the weights are the same for all tinted channels. It
  // must have the same shape as `lut`, since LayTint walks both with one index and one entry type.
  std::unique_ptr<LUT, WorkLutDeleter> work(NewLut(kLutChannel1, lut->entries, lut->outBytes));
  if (!work) return 0;
  // Both LUTs must hold the identity before LayTint runs: it derives the weights from this one and
  // adds them to the other. Earlier contents of the served tables are replaced, so repeated tints
  // do not add up.
  IPBrightness2Lut(0, 0, 0, kLutChannel1, work.get());
  IPBrightness2Lut(0, 0, 0, flags, lut);
  if (kShapes[shape].outBits == 8)
    LayTint<UInt8>(*work, *lut, hue, strength, flags);
  else
    LayTint<UInt16>(*work, *lut, hue, strength, flags);
  return 1;
}

// ---- Inversion
// ------------------------------------------------------------------------------------

SInt32 IPInvertLut(SInt16 flags, LUT* lut) {
  if (!lut) return 0;
  const int shape = ShapeIndex(lut->entries, lut->outBytes);
  if (shape < 0) return 0;
  const UInt16 high = UInt16(OutputMax(kShapes[shape]));
  // Unlike the builders above, this transforms existing entries, so the tables must be filled
  // first. With limits of 0 and the output maximum, a second call restores entries that were in
  // range.
  for (int c = 0; c < 4; ++c)
    if (Serves(flags, *lut, c)) kInvertMembers[shape](0, high, lut->tables[c]);
  return 1;
}
