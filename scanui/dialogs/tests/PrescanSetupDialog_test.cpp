// SPDX-License-Identifier: GPL-3.0-or-later
// The prescan set-up: the values each stored preference opens with, what
// OK stores, the sounds offered and played, and Cancel.
#include "PrefDialogDriving.h"

#include <glimmerset/PreferenceDialogs.h>

namespace preftest {
namespace {

class PrescanSetupTest : public PrefDialogTest {
 protected:
  void SetUp() override {
    PrefDialogTest::SetUp();
    for (const char* name : {"Bell.aiff", "chime-long.oga", "Drum.aiff"})
      root_.WriteFile(std::string("System/Library/Sounds/") + name, "x");
  }
  void Run(Steps steps) {
    WhenUp(std::move(steps));
    PrescanSetupDlg(&pb_);
  }
  static std::function<void(DialogRef)> Press(SInt16 item) {
    return [item](DialogRef dialog) { ClickItem(dialog, item); };
  }
};

// Every stored margin but 1, 3, 4 and 5 is no margin, and stays so.
TEST_F(PrescanSetupTest, TheMarginOpensOnItsItemAndNoneStaysNone) {
  const struct {
    SInt16 stored, item, kept;
  } cases[] = {{1, 1, 1}, {2, 2, 2}, {0, 2, 2}, {4, 4, 4}, {5, 5, 5}, {9, 2, 2}, {-1, 2, 2}};
  for (const auto& c : cases) {
    pb_.setS16(uipb::kPrefWord106, c.stored);
    Run({[c](DialogRef dialog) {
      EXPECT_EQ(c.item, ItemValue(dialog, 5)) << c.stored;
      ClickItem(dialog, 1);
    }});
    EXPECT_EQ(c.kept, pb_.s16(uipb::kPrefWord106)) << c.stored;
  }
}

TEST_F(PrescanSetupTest, TheSizeTakesTheLowByteOnly) {
  pb_.set16(uipb::kPrefWord104, 0x0307);
  Run({[](DialogRef dialog) {
         EXPECT_EQ(2, ItemValue(dialog, 6));
         ChoosePopupItem(dialog, 6, 4);
       },
       Press(1)});
  EXPECT_EQ(0x0304, pb_.u16(uipb::kPrefWord104));
}

TEST_F(PrescanSetupTest, SoundsAreOfferedPlayedAndStoredByNumber) {
  pb_.setS16(uipb::kPrescanWords + 2, 1);
  Run({[](DialogRef dialog) {
         MenuRef menu = ItemMenu(dialog, 9);
         ASSERT_NE(nullptr, menu);
         ASSERT_EQ(5u, CountMenuItems(menu));
         // A sound theme's identifier is offered as words.
         EXPECT_EQ("Chime Long", MenuText(menu, 4));
         EXPECT_EQ(4, ItemValue(dialog, 9));
         SavePicture(dialog, "prescan_options.png");
         ChoosePopupItem(dialog, 9, 5);
       },
       [](DialogRef dialog) {
         EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectSound));
         ClickItem(dialog, 1);
       }});
  EXPECT_EQ(2, pb_.s16(uipb::kPrescanWords + 2));
  // A sound that is gone opens as no sound and is stored as none.
  pb_.setS16(uipb::kPrescanWords + 2, 12);
  Run({[](DialogRef dialog) { EXPECT_EQ(1, ItemValue(dialog, 9)); }, Press(1)});
  EXPECT_EQ(-1, pb_.s16(uipb::kPrescanWords + 2));
}

TEST_F(PrescanSetupTest, CheckBoxesAreStoredInTheirBits) {
  pb_.set16(uipb::kPrescanFlags, 0x1);
  pb_.setS16(uipb::kPrescanWords, 0);
  const UInt16 mode = pb_.u16(uipb::kPreviewMode);
  bool qualityEnabled = false;
  Run({[&](DialogRef dialog) {
         qualityEnabled = ItemEnabled(dialog, 3);
         ClickItem(dialog, 11);
         ClickItem(dialog, 10);
       },
       Press(1)});
  EXPECT_EQ(0x3, pb_.u16(uipb::kPrescanFlags));
  EXPECT_EQ(1, pb_.s16(uipb::kPrescanWords));
  // A disabled quality box keeps what was stored.
  if (!qualityEnabled) {
    EXPECT_EQ(mode, pb_.u16(uipb::kPreviewMode));
  }
}

TEST_F(PrescanSetupTest, CancelLeavesEveryPreferenceAlone) {
  const UIPB before = pb_;
  Run({[](DialogRef dialog) {
         ClickItem(dialog, 10);
         ClickItem(dialog, 11);
         ChoosePopupItem(dialog, 5, 5);
       },
       [](DialogRef dialog) { ChoosePopupItem(dialog, 6, 3); }, Press(2)});
  EXPECT_EQ(0, std::memcmp(before.bytes, pb_.bytes, kUIPBSize));
}

}  // namespace
}  // namespace preftest
