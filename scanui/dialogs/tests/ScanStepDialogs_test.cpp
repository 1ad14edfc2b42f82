// SPDX-License-Identifier: GPL-3.0-or-later
// The steps before a scan on the simulated scanner: the lamp's warm-up
// count-down answered by the test driver, and the paper check of a
// scanner with a flatbed; and the message that dust removal went off.
#include "CommandAPIFixture.h"
#include "CommandAPIState.h"
#include "DialogDriving.h"

#include <glimmerset/FilmHolderCheck.h>
#include <glimmerset/ScannerDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/UIPB.h>

#include <toolbox/Dialogs.h>

#include <string>

namespace capitest {
namespace {

constexpr std::uint16_t kLampWarmingState = 3, kLampReadyState = 5;

using namespace dialogtest;

class WarmUpTest : public CommandAPITest {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Open());
    LampOff();
    pb_.setS16(uipb::kLampSetting, 1);
    pb_.setS16(uipb::kLampTime, 900);
  }
  void LampOff() { SetLamp(0, 0); }
  // Switches the lamp on with a warm-up of `seconds`, or off.
  void SetLamp(std::uint16_t on, std::uint16_t seconds) {
    std::uint16_t words[2] = {on, seconds};
    SInt16 status = 0;
    SESet(kSECmdLampControl, SEData(words), 0, &status);
    ASSERT_EQ(kSEStatusOK, status);
  }
  std::uint16_t Lamp(std::uint16_t* seconds = nullptr) {
    std::uint16_t words[2] = {};
    SInt16 status = 0;
    SEGet(kSECmdLampControl, 0, SEData(words), &status);
    if (seconds) *seconds = words[1];
    return words[0];
  }
  std::pair<std::uint16_t, std::uint16_t> AutoOff() {
    std::uint16_t words[2] = {};
    SInt16 status = 0;
    SEGet(kSECmdAutoLamp, 0, SEData(words), &status);
    return {std::uint16_t(words[0] != 0 ? 1 : 0), words[1]};
  }
  UIPB& pb_ = gAIM.uipb;
};

TEST_F(WarmUpTest, AWarmingLampIsCountedDownToTheEnd) {
  SetLamp(1, 125);
  std::string first;
  bool ignoreShown = false;
  TBUITestWhenIdle([&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    first = ItemText(dialog, 4);
    ignoreShown = ItemVisible(dialog, 1);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), "scanner_warm_up.png"));
  });
  const UInt32 start = TickCount();
  EXPECT_EQ(1, DoScannerWarmUpDialog(&pb_));
  EXPECT_EQ("02:05", first);
  EXPECT_TRUE(ignoreShown);
  EXPECT_GE(TickCount() - start, 124u * 60);  // the whole count-down
  EXPECT_EQ(kLampReadyState, Lamp());
  EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{1, 900}), AutoOff());  // the preferences again
}

// Selecting the flatbed lights the simulated scanner's lamp, which then
// warms for the engine's 180 seconds. Escape is Cancel.
TEST_F(WarmUpTest, CancelStopsTheScanAndIgnoreGoesOn) {
  const struct {
    const char* name;
    void (*press)(DialogRef);
    SInt16 answer;
  } cases[] = {
      {"Cancel", [](DialogRef dialog) { ClickItem(dialog, 2); }, 0},
      {"Escape", [](DialogRef) { TBUITestPressKey(kVK_Escape, 0x1B); }, 0},
      {"Ignore", [](DialogRef dialog) { ClickItem(dialog, 1); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LampOff();
    TBUITestWhenIdle([press = c.press] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(nullptr, dialog);
      press(dialog);
    });
    EXPECT_EQ(c.answer, DoScannerWarmUpDialog(&pb_));
    EXPECT_EQ(nullptr, TBAppModalWindow());
    EXPECT_EQ(kLampWarmingState, Lamp());  // the lamp keeps warming
    EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{1, 900}), AutoOff());
  }
}

// A run that starts with the lamp warm: film selects the transparency
// source, whose lamp the engine reads as out until it is switched on; lit
// then, it is ready at once, and no count-down (of 00:00) is shown for it.
class WarmLampTest : public CommandAPITest, public ::testing::WithParamInterface<SInt16> {};

TEST_P(WarmLampTest, AsksForNoWarmUp) {
  ASSERT_EQ(0, Open());
  UIPB& pb = gAIM.uipb;
  pb.setS16(uipb::kMaterial, GetParam());
  std::string shown;
  TBUITestWhenIdle([&shown] {
    if (DialogRef dialog = ModalDialogUp()) {
      shown = ItemText(dialog, 4);
      ClickItem(dialog, 1);
    }
  });
  EXPECT_EQ(1, DoScannerWarmUpDialog(&pb));
  EXPECT_EQ("", shown) << "a count-down was shown";
}

INSTANTIATE_TEST_SUITE_P(Materials, WarmLampTest,
                         ::testing::Values(kMaterialReflective, kMaterialPositive, kMaterialNegative),
                         [](const auto& info) {
                           return std::string(info.param == kMaterialReflective ? "Reflective"
                                              : info.param == kMaterialPositive ? "PositiveFilm"
                                                                                : "NegativeFilm");
                         });

TEST_F(WarmUpTest, WithoutIgnoreOnlyACentredCancelIsShown) {
  SetLamp(1, 60);
  pb_.set32(uipb::kWarmUpWord, 1);
  TBUITestWhenIdle([] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    EXPECT_FALSE(ItemVisible(dialog, 1));
    Rect window{};
    GetPortBounds(GetDialogPort(dialog), &window);
    const Rect cancel = ItemBounds(dialog, 2);
    EXPECT_EQ(window.right - cancel.right, cancel.left - window.left);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), "scanner_warm_up_no_ignore.png"));
    ClickItem(dialog, 2);
  });
  EXPECT_EQ(0, DoScannerWarmUpDialog(&pb_));
}

TEST_F(WarmUpTest, AReadyOrNearlyReadyLampNeedsNoDialog) {
  SetLamp(1, 2);
  EXPECT_EQ(1, DoScannerWarmUpDialog(&pb_));  // two seconds left: no dialog
  EXPECT_EQ(nullptr, TBAppModalWindow());
  TBUITestAdvanceSeconds(3);
  ASSERT_EQ(kLampReadyState, Lamp());
  std::uint16_t changed[2] = {1, 120};
  SInt16 status = 0;
  SESet(kSECmdAutoLamp, SEData(changed), 0, &status);
  EXPECT_EQ(1, DoScannerWarmUpDialog(&pb_));
  EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{1, 120}), AutoOff());  // left alone
}

TEST_F(WarmUpTest, TheDustRemovalMessageSaysWhyAndClosesWithOK) {
  // Shown by the film-holder check when it finds no holder.
  ResetFilmHolderHooks();
  TBUITestWhenIdle([] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    EXPECT_NE(std::string::npos, ItemText(dialog, 2).find("switched off"));
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), "dust_removal_off.png"));
    ClickItem(dialog, 1);
  });
  EXPECT_EQ(0, ShowDisableICEDlg());
  EXPECT_EQ(nullptr, TBAppModalWindow());
}

TEST_F(WarmUpTest, AFlatbedScannerHasNoPaperToCheck) {
  EXPECT_EQ(1, StartScanPaperCheck(0));
  EXPECT_EQ(nullptr, TBAppModalWindow());
}


}  // namespace
}  // namespace capitest
