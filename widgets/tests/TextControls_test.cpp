// SPDX-License-Identifier: GPL-3.0-or-later
// Values shown as text: the fixed-point and decimal conversions as tables,
// static and edit texts, blanking, and the edit text's colour.
#include "WidgetWindow.h"

#include <widgetry/TextControls.h>

#include <utilkit/ControlAccess.h>

#include <limits>

namespace textcontrols_test {

using widgettest::FromPStr;
using widgettest::PStr;

// One row for both reading tables: the text as typed and the value expected from it.
struct ReadCase {
  const char* text;
  SInt32 want;
};

// Digits beyond the second place are cut and not rounded, so 1.567 gives 156, while a missing
// place counts as zero, so .5 gives 50. Other characters are skipped: with '.' as the separator,
// 1,5 reads as 15 and gives 15 * 100 = 1500, and the late minus in 3-1 leaves 31 and gives 3100.
// Values too large for 32 bits stop at the limit.
TEST(FixedPointText, ReadsWithScale100AndTwoPlaces) {
  const ReadCase cases[] = {
      {"12.345", 1234}, {"12", 1200},   {"12.", 1200},     {".5", 50},   {"1.5", 150},
      {"1.567", 156},   {"1,5", 1500},  {"abc", 0},        {"", 0},      {"-3.5", -350},
      {" +2.25", 225},  {"3-1", 3100},  {"99999999999", std::numeric_limits<SInt32>::max()},
      {"-99999999999.99", std::numeric_limits<SInt32>::min()},
  };
  for (const ReadCase& c : cases)
    EXPECT_EQ(widgetry::FixedTextToValue(PStr(c.text), 100, 2, '.'), c.want) << c.text;
}

// 2147483648 is one more than the largest SInt32 and saturates, whereas -2147483648 is exactly the
// smallest and fits.
TEST(FixedPointText, DecimalTextHonoursASignAndSaturates) {
  const ReadCase cases[] = {{"42", 42},
                            {"-42", -42},
                            {"+7x", 7},
                            {"2147483648", std::numeric_limits<SInt32>::max()},
                            {"-2147483648", std::numeric_limits<SInt32>::min()},
                            {"-99999999999", std::numeric_limits<SInt32>::min()}};
  for (const ReadCase& c : cases) EXPECT_EQ(widgetry::DecimalTextToValue(PStr(c.text)), c.want) << c.text;
}

TEST(FixedPointText, ShowsValuesAndAnswersZero) {
  struct Case {
    SInt32 value;
    UInt16 scale;
    SInt16 places;
    const char* want;
  };
  // The value is split by the scale: 1234 gives 12 and 34. The fraction is padded to the asked
  // places, so 5 gives 0.05. For -5 the whole part is 0 and cannot carry the sign, so this row
  // checks that the minus is still written.
  const Case cases[] = {{1234, 100, 2, "12.34"},       {5, 100, 2, "0.05"},     {100, 100, 2, "1.00"},
                        {12345, 10000, 4, "1.2345"},   {-1205, 100, 2, "-12.05"}, {-5, 100, 2, "-0.05"},
                        {4000000, 100, 2, "40000.00"}};  // whole parts beyond 16 bits stay whole
  for (const Case& c : cases) {
    Str255 text;
    EXPECT_EQ(widgetry::FixedValueToText(c.value, c.scale, c.places, '.', text), 0);
    EXPECT_EQ(FromPStr(text), c.want);
  }
  // A null buffer is accepted and gives the same answer as a conversion.
  EXPECT_EQ(widgetry::FixedValueToText(1, 100, 2, '.', nullptr), 0);
}

// Each text control's conversion answers as the control's kind does: 1 for
// plain integers (0 without a text), 0 for fixed point; a fixed-point edit
// field with no places converts as an integer one.
TEST(FixedPointText, EachControlAnswersItsOwnConversionResult) {
  // The arguments of the fixed-point classes are the scale and the number of places. integerEdit
  // has scale 100 but no places, and its row expects 1234 and not 12, so the scale is not applied.
  QMsgIntStaticTextCtrl integer;
  QMsgFloatAsIntStaticTextCtrl fixed(100, 2);
  QMsgFloatAsIntBlankingStaticTextCtrl blanking(100, 2);
  QMsgFloatAsIntEditTextCtrl fixedEdit(100, 2);
  QMsgFloatAsIntEditTextCtrl integerEdit(100, 0);
  struct Case {
    const char* name;
    // The calls go through the common base class, so each row gets the conversion of its own
    // class.
    QMsgIntTextCtrl* control;
    int answer;
    const char* text;
  };
  const Case cases[] = {{"integer", &integer, 1, "1234"},
                        {"fixed point", &fixed, 0, "12.34"},
                        {"blanking fixed point", &blanking, 0, "12.34"},
                        {"fixed-point edit", &fixedEdit, 0, "12.34"},
                        {"edit without places", &integerEdit, 1, "1234"}};
  for (const Case& c : cases) {
    Str255 text;
    EXPECT_EQ(c.control->ValueToText(1234, text), c.answer) << c.name;
    EXPECT_EQ(FromPStr(text), c.text) << c.name;
  }
  EXPECT_EQ(integer.ValueToText(1, nullptr), 0);
}

class TextControlsTest : public widgettest::WidgetWindowTest {
 protected:
  template <typename T>
  void Limit(T& object, SInt32 min, SInt32 max) {
    // SetMinMaxValues takes pointers, the maximum first; this helper lets the tests give the
    // limits in the usual order.
    object.SetMinMaxValues(&max, &min);
  }
};

TEST_F(TextControlsTest, StaticTextShowsAndReadsBackClampedValues) {
  ControlRef text = Make(kControlStaticTextProc, Rect{10, 10, 30, 100});
  QMsgFloatAsIntStaticTextCtrl object(100, 2);
  object.LinkControl(text);
  Limit(object, 0, 100000);
  SInt32 v = 7;
  EXPECT_EQ(object.SetValue(&v), 1);
  Str255 shown;
  GetStaticTextText(text, shown);
  EXPECT_EQ(FromPStr(shown), "0.07");
  // Changes the control behind the object's back, as typing would, so GetValue has to read the
  // text and not its stored 7.
  SetStaticTextText(text, PStr("-3.5"), false);
  // Starts at 99 so that the expected 0 can only come from the call: -3.5 reads as -350 and is
  // raised to the minimum 0, which also becomes the current value.
  SInt32 read = 99;
  EXPECT_EQ(object.GetValue(&read), 1);
  EXPECT_EQ(read, 0);  // negative text, clamped to the minimum
  EXPECT_EQ(object.GetCurrentValue(), 0);
  // The position counts from 1, as in the Pascal string itself: the point is the third character
  // of 12.5.
  EXPECT_EQ(object.FindDecimalPoint(PStr("12.5")), 3);
}

TEST_F(TextControlsTest, BlankingTextIsEmptyOutsideTheLimits) {
  ControlRef text = Make(kControlStaticTextProc, Rect{10, 10, 30, 100});
  QMsgIntBlankingStaticTextCtrl object;
  object.LinkControl(text);
  Limit(object, 0, 255);
  SInt32 v = 200;
  object.SetValue(&v);
  Str255 shown;
  GetStaticTextText(text, shown);
  EXPECT_EQ(FromPStr(shown), "200");
  // Above the maximum of 255. A plain text control would show the clamped limit; this one empties
  // the field, still answers 1 and keeps 200 as its current value.
  v = 300;
  EXPECT_EQ(object.SetValue(&v), 1);
  GetStaticTextText(text, shown);
  EXPECT_EQ(FromPStr(shown), "");
  EXPECT_EQ(object.GetCurrentValue(), 200);
}

// Both blanking forms: a value within the limits shows (in the form's own
// text), one outside them blanks the field and leaves the current value;
// without a control or a value nothing happens.
TEST_F(TextControlsTest, BlankingFormsShowOnlyValuesWithinTheLimits) {
  QMsgIntBlankingStaticTextCtrl integer;
  QMsgFloatAsIntBlankingStaticTextCtrl fixed(100, 2);
  SInt32 v = 5;
  // Neither object is linked to a control yet, so both refuse a valid value with 0.
  EXPECT_EQ(integer.SetControlValue(&v), 0);
  EXPECT_EQ(fixed.SetControlValue(&v), 0);
  const struct {
    const char* name;
    QMsgIntTextCtrl* object;
    SInt32 within;
    // The limits apply to the raw value: 2550 lies within 0 to 10000 and is shown as 25.50 with
    // scale 100.
    const char* shown;
  } forms[] = {{"integer", &integer, 255, "255"}, {"fixed point", &fixed, 2550, "25.50"}};
  for (const auto& f : forms) {
    SCOPED_TRACE(f.name);
    ControlRef text = Make(kControlStaticTextProc, Rect{10, 10, 30, 100});
    f.object->LinkControl(text);
    Limit(*f.object, 0, 10000);
    EXPECT_EQ(f.object->SetControlValue(nullptr), 0);
    Str255 shown;
    // The first values past each limit of 0 to 10000.
    for (SInt32 outside : {SInt32(10001), SInt32(-1)}) {
      // A valid value is shown again in each round, so that the empty text is the work of this
      // round's outside value and not left from the one before.
      v = f.within;
      ASSERT_EQ(f.object->SetControlValue(&v), 1);
      GetStaticTextText(text, shown);
      EXPECT_EQ(FromPStr(shown), f.shown);
      v = outside;
      EXPECT_EQ(f.object->SetControlValue(&v), 1);
      GetStaticTextText(text, shown);
      EXPECT_EQ(FromPStr(shown), "") << outside;
      EXPECT_EQ(f.object->GetCurrentValue(), f.within);
    }
  }
}

TEST_F(TextControlsTest, EditTextAnswersSuccessAndRestoresItsColour) {
  ControlRef edit = Make(kControlEditTextProc, Rect{10, 10, 30, 100});
  QMsgIntEditTextCtrl object;
  object.LinkControl(edit);
  Limit(object, -10, 10);
  RGBColor normal, red{65535, 0, 0}, now;
  // The normal colour must be read before red is set, as it is what SetValue has to bring back.
  object.GetEditTextColor(&normal);
  object.SetEditTextColor(&red);
  // Clamped to the maximum, so the field shows 10 after the call.
  SInt32 v = 25;
  EXPECT_EQ(object.SetValue(&v), 1);
  object.GetEditTextColor(&now);
  EXPECT_EQ(now.red, normal.red);
  EXPECT_EQ(now.green, normal.green);
  Str255 shown;
  GetEditTextText(edit, shown);
  EXPECT_EQ(FromPStr(shown), "10");
  // One below the minimum of -10 and so invalid; -9 is inside the limits.
  SetEditTextText(edit, PStr("-11"), false);
  EXPECT_EQ(object.IsTextValid(), 0);
  SetEditTextText(edit, PStr("-9"), false);
  EXPECT_EQ(object.IsTextValid(), 1);
  EXPECT_EQ(object.SetControlValue(nullptr), 0);
}

TEST_F(TextControlsTest, FixedEditTextWithoutScaleIsPlainInteger) {
  ControlRef edit = Make(kControlEditTextProc, Rect{10, 10, 30, 100});
  // A scale of 0 makes the field read plain integers although two places are given. Reading 12.7
  // stops at the point and gives 12; skipping the point would give 127, which the limits of 0 to
  // 1000 would let through.
  QMsgFloatAsIntEditTextCtrl object(0, 2);
  object.LinkControl(edit);
  Limit(object, 0, 1000);
  SetEditTextText(edit, PStr("12.7"), false);
  SInt32 read = 0;
  EXPECT_EQ(object.GetValue(&read), 1);
  EXPECT_EQ(read, 12);
}

}  // namespace textcontrols_test
