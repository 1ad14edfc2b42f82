// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric and length key filters for edit fields, and control text colours.
#include <utilkit/ControlAccess.h>
#include <utilkit/KeyFilters.h>

#include <algorithm>
#include <string>

namespace {

// Character codes, not key codes. The arrows are contiguous, so IsEditingKey can test them as a
// range.
enum : SInt16 {
  kBackspace = 8,
  kFirstArrow = 28,  // left, right, up, down
  kLastArrow = 31,
  kMinusSign = 45,
  kDecimalPoint = 46,
};

// Upper bound for any limit passed to LimitNumberofCharacters.
constexpr SInt16 kMaxFieldLength = 255;
constexpr SInt16 kShortFieldLength = 15;

// Tab (9) and Return (13) are not included, so the numeric filters block them.
bool IsEditingKey(SInt16 ch) { return ch == kBackspace || (ch >= kFirstArrow && ch <= kLastArrow); }

// Only the low byte is compared, so 0x0135 counts as '5'. The editing keys, minus sign and decimal
// point are matched on the full value instead.
bool IsDigit(SInt16 ch) {
  const UInt8 low = UInt8(ch & 0xFF);
  return low >= '0' && low <= '9';
}

ControlKeyFilterResult Verdict(bool pass) { return pass ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey; }

// The field's whole text (empty when it cannot be read).
std::string FieldText(ControlRef control) {
  // Asks for the size first, then fetches that many bytes. Callers cannot tell an empty field from
  // one that failed to read.
  Size size = 0;
  if (GetControlData(control, kControlEntireControl, kControlEditTextTextTag, 0, nullptr, &size) != noErr ||
      size <= 0) {
    return std::string();
  }
  std::string text(size_t(size), '\0');
  if (GetControlData(control, kControlEntireControl, kControlEditTextTextTag, size, text.data(), nullptr) != noErr) {
    return std::string();
  }
  return text;
}

// A minus sign is taken only where it can start the number.
ControlKeyFilterResult MinusAtStart(ControlRef control) {
  // With "12" and the caret after the 1, start is 1 and the key is blocked. A selection that
  // begins at 0 passes, since the minus replaces it. A selection that cannot be read blocks the
  // key.
  SInt16 start = 0, end = 0;
  return Verdict(GetEditTextSelection(control, &start, &end) == noErr && start == 0);
}

// The font style of the field's text; zeros where it cannot be read.
OSErr ReadTextStyle(ControlRef control, ControlFontStyleRec* style) {
  *style = ControlFontStyleRec{};
  return GetControlData(control, kControlEditTextPart, kControlFontStyleTag, sizeof *style, style, nullptr);
}

}  // namespace

// The last step of the numeric filters: the others handle their extra characters and pass
// everything else down here. A null charCode is blocked.
ControlKeyFilterResult BasicUnsignedNumericFilter(ControlRef, SInt16*, SInt16* charCode, EventModifiers*) {
  return Verdict(charCode && (IsDigit(*charCode) || IsEditingKey(*charCode)));
}

ControlKeyFilterResult BasicNumericFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                          EventModifiers* modifiers) {
  if (charCode && *charCode == kMinusSign) return MinusAtStart(control);
  return BasicUnsignedNumericFilter(control, keyCode, charCode, modifiers);
}

ControlKeyFilterResult BasicUnsignedDecimalNumberFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                                        EventModifiers* modifiers) {
  // A second point falls through to the digit test, which blocks it because it is neither a digit
  // nor an editing key.
  if (charCode && *charCode == kDecimalPoint && FindUnselectedDecimalPoint(control) == 0) {
    return kControlKeyFilterPassKey;
  }
  return BasicUnsignedNumericFilter(control, keyCode, charCode, modifiers);
}

ControlKeyFilterResult BasicDecimalNumberFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                                EventModifiers* modifiers) {
  // Adds the sign rule in front of the decimal filter, so the chain is sign, then point, then
  // digits and editing keys.
  if (charCode && *charCode == kMinusSign) return MinusAtStart(control);
  return BasicUnsignedDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

ControlKeyFilterResult LimitNumberofCharacters(ControlRef control, SInt16*, SInt16* charCode, EventModifiers*,
                                               SInt16 limit) {
  if (!charCode) return kControlKeyFilterBlockKey;
  // Passed before the length is looked at, so a full field can still be shortened and the caret
  // moved.
  if (IsEditingKey(*charCode)) return kControlKeyFilterPassKey;
  SInt16 start = 0, end = 0;
  if (GetEditTextSelection(control, &start, &end) != noErr) return kControlKeyFilterBlockKey;
  // The key replaces the selection by one character.
  const long length = long(FieldText(control).size()) - (long(end) - long(start)) + 1;
  // With limit 15, a field of 15 characters and 3 selected gives 15 - 3 + 1 = 13 and passes; with
  // just a caret it gives 16 and is blocked. Limits above 255 are cut to 255.
  return Verdict(length <= std::min(limit, kMaxFieldLength));
}

ControlKeyFilterResult LimitTo15Characters(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                           EventModifiers* modifiers) {
  return LimitNumberofCharacters(control, keyCode, charCode, modifiers, kShortFieldLength);
}

// Returns 1 when a point would remain after the selection is replaced, otherwise 0, also for empty
// text.
SInt16 FindUnselectedDecimalPoint(ControlRef control) {
  const std::string text = FieldText(control);
  if (text.empty()) return 0;
  SInt16 start = 0, end = 0;
  GetEditTextSelection(control, &start, &end);
  const size_t length = text.size();
  // Both ends are clamped to the text, so the iterators below stay inside it even if the selection
  // and the text disagree.
  size_t first = std::clamp<size_t>(size_t(std::max<SInt16>(start, 0)), 0, length);
  size_t last = std::clamp<size_t>(size_t(std::max<SInt16>(end, 0)), 0, length);
  if (start >= end) first = last = length;  // no selection: the whole text counts
  const auto before = text.begin() + long(first);
  const auto after = text.begin() + long(last);
  // In "12.5" with the point selected, the searched parts are "12" and "5", so the result is 0 and
  // a new point may replace the old one. With a caret, the first part is the whole text and the
  // second is empty.
  return std::find(text.begin(), before, '.') != before || std::find(after, text.end(), '.') != text.end() ? 1 : 0;
}

// Either pointer may be null. On an error the requested colours are still written, as zeros, so
// check the result before using them.
OSErr UTCGetControlColor(ControlRef control, RGBColor* foreColor, RGBColor* backColor) {
  if (!foreColor && !backColor) return noErr;
  ControlFontStyleRec style;
  const OSErr err = ReadTextStyle(control, &style);
  if (foreColor) *foreColor = style.foreColor;
  if (backColor) *backColor = style.backColor;
  return err;
}

OSErr UTCSetControlColor(ControlRef control, const RGBColor* foreColor, const RGBColor* backColor) {
  if (!foreColor && !backColor) return noErr;
  ControlFontStyleRec style;
  ReadTextStyle(control, &style);
  // Flags choose which fields SetControlFontStyle applies. Clearing them first means just the
  // colours given here take effect, and a failed read above does no harm because its zeroed fields
  // are not flagged.
  style.flags = 0;
  if (foreColor) {
    style.flags |= kControlUseForeColorMask;
    style.foreColor = *foreColor;
  }
  if (backColor) {
    style.flags |= kControlUseBackColorMask;
    style.backColor = *backColor;
  }
  return SetControlFontStyle(control, &style);
}
