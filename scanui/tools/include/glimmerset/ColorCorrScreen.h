// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-correction screen (screen 15, classic tools): a colour balance
// as a point on a colour wheel (radius in thousandths of the wheel's
// radius, angle in degrees), a saturation change (-100 to 100) and a mode.
// The wheel's mark, the radius and angle fields, the saturation slider and
// field, the mode menu and the picker (a colour picked in a thumbnail moves
// the mark to its hue and saturation) all edit one record, which goes to
// the dialog at once (qmsg_ColorCorrScnSetValue).
#pragma once

#include <glimmerset/BCScreen.h>
#include <glimmerset/ScreenBase.h>
#include <glimmerset/ToolMessages.h>

#include <widgetry/ClrCorrWheel.h>

struct UISB;
struct UIPB;

struct ColorCorrData {
  SInt16 mode;        // 0 or 1: the mode menu shows mode + 1
  SInt16 radius;      // 0 to 1000
  SInt16 angle;       // 0 to 359
  SInt16 saturation;  // -100 to 100
};

// Messages 11002 and 10001, commands 20001: radius, then angle.
struct ColorCorrRadiusAngle {
  SInt16 radius, angle;
};

class ColorCorrWheelControl : public QClrCorrWheelControl {
 public:
  explicit ColorCorrWheelControl(short picture) : QClrCorrWheelControl(picture) {}
  int SetRadiusAngle(short radius, short angle) override;
  // The values last set; each output only when given.
  int GetRadiusAngle(short* radius, short* angle) override;
  void HandleRadiusAngleChange() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

 private:
  SInt16 radius_ = 0, angle_ = 0;
};

// The radius as 0.000 to 1.000.
class ColorCorrRadiusEditControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  ColorCorrRadiusEditControl() : QMsgFloatAsIntEditTextCtrl(1000, 3) {}
  void ListenToMessage(long message, void* param) override;
};

class ColorCorrAngleEditControl : public QMsgIntEditTextCtrl {
 public:
  void ListenToMessage(long message, void* param) override;
};

// The saturation's slider and field mirror each other as the brightness
// and contrast screen's do.
using ColorCorrSaturationIndicator = BCIndicator<qmsg_ColorCorrSat>;
using ColorCorrSaturationEditControl = BCTextControl<qmsg_ColorCorrSat>;

class QColorCorrScreen : public QScreenBase {
 public:
  enum : short {
    kWheel = 1, kAngleField = 3, kRadiusField = 5, kSaturationSlider = 7, kSaturationField = 8, kPicker = 9,
    kModeMenu = 11, kLastItem = 11,
  };
  enum : SInt16 { kItemList = 16570, kWheelPicture = 16570 };

  QColorCorrScreen(DialogRef dialog, short placement);
  ~QColorCorrScreen() override;

  int Init(void* record) override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const ColorCorrData& Record() const { return mRecord; }
  static SInt16 ModeMenuItemToMode(SInt16 item) { return SInt16(item - 1); }
  static SInt16 ModeToModeMenuItem(SInt16 mode) { return SInt16(mode + 1); }
  // Hue (degrees, 0 to 360), saturation and lightness (0 to 1) of an 8-bit
  // colour.
  static void RGB2HSV(UInt16 r, UInt16 g, UInt16 b, double* hue, double* saturation, double* lightness);
  // The wheel point of a picked colour of `depth` bits (brought to 8 bits
  // first): radius from its saturation, angle from its hue. 0 for a
  // missing output.
  static int RGBToRadiusAngle(UInt16 r, UInt16 g, UInt16 b, SInt16 depth, SInt16 mode, SInt16* radius,
                              SInt16* angle);

 private:
  int SetupColorWheelObject(short item, ColorCorrWheelControl* wheel, SInt16 radius, SInt16 angle);
  void SetColorCorrectionControls();
  void PlacePicker();
  void Report();

  ColorCorrData mRecord{0, 1000, 0, 0};
};

// The record from and to the job's settings: 1, or 0 for a null pointer.
// The radius is stored at full scale (1000 is 65535).
SInt16 SettingBlocks2ColorCorrScreenData(const UISB* job, const UIPB* params, ColorCorrData* data);
SInt16 ColorCorrScreenData2SettingBlocks(const ColorCorrData* data, UISB* job, UIPB* params);

void AICRegisterColorCorrScreen();
