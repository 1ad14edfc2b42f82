// SPDX-License-Identifier: GPL-3.0-or-later
// Percentage fields with little arrows: key filtering, arrow steps, the
// tests of typed text and the correct/error styles.
#include <widgetry/EditArrows.h>

#include <servicore/WindowLayers.h>
#include <toolbox/Sound.h>
#include <utilkit/ControlAccess.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The key filter and WriteText both hold to this length, so neither typing nor an arrow step
// leaves more than 15 characters in a field.
constexpr int kMaxTextLength = 15;
constexpr SInt16 kSmallSystemFont = -2;

// The text arrives as a Pascal string: byte 0 holds the length and the characters follow. The
// buffer starts zeroed, so a read that fills nothing gives an empty string.
std::string TextOf(ControlRef control) {
  Str255 text{};
  GetEditTextText(control, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void WriteText(ControlRef control, const std::string& text) {
  Str255 p;
  // The length byte is set first because it also limits the copy on the next line; a longer text
  // loses its tail.
  p[0] = UInt8(std::min<size_t>(text.size(), kMaxTextLength));
  std::copy_n(text.data(), p[0], p + 1);
  SetEditTextText(control, p, true);
}

ControlFontStyleRec FieldStyle(const RGBColor& fore) {
  ControlFontStyleRec s{};
  // Only the members named by these flags are taken from the record, so font, size, face and
  // colour apply and the rest is ignored.
  s.flags = kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask | kControlUseForeColorMask;
  s.font = kSmallSystemFont;
  s.size = 10;
  s.style = 0;
  s.foreColor = fore;
  return s;
}
const ControlFontStyleRec kCorrectStyle = FieldStyle(RGBColor{0, 0, 0});
const ControlFontStyleRec kErrorStyle = FieldStyle(RGBColor{65535, 0, 0});

// The style is set before the redraw, so the new colour shows at once: black for correct, red for
// an error.
void ApplyStyle(ControlRef control, bool correct) {
  SetControlFontStyle(control, correct ? &kCorrectStyle : &kErrorStyle);
  Draw1Control(control);
}

// The filter both fields share: editing keys pass, nothing beyond 15
// characters, digits pass, `extra` characters pass once each, the rest beep.
ControlKeyFilterResult FilterKey(ControlRef control, const SInt16* charCode, const char* extra) {
  // Without a character code there is nothing to judge, so the key is blocked.
  if (charCode == nullptr) return kControlKeyFilterBlockKey;
  const char c = char(*charCode & 0xFF);
  // Backspace and the left and right arrow keys come before the length test; otherwise a full
  // field could be neither edited nor walked through.
  if (c == 8 || c == 28 || c == 29) return kControlKeyFilterPassKey;
  const std::string text = TextOf(control);
  SInt16 start = 0, end = 0;
  if (GetEditTextSelection(control, &start, &end) != noErr) start = end = 0;
  // A typed character replaces the selection, so selected characters don't count. With 15
  // characters and 3 of them selected the length is 12 and the key goes on to the next tests; with
  // none selected it is blocked, without a beep.
  if (int(text.size()) - (end - start) >= kMaxTextLength) return kControlKeyFilterBlockKey;
  if (c >= '0' && c <= '9') return kControlKeyFilterPassKey;
  for (const char* e = extra; *e; ++e)
    if (c == *e && text.find(c) == std::string::npos) return kControlKeyFilterPassKey;
  SysBeep(10);
  return kControlKeyFilterBlockKey;
}

// An arrow press moves the focus to its field first.
void TakeFocus(ControlRef field) {
  // Without a front window that isn't floating, the window owning the field takes the focus
  // instead.
  WindowRef window = KVSAFrontNonFloatingWindow();
  if (window == nullptr) window = GetControlOwner(field);
  ControlRef focus = nullptr;
  GetKeyboardFocus(window, &focus);
  if (focus != field) SetKeyboardFocus(window, field, kControlEditTextPart);
  // An arrow step is about to replace the text, so an error style left by an earlier test is
  // cleared here.
  ApplyStyle(field, true);
}

// The text without a trailing "%"; false when it is empty, starts with a
// "%" or holds one anywhere else.
bool StripPercent(const std::string& text, std::string* number) {
  // On each false return `number` stays untouched. "12%" and "12" both give "12", while "1%2",
  // "12%%" and "%" are refused.
  if (text.empty() || text[0] == '%') return false;
  const size_t p = text.find('%');
  if (p != std::string::npos && p != text.size() - 1) return false;
  *number = text.substr(0, p);
  return true;
}

// The empty string needs its own test, since a search for a non-digit finds none in it either.
bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

ControlRef Item(DialogRef dialog, short item) {
  ControlRef c = nullptr;
  if (dialog) GetDialogItemAsControl(dialog, item, &c);
  return c;
}

// Both steps live at file scope because the arrow actions are plain callbacks that get a control
// and no object. All fields of a kind therefore share one step, the one stored last.
float sStepValue = 0.01f;
short sStep = 1;

// Two decimals are written whatever the step, so 0.5 becomes "0.50%" and 12.3 becomes "12.30%".
std::string FormatDecimal(double number) {
  char b[32];
  std::snprintf(b, sizeof b, "%4.2f%%", number);
  return b;
}

}  // namespace

// ---- DecimalEditArrow --------------------------------------------------------

DecimalEditArrow::DecimalEditArrow(DialogRef dialog, short editItem, short arrowsItem, short value, short minimum,
                                   short maximum, short stepNumerator, short stepDenominator)
    : dialog_(dialog),
      minimum_(minimum),
      maximum_(maximum),
      stepNumerator_(stepNumerator),
      stepDenominator_(stepDenominator),
      value_(value) {
  editControl_ = Item(dialog, editItem);
  arrowsControl_ = Item(dialog, arrowsItem);
  if (editControl_) {
    SetEditTextKeyFilter(editControl_, NewControlKeyFilterUPP(DecNumericFilter));
    SetControlMaximum(editControl_, maximum);
    SetControlMinimum(editControl_, minimum);
  }
  if (arrowsControl_) {
    SetControlAction(arrowsControl_, NewControlActionUPP(DecLittleArrowFunction));
    SetControlMaximum(arrowsControl_, maximum);
    SetControlMinimum(arrowsControl_, minimum);
    // The arrows carry their edit field as reference; DecLittleArrowFunction has no other way to
    // find it.
    SetControlReference(arrowsControl_, long(editControl_));
  }
  // This comes after the wiring and also runs Init(), which stores the step that the arrow action
  // will use.
  SetEditableTextValue(editControl_, value);
}

// Besides checking limits, step and dialog, this publishes the step to sStepValue: 1 over 100
// gives 0.01. A zero denominator is refused before the division, and on failure the shared step
// keeps its old value.
int DecimalEditArrow::Init() {
  if (minimum_ < absMinimum_ || maximum_ > absMaximum_ || minimum_ > maximum_) return 0;
  if (stepNumerator_ == 0 || stepDenominator_ == 0 || dialog_ == nullptr) return 0;
  sStepValue = float(stepNumerator_) / float(stepDenominator_);
  return 1;
}

// `value` counts steps, not percent: 25 at a step of 1/100 is written as "0.25%". Init() runs on
// each call, so the shared step is this object's again before it is used.
int DecimalEditArrow::SetEditableTextValue(ControlRef control, short value) {
  if (!Init() || control == nullptr) return 0;
  WriteText(control, FormatDecimal(double(float(value) * sStepValue)));
  return 1;
}

// Turns the typed text into value_ and returns 1, or returns 0 and leaves value_ at the last
// accepted number, which UndoEditTextContent relies on.
int DecimalEditArrow::CheckValue() {
  if (editControl_ == nullptr) return 0;
  std::string number;
  if (!StripPercent(TextOf(editControl_), &number)) return 0;
  // Digits with at most one point, and a digit after the point.
  const size_t dot = number.find('.');
  const std::string whole = number.substr(0, dot);
  if (dot != std::string::npos) {
    const std::string fraction = number.substr(dot + 1);
    // ".5" passes because the part before the point may be empty; "5." fails because the part
    // after it may not. A second point lands in the fraction and fails there as a non-digit.
    if (!AllDigits(fraction) || !(whole.empty() || AllDigits(whole))) return 0;
  } else if (!AllDigits(whole)) {
    return 0;
  }
  const double n = std::strtod(number.c_str(), nullptr);
  // The limits apply to the percentage as typed, before it is scaled into value_.
  if (n < minimum_ || n > maximum_) return 0;
  // Rounded, so that a typed 0.29 keeps its 29 hundredths.
  value_ = short(std::lround(n * scale_));
  return 1;
}

// The same test as IsValid(), but the outcome is shown in the field's style. An accepted text also
// updates value_.
int DecimalEditArrow::IsValidValue() {
  const bool ok = CheckValue() == 1;
  if (editControl_) ApplyStyle(editControl_, ok);
  return ok ? 1 : 0;
}

// Returns the field to be corrected, or null when the text is accepted; the style stays as it was.
ControlRef DecimalEditArrow::IsValid() { return CheckValue() == 1 ? nullptr : editControl_; }

// value_ is stored even when the write is refused, so a later undo goes to this value.
int DecimalEditArrow::ResetEditTextContent(short value) {
  value_ = value;
  return SetEditableTextValue(editControl_, value);
}

void DecimalEditArrow::UndoEditTextContent(short flag) {
  // value_ is the last value accepted or set by the program, so text typed since then is dropped.
  if (flag == 1) SetEditableTextValue(editControl_, value_);
}

ControlKeyFilterResult DecimalEditArrow::DecNumericFilter(ControlRef control, SInt16*, SInt16* charCode,
                                                          EventModifiers*) {
  return FilterKey(control, charCode, ".%");
}

void DecimalEditArrow::DecLittleArrowFunction(ControlRef arrows, ControlPartCode part) {
  // Other parts, such as the 0 a control action gets when the mouse leaves the pressed part, do
  // nothing.
  if (part != kControlUpButtonPart && part != kControlDownButtonPart) return;
  ControlRef field = reinterpret_cast<ControlRef>(GetControlReference(arrows));
  if (field == nullptr) return;
  TakeFocus(field);
  // An empty text counts from 0.
  float n = std::strtof(TextOf(field).c_str(), nullptr);
  const float maximum = GetControlMaximum(arrows), minimum = GetControlMinimum(arrows);
  if (part == kControlUpButtonPart) {
    n = std::min(n + sStepValue, maximum);
  } else {
    // Going down also needs the upper limit, because the typed text may lie far above it: 150 with
    // a maximum of 100 becomes 100, not 149.99.
    n = std::min(std::max(n - sStepValue, minimum), maximum);
  }
  // Only the text changes here. value_ follows when CheckValue next reads the field.
  WriteText(field, FormatDecimal(n));
}

// ---- MinMaxEditArrow ---------------------------------------------------------

MinMaxEditArrow::MinMaxEditArrow(DialogRef dialog, short leftEditItem, short leftArrowsItem, UInt16 leftValue,
                                 short rightEditItem, short rightArrowsItem, UInt16 rightValue, short minimum,
                                 short maximum, short step)
    : dialog_(dialog),
      minimum_(minimum),
      maximum_(maximum),
      leftValue_(NormalizeValue(leftValue)),
      rightValue_(NormalizeValue(rightValue)) {
  // The step must be stored before Wire, whose write of the first text goes through Init() and is
  // refused for a step of 0.
  sStep = step;
  leftEdit_ = Item(dialog, leftEditItem);
  leftArrows_ = Item(dialog, leftArrowsItem);
  rightEdit_ = Item(dialog, rightEditItem);
  rightArrows_ = Item(dialog, rightArrowsItem);
  Wire(leftEdit_, leftArrows_, NewControlActionUPP(LittleArrowLeftFunction), leftValue_);
  Wire(rightEdit_, rightArrows_, NewControlActionUPP(LittleArrowRightFunction), rightValue_);
  if (leftEdit_ && rightEdit_) {
    // Each field refers to the other one. An arrow action thus goes from the arrows to their field
    // and from there to the opposite limit.
    SetControlReference(leftEdit_, long(rightEdit_));
    SetControlReference(rightEdit_, long(leftEdit_));
  }
}

void MinMaxEditArrow::Wire(ControlRef edit, ControlRef arrows, ControlActionUPP action, short percent) {
  if (edit) {
    SetEditTextKeyFilter(edit, NewControlKeyFilterUPP(NumericFilter));
    // The range is set before SetControlValue below, since a control pins its value to its current
    // range.
    SetControlMaximum(edit, maximum_);
    SetControlMinimum(edit, minimum_);
  }
  if (arrows) {
    SetControlAction(arrows, action);
    SetControlMaximum(arrows, maximum_);
    SetControlMinimum(arrows, minimum_);
    SetControlReference(arrows, long(edit));
  }
  if (edit) {
    SetEditableTextValue(edit, percent);
    // The control value holds the accepted number apart from the text. The opposite field is
    // measured against it, so half-typed text doesn't disturb that test.
    SetControlValue(edit, percent);
  }
}

int MinMaxEditArrow::Init() {
  if (minimum_ < absMinimum_ || maximum_ > absMaximum_ || maximum_ < minimum_) return 0;
  return sStep != 0 && dialog_ != nullptr ? 1 : 0;
}

int MinMaxEditArrow::SetEditableTextValue(ControlRef control, short percent) {
  if (!Init() || control == nullptr) return 0;
  WriteText(control, std::to_string(percent) + "%");
  return 1;
}

// Maps 0..65535 to 0..100; adding 32767, half the divisor, rounds to the nearest percent. 65535
// gives 100, and 32768 gives 3309567 / 65535, cut to 50.
short MinMaxEditArrow::NormalizeValue(UInt16 v) { return short((long(v) * 100 + 32767) / 65535); }

short MinMaxEditArrow::convertStr2Num(const std::string& text, long* number) {
  std::string digits;
  // Nine digits at most keep the number inside a 32-bit long, so strtol can't overflow. The result
  // 2 marks unusable text and leaves `number` alone.
  if (!StripPercent(text, &digits) || !AllDigits(digits) || digits.size() > 9) return 2;
  if (number) *number = std::strtol(digits.c_str(), nullptr, 10);
  return 0;
}

// Tests one field against the other's stored control value. 0 means accepted, or not one of the
// two fields; 2 means unusable text or a number above the maximum; 3 means the two limits are too
// close or crossed.
short MinMaxEditArrow::FindWrongValue(ControlRef field) {
  if (field == nullptr || (field != leftEdit_ && field != rightEdit_)) return 0;
  long n = 0;
  if (convertStr2Num(TextOf(field), &n) != 0) return 2;
  const long o = GetControlValue(reinterpret_cast<ControlRef>(GetControlReference(field)));
  if (field == leftEdit_) {
    if (n > maximum_) return 2;
    // The limits must stay at least 2 apart: against a right value of 50, a left 48 passes and 49
    // gives 3.
    if (n < 0 || o - n < 2) return 3;
    leftValue_ = short(n);
  } else {
    if (n - o < 2 || n < 0) return 3;
    if (n > maximum_) return 2;
    rightValue_ = short(n);
  }
  // From here on the other field is measured against this number.
  SetControlValue(field, SInt16(n));
  return 0;
}

// Same codes as the one-field test, but the other number comes from its current text instead of
// its control value, and no control value is changed.
short MinMaxEditArrow::FindWrongValue(ControlRef field, ControlRef other) {
  if (field == nullptr || other == nullptr || (field != leftEdit_ && field != rightEdit_)) return 0;
  long n = 0, o = 0;
  if (convertStr2Num(TextOf(field), &n) != 0) return 2;
  // Without a number for the other field there is nothing to hold this
  // one against; the other field's own test reports its text.
  if (convertStr2Num(TextOf(other), &o) != 0) return 0;
  if (field == leftEdit_) {
    if (n > maximum_) return 2;
    if (n < 0 || o - n <= 1) return 3;
    leftValue_ = short(n);
  } else {
    if (n - o <= 1 || n < 0) return 3;
    if (n > maximum_) return 2;
    rightValue_ = short(n);
  }
  return 0;
}

short MinMaxEditArrow::CheckValue() {
  if (CheckValueR() != 0) return FindWrongValue(rightEdit_);
  return FindWrongValue(leftEdit_);
}

int MinMaxEditArrow::IsValidValue() {
  // The right field goes first because its accepted number becomes the one the left is held
  // against. With 20 and 50 stored and 60 and 80 typed, 80 is accepted first, and 60 then passes
  // against it.
  errorCode_ = FindWrongValue(rightEdit_);
  bool ok = errorCode_ == 0;
  if (rightEdit_) ApplyStyle(rightEdit_, ok);
  // Stopping here leaves the left field's style as it was, so one error shows at a time.
  if (!ok) return 0;
  errorCode_ = FindWrongValue(leftEdit_);
  ok = errorCode_ == 0;
  if (leftEdit_) ApplyStyle(leftEdit_, ok);
  return ok ? 1 : 0;
}

// Tests in the same order as IsValidValue() without touching styles; errorCode_ tells why the
// returned field failed.
ControlRef MinMaxEditArrow::IsValid() {
  errorCode_ = FindWrongValue(rightEdit_);
  if (errorCode_ != 0) return rightEdit_;
  errorCode_ = FindWrongValue(leftEdit_);
  return errorCode_ != 0 ? leftEdit_ : nullptr;
}

void MinMaxEditArrow::ResetEditTextContent(UInt16 left, UInt16 right) {
  // Both percents are stored before the texts are written, so a later undo comes back to these
  // values.
  leftValue_ = NormalizeValue(left);
  rightValue_ = NormalizeValue(right);
  SetEditableTextValue(leftEdit_, leftValue_);
  SetEditableTextValue(rightEdit_, rightValue_);
}

void MinMaxEditArrow::UndoEditTextContent(short left, short right) {
  if (left == 1) SetEditableTextValue(leftEdit_, leftValue_);
  if (right == 1) SetEditableTextValue(rightEdit_, rightValue_);
}

ControlKeyFilterResult MinMaxEditArrow::NumericFilter(ControlRef control, SInt16*, SInt16* charCode,
                                                      EventModifiers*) {
  // Whole percents only: a decimal point beeps here, unlike in the decimal field.
  return FilterKey(control, charCode, "%");
}

namespace {
// The arrows' field and the number its text starts with.
ControlRef ArrowField(ControlRef arrows, short* number) {
  ControlRef field = reinterpret_cast<ControlRef>(GetControlReference(arrows));
  if (field == nullptr) return nullptr;
  TakeFocus(field);
  *number = short(std::atoi(TextOf(field).c_str()));
  return field;
}

// Value and text change together, so the opposite arrows see the new limit at once. The object's
// own leftValue_ and rightValue_ aren't reached from here.
void Commit(ControlRef field, short n) {
  SetControlValue(field, n);
  WriteText(field, std::to_string(n) + "%");
}
}  // namespace

void MinMaxEditArrow::LittleArrowLeftFunction(ControlRef arrows, ControlPartCode part) {
  if (part != kControlUpButtonPart && part != kControlDownButtonPart) return;
  short n = 0;
  ControlRef field = ArrowField(arrows, &n);
  if (field == nullptr) return;
  const short r = GetControlValue(reinterpret_cast<ControlRef>(GetControlReference(field)));
  if (part == kControlUpButtonPart) {
    // With a right value of 50 and a step of 1, 48 would become 49, only 1 away, so the step is
    // taken back. A typed 60 becomes 61, lies beyond the right value and is set to 48.
    n = short(n + sStep);
    if (n > r) {
      n = short(r - 2);
    } else if (r - n <= 1) {
      n = short(n - sStep);
    }
  } else {
    n = short(n - sStep);
    if (n < GetControlMinimum(arrows)) {
      n = GetControlMinimum(arrows);
    } else if (n > r) {
      // A typed number can still be above the right value after a step down; it then goes to 2
      // below it.
      n = short(r - 2);
    }
  }
  Commit(field, n);
}

void MinMaxEditArrow::LittleArrowRightFunction(ControlRef arrows, ControlPartCode part) {
  if (part != kControlUpButtonPart && part != kControlDownButtonPart) return;
  short n = 0;
  ControlRef field = ArrowField(arrows, &n);
  if (field == nullptr) return;
  const short l = GetControlValue(reinterpret_cast<ControlRef>(GetControlReference(field)));
  if (part == kControlUpButtonPart) {
    // Going up widens the gap to the left value, so only the maximum limits the step.
    n = std::min<short>(short(n + sStep), GetControlMaximum(arrows));
  } else {
    n = short(n - sStep);
    // With a left value of 20 and a step of 1, 22 would become 21, only 1 away, so the step is
    // taken back and 22 stays.
    if (n - l <= 1) {
      n = short(n + sStep);
    } else if (n < GetControlMinimum(field)) {
      n = GetControlMinimum(field);
    }
  }
  Commit(field, n);
}
