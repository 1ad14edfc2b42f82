// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH gradation screen in the tool dialog: method and gamma, the
// saturation range typed and picked, the grey form and the record to and
// from the job.
#include "LchScreenFixture.h"

#include <glimmerset/LchGradScreen.h>
#include <glimmerset/LchUnits.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

namespace lchscreentest {
namespace {

constexpr SInt16 kGradTool = 9;
using G = QLCHGradScreen;

// Tests go through OpenOver, which gives the job known settings before the screen reads them; the
// helpers below it look into the open screen and need it to be there.
class LchGradScreenTest : public LchScreenTest {
 protected:
  void OpenOver(SInt16 imageType) {
    WithPreview(imageType);
    UISB* job = Job();
    job->setS16(uisb::kGradMode, 1);
    job->setS16(uisb::kGradGamma, 100);
    job->set16(uisb::kGradFlags, 0);
    job->set16(uisb::kSatRangeLow, LCHScreenToStored(200));
    job->set16(uisb::kSatRangeHigh, LCHScreenToStored(800));
    // A failed ASSERT returns from OpenOver alone, not from the test that called it.
    ASSERT_EQ(1, Open(kGradTool));
    ASSERT_EQ(kAICLCHGradScreen, gAICDlgObj->ScreenNumber());
  }
  // The cast is unchecked and rests on the screen number that OpenOver asserts.
  G* Screen() const { return static_cast<G*>(gAICDlgObj->Screen()); }
  bool Visible(SInt16 k) const { return IsControlVisible(Item(ScreenItem(k))); }
  SInt16 Room() const {
    // The smallest gap between the range's ends, in thousandths: 5, or the indicators' own unit
    // interval where that is larger.
    return std::max<SInt16>(5, ObjectAt<LCHGradSaturationIndicators>(G::kIndicators)->GetUserUnitInterval());
  }
};

TEST_F(LchGradScreenTest, TheGammaMethodShowsItsFieldAndTheGammaReachesTheJob) {
  OpenOver(3);
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(G::kMethodMenu))));
  EXPECT_FALSE(Visible(G::kGammaField));
  Save("lchgrad_screen");

  // Here the stored mode is the menu item's own number, 3 for the gamma method, unlike the colour
  // cast's mode, which counts from 0.
  ChooseMenuItem(ScreenItem(G::kMethodMenu), 3);
  EXPECT_EQ(3, Job()->s16(uisb::kGradMode));
  EXPECT_TRUE(Visible(G::kGammaField));
  EXPECT_TRUE(Visible(G::kGammaCaption));
  EXPECT_EQ("1.00", Text(G::kGammaField));
  TypeInto(G::kGammaField, "2.2");
  EXPECT_EQ(220, Job()->s16(uisb::kGradGamma));
  EXPECT_EQ(220, ObjectAt<LCHGradCurveControl>(G::kCurve)->getGammaValue());
  Save("lchgrad_gamma");

  // Choosing the method already chosen sends nothing: the job keeps a
  // value the record does not hold.
  Job()->setS16(uisb::kGradGamma, 77);
  ChooseMenuItem(ScreenItem(G::kMethodMenu), 3);
  EXPECT_EQ(77, Job()->s16(uisb::kGradGamma));
  ChooseMenuItem(ScreenItem(G::kMethodMenu), 2);
  EXPECT_EQ(2, Job()->s16(uisb::kGradMode));
  EXPECT_FALSE(Visible(G::kGammaField));
}

// The gradation's read-outs cut the per cent to its tenth where the
// saturation curve's round it: level 128 is 50.1 here.
TEST_F(LchGradScreenTest, TheReadoutsCutTheLevelsUnderThePointer) {
  OpenOver(3);
  auto* editor = ObjectAt<LCHGradCurveControl>(G::kCurve);
  const Rect r = Bounds(G::kCurve);
  // Column 96 and row 48 of the plot, counted from its lower left corner, which lies 2 in from the
  // control's left edge and 3 up from its bottom.
  Hover(Point{SInt16(r.bottom - 3 - 48), SInt16(r.left + 2 + 96)});
  ASSERT_EQ(128, editor->getCurrentInput());
  // 128 * 1000 / 255 is 501.96; cut to 501 it reads 50.1, where rounding would give 50.2.
  EXPECT_EQ("50.1", Text(G::kInputText));
  const int out = editor->getCurrentOutput() * 1000 / 255;
  EXPECT_EQ(std::to_string(out / 10) + "." + std::to_string(out % 10), Text(G::kOutputText));
  Save("lchgrad_readout");
}

TEST_F(LchGradScreenTest, TheSaturationRangeIsTypedAndKeepsItsGap) {
  OpenOver(3);
  EXPECT_EQ("20.0", Text(G::kLowField));
  EXPECT_EQ("80.0", Text(G::kHighField));
  Click(ScreenItem(G::kRangeBox));
  EXPECT_EQ(1, Job()->u16(uisb::kGradFlags));
  TypeInto(G::kLowField, "50");
  EXPECT_EQ(LCHScreenToStored(500), Job()->u16(uisb::kSatRangeLow));
  EXPECT_EQ(32768, Job()->u16(uisb::kSatRangeLow));
  auto* pair = ObjectAt<LCHGradSaturationIndicators>(G::kIndicators);
  EXPECT_EQ(kLCHThousandthsScale.ShadowHiliteToDisplayValue(500), pair->GetLoIndicatorValue());
  // The high end now takes nothing within the gap above 50.0.
  TypeInto(G::kHighField, "50.1");
  // The keystrokes are tried one by one: 5 is 5.0 and 50 is 50.0, neither above the low end, and
  // 50.1 is nearer to it than the smallest gap of 0.5, so the high end stays at 80.0.
  EXPECT_EQ(LCHScreenToStored(800), Job()->u16(uisb::kSatRangeHigh));
  TypeInto(G::kHighField, "70");
  EXPECT_EQ(LCHScreenToStored(700), Job()->u16(uisb::kSatRangeHigh));
  Save("lchgrad_range");
}

TEST_F(LchGradScreenTest, DroppersTakeTheRangesEndsFromPickedChroma) {
  OpenOver(3);
  const SInt16 room = Room();
  Click(ScreenItem(G::kLowDropper));
  EXPECT_EQ(G::kLowDropper, Screen()->ActivePicker());
  EXPECT_EQ(qmsg_GradSatLoDropper, gAICDlgObj->GetAICDropperItem());
  PickSample(3, 8, 9, {128, 255, 0, 0});  // chroma 1000
  // The low end was picked at full chroma, which leaves no space above it, so the high end goes to
  // 1000 and the low end stops one gap below.
  EXPECT_EQ(1000 - room, Screen()->Record().saturationLow);
  EXPECT_EQ(1000, Screen()->Record().saturationHigh);
  EXPECT_EQ(LCHScreenToStored(1000), Job()->u16(uisb::kSatRangeHigh));

  Click(ScreenItem(G::kHighDropper));
  EXPECT_EQ(0, GetControlValue(Item(ScreenItem(G::kLowDropper))));
  EXPECT_EQ(qmsg_GradSatHiDropper, gAICDlgObj->GetAICDropperItem());
  PickSample(3, 16, 9, {0, 0, 0, 0});  // chroma 0
  // The mirror case: chroma 0 for the high end leaves it one gap above a low end of 0.
  EXPECT_EQ(room, Screen()->Record().saturationHigh);
  EXPECT_EQ(0, Screen()->Record().saturationLow);
  EXPECT_EQ("0.0", Text(G::kLowField));
  Save("lchgrad_picked");

  // Only LCH samples with a chroma, at a depth the dropper can scale.
  for (auto [channels, depth, format] : {std::tuple<SInt16, SInt16, SInt16>{3, 8, 1}, {1, 8, 9}, {3, 20, 9}}) {
    PickSample(channels, depth, format, {100, 100, 100, 0});
    EXPECT_EQ(room, Screen()->Record().saturationHigh) << channels << " " << depth << " " << format;
  }
  // The automatic button has the settings window apply the tool's
  // automatic setting.
  tooltest::gBus.lines.clear();
  Click(ScreenItem(G::kAutoButton));
  // The space after the number keeps a longer command number with the same first digits from
  // matching; rfind at position 0 tests the start of the line.
  const std::string pick = "SW " + std::to_string(CIM_SwitchSettingsMenu) + " ";
  EXPECT_NE(tooltest::gBus.lines.end(),
            std::find_if(tooltest::gBus.lines.begin(), tooltest::gBus.lines.end(),
                         [&](const std::string& line) { return line.rfind(pick, 0) == 0; }));
}

TEST_F(LchGradScreenTest, TheGreyScreenHasNoSaturationRange) {
  OpenOver(2);
  // Image type 2 gets a class of its own under the same screen number.
  ASSERT_NE(nullptr, dynamic_cast<QLCHGradScreenGray*>(Screen()));
  for (SInt16 k : {G::kRangeBox, G::kIndicators, G::kRangeCaption, G::kLowField, G::kHighField, G::kLowDropper,
                   G::kHighDropper})
    EXPECT_FALSE(Visible(k)) << k;
  EXPECT_TRUE(Visible(G::kCurve));
  Save("lchgrad_grey");
}

TEST(LchGradConversions, TheRecordRoundTripsAndTheCurveEndsWhereItsInputsStopRising) {
  UISB job{};
  UIPB params{};
  GradationsData data{};
  data.method = 2;
  data.gamma = 180;
  // The bit above the low 16 is there to be dropped: the job's word holds 1, and 1 comes back.
  data.flags = 0x10001;
  data.saturationLow = 500;
  data.saturationHigh = 1000;
  // Points are given output first, then input. Point 2 has the input 64 * 256, the same as point
  // 1, so points 0 and 1 are kept and point 2 comes back as zeros.
  data.curve[0] = {0, 0};
  data.curve[1] = {64 * 256, 64 * 256};
  data.curve[2] = {128 * 256, 64 * 256};  // the input stops rising: the curve ends before it
  data.curve[3] = {255 * 256, 255 * 256};
  ASSERT_EQ(1, LCHGradScreenData2SettingBlocks(&data, &job, &params));
  EXPECT_EQ(1, job.u16(uisb::kGradFlags)) << "the flags' low 16 bits";
  EXPECT_EQ(32768, job.u16(uisb::kSatRangeLow));
  EXPECT_EQ(65535, job.u16(uisb::kSatRangeHigh));
  GradationsData back{};
  back.curve[5] = {999, 999};
  ASSERT_EQ(1, SettingBlocks2LCHGradScreenData(&job, &params, &back));
  EXPECT_EQ(2, back.method);
  EXPECT_EQ(180, back.gamma);
  EXPECT_EQ(1u, back.flags);
  EXPECT_EQ(500, back.saturationLow);
  EXPECT_EQ(1000, back.saturationHigh);
  EXPECT_EQ(64 * 256, back.curve[1].input);
  EXPECT_EQ(0, back.curve[2].input);
  EXPECT_EQ(0, back.curve[2].output);
  // A null parameter block on the way in, or a null job on the way out, gives 0 even with the
  // other pointers set.
  EXPECT_EQ(0, LCHGradScreenData2SettingBlocks(&data, &job, nullptr));
  EXPECT_EQ(0, SettingBlocks2LCHGradScreenData(nullptr, &params, &back));
}

}  // namespace
}  // namespace lchscreentest
