// SPDX-License-Identifier: GPL-3.0-or-later
// The single-channel white/black-point set-up: what it shows, the values
// OK accepts, and the keys each field takes.
#include "PrefDialogDriving.h"

#include <glimmerset/PreferenceDialogs.h>

namespace preftest {
namespace {

// Checks the single-channel set-up in both directions, from the block to the fields and from the
// fields to the block. DoWBPtSetupDlg returns 1 after OK and 0 after Cancel. Items 3 and 4 are
// stored in hundredths, items 5 and 6 as percentages scaled to 16 bits. A refused OK leaves the
// dialog up for the next step.
class OldWBPointTest : public PrefDialogTest {
 protected:
  SInt16 Run(Steps steps) {
    WhenUp(std::move(steps));
    return DoWBPtSetupDlg(nullptr, &pb_);
  }
  // Types the four fields and presses OK; the next step follows.
  static std::function<void(DialogRef)> Enter(const char* a, const char* b, const char* c, const char* d) {
    // The copy takes the pointers, not the text, so callers must pass strings that outlive the
    // dialog, such as literals.
    return [=](DialogRef dialog) {
      RetypeInto(dialog, 3, a);
      RetypeInto(dialog, 4, b);
      RetypeInto(dialog, 5, c);
      RetypeInto(dialog, 6, d);
      ClickItem(dialog, 1);
    };
  }
};

TEST_F(OldWBPointTest, OKTakesOnlyValuesInRange) {
  // Each row breaks one rule: below 0.01, above 10, item 5 above item 6, and above 100.
  const struct {
    const char *a, *b, *c, *d;
  } refused[] = {{"0", "1", "0", "100"}, {"10.01", "1", "0", "100"}, {"1", "1", "41", "40"}, {"1", "1", "0", "101"}};
  for (const auto& r : refused) {
    const UIPB before = pb_;
    // Clears the beeps of the row before, so that exactly one is counted per refusal.
    TBUITestClearEffects();
    EXPECT_EQ(0, Run({Enter(r.a, r.b, r.c, r.d), [](DialogRef dialog) { ClickItem(dialog, 2); }})) << r.a << " " << r.c;
    EXPECT_EQ(1u, Beeps());
    EXPECT_EQ(0, std::memcmp(before.bytes, pb_.bytes, kUIPBSize));
  }
  // The limits themselves pass, and so do equal levels. 40 percent is stored as 26214, about 0.4
  // of 65535.
  EXPECT_EQ(1, Run({Enter("0.01", "10", "40", "40")}));
  EXPECT_EQ(1, pb_.u16(1112));
  EXPECT_EQ(1000, pb_.u16(1128));
  EXPECT_EQ(26214, pb_.u16(1144));
  EXPECT_EQ(26214, pb_.u16(1160));
}

TEST_F(OldWBPointTest, TheFieldsShowTheGreenChannel) {
  pb_.set16(1112, 250);
  pb_.set16(1128, 0);
  pb_.set16(1144, 32768);
  pb_.set16(1160, 1000);  // not above the shadow
  EXPECT_EQ(0, Run({[](DialogRef dialog) {
    EXPECT_EQ("2.50", ItemText(dialog, 3));
    EXPECT_EQ("0.01", ItemText(dialog, 4));
    EXPECT_EQ("50", ItemText(dialog, 5));
    // 1000 is about 1.5 percent, below the 50 of item 5, so 100 is shown instead.
    EXPECT_EQ("100", ItemText(dialog, 6));
    SavePicture(dialog, "white_black_single_channel.png");
    ClickItem(dialog, 2);
  }}));
}

TEST_F(OldWBPointTest, FieldsRefuseASecondPointAndLevelsAnyPoint) {
  EXPECT_EQ(0, Run({[](DialogRef dialog) {
                      RetypeInto(dialog, 3, "1.2.5");
                      RetypeInto(dialog, 5, "4.5");
                      RetypeInto(dialog, 6, "1234");
                    },
                    [this](DialogRef dialog) {
                      EXPECT_EQ("1.25", ItemText(dialog, 3));
                      EXPECT_EQ("45", ItemText(dialog, 5));
                      EXPECT_EQ("123", ItemText(dialog, 6));
                      // One beep for each refused key: the second point, the point in a level, and
                      // the fourth digit.
                      EXPECT_EQ(3u, Beeps());
                      TBUITestPressKey(TBUITestKeyCodeOf('\x1b'), 0x1b);  // Escape cancels
                    }}));
}

}  // namespace
}  // namespace preftest
