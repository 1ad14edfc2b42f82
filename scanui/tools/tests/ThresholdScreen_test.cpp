// SPDX-License-Identifier: GPL-3.0-or-later
// The threshold screen in the tool dialog over a line-art job: the level
// dragged, typed and picked, the read-outs under the mouse, the automatic
// sharpening check box and the record to and from the job.
#include "ToolFixture.h"

#include <glimmerset/ThresholdScreen.h>

#include <servicore/AutoSharpen.h>
#include <servicore/ImageFilters.h>

#include <testsupport/FileModules.h>

namespace tooltest {
namespace {

// Exercises the threshold screen by mouse, keyboard and colour sample, and checks that the job,
// the level field and the indicator agree afterwards. OpenAt prepares a line-art job and opens the
// dialog on it; the tests then act on screen items and read the level from the job with Level.
// Sharpening adds the filter host, which has to be running before the dialog opens and is closed
// after it. The percent text and the conversions between job and record are tested without a
// dialog.
class ThresholdScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICRegisterScreenClass(AICScreenClass{kAICThresholdScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterThresholdScreen();
  }
  // Image type 0 is what makes tool 4 open the threshold screen instead of the brightness one.
  // Level, sharpening and material are set before OpenDialog because the screen reads them while
  // opening.
  void OpenAt(SInt16 level, SInt16 material = 0) {
    WithPreview(0);
    Job()->setS16(uisb::kThreshold, level);
    UF_SetASESettings2Job(Job(), &prefs_, 0);  // no sharpening
    prefs_.setS16(uipb::kMaterial, material);
    ASSERT_EQ(1, OpenDialog(4));
    ASSERT_EQ(kAICThresholdScreen, gAICDlgObj->ScreenNumber());
  }
  QThresholdScreen* Screen() const { return static_cast<QThresholdScreen*>(gAICDlgObj->Screen()); }
  // Gives null when the object bound to the item is not a ThresholdIndicator.
  ThresholdIndicator* Indicator() const {
    return dynamic_cast<ThresholdIndicator*>(QMsgBase::FromControl(Item(ScreenItem(QThresholdScreen::kIndicator))));
  }
  // A point that grabs the indicator: its current horizontal position, 5 pixels below the top of
  // the control. Point takes the vertical value first.
  Point IndicatorPoint() const {
    short position = 0;
    Indicator()->GetIndicatorUIInfo(&position, nullptr, nullptr);
    Rect r{};
    GetControlBounds(Item(ScreenItem(QThresholdScreen::kIndicator)), &r);
    return Point{SInt16(r.top + 5), position};
  }
  static SInt16 Level() { return Job()->s16(uisb::kThreshold); }
};

TEST_F(ThresholdScreenTest, TheLevelIsDraggedTypedAndPickedIntoTheJob) {
  OpenAt(100);
  EXPECT_EQ("100", ItemText(ScreenItem(QThresholdScreen::kLevelField)));
  EXPECT_EQ(100, Indicator()->GetIndicatorValue());
  // The read-out is blank until the mouse has worked on the screen.
  EXPECT_EQ("", ItemText(ScreenItem(QThresholdScreen::kValueText)));
  Save("threshold_screen");

  const Point from = IndicatorPoint();
  // The drag goes 40 pixels right. How many levels that makes depends on the width of the scale,
  // so the test asks only for more than 100 and then compares the job with both texts.
  TBUITestDrag(Window(), from, Point{from.v, SInt16(from.h + 40)});
  Route();
  const SInt16 dragged = Level();
  EXPECT_GT(dragged, 100);
  EXPECT_EQ(std::to_string(dragged), ItemText(ScreenItem(QThresholdScreen::kLevelField)));
  EXPECT_EQ(std::to_string(dragged), ItemText(ScreenItem(QThresholdScreen::kValueText)));
  Save("threshold_dragged");

  // Each valid text is taken as it is typed; 300 is out of range.
  TypeIntoItem(ScreenItem(QThresholdScreen::kLevelField), "30");
  EXPECT_EQ(30, Level());
  EXPECT_EQ(30, Indicator()->GetIndicatorValue());
  // The extra key turns 30 into 300. The job keeps 30, the last valid level, while the user is
  // still typing.
  Key('0');
  EXPECT_EQ(30, Level());

  Click(ScreenItem(QThresholdScreen::kDropper));
  EXPECT_EQ(QThresholdScreen::kDropper, Screen()->ActivePicker());
  EXPECT_EQ(qmsg_ThresholdScreenDropper, gAICDlgObj->GetAICDropperItem());
  struct Case {
    SInt16 channels, depth, kind;
    std::array<UInt16, 4> values;
    SInt16 level;
  } cases[] = {
      {3, 16, 1, {0, 40000, 0, 0}, 156},  // the middle of three, 16 bits to 8
      {1, 8, 0, {77, 0, 0, 0}, 77},       // the one sample of a grey reading
      {1, 8, 1, {20, 0, 0, 0}, 77},       // one sample of another kind: refused
      {3, 8, 0, {20, 20, 20, 0}, 77},     // three of another kind: refused
      {3, 40, 1, {20, 20, 20, 0}, 77},    // a depth it cannot scale: refused
  };
  // The samples run in order on one open screen. The second sets 77, and the refused ones after it
  // must leave that 77 alone; their value of 20 would show if one were taken.
  for (const Case& c : cases) {
    PickSample(c.channels, c.depth, c.kind, c.values);
    EXPECT_EQ(c.level, Level()) << c.channels << " " << c.depth << " " << c.kind;
  }
  EXPECT_EQ("77", ItemText(ScreenItem(QThresholdScreen::kLevelField)));
  Save("threshold_picked");
}

TEST_F(ThresholdScreenTest, TheDropperIsReleasedWhenTheDialogCloses) {
  OpenAt(128);
  Click(ScreenItem(QThresholdScreen::kDropper));
  ASSERT_EQ(qmsg_ThresholdScreenDropper, gAICDlgObj->GetAICDropperItem());
  // Only the screen is ended here, so the dialog object is still there to be asked whether its
  // dropper was released.
  gAICDlgObj->TermScreen();
  EXPECT_EQ(0, gAICDlgObj->GetAICDropperItem());
}

TEST_F(ThresholdScreenTest, ReadOutsShowTheColumnUnderTheMouseAndBlankWithoutCounts) {
  OpenAt(128);
  // The click puts the mouse over the middle column; its level is kept for comparison with the
  // second reading.
  TBUITestClick(Window(), Centre(ScreenItem(QThresholdScreen::kHistogram)));
  Route();
  const std::string level = ItemText(ScreenItem(QThresholdScreen::kValueText));
  ASSERT_FALSE(level.empty());
  EXPECT_NE(std::string::npos, ItemText(ScreenItem(QThresholdScreen::kPercentText)).find(" %"));
  Save("threshold_readout");

  // An empty histogram: a count of 0 and no share.
  Handle storage = gAICDlgObj->HistogramStorage();
  // The counts are zeroed in place and the same column is read again. The level must not change,
  // the count becomes 0, and the share stays blank because there is no total to divide by.
  std::memset(*storage, 0, size_t(GetHandleSize(storage)));
  TBUITestClick(Window(), Centre(ScreenItem(QThresholdScreen::kHistogram)));
  Route();
  EXPECT_EQ(level, ItemText(ScreenItem(QThresholdScreen::kValueText)));
  EXPECT_EQ("0", ItemText(ScreenItem(QThresholdScreen::kCountText)));
  EXPECT_EQ("", ItemText(ScreenItem(QThresholdScreen::kPercentText)));
}

TEST(ThresholdPercentText, ShowsHundredthsWithTheSign) {
  ThresholdPercentTextControl percent;
  // Values are hundredths of a percent: 5025 is 50 whole and 25 hundredths. The 7 checks that the
  // fraction keeps its leading zero, 0.07 and not 0.7.
  for (auto [value, text] : {std::pair<long, const char*>{5025, "50.25 %"}, {10000, "100.00 %"}, {7, "0.07 %"}}) {
    Str255 shown{};
    ASSERT_EQ(1, percent.ValueToText(value, shown));
    EXPECT_EQ(text, std::string(reinterpret_cast<char*>(shown + 1), shown[0]));
  }
  EXPECT_EQ(0, percent.ValueToText(1, nullptr));
}

TEST_F(ThresholdScreenTest, NegativeFilmSwapsTheEndsOfTheScale) {
  OpenAt(128);
  Rect black{}, white{};
  GetControlBounds(Item(ScreenItem(QThresholdScreen::kSwapA)), &black);
  GetControlBounds(Item(ScreenItem(QThresholdScreen::kSwapB)), &white);
  // The first dialog is closed before the second opens with material 2, the negative. The
  // rectangles were copied beforehand, since its controls go with it.
  gAICDlgObj->Term();
  AIETerm();
  OpenAt(128, 2);
  Rect a{}, b{};
  GetControlBounds(Item(ScreenItem(QThresholdScreen::kSwapA)), &a);
  GetControlBounds(Item(ScreenItem(QThresholdScreen::kSwapB)), &b);
  // Each end now has to stand at the left edge the other had with material 0.
  EXPECT_EQ(white.left, a.left);
  EXPECT_EQ(black.left, b.left);
  Save("threshold_negative");
}

TEST_F(ThresholdScreenTest, SharpeningFollowsTheCheckBoxAndKeepsItsLevel) {
  // The filter is installed and the host filled before the dialog opens, so the record can already
  // hold the filter's ID when it is read.
  testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
  ASSERT_EQ(1, FM2_Init(nullptr));
  ASSERT_EQ(1, FM2_AddFilter(nullptr, nullptr, 0, nullptr));
  OpenAt(128);
  EXPECT_EQ(0, GetControlValue(Item(ScreenItem(QThresholdScreen::kSharpenBox))));
  FM2FilterInfo info{};
  ASSERT_EQ(1, FM2_GetFilterInfo(Screen()->Record().filterID, &info)) << "the sharpening filter, found by name";
  Click(ScreenItem(QThresholdScreen::kSharpenBox));
  ASSERT_NE(0, Job()->u8(uisb::kFilterName));
  EXPECT_EQ(4, UF_GetASEAutoLevelFlag(Job()));
  // A level set elsewhere stays while the threshold changes.
  UF_SetASEAutoLevelFlag(Job(), 2);
  TypeIntoItem(ScreenItem(QThresholdScreen::kLevelField), "90");
  EXPECT_EQ(90, Level());
  EXPECT_EQ(2, UF_GetASEAutoLevelFlag(Job()));
  Save("threshold_sharpening");

  Click(ScreenItem(QThresholdScreen::kSharpenBox));
  // Unticking has to clear the filter name, its settings block and the second name field together,
  // or parts of the sharpening would stay in the job.
  EXPECT_EQ(0, Job()->u8(uisb::kFilterName));
  EXPECT_EQ(0u, Job()->blockID(kBlockFilterSettings));
  EXPECT_EQ(0, Job()->u8(uisb::kNameFilter));
  // The dialog closes before the filter host, since its screen holds a filter ID from that host.
  AIETerm();
  FM2_Term();
}

TEST(ThresholdConversions, ReadAndWriteTheJob) {
  UISB job{};
  UIPB params{};
  job.setS16(uisb::kThreshold, 200);
  // A nonzero first byte in the filter name is enough for the conversion to report sharpening.
  job.set8(uisb::kFilterName, 3);
  params.setS16(uipb::kMaterial, 2);
  // The record starts with an unrelated flag, 0x20, and filter ID 7. Both must survive, as the
  // conversion adds its own flags and leaves the rest.
  ThresholdData data{nullptr, 0, 0x20, 7};
  ASSERT_EQ(1, SettingBlocks2ThresholdScreenData(&job, &params, &data));
  EXPECT_EQ(200, data.level);
  EXPECT_EQ(0x20 | kThresholdSharpen | kThresholdNegative, data.flags);
  EXPECT_EQ(7u, data.filterID);
  EXPECT_EQ(0, SettingBlocks2ThresholdScreenData(nullptr, &params, &data));
  // A missing parameter block is refused when writing, as a missing job is when reading.
  EXPECT_EQ(0, ThresholdScreenData2SettingBlocks(&data, &job, nullptr));
}

}  // namespace
}  // namespace tooltest
