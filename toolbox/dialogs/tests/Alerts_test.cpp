// SPDX-License-Identifier: GPL-3.0-or-later
// Alerts from 'ALRT' resources and standard alerts: answered by the driver,
// or run modally and ended by keys, with their stages, signs and effects.
#include <testsupport/DialogResources.h>

#include <toolbox/CarbonEvents.h>

#include <string>
#include <thread>

namespace {

using dlgtest::PStr;

std::vector<dlgtest::Item> AlertItems() {
  return {
      {kButtonDialogItem, Rect{90, 300, 110, 380}, "OK"},
      {kButtonDialogItem, Rect{90, 200, 110, 280}, "Cancel"},
      {SInt16(statText | itemDisable), Rect{10, 72, 70, 380}, "Disk ^0 is full."},
  };
}

class AlertsTest : public dlgtest::DialogFileTest {
 protected:
  void SetUp() override {
    std::string items = dlgtest::Ditl(AlertItems());
    Rect r{120, 200, 240, 600};
    Open({
        {FourCC("DITL"), 500, "", items},
        {FourCC("ALRT"), 500, "", dlgtest::Alrt(r, 500, 0x5555)},  // shown, one beep, item 1 default
        {FourCC("ALRT"), 501, "", dlgtest::Alrt(r, 500, 0xDDDD)},  // item 2 default
        {FourCC("ALRT"), 502, "", dlgtest::Alrt(r, 500, 0x2222)},  // not shown, two beeps
        {FourCC("ALRT"), 503, "", dlgtest::Alrt(r, 999, 0x5555)},  // no item list
    });
    ParamText(PStr("Scratch"), nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    ParamText(nullptr, nullptr, nullptr, nullptr);
    DialogFileTest::TearDown();
  }
};

TEST_F(AlertsTest, AnAnsweredAlertReturnsAtOnceAndIsRecorded) {
  TBUITestAnswerAlert(2);
  WindowRef before = GetWindowList();
  EXPECT_EQ(CautionAlert(500, nullptr), 2);
  EXPECT_EQ(GetWindowList(), before);
  std::vector<TBEffect> effects = TBUITestEffects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].kind, kTBEffectBeep);
  EXPECT_EQ(effects[1].kind, kTBEffectAlert);
  EXPECT_EQ(effects[1].value, 500);
  EXPECT_EQ(effects[1].text, "Disk Scratch is full.");
}

// The driver looks at the alert while it waits, then presses a key.
TEST_F(AlertsTest, UnansweredAlertsRunModally) {
  TBUITestWhenIdle([] {
    WindowRef front = FrontWindow();
    EXPECT_NE(GetDialogFromWindow(front), nullptr);
    EXPECT_EQ(TBUITestSaveWindowPNG(front, TBUITestPicturePath("stop_alert").c_str()), noErr);
    TBUITestPressKey(kVK_Return, '\r');
  });
  EXPECT_EQ(StopAlert(500, nullptr), 1);
  TBUITestPressKey(kVK_Escape, 0x1B);  // the other button cancels
  EXPECT_EQ(NoteAlert(500, nullptr), 2);
  TBUITestPressKey(kVK_Return, '\r');
  EXPECT_EQ(Alert(501, nullptr), 2);  // the stage makes item 2 the default
  TBUITestPressKey(kVK_Escape, 0x1B);
  EXPECT_EQ(Alert(501, nullptr), 1);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 4u);
}

TEST_F(AlertsTest, StagesThatDoNotShowOnlyBeep) {
  EXPECT_EQ(Alert(502, nullptr), -1);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 2u);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 0u);
  EXPECT_EQ(Alert(503, nullptr), -1);
  EXPECT_EQ(Alert(504, nullptr), -1);
}

TEST_F(AlertsTest, TheFilterSeesTheAlertsEvents) {
  ModalFilterUPP filter = [](DialogRef, EventRecord* event, DialogItemIndex* item) -> Boolean {
    if (event->what != keyDown) return false;
    *item = 7;
    return true;
  };
  TBUITestPressKey(0x00, 'a');
  EXPECT_EQ(Alert(500, filter), 7);
}

TEST_F(AlertsTest, StandardAlertAnsweredAndRecorded) {
  TBUITestAnswerAlert(kAlertStdAlertOKButton);
  SInt16 item = 0;
  EXPECT_EQ(StandardAlert(kAlertNoteAlert, PStr("Calibration done."), PStr("The scanner is ready."), nullptr, &item),
            noErr);
  EXPECT_EQ(item, kAlertStdAlertOKButton);
  std::vector<TBEffect> effects = TBUITestEffects();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].value, kAlertNoteAlert);
  EXPECT_EQ(effects[0].text, "Calibration done.\nThe scanner is ready.");
}

// Told to quit without asking, an alert nobody answers ends at once as if
// its cancel item had been hit (an alert with OK alone has none: 0), while
// a timer keeps the wait alive; it stops after many firings, so that the
// test ends either way.
TEST_F(AlertsTest, QuittingWithoutAskingEndsAnAlertNobodyAnswers) {
  struct Ticks {
    EventLoopTimerRef timer = nullptr;
    int fired = 0;
  } ticks;
  constexpr int kFiresAtMost = 50;
  const EventLoopTimerUPP tick = [](EventLoopTimerRef timer, void* data) {
    auto* ticks = static_cast<Ticks*>(data);
    if (++ticks->fired == 1) std::thread(TBQuitWithoutAsking).join();
    if (ticks->fired == kFiresAtMost) RemoveEventLoopTimer(timer);
  };
  ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0.1, 0.1, tick, &ticks, &ticks.timer), noErr);
  SInt16 item = -1;
  EXPECT_EQ(StandardAlert(kAlertStopAlert, PStr("The file could not be written."), nullptr, nullptr, &item), noErr);
  EXPECT_EQ(item, 0);
  EXPECT_LT(ticks.fired, 5);
  if (ticks.fired < kFiresAtMost) RemoveEventLoopTimer(ticks.timer);
  EXPECT_EQ(GetDialogFromWindow(FrontWindow()), nullptr) << "the alert is still there";
}

TEST_F(AlertsTest, StandardAlertButtonsFollowTheParameters) {
  AlertStdAlertParamRec params{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText, nullptr,
                               kAlertStdAlertOKButton, kAlertStdAlertCancelButton, 0};
  TBUITestWhenIdle([] {
    DialogRef alert = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(CountDITL(alert), 6);
    ControlRef c = nullptr;
    GetDialogItemAsControl(alert, kAlertStdAlertCancelButton, &c);
    EXPECT_TRUE(IsControlVisible(c));
    Str255 title;
    GetControlTitle(c, title);
    EXPECT_EQ(dlgtest::FromPStr(title), "Cancel");
    GetDialogItemAsControl(alert, kAlertStdAlertOtherButton, &c);
    EXPECT_FALSE(IsControlVisible(c));
    GetDialogItemAsControl(alert, kAlertStdAlertHelpButton, &c);
    EXPECT_FALSE(IsControlVisible(c));
    // The explanation sits below the error text.
    Rect error, explanation;
    DialogItemType type;
    Handle h;
    GetDialogItem(alert, 5, &type, &h, &error);
    GetDialogItem(alert, 6, &type, &h, &explanation);
    EXPECT_GT(explanation.top, error.top);
    EXPECT_EQ(TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("standard_alert").c_str()), noErr);
    TBUITestPressKey(kVK_Escape, 0x1B);
  });
  SInt16 item = 0;
  EXPECT_EQ(StandardAlert(kAlertCautionAlert, PStr("Discard the preview?"),
                          PStr("The preview scan of this job has not been saved and will be lost."), &params, &item),
            noErr);
  EXPECT_EQ(item, kAlertStdAlertCancelButton);
  TBUITestPressKey(kVK_Return, '\r');
  StandardAlert(kAlertStopAlert, PStr("Stop"), nullptr, &params, &item);
  EXPECT_EQ(item, kAlertStdAlertOKButton);
}

}  // namespace
