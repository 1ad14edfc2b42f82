// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-cast screen in the tool dialog, used as a person does: the
// job's cast shown in the fields, typed values, drags on the a/b pane and
// beside the lightness bar, the mode menu with the automatic button, and
// the dropper's picks, each followed into the job.
#include "LchScreenFixture.h"

#include <glimmerset/LchUnits.h>

namespace lchcolorcast_test {

using lchscreentest::kColorCastTool;
// Byte offsets of 16-bit words in the job's settings block, for use with s16, u16 and their
// setters; the cast's four words lie side by side from the mode on.
enum : std::size_t { kAutoWord = 2332, kMode = 2334, kLightness = 2336, kChroma = 2338, kHue = 2340 };
// Item numbers within the screen's own list: they run from 2 to the pane at 6, then from 10 to the
// automatic button at 13. ScreenItem turns them into dialog item numbers by adding the base that
// Open records.
enum : SInt16 { kModeMenu = 2, kLField, kCField, kHField, kPane, kBar = 10, kIndicator, kDropper, kAutomatic };

// The tests set up the preview and the job first and open the screen after that, because it fills
// its fields from the job as it opens. They then work the controls and read the result back from
// the job.
class LchColorCastTest : public lchscreentest::LchScreenTest {
 protected:
  // A cast of lightness and chroma in thousandths, hue in tenths of a degree.
  void JobCast(SInt16 mode, UInt16 lightness, UInt16 chroma, UInt16 hue) {
    Job()->setS16(kMode, mode);
    Job()->set16(kLightness, LCHScreenToStored(lightness));
    Job()->set16(kChroma, LCHScreenToStored(chroma));
    Job()->set16(kHue, LCHHueToStored(hue));
  }
  // Hides the base class's Open but must go through it: that one sets base_, without which
  // ScreenItem and the helpers built on it reach the wrong items.
  SInt16 Open() { return LchScreenTest::Open(kColorCastTool); }
  bool AutomaticActive() const { return IsControlActive(Item(ScreenItem(kAutomatic))); }
  AICMainDlg::Pick LabPick(SInt16 depth, UInt16 L, UInt16 a, UInt16 b) {
    // The last member is the kind of sample, 8 for Lab here and 9 for LCH below; at 8 bits an a
    // and b of 128 are neutral.
    return AICMainDlg::Pick{3, depth, {L, a, b, 0}, 8};
  }
  void PickWithDropper(const AICMainDlg::Pick& pick) {
    gAICDlgObj->SetPicks(AICMainDlg::Pick{}, pick);
    EventRecord e{};
    gAICDlgObj->HandleDropperClick(&e);
  }
};

TEST_F(LchColorCastTest, ShowsTheJobsCastInTheFields) {
  WithPreview(3);
  JobCast(0, 500, 250, 900);
  ASSERT_EQ(1, Open());
  EXPECT_EQ("50.0", Text(kLField));
  EXPECT_EQ("25.0", Text(kCField));
  EXPECT_EQ("90.0", Text(kHField));
  // The mode counts from 0 and menu items from 1, so mode 0 shows as item 1.
  EXPECT_EQ(1, GetControlValue(Item(ScreenItem(kModeMenu))));
  Save("lch_colour_cast");
}

TEST_F(LchColorCastTest, OnlyColourJobsHaveTheScreen) {
  WithPreview(1);
  EXPECT_EQ(0, Open());
}

TEST_F(LchColorCastTest, TypedValuesGoIntoTheJob) {
  WithPreview(3);
  JobCast(0, 500, 250, 900);
  ASSERT_EQ(1, Open());
  // The typed text becomes a whole number before it is stored: 12.5 is 125 thousandths, and 125 *
  // 65535 / 1000 = 8191.9 is stored as 8192; 345.0 is 3450 tenths, and 3450 * 65535 / 3600 =
  // 62804.4 is stored as 62804.
  struct Case {
    SInt16 field;
    const char* typed;
    std::size_t at;
    UInt16 stored;
  } cases[] = {
      {kLField, "100.0\t", kLightness, 65535},
      {kCField, "12.5\t", kChroma, 8192},
      {kHField, "180.0\t", kHue, 32768},
      {kHField, "90\t", kHue, 16384},
      {kHField, "345.0\t", kHue, 62804},
      {kHField, "360.0\t", kHue, 65535},  // a whole turn at full scale
  };
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    EXPECT_EQ(c.stored, Job()->u16(c.at)) << c.typed;
  }
  // Lightness was typed first and the later cases changed other fields, so 100.0 must still stand;
  // the record keeps it as 1000, not as the stored 65535.
  EXPECT_EQ("100.0", Text(kLField));
  EXPECT_EQ(1000, static_cast<QLCHColorCastScreen*>(gAICDlgObj->Screen())->Record().lightness);
  Save("lch_colour_cast_typed");
}

TEST_F(LchColorCastTest, TheModeMenuSwitchesTheAutomaticButton) {
  WithPreview(3);
  JobCast(1, 500, 250, 900);
  // Sets the low five bits so that the edit below has something to clear.
  Job()->set16(kAutoWord, 0x1F);
  ASSERT_EQ(1, Open());
  ChooseMenuItem(ScreenItem(kModeMenu), 1);
  EXPECT_EQ(0, Job()->s16(kMode));
  EXPECT_TRUE(AutomaticActive());
  EXPECT_EQ(0, Job()->u16(kAutoWord) & 0x1F) << "an edit ends the automatic cast";
  ChooseMenuItem(ScreenItem(kModeMenu), 2);
  EXPECT_EQ(1, Job()->s16(kMode));
  EXPECT_FALSE(AutomaticActive());
  Save("lch_colour_cast_mode");
  // The item already chosen: nothing is written over the job.
  Job()->setS16(kMode, 0);
  ChooseMenuItem(ScreenItem(kModeMenu), 2);
  EXPECT_EQ(0, Job()->s16(kMode));
}

TEST_F(LchColorCastTest, DraggingTheMarkChangesChromaAndHueButNotLightness) {
  WithPreview(3);
  JobCast(0, 500, 0, 0);
  ASSERT_EQ(1, Open());
  const Rect pane = Bounds(kPane);
  const Point centre{SInt16((pane.top + pane.bottom) / 2), SInt16((pane.left + pane.right) / 2)};
  // Up is +b: a yellowish cast, hue near 90 degrees.
  Drag(centre, Point{SInt16(centre.v - 40), centre.h});
  EXPECT_EQ("50.0", Text(kLField));
  EXPECT_EQ(LCHScreenToStored(500), Job()->u16(kLightness));
  const UInt16 hue = LCHStoredToHue(Job()->u16(kHue));
  // The pane works in whole pixels and its middle is halved with integers, so the hue is allowed
  // 3.0 degrees either way.
  EXPECT_NEAR(900, hue, 30);
  EXPECT_GT(LCHStoredToScreen(Job()->u16(kChroma)), 100);
  EXPECT_NE("0.0", Text(kCField));
  // Built from the job's hue with whole-number division, 905 giving 90.5, so field and job must
  // agree wherever the drag landed.
  EXPECT_EQ(Text(kHField), std::to_string(hue / 10) + "." + std::to_string(hue % 10));
  Save("lch_colour_cast_dragged");
}

TEST_F(LchColorCastTest, DraggingTheIndicatorChangesTheLightness) {
  WithPreview(3);
  JobCast(0, 500, 250, 900);
  ASSERT_EQ(1, Open());
  const Rect track = Bounds(kIndicator);
  auto* indicator = ObjectAt<LCHGradientBarIndicator>(kIndicator);
  ASSERT_NE(nullptr, indicator);
  short position = 0, low = 0, high = 0;
  // The drag has to press on the indicator itself, so its present position is asked for rather
  // than computed; an empty range would leave nothing to drag along.
  indicator->GetIndicatorUIInfo(&position, &low, &high);
  ASSERT_LT(low, high);
  const SInt16 h = SInt16((track.left + track.right) / 2);
  Drag(Point{position, h}, Point{SInt16(track.top - 20), h});  // past the top: lightest
  const UInt16 lightness = LCHStoredToScreen(Job()->u16(kLightness));
  EXPECT_GT(lightness, 900);
  EXPECT_EQ(LCHScreenToStored(250), Job()->u16(kChroma));
  EXPECT_EQ(Text(kLField), std::to_string(lightness / 10) + "." + std::to_string(lightness % 10));
  Save("lch_colour_cast_lightness");
}

TEST_F(LchColorCastTest, TheDropperTakesPicksOnlyWhileItIsOn) {
  WithPreview(3);
  JobCast(0, 500, 250, 900);
  ASSERT_EQ(1, Open());
  PickWithDropper(LabPick(8, 200, 128, 128));
  EXPECT_EQ(LCHScreenToStored(250), Job()->u16(kChroma)) << "the dropper is off";
  Click(ScreenItem(kDropper));
  EXPECT_EQ(qmsg_LCHCCNeutralizeDropper, gAICDlgObj->GetAICDropperItem());
  EXPECT_EQ(kDropper, gAICDlgObj->Screen()->ActivePicker());
  // The dropper is on now, so a Lab pick is taken: an L of 255 is full scale at 8 bits and is
  // stored as 65535.
  PickWithDropper(LabPick(8, 255, 128, 128));
  EXPECT_EQ(0, Job()->u16(kChroma)) << "a neutral pick has no chroma";
  EXPECT_EQ(65535, Job()->u16(kLightness));
  EXPECT_EQ("0.0", Text(kCField));
  EXPECT_EQ("100.0", Text(kLField));
  // An LCH pick at 16 bits: full scale is 1000 and a whole turn.
  PickWithDropper(AICMainDlg::Pick{3, 16, {65535, 32768, 16384, 0}, 9});
  EXPECT_EQ("50.0", Text(kCField));
  EXPECT_EQ("90.0", Text(kHField));
  // Another kind of pick is not taken.
  PickWithDropper(AICMainDlg::Pick{3, 8, {10, 10, 10, 0}, 2});
  EXPECT_EQ("50.0", Text(kCField));
  Save("lch_colour_cast_dropper");
  Click(ScreenItem(kDropper));
  EXPECT_EQ(0, gAICDlgObj->GetAICDropperItem());
}

TEST_F(LchColorCastTest, TheDropperSitsAtTheBottomRightOfTheScreensArea) {
  WithPreview(3);
  ASSERT_EQ(1, Open());
  Rect area{};
  // Item 7 belongs to the dialog, not to the screen's list, so it takes no ScreenItem.
  GetControlBounds(Item(7), &area);
  const Rect button = Bounds(kDropper);
  EXPECT_EQ(area.right, button.right);
  EXPECT_EQ(area.bottom - 8, button.bottom);
  Click(18);  // thumbnails hidden: everything moves up
  GetControlBounds(Item(7), &area);
  const Rect moved = Bounds(kDropper);
  EXPECT_EQ(area.right, moved.right);
  EXPECT_EQ(area.bottom - 8, moved.bottom);
  Save("lch_colour_cast_no_thumbnails");
}

TEST_F(LchColorCastTest, OKWithTextOutOfRangeAndEditAgainKeepsTheDialogOpen) {
  WithPreview(3);
  JobCast(0, 500, 250, 900);
  ASSERT_EQ(1, Open());
  // No tab follows, so the text is still being edited when OK is clicked.
  TypeInto(kLField, "150");
  bool alertShown = false;
  // Queued before the click, because the alert comes up while Click is still running; the callback
  // then presses the alert's item 2 to go back to the field. A failed ASSERT leaves just this
  // lambda, so alertShown tells the test whether it got past the checks.
  TBUITestWhenIdle([&alertShown, this] {
    DialogRef alert = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(nullptr, alert);
    ASSERT_NE(dialog_, alert);
    alertShown = true;
    ControlRef edit = nullptr;
    GetDialogItemAsControl(alert, 2, &edit);
    Rect r{};
    GetControlBounds(edit, &r);
    TBUITestClick(FrontWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  });
  Click(1);
  EXPECT_TRUE(alertShown);
  ASSERT_NE(nullptr, gAICDlgObj) << "the dialog stays open";
  EXPECT_EQ("150", Text(kLField));
  // Each keystroke that left a valid number was taken ("15" is 15.0 %); the
  // text out of range was not.
  EXPECT_EQ(LCHScreenToStored(150), Job()->u16(kLightness));
  Save("lch_colour_cast_out_of_range");
}

}  // namespace lchcolorcast_test
