// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the LCH colour-cast and saturation-curve screens and their
// conversions with a job's settings blocks (units as glimmerset/LchUnits.h
// tells). The conversions answer 1, or 0 with nothing written when a
// pointer is null; the parameter block is only tested, never read or
// written.
#pragma once

#include <pixelmill/CurveTables.h>
#include <toolbox/MacTypes.h>

class QLabConverter;
struct UIPB;
struct UISB;

struct LCHColorCastData {
  SInt16 mode;       // the mode menu shows mode + 1
  UInt16 lightness;  // thousandths
  UInt16 chroma;     // thousandths
  UInt16 hue;        // tenths of a degree
  QLabConverter* converter;  // the tool dialog's, borrowed; the conversions leave it alone
};

struct SatCurveData {
  SInt16 method;  // curve method, 1 or 2
  UPOINT curve[kMaxCurvePoints];
  SInt16 range;  // lightness band: 0 all, 1 darkest quarter, 2 middle half, 3 lightest quarter
};

struct GradationsData {
  SInt16 method;  // 1 or 2 handles, 3 gamma; the method menu's item
  SInt16 gamma;   // hundredths, 1 to 1000
  UPOINT curve[kMaxCurvePoints];
  UInt32 flags;   // bit 0: the saturation range counts; the others carried
  SInt16 saturationLow, saturationHigh;  // thousandths
};

int LCHColorCastScreenData2SettingBlocks(const LCHColorCastData* data, UISB* uisb, const UIPB* uipb);
int SettingBlocks2LCHColorCastScreenData(const UISB* uisb, const UIPB* uipb, LCHColorCastData* data);
// The curve goes across with CopyCurveValues: a (0, 0) end point follows
// its last point.
int LCHSatCurveScreenData2SettingBlocks(const SatCurveData* data, UISB* uisb, const UIPB* uipb);
int SettingBlocks2LCHSatCurveScreenData(const UISB* uisb, const UIPB* uipb, SatCurveData* data);
// The flags' low 16 bits are stored.
int LCHGradScreenData2SettingBlocks(const GradationsData* data, UISB* uisb, const UIPB* uipb);
int SettingBlocks2LCHGradScreenData(const UISB* uisb, const UIPB* uipb, GradationsData* data);
