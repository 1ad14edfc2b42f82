// SPDX-License-Identifier: GPL-3.0-or-later
// Selective colour's unit conversions, one-colour conversions through the
// Lab converter, hue-circle tests, dropper ranges and colour-icon entries.
#include <glimmerset/SelClrValues.h>

#include <glimmerset/LchUnits.h>

#include <pixelmill/LabLch.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <utilkit/ColorIconTables.h>
#include <widgetry/LabConverter.h>

#include <toolbox/Resources.h>

#include <algorithm>

namespace {

// Moves selective-colour settings between the settings blocks and the screen record, converts
// their units, and edits a range from a picked colour. Copying to and from the blocks leaves the
// values as they are; the unit change is a separate call, made in place on one setting. The record
// holds lightness and chroma in thousandths and hue in tenths of a degree, and its rangeLow.H is
// the hue where the range ends, not where it starts. The hue test and the dropper code rest on
// that, so they need a setting in record units. The one-colour and icon calls stand apart from the
// settings.
constexpr SInt32 kTurn = 3600;  // tenths of a degree
constexpr UInt16 kLCMax = 1000;
constexpr UInt16 kFullScale = 65535;
constexpr SInt32 kOneDegree = 10;

// Hue arithmetic is modulo a turn with a non-negative result.
SInt32 Turn(SInt32 hue) { return ((hue % kTurn) + kTurn) % kTurn; }

// Offsets of the selective-colour settings in the settings blocks.
namespace selclr {
// The kMap offsets belong to the parameter block (UIPB), those from kCount on to the other block
// (UISB). A colour takes three u16, 6 bytes, so eight of them fill 48 bytes: kFrom 2498 + 48 = kTo
// 2546, and so on up to kRangeWidth.
enum : std::size_t {
  kMapWord = 1096,  // parameter block: bits 0 and 15 mapping on, bits 4-7 the colour kind
  kMapLCH = 1098,
  kMapRGB = 1104,
  kCount = 2476,
  kCurrent = 2478,
  kArea = 2480,
  kEnabled = 2482,  // 8 x s16
  kFrom = 2498,     // 8 x 3 x u16
  kTo = 2546,
  kRangeLow = 2594,
  kRangeWidth = 2642,
};
enum : UInt16 { kMapOnBits = 0x8001, kKindMask = 0x00F0 };
}  // namespace selclr

SCS_LCH ReadLCH(const UISB& s, std::size_t at) { return SCS_LCH{s.u16(at), s.u16(at + 2), s.u16(at + 4)}; }
void WriteLCH(UISB& s, std::size_t at, const SCS_LCH& c) {
  s.set16(at, c.L);
  s.set16(at + 2, c.C);
  s.set16(at + 4, c.H);
}

// A count from a record or a job file, and the current replacement within it.
SInt16 ClampCount(SInt16 count) { return std::clamp<SInt16>(count, 0, kSCSMaxSettings); }
// The current index counts from 0. With a count of 3, a stored 5 becomes 2; with a count of 0 the
// upper bound is held at 0, so clamp never gets a bound below its lower one.
SInt16 ClampCurrent(SInt16 current, SInt16 count) { return std::clamp<SInt16>(current, 0, std::max<SInt16>(count - 1, 0)); }

// Hue is left out because it is cyclic and goes through the LchUnits conversions instead.
void ScaleLC(SCS_LCH& c, UInt16 from, UInt16 to) {
  c.L = QSelClrValues::SCS_Normalize(from, to, c.L);
  c.C = QSelClrValues::SCS_Normalize(from, to, c.C);
}

// One pixel of four 16-bit samples, as the converter's transforms take it.
struct OnePixel {
  // The buffer's plane points at this object's own samples, so a copied OnePixel would still point
  // at the samples of the one it was copied from. A row is 8 bytes, room for four samples, even
  // when the depth is 48 and only three count.
  UInt16 samples[4] = {0, 0, 0, 0};
  IMAGEBUF buffer{};
  OnePixel(SInt16 depth, SInt16 format) {
    buffer.depth = depth;
    buffer.format = format;
    buffer.rowBytes = 8;
    buffer.width = 1;
    buffer.height = 1;
    buffer.planes[0] = reinterpret_cast<Ptr>(samples);
  }
};

// Widens a lightness or chroma range (low, width) to take v in.
void Widen(UInt16& low, UInt16& width, UInt16 v) {
  // The sum low + width is worked out as int, so it does not wrap at 65535. Take low 200 and width
  // 300: v = 150 gives low 150, width 350 (the end stays 500), and v = 600 gives low 200, width
  // 400.
  if (v >= low && v <= low + width) return;
  if (v < low) {
    width = UInt16(width + (low - v));
    low = v;
  } else {
    width = UInt16(v - low);
  }
}

// Narrows it to v from the side away from the from colour's value.
void Narrow(UInt16& low, UInt16& width, UInt16 v, UInt16 from) {
  // A value outside the range changes nothing. Take low 200, width 300 and a from value of 400: v
  // = 250 gives low 250, width 250, and v = 450 keeps low and gives width 250. A v equal to the
  // from value moves the upper end.
  if (v < low || v > low + width) return;
  if (v < from) {
    width = UInt16(width - (v - low));
    low = v;
  } else {
    width = UInt16(v - low);
  }
}

}  // namespace

// ---- Settings blocks ---------------------------------------------------------------

int UISB_To_LCHSelClrScreenData(const UISB* uisb, const UIPB* uipb, SCS_ScreenSetting* data) {
  if (!uisb || !uipb || !data) return 0;
  const UInt16 word = uipb->u16(selclr::kMapWord);
  // Bit 0 alone decides here, while the writer sets or clears bits 0 and 15 together.
  data->mappingOn = UInt8(word & 1);
  data->mappingColorKind = SInt16((word & selclr::kKindMask) >> 4);
  data->mappingLCH = SCS_LCH{uipb->u16(selclr::kMapLCH), uipb->u16(selclr::kMapLCH + 2), uipb->u16(selclr::kMapLCH + 4)};
  data->customMappingRGB =
      RGBColor{uipb->u16(selclr::kMapRGB), uipb->u16(selclr::kMapRGB + 2), uipb->u16(selclr::kMapRGB + 4)};
  data->areaFlags = uisb->u16(selclr::kArea);
  data->settingCount = ClampCount(uisb->s16(selclr::kCount));
  data->currentSetting = ClampCurrent(uisb->s16(selclr::kCurrent), data->settingCount);
  // Settings from the count on are not touched, so they keep whatever the caller's record held.
  for (SInt16 i = 0; i < data->settingCount; ++i) {
    SCS_OneSetting& one = data->settings[i];
    one.enabled = uisb->s16(selclr::kEnabled + 2 * std::size_t(i));
    const std::size_t at = 6 * std::size_t(i);
    one.fromColor = ReadLCH(*uisb, selclr::kFrom + at);
    one.toColor = ReadLCH(*uisb, selclr::kTo + at);
    one.rangeLow = ReadLCH(*uisb, selclr::kRangeLow + at);
    one.rangeWidth = ReadLCH(*uisb, selclr::kRangeWidth + at);
  }
  return 1;
}

int LCHSelClrScreenData_To_UISB(const SCS_ScreenSetting* data, UISB* uisb, UIPB* uipb) {
  if (!data || !uisb || !uipb) return 0;
  // Clears just the bits this record owns, so the word's other bits survive the write.
  UInt16 word = UInt16(uipb->u16(selclr::kMapWord) & ~(selclr::kMapOnBits | selclr::kKindMask));
  if (data->mappingOn) word |= selclr::kMapOnBits;
  word = UInt16(word | ((UInt16(data->mappingColorKind) << 4) & selclr::kKindMask));
  uipb->set16(selclr::kMapWord, word);
  uipb->set16(selclr::kMapLCH, data->mappingLCH.L);
  uipb->set16(selclr::kMapLCH + 2, data->mappingLCH.C);
  uipb->set16(selclr::kMapLCH + 4, data->mappingLCH.H);
  uipb->set16(selclr::kMapRGB, data->customMappingRGB.red);
  uipb->set16(selclr::kMapRGB + 2, data->customMappingRGB.green);
  uipb->set16(selclr::kMapRGB + 4, data->customMappingRGB.blue);
  const SInt16 count = ClampCount(data->settingCount);
  uisb->set16(selclr::kArea, data->areaFlags);
  uisb->setS16(selclr::kCurrent, ClampCurrent(data->currentSetting, count));
  uisb->setS16(selclr::kCount, count);
  // Slots from the count on keep their old values in the block; the stored count is what marks
  // them as not in use.
  for (SInt16 i = 0; i < count; ++i) {
    const SCS_OneSetting& one = data->settings[i];
    uisb->setS16(selclr::kEnabled + 2 * std::size_t(i), one.enabled);
    const std::size_t at = 6 * std::size_t(i);
    WriteLCH(*uisb, selclr::kFrom + at, one.fromColor);
    WriteLCH(*uisb, selclr::kTo + at, one.toColor);
    WriteLCH(*uisb, selclr::kRangeLow + at, one.rangeLow);
    WriteLCH(*uisb, selclr::kRangeWidth + at, one.rangeWidth);
  }
  return 1;
}

// ---- Units ---------------------------------------------------------------------------

UInt16 QSelClrValues::SCS_Normalize(UInt16 sourceMax, UInt16 targetMax, UInt16 value) {
  // Tested first, so values above the source maximum are cut to the target maximum and a source
  // maximum of 0 never reaches the division. Otherwise the result is rounded to nearest: 500 of
  // 1000 on a 65535 scale is 32767.5, which gives 32768.
  if (value >= sourceMax) return targetMax;
  if (value == 0) return 0;
  const float scaled = float(targetMax) * float(value) / float(sourceMax) + 0.5f;
  return UInt16(UInt32(scaled));
}

// Turns record units into full-scale 16-bit values and moves rangeLow.H from the end of the hue
// range to its start. It works in place, so a second run would scale values that are already
// scaled.
int QSelClrValues::Data_SCS2Normal(SCS_OneSetting* setting) {
  if (!setting) return 0;
  // Must be taken while both hues are still in tenths of a degree. An end of 100 and a width of
  // 300 give -200, which wraps to a start of 3400.
  const UInt16 start = UInt16(Turn(SInt32(setting->rangeLow.H) - setting->rangeWidth.H));
  for (SCS_LCH* c : {&setting->rangeWidth, &setting->rangeLow, &setting->fromColor, &setting->toColor})
    ScaleLC(*c, kLCMax, kFullScale);
  setting->rangeWidth.H = LCHHueToStored(setting->rangeWidth.H);
  setting->rangeLow.H = LCHHueToStored(start);
  setting->fromColor.H = LCHHueToStored(setting->fromColor.H);
  setting->toColor.H = LCHHueToStored(setting->toColor.H);
  return 1;
}

// The inverse of Data_SCS2Normal: rangeLow.H goes back from the start of the hue range to its end.
int QSelClrValues::Data_Normal2SCS(SCS_OneSetting* setting) {
  if (!setting) return 0;
  for (SCS_LCH* c : {&setting->rangeWidth, &setting->rangeLow, &setting->fromColor, &setting->toColor})
    ScaleLC(*c, kFullScale, kLCMax);
  setting->rangeWidth.H = LCHStoredToHue(setting->rangeWidth.H);
  setting->fromColor.H = LCHStoredToHue(setting->fromColor.H);
  setting->toColor.H = LCHStoredToHue(setting->toColor.H);
  // Comes after the width's conversion because it adds the width in tenths: a start of 3400 and a
  // width of 300 give an end of 100.
  setting->rangeLow.H = UInt16(Turn(SInt32(LCHStoredToHue(setting->rangeLow.H)) + setting->rangeWidth.H));
  return 1;
}

// ---- One colour ------------------------------------------------------------------------

int QSelClrValues::PixelConvert(UInt16 c1, UInt16 c2, UInt16 c3, UInt16 c4, UInt16* out1, UInt16* out2,
                                UInt16* out3, UInt16* out4, SCSConvertFlag flag) {
  // The later branches rely on this range test: a flag that is neither of the LCH sources nor
  // SCS_RGB2LCH is handled as CMYK to LCH. On 0 the outputs are left unwritten.
  if (flag < SCS_LCH2RGB || flag > SCS_CMYK2LCH || !mLabConverter || !out1 || !out2 || !out3 || !out4) return 0;
  OnePixel lab(48, kIBFormatLAB);
  if (flag == SCS_LCH2RGB || flag == SCS_LCH2CMYK) {
    LCH_PixelLCH2Lab(16, nullptr, SCS_Normalize(kLCMax, kFullScale, c1), SCS_Normalize(kLCMax, kFullScale, c2),
                     LCHHueToSample(c3), &lab.samples[0], &lab.samples[1], &lab.samples[2]);
    const bool rgb = flag == SCS_LCH2RGB;
    OnePixel device(rgb ? 48 : 64, rgb ? kIBFormatcrgb : kIBFormatCMYK);
    if (rgb)
      mLabConverter->Lab2DisplayRGB(&lab.buffer, &device.buffer);
    else
      mLabConverter->Lab2CMYK(&lab.buffer, &device.buffer);
    // RGB goes out as 0 to 255 and CMYK as 0 to 100; for RGB the fourth output is set to 0.
    const UInt16 top = rgb ? 255 : 100;
    UInt16* outs[] = {out1, out2, out3, out4};
    for (int i = 0; i < 4; ++i) *outs[i] = rgb && i == 3 ? 0 : SCS_Normalize(kFullScale, top, device.samples[i]);
    return 1;
  }
  const bool rgb = flag == SCS_RGB2LCH;
  OnePixel device(rgb ? 48 : 64, rgb ? kIBFormatcrgb : kIBFormatCMYK);
  const UInt16 top = rgb ? 255 : 100;
  const UInt16 in[] = {c1, c2, c3, rgb ? UInt16(0) : c4};
  // Device values above their top, 255 or 100, are cut to full scale by SCS_Normalize.
  for (int i = 0; i < 4; ++i) device.samples[i] = SCS_Normalize(top, kFullScale, in[i]);
  if (rgb)
    mLabConverter->OutputRGB2Lab(&device.buffer, &lab.buffer);
  else
    mLabConverter->CMYK2Lab(&device.buffer, &lab.buffer);
  UInt16 L = 0, C = 0, H = 0;
  LCH_PixelLab2LCH(16, nullptr, lab.samples[0], lab.samples[1], lab.samples[2], &L, &C, &H);
  *out1 = SCS_Normalize(kFullScale, kLCMax, L);
  *out2 = SCS_Normalize(kFullScale, kLCMax, C);
  *out3 = LCHSampleToHue(H);
  *out4 = 0;
  return 1;
}

// ---- Hue circle and dropper ranges -----------------------------------------------------

int QSelClrValues::isFromEqualTo(const SCS_OneSetting* setting) {
  if (!setting) return 0;
  const SCS_LCH& f = setting->fromColor;
  const SCS_LCH& t = setting->toColor;
  return f.L == t.L && f.C == t.C && f.H == t.H ? 1 : 0;
}

// Measures forward from the start, so a range may cross 0: angle 50, start 3500 and width 200 give
// a distance of 150, which is inside. Both ends count as inside, and an angle or start outside 0
// to 3599 is answered with 0.
int QSelClrValues::IsAngleInsideRange(SInt32 angle, SInt32 start, SInt32 width) {
  if (angle < 0 || start < 0 || angle >= kTurn || start >= kTurn) return 0;
  return Turn(angle - start) <= width ? 1 : 0;
}

// Mode 1 widens the range to take in the picked colour; mode 2 narrows it towards the pick,
// keeping the side where the from colour lies. Any other mode answers 0 and changes nothing.
int QSelClrValues::AdjustByWedgeDropper(SCS_OneSetting* setting, short mode, UInt16 L, UInt16 C, UInt16 H) {
  if (!setting || (mode != 1 && mode != 2)) return 0;
  SCS_LCH& low = setting->rangeLow;
  SCS_LCH& width = setting->rangeWidth;
  // Start and hueInside are taken before any edit, as the lambdas below overwrite width.H and
  // low.H.
  const SInt32 start = Turn(SInt32(low.H) - width.H);
  const bool hueInside = IsAngleInsideRange(H, start, width.H);
  // The range that ends where it ended and now starts one degree before
  // the picked hue, and the one that starts where it started and now ends
  // one degree past it.
  auto startBefore = [&](SInt32 newWidth) {
    // The width is set first because the new end is worked out from it.
    width.H = UInt16(std::clamp<SInt32>(newWidth, 0, kTurn));
    low.H = UInt16(Turn(Turn(SInt32(H) - kOneDegree) + width.H));
  };
  auto endPast = [&] {
    width.H = UInt16(std::min<SInt32>(Turn(SInt32(H) - start) + kOneDegree, kTurn));
    low.H = UInt16(Turn(start + width.H));
  };
  if (mode == 1) {
    Widen(low.L, width.L, L);
    Widen(low.C, width.C, C);
    if (!hueInside) {
      // A hue within half a turn after the range's middle moves the end, any other moves the
      // start, so the nearer end gives way. With start 100 and width 200, hue 400 gives width 310
      // and end 410, while hue 50 gives width 260, start 40 and the end still at 300.
      if (IsAngleInsideRange(H, Turn(start + width.H / 2), kTurn / 2))
        endPast();
      else
        startBefore(width.H + Turn(start - SInt32(H)) + kOneDegree);
    }
  } else {
    Narrow(low.L, width.L, L, setting->fromColor.L);
    Narrow(low.C, width.C, C, setting->fromColor.C);
    if (hueInside) {
      // True when the pick lies between the start and the from hue, so the start moves up to it.
      // With start 100, width 200 and from hue 200, a pick of 150 gives start 140 and end 300; a
      // pick of 250 keeps the start and gives end 260.
      if (IsAngleInsideRange(H, start, Turn(SInt32(setting->fromColor.H) - start)))
        startBefore(width.H - Turn(SInt32(H) - start) + kOneDegree);
      else
        endPast();
    }
  }
  return 1;
}

// ---- Colour icons ---------------------------------------------------------------------

namespace {

// The colour icon resource, or the Resource Manager's error.
OSErr LoadColorIcon(SInt16 cicn, Handle* icon) {
  *icon = GetResource(FourCC("cicn"), cicn);
  // GetResource can return null while ResError reports noErr, so that case is turned into
  // resNotFound and callers never see success with a null handle.
  if (*icon) return noErr;
  const OSErr err = ResError();
  return err != noErr ? err : OSErr(resNotFound);
}

}  // namespace

OSErr QSelClrValues::GetCIconIXColor(SInt16 cicn, SInt16 index, RGBColor* color) {
  if (!color) return paramErr;
  Handle icon = nullptr;
  if (OSErr err = LoadColorIcon(cicn, &icon); err != noErr) return err;
  return GetCIconTableColor(icon, index, color);
}

// Works on the handle GetResource returns, which is the same one for as long as the resource stays
// in memory, and does not release it.
OSErr QSelClrValues::ChangeCIconIXColor(SInt16 cicn, SInt16 index, const RGBColor* color) {
  if (!color) return paramErr;
  Handle icon = nullptr;
  if (OSErr err = LoadColorIcon(cicn, &icon); err != noErr) return err;
  return SetCIconTableColor(icon, index, color);
}
