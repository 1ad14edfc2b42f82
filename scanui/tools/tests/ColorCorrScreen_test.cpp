// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-correction screen in the tool dialog over a colour job: the
// wheel dragged, the fields typed, the saturation slider, the mode menu,
// the picker and the record to and from the job.
#include "ToolFixture.h"

#include <glimmerset/ColorCorrScreen.h>

namespace tooltest {
namespace {

class ColorCorrScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICRegisterScreenClass(AICScreenClass{kAICColorCorrScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterColorCorrScreen();
  }
  void Open(UInt16 storedRadius, SInt16 angle, SInt16 saturation, SInt16 mode = 0) {
    WithPreview(3);
    Job()->set16(uisb::kRadius, storedRadius);
    Job()->setS16(uisb::kAngle, angle);
    Job()->setS16(uisb::kSaturation, saturation);
    Job()->setS16(uisb::kColorCorrectionMode, mode);
    ASSERT_EQ(1, OpenDialog(5));
    ASSERT_EQ(kAICColorCorrScreen, gAICDlgObj->ScreenNumber());
  }
  QColorCorrScreen* Screen() const { return static_cast<QColorCorrScreen*>(gAICDlgObj->Screen()); }
  ColorCorrWheelControl* Wheel() const {
    return dynamic_cast<ColorCorrWheelControl*>(QMsgBase::FromControl(Item(ScreenItem(QColorCorrScreen::kWheel))));
  }
  static UInt16 Radius() { return Job()->u16(uisb::kRadius); }
  static SInt16 Angle() { return Job()->s16(uisb::kAngle); }
};

TEST_F(ColorCorrScreenTest, WheelFieldsAndSliderEditTheJob) {
  Open(32768, 90, -20);
  EXPECT_EQ("0.500", ItemText(ScreenItem(QColorCorrScreen::kRadiusField)));
  EXPECT_EQ("90", ItemText(ScreenItem(QColorCorrScreen::kAngleField)));
  EXPECT_EQ("-20", ItemText(ScreenItem(QColorCorrScreen::kSaturationField)));
  EXPECT_EQ(-20, GetControlValue(Item(ScreenItem(QColorCorrScreen::kSaturationSlider))));
  Save("colorcorr_screen");

  // A press at the wheel's centre puts the mark there: no strength.
  TBUITestClick(Window(), Wheel()->Center());
  Route();
  EXPECT_EQ(0, Radius());
  EXPECT_EQ("0.000", ItemText(ScreenItem(QColorCorrScreen::kRadiusField)));
  // Straight right of the centre, at half the radius: angle 0.
  const Point centre = Wheel()->Center();
  TBUITestClick(Window(), Point{centre.v, SInt16(centre.h + Wheel()->WheelRadius() / 2)});
  Route();
  EXPECT_EQ(0, Angle());
  EXPECT_NEAR(Screen()->Record().radius, 500, 30);
  EXPECT_EQ(UInt16((UInt32(Screen()->Record().radius) * 65535 + 500) / 1000), Radius());
  Save("colorcorr_wheel_dragged");

  // Typed values move the mark; "-" is refused in the radius and angle
  // fields and taken first in the saturation field.
  TypeIntoItem(ScreenItem(QColorCorrScreen::kAngleField), "-270");
  EXPECT_EQ(270, Angle());
  TypeIntoItem(ScreenItem(QColorCorrScreen::kRadiusField), "-.25");
  EXPECT_EQ(16384, Radius());
  short radius = 0, angle = 0;
  Wheel()->GetRadiusAngle(&radius, &angle);
  EXPECT_EQ(250, radius);
  EXPECT_EQ(270, angle);
  TypeIntoItem(ScreenItem(QColorCorrScreen::kSaturationField), "-45");
  EXPECT_EQ(-45, Job()->s16(uisb::kSaturation));
  EXPECT_EQ(-45, GetControlValue(Item(ScreenItem(QColorCorrScreen::kSaturationSlider))));
  Key('0');  // -450 is out of range: red and not taken
  EXPECT_EQ(-45, Job()->s16(uisb::kSaturation));
  Save("colorcorr_typed");
}

TEST_F(ColorCorrScreenTest, TheWheelAndThePickerFollowTheThumbnailsSwitch) {
  Open(65535, 45, 0);
  Rect before{};
  GetControlBounds(Item(ScreenItem(QColorCorrScreen::kWheel)), &before);
  Click(18);  // thumbnails hidden: the screen moves up
  Rect after{};
  GetControlBounds(Item(ScreenItem(QColorCorrScreen::kWheel)), &after);
  ASSERT_NE(before.top, after.top);
  EXPECT_EQ(after.top + Wheel()->WheelRadius(), Wheel()->Center().v);
  TBUITestClick(Window(), Wheel()->Center());
  Route();
  EXPECT_EQ(0, Radius());
  Rect area{}, picker{};
  GetControlBounds(Item(7), &area);
  GetControlBounds(Item(ScreenItem(QColorCorrScreen::kPicker)), &picker);
  EXPECT_EQ(area.right, picker.right);
  EXPECT_EQ(area.bottom - 8, picker.bottom);
  Save("colorcorr_no_thumbnails");
}

TEST_F(ColorCorrScreenTest, ModeMenuSendsOnlyAChange) {
  Open(65535, 10, 0, 0);
  // The mode already chosen sends no record: the job keeps a value the
  // screen's record does not hold.
  Job()->setS16(uisb::kAngle, 77);
  ChooseMenuItem(ScreenItem(QColorCorrScreen::kModeMenu), 1);
  EXPECT_EQ(77, Angle());
  ChooseMenuItem(ScreenItem(QColorCorrScreen::kModeMenu), 2);
  EXPECT_EQ(1, Job()->s16(uisb::kColorCorrectionMode));
  EXPECT_EQ(1, Screen()->Record().mode);
  EXPECT_EQ(10, Angle());
  Save("colorcorr_mode");
}

TEST_F(ColorCorrScreenTest, ThePickerMovesTheMarkToThePickedHue) {
  Open(0, 0, 0);
  PickSample(3, 8, 1, {255, 0, 0, 0});  // picker off: ignored
  EXPECT_EQ(0, Radius());
  Click(ScreenItem(QColorCorrScreen::kPicker));
  EXPECT_EQ(QColorCorrScreen::kPicker, Screen()->ActivePicker());
  EXPECT_EQ(qmsg_ColorCorrNeutralizeDropper, gAICDlgObj->GetAICDropperItem());
  struct Case {
    SInt16 channels, depth, kind;
    std::array<UInt16, 4> rgb;
    SInt16 radius, angle;
  } cases[] = {
      {3, 8, 1, {0, 255, 0, 0}, 1000, 120},
      {3, 8, 1, {0, 0, 255, 0}, 1000, 240},
      {3, 16, 1, {255 << 8, 0, 0, 0}, 1000, 0},  // 16 bits brought to 8
      {3, 8, 1, {100, 100, 100, 0}, 0, 0},       // grey: no colour
      {3, 8, 1, {191, 64, 64, 0}, 498, 0},
      {1, 8, 0, {0, 255, 0, 0}, 498, 0},         // one sample: refused
      {3, 8, 7, {0, 255, 0, 0}, 498, 0},         // another kind: refused
  };
  for (const Case& c : cases) {
    PickSample(c.channels, c.depth, c.kind, c.rgb);
    EXPECT_EQ(c.radius, Screen()->Record().radius) << c.rgb[0] << " " << c.rgb[1] << " " << c.rgb[2];
    EXPECT_EQ(c.angle, Angle()) << c.rgb[0] << " " << c.rgb[1] << " " << c.rgb[2];
  }
  EXPECT_EQ("0.498", ItemText(ScreenItem(QColorCorrScreen::kRadiusField)));
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(QColorCorrScreen::kPicker)))) << "the picker stays on";
  Save("colorcorr_picked");
  Click(ScreenItem(QColorCorrScreen::kPicker));
  EXPECT_EQ(0, gAICDlgObj->GetAICDropperItem());
}

TEST(ColorCorrConversions, RadiusRoundTripsThroughTheStoredWord) {
  UISB job{};
  UIPB params{};
  for (SInt16 radius : {SInt16(0), SInt16(1), SInt16(499), SInt16(500), SInt16(999), SInt16(1000)}) {
    ColorCorrData data{1, radius, 359, -100};
    ASSERT_EQ(1, ColorCorrScreenData2SettingBlocks(&data, &job, &params));
    ColorCorrData back{};
    ASSERT_EQ(1, SettingBlocks2ColorCorrScreenData(&job, &params, &back));
    EXPECT_EQ(radius, back.radius);
    EXPECT_EQ(1, back.mode);
    EXPECT_EQ(359, back.angle);
    EXPECT_EQ(-100, back.saturation);
  }
  ColorCorrData half{0, 500, 0, 0};
  ColorCorrScreenData2SettingBlocks(&half, &job, &params);
  EXPECT_EQ(32768, job.u16(uisb::kRadius));
  EXPECT_EQ(0, ColorCorrScreenData2SettingBlocks(nullptr, &job, &params));
  EXPECT_EQ(0, SettingBlocks2ColorCorrScreenData(&job, nullptr, &half));
}

}  // namespace
}  // namespace tooltest
