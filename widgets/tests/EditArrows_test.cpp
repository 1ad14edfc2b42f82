// SPDX-License-Identifier: GPL-3.0-or-later
// Percentage fields: texts shown for stored values, validation of typed
// text as tables of texts to results and stored values, the arrow steps and
// their limits, and the key filters.
#include "PrefDialog.h"

#include <widgetry/EditArrows.h>

namespace editarrows_test {

using widgettest::PrefDialogTest;

// Drives percentage fields in a live dialog through their whole cycle: a stored value becomes
// text, typing or arrow clicks change the text, and a check either stores the result or refuses
// it. A decimal field pairs a text item with an arrow item (3 and 4) and keeps hundredths of a
// percent; the min/max pair uses items 5 to 8 and takes 16-bit values that it shows as whole
// percentages. Displayed text and stored value can differ until a check passes, so the tests read
// both. Scripted clicks and keys are followed by Run before their effect is read.
class EditArrowsTest : public PrefDialogTest {
 protected:
  void SetUp() override { OpenDialog(widgettest::FieldItems()); }
};

TEST_F(EditArrowsTest, DecimalFieldShowsHundredths) {
  // The stored value counts hundredths while the limits are whole percentages: 50 shows as 0.50%,
  // and the upper limit of 10 corresponds to a stored 1000.
  DecimalEditArrow field(dialog_, 3, 4, 50, 0, 10, 1, 100);
  EXPECT_EQ(Text(3), "0.50%");
  EXPECT_EQ(field.ResetEditTextContent(1000), 1);
  EXPECT_EQ(Text(3), "10.00%");
  EXPECT_EQ(field.GetValue(), 1000);
  DecimalEditArrow refused(dialog_, 5, 6, 50, 0, 10, 0, 100);  // no step: no text written
  EXPECT_EQ(refused.Init(), 0);
  EXPECT_EQ(Text(5), "");
}

TEST_F(EditArrowsTest, DecimalTextsToResultsAndStoredValues) {
  struct Case {
    const char* text;
    int result;
    short stored;  // 77 (the value before) when refused
  };
  const Case cases[] = {
      {"1.5", 1, 150},   {"1.5%", 1, 150},  {"0.29", 1, 29},  // rounded, not cut to 28
      {"0.57%", 1, 57},  {"10", 1, 1000},   {".5", 1, 50},     {"0", 1, 0},
      {"12", 0, 77},     {"10.01", 0, 77},  {"1.%", 0, 77},    {"%1", 0, 77},
      {"1%2", 0, 77},    {"", 0, 77},       {"1.2.3", 0, 77},  {"abc", 0, 77},
  };
  for (const Case& c : cases) {
    // Built anew for each row so that the stored value starts at 77 and a refusal shows as 77
    // unchanged. A point needs a digit after it but none before: ".5" passes, "1.%" does not.
    DecimalEditArrow field(dialog_, 3, 4, 77, 0, 10, 1, 100);
    SetText(3, c.text);
    EXPECT_EQ(field.CheckValue(), c.result) << c.text;
    EXPECT_EQ(field.GetValue(), c.stored) << c.text;
    EXPECT_EQ(field.IsValid(), c.result ? nullptr : Control(3)) << c.text;
  }
}

TEST_F(EditArrowsTest, BadDecimalTextTurnsRedAndCanBeUndone) {
  DecimalEditArrow field(dialog_, 3, 4, 250, 0, 10, 1, 100);
  SetText(3, "12");
  EXPECT_EQ(field.IsValidValue(), 0);
  ControlFontStyleRec style{};
  GetControlData(Control(3), 0, kControlFontStyleTag, sizeof style, &style, nullptr);
  EXPECT_EQ(style.foreColor.red, 65535);
  EXPECT_EQ(style.font, -2);
  EXPECT_EQ(style.size, 10);
  // The refused 12 never reached the stored value, so undo can rebuild the text from 250.
  field.UndoEditTextContent(1);
  EXPECT_EQ(Text(3), "2.50%");
  EXPECT_EQ(field.IsValidValue(), 1);
  GetControlData(Control(3), 0, kControlFontStyleTag, sizeof style, &style, nullptr);
  EXPECT_EQ(style.foreColor.red, 0);
}

TEST_F(EditArrowsTest, DecimalArrowsStepWithinTheRange) {
  DecimalEditArrow field(dialog_, 3, 4, 998, 0, 10, 1, 100);
  ClickArrow(4, true);
  Run();
  EXPECT_EQ(Text(3), "9.99%");
  // From 9.99% the first click reaches 10.00% and the second has no room left.
  ClickArrow(4, true);
  ClickArrow(4, true);
  Run();
  EXPECT_EQ(Text(3), "10.00%");  // stays at the maximum
  EXPECT_EQ(field.GetValue(), 998) << "the arrows leave the stored value to CheckValue";
  field.ResetEditTextContent(0);
  ClickArrow(4, false);
  Run();
  EXPECT_EQ(Text(3), "0.00%");
  // Clicking the arrows also moves the keyboard focus to the text field they belong to.
  ControlRef focus = nullptr;
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, Control(3));
}

TEST_F(EditArrowsTest, DecimalFilterTakesOnePointAndOnePercent) {
  DecimalEditArrow field(dialog_, 3, 4, 0, 0, 10, 1, 100);
  TBUITestClick(window_, Centre(3));
  Run();
  // Cleared after the click that gives the field the focus, so the final text holds typed keys
  // alone.
  SetText(3, "");
  TBUITestTypeText("1.2.5%%x");
  Run();
  EXPECT_EQ(Text(3), "1.25%");
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 3u);  // the second point, the second percent, the letter
}

TEST_F(EditArrowsTest, PairShowsPercentages) {
  MinMaxEditArrow pair(dialog_, 5, 6, 0, 7, 8, 65535, 0, 100, 1);
  EXPECT_EQ(Text(5), "0%");
  EXPECT_EQ(Text(7), "100%");
  // Both values round to 50%, which leaves no gap between the fields, hence the result 3 from
  // CheckValueR.
  pair.ResetEditTextContent(32768, 32767);
  EXPECT_EQ(Text(5), "50%");
  EXPECT_EQ(Text(7), "50%");
  EXPECT_EQ(pair.CheckValueR(), 3);
  struct Case {
    UInt16 v;
    short percent;
  };
  // Rounds to the nearest percent: 327 x 100 / 65535 is 0.499 and gives 0, while 328 gives 0.5005
  // and so 1.
  for (Case c : {Case{0, 0}, Case{327, 0}, Case{328, 1}, Case{32767, 50}, Case{65535, 100}})
    EXPECT_EQ(MinMaxEditArrow::NormalizeValue(c.v), c.percent) << c.v;
}

TEST_F(EditArrowsTest, PairTextsToResultsAndStoredValues) {
  struct Case {
    const char* left;
    const char* right;
    short check;        // CheckValue
    short left_value;   // stored percentages afterwards (10 and 90 before)
    short right_value;
  };
  // The pair test holds the right text against the left text; when it
  // fails, the right field is tested alone against the left field's
  // committed value (10), else the left field against the right's (90).
  const Case cases[] = {
      {"20", "80%", 0, 20, 80}, {"20%", "22", 0, 20, 22}, {"20", "21", 0, 10, 21},
      {"95", "97", 3, 10, 97},  {"%20", "80", 2, 10, 90}, {"2%0", "80", 2, 10, 90},
      {"20", "101", 2, 10, 90}, {"", "80", 2, 10, 90},    {"20", "", 2, 10, 90},
      {"1.5", "80", 2, 10, 90}, {"9", "10", 3, 10, 90},
  };
  for (const Case& c : cases) {
    // 6554 and 58982 are 10% and 90% of 65535. A gap of two is enough, so "20%" and "22" are both
    // stored; "20" and "21" fail as a pair, yet 21 passes alone against the committed 10, so only
    // the right value changes.
    MinMaxEditArrow pair(dialog_, 5, 6, 6554, 7, 8, 58982, 0, 100, 1);
    SetText(5, c.left);
    SetText(7, c.right);
    EXPECT_EQ(pair.CheckValue(), c.check) << c.left << " " << c.right;
    EXPECT_EQ(pair.GetLeftValue(), c.left_value) << c.left << " " << c.right;
    EXPECT_EQ(pair.GetRightValue(), c.right_value) << c.left << " " << c.right;
  }
}

TEST_F(EditArrowsTest, PairValidityNamesTheFirstBadFieldRightFirst) {
  MinMaxEditArrow pair(dialog_, 5, 6, 6554, 7, 8, 58982, 0, 100, 1);
  SetText(5, "50");
  SetText(7, "150");
  EXPECT_EQ(pair.IsValid(), Control(7));
  // Code 2 stands for a text that is malformed or out of range, code 3 for two numbers that are
  // too close or out of order.
  EXPECT_EQ(pair.GetErrorCode(), 2);
  SetText(7, "60");
  EXPECT_EQ(pair.IsValid(), nullptr);
  EXPECT_EQ(GetControlValue(Control(7)), 60) << "a passing single-field test commits the number";
  SetText(5, "59");
  EXPECT_EQ(pair.IsValidValue(), 0);
  EXPECT_EQ(pair.GetErrorCode(), 3);
  // The right 60 holds against the committed 50, but 59 is only one below 60, so the left field is
  // named.
  EXPECT_EQ(pair.IsValid(), Control(5));
  // The flags select the left field only. It returns to 50%, the number committed by the passing
  // test above, not to the 10% it was built with.
  pair.UndoEditTextContent(1, 0);
  EXPECT_EQ(Text(5), "50%");
  EXPECT_EQ(pair.IsValidValue(), 1);
}

TEST_F(EditArrowsTest, PairArrowsKeepTwoApart) {
  MinMaxEditArrow pair(dialog_, 5, 6, 29491, 7, 8, 32768, 0, 100, 1);  // 45% and 50%
  // More clicks than there is room for: 46, 47, 48, then no further, since 48 is two below the
  // right field's 50.
  for (int i = 0; i < 6; ++i) ClickArrow(6, true);
  Run();
  EXPECT_EQ(Text(5), "48%");
  EXPECT_EQ(GetControlValue(Control(5)), 48);
  pair.ResetEditTextContent(6554, 9830);  // 10% and 15%, the committed left value still 48
  // Resetting the texts leaves the committed left value at 48, and the right arrows are limited by
  // that value; with 10 set here they can come down from 15 to 12.
  SetControlValue(Control(5), 10);
  for (int i = 0; i < 6; ++i) ClickArrow(8, false);
  Run();
  EXPECT_EQ(Text(7), "12%");
  ClickArrow(8, true);
  Run();
  EXPECT_EQ(Text(7), "13%");
}

TEST_F(EditArrowsTest, PairFilterBeepsAtAPoint) {
  MinMaxEditArrow pair(dialog_, 5, 6, 0, 7, 8, 65535, 0, 100, 1);
  TBUITestClick(window_, Centre(7));
  Run();
  SetText(7, "");
  // The pair takes whole percentages, so the point is dropped and the digits close up to 45; the
  // second percent sign is the other beep.
  TBUITestTypeText("4.5%%");
  Run();
  EXPECT_EQ(Text(7), "45%");
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 2u);
}

}  // namespace editarrows_test
