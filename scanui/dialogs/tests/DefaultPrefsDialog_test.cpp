// SPDX-License-Identifier: GPL-3.0-or-later
// The default preferences dialog: the groups it puts back, the choice it
// remembers and what it tells the preview.
#include "PrefDialogDriving.h"

#include <glimmerset/PreferenceDialogs.h>

#include <algorithm>

namespace preftest {
namespace {

// Byte offset in the block of the 16-bit word that remembers the choice. Items 4 to 10 take bits 0
// to 6, and a set bit means the group was left unchecked, so 0 opens the dialog with every group
// checked.
constexpr std::size_t kRemembered = 1292;

class DefaultPrefsTest : public PrefDialogTest {
 protected:
  void SetUp() override {
    PrefDialogTest::SetUp();
    GetDefaultUIPB(&defaults_);
  }
  // Runs the dialog, unchecking `off` (then pressing `button`).
  SInt16 Run(std::vector<SInt16> off, SInt16 button = 1) {
    // A click toggles a box, so the listed items end up unchecked only if they start checked; the
    // tests therefore set the remembered word to 0 before the first run. The button is pressed in
    // a separate step, after the box clicks.
    WhenUp({[off](DialogRef dialog) {
      for (SInt16 item : off) ClickItem(dialog, item);
    },
            [button](DialogRef dialog) { ClickItem(dialog, button); }});
    return DLG_DoDefaultPreferenceDialog(&pb_);
  }
  UIPB defaults_{};
};

TEST_F(DefaultPrefsTest, WithEveryBoxOffOnlyTheChoiceIsRemembered) {
  pb_.set16(kRemembered, 0);
  pb_.setS16(uipb::kScanQuality, 7);
  // The copy is taken after the test's own changes, so any difference found later was made by the
  // dialog.
  const UIPB before = pb_;
  EXPECT_EQ(1, Run({4, 5, 6, 7, 8, 9, 10}));
  // All seven groups are off, so bits 0 to 6 are all set.
  EXPECT_EQ(0x7F, pb_.u16(kRemembered));
  for (std::size_t i = 0; i < kUIPBSize; ++i) {
    // The two bytes of the remembered word are the only ones allowed to differ.
    if (i != kRemembered && i != kRemembered + 1) {
      ASSERT_EQ(before.bytes[i], pb_.bytes[i]) << i;
    }
  }
}

TEST_F(DefaultPrefsTest, TheNextOpeningPreselectsTheGroupsCheckedLastTime) {
  pb_.set16(kRemembered, 0);
  EXPECT_EQ(1, Run({5, 9}));
  // Item 5 is bit 1 (0x02) and item 9 is bit 5 (0x20), together 0x22.
  EXPECT_EQ(0x22, pb_.u16(kRemembered));
  WhenUp({[](DialogRef dialog) {
    for (SInt16 item = 4; item <= 10; ++item) EXPECT_EQ(item == 5 || item == 9 ? 0 : 1, ItemValue(dialog, item)) << item;
    EXPECT_FALSE(ItemVisible(dialog, 11));
    SavePicture(dialog, "default_preferences.png");
    ClickItem(dialog, 3);  // All
  },
          [](DialogRef dialog) {
            for (SInt16 item = 3; item <= 10; ++item) EXPECT_EQ(1, ItemValue(dialog, item)) << item;
            // Every box is ticked by now, so accepting would have stored 0; the unchanged 0x22
            // below shows that Cancel does not write the word.
            ClickItem(dialog, 2);
          }});
  EXPECT_EQ(1, DLG_DoDefaultPreferenceDialog(&pb_));
  EXPECT_EQ(0x22, pb_.u16(kRemembered));  // Cancel keeps it
}

// "All" is ticked exactly while every group is; ticking it ticks them all
// and unticking it unticks them all.
TEST_F(DefaultPrefsTest, AllIsTickedExactlyWhenEveryGroupIs) {
  pb_.set16(kRemembered, 0);
  // Checks one state of the dialog: `all` is the value expected of the All box, and `off` lists
  // the group items expected to be unticked.
  const auto expect = [](DialogRef dialog, SInt16 all, std::vector<SInt16> off) {
    EXPECT_EQ(all, ItemValue(dialog, 3));
    for (SInt16 item = 4; item <= 10; ++item)
      EXPECT_EQ(std::count(off.begin(), off.end(), item) ? 0 : 1, ItemValue(dialog, item)) << item;
  };
  // The steps may capture by reference because they run inside the dialog call below, while the
  // test's locals still exist.
  WhenUp({[&](DialogRef dialog) {
            expect(dialog, 1, {});
            SavePicture(dialog, "default_preferences_all.png");
            ClickItem(dialog, 6);
          },
          [&](DialogRef dialog) {
            expect(dialog, 0, {6});
            SavePicture(dialog, "default_preferences_one_off.png");
            ClickItem(dialog, 6);
          },
          [&](DialogRef dialog) {
            expect(dialog, 1, {});
            ClickItem(dialog, 3);
          },
          [&](DialogRef dialog) {
            expect(dialog, 0, {4, 5, 6, 7, 8, 9, 10});
            SavePicture(dialog, "default_preferences_none.png");
            ClickItem(dialog, 3);
          },
          [&](DialogRef dialog) {
            expect(dialog, 1, {});
            ClickItem(dialog, 2);
          }});
  EXPECT_EQ(1, DLG_DoDefaultPreferenceDialog(&pb_));
}

TEST_F(DefaultPrefsTest, TheOverviewGroupRestoresOnlyTheCurrentMaterialsFrame) {
  pb_.set16(kRemembered, 0);
  pb_.setS16(uipb::kMaterial, 1);
  const LONGRECT odd{1, 2, 3, 4};
  // All three materials get the same odd frame, so the one that is put back stands out from the
  // two left alone.
  for (SInt16 m = 0; m < 3; ++m) pb_.setRect(UIPB::previewFrameAt(m), odd);
  pb_.setS16(uipb::kScanQuality, 7);
  // Items 7 and 9 stay checked, and between them they restore the frame and the scan quality.
  EXPECT_EQ(1, Run({4, 5, 6, 8, 10}));
  EXPECT_EQ(defaults_.s32(UIPB::previewFrameAt(1)), pb_.s32(UIPB::previewFrameAt(1)));
  // The frames of materials 0 and 2 still begin with 1, the first value of the odd rectangle.
  EXPECT_EQ(1, pb_.s32(UIPB::previewFrameAt(0)));
  EXPECT_EQ(1, pb_.s32(UIPB::previewFrameAt(2)));
  EXPECT_EQ(defaults_.s16(uipb::kScanQuality), pb_.s16(uipb::kScanQuality));
}

TEST_F(DefaultPrefsTest, AnUnchangedToolSetSendsNoMessage) {
  pb_.set16(kRemembered, 0);
  // The mode already equals its default, so the first run restores a value that is there.
  pb_.setS16(uipb::kAutoCorrectionMode, defaults_.s16(uipb::kAutoCorrectionMode));
  EXPECT_EQ(1, Run({5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(defaults_.s16(uipb::kAutoCorrectionMode), pb_.s16(uipb::kAutoCorrectionMode));
  pb_.setS16(uipb::kAutoCorrectionMode, SInt16(1 - defaults_.s16(uipb::kAutoCorrectionMode)));
  EXPECT_EQ(1, Run({5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(defaults_.s16(uipb::kAutoCorrectionMode), pb_.s16(uipb::kAutoCorrectionMode));
}

TEST_F(DefaultPrefsTest, OutputLevelsComeBackWhole) {
  pb_.set16(kRemembered, 0);
  // The range covers 43 words, all overwritten with one marker value, so a word the dialog skips
  // shows up by its number.
  for (int n = 555; n <= 597; ++n) pb_.set16(UIPB::whiteBlackWordAt(n), 4242);
  // Item 5 is the one group left checked, so the levels must come back through it alone.
  EXPECT_EQ(1, Run({4, 6, 7, 8, 9, 10}));
  for (int n = 555; n <= 597; ++n) EXPECT_EQ(defaults_.u16(UIPB::whiteBlackWordAt(n)), pb_.u16(UIPB::whiteBlackWordAt(n))) << n;
}

}  // namespace
}  // namespace preftest
