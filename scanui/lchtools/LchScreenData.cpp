// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH colour-cast, saturation-curve and gradation records and the
// settings blocks.
#include <glimmerset/CurveData.h>
#include <glimmerset/LchScreenData.h>

#include <glimmerset/LchUnits.h>
#include <servicore/UISB.h>

#include <algorithm>

namespace {

namespace lchblock {
// Each pair of exported functions here copies one screen record into the UISB settings block and
// back, at fixed byte offsets. Screen amounts pass through the LchUnits conversions, modes and
// gamma go as plain signed words, and curves go through ReadCurveBlock and WriteCurveBlock. These
// functions return 0 and copy nothing if a pointer is null, the UIPB included, and 1 after
// copying.
enum : std::size_t {
  kCastMode = 2334,  // s16
  kCastLightness = 2336,
  kCastChroma = 2338,
  kCastHue = 2340,
  kSatMethod = 2344,  // s16
  kSatCurve = 2346,   // 32 points, output then input
  kSatRange = 2474,   // s16
};
}  // namespace lchblock

// A point takes four bytes, so 32 points from 2346 end at 2474, just where kSatRange begins. The
// initialiser is positional and agrees with WriteCurveBlock only while output is the first member
// of UPOINT.
void ReadCurveBlock(const UISB& s, std::size_t at, UPOINT* curve) {
  for (std::size_t i = 0; i < kCurvePoints; ++i) curve[i] = UPOINT{s.u16(at + 4 * i), s.u16(at + 4 * i + 2)};
}

void WriteCurveBlock(UISB& s, std::size_t at, const UPOINT* curve) {
  for (std::size_t i = 0; i < kCurvePoints; ++i) {
    s.set16(at + 4 * i, curve[i].output);
    s.set16(at + 4 * i + 2, curve[i].input);
  }
}

}  // namespace

int LCHColorCastScreenData2SettingBlocks(const LCHColorCastData* data, UISB* uisb, const UIPB* uipb) {
  if (!data || !uisb || !uipb) return 0;
  uisb->setS16(lchblock::kCastMode, data->mode);
  uisb->set16(lchblock::kCastLightness, LCHScreenToStored(data->lightness));
  uisb->set16(lchblock::kCastChroma, LCHScreenToStored(data->chroma));
  // Hue runs to 3600 rather than 1000, so it has its own conversion: 1800 is stored as 32768.
  uisb->set16(lchblock::kCastHue, LCHHueToStored(data->hue));
  return 1;
}

int SettingBlocks2LCHColorCastScreenData(const UISB* uisb, const UIPB* uipb, LCHColorCastData* data) {
  if (!data || !uisb || !uipb) return 0;
  data->mode = uisb->s16(lchblock::kCastMode);
  data->lightness = LCHStoredToScreen(uisb->u16(lchblock::kCastLightness));
  data->chroma = LCHStoredToScreen(uisb->u16(lchblock::kCastChroma));
  data->hue = LCHStoredToHue(uisb->u16(lchblock::kCastHue));
  return 1;
}

int LCHSatCurveScreenData2SettingBlocks(const SatCurveData* data, UISB* uisb, const UIPB* uipb) {
  if (!data || !uisb || !uipb) return 0;
  uisb->setS16(lchblock::kSatMethod, data->method);
  uisb->setS16(lchblock::kSatRange, data->range);
  UPOINT stored[kMaxCurvePoints];
  // The block's own curve is loaded first, so any point that CopyCurveValues leaves alone is
  // written back as it was.
  ReadCurveBlock(*uisb, lchblock::kSatCurve, stored);
  CopyCurveValues(data->curve, stored);
  WriteCurveBlock(*uisb, lchblock::kSatCurve, stored);
  return 1;
}

int SettingBlocks2LCHSatCurveScreenData(const UISB* uisb, const UIPB* uipb, SatCurveData* data) {
  if (!data || !uisb || !uipb) return 0;
  data->method = uisb->s16(lchblock::kSatMethod);
  data->range = uisb->s16(lchblock::kSatRange);
  UPOINT stored[kMaxCurvePoints];
  ReadCurveBlock(*uisb, lchblock::kSatCurve, stored);
  CopyCurveValues(stored, data->curve);
  return 1;
}

int LCHGradScreenData2SettingBlocks(const GradationsData* data, UISB* uisb, const UIPB* uipb) {
  if (!data || !uisb || !uipb) return 0;
  uisb->setS16(uisb::kGradMode, data->method);
  // Only the low 16 flag bits are kept; the reading function returns zeros above them.
  uisb->set16(uisb::kGradFlags, UInt16(data->flags & 0xFFFF));
  uisb->setS16(uisb::kGradGamma, data->gamma);
  // The clamp must come before the unsigned cast: -5 would otherwise become 65531 and be stored as
  // full scale, 65535, instead of 0.
  uisb->set16(uisb::kSatRangeLow, LCHScreenToStored(UInt16(std::clamp<SInt16>(data->saturationLow, 0, 1000))));
  uisb->set16(uisb::kSatRangeHigh, LCHScreenToStored(UInt16(std::clamp<SInt16>(data->saturationHigh, 0, 1000))));
  UPOINT stored[kMaxCurvePoints];
  ReadCurveBlock(*uisb, uisb::kCurveGradation, stored);
  CopyCurveValues(data->curve, stored);
  WriteCurveBlock(*uisb, uisb::kCurveGradation, stored);
  return 1;
}

int SettingBlocks2LCHGradScreenData(const UISB* uisb, const UIPB* uipb, GradationsData* data) {
  if (!data || !uisb || !uipb) return 0;
  data->method = uisb->s16(uisb::kGradMode);
  data->flags = uisb->u16(uisb::kGradFlags);
  data->saturationLow = SInt16(LCHStoredToScreen(uisb->u16(uisb::kSatRangeLow)));
  data->saturationHigh = SInt16(LCHStoredToScreen(uisb->u16(uisb::kSatRangeHigh)));
  data->gamma = uisb->s16(uisb::kGradGamma);
  UPOINT stored[kMaxCurvePoints];
  ReadCurveBlock(*uisb, uisb::kCurveGradation, stored);
  CopyCurveValues(stored, data->curve);
  return 1;
}
