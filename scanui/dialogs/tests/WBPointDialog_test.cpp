// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preferences over the parameter block: the record
// read from and written to the block, what the live preview hands over
// and when, the panels, Defaults, and the comparison of records.
#include "AutoFixtures.h"
#include "PrefDialogDriving.h"

#include <glimmerset/WBPointManager.h>

#include <servicore/Contexts.h>

namespace preftest {
namespace {

struct Heard {
  std::vector<UIPB> blocks;
};
Heard* gHeard = nullptr;

SInt16 Listener(UIPB* block, long) {
  if (gHeard) gHeard->blocks.push_back(*block);
  return 0;
}

class WBPointDialogTest : public PrefDialogTest {
 protected:
  void SetUp() override {
    PrefDialogTest::SetUp();
    gHeard = &heard_;
    GetDefaultUIPB(&defaults_);
    pb_.setS16(uipb::kAutoCorrectionMode, 0);
    pb_.setS16(uipb::kWBPanel, 1);
    pb_.setS16(uipb::kWBPanel + 2, 1);  // preview on
  }
  void TearDown() override {
    gHeard = nullptr;
    PrefDialogTest::TearDown();
  }
  // Runs the dialog; the manager (and the dialog with it) goes afterwards.
  void Run(Steps steps) {
    WhenUp(std::move(steps));
    T3_WBPointMgr manager;
    EXPECT_EQ(0, manager.DoT3_WBDialog(Listener, &pb_, 7));
  }
  static void TypeAndTab(DialogRef dialog, SInt16 item, const char* text) {
    TypeInto(dialog, item, text);
    TBUITestPressKey(TBUITestKeyCodeOf('\t'), '\t');
  }
  static UInt16 MasterShadowClip(const UIPB& b) { return b.u16(1124); }
  Heard heard_;
  UIPB defaults_{};
};

TEST_F(WBPointDialogTest, TheRecordFollowsTheBlocksChannelOrder) {
  for (int n = 555; n <= 597; ++n) pb_.set16(UIPB::whiteBlackWordAt(n), UInt16(n));
  pb_.setS16(uipb::kAutoCorrectionMode, 1);
  WBPointValue v{};
  T3_WBPointMgr::UIPB_to_WBPointValues(&pb_, &v);
  EXPECT_EQ(555 + 7, v.entries[0]);   // master last in its group
  EXPECT_EQ(555, v.entries[1]);       // red first
  EXPECT_EQ(555 + 15, v.entries[8]);
  EXPECT_EQ(555 + 8, v.entries[9]);
  EXPECT_EQ(555 + 32, v.entries[32]);
  EXPECT_EQ(597, v.entries[42]);
  EXPECT_EQ(1, v.entries[44]);
  EXPECT_EQ(7, v.entries[43]);
  UIPB back = defaults_;
  T3_WBPointMgr::WBPointValues_to_UIPB(&v, &back);
  EXPECT_EQ(0, std::memcmp(pb_.at(uipb::kWhiteBlackPrefs), back.at(uipb::kWhiteBlackPrefs), 86));
}

// Records are equal only when every field is: two changes that cancel out
// in a sum are still a change.
TEST_F(WBPointDialogTest, RecordsDifferWhenAnyFieldDoes) {
  WBPointValue a{}, b{};
  T3_WBPointMgr::UIPB_to_WBPointValues(&pb_, &a);
  b = a;
  EXPECT_EQ(1, T3_WBPointMgr::compareWBPointValues(&a, &b));
  b.entries[32] = UInt16(a.entries[32] + 1);
  EXPECT_EQ(0, T3_WBPointMgr::compareWBPointValues(&a, &b));
  b.entries[33] = UInt16(a.entries[33] - 1);
  EXPECT_EQ(0, T3_WBPointMgr::compareWBPointValues(&a, &b));
  b = a;
  b.entries[43] = 99;  // computed, not stored
  EXPECT_EQ(1, T3_WBPointMgr::compareWBPointValues(&a, &b));
}

TEST_F(WBPointDialogTest, PreviewHandsOverTheEditedAndThenTheOpeningValues) {
  const UInt16 opening = MasterShadowClip(pb_);
  Run({[](DialogRef dialog) {
         SavePicture(dialog, "white_black_auto_clip.png");
         TypeAndTab(dialog, 26, "5");
       },
       [this](DialogRef dialog) {
         ASSERT_FALSE(heard_.blocks.empty());
         EXPECT_EQ(500, MasterShadowClip(heard_.blocks.back()));
         ClickItem(dialog, 4);  // preview off: the values at opening
       },
       [&](DialogRef dialog) {
         EXPECT_EQ(opening, MasterShadowClip(heard_.blocks.back()));
         ClickItem(dialog, 4);  // on again: the working values
       },
       [this](DialogRef dialog) {
         EXPECT_EQ(500, MasterShadowClip(heard_.blocks.back()));
         ClickItem(dialog, 2);
       }});
  EXPECT_EQ(opening, MasterShadowClip(pb_));  // Cancel took the preview back
}

// Each row is named by the colour whose values it holds: the red row's
// first field is the red shadow clip of the block.
TEST_F(WBPointDialogTest, TheChannelRowsAreNamedByTheirColours) {
  const auto names = [](DialogRef dialog) {
    std::vector<std::string> shown;
    for (SInt16 item = 7; item <= 21; item += 2) shown.push_back(ItemText(dialog, item));
    return shown;
  };
  const std::vector<std::string> rows{"Master:", "Red:",     "Green:",  "Blue:",
                                         "Cyan:",   "Magenta:", "Yellow:", "Black:"};
  Run({[&](DialogRef dialog) {
         EXPECT_EQ(rows, names(dialog));
         TypeAndTab(dialog, 30, "2");  // the red row
       },
       [&](DialogRef dialog) { ChoosePopupItem(dialog, 5, 2); },
       [&](DialogRef dialog) {
         EXPECT_EQ(rows, names(dialog));
         ClickItem(dialog, 1);
       }});
  EXPECT_EQ(200, pb_.u16(UIPB::whiteBlackWordAt(555)));
}

TEST_F(WBPointDialogTest, WithoutPreviewOnlyOKHandsTheValuesOver) {
  pb_.setS16(uipb::kWBPanel + 2, 0);
  Run({[](DialogRef dialog) { TypeAndTab(dialog, 26, "2.5"); }, [](DialogRef dialog) { ClickItem(dialog, 2); }});
  EXPECT_TRUE(heard_.blocks.empty());
  Run({[](DialogRef dialog) { TypeAndTab(dialog, 28, "1.25"); }, [](DialogRef dialog) { ClickItem(dialog, 1); }});
  ASSERT_EQ(1u, heard_.blocks.size());
  EXPECT_EQ(125, pb_.u16(1140));
}

TEST_F(WBPointDialogTest, ThePanelShownLastIsWhereTheNextOpeningStarts) {
  Run({[](DialogRef dialog) { ChoosePopupItem(dialog, 5, 2); },
       [](DialogRef dialog) {
         SavePicture(dialog, "white_black_output_levels.png");
         ChoosePopupItem(dialog, 5, 3);
       },
       [](DialogRef dialog) {
         EXPECT_EQ(3, ItemValue(dialog, 5));
         ClickItem(dialog, 17);
       },
       [](DialogRef dialog) {
         EXPECT_EQ(1, ItemValue(dialog, 17));
         EXPECT_EQ(0, ItemValue(dialog, 16));
         SavePicture(dialog, "white_black_markers.png");
         ClickItem(dialog, 1);
       }});
  EXPECT_EQ(3, pb_.s16(uipb::kWBPanel));
  EXPECT_EQ(2, pb_.s16(1190));
  Run({[](DialogRef dialog) {
    EXPECT_EQ(3, ItemValue(dialog, 5));
    ClickItem(dialog, 2);
  }});
}

TEST_F(WBPointDialogTest, DefaultsReplaceThePanelAndTheListenerHearsThemAll) {
  for (int n = 555; n <= 570; ++n) pb_.set16(UIPB::whiteBlackWordAt(n), 3);  // auto clip
  for (int n = 571; n <= 578; ++n) pb_.set16(UIPB::whiteBlackWordAt(n), 6554);  // output shadows 10%
  pb_.setS16(uipb::kWBPanel, 2);
  Run({[](DialogRef dialog) { ClickItem(dialog, 3); },
       [this](DialogRef dialog) {
         ASSERT_FALSE(heard_.blocks.empty());
         for (int n = 555; n <= 593; ++n)
           EXPECT_EQ(defaults_.u16(UIPB::whiteBlackWordAt(n)), heard_.blocks.back().u16(UIPB::whiteBlackWordAt(n))) << n;
         ClickItem(dialog, 1);
       }});
  // OK keeps the output levels of the defaults and the auto clip as it was.
  EXPECT_EQ(defaults_.u16(1156), pb_.u16(1156));
  EXPECT_EQ(3, pb_.u16(1124));
}

// The master clips typed into the dialog, kept in the preference file and
// read back, are what colour restoration clips the combined channel by; the
// red row's amount stays red's.
TEST_F(WBPointDialogTest, TheMasterClipsReachColourRestorationThroughThePreferenceFile) {
  Run({[](DialogRef dialog) {
         TypeAndTab(dialog, 26, "10");  // master shadow clip
         TypeAndTab(dialog, 28, "10");  // master highlight clip
       },
       [](DialogRef dialog) { ClickItem(dialog, 1); }});
  const SInt16 model = GetCurrentModelCode();
  ASSERT_EQ(noErr, CXMSavePreference(kPrefModel, model, &pb_));
  UIPB back{};
  ASSERT_EQ(noErr, CXMLoadPreference(kPrefModel, model, &back));
  UIPB* framework = BaseGetUIPB();
  {
    autotest::Restoration r;
    std::memcpy(r.job.uipb()->at(uipb::kWhiteBlackPrefs), back.at(uipb::kWhiteBlackPrefs), 32);
    autotest::TestImage image = autotest::CastImage();
    ASSERT_EQ(1, r.Run(image));
    EXPECT_GT(r.Shadow(0), 10 * 257) << "the combined shadow clips 10 %";
    EXPECT_LT(r.Highlight(0), 220 * 257) << "the combined highlight clips 10 %";
    EXPECT_EQ(20 * 257, r.Shadow(1)) << "red clips its own 0.01 %";
    EXPECT_EQ(200 * 257, r.Highlight(1));
  }
  BaseModule_UpdateGlobals(nullptr, framework, 0, 0, nullptr);
}

}  // namespace
}  // namespace preftest
