// SPDX-License-Identifier: GPL-3.0-or-later
// Selective colour's records and arithmetic: a replacement (a lightness,
// chroma and hue range whose pixels move from one colour towards another),
// the screen's record of up to eight of them with the mapping colour, the
// conversions between the screen's units and the stored form, one colour
// through the Lab converter, the hue-circle tests, a replacement's range
// following a colour picked with the range dropper, and one colour of a
// colour icon's table. Nothing here touches a control.
//
// Screen units and the stored form as glimmerset/LchUnits.h tells; here
// lightness and chroma are rescaled by SCS_Normalize.
//
// The hue of rangeLow is where the range ends in screen units (the colour
// wheel's wedge angle) and where it starts in the stored form; either way
// the range covers rangeWidth hue up to the end, modulo a turn.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>

class QLabConverter;
class QMsgBase;
struct QSelColListData;
struct UIPB;
struct UISB;

struct SCS_LCH {
  UInt16 L;
  UInt16 C;
  UInt16 H;
};

struct SCS_OneSetting {
  SInt16 enabled;  // 1 applied, 0 not
  SCS_LCH rangeWidth;
  SCS_LCH rangeLow;
  SCS_LCH fromColor;
  SCS_LCH toColor;
};

constexpr SInt16 kSCSMaxSettings = 8;

// areaFlags: the RGB/CMYK fields shown, and their colour space.
enum : UInt16 { kSCSAreaShown = 0x8000, kSCSAreaSpaceMask = 0x000F, kSCSAreaRGB = 1, kSCSAreaCMYK = 2 };

struct SCS_ScreenSetting {
  UInt8 mappingOn;          // show the selected pixels in the mapping colour
  SInt16 mappingColorKind;  // 1 to 3 fixed colours, 4 the custom one
  SCS_LCH mappingLCH;       // 16-bit scale
  RGBColor customMappingRGB;
  UInt16 areaFlags;
  SInt16 settingCount;
  SInt16 currentSetting;  // from 0
  SCS_OneSetting settings[kSCSMaxSettings];
};

enum SCSConvertFlag : SInt16 {
  SCS_LCH2RGB = 1,   // L, C, H in screen units to display RGB 0 to 255
  SCS_LCH2CMYK = 2,  // to cyan, magenta, yellow, black 0 to 100
  SCS_RGB2LCH = 3,   // output RGB 0 to 255 to L, C, H
  SCS_CMYK2LCH = 4,  // CMYK 0 to 100 to L, C, H
};

// The settings blocks and the record. Both copy at most eight replacements
// and keep the count (0 to 8) and the current replacement (0 to count - 1,
// 0 without any) within them, whatever a job file holds. 1 done; 0, with
// nothing changed, when a pointer is null.
int UISB_To_LCHSelClrScreenData(const UISB* uisb, const UIPB* uipb, SCS_ScreenSetting* data);
int LCHSelClrScreenData_To_UISB(const SCS_ScreenSetting* data, UISB* uisb, UIPB* uipb);

// The arithmetic of the selective-colour screen; it holds only the tool
// dialog's Lab converter (borrowed), which PixelConvert runs.
class QSelClrValues {
 public:
  explicit QSelClrValues(QLabConverter* converter) : mLabConverter(converter) {}
  virtual ~QSelClrValues() = default;

  // value / sourceMax x targetMax in single precision, rounded half up; a
  // value at or above sourceMax gives targetMax, 0 gives 0.
  // Hue takes the stored form of glimmerset/LchUnits.h, the same scale in
  // exact integer rounding.
  static UInt16 SCS_Normalize(UInt16 sourceMax, UInt16 targetMax, UInt16 value);

  // In place, screen units to the stored form and back (the hue of
  // rangeLow from end to start and back); enabled is not touched. 0 for null.
  static int Data_SCS2Normal(SCS_OneSetting* setting);
  static int Data_Normal2SCS(SCS_OneSetting* setting);

  // One colour through the converter (c4 read only by SCS_CMYK2LCH; out4
  // 0 where the result has three channels). 1; 0, writing nothing, for a
  // flag outside 1 to 4 or without a converter.
  int PixelConvert(UInt16 c1, UInt16 c2, UInt16 c3, UInt16 c4, UInt16* out1, UInt16* out2, UInt16* out3,
                   UInt16* out4, SCSConvertFlag flag);

  // 1 when from and to agree in L, C and H; 0 otherwise or for null.
  static int isFromEqualTo(const SCS_OneSetting* setting);
  // 1 when angle lies on the arc from start over width (tenths of a
  // degree); 0 for an angle or start outside 0 to 3599.
  static int IsAngleInsideRange(SInt32 angle, SInt32 start, SInt32 width);
  // Mode 1 widens the range until it takes the picked colour in, mode 2
  // narrows it to the colour (the from colour stays inside). 1; 0, with
  // nothing changed, for another mode or a null setting.
  static int AdjustByWedgeDropper(SCS_OneSetting* setting, short mode, UInt16 L, UInt16 C, UInt16 H);

  // Entry `index` of the table of colour icon ('cicn') resource `cicn`:
  // read, or rewritten with a new table seed. noErr; paramErr for an index
  // outside the table or a null colour; the Resource Manager's error when
  // the icon does not load.
  static OSErr GetCIconIXColor(SInt16 cicn, SInt16 index, RGBColor* color);
  static OSErr ChangeCIconIXColor(SInt16 cicn, SInt16 index, const RGBColor* color);

  // The colour-space pop-up's items 1 (RGB) and 2 (CMYK) followed by
  // "  (", the converter's RGB or CMYK output profile description and ")".
  // A description too long for the 255 characters of an item is shortened
  // to fit; an item with no room for it, or a description that cannot be
  // read, stays as it is. Nothing without a converter or a menu.
  void SetupMappingMenuItemText(MenuRef menu);

  // A list row for a replacement in screen units: its check value, its
  // from and to colours in display RGB, and a copy of the replacement
  // (new'd; it belongs to the row) as the attached data. 0, with nothing
  // allocated, for null, no memory or colours that cannot be converted.
  int Data_SCS2ListBox(const SCS_OneSetting* setting, QSelColListData* row);
  // Rebuilds the current row of a colour list (SCSColorList) from the
  // replacement: the new row is made first, and only once it is in the
  // list is the old row's replacement copy freed, so a row that cannot be
  // made leaves the list as it was. 1 done, else 0.
  int ReplaceCurrentRow(QMsgBase* list, const SCS_OneSetting* setting);

 protected:
  QLabConverter* mLabConverter;
};
