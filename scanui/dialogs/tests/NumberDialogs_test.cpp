// SPDX-License-Identifier: GPL-3.0-or-later
// The custom descreen and output-factor dialogs: the value shown, the
// range OK accepts, the settings-menu entry added on the way, and the key
// filter of the factor.
#include "PrefDialogDriving.h"

#include <glimmerset/PreferenceDialogs.h>

namespace preftest {
namespace {

// Tests two modal dialogs that share the job but hand back their results differently.
// DoCustomDescreenDlg returns the ruling, or 0 when cancelled, and leaves storing it to the
// caller, while DoLpiCustomDlg writes the factor into the job itself. In both, an OK on a value
// out of range beeps and leaves the dialog up, so the next queued step can type again. The last
// step has to close the dialog.
class NumberDialogsTest : public PrefDialogTest {
 protected:
  void TearDown() override {
    // The add procedure outlives a single dialog call. It is cleared here so that the test
    // expecting a disabled Add button does not inherit it.
    SetDescreenMenuAddProc(nullptr);
    PrefDialogTest::TearDown();
  }
  SInt16 Descreen(Steps steps, SInt16* menuItem = nullptr) {
    WhenUp(std::move(steps));
    return DoCustomDescreenDlg(&job_, 0, menuItem);
  }
};

TEST_F(NumberDialogsTest, TheRulingShownIsKeptInRange) {
  // A stored 0 shows the default of 150 instead of being raised to 50. Other values are held to
  // the range: 300 shows 250 and 20 shows 50.
  for (const auto& [stored, shown] : {std::pair{0, "150"}, std::pair{300, "250"}, std::pair{20, "50"}, std::pair{120, "120"}}) {
    job_->setS16(uisb::kDescreen, SInt16(stored));
    // The init-capture is needed because before C++20 a lambda cannot capture a structured binding
    // directly.
    EXPECT_EQ(0, Descreen({[shown = shown](DialogRef dialog) {
      EXPECT_EQ(shown, ItemText(dialog, 4));
      ClickItem(dialog, 2);
    }}));
  }
}

TEST_F(NumberDialogsTest, OKBeepsOutsideFiftyToTwoHundredFifty) {
  job_->setS16(uisb::kDescreen, 150);
  EXPECT_EQ(250, Descreen({[](DialogRef dialog) {
                             TypeInto(dialog, 4, "49");
                             ClickItem(dialog, 1);
                           },
                           [](DialogRef dialog) {
                             TypeInto(dialog, 4, "251");
                             ClickItem(dialog, 1);
                           },
                           [this](DialogRef dialog) {
                             // One beep each for 49 and 251, the nearest whole values outside the
                             // range. The limit 250 itself is then accepted.
                             EXPECT_EQ(2u, Beeps());
                             SavePicture(dialog, "custom_descreen.png");
                             TypeInto(dialog, 4, "250");
                             ClickItem(dialog, 1);
                           }}));
}

// The ruling is read from the job, so the dialog has to place the typed value there for the length
// of the call.
SInt16 AddToMenu(UISB* job) { return job->s16(uisb::kDescreen) == 175 ? 9 : 0; }

TEST_F(NumberDialogsTest, AddedRulingsReportTheirMenuItem) {
  SetDescreenMenuAddProc(AddToMenu);
  job_->setS16(uisb::kDescreen, 150);
  // Both cases add 175 first. Typing 176 afterwards gives a ruling that is no longer the added
  // one, so its menu item is reported as 0.
  for (const auto& [typed, item] : {std::pair{"175", 9}, std::pair{"176", 0}}) {
    // Starts at 3, a value neither case expects, to show that the dialog writes the result even
    // when it is 0.
    SInt16 menuItem = 3;
    EXPECT_EQ(std::atoi(typed), Descreen({[](DialogRef dialog) {
                                            TypeInto(dialog, 4, "175");
                                            ClickItem(dialog, 6);
                                          },
                                          [typed = typed](DialogRef dialog) {
                                            TypeInto(dialog, 4, typed);
                                            ClickItem(dialog, 1);
                                          }},
                                         &menuItem));
    EXPECT_EQ(item, menuItem) << typed;
    EXPECT_EQ(150, job_->s16(uisb::kDescreen));  // the caller stores the result
  }
}

TEST_F(NumberDialogsTest, WithoutTheSettingsMenuAddIsDisabled) {
  EXPECT_EQ(0, Descreen({[](DialogRef dialog) {
    EXPECT_FALSE(ItemEnabled(dialog, 6));
    ClickItem(dialog, 2);
  }}));
}

TEST_F(NumberDialogsTest, TheFactorIsStoredInHundredthsWithTheCustomSelector) {
  // The word holds the hundredths above three selector bits, with 4 for a custom factor. So 4.00
  // gives 400 * 8 + 4 = 3204, and 1.005 ends as 100 hundredths, or 804.
  for (const auto& [typed, word] : {std::pair{"1.005", (100 << 3) | 4}, std::pair{"4.00", 3204}, std::pair{"2.5", (250 << 3) | 4}}) {
    job_->setS16(uisb::kOutputResMode, 2);
    WhenUp({[typed = typed](DialogRef dialog) {
      // The stored 2 does not carry the custom selector, so the field opens at 1.00.
      EXPECT_EQ("1.00", ItemText(dialog, 3));
      TypeInto(dialog, 3, typed);
      ClickItem(dialog, 1);
    }});
    DoLpiCustomDlg(job_);
    EXPECT_EQ(word, job_->s16(uisb::kOutputResMode)) << typed;
  }
}

TEST_F(NumberDialogsTest, TheFactorRefusesValuesOutsideItsRangeAndLetters) {
  job_->setS16(uisb::kOutputResMode, (150 << 3) | 4);
  WhenUp({[](DialogRef dialog) {
            EXPECT_EQ("1.50", ItemText(dialog, 3));
            TypeInto(dialog, 3, "0.99");
            ClickItem(dialog, 1);
          },
          [](DialogRef dialog) {
            TypeInto(dialog, 3, "4.01");
            ClickItem(dialog, 1);
          },
          [this](DialogRef dialog) {
            EXPECT_EQ(2u, Beeps());
            // Letters and the minus are dropped while digits and the point stay, which leaves
            // 3.25.
            TypeInto(dialog, 3, "3x.y2-5");
          },
          [](DialogRef dialog) {
            EXPECT_EQ("3.25", ItemText(dialog, 3));
            SavePicture(dialog, "custom_factor.png");
            ClickItem(dialog, 2);
          }});
  DoLpiCustomDlg(job_);
  // Cancel keeps the old word, 1204, although the field held a valid 3.25.
  EXPECT_EQ((150 << 3) | 4, job_->s16(uisb::kOutputResMode));
}

}  // namespace
}  // namespace preftest
