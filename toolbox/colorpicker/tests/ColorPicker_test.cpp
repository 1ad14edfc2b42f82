// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker: answered by the driver, or run as a dialog that the
// driver types into.
#include <toolbox/ColorPicker.h>
#include <toolbox/Dialogs.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const unsigned char kPrompt[] = "\x13" "Choose a New Color:";

bool Same(const RGBColor& a, const RGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

class ColorPickerTest : public ::testing::Test {
 protected:
  TBUITestSession session_;
  const RGBColor start_{0x1000, 0x2000, 0x3000};
};

TEST_F(ColorPickerTest, AnsweredByTheDriver) {
  TBUITestAnswerColorPicker(true, RGBColor{0xFFFF, 0x8000, 0});
  RGBColor chosen{};
  EXPECT_TRUE(GetColor(Point{0, 0}, kPrompt, &start_, &chosen));
  EXPECT_TRUE(Same(chosen, RGBColor{0xFFFF, 0x8000, 0}));
  TBUITestAnswerColorPicker(false, RGBColor{1, 2, 3});
  EXPECT_FALSE(GetColor(Point{0, 0}, kPrompt, &start_, &chosen));
  EXPECT_TRUE(Same(chosen, start_));
  std::vector<TBEffect> effects = TBUITestEffects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].kind, kTBEffectColorPicker);
  EXPECT_EQ(effects[0].text, "Choose a New Color:");
}

// The red field has the focus with its text selected; typing replaces it,
// Tab goes on to green and blue, letters are refused, Return confirms.
TEST_F(ColorPickerTest, TypedComponentsAreTheChosenColour) {
  TBUITestWhenIdle([] {
    EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("color_picker").c_str()), noErr);
    TBUITestTypeText("65535\t1x2\t99999\r");
  });
  RGBColor chosen{};
  EXPECT_TRUE(GetColor(Point{0, 0}, kPrompt, &start_, &chosen));
  EXPECT_TRUE(Same(chosen, RGBColor{0xFFFF, 12, 0xFFFF})) << chosen.red << " " << chosen.green << " " << chosen.blue;
}

TEST_F(ColorPickerTest, EscapeKeepsTheStartingColour) {
  TBUITestTypeText("0\t0\t0");
  TBUITestPressKey(kVK_Escape, 0x1B);
  RGBColor chosen{};
  EXPECT_FALSE(GetColor(Point{100, 200}, kPrompt, &start_, &chosen));
  EXPECT_TRUE(Same(chosen, start_));
}

// Headless, a picker that nothing answers is cancelled rather than waited for.
TEST_F(ColorPickerTest, NothingToAnswerCancels) {
  RGBColor chosen{};
  EXPECT_FALSE(GetColor(Point{0, 0}, kPrompt, &start_, &chosen));
  EXPECT_TRUE(Same(chosen, start_));
  EXPECT_EQ(GetDialogFromWindow(FrontWindow()), nullptr);  // the picker is gone
}

TEST_F(ColorPickerTest, PickColorFillsTheRequest) {
  ColorPickerInfo info{};
  info.theColor.color.rgb = CMRGBColor{0x1000, 0x2000, 0x3000};
  info.placeWhere = kCenterOnMainScreen;
  std::copy(kPrompt, kPrompt + sizeof(kPrompt), info.prompt);
  info.mInfo = PickerMenuItemInfo{130, 1, 3, 4, 5, 6};
  TBUITestTypeText("\t\t7\r");
  EXPECT_EQ(PickColor(&info), noErr);
  EXPECT_TRUE(info.newColorChosen);
  EXPECT_EQ(info.theColor.color.rgb.red, 0x1000);
  EXPECT_EQ(info.theColor.color.rgb.blue, 7);
  EXPECT_EQ(PickColor(nullptr), paramErr);
}

}  // namespace
