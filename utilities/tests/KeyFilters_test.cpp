// SPDX-License-Identifier: GPL-3.0-or-later
// Key filters judged on live edit fields, typed into through the test
// driver, and the text colours of a field.
#include "ControlWindow.h"

#include <utilkit/ControlAccess.h>
#include <utilkit/KeyFilters.h>

#include <string>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

using Filter = ControlKeyFilterResult (*)(ControlRef, SInt16*, SInt16*, EventModifiers*);

// LimitNumberofCharacters takes a fifth argument, so this wrapper fixes the limit at 300 and gives
// it the shape of a Filter. The case table uses it to show that a limit above 255 still stops at
// 255.
ControlKeyFilterResult Limit300(ControlRef c, SInt16* key, SInt16* ch, EventModifiers* mods) {
  return LimitNumberofCharacters(c, key, ch, mods, 300);
}

// A fixture with one edit field. Field sets up the state a filter looks at, and Judge then calls
// the filter directly and returns its verdict without typing anything. TypedKeysAreFiltered takes
// the other route, installing the filters on controls and sending keys through Type.
class KeyFiltersTest : public uitest::ControlWindowTest {
 protected:
  // Make and the window come from the base class, so its set-up has to run first. A fatal failure
  // here keeps the test body from running with a null field.
  void SetUp() override {
    ControlWindowTest::SetUp();
    field_ = Make(kControlEditTextProc, Rect{20, 20, 40, 300});
    ASSERT_NE(field_, nullptr);
  }
  // The field holds text with [start, end) selected.
  void Field(const std::string& text, SInt16 start, SInt16 end) {
    // The text goes in before the selection because the offsets count characters of that text: a
    // caret at 3 in "1.5" needs all three to be there. The length is passed explicitly, so an
    // empty string clears the field.
    SetControlData(field_, 0, kControlEditTextTextTag, Size(text.size()), text.data());
    ASSERT_EQ(noErr, SetEditTextSelection(field_, start, end));
  }
  // Reads field_ and no other control. The text comes back as a length-prefixed Str255, so it can
  // hold at most 255 characters.
  std::string Text() {
    Str255 text{};
    GetEditTextText(field_, text);
    return FromPStr(text);
  }
  // The key code and modifiers are zero, leaving the character and the field's state to decide.
  // The filter gets the address of a local copy of ch, so a change it made would go unseen here;
  // FiltersNeverChangeTheKey checks that with variables of its own.
  ControlKeyFilterResult Judge(Filter filter, SInt16 ch) {
    SInt16 key = 0;
    EventModifiers modifiers = 0;
    return filter(field_, &key, &ch, &modifiers);
  }

  // Made anew by SetUp for each test. Controls that a test makes for itself are kept in its local
  // variables, and Text does not read them.
  ControlRef field_ = nullptr;
};

constexpr ControlKeyFilterResult kPass = kControlKeyFilterPassKey;
constexpr ControlKeyFilterResult kBlock = kControlKeyFilterBlockKey;

// A typed character replaces the selection, so the verdict depends on what would be left. With
// "12" selected from 0 to 2 a minus would land at the front and passes; with the caret at 2 it
// would follow the digits and is blocked.
TEST_F(KeyFiltersTest, EachFilterPassesOnlyWhatFitsItsField) {
  // Dropping one character with substr(1) leaves room for exactly one more: 14 + 1 = 15 passes.
  // With all fifteen present a sixteenth is blocked, but a selection of 3 to 4 gives 15 - 1 + 1 =
  // 15 and passes.
  const std::string fifteen(15, '5');
  // 255 is the longest text a Str255 can hold. 254 + 1 passes and 255 + 1 is blocked, although the
  // limit asked for is 300.
  const std::string full(255, '5');
  struct Case {
    const char* behaviour;
    Filter filter;
    std::string text;
    SInt16 start, end;
    // Wider than a character on purpose: 0x0137 has the low byte 0x37, which is '7', so the digit
    // filter passes it whatever the high byte holds.
    SInt16 ch;
    ControlKeyFilterResult expected;
  } cases[] = {
      {"digit", BasicUnsignedNumericFilter, "", 0, 0, '7', kPass},
      {"digit judged on the low byte", BasicUnsignedNumericFilter, "", 0, 0, 0x0137, kPass},
      {"backspace", BasicUnsignedNumericFilter, "1", 1, 1, 8, kPass},
      {"left arrow", BasicUnsignedNumericFilter, "1", 1, 1, 28, kPass},
      {"down arrow", BasicUnsignedNumericFilter, "1", 1, 1, 31, kPass},
      {"letter", BasicUnsignedNumericFilter, "", 0, 0, 'a', kBlock},
      {"minus without sign", BasicUnsignedNumericFilter, "", 0, 0, '-', kBlock},
      {"point without decimals", BasicUnsignedNumericFilter, "", 0, 0, '.', kBlock},
      {"tab", BasicNumericFilter, "", 0, 0, '\t', kBlock},
      {"return", BasicDecimalNumberFilter, "", 0, 0, '\r', kBlock},
      {"letter, signed", BasicNumericFilter, "12", 2, 2, 'x', kBlock},
      {"letter, decimal", BasicDecimalNumberFilter, "12", 2, 2, 'x', kBlock},
      {"minus with the caret at 0", BasicNumericFilter, "12", 0, 0, '-', kPass},
      {"minus with the caret at 2", BasicNumericFilter, "12", 2, 2, '-', kBlock},
      {"minus over a selection from 0", BasicNumericFilter, "12", 0, 2, '-', kPass},
      {"minus before an existing minus", BasicNumericFilter, "-12", 0, 0, '-', kPass},
      {"decimal minus at 0", BasicDecimalNumberFilter, "1.5", 0, 0, '-', kPass},
      {"decimal minus at 1", BasicDecimalNumberFilter, "1.5", 1, 1, '-', kBlock},
      {"second point", BasicUnsignedDecimalNumberFilter, "1.5", 3, 3, '.', kBlock},
      {"point replacing the point", BasicUnsignedDecimalNumberFilter, "1.5", 1, 3, '.', kPass},
      {"first point", BasicUnsignedDecimalNumberFilter, "15", 1, 1, '.', kPass},
      {"point, signed decimal", BasicDecimalNumberFilter, "1.5", 3, 3, '.', kBlock},
      {"point in a signed field", BasicNumericFilter, "15", 1, 1, '.', kBlock},
      {"16th character", LimitTo15Characters, fifteen, 15, 15, 'a', kBlock},
      {"character replacing one", LimitTo15Characters, fifteen, 3, 4, 'a', kPass},
      {"15th character", LimitTo15Characters, fifteen.substr(1), 14, 14, 'a', kPass},
      {"backspace in a full field", LimitTo15Characters, fifteen, 15, 15, 8, kPass},
      {"arrow in a full field", LimitTo15Characters, fifteen, 15, 15, 30, kPass},
      {"limit 300 stops at 255", Limit300, full, 255, 255, 'a', kBlock},
      {"limit 300, 255th character", Limit300, full.substr(1), 254, 254, 'a', kPass},
  };
  // Field replaces both text and selection, and Judge inserts nothing, so the rows share one
  // control without depending on their order.
  for (const Case& c : cases) {
    Field(c.text, c.start, c.end);
    EXPECT_EQ(c.expected, Judge(c.filter, c.ch)) << c.behaviour;
  }
}

// Runs the filters on the same input and then looks at the caller's variables, which Judge hides.
// The verdict on 'q' is left unchecked, since a length filter and a numeric filter differ on it.
TEST_F(KeyFiltersTest, FiltersNeverChangeTheKey) {
  for (Filter f : {BasicUnsignedNumericFilter, BasicNumericFilter, BasicUnsignedDecimalNumberFilter,
                   BasicDecimalNumberFilter, LimitTo15Characters}) {
    Field("1", 0, 0);
    // Non-zero values, so that a filter which cleared the key or the modifiers would show up as
    // well as one which replaced the character.
    SInt16 key = 0x12, ch = 'q';
    EventModifiers modifiers = shiftKey;
    f(field_, &key, &ch, &modifiers);
    EXPECT_EQ(0x12, key);
    EXPECT_EQ('q', ch);
    EXPECT_EQ(shiftKey, modifiers);
    // A null character pointer means block, even for LimitTo15Characters, which has plenty of room
    // with one character in the field.
    EXPECT_EQ(kBlock, f(field_, &key, nullptr, &modifiers));
  }
}

// The answer is 1 when a point would survive the replacement of the selection. In "1.5" the point
// is at offset 1, so selecting 1 to 2 covers it and gives 0. In "2." selecting 0 to 1 covers the
// digit alone and gives 1.
TEST_F(KeyFiltersTest, DecimalPointOutsideTheSelection) {
  struct Case {
    std::string text;
    SInt16 start, end;
    SInt16 expected;
  } cases[] = {
      {"", 0, 0, 0},     {"12", 1, 1, 0},   {"1.5", 3, 3, 1}, {"1.5", 0, 0, 1},
      {"1.5", 1, 2, 0},  {"1.5", 1, 3, 0},  {".5", 1, 2, 1},  {"2.", 0, 1, 1},
  };
  for (const Case& c : cases) {
    Field(c.text, c.start, c.end);
    EXPECT_EQ(c.expected, FindUnselectedDecimalPoint(field_)) << c.text << " " << c.start << "-" << c.end;
  }
}

// Through the driver, as a person types into the settings screens.
TEST_F(KeyFiltersTest, TypedKeysAreFiltered) {
  // Typed keys go to the control with the focus, so the focus is set before each Type that is
  // meant for a new field.
  ASSERT_EQ(noErr, SetKeyboardFocus(window_, field_, kControlEditTextPart));
  ASSERT_EQ(noErr, SetEditTextKeyFilter(field_, BasicNumericFilter));
  // The minus passes at caret 0, a and b are dropped, the point is dropped because this filter
  // takes no decimals, and the last minus is dropped at caret 3. That leaves -123.
  Type("-1a2b.3-");
  EXPECT_EQ("-123", Text());

  ControlRef decimal = Make(kControlEditTextProc, Rect{50, 20, 70, 300});
  // A filter belongs to one control, so the new field needs its own; the one set on field_ does
  // not carry over.
  ASSERT_EQ(noErr, SetEditTextKeyFilter(decimal, BasicDecimalNumberFilter));
  ASSERT_EQ(noErr, SetKeyboardFocus(window_, decimal, kControlEditTextPart));
  // The first point passes, the second is blocked while the first is still in the text, and x is
  // no digit, so 2.51 remains.
  Type("2.5.x1");
  Str255 text{};
  GetEditTextText(decimal, text);
  EXPECT_EQ("2.51", FromPStr(text));
  Type("\b\b\b.7");  // with the point backspaced over, a new one is taken
  GetEditTextText(decimal, text);
  EXPECT_EQ("2.7", FromPStr(text));

  ControlRef name = Make(kControlEditTextProc, Rect{80, 20, 100, 300});
  ASSERT_EQ(noErr, SetEditTextKeyFilter(name, LimitTo15Characters));
  ASSERT_EQ(noErr, SetKeyboardFocus(window_, name, kControlEditTextPart));
  // Twenty-two characters are typed. The fifteenth is the s of strip, and the seven after it are
  // dropped one by one.
  Type("Negative film strip 35");
  GetEditTextText(name, text);
  EXPECT_EQ("Negative film s", FromPStr(text));
}

TEST_F(KeyFiltersTest, TextColoursReplaceTheStyle) {
  ControlFontStyleRec style{};
  // The style starts with flags that the colour call does not set, so their absence afterwards
  // proves that the record was replaced and not merged.
  style.flags = kControlUseSizeMask | kControlUseFaceMask;
  style.size = 18;
  style.style = 1;
  ASSERT_EQ(noErr, SetControlFontStyle(field_, &style));

  const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
  ASSERT_EQ(noErr, UTCSetControlColor(field_, &red, nullptr));
  ControlFontStyleRec read{};
  GetControlData(field_, kControlEditTextPart, kControlFontStyleTag, sizeof read, &read, nullptr);
  EXPECT_EQ(kControlUseForeColorMask, read.flags);  // size and face are gone
  ASSERT_EQ(noErr, UTCSetControlColor(field_, &red, &blue));
  GetControlData(field_, kControlEditTextPart, kControlFontStyleTag, sizeof read, &read, nullptr);
  EXPECT_EQ(kControlUseForeColorMask | kControlUseBackColorMask, read.flags);

  // Start values that match none of the expected colours, so a call which returned noErr without
  // writing would fail the checks below.
  RGBColor fore{1, 1, 1}, back{1, 1, 1};
  ASSERT_EQ(noErr, UTCGetControlColor(field_, &fore, &back));
  EXPECT_EQ(0xFFFF, fore.red);
  EXPECT_EQ(0, fore.blue);
  EXPECT_EQ(0xFFFF, back.blue);
  EXPECT_EQ(0, back.red);
  // Cleared again because fore already holds red from the call before, which would hide a missing
  // write when the background pointer is null.
  fore = RGBColor{1, 1, 1};
  ASSERT_EQ(noErr, UTCGetControlColor(field_, &fore, nullptr));
  EXPECT_EQ(0xFFFF, fore.red);

  // The field shows its text in the colour set.
  SetEditTextText(field_, PStr("888"), true);
  // The rectangle is the field's own {20, 20, 40, 300} moved in by 3 on each side, which keeps the
  // border out of the check.
  EXPECT_TRUE(Shows(Rect{23, 23, 37, 297}, 0xFF0000));

  EXPECT_EQ(noErr, UTCSetControlColor(field_, nullptr, nullptr));
  EXPECT_EQ(noErr, UTCGetControlColor(field_, nullptr, nullptr));
  // The null control is reported, but the output is still written: fore held 0xFFFF in red before
  // this call and holds 0 after it.
  EXPECT_EQ(errUnknownControl, UTCGetControlColor(nullptr, &fore, &back));
  EXPECT_EQ(0, fore.red);  // the colours of an unread style
}

}  // namespace
