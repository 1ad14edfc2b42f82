// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH tool screens' picker buttons wear the icon of their state (the
// picture alone while off, on its light blue plate while on); clicks switch
// them as before. The selective-colour screen's three droppers take turns,
// and its new and delete buttons show their pictures.
#include "LchScreenFixture.h"
#include "PickerFaces.h"

#include <glimmerset/LchGradScreen.h>
#include <glimmerset/LchWBPointsScreen.h>
#include <glimmerset/SelClrScreen.h>

namespace lchscreentest {
namespace {

using tooltest::PickerFace;

// The tests compare views of a picker that must agree after a click: the face drawn, the control's
// value and the screen's active picker, which is 0 with none on.
class LchPickerIconsTest : public LchScreenTest {
 protected:
  std::string Face(SInt16 k) const { return PickerFace(Window(), Item(ScreenItem(k))); }
  SInt32 Value(SInt16 k) const { return GetControlValue(Item(ScreenItem(k))); }
  SInt16 ActivePicker() const { return gAICDlgObj->Screen()->ActivePicker(); }
};

// One row per screen: its tool number and its one or two pickers.
struct LchPickers {
  const char* name;
  SInt16 tool;
  SInt16 first, second;  // screen items; 0: a single picker
};

// Joins the dialog fixture to the parameter, so one test body runs over each screen of the list
// below.
class LchPickerPairTest : public LchPickerIconsTest, public ::testing::WithParamInterface<LchPickers> {};

TEST_P(LchPickerPairTest, ClicksSwitchThePickersAndTheirIcons) {
  const LchPickers& s = GetParam();
  WithPreview(3);
  ASSERT_EQ(1, Open(s.tool));
  EXPECT_EQ("up", Face(s.first));
  if (s.second) EXPECT_EQ("up", Face(s.second));

  Click(ScreenItem(s.first));
  EXPECT_EQ(1, Value(s.first));
  EXPECT_EQ(s.first, ActivePicker());
  EXPECT_EQ("down", Face(s.first));
  Save((std::string("pickers_lch_") + s.name + "_on").c_str());
  // A second picker is clicked while the first is on, to show that they exclude each other; a
  // single one is just clicked off. Both ways end with no picker on.
  if (s.second) {
    Click(ScreenItem(s.second));
    EXPECT_EQ(s.second, ActivePicker());
    EXPECT_EQ("up", Face(s.first)) << "switching the other on released this one";
    EXPECT_EQ("down", Face(s.second));
    Click(ScreenItem(s.second));
    EXPECT_EQ("up", Face(s.second));
  } else {
    Click(ScreenItem(s.first));
    EXPECT_EQ("up", Face(s.first));
  }
  EXPECT_EQ(0, ActivePicker());
}

// The name becomes the test's suffix and part of the saved picture's name, so it must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    LchScreens, LchPickerPairTest,
    ::testing::Values(LchPickers{"colorcast", kColorCastTool, QLCHColorCastScreen::kDropper, 0},
                      LchPickers{"gradation", 9, QLCHGradScreen::kLowDropper, QLCHGradScreen::kHighDropper},
                      LchPickers{"wbpoints", 8, QLCHWBPointsScreen::kShadowDropper,
                                 QLCHWBPointsScreen::kHighlightDropper}),
    [](const ::testing::TestParamInfo<LchPickers>& info) { return std::string(info.param.name); });

TEST_F(LchPickerIconsTest, SelectiveColourDroppersTakeTurns) {
  using S = QSelClrScreen;
  WithPreview(3);
  ASSERT_EQ(1, Open(12));
  for (SInt16 k : {S::kFromDropper, S::kRangeDropper, S::kToDropper, S::kNew}) EXPECT_EQ("up", Face(k)) << k;
  EXPECT_EQ("faded", Face(S::kDelete)) << "one row cannot be deleted";
  // No dropper is released between clicks, so each new one must release the one before; the inner
  // loop checks the three faces after every click.
  for (SInt16 k : {S::kFromDropper, S::kRangeDropper, S::kToDropper}) {
    Click(ScreenItem(k));
    EXPECT_EQ(k, ActivePicker());
    for (SInt16 other : {S::kFromDropper, S::kRangeDropper, S::kToDropper})
      EXPECT_EQ(other == k ? "down" : "up", Face(other)) << k << " on, " << other;
  }
  Save("pickers_selective_colour");
  // The loop left this last dropper on, so a second click turns it off.
  Click(ScreenItem(S::kToDropper));
  EXPECT_EQ(0, ActivePicker());
  EXPECT_EQ("up", Face(S::kToDropper));
}

}  // namespace
}  // namespace lchscreentest
