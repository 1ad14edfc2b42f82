// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner control dialog and the calibration progress dialog on a
// simulated scanner of the test's own (so faults can be injected), inside a
// command-API run, played through the test driver from the Scanner menu's
// entry, with pictures of each page and state.
#include "CommandAPIFixture.h"
#include "CommandAPIState.h"
#include "DialogDriving.h"
#include "HelpHandler.h"
#include "MenuOwners.h"

#include <glimmerset/ScannerControl.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>

#include <simscanner/SimScanner.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/Threads.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace capitest {
namespace {

using namespace dialogtest;

enum : SInt16 {
  kOK = 1, kCancel, kHelp, kTabs, kAutoOff, kMinutes, kWarmUp = 8, kLampState = 10, kLampButton, kPopup,
  kPrescanNo = 14, kPrescanYes, kFinalNo = 17, kFinalYes, kCalibrate
};
enum : SInt16 { kProgressOK = 1, kProgressCancel, kDoneText = 4 };
constexpr std::uint16_t kLampOff = 0, kLampWarming = 3, kLampReady = 5;

void Picture(DialogRef dialog, const char* name) {
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath(name).c_str()));
}

bool Active(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  return GetDialogItemAsControl(dialog, item, &c) == noErr && IsControlActive(c);
}

SInt16 ItemValue(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  return GetDialogItemAsControl(dialog, item, &c) == noErr ? GetControlValue(c) : SInt16(-1);
}

std::string Title(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  Str255 title{};
  if (GetDialogItemAsControl(dialog, item, &c) == noErr) GetControlTitle(c, title);
  return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
}

bool Red(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  ControlFontStyleRec style{};
  GetDialogItemAsControl(dialog, item, &c);
  GetControlData(c, 0, kControlFontStyleTag, sizeof style, &style, nullptr);
  return (style.flags & kControlUseForeColorMask) && style.foreColor.red == 65535 && style.foreColor.green == 0;
}

// A click on the tab whose title starts at `left` pixels into the tab pane.
void ClickTab(DialogRef dialog, int tab) {
  const Rect pane = ItemBounds(dialog, kTabs);
  TBUITestClick(GetDialogWindow(dialog), Point{SInt16(pane.top + 10), SInt16(pane.left + 20 + (tab - 1) * 112)});
}

// The minutes field's text replaced by typing.
void TypeMinutes(DialogRef dialog, const char* text) {
  ClickItem(dialog, kMinutes);
  TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
  TBUITestTypeText(text);
}

// The calibration's dialog once it says the calibration ended (its OK
// shown), or null while the scanner still calibrates.
DialogRef FinishedCalibration() {
  DialogRef front = GetDialogFromWindow(FrontWindow());
  return front && front == ModalDialogUp() && ItemVisible(front, kProgressOK) && !ItemVisible(front, kProgressCancel)
             ? front
             : nullptr;
}

// `step` once the calibration has ended. The scanner asks for passes of the
// progress dialog's events while it works, and a pass ends when nothing is
// left to do, so the step waits on a timer rather than as an idle action.
struct CalibrationEndWatch {
  std::function<void(DialogRef)> step;
  EventLoopTimerRef timer = nullptr;
  static void Fire(EventLoopTimerRef, void* data) {
    auto* watch = static_cast<CalibrationEndWatch*>(data);
    DialogRef finished = FinishedCalibration();
    if (!finished) return;
    RemoveEventLoopTimer(watch->timer);
    watch->timer = nullptr;
    watch->step(finished);
  }
};
std::function<void()> WhenCalibrationEnded(CalibrationEndWatch* watch, std::function<void(DialogRef)> step) {
  return [watch, step] {
    watch->step = step;
    InstallEventLoopTimer(GetMainEventLoop(), 0.1 * kEventDurationSecond, 0.1 * kEventDurationSecond,
                          &CalibrationEndWatch::Fire, watch, &watch->timer);
  };
}

class ScannerControlTest : public CommandAPITest {
 protected:
  void SetUp() override {
    scanner_ = simscanner::Install()->Attach(simscanner::Config{});
    ASSERT_EQ(0, Open());
    pb_.setS16(uipb::kLampSetting, 1);
    pb_.setS16(uipb::kLampTime, 900);
    pb_.setS16(uipb::kScannerControl, 0);
    SetAutoOff(1, 900);
  }
  // Runs the dialog from the Scanner menu; `steps` are played in turn, each
  // when the program next waits (the first with the dialog up).
  void Run(std::vector<std::function<void()>> steps) {
    for (auto& step : steps) TBUITestWhenIdle(step);
    ASSERT_NE(nullptr, GetMenuOwners().DoScannerControlDialog);
    GetMenuOwners().DoScannerControlDialog(&pb_);
    EXPECT_EQ(0u, TBUITestPendingIdleActions());
    EXPECT_EQ(nullptr, TBAppModalWindow());
  }
  void SetLamp(std::uint16_t on, std::uint16_t seconds) {
    std::uint16_t words[2] = {on, seconds};
    SInt16 status = 0;
    SESet(kSECmdLampControl, SEData(words), 0, &status);
    ASSERT_EQ(kSEStatusOK, status);
  }
  std::uint16_t Lamp() {
    std::uint16_t words[2] = {};
    SInt16 status = 0;
    SEGet(kSECmdLampControl, 0, SEData(words), &status);
    return words[0];
  }
  void LampReady() {
    SetLamp(1, 2);
    TBUITestAdvanceSeconds(3);
    ASSERT_EQ(kLampReady, Lamp());
  }
  void SetAutoOff(std::uint16_t on, std::uint16_t seconds) {
    std::uint16_t words[2] = {on, seconds};
    SInt16 status = 0;
    SESet(kSECmdAutoLamp, SEData(words), 0, &status);
  }
  std::pair<std::uint16_t, std::uint16_t> AutoOff() {
    std::uint16_t words[2] = {};
    SInt16 status = 0;
    SEGet(kSECmdAutoLamp, 0, SEData(words), &status);
    return {std::uint16_t(words[0] != 0 ? 1 : 0), words[1]};
  }
  std::pair<std::uint16_t, std::uint16_t> Stored() {
    return {std::uint16_t(pb_.s16(uipb::kLampSetting)), std::uint16_t(pb_.s16(uipb::kLampTime))};
  }
  // The automatic lamp-off both in the parameter block and in the scanner.
  void ExpectAutoOff(std::uint16_t on, std::uint16_t seconds) {
    EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{on, seconds}), Stored());
    EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{on, seconds}), AutoOff());
  }
  void TearDown() override {
    if (watch_.timer) RemoveEventLoopTimer(watch_.timer);
  }
  std::shared_ptr<simscanner::Scanner> scanner_;
  UIPB& pb_ = gAIM.uipb;
  CalibrationEndWatch watch_;
};

// The stored time in whole minutes, kept between 6 minutes and the
// scanner's longest (60), and the pop-up's item for it.
TEST_F(ScannerControlTest, TheLampPageShowsTheStoredAutomaticLampOff) {
  struct Case {
    SInt16 seconds;
    const char* shown;
    SInt16 popup;  // 0: no item
  };
  for (const Case& c : {Case{300, "6", 1}, Case{900, "15", 3}, Case{7200, "60", 5}, Case{1260, "21", 0}}) {
    pb_.setS16(uipb::kLampTime, c.seconds);
    Run({[&] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(nullptr, dialog);
      EXPECT_EQ(c.shown, ItemText(dialog, kMinutes)) << c.seconds;
      EXPECT_EQ(c.popup, ItemValue(dialog, kPopup)) << c.seconds;
      EXPECT_EQ(1, ItemValue(dialog, kAutoOff));
      EXPECT_TRUE(Active(dialog, kMinutes));
      EXPECT_FALSE(Active(dialog, kWarmUp));
      EXPECT_TRUE(ItemVisible(dialog, kAutoOff));
      EXPECT_FALSE(ItemVisible(dialog, kCalibrate));
      if (c.seconds == 900) Picture(dialog, "scanner_control_lamp");
      ClickItem(dialog, kCancel);
    }});
  }
}

// The lamp page's pop-ups show their items whole.
TEST_F(ScannerControlTest, ThePopupsShowTheirWholeText) {
  Run({[&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    for (SInt16 item : {kWarmUp, kPopup}) {
      ControlRef popup = nullptr;
      ASSERT_EQ(noErr, GetDialogItemAsControl(dialog, item, &popup));
      EXPECT_EQ(std::vector<std::string>{}, ItemsCutOff(popup)) << item;
    }
    ClickItem(dialog, kCancel);
  }});
}

TEST_F(ScannerControlTest, TheCalibrationTabShowsTheStoredChoices) {
  pb_.setS16(uipb::kScannerControl, 0x2);  // before prescans, not before final scans
  Run({[&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    ClickTab(dialog, 2);
    TBUITestRunQueuedEvents();
    EXPECT_EQ(2, ItemValue(dialog, kTabs));
    EXPECT_TRUE(ItemVisible(dialog, kCalibrate));
    EXPECT_FALSE(ItemVisible(dialog, kAutoOff));
    EXPECT_EQ((std::vector<SInt16>{0, 1, 1, 0}), (std::vector<SInt16>{ItemValue(dialog, kPrescanNo), ItemValue(dialog, kPrescanYes),
                                                                      ItemValue(dialog, kFinalNo), ItemValue(dialog, kFinalYes)}));
    Picture(dialog, "scanner_control_calibration");
    ClickTab(dialog, 1);
    TBUITestRunQueuedEvents();
    EXPECT_TRUE(ItemVisible(dialog, kAutoOff));
    EXPECT_FALSE(ItemVisible(dialog, kCalibrate));
    ClickItem(dialog, kCancel);
  }});
}

// OK with a time out of range (below 6 minutes or above the scanner's
// longest) keeps the dialog open and says the range, the field in red with
// its text selected; corrected, the time and switch reach the parameter
// block and the scanner, and the calibration choices the block.
TEST_F(ScannerControlTest, OKTakesOnlyATimeInRange) {
  const auto refuse = [&](const char* typed, bool fromCalibrationTab) {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    TypeMinutes(dialog, typed);
    if (fromCalibrationTab) ClickTab(dialog, 2);
    TBUITestClearEffects();
    TBUITestAnswerAlert(1);
    ClickItem(dialog, kOK);
  };
  const auto refused = [&](const char* typed) {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);  // still up
    std::string said;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) said = e.text;
    EXPECT_NE(said.find("The time before the lamp switches off must be from 6 minutes to 60 minutes."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(std::string("\"") + typed + "\""), std::string::npos) << said;
    EXPECT_EQ(typed, ItemText(dialog, kMinutes));
    EXPECT_TRUE(ItemVisible(dialog, kMinutes)) << "the lamp's page shows the field";
    ControlRef minutes = nullptr, focus = nullptr;
    GetDialogItemAsControl(dialog, kMinutes, &minutes);
    GetKeyboardFocus(GetDialogWindow(dialog), &focus);
    EXPECT_EQ(focus, minutes);
    ControlEditTextSelectionRec sel{};
    GetControlData(minutes, 0, kControlEditTextSelectionTag, sizeof sel, &sel, nullptr);
    EXPECT_EQ(sel.selStart, 0);
    EXPECT_GE(sel.selEnd, SInt16(std::strlen(typed)));
    EXPECT_TRUE(Red(dialog, kMinutes));
    Picture(dialog, (std::string("scanner_control_time_refused_") + typed).c_str());
    EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{1, 900}), Stored());
    EXPECT_EQ(0, pb_.s16(uipb::kScannerControl));  // nothing written yet
  };
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickTab(dialog, 2);
         ClickItem(dialog, kFinalYes);  // calibrate before final scans
         ClickTab(dialog, 1);
         refuse("99", true);
       },
       [&] {
         refused("99");
         refuse("5", false);
       },
       [&] {
         refused("5");
         DialogRef dialog = ModalDialogUp();
         TypeMinutes(dialog, "6");
         ClickItem(dialog, kOK);
       }});
  ExpectAutoOff(1, 360);
  EXPECT_EQ(0x1, pb_.s16(uipb::kScannerControl));
}

TEST_F(ScannerControlTest, CancelWritesNothingEvenAfterARefusedOK) {
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickItem(dialog, kAutoOff);  // off
         ClickTab(dialog, 2);
         ClickItem(dialog, kPrescanYes);
         ClickTab(dialog, 1);
         ClickItem(dialog, kOK);  // 15 minutes, but the switch changed: taken
       }});
  ExpectAutoOff(0, 900);
  EXPECT_EQ(0x2, pb_.s16(uipb::kScannerControl));
  pb_.setS16(uipb::kScannerControl, 0);
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         EXPECT_EQ(0, ItemValue(dialog, kAutoOff));
         EXPECT_FALSE(Active(dialog, kMinutes));
         ClickItem(dialog, kAutoOff);  // on again, with a time out of range
         TypeMinutes(dialog, "3");
         ClickTab(dialog, 2);
         ClickItem(dialog, kPrescanYes);
         TBUITestAnswerAlert(1);
         ClickItem(dialog, kOK);
       },
       [&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickItem(dialog, kCancel);
       }});
  ExpectAutoOff(0, 900);
  EXPECT_EQ(0, pb_.s16(uipb::kScannerControl));
}

TEST_F(ScannerControlTest, TheMinutesFieldTakesTwoDigitsAndThePopupSetsIt) {
  Run({[&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    TBUITestClearEffects();
    ClickItem(dialog, kMinutes);
    TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
    TBUITestTypeText("3x07");  // a letter and a third digit are refused
    TBUITestRunQueuedEvents();
    EXPECT_EQ("30", ItemText(dialog, kMinutes));
    EXPECT_EQ(2u, TBUITestCountEffects(kTBEffectBeep));
    // The pop-up's fourth item is 30 minutes; its second 10.
    ControlRef popup = nullptr;
    ASSERT_EQ(noErr, GetDialogItemAsControl(dialog, kPopup, &popup));
    SetControlValue(popup, 2);
    TBUITestChooseCommand(kPopup);
    TBUITestRunQueuedEvents();
    EXPECT_EQ("10", ItemText(dialog, kMinutes));
    ClickItem(dialog, kOK);
  }});
  EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{1, 600}), Stored());
}

// Clicking the chosen button of a pair chooses its partner.
TEST_F(ScannerControlTest, ACalibrationPairAlwaysHoldsOneChoice) {
  Run({[&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    ClickTab(dialog, 2);
    ClickItem(dialog, kPrescanNo);  // already chosen
    ClickItem(dialog, kFinalYes);
    ClickItem(dialog, kFinalYes);
    TBUITestRunQueuedEvents();
    EXPECT_EQ(1, ItemValue(dialog, kPrescanYes));
    EXPECT_EQ(0, ItemValue(dialog, kPrescanNo));
    EXPECT_EQ(1, ItemValue(dialog, kFinalNo));
    EXPECT_EQ(0, ItemValue(dialog, kFinalYes));
    ClickItem(dialog, kOK);
  }});
  EXPECT_EQ(0x2, pb_.s16(uipb::kScannerControl));
}

// The lamp button acts at once, and Cancel does not undo it.
TEST_F(ScannerControlTest, TheLampButtonSwitchesTheLamp) {
  SetLamp(0, 0);
  Run({[&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Switch On", Title(dialog, kLampButton));
    EXPECT_EQ("Off", ItemText(dialog, kLampState));
    ClickItem(dialog, kLampButton);
    TBUITestRunQueuedEvents();
    EXPECT_EQ(kLampWarming, Lamp());
    EXPECT_EQ("Switch Off", Title(dialog, kLampButton));
    EXPECT_EQ("On", ItemText(dialog, kLampState));
    Picture(dialog, "scanner_control_lamp_on");
    ClickItem(dialog, kLampButton);
    TBUITestRunQueuedEvents();
    EXPECT_EQ(kLampOff, Lamp());
    EXPECT_EQ("Switch On", Title(dialog, kLampButton));
    ClickItem(dialog, kLampButton);
    ClickItem(dialog, kCancel);
  }});
  EXPECT_EQ(kLampWarming, Lamp());
}

TEST_F(ScannerControlTest, ItsHelpButtonOpensItsPage) {
  RecordingHelpHandler handler(root_.Join(""));
  Run({[&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(ItemVisible(dialog, kHelp));
    ClickItem(dialog, kHelp);
    ClickItem(dialog, kCancel);
  }});
  const std::vector<std::string> opened = handler.Opened();
  ASSERT_EQ(1u, opened.size());
  EXPECT_NE(std::string::npos, opened[0].find("/Help/scanner-control.html"));
}

// Test unit ready travels no USB traffic, so the scanner that does not
// answer is one whose connection is closed. The wait for it yields to the
// threads, one of which moves the clock on.
TEST_F(ScannerControlTest, AScannerThatIsNotReadyGetsNoDialog) {
  SEM2_UnSetScanner();
  TBUITestClearEffects();
  TBUITestAnswerAlert(1);
  auto tick = [](void*) -> void* {
    for (;;) {
      TBUITestAdvanceTicks(1);
      YieldToAnyThread();
    }
  };
  ThreadID ticker = kNoThreadID;
  ASSERT_EQ(noErr, NewThread(kCooperativeThread, tick, nullptr, 0, 0, nullptr, &ticker));
  const UInt32 start = TickCount();
  EXPECT_EQ(0, DoScannerControlDialog(&pb_));
  DisposeThread(ticker, nullptr, false);
  EXPECT_GE(TickCount() - start, 60u);  // a second's wait
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(nullptr, TBAppModalWindow());
  SEM2_SetScanner();
}

// Calibrate Now with a warm lamp: the progress dialog while the scanner
// calibrates, then the completion with OK; the control dialog's items come
// back as they were (the warm-up pop-up stays disabled).
TEST_F(ScannerControlTest, CalibrateNowShowsProgressAndThenTheEnd) {
  LampReady();
  std::string done;
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickTab(dialog, 2);
         ClickItem(dialog, kCalibrate);
       },
       [&] {
         DialogRef progress = GetDialogFromWindow(FrontWindow());
         ASSERT_NE(nullptr, progress);
         EXPECT_TRUE(ItemVisible(progress, kProgressCancel));
         EXPECT_FALSE(ItemVisible(progress, kProgressOK));
         Picture(progress, "calibration_progress");
       },
       WhenCalibrationEnded(&watch_, [&](DialogRef finished) {
         done = ItemText(finished, kDoneText);
         Picture(finished, "calibration_finished");
         ClickItem(finished, kProgressOK);
         TBUITestWhenIdle([&] {
           DialogRef dialog = ModalDialogUp();
           ASSERT_NE(nullptr, dialog);
           for (SInt16 item : {kOK, kCancel, kCalibrate, kPrescanNo}) EXPECT_TRUE(Active(dialog, item)) << item;
           EXPECT_FALSE(Active(dialog, kWarmUp));
           ClickItem(dialog, kCancel);
         });
       })});
  EXPECT_EQ("The calibration has finished.", done);
}

// Cancel in the progress dialog closes it at once and the scanner does not
// go on: no scan window is set for the calibration.
TEST_F(ScannerControlTest, CancellingTheCalibrationStopsTheScanner) {
  LampReady();
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickTab(dialog, 2);
         ClickItem(dialog, kCalibrate);
         scanner_->ClearRecording();
       },
       [&] {
         DialogRef progress = GetDialogFromWindow(FrontWindow());
         ASSERT_NE(nullptr, progress);
         ClickItem(progress, kProgressCancel);
       },
       [&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         EXPECT_EQ(dialog, GetDialogFromWindow(FrontWindow()));  // the progress dialog is gone
         ClickItem(dialog, kCancel);
       }});
  for (const simscanner::Transfer& t : scanner_->Recording())
    EXPECT_FALSE(t.kind == simscanner::Transfer::Control && t.bRequest == 0x24) << t;
}

// A calibration the scanner fails says so, with the scanner's error. The
// fault is injected once the calibration has begun (its progress dialog
// up), so the request it fails is the calibration's own.
TEST_F(ScannerControlTest, AFailedCalibrationIsNotReportedAsFinished) {
  LampReady();
  std::string text;
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickTab(dialog, 2);
         ClickItem(dialog, kCalibrate);
       },
       [&] {
         ASSERT_NE(nullptr, GetDialogFromWindow(FrontWindow()));
         simscanner::Fault fault{simscanner::FaultKind::CheckCondition};
         fault.asc = 0x44;  // internal target failure
         scanner_->InjectFault(fault);
       },
       WhenCalibrationEnded(&watch_, [&](DialogRef finished) {
         text = ItemText(finished, kDoneText);
         Picture(finished, "calibration_failed");
         ClickItem(finished, kProgressOK);
         TBUITestWhenIdle([] { ClickItem(ModalDialogUp(), kCancel); });
       })});
  EXPECT_EQ(0u, text.find("The calibration failed")) << text;
}

// The warm-up before a calibration switches the automatic lamp-off off for
// its count-down; cancelled, it puts the stored setting back and no
// calibration runs.
TEST_F(ScannerControlTest, ACancelledWarmUpRestoresTheAutomaticLampOff) {
  SetLamp(0, 0);
  bool progressSeen = false;
  Run({[&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         ClickTab(dialog, 2);
         ClickItem(dialog, kCalibrate);
       },
       [&] {
         DialogRef warmUp = ModalDialogUp();
         ASSERT_NE(nullptr, warmUp);
         EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{0, 0}), AutoOff());  // held off meanwhile
         ClickItem(warmUp, 2);
       },
       [&] {
         DialogRef dialog = ModalDialogUp();
         ASSERT_NE(nullptr, dialog);
         progressSeen = GetDialogFromWindow(FrontWindow()) != dialog;
         ClickItem(dialog, kCancel);
       }});
  EXPECT_FALSE(progressSeen);
  EXPECT_EQ((std::pair<std::uint16_t, std::uint16_t>{1, 900}), AutoOff());
}

}  // namespace
}  // namespace capitest
