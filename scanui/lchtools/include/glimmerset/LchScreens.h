// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH tool screens of the tool dialog (glimmerset/ScreenBase.h): the
// colour cast and the saturation curve over a lightness band. Each appends
// its item list at the dialog's anchor, keeps its own copy of its record
// (glimmerset/LchScreenData.h) and broadcasts the whole record whenever an
// edit changes it; the dialog's reloads come back as qcmd_SetValue.
//
// LCHRegisterScreens plugs them into the tool dialog for the colour image
// types.
#pragma once

#include <glimmerset/LchScreenData.h>
#include <glimmerset/ScreenBase.h>

#include <widgetry/AxisIndicators.h>
#include <widgetry/ColorCastPane.h>
#include <widgetry/CurveObject.h>
#include <widgetry/Sliders.h>
#include <widgetry/TextControls.h>

#include <toolbox/Menus.h>

#include <initializer_list>

void LCHRegisterScreens();

// The pop-up menus a screen's items loaded, taken out and disposed of once
// its items have gone.
void LCHDisposeMenus(std::initializer_list<MenuID> ids);

// What qcmd_SetValue hands an LCH curve editor.
struct LCHCurveSetup {
  SInt16 method;
  SInt16 tool;
  SInt16 gamma;  // x 100; 0 leaves the gamma alone
  UPOINT* points;  // null leaves the handles alone
  RGBColor colour;
};

// ---- Colour cast -------------------------------------------------------------------------

// Record units (thousandths, tenths of a degree) and the 8-bit levels of
// the pane and the bar, and one colour between LCH and Lab at 8 bits
// (a and b offset by 128): false when the conversion fails.
struct LCHLevels {
  UInt16 l, c, h;
  static LCHLevels FromRecord(UInt16 lightness, UInt16 chroma, UInt16 hue);
  bool ToLab(UInt16* L, UInt16* a, UInt16* b) const;
};

// The a/b plane at the cast's lightness with the cast's mark; a drag
// broadcasts qmsg_CCColorCast with lightness, chroma and hue, the
// lightness as the record holds it (not rounded through 8 bits).
class LCHColorCastControl : public QColorCastPane {
 public:
  using QColorCastPane::Init;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void HandleABChange() override;
  virtual int Init(ControlRef control, short item, QLabConverter* converter, UInt16 lightness, UInt16 chroma,
                   UInt16 hue);

 private:
  void Show();
  LCHLevels levels_{};
  UInt16 lightness_ = 0;
};

// The lightness ramp of the cast's a/b, outlined.
class LCHGradientBar : public QVGradientIndicator {
 public:
  using QVGradientIndicator::Init;
  void Draw(short part) override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  virtual int Init(ControlRef control, short item, QLabConverter* converter, UInt16 lightness, UInt16 chroma,
                   UInt16 hue);

 private:
  void Show();
  LCHLevels levels_{};
};

// The lightness indicator beside the bar: a drag broadcasts qmsg_CCLightness.
class LCHGradientBarIndicator : public QVIndicator {
 public:
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void HandleIndicatorMoving() override;
};

// The three fields, in per cent or degrees with one decimal: each follows
// the messages that carry its quantity.
class LCHColorCastEditControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  enum Quantity { kLightness, kChroma, kHue };
  explicit LCHColorCastEditControl(Quantity quantity) : QMsgFloatAsIntEditTextCtrl(10, 1), quantity_(quantity) {}
  void ListenToMessage(long message, void* param) override;

 private:
  Quantity quantity_;
};
class LCHColorCastLightnessEditControl : public LCHColorCastEditControl {
 public:
  LCHColorCastLightnessEditControl() : LCHColorCastEditControl(kLightness) {}
};
class LCHColorCastChromaEditControl : public LCHColorCastEditControl {
 public:
  LCHColorCastChromaEditControl() : LCHColorCastEditControl(kChroma) {}
};
class LCHColorCastHueEditControl : public LCHColorCastEditControl {
 public:
  LCHColorCastHueEditControl() : LCHColorCastEditControl(kHue) {}
};

class QLCHColorCastScreen : public QScreenBase {
 public:
  enum : short {
    kModeMenu = 2, kLightnessField, kChromaField, kHueField, kPane, kBar = 10, kIndicator, kDropper, kAutomatic
  };
  enum : SInt16 { kItemList = 17220 };

  QLCHColorCastScreen(DialogRef dialog, short placement);
  ~QLCHColorCastScreen() override;
  int UpdateEditTextObject(QMsgIntEditTextCtrl* field) override;
  int Init(void* record) override;
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const LCHColorCastData& Record() const { return mRecord; }
  static SInt16 ModeMenuItemToMode(SInt16 item) { return SInt16(item - 1); }
  static SInt16 ModeToModeMenuItem(SInt16 mode) { return SInt16(mode + 1); }

 private:
  void SetColorCastControls();
  void SetAutomaticActive();
  void PlaceDropper();
  void Changed();
  QMsgBase* Object(short item) const;

  LCHColorCastData mRecord{0, 500, 0, 0, nullptr};
  QMsgBase* mThumbnailSwitch = nullptr;
  struct IndicatorIcon;
  IndicatorIcon* mIcon = nullptr;
};

// ---- Saturation curve --------------------------------------------------------------------

// The LCH curve editors at 8 bits: their handles go out as
// qmsg_CurveSetValue, the level under the mouse as qmsg_CurvePtNull (input
// then output, 65535 for none); qmsg_SetCurveMethod and qcmd_SetValue (an
// LCHCurveSetup) set them up, qcmd_ItemMoved follows their moved item.
template <class Editor>
class LCHCurveEditor : public Editor {
 public:
  LCHCurveEditor() : Editor(8) {}
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void HandlesChanged() override;
  void GammaChanged() override {}
  void ZoomLevelChanged() override {}
  void HandleNewCurvePoint() override;
  void HandleNewInputLimits() override {}
  void HandleNewOutputLimits() override {}
};

// The saturation curve refuses the gamma method.
class LCHSatCurveControl : public LCHCurveEditor<CurveObject> {
 public:
  int setCurveMethod(short method) override;
};

// A read-out of one level of the curve point under the mouse, in per cent
// with one decimal, rounded (the saturation curve) or cut (the gradation);
// blank outside the curve.
class LCHSatCurveReadout : public QMsgFloatAsIntBlankingStaticTextCtrl {
 public:
  enum Rounding : bool { kRounded = false, kCut = true };
  LCHSatCurveReadout(bool output, Rounding rounding)
      : QMsgFloatAsIntBlankingStaticTextCtrl(10, 1), output_(output), rounding_(rounding) {}
  void ListenToMessage(long message, void* param) override;

 private:
  bool output_;
  Rounding rounding_;
};

class QLCHSatCurveScreen : public QScreenBase {
 public:
  enum : short { kMethodMenu = 2, kInputText = 4, kOutputText = 6, kCurve = 7, kRangeMenu = 13 };
  enum : SInt16 { kItemList = 17230 };

  QLCHSatCurveScreen(DialogRef dialog, short placement);
  ~QLCHSatCurveScreen() override;
  int Init(void* record) override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord*) override { return 0; }
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  virtual void SetupScreenForMethod() {}

  const SatCurveData& Record() const { return mRecord; }
  static SInt16 RangeMenuItemToRange(SInt16 item) { return SInt16(item - 1); }
  static SInt16 RangeToRangeMenuItem(SInt16 range) { return SInt16(range + 1); }

 private:
  int SetupCurveObject(short item, LCHSatCurveControl* curve, SInt16 method, SInt16 tool, UPOINT* points,
                       SInt16 gamma);
  void SetupCurveForMethod();
  QMsgBase* Object(short item) const;
  void Changed();

  SatCurveData mRecord{};
};
