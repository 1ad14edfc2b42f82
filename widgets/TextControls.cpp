// SPDX-License-Identifier: GPL-3.0-or-later
// Text-shown values: decimal and fixed-point conversions, and the static and
// edit-text transfers.
#include <widgetry/TextControls.h>

#include <utilkit/ControlAccess.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace widgetry {
namespace {

// Held in 64 bits so that kMax + 1, the magnitude of the lowest SInt32, can be formed without
// overflow.
constexpr int64_t kMax = std::numeric_limits<SInt32>::max();

// Adds a digit to a magnitude that stops just past the 32-bit range, so the
// signed result saturates instead of wrapping.
int64_t PushDigit(int64_t magnitude, int digit) { return std::min(magnitude * 10 + digit, kMax + 1); }

// The two limits differ by one: a magnitude of 2147483648 becomes -2147483648 with a minus sign
// but 2147483647 without one.
SInt32 Signed(int64_t magnitude, bool negative) {
  return static_cast<SInt32>(negative ? -std::min(magnitude, kMax + 1) : std::min(magnitude, kMax));
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Skips leading spaces and reads one sign; returns the index after them.
int ReadSign(ConstStr255Param text, bool* negative) {
  // Text here is a Pascal string: byte 0 holds the length and the characters run from index 1 to n
  // inclusive.
  int i = 1;
  const int n = text[0];
  while (i <= n && text[i] == ' ') ++i;
  *negative = false;
  // One sign at most is consumed. In "--5" the second minus stays in the text, where
  // DecimalTextToValue stops at it and FixedTextToValue passes over it.
  if (i <= n && (text[i] == '-' || text[i] == '+')) *negative = text[i++] == '-';
  return i;
}

}  // namespace

// Reads digits up to the first other character, so " -12x3" gives -12. Null, empty and digitless
// text all give 0, which a caller can't tell from a typed zero.
SInt32 DecimalTextToValue(ConstStr255Param text) {
  if (text == nullptr) return 0;
  bool negative;
  int64_t magnitude = 0;
  for (int i = ReadSign(text, &negative); i <= text[0] && IsDigit(text[i]); ++i)
    magnitude = PushDigit(magnitude, text[i] - '0');
  return Signed(magnitude, negative);
}

// Returns the number as an integer counted in units of 1/scale. With scale 100, places 2 and a
// point, "12.34" gives whole 12, then 1200, then adds 10 * 3 and 1 * 4 to reach 1234.
SInt32 FixedTextToValue(ConstStr255Param text, UInt16 scale, SInt16 places, char decimal) {
  if (text == nullptr) return 0;
  bool negative;
  const int n = text[0];
  int i = ReadSign(text, &negative);
  int64_t whole = 0;
  // Unlike DecimalTextToValue, this loop passes over characters that aren't digits, so with a
  // point as the decimal character "1,234" reads as 1234.
  for (; i <= n && text[i] != static_cast<unsigned char>(decimal); ++i)
    if (IsDigit(text[i])) whole = PushDigit(whole, text[i] - '0');
  // PushDigit holds whole to at most 2^31, so the product with a 16-bit scale fits in 64 bits.
  // Capping it again leaves ample room for the fraction, and Signed applies the final limit.
  int64_t magnitude = std::min(whole * scale, kMax + 1);
  if (i <= n) {  // at the decimal character
    int64_t weight = scale / 10;
    // Digits past the given places are dropped, not rounded: "1.239" with scale 100 and two places
    // gives 123. A character that isn't a digit uses up a place but leaves the weight as it was.
    for (int k = 0, j = i + 1; k < places && j <= n; ++k, ++j) {
      if (!IsDigit(text[j])) continue;
      magnitude += weight * (text[j] - '0');
      weight /= 10;
    }
  }
  return Signed(magnitude, negative);
}

int FixedValueToText(SInt32 value, UInt16 scale, SInt16 places, char decimal, Str255 text) {
  if (text == nullptr) return 0;
  // Widened before the sign is removed, because the lowest SInt32 has no positive counterpart in
  // 32 bits.
  const int64_t v = value;
  const int64_t magnitude = v < 0 ? -v : v;
  char out[64];
  // The sign is written apart from the whole part, which may be zero: -5 at scale 100 becomes
  // "-0.05". The zero padding keeps 1205 as "12.05" rather than "12.5", and the clamp on the width
  // keeps the result well inside the buffer. The scale must not be zero.
  std::snprintf(out, sizeof out, "%s%lld%c%0*lld", v < 0 ? "-" : "", static_cast<long long>(magnitude / scale),
                decimal, std::clamp<int>(places, 0, 20), static_cast<long long>(magnitude % scale));
  const size_t len = std::strlen(out);
  text[0] = static_cast<unsigned char>(len);
  std::memcpy(text + 1, out, len);
  return 0;
}

}  // namespace widgetry

// ---- Integer text -------------------------------------------------------------

int QMsgIntTextCtrl::SetControlValue(const void* param) {
  if (GetControlHandle() == nullptr || param == nullptr) return 0;
  // The adjusted value, not the caller's, is both kept and converted to text, so current_ and the
  // displayed text start from the same number.
  current_ = AdjustControlValue(param);
  Str255 text;
  ValueToText(current_, text);
  SetControlText(text, 1);
  return 1;
}

int QMsgIntTextCtrl::GetControlValue(void* param) {
  if (param == nullptr) return 0;
  Str255 text;
  // Compared with 1 because the text getters can return a non-zero error code. On failure neither
  // the caller's value nor current_ is changed.
  if (GetControlText(text) != 1) return 0;
  // The parsed number goes into the caller's variable first, since AdjustControlValue takes its
  // input through that same pointer. The adjusted result then replaces it and is copied to
  // current_.
  SInt32* value = static_cast<SInt32*>(param);
  *value = TextToValue(text);
  *value = AdjustControlValue(param);
  current_ = *value;
  return 1;
}

SInt32 QMsgIntTextCtrl::TextToValue(unsigned char* text) { return widgetry::DecimalTextToValue(text); }

int QMsgIntTextCtrl::ValueToText(long value, unsigned char* text) {
  if (text == nullptr) return 0;
  // The characters go in after the length byte, which is filled in afterwards from the count that
  // snprintf returns.
  const int len = std::snprintf(reinterpret_cast<char*>(text) + 1, 254, "%ld", value);
  text[0] = static_cast<unsigned char>(len);
  return 1;
}

// Shows a value within the limits as usual. For one outside them the text is blanked, while the
// adjusted value still goes to WritePlatformValue.
int QMsgIntTextCtrl::SetBlankingValue(const void* param) {
  if (GetControlHandle() == nullptr || param == nullptr) return 0;
  // The class name in the call fixes which version runs, so the colour restoring in
  // QMsgIntEditTextCtrl::SetControlValue does not take place on this path.
  if (WithinLimits(*static_cast<const SInt32*>(param))) return QMsgIntTextCtrl::SetControlValue(param);
  unsigned char empty[1] = {0};
  SetControlText(empty, 1);
  WritePlatformValue(AdjustControlValue(param));
  return 1;
}

namespace {
// The text routines answer 0 for success; the controls answer 1.
int TextResult(OSErr err) { return err == noErr ? 1 : err; }
}  // namespace

int QMsgIntStaticTextCtrl::SetControlText(unsigned char* text, unsigned char) {
  if (text == nullptr || GetControlHandle() == nullptr) return 0;
  // On failure the error code itself is returned, so callers must compare with 1 rather than test
  // for non-zero.
  return TextResult(SetStaticTextText(GetControlHandle(), text, true));
}

int QMsgIntStaticTextCtrl::GetControlText(unsigned char* text) {
  if (text == nullptr || GetControlHandle() == nullptr) return 0;
  return TextResult(GetStaticTextText(GetControlHandle(), text));
}

// ---- Fixed-point static text ------------------------------------------------------

SInt32 QMsgFloatAsIntStaticTextCtrl::TextToValue(unsigned char* text) {
  return widgetry::FixedTextToValue(text, format_.scale, format_.places, format_.decimal);
}

int QMsgFloatAsIntStaticTextCtrl::ValueToText(long value, unsigned char* text) {
  return widgetry::FixedValueToText(static_cast<SInt32>(value), format_.scale, format_.places, format_.decimal,
                                    text);
}

// Returns a Pascal string index, so 0 is free to mean that there is no decimal character. The cast
// matters where char is signed: a decimal character above 127 would otherwise never equal an
// unsigned text byte.
short QMsgFloatAsIntStaticTextCtrl::FindDecimalPoint(const unsigned char* text) const {
  if (text == nullptr) return 0;
  for (int i = 1; i <= text[0]; ++i)
    if (text[i] == static_cast<unsigned char>(format_.decimal)) return static_cast<short>(i);
  return 0;
}

// ---- Edit text ------------------------------------------------------------------

void QMsgIntEditTextCtrl::SetControlHandle(ControlRef control) {
  if (control == nullptr) return;
  QMsgIntTextCtrl::SetControlHandle(control);
  // Must follow the base call, because the colour is read through GetControlHandle. The colour
  // found now is the one SetControlValue later restores.
  GetEditTextColor(&normalColour_);
}

int QMsgIntEditTextCtrl::SetControlValue(const void* param) {
  if (QMsgIntTextCtrl::SetControlValue(param) == 0) return 0;
  RGBColor now;
  GetEditTextColor(&now);
  // The control is recoloured and redrawn only when its colour has moved away from the normal one,
  // which spares a redraw on ordinary updates.
  if (now.red != normalColour_.red || now.green != normalColour_.green || now.blue != normalColour_.blue) {
    SetEditTextColor(&normalColour_);
    Draw1Control(GetControlHandle());
  }
  return 1;
}

int QMsgIntEditTextCtrl::SetControlText(unsigned char* text, unsigned char) {
  if (text == nullptr || GetControlHandle() == nullptr) return 0;
  return TextResult(SetEditTextText(GetControlHandle(), text, true));
}

int QMsgIntEditTextCtrl::GetControlText(unsigned char* text) {
  if (text == nullptr || GetControlHandle() == nullptr) return 0;
  return TextResult(GetEditTextText(GetControlHandle(), text));
}

// Acts only when this control holds the keyboard focus in its own window, so it never sets a
// selection in an unfocused field.
void QMsgIntEditTextCtrl::SelectAllIfFocus() {
  ControlRef c = GetControlHandle();
  if (c == nullptr) return;
  ControlRef focus = nullptr;
  GetKeyboardFocus(GetControlOwner(c), &focus);
  if (focus == c) SetEditTextSelection(c, 0, -1);
}

int QMsgIntEditTextCtrl::GetEditTextColor(RGBColor* colour) {
  if (colour == nullptr) return 0;
  ControlFontStyleRec style{};
  style.flags = kControlUseForeColorMask;
  // The record starts zeroed, so a call that writes nothing into it yields black.
  GetControlData(GetControlHandle(), kControlEditTextPart, kControlFontStyleTag, sizeof style, &style, nullptr);
  *colour = style.foreColor;
  return 1;
}

int QMsgIntEditTextCtrl::SetEditTextColor(RGBColor* colour) {
  if (colour == nullptr) return 0;
  ControlFontStyleRec style{};
  style.flags = kControlUseAllMask;
  // The current style is read first and only its foreground colour replaced, so that the font,
  // size and other settings go back as they were read.
  GetControlData(GetControlHandle(), kControlEditTextPart, kControlFontStyleTag, sizeof style, &style, nullptr);
  style.foreColor = *colour;
  SetControlFontStyle(GetControlHandle(), &style);
  return 1;
}

// Tests the text as typed, without AdjustControlValue and without touching current_. Text that
// can't be read counts as invalid, while digitless text parses as 0 and is judged by whether 0 is
// within the limits.
int QMsgIntEditTextCtrl::IsTextValid() {
  Str255 text;
  if (GetControlText(text) != 1) return 0;
  return WithinLimits(TextToValue(text)) ? 1 : 0;
}

// ---- Fixed-point edit text --------------------------------------------------------

SInt32 QMsgFloatAsIntEditTextCtrl::TextToValue(unsigned char* text) {
  // In integer mode the scale is not applied and parsing stops at the first character that isn't a
  // digit. ValueToText makes the same choice, so both directions must keep using the same test.
  if (IsInteger()) return QMsgIntEditTextCtrl::TextToValue(text);
  return widgetry::FixedTextToValue(text, format_.scale, format_.places, format_.decimal);
}

int QMsgFloatAsIntEditTextCtrl::ValueToText(long value, unsigned char* text) {
  if (IsInteger()) return QMsgIntEditTextCtrl::ValueToText(value, text);
  return widgetry::FixedValueToText(static_cast<SInt32>(value), format_.scale, format_.places, format_.decimal,
                                    text);
}
