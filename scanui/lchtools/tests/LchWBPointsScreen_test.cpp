// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH white/black-point screen in the tool dialog: the points typed and
// picked, their colours neutralised or not, the grey form and the record
// to and from the job.
#include "LchScreenFixture.h"

#include <glimmerset/LchUnits.h>
#include <glimmerset/LchWBPointsScreen.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

namespace lchscreentest {
namespace {

constexpr SInt16 kWBTool = 8;
using S = QLCHWBPointsScreen;

class LchWBPointsScreenTest : public LchScreenTest {
 protected:
  // Shadow 10.0 and highlight 90.0, no colours.
  void OpenOver(SInt16 imageType) {
    WithPreview(imageType);
    UISB* job = Job();
    job->set16(uisb::kLchShadowL, LCHScreenToStored(100));
    job->set16(uisb::kLchHighlightL, LCHScreenToStored(900));
    job->set16(uisb::kLchPointFlags, 0);
    ASSERT_EQ(1, Open(kWBTool));
    ASSERT_EQ(kAICLCHWBPointsScreen, gAICDlgObj->ScreenNumber());
  }
  S* Screen() const { return static_cast<S*>(gAICDlgObj->Screen()); }
  static UInt16 Stored(std::size_t at) { return Job()->u16(at); }
  bool Active(SInt16 k) const { return IsControlActive(Item(ScreenItem(k))); }
  bool Visible(SInt16 k) const { return IsControlVisible(Item(ScreenItem(k))); }
};

TEST_F(LchWBPointsScreenTest, TypedPointsMoveTheOtherControlsAndReachTheJob) {
  OpenOver(3);
  EXPECT_EQ("10.0", Text(S::kShadowL));
  EXPECT_EQ("90.0", Text(S::kHighlightL));
  auto* pair = ObjectAt<LCHWBShadowHiliteIndicators>(S::kIndicators);
  ASSERT_NE(nullptr, pair);
  EXPECT_EQ(LCHWBColumn(100), pair->GetLoIndicatorValue());
  for (SInt16 k : {S::kShadowC, S::kShadowH, S::kHighlightC, S::kHighlightH}) EXPECT_FALSE(Active(k)) << k;
  Save("lchwb_screen");

  TypeInto(S::kShadowL, "40");
  EXPECT_EQ(LCHScreenToStored(400), Stored(uisb::kLchShadowL));
  EXPECT_EQ(102, ObjectAt<LCHWBSpectrumControl>(S::kSpectrum)->GetLowInputValue());
  EXPECT_EQ(LCHWBColumn(400), pair->GetLoIndicatorValue());
  // The highlight field now refuses a lightness within the gap above 40.0.
  TypeInto(S::kHighlightL, "40.1");
  EXPECT_EQ(LCHScreenToStored(900), Stored(uisb::kLchHighlightL));
  TypeInto(S::kHighlightL, "80");
  EXPECT_EQ(LCHScreenToStored(800), Stored(uisb::kLchHighlightL));

  // The shadow's colour counts once it is neutralised.
  Click(ScreenItem(S::kNeutralShadow));
  EXPECT_EQ(kLCHWBNeutralShadow, Stored(uisb::kLchPointFlags));
  EXPECT_TRUE(Active(S::kShadowC));
  TypeInto(S::kShadowC, "12.5");
  TypeInto(S::kShadowH, "180");
  EXPECT_EQ(LCHScreenToStored(125), Stored(uisb::kLchShadowC));
  EXPECT_EQ(LCHHueToStored(1800), Stored(uisb::kLchShadowH));
  EXPECT_EQ(0, Stored(uisb::kLchHighlightC));
  Save("lchwb_neutral_shadow");
}

// The fields hold the points to the indicators' gap: a pick leaving less
// room would show values the job does not get.
TEST_F(LchWBPointsScreenTest, DroppersSetTheirPointAndLeaveTheOtherRoom) {
  const auto ExpectFieldsShowTheRecord = [this] {
    EXPECT_EQ(Screen()->Record().shadowLightness, ObjectAt<QMsgIntTextCtrl>(S::kShadowL)->GetCurrentValue());
    EXPECT_EQ(Screen()->Record().highlightLightness, ObjectAt<QMsgIntTextCtrl>(S::kHighlightL)->GetCurrentValue());
  };
  OpenOver(3);
  Click(ScreenItem(S::kShadowDropper));
  EXPECT_EQ(S::kShadowDropper, Screen()->ActivePicker());
  EXPECT_EQ(qmsg_LCHWBPointsShadowDropper, gAICDlgObj->GetAICDropperItem());
  // 10 bits: lightness and hue at their tops are capped, the lightness a
  // gap (at least 5) below the top.
  const UInt16 room = UInt16(std::max<short>(5, ObjectAt<LCHWBShadowHiliteIndicators>(S::kIndicators)->GetUserUnitInterval()));
  PickSample(3, 10, 9, {1023, 0, 1023, 0});
  EXPECT_EQ(1000 - room, Screen()->Record().shadowLightness);
  EXPECT_EQ(0, Screen()->Record().shadowChroma);
  EXPECT_EQ(3595, Screen()->Record().shadowHue);
  EXPECT_EQ(1000, Screen()->Record().highlightLightness);
  EXPECT_EQ(LCHScreenToStored(UInt16(1000 - room)), Stored(uisb::kLchShadowL));
  EXPECT_EQ(0, Stored(uisb::kLchShadowH)) << "no colour while the shadow is not neutralised";
  ExpectFieldsShowTheRecord();

  Click(ScreenItem(S::kHighlightDropper));
  EXPECT_EQ(0, GetControlValue(Item(ScreenItem(S::kShadowDropper))));
  EXPECT_EQ(S::kHighlightDropper, Screen()->ActivePicker());
  PickSample(3, 8, 9, {0, 255, 128, 0});
  EXPECT_EQ(room, Screen()->Record().highlightLightness);
  EXPECT_EQ(0, Screen()->Record().shadowLightness);
  EXPECT_EQ(995, Screen()->Record().highlightChroma);
  EXPECT_EQ(1807, Screen()->Record().highlightHue);
  ExpectFieldsShowTheRecord();
  Save("lchwb_picked");

  // Samples it cannot read, and depths it cannot scale, change nothing.
  const LCHWBPointsData before = Screen()->Record();
  PickSample(1, 8, 9, {200, 0, 0, 0});
  PickSample(3, 20, 9, {200, 0, 0, 0});
  EXPECT_EQ(before.highlightLightness, Screen()->Record().highlightLightness);
  Click(ScreenItem(S::kHighlightDropper));
  EXPECT_EQ(0, gAICDlgObj->GetAICDropperItem());
  // The automatic button has the settings window apply the tool's
  // automatic setting.
  tooltest::gBus.lines.clear();
  Click(ScreenItem(S::kAutoButton));
  const std::string pick = "SW " + std::to_string(CIM_SwitchSettingsMenu) + " ";
  EXPECT_NE(tooltest::gBus.lines.end(),
            std::find_if(tooltest::gBus.lines.begin(), tooltest::gBus.lines.end(),
                         [&](const std::string& line) { return line.rfind(pick, 0) == 0; }));
}

TEST_F(LchWBPointsScreenTest, AReloadRecomputesTheLightnessFieldsLimits) {
  OpenOver(3);
  LCHWBPointsData reload = Screen()->Record();
  reload.shadowLightness = 600;
  reload.highlightLightness = 700;
  gAICDlgObj->SendCommandToScreen(qcmd_SetValue, &reload);
  EXPECT_EQ("60.0", Text(S::kShadowL));
  TypeInto(S::kShadowL, "65");  // below the highlight by more than the gap
  EXPECT_EQ(LCHScreenToStored(650), Stored(uisb::kLchShadowL));
  TypeInto(S::kHighlightL, "62");  // within the gap above the new shadow
  EXPECT_EQ(700, Screen()->Record().highlightLightness);
}

TEST_F(LchWBPointsScreenTest, TheReadOutShowsTheColumnOnTheLightnessScale) {
  OpenOver(3);
  // Counts written straight into the dialog's storage: 40000 a column,
  // more than a 16-bit count holds, and their running sums.
  Handle storage = gAICDlgObj->HistogramStorage();
  ASSERT_NE(nullptr, storage);
  auto* bins = reinterpret_cast<UInt32*>(*storage);
  for (int column = 0; column < 256; ++column) {
    bins[column] = 40000;
    bins[256 + column] = bins[512 + column] = 40000u * UInt32(column + 1);
  }
  TBUITestClick(Window(), Centre(ScreenItem(S::kHistogram)));
  Route();
  const std::string value = Text(S::kValueText);
  ASSERT_FALSE(value.empty());
  const double lightness = std::stod(value);
  EXPECT_GT(lightness, 40.0) << "the middle column is about 50.0, not 12.8";
  EXPECT_LT(lightness, 60.0);
  EXPECT_EQ("", Text(S::kCountText)) << "counts above 32767 show nothing";
  EXPECT_NE(std::string::npos, Text(S::kPercentText).find('%'));
  Save("lchwb_readout");
}

TEST_F(LchWBPointsScreenTest, TheGreyScreenShowsLightnessOnly) {
  OpenOver(2);
  ASSERT_NE(nullptr, dynamic_cast<QLCHWBPointsScreenGray*>(Screen()));
  for (SInt16 k : {S::kShadowC, S::kShadowH, S::kHighlightC, S::kHighlightH, S::kNeutralShadow, S::kNeutralHighlight,
                   S::kColourCaption})
    EXPECT_FALSE(Visible(k)) << k;
  EXPECT_TRUE(Visible(S::kShadowL));
  Save("lchwb_grey");
}

TEST(LchWBConversions, ColoursAreStoredOnlyForNeutralisedPoints) {
  UISB job{};
  UIPB params{};
  LCHWBPointsData data{nullptr, 100, 900, 0, 500, 1800, 300, 3600, 20, 980, 3, 4};
  ASSERT_EQ(1, LCHWBScreenData2SettingBlocks(&data, &job, &params));
  for (std::size_t at : {uisb::kLchShadowC, uisb::kLchShadowH, uisb::kLchHighlightC, uisb::kLchHighlightH})
    EXPECT_EQ(0, job.u16(at)) << at;
  EXPECT_EQ(3, params.s16(1124));
  EXPECT_EQ(4, params.s16(1140));
  data.flags = kLCHWBNeutralShadow | kLCHWBNeutralHighlight;
  ASSERT_EQ(1, LCHWBScreenData2SettingBlocks(&data, &job, &params));
  EXPECT_EQ(32768, job.u16(uisb::kLchShadowH));
  LCHWBPointsData back{};
  ASSERT_EQ(1, SettingBlocks2LCHWBScreenData(&job, &params, &back));
  EXPECT_EQ(100, back.shadowLightness);
  EXPECT_EQ(900, back.highlightLightness);
  EXPECT_EQ(500, back.shadowChroma);
  EXPECT_EQ(1800, back.shadowHue);
  EXPECT_EQ(65535, job.u16(uisb::kLchHighlightH));
  EXPECT_EQ(3600, back.highlightHue) << "a whole turn reads back as 360.0";
  EXPECT_EQ(20, back.outputShadow);
  EXPECT_EQ(980, back.outputHighlight);
  EXPECT_EQ(0, LCHWBScreenData2SettingBlocks(&data, nullptr, &params));
  EXPECT_EQ(0, SettingBlocks2LCHWBScreenData(&job, &params, nullptr));
}

}  // namespace
}  // namespace lchscreentest
