// The LCH tool screens of the tool dialog (glimmerset/ScreenBase.h): the
// saturation curve over a lightness band and the colour cast. Each appends
// its item list at the dialog's anchor, keeps its own copy of its record
// (glimmerset/LchScreenData.h) and broadcasts the whole record whenever an
// edit changes it; the dialog's reloads come back as qcmd_SetValue.
//
// LCHRegisterScreens plugs them into the tool dialog for the colour image
// types.
#pragma once

#include <glimmerset/LchScreenData.h>
#include <glimmerset/ScreenBase.h>

#include <widgetry/CurveObject.h>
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

// ---- Saturation curve --------------------------------------------------------------------

// The curve editor at 8 bits: its handles go out as qmsg_CurveSetValue, the
// level under the mouse as qmsg_CurvePtNull (input then output, 65535 for
// none). The gamma method is refused.
class LCHSatCurveControl : public CurveObject {
 public:
  LCHSatCurveControl() : CurveObject(8) {}
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  void HandlesChanged() override;
  void GammaChanged() override {}
  void ZoomLevelChanged() override {}
  void HandleNewCurvePoint() override;
  void HandleNewInputLimits() override {}
  void HandleNewOutputLimits() override {}
  int setCurveMethod(short method) override;
};

// A read-out of one level of the curve point under the mouse, in per cent
// with one decimal; blank outside the curve.
class LCHSatCurveReadout : public QMsgFloatAsIntBlankingStaticTextCtrl {
 public:
  explicit LCHSatCurveReadout(bool output) : QMsgFloatAsIntBlankingStaticTextCtrl(10, 1), output_(output) {}
  void ListenToMessage(long message, void* param) override;

 private:
  bool output_;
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
