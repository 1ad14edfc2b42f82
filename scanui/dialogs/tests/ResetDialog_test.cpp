// SPDX-License-Identifier: GPL-3.0-or-later
// The reset dialog over a job: which groups each job offers, what OK
// resets and remembers, and that Cancel changes nothing.
#include "PrefDialogDriving.h"

#include <glimmerset/PreferenceDialogs.h>

namespace preftest {
namespace {

// Fixture that runs the reset dialog over a job whose settings are known to differ from their
// defaults. SetUp keeps a copy of the fresh job and then moves fields away from it, so a test can
// tell a reset group (equal to the copy) from one left alone (still holding SetUp's value). Run
// opens the dialog and lets the test's callback work it.
class ResetDialogTest : public PrefDialogTest {
 protected:
  void SetUp() override {
    PrefDialogTest::SetUp();
    // The copy must be taken before the changes below, while the job still holds what
    // GetDefaultUISB gave it.
    defaults_ = *job_;
    // Every group the dialog can reset moved away from its default.
    job_->setS16(uisb::kThreshold, 77);
    job_->setS16(uisb::kBrightness, 12);
    job_->setS16(uisb::kDescreen, 133);
    job_->setS16(uisb::kGamma, 999);
    job_->set16(uisb::kShadow, 1234);
    // Reflective material keeps the descreening box on show, and mode 0 selects the layout without
    // the LCH groups. Tests that need otherwise override these.
    pb_.setS16(uipb::kMaterial, kMaterialReflective);
    pb_.setS16(uipb::kAutoCorrectionMode, 0);
  }
  // The callback is queued first because doResetDialog returns only when the dialog closes. The
  // callback must therefore end by clicking item 1 (OK, result 1) or item 2 (Cancel, result 0),
  // directly or from a nested idle step. The flags carry the preselected groups in and the choice
  // out.
  SInt16 Run(long* flags, std::function<void(DialogRef)> look) {
    WhenUp({look});
    return doResetDialog(job_, &pb_, flags);
  }
  UISB defaults_{};
};

TEST_F(ResetDialogTest, LineArtOffersOnlyTheThresholdAndTakesTheFilterAlong) {
  job_->setS16(uisb::kImageType, 0);
  defaults_.setS16(uisb::kImageType, 0);
  long flags = kResetThreshold | kResetCurves;
  EXPECT_EQ(1, Run(&flags, [](DialogRef dialog) {
    EXPECT_EQ("Threshold", ItemTitle(dialog, 8));
    EXPECT_TRUE(ItemEnabled(dialog, 8));
    for (SInt16 item : {5, 6, 7, 9, 10, 11}) EXPECT_FALSE(ItemEnabled(dialog, item)) << item;
    for (SInt16 item : {12, 13, 14, 15}) EXPECT_FALSE(ItemVisible(dialog, item)) << item;
    SavePicture(dialog, "reset_line_art.png");
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(defaults_.s16(uisb::kThreshold), job_->s16(uisb::kThreshold));
  // 12 is SetUp's value, so brightness was not touched.
  EXPECT_EQ(12, job_->s16(uisb::kBrightness));
  EXPECT_EQ(999, job_->u16(uisb::kGamma));  // curves were preselected but cannot be reset here
  // The curves bit survives although its box was disabled, both in the caller's flags and in the
  // stored word.
  EXPECT_EQ(kResetThreshold | kResetCurves, flags);
  EXPECT_EQ(flags, pb_.s32(uipb::kResetWord));
}

TEST_F(ResetDialogTest, EachImageTypeDisablesTheGroupsItCannotReset) {
  // Lists the disabled items per image type; the rest of 5 to 11 must be enabled. Type 2, for
  // example, disables 9 and leaves 5 to 8, 10 and 11 on.
  const struct {
    SInt16 type;
    std::vector<SInt16> disabled;
  } cases[] = {{2, {9}}, {3, {}}, {5, {8, 9}}, {6, {8, 9}}, {8, {5, 6, 7, 8, 9, 10, 11}}};
  for (const auto& c : cases) {
    job_->setS16(uisb::kImageType, c.type);
    // With no group preselected, the enabled state can come only from the job and preferences.
    // Cancelling leaves the job as it was for the next case.
    long flags = 0;
    EXPECT_EQ(0, Run(&flags, [&](DialogRef dialog) {
      for (SInt16 item = 5; item <= 11; ++item) {
        const bool off = std::find(c.disabled.begin(), c.disabled.end(), item) != c.disabled.end();
        EXPECT_EQ(!off, ItemEnabled(dialog, item)) << "type " << c.type << " item " << item;
      }
      ClickItem(dialog, 2);
    }));
  }
}

// A preselected group whose box film hides is remembered but not reset.
TEST_F(ResetDialogTest, FilmHidesDescreeningAndLeavesItAlone) {
  job_->setS16(uisb::kImageType, 3);
  pb_.setS16(uipb::kMaterial, kMaterialPositive);
  long flags = kResetDescreen | kResetBrightness;
  EXPECT_EQ(1, Run(&flags, [](DialogRef dialog) {
    EXPECT_FALSE(ItemVisible(dialog, 11));
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(133, job_->s16(uisb::kDescreen));
  // Brightness goes back in the same run, which shows that OK did reset and that only descreening
  // was held back.
  EXPECT_EQ(defaults_.s16(uisb::kBrightness), job_->s16(uisb::kBrightness));
  EXPECT_EQ(kResetDescreen | kResetBrightness, flags);
}

TEST_F(ResetDialogTest, OKNeedsAnOfferedBoxAndAllChecksThemAgain) {
  job_->setS16(uisb::kImageType, 2);
  long flags = kResetCurves | kResetColourCorrection;  // colour correction is disabled for grey
  EXPECT_EQ(1, Run(&flags, [](DialogRef dialog) {
    EXPECT_TRUE(ItemEnabled(dialog, 1));
    ClickItem(dialog, 7);  // the only offered box that was on
    // The checks wait for idle so that the click has been handled and the boxes updated before
    // they are read.
    TBUITestWhenIdle([dialog] {
      EXPECT_FALSE(ItemEnabled(dialog, 1));
      SavePicture(dialog, "reset_nothing_chosen.png");
      ClickItem(dialog, 4);
      TBUITestWhenIdle([dialog] {
        EXPECT_TRUE(ItemEnabled(dialog, 1));
        // Item 9 is included although this image type disables it, so it has to read as ticked
        // too.
        for (SInt16 item = 5; item <= 11; ++item) EXPECT_EQ(1, ItemValue(dialog, item)) << item;
        ClickItem(dialog, 1);
      });
    });
  }));
  // Only curves was both preselected and offered, so the descreening and shadow defaults below
  // show that the ticks set through item 4 take effect on OK.
  EXPECT_EQ(defaults_.u16(uisb::kGamma), job_->u16(uisb::kGamma));
  EXPECT_EQ(defaults_.s16(uisb::kDescreen), job_->s16(uisb::kDescreen));
  EXPECT_EQ(defaults_.u16(uisb::kShadow), job_->u16(uisb::kShadow));
}

// All reads ticked exactly while every box that can be reset is ticked:
// at opening and as single boxes are clicked off and on again.
TEST_F(ResetDialogTest, AllFollowsTheBoxes) {
  job_->setS16(uisb::kImageType, 3);
  // These seven groups fill boxes 5 to 11, and a type 3 job on reflective material disables and
  // hides none of them, so the All box starts ticked.
  long flags = kResetDensityRange | kResetWhiteBlack | kResetCurves | kResetBrightness | kResetColourCorrection |
               kResetFilter | kResetDescreen;
  EXPECT_EQ(0, Run(&flags, [](DialogRef dialog) {
    EXPECT_EQ(1, ItemValue(dialog, 4));
    SavePicture(dialog, "reset_all_ticked.png");
    ClickItem(dialog, 7);
    TBUITestWhenIdle([dialog] {
      EXPECT_EQ(0, ItemValue(dialog, 4));
      SavePicture(dialog, "reset_one_unticked.png");
      ClickItem(dialog, 7);
      TBUITestWhenIdle([dialog] {
        EXPECT_EQ(1, ItemValue(dialog, 4));
        ClickItem(dialog, 2);
      });
    });
  }));
  // One ticked box out of seven is not enough for All.
  long some = kResetCurves;
  EXPECT_EQ(0, Run(&some, [](DialogRef dialog) {
    EXPECT_EQ(0, ItemValue(dialog, 4));
    ClickItem(dialog, 2);
  }));
}

TEST_F(ResetDialogTest, CancelChangesNothing) {
  job_->setS16(uisb::kImageType, 3);
  const UISB before = *job_;
  const SInt32 remembered = pb_.s32(uipb::kResetWord);
  long flags = kResetCurves | kResetWhiteBlack | kResetDescreen;
  EXPECT_EQ(0, Run(&flags, [](DialogRef dialog) { ClickItem(dialog, 2); }));
  // Comparing the whole block catches a change in any field, not just those SetUp moved.
  EXPECT_EQ(0, std::memcmp(before.bytes, job_->bytes, kUISBSize));
  EXPECT_EQ(kResetCurves | kResetWhiteBlack | kResetDescreen, flags);
  EXPECT_EQ(remembered, pb_.s32(uipb::kResetWord));
}

// The LCH tools' groups replace colour correction and brightness; the
// choice is remembered in the LCH tool set's own word.
TEST_F(ResetDialogTest, TheLCHToolSetLaysOutItsGroupsAndRemembersThemApart) {
  pb_.setS16(uipb::kAutoCorrectionMode, 1);
  job_->setS16(uisb::kImageType, 3);
  const SInt32 rgbWord = pb_.s32(uipb::kResetWord);
  long flags = kResetLchGradation | kResetCurves | kResetDensityRange;
  EXPECT_EQ(1, Run(&flags, [](DialogRef dialog) {
    EXPECT_FALSE(ItemVisible(dialog, 8));
    EXPECT_FALSE(ItemVisible(dialog, 9));
    EXPECT_EQ(1, ItemValue(dialog, 12));
    // Window coordinates grow downwards, so a greater top means lower in the dialog: item 7 lies
    // below 15, 11 below 10, and OK below them.
    EXPECT_GT(ItemBounds(dialog, 7).top, ItemBounds(dialog, 15).top);
    EXPECT_GT(ItemBounds(dialog, 11).top, ItemBounds(dialog, 10).top);
    EXPECT_GT(ItemBounds(dialog, 1).top, ItemBounds(dialog, 11).bottom);
    SavePicture(dialog, "reset_lch_tools.png");
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(flags, pb_.s32(uipb::kResetButtonWord));
  // The word used by the other tool set must keep its earlier value.
  EXPECT_EQ(rgbWord, pb_.s32(uipb::kResetWord));
  EXPECT_EQ(defaults_.u16(uisb::kGamma), job_->u16(uisb::kGamma));
}

TEST_F(ResetDialogTest, AZeroMaskOrNoJobResetsNothing) {
  const UISB before = *job_;
  // Called directly, without the dialog: first a job with an empty mask, then a mask with no job.
  // Both return 0, and the job stays identical byte for byte.
  EXPECT_EQ(0, SetDefaultValuesToUISB(job_, 0, 0));
  EXPECT_EQ(0, SetDefaultValuesToUISB(nullptr, kResetCurves, 0));
  EXPECT_EQ(0, std::memcmp(before.bytes, job_->bytes, kUISBSize));
}

}  // namespace
}  // namespace preftest
