// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH gradation screen (screen 23): the lightness tone curve in an
// anchored curve editor (methods 1 and 2 through its handles, 3 a gamma
// curve set by the gamma field), read-outs of the curve point under the
// mouse, and for colour jobs a saturation range (thousandths) set by two
// indicators, two fields and two droppers, with a check box that makes it
// count. The automatic button hands the job to the automatic settings.
// Every change goes to the dialog as the whole record
// (qmsg_GradScnSetValue).
#pragma once

#include <glimmerset/LchScreens.h>
#include <glimmerset/LchWBPointsScreen.h>

class LCHGradCurveControl : public LCHCurveEditor<CurveObjectAnchored> {
 public:
  // qmsg_SetGammaValue sets the gamma as well.
  void ListenToMessage(long message, void* param) override;
  void GammaChanged() override;
};

// Gamma in hundredths: 100 shows as 1.00.
class LCHGradGammaEditTextControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  LCHGradGammaEditTextControl() : QMsgFloatAsIntEditTextCtrl(100, 2) {}
  void ListenToMessage(long message, void* param) override;
};

// The saturation range: two indicators on one track and a field per end,
// each field a gap away from the other end (the white/black-point
// controls, on the thousandths scale).
extern const WBMessages kLCHSatRangeMessages;
class LCHGradSaturationIndicators : public WBShadowHiliteIndicators {
 public:
  LCHGradSaturationIndicators() : WBShadowHiliteIndicators(&kLCHThousandthsScale, kLCHSatRangeMessages) {}
};
struct LCHSatRangeLoTextControl : WBShadowTextControlLAB {
  LCHSatRangeLoTextControl() { SetMessages(kLCHSatRangeMessages); }
};
struct LCHSatRangeHiTextControl : WBHiliteTextControlLAB {
  LCHSatRangeHiTextControl() { SetMessages(kLCHSatRangeMessages); }
};

class QLCHGradScreen : public QPointPairScreen {
 public:
  enum : short {
    kMethodMenu = 2, kInputText = 4, kOutputText = 6, kCurve = 7, kRangeBox = 12, kIndicators, kRangeCaption,
    kLowField, kHighField, kGammaCaption, kGammaField, kAutoButton, kLowDropper, kHighDropper,
    kLastItem = kHighDropper,
  };
  enum : SInt16 { kItemList = 17210, kLowIcon = 16500, kHighIcon = 16501, kGammaMethod = 3 };

  QLCHGradScreen(DialogRef dialog, short placement);
  ~QLCHGradScreen() override;

  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  int Init(void* record) override;
  void Term() override;
  int ItemHit(short item, EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  // Items 17 and 18 only in the gamma method.
  virtual void SetupScreenForMethod();
  virtual void SetUpForImageType() {}

  const GradationsData& Record() const { return mRecord; }

 private:
  void SetupCurveForMethod();
  void SetRangeControls(SInt16 lowBefore, SInt16 highBefore);
  void ApplyPick(const void* reading);
  void Report();

  GradationsData mRecord{};
  SInt16 mGap = 0;
};

// No saturation range for grey jobs.
class QLCHGradScreenGray : public QLCHGradScreen {
 public:
  using QLCHGradScreen::QLCHGradScreen;
  void SetUpForImageType() override;
};
