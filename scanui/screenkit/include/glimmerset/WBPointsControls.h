// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point controls: the spectrum bar, the histogram with its
// shadow and highlight indicators and the value fields, shared by the
// classic and the LCH white/black-point screens. They share a display scale
// of 256 positions, 0 the dark end; in CMYK and Lab a converter maps values
// to it.
#pragma once

#include <glimmerset/PointPairScreen.h>

#include <widgetry/SpectrumBar.h>
#include <widgetry/TextControls.h>

class ShadowHiliteToDispConverter256 {
 public:
  ShadowHiliteToDispConverter256(UInt16 atDisplay0, UInt16 atDisplay255)
      : a_(SInt16(atDisplay0)), b_(SInt16(atDisplay255)) {}
  virtual ~ShadowHiliteToDispConverter256() = default;
  virtual short DisplayValueToShadowHilite(short display) const;
  virtual short ShadowHiliteToDisplayValue(short value) const;

 private:
  SInt16 a_, b_;
};

// The messages a set of point controls talks by: the shadow and the
// highlight moved, and the histogram's read-out. The LCH screen's controls
// use their own set.
struct WBMessages {
  long shadow, highlight, readout;
};
extern const WBMessages kWBClassicMessages;

struct stSpectrumData {
  SInt16 shadow, highlight;
  SInt16 lowOutput, highOutput;
  const RGBColor* lowColor;
  const RGBColor* highColor;
};

// Message 10707: the column under the pointer.
struct WBHistPoint {
  SInt32 value;    // value scale; -1 none
  UInt32 percent;  // hundredths of a percent at or below; all ones none
  SInt32 count;    // pixels in the column; -1 none
};

// Command 20001 to the indicator pair.
struct WBIndicatorData {
  SInt16 shadow, highlight;
  CIcon** lowIcon;
  CIcon** highIcon;
};

class WBSpectrumControl : public SpectrumControl {
 public:
  WBSpectrumControl(short picture, const ShadowHiliteToDispConverter256* converter,
                    const WBMessages& messages = kWBClassicMessages);
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  // 0 for null data.
  virtual int SetSpectrumData(const stSpectrumData* data);

 private:
  const ShadowHiliteToDispConverter256* converter_;
  WBMessages messages_;
};

class WBHistogramControl256 : public HistogramControlIndicator256 {
 public:
  WBHistogramControl256(char** storage, const ShadowHiliteToDispConverter256* converter,
                        const WBMessages& messages = kWBClassicMessages);
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long, void*) override {}
  void HandleNewValue(short display) override;
  virtual short GetCurrentChannel() const { return channel_; }
  // 0 all channels, 1 to n one channel; others are ignored.
  virtual void SetCurrentChannel(short channel);

 protected:
  void ShowChannel(short channel, short mask);

 private:
  const ShadowHiliteToDispConverter256* converter_;
  WBMessages messages_;
  short channel_ = -1;
};

class WBHistogramControl256RGB : public WBHistogramControl256 {
 public:
  explicit WBHistogramControl256RGB(char** storage);
  void SetCurrentChannel(short channel) override;
};

class WBHistogramControl256CMYK : public WBHistogramControl256 {
 public:
  WBHistogramControl256CMYK(char** storage, const ShadowHiliteToDispConverter256* converter);
  void SetCurrentChannel(short channel) override;
};

// Lab and grey draw their one channel whatever they are given.
class WBHistogramControl256LAB : public WBHistogramControl256 {
 public:
  WBHistogramControl256LAB(char** storage, const ShadowHiliteToDispConverter256* converter,
                           const WBMessages& messages = kWBClassicMessages);
  void SetCurrentChannel(short) override { ShowChannel(0, 1); }
};

class WBHistogramControl256Gray : public WBHistogramControl256 {
 public:
  explicit WBHistogramControl256Gray(char** storage);
  void SetCurrentChannel(short) override { ShowChannel(0, 1); }
};

// The lo indicator is the shadow, the hi indicator the highlight.
class WBShadowHiliteIndicators : public QHTwoIndicator {
 public:
  explicit WBShadowHiliteIndicators(const ShadowHiliteToDispConverter256* converter,
                                    const WBMessages& messages = kWBClassicMessages)
      : converter_(converter), messages_(messages) {}
  void HandleLoIndicatorMoving() override;
  void HandleHiIndicatorMoving() override;
  // In value units.
  int SetUserUnitInterval(short units) override;
  short GetUserUnitInterval() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
  virtual void SetShadowValue(short value);
  virtual void SetHiliteValue(short value);

 private:
  short ToDisplay(short value) const;
  short ToValue(short display) const;
  bool ValueSpan(short* pixels, SInt32* units) const;
  const ShadowHiliteToDispConverter256* converter_;
  WBMessages messages_;
};

// An edit field of one point: it shows its own point and keeps its limit a
// gap away from the other one (below it when `aboveOther` is false).
template <class Base>
class WBPointTextControl : public Base {
 public:
  template <class... Args>
  WBPointTextControl(bool shadow, bool aboveOther, Args... args)
      : Base(args...), shadow_(shadow), aboveOther_(aboveOther) {}
  void ListenToMessage(long message, void* param) override;
  void SetMessages(const WBMessages& messages) { messages_ = messages; }

 private:
  bool shadow_, aboveOther_;
  WBMessages messages_ = kWBClassicMessages;
};

using WBIntPointText = WBPointTextControl<QMsgIntEditTextCtrl>;
using WBTenthsPointText = WBPointTextControl<QMsgFloatAsIntEditTextCtrl>;

struct WBShadowTextControlRGB : WBIntPointText {
  WBShadowTextControlRGB() : WBIntPointText(true, false) {}
};
struct WBHiliteTextControlRGB : WBIntPointText {
  WBHiliteTextControlRGB() : WBIntPointText(false, true) {}
};
struct WBShadowTextControlCMYK : WBTenthsPointText {
  WBShadowTextControlCMYK() : WBTenthsPointText(true, true, 10, 1) {}
};
struct WBHiliteTextControlCMYK : WBTenthsPointText {
  WBHiliteTextControlCMYK() : WBTenthsPointText(false, false, 10, 1) {}
};
struct WBShadowTextControlLAB : WBTenthsPointText {
  WBShadowTextControlLAB() : WBTenthsPointText(true, false, 10, 1) {}
};
struct WBHiliteTextControlLAB : WBTenthsPointText {
  WBHiliteTextControlLAB() : WBTenthsPointText(false, true, 10, 1) {}
};

// A read-out of one field of message 10707.
template <class Base>
class WBReadoutControl : public Base {
 public:
  enum Field { kValue, kCount, kPercent };
  template <class... Args>
  explicit WBReadoutControl(Field field, Args... args) : Base(args...), field_(field) {}
  void ListenToMessage(long message, void* param) override;
  void SetMessages(const WBMessages& messages) { messages_ = messages; }

 private:
  Field field_;
  WBMessages messages_ = kWBClassicMessages;
};

struct WBValueTextControlRGB : WBReadoutControl<QMsgIntBlankingStaticTextCtrl> {
  WBValueTextControlRGB() : WBReadoutControl(kValue) {}
};
struct WBValueTextControlCMYK : WBReadoutControl<QMsgFloatAsIntBlankingStaticTextCtrl> {
  WBValueTextControlCMYK() : WBReadoutControl(kValue, 10, 1) {}
};
using WBValueTextControlLAB = WBValueTextControlCMYK;
struct WBCountTextControl : WBReadoutControl<QMsgIntBlankingStaticTextCtrl> {
  WBCountTextControl() : WBReadoutControl(kCount) {}
};
// Hundredths of a percent: 1234 shows as 12.34%, 5 as .05%.
struct WBPercentTextControl : WBReadoutControl<QMsgIntBlankingStaticTextCtrl> {
  WBPercentTextControl() : WBReadoutControl(kPercent) {}
  SInt32 TextToValue(unsigned char* text) override;
  int ValueToText(long value, unsigned char* text) override;
};

