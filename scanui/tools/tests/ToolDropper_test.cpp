// SPDX-License-Identifier: GPL-3.0-or-later
// The picker's cursors and readings, the density bounds, the DMin probe,
// the filter module's thumbnail resolutions and the filter plug-ins' host
// callback.
#include "ToolFixture.h"

#include <servicore/FilterRecord.h>
#include <servicore/JobDatabase.h>

#include <toolbox/Time.h>

namespace tooltest {
namespace {

class ToolDropperTest : public ToolDialogTest {};

TEST_F(ToolDropperTest, DensityBoundsFollowTheMaterial) {
  UIPB params{};
  EXPECT_EQ(30000, AICMainDlg::GetMaximumDMax(nullptr, &params));
  params.setS16(uipb::kMaterial, 1);
  EXPECT_EQ(40000, AICMainDlg::GetMaximumDMax(nullptr, &params));
  params.setS16(uipb::kMaterial, 2);
  EXPECT_EQ(40000, AICMainDlg::GetMaximumDMax(nullptr, &params));
  EXPECT_EQ(500, AICMainDlg::GetMinimumDMin(nullptr, &params));
}

// An engine answer of -100 would divide by zero; the probe left as it was
// means the scanner has nothing to say.
TEST_F(ToolDropperTest, TheDMinProbeAnswerBecomesALevelOrNoAnswer) {
  struct Case {
    UInt32 answer;
    SInt16 depth;
    UInt16 level;
  } cases[] = {{400000, 16, 0},          {UInt32(-100), 16, 0}, {UInt32(-100), 8, 0}, {0, 16, 65535},
               {0, 8, 255},              {100, 16, 32767},     {65435, 16, 100},    {65435, 12, 6},
               {UInt32(-101), 16, 100}};
  for (const Case& c : cases) EXPECT_EQ(c.level, DMinProbeLevel(c.answer, c.depth)) << SInt32(c.answer) << " " << c.depth;
}

TEST_F(ToolDropperTest, ThumbnailFilterResolutionsWithoutAWidthAreNone) {
  struct Case {
    UInt32 previewRes;
    SInt32 thumbWidth, previewWidth;
    UInt32 outRes;
    SInt32 outWidth, frameWidth;
    UInt16 thumb, out;
  } cases[] = {
      {150, 250, 750, 300, 1440000, 720000, 50, 600},
      {150, 250, 0, 300, 1440000, 720000, 0, 600},  // an empty preview
      {150, 250, 750, 300, 1440000, 0, 50, 0},      // an empty frame
      {100, 1, 3, 300, 1, 2, 33, 150},              // rounded
  };
  for (const Case& c : cases) {
    const auto got = ThumbnailFilterResolutions(c.previewRes, c.thumbWidth, c.previewWidth, c.outRes, c.outWidth,
                                                c.frameWidth);
    EXPECT_EQ(c.thumb, got.first) << c.previewWidth;
    EXPECT_EQ(c.out, got.second) << c.frameWidth;
  }
}

// Only the parameters selector hands over the plug-in's parameters; any
// other selector's data is not a parameter handle.
TEST_F(ToolDropperTest, TheFilterHostCallbackTakesParametersOnlyFromTheirSelector) {
  WithPreview();
  if (Handle old = Job()->blockHandle(kBlockFilterSettings)) DisposeHandle(old);
  Handle mine = NewHandleClear(8);
  Job()->setBlock(kBlockFilterSettings, mine, 8);
  Handle theirs = NewHandle(8);
  std::memset(*theirs, 7, 8);
  SInt32 id = SInt32(HandleToID(theirs));
  for (SInt16 selector : {kFilterSelectorPrepare, kFilterSelectorStart, kFilterSelectorContinue, kFilterSelectorFinish}) {
    aicFilterHostProcCallback(selector, &id);
    EXPECT_EQ(0, (*mine)[0]) << selector;
  }
  aicFilterHostProcCallback(kFilterSelectorParameters, &id);
  EXPECT_EQ(7, (*mine)[7]);
  DisposeHandle(theirs);
}

TEST_F(ToolDropperTest, APickerMessageChoosesItsCursorAndTheDialogGivesTheReadingToTheScreen) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  EXPECT_EQ(0, gAICDlgObj->HandleDropperClick(nullptr));  // no reading yet
  SInt32 on = 1;
  gAICDlgObj->ListenToMessage(qmsg_WBPointsShadowDropper, &on);
  EXPECT_EQ(qmsg_WBPointsShadowDropper, gAICDlgObj->GetAICDropperItem());
  SInt32 off = 0;
  gAICDlgObj->ListenToMessage(qmsg_WBPointsShadowDropper, &off);
  EXPECT_EQ(0, gAICDlgObj->GetAICDropperItem());
  gAICDlgObj->SetPicks({}, {3, 8, {10, 20, 30, 0}, 1});
  EXPECT_EQ(1, gAICDlgObj->HandleDropperClick(nullptr));
}

TEST_F(ToolDropperTest, TheSelectiveColourPickersHaveTheirCursorsAndOtherMessagesNone) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  for (long picker : {qmsg_SCSColorWedgeDropper, qmsg_SCSColorWedgeDropperRemove, qmsg_SCSColorDropperFrom,
                      qmsg_SCSColorDropperTo}) {
    gAICDlgObj->SetAICDropperItem(picker);
    EXPECT_EQ(1, gAICDlgObj->SetupAICDropperCursor()) << picker;
  }
  gAICDlgObj->SetAICDropperItem(qmsg_SCSColorIconClicked);
  EXPECT_EQ(0, gAICDlgObj->SetupAICDropperCursor());
}

// A preview window whose update never ends does not keep the dialog open:
// the wait gives up after its limit and Cancel closes.
TEST_F(ToolDropperTest, ClosingWaitsForThePreviewOnlySoLong) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  gBus.previewUpdating = true;
  TBClockSetManual(true);
  const UInt32 start = TickCount();
  EXPECT_EQ(kAICHandled | kAICClosed, Click(2));
  EXPECT_GE(TickCount() - start, 600u);
  TBClockSetManual(false);
  bool asked = false;
  for (const std::string& line : gBus.lines) asked |= line.rfind("PW " + std::to_string(CIM_QueryPreviewUpdate), 0) == 0;
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace tooltest
