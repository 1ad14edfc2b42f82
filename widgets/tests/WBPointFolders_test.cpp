// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preference tabs driven as the dialog drives them:
// panes and folders appended and removed, values loaded and collected,
// typing, arrows, radio buttons and the messages for bad fields.
#include "PrefDialog.h"

#include <widgetry/WBPointFolders.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/WindowLayers.h>
#include <testsupport/ResourceFiles.h>
#include <toolbox/Folders.h>

namespace wbpointfolders_test {

using dlgtest::Item;

// Checks that the tabs carry a WBPointValue record into dialog fields and back, and refuse bad
// input. SetUp opens the framework resources and a six-item dialog; a tab's test then makes a pane
// and, over it, a folder that appends further items. The driver clicks and types, the folder's
// check methods judge the text, and CollectPanelValues writes the result to a record. The pane is
// made before the folder and goes after it, since item numbers such as 26 count from what is
// already in the dialog.
class WBPointFoldersTest : public widgettest::PrefDialogTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitKVSAWindows(), 1);
    framework_ = testsupport::OpenFrameworkResources();
    ASSERT_GT(framework_, 0);
    BaseModule_Init(nullptr, nullptr, framework_, 0, nullptr);
    // The dialog's own six items; the tabs' item lists come from the framework.
    std::vector<Item> own = {
        {kButtonDialogItem, Rect{360, 400, 380, 480}, "OK"},
        {kButtonDialogItem, Rect{360, 300, 380, 380}, "Cancel"},
    };
    // Four empty one-pixel texts bring the dialog to six items, so a pane's first item is number 7
    // and the item numbers in the tests hold.
    for (SInt16 i = 0; i < 4; ++i) own.push_back({statText, Rect{SInt16(330 + i), 10, SInt16(331 + i), 11}, ""});
    OpenDialog(own);
    for (UInt16& e : values_.entries) e = 0;
  }
  void TearDown() override {
    PrefDialogTest::TearDown();
    TermKVSAWindows();
    if (framework_ > 0) CloseResFile(framework_);
  }

  // The messages shown since the last call, by their texts.
  std::vector<std::string> Alerts() {
    std::vector<std::string> texts;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) texts.push_back(e.text);
    // Clearing here limits the next call to newer alerts; effects of other kinds are dropped as
    // well.
    TBUITestClearEffects();
    return texts;
  }
  // The alert's text for a message: its heading and body on two lines.
  static std::string CodeText(SInt16 code) {
    Str255 text, heading, body;
    GetErrorMessageString(code, text);
    if (!ErrGetStyleMessages(text, heading, body)) return dlgtest::FromPStr(text);
    return dlgtest::FromPStr(heading) + "\n" + dlgtest::FromPStr(body);
  }
  ControlRef Focus() {
    ControlRef focus = nullptr;
    GetKeyboardFocus(window_, &focus);
    return focus;
  }
  // Clicks the field for the focus, empties it so that the new text replaces the old, then types.
  // The hits Run returns are dropped, so a test calls ItemHit or a check method itself.
  void TypeInto(SInt16 item, const char* text) {
    TBUITestClick(window_, Centre(item));
    Run();
    SetText(item, "");
    TBUITestTypeText(text);
    Run();
  }

  SInt16 framework_ = 0;
  WBPointValue values_{};
};

TEST_F(WBPointFoldersTest, AutoClipLoadsAndCollectsEveryEntry) {
  // Entries hold hundredths of a percent: entry 8 is 8 * 61 = 488, shown as 4.88%, and entry 15 is
  // 915, shown as 9.15%.
  for (int i = 0; i < 16; ++i) values_.entries[i] = UInt16(i * 61);
  values_.entries[20] = 4321;
  AutoClip pane(dialog_);
  {
    AutoClipBF folder(dialog_, &values_);
    // The pane ends at item 25 and the folder adds 16 fields with arrows beside each: 25 + 32 =
    // 57. The two halves of the entries alternate, so item 26 is entry 0, 28 is entry 8 and 56 is
    // entry 15.
    EXPECT_EQ(CountDITL(dialog_), 57);
    EXPECT_EQ(Text(26), "0.00%");
    EXPECT_EQ(Text(28), "4.88%");  // entry 8
    EXPECT_EQ(Text(56), "9.15%");  // entry 15
    WBPointValue out{};
    folder.SetPanelValues(&values_);
    folder.CollectPanelValues(&out);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out.entries[i], values_.entries[i]) << i;
    EXPECT_EQ(out.entries[20], 0) << "entries of other tabs are left alone";
  }
  EXPECT_EQ(CountDITL(dialog_), 25);
}

TEST_F(WBPointFoldersTest, SingleChannelAutoClipHasTwoFields) {
  values_.entries[kWBPEntrySingleChannel] = 1;
  values_.entries[0] = 20;
  values_.entries[8] = 500;
  values_.entries[1] = 33;
  AutoClip pane(dialog_);
  AutoClipBF folder(dialog_, &values_);
  int made = 0;
  for (int i = 0; i < 16; ++i) made += folder.Field(i) != nullptr;
  EXPECT_EQ(made, 2);
  ASSERT_NE(folder.Field(0), nullptr);
  ASSERT_NE(folder.Field(8), nullptr);
  EXPECT_FALSE(IsControlVisible(Control(30)));
  EXPECT_FALSE(IsControlVisible(Control(57)));
  EXPECT_TRUE(IsControlVisible(Control(29)));

  TypeInto(26, "0.75");
  folder.CheckContentValues();
  WBPointValue out = values_;
  // 999 tells a collected entry from one left alone: entry 8 must come back as 500 from its field,
  // while entry 1 has no field and keeps 999.
  for (int i = 0; i < 16; ++i) out.entries[i] = 999;
  folder.CollectPanelValues(&out);
  EXPECT_EQ(out.entries[0], 75);
  EXPECT_EQ(out.entries[8], 500);
  for (int i : {1, 2, 7, 9, 15}) EXPECT_EQ(out.entries[i], 999) << i;
}

TEST_F(WBPointFoldersTest, BadAutoClipFieldIsReportedWhenTheFocusLeavesIt) {
  AutoClip pane(dialog_);
  AutoClipBF folder(dialog_, &values_);
  TypeInto(26, "12");
  // Still in the field: nothing is said yet.
  folder.ItemHit(26);
  EXPECT_TRUE(Alerts().empty());
  // The user moves on to the next field.
  TBUITestClick(window_, Centre(28));
  Run();
  ASSERT_EQ(Focus(), Control(28));
  TBUITestAnswerAlert(1);
  // The hit on item 28 makes the folder check the field just left, item 26, where 12 is refused.
  folder.ItemHit(28);
  EXPECT_EQ(Alerts(), std::vector<std::string>{CodeText(kWBPBadAutoClipMsg)});
  EXPECT_EQ(Focus(), Control(26)) << "the bad field gets the focus back";
  TBUITestAnswerAlert(1);
  // Returns 1 because a bad field was found, and puts back the 0 loaded from the record, so the
  // check that follows finds nothing.
  EXPECT_EQ(folder.CheckAndCorrectEditTextValue(), 1);
  EXPECT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Text(26), "0.00%");
  EXPECT_EQ(folder.CheckEditTextValue(), 0);
}

TEST_F(WBPointFoldersTest, ArrowsStepTheAutoClipField) {
  values_.entries[3] = 998;
  AutoClip pane(dialog_);
  AutoClipBF folder(dialog_, &values_);
  const SInt16 field = 26 + 4 * 3, arrows = field + 1;
  // From 998, four steps of even 0.01% would reach 1002; the field stops at 10.00%, its upper
  // limit.
  for (int i = 0; i < 4; ++i) ClickArrow(arrows, true);
  Run();
  EXPECT_EQ(Text(field), "10.00%");
  folder.CheckContentValues();
  folder.CollectPanelValues(&values_);
  EXPECT_EQ(values_.entries[3], 1000);
}

TEST_F(WBPointFoldersTest, MarkerPairsTooCloseGiveTheMarkerMessage) {
  // Entries 32 to 34 pair with 35 to 37. They are fractions of 65535: 10% is 6553.5, stored as
  // 6554.
  for (int m = 0; m < 3; ++m) {
    values_.entries[32 + m] = 6554;   // 10%
    values_.entries[35 + m] = 58982;  // 90%
  }
  HS_Marker pane(dialog_);
  HS_MarkerBF folder(dialog_, &values_);
  EXPECT_EQ(CountDITL(dialog_), 33);
  EXPECT_EQ(Text(22), "10%");
  EXPECT_EQ(Text(24), "90%");
  TypeInto(24, "11%");
  TBUITestAnswerAlert(1);
  // The plain check reports the pair but leaves the text as typed, so the correcting call below
  // reports it again before restoring it.
  EXPECT_EQ(folder.CheckEditTextValue(), 1);
  EXPECT_EQ(Alerts(), std::vector<std::string>{CodeText(kWBPBadMarkerMsg)});
  TBUITestAnswerAlert(1);
  EXPECT_EQ(folder.CheckAndCorrectEditTextValue(), 1);
  EXPECT_EQ(Alerts(), std::vector<std::string>{CodeText(kWBPBadMarkerMsg)});
  EXPECT_EQ(Text(24), "90%") << "the right field is restored";
  EXPECT_EQ(Text(22), "10%");
  // 200 is no valid percentage in itself, so the field message comes and not the marker message.
  TypeInto(24, "200");
  TBUITestAnswerAlert(1);
  EXPECT_EQ(folder.CheckEditTextValue(), 1);
  EXPECT_EQ(Alerts(), std::vector<std::string>{CodeText(kWBPBadFieldMsg)});
}

TEST_F(WBPointFoldersTest, OutputLevelsTooCloseAreRestoredTogether) {
  values_.entries[16] = 6554;
  values_.entries[24] = 58982;
  OutputLevels pane(dialog_);
  OutputLevelsBF folder(dialog_, &values_);
  TypeInto(28, "11");
  TBUITestAnswerAlert(1);
  EXPECT_EQ(folder.CheckEditTextValue(), 1);
  EXPECT_EQ(Alerts(), std::vector<std::string>{CodeText(kWBPBadOutputLevelMsg)});
  // Both fields now differ from the record, 12 and 11. One alert covers the pair, and both go back
  // to their loaded values, not just the one typed into last.
  SetText(26, "12");
  TBUITestAnswerAlert(1);
  EXPECT_EQ(folder.CheckAndCorrectEditTextValue(), 1);
  EXPECT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Text(26), "10%");
  EXPECT_EQ(Text(28), "90%");
}

TEST_F(WBPointFoldersTest, OutputLevelsCollectRoundedSixteenBitValues) {
  OutputLevels pane(dialog_);
  OutputLevelsBF folder(dialog_, &values_);
  TypeInto(26, "50");
  TypeInto(28, "100");
  folder.CheckContentValues();
  folder.CollectPanelValues(&values_);
  EXPECT_EQ(values_.entries[16], 32768);
  EXPECT_EQ(values_.entries[24], 65535);
  struct Case {
    short percent;
    UInt16 stored;
  };
  // The stored value is percent * 65535 / 100 rounded to the nearest: 50 gives 32767.5 and so
  // 32768, 1 gives 655.35 and so 655, 99 gives 64879.65 and so 64880.
  for (Case c : {Case{0, 0}, Case{1, 655}, Case{10, 6554}, Case{50, 32768}, Case{99, 64880}, Case{100, 65535}})
    EXPECT_EQ(BaseFolder::RevertNormalize(c.percent), c.stored) << c.percent;
}

TEST_F(WBPointFoldersTest, RadioAndCheckBoxesFollowTheRecord) {
  values_.entries[kWBPEntryRadio] = 1;
  values_.entries[kWBPEntryCheck19] = 1;
  HS_Marker pane(dialog_);
  HS_MarkerBF folder(dialog_, &values_);
  EXPECT_EQ(GetControlValue(Control(16)), 1);
  EXPECT_EQ(GetControlValue(Control(17)), 0);
  EXPECT_EQ(GetControlValue(Control(19)), 1);

  TBUITestClick(window_, Centre(17));
  TBUITestClick(window_, Centre(18));
  for (DialogItemIndex hit : Run()) folder.ItemHit(hit);
  EXPECT_EQ(GetControlValue(Control(16)), 0);
  EXPECT_EQ(GetControlValue(Control(17)), 1);
  EXPECT_EQ(folder.GetCheckState(), 1);
  folder.CollectPanelValues(&values_);
  EXPECT_EQ(values_.entries[kWBPEntryRadio], 2);
  EXPECT_EQ(values_.entries[kWBPEntryCheck18], 1);
  EXPECT_EQ(values_.entries[kWBPEntryCheck19], 1);

  // 5 is neither of the two radio values. Item 17 shows as chosen for it, yet collecting without a
  // click gives back 5 and not 2, so merely showing the tab keeps the record intact.
  values_.entries[kWBPEntryRadio] = 5;
  values_.entries[kWBPEntryCheck18] = 0;
  folder.SetPanelValues(&values_);
  EXPECT_EQ(GetControlValue(Control(16)), 0);
  EXPECT_EQ(GetControlValue(Control(17)), 1);
  EXPECT_EQ(GetControlValue(Control(18)), 0);
  folder.CollectPanelValues(&values_);
  EXPECT_EQ(values_.entries[kWBPEntryRadio], 5);
}

TEST_F(WBPointFoldersTest, EveryMessageShowsItsOwnText) {
  std::vector<std::string> shown;
  for (SInt16 code : {kWBPBadAutoClipMsg, kWBPBadFieldMsg, kWBPBadOutputLevelMsg, kWBPBadMarkerMsg}) {
    TBUITestAnswerAlert(1);
    ErrorMessage(FourCC("WBPR"), 1, 1, code, 1);
    const std::vector<std::string> texts = Alerts();
    ASSERT_EQ(texts.size(), 1u) << code;
    EXPECT_EQ(texts[0].find("Error code"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find('\n'), std::string::npos) << "a heading and a body: " << texts[0];
    // Comparing with all earlier texts covers every pair of codes, so two codes sharing one text
    // would fail.
    for (const std::string& earlier : shown) EXPECT_NE(texts[0], earlier) << code;
    shown.push_back(texts[0]);
  }
}

TEST_F(WBPointFoldersTest, SwitchingTabsRestoresTheDialogsItems) {
  {
    auto pane = std::make_unique<AutoClip>(dialog_);
    auto folder = std::make_unique<AutoClipBF>(dialog_, &values_);
    folder->CollectPanelValues(&values_);
    // The explicit resets fix the order: the folder's items lie after the pane's and go first.
    folder.reset();
    pane.reset();
  }
  EXPECT_EQ(CountDITL(dialog_), 6);
  HS_Marker pane(dialog_);
  HS_MarkerBF folder(dialog_, &values_);
  EXPECT_EQ(CountDITL(dialog_), 33);
  // A folder whose item list is missing makes no fields and finds nothing.
  DialogRef none = nullptr;
  // With a null dialog there are no items to build on, but the methods must still answer.
  AutoClipBF empty(none, &values_);
  EXPECT_EQ(empty.CheckEditTextValue(), 0);
  EXPECT_EQ(empty.Field(0), nullptr);
}

}  // namespace wbpointfolders_test
