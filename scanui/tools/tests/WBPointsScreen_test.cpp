// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point screen in the tool dialog over a job: indicators
// dragged, points typed, channels switched, droppers, the read-outs under
// the pointer and the record to and from the job's settings.
#include "ToolFixture.h"

#include <glimmerset/WBPointsScreen.h>

#include <servicore/JobDatabase.h>

#include <array>
#include <functional>

namespace tooltest {
namespace {

// Plays clicks, drags, keys and dropper samples into the white and black point screen of an open
// tool dialog, then compares what the fields show, the screen's record and the words in the job.
// The fixture first writes known points into the job, so each test starts from the same numbers.
// Levels are stored at 257 per level, ink and lightness as thousandths of 65535. Three plain tests
// need no dialog: the display converter, the percent text and the copy between the record and the
// setting blocks.
enum : SInt16 {
  kWBHistogram = 1, kWBRGBMenu, kWBCMYKMenu, kWBGreyCaption, kWBLabCaption, kWBIndicators, kWBSpectrum, kWBShadowText, kWBHiliteText,
  kWBValueText, kWBCountText, kWBPercentText, kWBShadowPicker, kWBHilitePicker, kWBPrefsButton, kWBAutoButton,
};

// A converter puts its first argument at display 0 and its second at 255, rounding to nearest, so
// a round trip may shift a value: ink 950 gives (1000 - 950) * 255 / 1000 = 12.75, shown at 13,
// and 13 comes back as 949. Values past the ends, 1200 and -5, stop at the ends.
TEST(WBConverter, MapsValuesAndDisplayPositionsBothWays) {
  const ShadowHiliteToDispConverter256 ink(1000, 0), lightness(0, 1000);
  struct Case {
    const ShadowHiliteToDispConverter256* c;
    short value, display, back;
  } cases[] = {
      {&ink, 950, 13, 949}, {&ink, 1000, 0, 1000}, {&ink, 1200, 0, 1000}, {&ink, 0, 255, 0}, {&ink, -5, 255, 0},
      {&lightness, 500, 128, 502}, {&lightness, 0, 0, 0}, {&lightness, 1000, 255, 1000}, {&lightness, 4, 1, 4},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.display, k.c->ShadowHiliteToDisplayValue(k.value)) << k.value;
    EXPECT_EQ(k.back, k.c->DisplayValueToShadowHilite(k.display)) << k.value;
  }
  // With both ends equal there is no span to divide by; the end itself must show at 0 and a value
  // below it at 255.
  const ShadowHiliteToDispConverter256 flat(500, 500);
  EXPECT_EQ(0, flat.ShadowHiliteToDisplayValue(500));
  EXPECT_EQ(255, flat.ShadowHiliteToDisplayValue(499));
}

// Values count hundredths of a percent, and a whole part of zero is left out. The text is a Pascal
// string with its length in byte 0; a null buffer is answered with 0.
TEST(WBPercentText, ShowsHundredthsOfAPercent) {
  WBPercentTextControl percent;
  struct Case {
    long value;
    const char* text;
  } cases[] = {{1234, "12.34%"}, {10000, "100.00%"}, {50, ".50%"}, {5, ".05%"}, {0, ".00%"}};
  for (const Case& k : cases) {
    Str255 text{};
    ASSERT_EQ(1, percent.ValueToText(k.value, text));
    EXPECT_EQ(k.text, std::string(reinterpret_cast<char*>(text + 1), text[0]));
  }
  EXPECT_EQ(0, percent.ValueToText(5, nullptr));
}

class WBPointsScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICRegisterScreenClass(AICScreenClass{kAICWBPointsScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterWBPointsScreens();
  }
  // A job with its points: RGB master 20/230, red 30/100, green 40/210,
  // blue 50/220 (levels), or as the adjust function sets them.
  void OpenOver(SInt16 imageType, SInt16 channel = 0, const std::function<void(UISB*)>& adjust = nullptr) {
    WithPreview(imageType);
    UISB* job = Job();
    const UInt16 shadows[4] = {20, 30, 40, 50}, highlights[4] = {230, 100, 210, 220};
    // The channels' words lie two bytes apart, shadows from 104 and highlights from 112, master
    // first. The factor 257 spreads 0 to 255 over the full 16 bits: 20 becomes 5140 and 255
    // becomes 65535.
    for (int k = 0; k < 4; ++k) {
      job->set16(104 + 2 * k, UInt16(shadows[k] * 257));
      job->set16(112 + 2 * k, UInt16(highlights[k] * 257));
    }
    // Runs after the default points so that a test can replace them or fill another mode's words,
    // and before the dialog opens over the job.
    if (adjust) adjust(job);
    prefs_.setS16(uipb::kToneChannel, channel);
    ASSERT_EQ(1, OpenDialog(2));
    ASSERT_EQ(kAICWBPointsScreen, gAICDlgObj->ScreenNumber());
    base_ = gAICDlgObj->Screen()->ItemBase();
  }
  // The enum's item numbers count from 1 within the screen; the base, known once the screen is up,
  // makes them dialog item numbers.
  SInt16 At(SInt16 item) const { return SInt16(base_ + item); }
  QWBPointsScreen* WB() const { return static_cast<QWBPointsScreen*>(gAICDlgObj->Screen()); }
  WBShadowHiliteIndicators* Pair() const {
    return dynamic_cast<WBShadowHiliteIndicators*>(QMsgBase::FromControl(Item(At(kWBIndicators))));
  }
  std::string Text(SInt16 item) const {
    Str255 text{};
    GetDialogItemText(reinterpret_cast<Handle>(Item(At(item))), text);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
  }
  Point IndicatorAt(bool low) const {
    QIndicatorBase* indicator = low ? Pair()->LowIndicator() : Pair()->HighIndicator();
    short position = 0;
    indicator->GetIndicatorUIInfo(&position, nullptr, nullptr);
    Rect r{};
    GetControlBounds(Item(At(kWBIndicators)), &r);
    return Point{SInt16(r.top + 5), position};
  }
  void Drag(bool low, short dh) {
    const Point from = IndicatorAt(low);
    TBUITestDrag(Window(), from, Point{from.v, SInt16(from.h + dh)});
    Route();
  }
  // Selecting 0 to -1 marks the whole text, so the first key replaces it. Keys go in one by one,
  // so a prefix of a refused number can itself be accepted and reach the job.
  void Type(SInt16 item, const char* text) {
    Click(At(item));
    SetEditTextSelection(Item(At(item)), 0, -1);
    for (const char* p = text; *p; ++p) Key(*p);
  }
  // Hands one dropper sample straight to the dialog. In these tests format 1 goes with RGB, 7 with
  // CMYK, 8 with Lab and 0 with grey; values a sample does not use are 0.
  void Pick(SInt16 channels, SInt16 depth, SInt16 format, std::array<UInt16, 4> values) {
    gAICDlgObj->SetPicks({}, {channels, depth, {values[0], values[1], values[2], values[3]}, format});
    gAICDlgObj->HandleDropperClick(nullptr);
  }
  static UInt16 Word(std::size_t at) { return Job()->u16(at); }

  short base_ = 0;
};

TEST_F(WBPointsScreenTest, ShowsTheJobsPointsAndADragGoesIntoTheJob) {
  OpenOver(3);
  EXPECT_EQ("20", Text(kWBShadowText));
  EXPECT_EQ("230", Text(kWBHiliteText));
  EXPECT_TRUE(IsControlVisible(Item(At(kWBRGBMenu))));
  EXPECT_FALSE(IsControlVisible(Item(At(kWBCMYKMenu))));
  EXPECT_EQ(20, Pair()->GetLoIndicatorValue());
  EXPECT_EQ(230, Pair()->GetHiIndicatorValue());
  Save("wbpoints_rgb");
  Drag(true, 30);
  const SInt16 shadow = WB()->Record().shadow[0];
  // How many levels 30 pixels make depends on the control's size, so only the direction is fixed
  // here; the job and the field are then held against the record.
  EXPECT_GT(shadow, 20);
  EXPECT_EQ(UInt16(shadow * 257), Word(104));
  EXPECT_EQ(std::to_string(shadow), Text(kWBShadowText));
  Save("wbpoints_rgb_dragged");
}

TEST_F(WBPointsScreenTest, TheReadOutShowsTheColumnUnderThePointerWithThirtyTwoBitCounts) {
  OpenOver(3);
  // Every red column holds more pixels than a 16-bit count could.
  Handle storage = gAICDlgObj->HistogramStorage();
  ASSERT_NE(nullptr, storage);
  // The block holds 1024 bytes plus 2048 for each channel, so three channels take 7168. The counts
  // come first, 256 of 32 bits for each channel in turn.
  const long channels = (GetHandleSize(storage) - 1024) / 2048;
  ASSERT_GE(channels, 3);
  auto* bins = reinterpret_cast<UInt32*>(*storage);
  for (int column = 0; column < 256; ++column) bins[column] = 70000;
  TBUITestClick(Window(), Centre(At(kWBHistogram)));
  Route();
  const std::string value = Text(kWBValueText);
  ASSERT_FALSE(value.empty());
  const int column = std::stoi(value);
  // With the master shown the count is the sum of all three channels. Red's 70000 alone would be
  // cut to 4464 in 16 bits.
  const UInt64 expected = UInt64(bins[column]) + bins[256 + column] + bins[512 + column];
  EXPECT_EQ(std::to_string(expected), Text(kWBCountText));
  EXPECT_NE(std::string::npos, Text(kWBPercentText).find('%'));
  Save("wbpoints_readout");
}

TEST_F(WBPointsScreenTest, FieldsKeepTheGapAndTakeTheirLimitsFromTheChannelShown) {
  OpenOver(3);
  Type(kWBHiliteText, "200");
  EXPECT_EQ(200 * 257, Word(112));
  // Each valid text is taken as it is typed; 199 lies within the 2-level
  // gap below the highlight.
  Type(kWBShadowText, "199");
  // The prefixes 1 and 19 were accepted on the way; 199 exceeds 200 - 2 = 198 and was refused, so
  // 19 stays.
  EXPECT_EQ(19 * 257, Word(104));
  Type(kWBShadowText, "198");
  EXPECT_EQ(198 * 257, Word(104));
  Type(kWBShadowText, "-5");  // the minus key is swallowed
  EXPECT_EQ(5 * 257, Word(104));
  // Red's highlight is 100: its shadow field takes at most 98 once shown.
  ChooseMenuItem(At(kWBRGBMenu), 3);
  ASSERT_EQ(1, WB()->Record().channel);
  EXPECT_EQ(1, prefs_.s16(uipb::kToneChannel));
  EXPECT_EQ("30", Text(kWBShadowText));
  Type(kWBShadowText, "150");
  EXPECT_EQ(15 * 257, Word(106));
  Type(kWBShadowText, "90");
  EXPECT_EQ(90 * 257, Word(106));
  EXPECT_EQ(5 * 257, Word(104)) << "the master keeps its point";
  Save("wbpoints_red");
}

// The two ways in limit a channel differently: a stored 9 opens on the master, while 7 sent with
// qcmd_SetValue lands on 3, the last RGB channel, whose shadow is 50.
TEST_F(WBPointsScreenTest, ChannelsOutsideTheModeAreClampedBeforeUse) {
  OpenOver(3, 9);
  EXPECT_EQ(0, WB()->Record().channel);
  EXPECT_EQ("20", Text(kWBShadowText));
  WBPointsData reload = WB()->Record();
  reload.channel = 7;
  gAICDlgObj->SendCommandToScreen(qcmd_SetValue, &reload);
  EXPECT_EQ(3, WB()->Record().channel);
  EXPECT_EQ("50", Text(kWBShadowText));
}

TEST_F(WBPointsScreenTest, RGBDroppersTakeLevelsOfTheMatchingSamplesOnly) {
  OpenOver(3);
  Click(At(kWBShadowPicker));
  EXPECT_EQ(kWBShadowPicker, WB()->ActivePicker());
  Pick(3, 8, 1, {60, 40, 90, 0});  // the master's shadow: the darkest channel
  EXPECT_EQ(40 * 257, Word(104));
  // The sample is level 255 throughout. The shadow stops at 253, 2 below the top level, and the
  // highlight is pushed from 230 up to 255 to keep the gap.
  Pick(3, 16, 1, {255 * 257, 255 * 257, 255 * 257, 0});  // 16-bit, limited to leave room
  EXPECT_EQ(253 * 257, Word(104));
  EXPECT_EQ(255 * 257, Word(112));
  for (SInt16 depth : {SInt16(4), SInt16(7), SInt16(17), SInt16(40)}) {
    Pick(3, depth, 1, {10, 10, 10, 0});
    EXPECT_EQ(253 * 257, Word(104)) << depth;
  }
  Pick(4, 8, 7, {10, 10, 10, 10});  // a CMYK sample
  Pick(1, 8, 0, {10, 0, 0, 0});      // a grey one
  EXPECT_EQ(253 * 257, Word(104));
  Click(At(kWBHilitePicker));
  EXPECT_EQ(0, GetControlValue(Item(At(kWBShadowPicker))));
  Pick(3, 8, 1, {60, 40, 1, 0});  // the lightest channel, raised to leave room
  // The highlight becomes 60 although the shadow stood at 253: the point just picked wins, and the
  // other is moved to 60 - 2 = 58.
  EXPECT_EQ(60 * 257, Word(112));
  EXPECT_EQ(58 * 257, Word(104));
  Save("wbpoints_picked");
}

// CMYK points have their own words, five shadows from 756 and five highlights from 746, scaled
// from thousandths: 950 is stored as 62258. Ink runs opposite to levels, so the shadow is the
// larger number.
TEST_F(WBPointsScreenTest, CMYKShowsInkInTenthsOfAPercent) {
  OpenOver(5, 0, [](UISB* job) {
    for (int k = 0; k < 5; ++k) {
      job->set16(756 + 2 * k, UInt16((950 * 65535 + 500) / 1000));  // shadows: 95.0%
      job->set16(746 + 2 * k, UInt16((50 * 65535 + 500) / 1000));   // highlights: 5.0%
    }
  });
  EXPECT_TRUE(IsControlVisible(Item(At(kWBCMYKMenu))));
  EXPECT_EQ("95.0", Text(kWBShadowText));
  EXPECT_EQ("5.0", Text(kWBHiliteText));
  EXPECT_EQ(13, Pair()->GetLoIndicatorValue());
  Type(kWBShadowText, "5.5");  // within the 8-thousandths gap above the highlight
  // The shadow must reach at least 50 + 8 = 58. The prefix 5 means 50 and is refused just as 55
  // is, so 950 stays.
  EXPECT_EQ(950, WB()->Record().shadow[0]);
  Type(kWBShadowText, "5.8");
  EXPECT_EQ(58, WB()->Record().shadow[0]);
  EXPECT_EQ((58 * 65535 + 500) / 1000, Word(756));
  Click(At(kWBHilitePicker));
  // 13107 of 65535 is 200 thousandths. The shadow stood at 58, now on the wrong side of the
  // highlight, so it moves up to 200 + 8 = 208.
  Pick(4, 16, 7, {65535, 13107, 32768, 65535});  // the least ink of the four: 20.0%
  EXPECT_EQ(200, WB()->Record().highlight[0]);
  EXPECT_EQ(208, WB()->Record().shadow[0]) << "the shadow keeps the fields' gap";
  EXPECT_EQ("20.8", Text(kWBShadowText));
  EXPECT_EQ("20.0", Text(kWBHiliteText));
  Pick(3, 16, 1, {32768, 32768, 32768, 0});  // an RGB sample is not taken
  EXPECT_EQ(200, WB()->Record().highlight[0]);
  Save("wbpoints_cmyk");
}

TEST_F(WBPointsScreenTest, LabHasOneLightnessChannel) {
  OpenOver(6, 2, [](UISB* job) {
    job->set16(1416, UInt16((100 * 65535 + 500) / 1000));
    job->set16(1418, UInt16((900 * 65535 + 500) / 1000));
  });
  EXPECT_EQ(0, WB()->Record().channel);
  EXPECT_TRUE(IsControlVisible(Item(At(kWBLabCaption))));
  EXPECT_FALSE(IsControlVisible(Item(At(kWBRGBMenu))));
  EXPECT_EQ("10.0", Text(kWBShadowText));
  EXPECT_EQ("90.0", Text(kWBHiliteText));
  Click(At(kWBShadowPicker));
  Pick(3, 8, 8, {51, 0, 0, 0});  // lightness 51 of 255: 20.0
  EXPECT_EQ(200, WB()->Record().shadow[0]);
  Pick(3, 16, 8, {39321, 0, 0, 0});  // 60.0
  EXPECT_EQ(600, WB()->Record().shadow[0]);
  Click(At(kWBHilitePicker));
  // 32768 of 65535 rounds to 500. The shadow stood at 600 and drops to 500 - 8 = 492.
  Pick(3, 16, 8, {32768, 0, 0, 0});  // 50.0, below the shadow
  EXPECT_EQ(500, WB()->Record().highlight[0]);
  EXPECT_EQ(492, WB()->Record().shadow[0]) << "the shadow keeps the fields' gap below the picked highlight";
  EXPECT_EQ("49.2", Text(kWBShadowText)) << "the field shows what the job gets";
  EXPECT_EQ("50.0", Text(kWBHiliteText));
  Save("wbpoints_lab");
}

TEST_F(WBPointsScreenTest, GreyTakesTheMiddleOfThreeOrTheOneSample) {
  OpenOver(2, 3);
  EXPECT_EQ(0, WB()->Record().channel);
  EXPECT_TRUE(IsControlVisible(Item(At(kWBGreyCaption))));
  Click(At(kWBHilitePicker));
  // Middle means position, not size: the second value, 200, is taken although 30 is the median.
  Pick(3, 8, 1, {10, 200, 30, 0});  // the middle of three
  EXPECT_EQ(200 * 257, Word(112));
  Pick(1, 8, 0, {150, 0, 0, 0});
  EXPECT_EQ(150 * 257, Word(112));
  Save("wbpoints_grey");
}

// The preferences from the screen's button: they open on their first panel
// (the markers' panel belongs to the preview's menu), each change they hand
// over redraws the thumbnails while they are up, and a new search area of
// the markers is told to the preview.
TEST_F(WBPointsScreenTest, ThePreferencesRedrawTheThumbnailsAndTellTheMarkersSearchArea) {
  OpenOver(3);
  prefs_.setS16(uipb::kWBPanel, 3);
  prefs_.setS16(uipb::kWBPanel + 2, 1);  // live preview on
  prefs_.setS16(uipb::kMarkerSearchArea, 1);
  enum : SInt16 { kOK = 1, kPanelMenu = 5, kFrameArea = 17, kMasterShadowClip = 26 };
  constexpr long kToolFlag = 0x8;
  SInt16 panel = 0;
  bool redrawn = false;
  const auto control = [](DialogRef d, SInt16 item) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, item, &c);
    return c;
  };
  const auto click = [control](DialogRef d, SInt16 item) {
    Rect r{};
    GetControlBounds(control(d, item), &r);
    TBUITestClick(GetDialogWindow(d), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  };
  // A redrawn thumbnail tells the preview the tool's settings changed.
  const std::string redrawnTold = "PW " + std::to_string(CIM_SettingsChanged) + " " + std::to_string(kToolFlag);
  // The preferences run modally inside the later Click, so the script has to be queued first. A
  // step that needs the dialog to have handled the one before is queued from within it. The dialog
  // d is captured by value because the lambda holding it has returned when the inner one runs; the
  // test's own locals are still alive then.
  TBUITestWhenIdle([&] {
    DialogRef d = GetDialogFromWindow(TBAppModalWindow());
    if (!d) return;
    panel = SInt16(GetControlValue(control(d, kPanelMenu)));
    // On a wrong panel the dialog is closed at once, so the test fails on its checks and does not
    // hang in the modal loop.
    if (panel != 1) return click(d, kOK);
    click(d, kMasterShadowClip);
    SetEditTextSelection(control(d, kMasterShadowClip), 0, -1);
    TBUITestTypeText("5\t");
    TBUITestWhenIdle([&, d] {
      PressPopupEntry(GetDialogWindow(d), control(d, kPanelMenu), 3);
      TBUITestWhenIdle([&, d] {
        // Looked up while the dialog is still open, so the line cannot come from accepting the
        // settings with OK.
        redrawn = std::find(gBus.lines.begin(), gBus.lines.end(), redrawnTold) != gBus.lines.end();
        click(d, kFrameArea);
        TBUITestWhenIdle([&, d] {
          EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(d), TBUITestPicturePath("wbpoints_preferences_markers").c_str()));
          click(d, kOK);
        });
      });
    });
  });
  // Emptied right before the click so that lines from opening the screen do not count.
  gBus.lines.clear();
  Click(At(kWBPrefsButton));
  // Nothing pending means that the nested script ran to its end before the dialog closed.
  EXPECT_EQ(0u, TBUITestPendingIdleActions());
  EXPECT_EQ(1, panel) << "opened on the first panel";
  EXPECT_TRUE(redrawn) << "the thumbnails followed the change at once";
  EXPECT_EQ(2, prefs_.s16(uipb::kMarkerSearchArea));
  const std::string told = "PW " + std::to_string(CIM_ValidatePrescan) + " 0";
  EXPECT_NE(gBus.lines.end(), std::find(gBus.lines.begin(), gBus.lines.end(), told)) << testing::PrintToString(gBus.lines);
}

// The preferences run over the dialog's parameter block; an accepted change
// reloads the screen's record (a grey job keeps its master clip values there).
TEST_F(WBPointsScreenTest, AcceptedPreferencesReloadTheScreen) {
  OpenOver(2);
  auto centreOf = [](DialogRef d, SInt16 n) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, n, &c);
    Rect r{};
    GetControlBounds(c, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  };
  TBUITestWhenIdle([centreOf] {
    DialogRef prefs = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(nullptr, prefs);
    TBUITestClick(GetDialogWindow(prefs), centreOf(prefs, 28));
    TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
    TBUITestTypeText("1.25\t");
    TBUITestWhenIdle([centreOf] {
      DialogRef up = GetDialogFromWindow(FrontWindow());
      EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(up), TBUITestPicturePath("wbpoints_preferences").c_str()));
      TBUITestClick(GetDialogWindow(up), centreOf(up, 1));
    });
  });
  Click(At(kWBPrefsButton));
  EXPECT_EQ(125, prefs_.u16(1140));
  EXPECT_EQ(125, WB()->Record().autoClip2[0]);
  Save("wbpoints_after_preferences");
}

TEST(WBSettings, TheRecordRoundTripsThroughTheBlocks) {
  auto job = std::make_unique<UISB>();
  UIPB params{};
  for (SInt16 type : {SInt16(2), SInt16(3), SInt16(5), SInt16(6)}) {
    job->setS16(uisb::kImageType, type);
    WBPointsData record{};
    // CMYK is tried on its last channel, 4, and below with shadows above highlights, as ink runs.
    record.channel = type == 5 ? 4 : 0;
    for (int k = 0; k < 5; ++k) {
      record.shadow[k] = SInt16(type == 5 ? 900 + k : 10 + k);
      record.highlight[k] = SInt16(type == 5 ? 100 + k : 200 + k);
      record.outputShadow[k] = SInt16(5 + k);
      record.outputHighlight[k] = SInt16(250 - k);
      record.autoClip1[k] = SInt16(k + 1);
      record.autoClip2[k] = SInt16(k + 2);
    }
    // Uneven thousandths test the rounding: 333 is stored as 21823, which is 332.998 thousandths,
    // so reading back must round and not cut.
    if (type == 6) record.shadow[0] = 333, record.highlight[0] = 777;
    ASSERT_EQ(1, WBPointsScreenData2SettingBlocks(&record, job.get(), &params)) << type;
    WBPointsData back{};
    ASSERT_EQ(1, SettingBlocks2WBPointsScreenData(job.get(), &params, &back)) << type;
    // Index of the last channel compared: 3 for RGB, 4 for CMYK and 0 for grey and Lab.
    const int last = type == 3 ? 3 : type == 5 ? 4 : 0;
    EXPECT_EQ(record.channel, back.channel);
    for (int k = 0; k <= last; ++k) {
      EXPECT_EQ(record.shadow[k], back.shadow[k]) << type << " " << k;
      EXPECT_EQ(record.highlight[k], back.highlight[k]) << type << " " << k;
      if (k == 0 && last > 0) continue;  // the master's outputs are not stored
      EXPECT_EQ(record.outputShadow[k], back.outputShadow[k]) << type << " " << k;
      EXPECT_EQ(record.outputHighlight[k], back.outputHighlight[k]) << type << " " << k;
      EXPECT_EQ(record.autoClip2[k], back.autoClip2[k]) << type << " " << k;
    }
  }
  params.setS16(uipb::kToneChannel, 9);
  WBPointsData back{};
  job->setS16(uisb::kImageType, 2);
  ASSERT_EQ(1, SettingBlocks2WBPointsScreenData(job.get(), &params, &back));
  EXPECT_EQ(0, back.channel) << "a grey record indexes channel 0 only";
  job->setS16(uisb::kImageType, 1);
  EXPECT_EQ(0, SettingBlocks2WBPointsScreenData(job.get(), &params, &back));
  EXPECT_EQ(0, WBPointsScreenData2SettingBlocks(&back, job.get(), &params));
  EXPECT_EQ(0, WBPointsScreenData2SettingBlocks(nullptr, job.get(), &params));
}

}  // namespace
}  // namespace tooltest
