// SPDX-License-Identifier: GPL-3.0-or-later
// Percentage fields of the preference dialogs: an edit-text item coupled
// with the little-arrows item beside it.
//
// DecimalEditArrow holds one decimal percentage, shown as "%4.2f%" and kept
// as an integer in hundredths. MinMaxEditArrow holds two whole percentages
// (lower left, upper right) that must stay at least 2 apart; it converts
// from and to the stored 16-bit form (0..65535).
//
// Both filter the keys typed into their fields, step with the arrows, test
// the typed text and show a bad field in red. The arrows' action procedures
// and the styles are class-wide, as the platform calls them with the arrows
// control only: the arrows' reference value is their edit control, and each
// edit control of a pair has the other as its reference value and the last
// committed number as its control value. Main thread only.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>

#include <string>

class DecimalEditArrow {
 public:
  // value in hundredths; the displayed range is minimum..maximum and the
  // arrow step stepNumerator / stepDenominator.
  DecimalEditArrow(DialogRef dialog, short editItem, short arrowsItem, short value, short minimum, short maximum,
                   short stepNumerator, short stepDenominator);
  DecimalEditArrow(const DecimalEditArrow&) = delete;
  DecimalEditArrow& operator=(const DecimalEditArrow&) = delete;

  // 0 for a range outside 0..10000 or reversed, a zero step part, or no
  // dialog; else sets the class-wide styles and step, 1.
  int Init();
  // Writes value x step as "%4.2f%" and redraws; 0 when Init refuses.
  int SetEditableTextValue(ControlRef control, short value);
  // 1 when the text is a number within the range; value then becomes the
  // number in hundredths, rounded to the nearest.
  int CheckValue();
  // CheckValue, with the field styled correct or red and redrawn.
  int IsValidValue();
  // The edit control when the text is bad, else null.
  ControlRef IsValid();
  int ResetEditTextContent(short value);
  // flag 1 discards the typed text for the stored value.
  void UndoEditTextContent(short flag);

  short GetValue() const { return value_; }
  ControlRef GetEditControl() const { return editControl_; }

  static ControlKeyFilterResult DecNumericFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                                 EventModifiers* modifiers);
  static void DecLittleArrowFunction(ControlRef arrows, ControlPartCode part);

 private:
  short absMinimum_ = 0;
  short absMaximum_ = 10000;
  short scale_ = 100;
  ControlRef editControl_ = nullptr;
  ControlRef arrowsControl_ = nullptr;
  DialogRef dialog_;
  short minimum_, maximum_;
  short stepNumerator_, stepDenominator_;
  short value_;
};

class MinMaxEditArrow {
 public:
  // The two values in the 16-bit form; step is the arrows' whole-percent
  // step (class-wide).
  MinMaxEditArrow(DialogRef dialog, short leftEditItem, short leftArrowsItem, UInt16 leftValue, short rightEditItem,
                  short rightArrowsItem, UInt16 rightValue, short minimum, short maximum, short step);
  MinMaxEditArrow(const MinMaxEditArrow&) = delete;
  MinMaxEditArrow& operator=(const MinMaxEditArrow&) = delete;

  int Init();
  // Writes percent followed by "%" and redraws; 0 when Init refuses.
  int SetEditableTextValue(ControlRef control, short percent);
  // Single-field test: 0 (accepted: the percentage and the edit control's
  // value become the number), 2 malformed or above the maximum, 3 below 0 or
  // closer than 2 to the other field's committed value.
  short FindWrongValue(ControlRef field);
  // Pair test against the other field's text; stores the tested percentage
  // when accepted but leaves the controls' values alone.
  short FindWrongValue(ControlRef field, ControlRef other);
  short CheckValue();
  short CheckValueR() { return FindWrongValue(rightEdit_, leftEdit_); }
  short CheckValueL() { return FindWrongValue(leftEdit_, rightEdit_); }
  // 1 when both fields pass (right first); styles both and redraws them.
  int IsValidValue();
  // The first failing field's edit control (right first), with errorCode
  // set, or null.
  ControlRef IsValid();
  // Both values in the 16-bit form: texts and percentages (not the
  // controls' values).
  void ResetEditTextContent(UInt16 left, UInt16 right);
  void UndoEditTextContent(short left, short right);

  static short NormalizeValue(UInt16 v);
  // 2 for malformed text (empty, starting with "%", "%" before the end, or
  // anything but digits before it), else 0 and the number.
  static short convertStr2Num(const std::string& text, long* number);

  short GetErrorCode() const { return errorCode_; }
  short GetLeftValue() const { return leftValue_; }
  short GetRightValue() const { return rightValue_; }
  ControlRef GetLeftEdit() const { return leftEdit_; }
  ControlRef GetRightEdit() const { return rightEdit_; }

  static ControlKeyFilterResult NumericFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                              EventModifiers* modifiers);
  static void LittleArrowLeftFunction(ControlRef arrows, ControlPartCode part);
  static void LittleArrowRightFunction(ControlRef arrows, ControlPartCode part);

 private:
  void Wire(ControlRef edit, ControlRef arrows, ControlActionUPP action, short percent);

  short absMinimum_ = 0;
  short absMaximum_ = 10000;
  ControlRef leftEdit_ = nullptr, leftArrows_ = nullptr;
  ControlRef rightEdit_ = nullptr, rightArrows_ = nullptr;
  DialogRef dialog_;
  short minimum_, maximum_;
  short errorCode_ = 0;
  short leftValue_, rightValue_;
};
