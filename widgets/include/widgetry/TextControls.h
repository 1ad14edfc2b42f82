// SPDX-License-Identifier: GPL-3.0-or-later
// Message objects whose value lives in the text of a static or editable text
// control: decimal integers, or fixed-point numbers (value / scale shown with
// a number of decimal places, e.g. scale 100 with 2 places shows 1234 as
// "12.34"). Texts are length-prefixed, at most 255 characters.
//
// Fixed-point and integer text honour one leading sign and saturate at the
// 32-bit limits; the "blanking" forms show an empty text for a value
// outside the limits.
#pragma once

#include <widgetry/MsgObjects.h>

// Decimal text and 32-bit values, shared by the text controls.
namespace widgetry {
// Optional leading sign, then decimal digits; other characters end the
// number. Saturates at the 32-bit limits.
SInt32 DecimalTextToValue(ConstStr255Param text);
// Fixed point: digits before the decimal character make the whole part
// (other characters but a leading sign are skipped), at most `places`
// characters after it the fraction, truncated. Saturates.
SInt32 FixedTextToValue(ConstStr255Param text, UInt16 scale, SInt16 places, char decimal);
// "-12.05" for -1205 with scale 100 and 2 places. Answers 0, as the
// fixed-point controls' conversion does (nothing reads the answer).
int FixedValueToText(SInt32 value, UInt16 scale, SInt16 places, char decimal, Str255 text);
}  // namespace widgetry

class QMsgIntTextCtrl : public QMsgInt {
 public:
  using QMsgInt::QMsgInt;
  // Clamps, shows the value as text and keeps it as the current value.
  int SetControlValue(const void* param) override;
  // Reads the text back, clamped; 0 (nothing changed) when it cannot be read.
  int GetControlValue(void* param) override;

  virtual SInt32 GetMaximumValue() { return maximum_; }
  virtual SInt32 GetMinimumValue() { return minimum_; }
  // 1 on success, 0 for a null text or no control, else the platform error.
  virtual int SetControlText(unsigned char* text, unsigned char redraw) = 0;
  virtual int GetControlText(unsigned char* text) = 0;
  virtual SInt32 TextToValue(unsigned char* text);
  virtual int ValueToText(long value, unsigned char* text);

  SInt32 GetCurrentValue() const { return current_; }

 protected:
  bool WithinLimits(SInt32 v) const { return v >= minimum_ && v <= maximum_; }
  // Shared by the blanking forms: a value outside the limits shows as an
  // empty text while the platform control takes the clamped value.
  int SetBlankingValue(const void* param);
  SInt32 current_ = 0;
};

class QMsgIntStaticTextCtrl : public QMsgIntTextCtrl {
 public:
  using QMsgIntTextCtrl::QMsgIntTextCtrl;
  // Always redraws, whatever redraw says.
  int SetControlText(unsigned char* text, unsigned char redraw) override;
  int GetControlText(unsigned char* text) override;
};

class QMsgIntBlankingStaticTextCtrl : public QMsgIntStaticTextCtrl {
 public:
  using QMsgIntStaticTextCtrl::QMsgIntStaticTextCtrl;
  int SetControlValue(const void* param) override { return SetBlankingValue(param); }
};

// Fixed-point parameters shared by the fixed-point forms.
struct FixedPointFormat {
  UInt16 scale;
  SInt16 places;
  char decimal = '.';
};

class QMsgFloatAsIntStaticTextCtrl : public QMsgIntStaticTextCtrl {
 public:
  QMsgFloatAsIntStaticTextCtrl(UInt16 scale, SInt16 places) : format_{scale, places} {}
  SInt32 TextToValue(unsigned char* text) override;
  int ValueToText(long value, unsigned char* text) override;
  // 1-based position of the first decimal character; 0 when none.
  short FindDecimalPoint(const unsigned char* text) const;

 protected:
  FixedPointFormat format_;
};

class QMsgFloatAsIntBlankingStaticTextCtrl : public QMsgFloatAsIntStaticTextCtrl {
 public:
  using QMsgFloatAsIntStaticTextCtrl::QMsgFloatAsIntStaticTextCtrl;
  int SetControlValue(const void* param) override { return SetBlankingValue(param); }
};

class QMsgIntEditTextCtrl : public QMsgIntTextCtrl {
 public:
  using QMsgIntTextCtrl::QMsgIntTextCtrl;
  // Binds and remembers the control's present text colour as the normal
  // one; a null control keeps the earlier binding.
  void SetControlHandle(ControlRef control) override;
  // Shows the value and puts back the normal text colour (a screen colours
  // the text to flag a bad entry). 1 on success.
  int SetControlValue(const void* param) override;
  int SetControlText(unsigned char* text, unsigned char redraw) override;
  int GetControlText(unsigned char* text) override;

  // Selects the whole text when this control has the keyboard focus.
  virtual void SelectAllIfFocus();
  virtual int GetEditTextColor(RGBColor* colour);
  virtual int SetEditTextColor(RGBColor* colour);
  // 1 when the text reads as a value within the limits; nothing is stored.
  virtual int IsTextValid();

 private:
  RGBColor normalColour_{0, 0, 0};
};

// Fixed point; with scale or places 0 it reads and shows plain integers.
class QMsgFloatAsIntEditTextCtrl : public QMsgIntEditTextCtrl {
 public:
  QMsgFloatAsIntEditTextCtrl(UInt16 scale, SInt16 places) : format_{scale, places} {}
  SInt32 TextToValue(unsigned char* text) override;
  int ValueToText(long value, unsigned char* text) override;

 private:
  bool IsInteger() const { return format_.scale == 0 || format_.places == 0; }
  FixedPointFormat format_;
};
