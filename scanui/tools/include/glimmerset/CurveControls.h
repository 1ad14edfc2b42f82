// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen's curve editor and the read-outs around it. The editor
// reports every change as a message to its listeners (the read-outs and the
// screen) and takes the screen's settings as messages and command
// qcmd_SetValue; each read-out listens to one of its messages and shows one
// number: a level, a percentage of the full level range or a zoom factor.
// The gamma field is an edit field of gamma x 100 shown with two decimals.
#pragma once

#include <glimmerset/ToolMessages.h>

#include <widgetry/CurveObject.h>
#include <widgetry/TextControls.h>

// Parameter of qmsg_CurvePtNull: the level under the mouse, input first
// (0xFFFF each while the mouse is off the curve).
struct CurvePointRecord {
  UInt16 input;
  UInt16 output;
};
// Parameter of qmsg_CurveSetInputLimits and qmsg_CurveSetOutputLimits.
struct CurveLimitsRecord {
  UInt16 low;
  UInt16 high;
};
// Parameter of qcmd_SetValue to the editor.
struct CurveSetupRecord {
  SInt16 method;  // 1, 2, 3 gamma
  SInt16 tool;    // 1 handle, 2 pane, 3 zoom
  SInt16 gamma;   // x 100; 0 leaves it
  UPOINT* handles;  // null leaves them
  RGBColor colour;
};

class CurveScreenCurveControl : public CurveObject {
 public:
  explicit CurveScreenCurveControl(short depth) : CurveObject(depth) {}
  void ListenToMessage(long message, void* param) override;
  // qcmd_SetValue: a CurveSetupRecord; qcmd_ItemMoved: the item moved by a
  // Point (v, h).
  void ListenToCommand(long command, void* param) override;
  void HandlesChanged() override;
  void GammaChanged() override;
  void ZoomLevelChanged() override;
  void HandleNewCurvePoint() override;
  void HandleNewInputLimits() override;
  void HandleNewOutputLimits() override;
};

// A read-out of one field (0 the first, 1 the second) of the 16-bit pair
// `Message` carries.
template <class Base, long Message, int Field>
class CurvePairReadout : public Base {
 public:
  using Base::Base;
  void ListenToMessage(long message, void* param) override {
    if (message != Message || !param) return Base::ListenToMessage(message, param);
    const SInt32 value = static_cast<const UInt16*>(param)[Field];
    this->SetControlValue(&value);
  }
};

// A level shown as a rounded percentage of 2^depth - 1.
template <class Base>
class CurvePercentage : public Base {
 public:
  explicit CurvePercentage(SInt16 depth) : depth_(depth) {}
  SInt16 ConvertValueToPercentage(unsigned short value) const;
  int ValueToText(long value, unsigned char* text) override;

 private:
  SInt16 depth_;
};

using CurvePercentageBlankingTextControl = CurvePercentage<QMsgIntBlankingStaticTextCtrl>;
using CurvePercentageTextControl = CurvePercentage<QMsgIntStaticTextCtrl>;

using CurveInputTextControl = CurvePairReadout<QMsgIntBlankingStaticTextCtrl, qmsg_CurvePtNull, 0>;
using CurveOutputTextControl = CurvePairReadout<QMsgIntBlankingStaticTextCtrl, qmsg_CurvePtNull, 1>;
using CurveInputLowTextControl = CurvePairReadout<QMsgIntStaticTextCtrl, qmsg_CurveSetInputLimits, 0>;
using CurveInputHighTextControl = CurvePairReadout<QMsgIntStaticTextCtrl, qmsg_CurveSetInputLimits, 1>;
using CurveOutputLowTextControl = CurvePairReadout<QMsgIntStaticTextCtrl, qmsg_CurveSetOutputLimits, 0>;
using CurveOutputHighTextControl = CurvePairReadout<QMsgIntStaticTextCtrl, qmsg_CurveSetOutputLimits, 1>;
using CurveInputPercentageTextControl = CurvePairReadout<CurvePercentageBlankingTextControl, qmsg_CurvePtNull, 0>;
using CurveOutputPercentageTextControl = CurvePairReadout<CurvePercentageBlankingTextControl, qmsg_CurvePtNull, 1>;
using CurveInputLowPercentageTextControl = CurvePairReadout<CurvePercentageTextControl, qmsg_CurveSetInputLimits, 0>;
using CurveInputHighPercentageTextControl = CurvePairReadout<CurvePercentageTextControl, qmsg_CurveSetInputLimits, 1>;
using CurveOutputLowPercentageTextControl =
    CurvePairReadout<CurvePercentageTextControl, qmsg_CurveSetOutputLimits, 0>;
using CurveOutputHighPercentageTextControl =
    CurvePairReadout<CurvePercentageTextControl, qmsg_CurveSetOutputLimits, 1>;

// The zoom factor with a percent sign (qmsg_SetZoomLevel).
class CurveZoomTextControl : public QMsgIntStaticTextCtrl {
 public:
  void ListenToMessage(long message, void* param) override;
  int ValueToText(long value, unsigned char* text) override;
};

// Gamma x 100 as a decimal with two places (qmsg_SetGammaValue); the text
// is selected when the field has the focus, so typing replaces it.
class GammaEditTextControl : public QMsgFloatAsIntEditTextCtrl {
 public:
  GammaEditTextControl() : QMsgFloatAsIntEditTextCtrl(100, 2) {}
  void ListenToMessage(long message, void* param) override;
};
