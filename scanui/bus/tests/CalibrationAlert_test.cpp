// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/CalibrationAlert.h>

#include "WindowLinks.h"

#include <servicore/BaseGlobals.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>

#include <testsupport/FrameworkGlobals.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Checks when a calibration reminder is due and what the reminder dialog does once answered. The
// age rule is tested alone with plain numbers; the remaining tests share a fixture that gives the
// framework a temporary root, an open resource file and a parameter block whose interval, reminder
// state and postponement time the tests set. Because the reminder waits for an answer, a test
// queues an idle action first, then calls T3_showCalibrationAlert, and afterwards reads the block,
// the stored preference and the counted beeps or alerts. Tests that replace the window links put
// them back at their end.
constexpr SInt64 kDay = 86400;

struct AgeCase {
  const char* name;
  SInt64 ageDays;
  SInt16 interval;
  bool due;
};

class CalibrationAgeTest : public ::testing::TestWithParam<AgeCase> {};

// The function takes the age in seconds, so a case's days are multiplied first: 10 days go in as
// 864000 and are not due at interval 14, while 15 days are.
TEST_P(CalibrationAgeTest, DueByDaysOrByWholeMonths) {
  EXPECT_EQ(GetParam().due, CalibrationAgeIsDue(GetParam().ageDays * kDay, GetParam().interval));
}

// Interval 30 stands for the whole-month rule, the others for days. A negative age, from a time in
// the future, must not count as due. The last argument names the cases, so the names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Ages, CalibrationAgeTest,
                         ::testing::Values(AgeCase{"TenDaysOfFourteen", 10, 14, false},
                                           AgeCase{"FifteenDaysOfFourteen", 15, 14, true},
                                           AgeCase{"FortyDaysByTheMonth", 40, 30, true},
                                           AgeCase{"ThreeDaysOfSeven", 3, 7, false},
                                           AgeCase{"FutureTimeIsAgeZero", -100, 7, false},
                                           AgeCase{"TwoYears", 800, 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class CalibrationAlertTest : public ::testing::Test {
 protected:
  // The clock is read before a test body runs, so a postponement stamped during the test can be
  // checked as not earlier than now_.
  CalibrationAlertTest() {
    resFile_ = testsupport::OpenFrameworkResources();
    uipb_ = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
    BaseModule_Init(nullptr, uipb_, resFile_, 0, nullptr);
    GetDateTime(&now_);
    std::filesystem::create_directories(root_.Join("Local/Library/Application Support/Korvessa"));
  }
  // The framework was given uipb_ at set-up, so it is put at rest before the block is freed.
  ~CalibrationAlertTest() override {
    testsupport::RestFrameworkUIPB();
    DisposePtr(reinterpret_cast<Ptr>(uipb_));
    if (resFile_ > 0) CloseResFile(resFile_);
  }
  // A calibration log of the current model for reflective material, `days` old.
  void WriteLog(SInt64 days) {
    const std::string folder = root_.Join("Local/Library/Application Support/Korvessa/Profiles");
    std::filesystem::create_directories(folder);
    char name[32];
    // The cast to UInt16 keeps the model code at four hex digits even when it is negative: -1
    // would give FFFF, not FFFFFFFF.
    std::snprintf(name, sizeof name, "QVRLOG.RLOG%04X", unsigned(UInt16(GetCurrentModelCode())));
    const std::string path = folder + "/" + name;
    std::ofstream(path) << "log";
    // The log's age is carried by the file's modification time; the text written into it is just a
    // filler.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(days * kDay));
  }
  // Subtracts in 64 bits and stores the result as an unsigned 32-bit time: 3 days ago is now_ less
  // 259200 seconds.
  void Postpone(SInt64 daysAgo) { uipb_->set32(uipb::kSkippedCalibration, UInt32(SInt64(now_) - daysAgo * kDay)); }

  // Members are destroyed in reverse order after the destructor body, so the test session ends
  // before the temporary root goes.
  testsupport::TempRoot root_;
  TBUITestSession session_;
  SInt16 resFile_ = -1;
  UIPB* uipb_ = nullptr;
  UInt32 now_ = 0;
};

TEST_F(CalibrationAlertTest, NeverMeansNoReminder) {
  uipb_->set8(uipb::kCalInterval, 255);
  EXPECT_EQ(1, checkQVRLogFile(uipb_, nullptr));
}

TEST_F(CalibrationAlertTest, TheLaterOfLogAndPostponementCounts) {
  uipb_->set8(uipb::kCalInterval, 7);
  WriteLog(20);
  Postpone(3);
  // With interval 7 the log of 20 days ago is overdue, but the postponement of 3 days ago is later
  // and wins: 1, no reminder. With the postponement cleared, the log alone decides and the answer
  // is 0.
  EXPECT_EQ(1, checkQVRLogFile(uipb_, nullptr));
  uipb_->set32(uipb::kSkippedCalibration, 0);
  EXPECT_EQ(0, checkQVRLogFile(uipb_, nullptr));
}

// The start-up splash steps aside while the reminder shows, so that the
// reminder is not half hidden behind it, and comes back after it.
TEST_F(CalibrationAlertTest, TheSplashStepsAsideForTheReminder) {
  uipb_->setS32(uipb::kCalReminder, -1);
  uipb_->set8(uipb::kCalInterval, 14);
  // Static because the links are plain function pointers, and a lambda that captures cannot become
  // one. It is set again below since a static is initialised once.
  static bool splashUp;
  splashUp = true;
  GetWindowLinks().StepSplashAside = []() -> Boolean {
    splashUp = false;
    return true;
  };
  GetWindowLinks().BringSplashBack = [] { splashUp = true; };
  // Starts at the failing value, so the test also fails when the idle action never ran.
  bool splashUpWithReminder = true;
  TBUITestWhenIdle([&] {
    splashUpWithReminder = splashUp;
    TBUITestPressKey(0x35, 27);  // Escape: Later
  });
  EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
  EXPECT_FALSE(splashUpWithReminder);
  EXPECT_TRUE(splashUp) << "the splash comes back for the steps after the reminder";
  ResetWindowLinks();
}

TEST_F(CalibrationAlertTest, ThePostponedAlertIsStoredForTheModel) {
  uipb_->setS32(uipb::kCalReminder, -1);
  uipb_->set8(uipb::kCalInterval, 14);
  TBUITestWhenIdle([] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(nullptr, d);
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(d, 5, &type, &h, &r);  // Later
    // Clicks the centre of the item's box; Point takes the vertical coordinate first.
    TBUITestClick(GetDialogWindow(d), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  });
  EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
  EXPECT_EQ(1, uipb_->s32(uipb::kCalReminder));
  EXPECT_GE(uipb_->u32(uipb::kSkippedCalibration), now_);
  QVRCalibrationAlertPref pref{};
  ASSERT_EQ(noErr, LoadCalibrationDiaolgPref(&pref));
  EXPECT_EQ(1, pref.s32(calpref::kState));
  EXPECT_EQ(14, pref.u8(calpref::kInterval));
  EXPECT_EQ(uipb_->u32(uipb::kSkippedCalibration), pref.u32(calpref::kSkipReflective));
  // Answered and not yet due: no alert (and no beep) the next time.
  const std::size_t beeps = TBUITestCountEffects(kTBEffectBeep);
  // No idle action is queued here: the answer just stored is far younger than 14 days, so no
  // dialog may open.
  EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
  EXPECT_EQ(beeps, TBUITestCountEffects(kTBEffectBeep));
}

// The note under the reminder's text explains the Later button in a
// sentence across the text column (no box of its own to tick).
TEST_F(CalibrationAlertTest, TheNoteUnderTheReminderExplainsLater) {
  uipb_->setS32(uipb::kCalReminder, -1);
  uipb_->set8(uipb::kCalInterval, 14);
  std::string note, later;
  Rect noteBox{}, textBox{};
  TBUITestWhenIdle([&] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(nullptr, d);
    // Reads an item's words whether it is static text or a control, and its box when asked. The
    // strings are Pascal strings: s[0] holds the length and the characters start at s + 1.
    auto text = [d](SInt16 item, Rect* box) {
      DialogItemType type = 0;
      Handle h = nullptr;
      Rect r{};
      GetDialogItem(d, item, &type, &h, &r);
      Str255 s{};
      if (type & kStaticTextDialogItem) GetDialogItemText(h, s);
      else if (ControlRef c = nullptr; GetDialogItemAsControl(d, item, &c) == noErr) GetControlTitle(c, s);
      if (box) *box = r;
      return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
    };
    note = text(7, &noteBox);
    later = text(5, nullptr);
    text(3, &textBox);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(d), TBUITestPicturePath("calibration_reminder").c_str()));
    TBUITestPressKey(0x35, 27);  // Escape: Later
  });
  EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
  // An empty title would be found in any note, so the search below proves something only once this
  // holds.
  ASSERT_FALSE(later.empty());
  EXPECT_NE(note.find(later), std::string::npos) << note;
  EXPECT_EQ(noteBox.left, textBox.left);
  EXPECT_EQ(noteBox.right, textBox.right) << "a line of the text column, not a short label";
}

// The reminder's default button, as Return presses it: Calibrate Now runs
// the scanner's calibration in place, with no alert after it, when the
// scanner can calibrate; otherwise it is not offered and Return puts the
// reminder off. Either way the answer is stored and the run goes on.
TEST_F(CalibrationAlertTest, TheDefaultButtonCalibratesOrIsNotOffered) {
  static int calibrations;
  static bool splashUp;
  for (const bool canCalibrate : {true, false}) {
    SCOPED_TRACE(canCalibrate ? "the scanner calibrates" : "nothing can calibrate");
    uipb_->setS32(uipb::kCalReminder, -1);
    uipb_->set8(uipb::kCalInterval, 14);
    // The first pass stores its answer in the preference as well as in the block, so both go back
    // to -1 before the second pass.
    QVRCalibrationAlertPref never{};
    never.setS32(calpref::kState, -1);
    ASSERT_EQ(noErr, SaveCalibrationDiaolgPref(&never));
    calibrations = 0;
    // The unary plus turns the two lambdas into function pointers, giving both arms of the
    // conditional the same type.
    GetWindowLinks().ScannerCanCalibrate = canCalibrate ? +[]() -> Boolean { return true; }
                                                        : +[]() -> Boolean { return false; };
    // The start-up splash stays aside while the calibration shows.
    splashUp = true;
    GetWindowLinks().StepSplashAside = []() -> Boolean {
      splashUp = false;
      return true;
    };
    GetWindowLinks().BringSplashBack = [] { splashUp = true; };
    GetWindowLinks().CalibrateScannerNow = [](UIPB*) -> SInt16 {
      EXPECT_FALSE(splashUp) << "the splash stands behind the calibration";
      return SInt16(++calibrations);
    };
    // Starts as the opposite of what is expected, so a dialog that never came, or a button that
    // could not be read, fails the check.
    bool offered = !canCalibrate;
    TBUITestWhenIdle([&] {
      DialogRef d = GetDialogFromWindow(FrontWindow());
      ControlRef button = nullptr;
      if (d && GetDialogItemAsControl(d, 6, &button) == noErr) offered = IsControlVisible(button);
      TBUITestPressKey(0x24, 13);  // Return
    });
    const std::size_t alerts = TBUITestCountEffects(kTBEffectAlert);
    EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
    EXPECT_EQ(canCalibrate, offered);
    EXPECT_EQ(canCalibrate ? 1 : 0, calibrations);
    EXPECT_TRUE(splashUp) << "the splash comes back after the reminder";
    EXPECT_EQ(alerts, TBUITestCountEffects(kTBEffectAlert)) << "an alert came after the reminder";
    EXPECT_EQ(1, uipb_->s32(uipb::kCalReminder));
    EXPECT_GE(uipb_->u32(uipb::kSkippedCalibration), now_) << "the answer puts the next reminder off";
  }
  ResetWindowLinks();
}

// The reminder put off at the start is not asked again when the material
// changes a moment later (the film's turn would otherwise call the
// never-calibrated scanner's calibration old).
TEST_F(CalibrationAlertTest, APutOffReminderIsNotAskedAgainForTheOtherMaterial) {
  uipb_->setS32(uipb::kCalReminder, -1);
  uipb_->set8(uipb::kCalInterval, 14);
  const auto later = [] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(nullptr, d);
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect r{};
    GetDialogItem(d, 5, &type, &h, &r);
    TBUITestClick(GetDialogWindow(d), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  };
  TBUITestWhenIdle(later);
  EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
  const std::size_t beeps = TBUITestCountEffects(kTBEffectBeep);
  TBUITestWhenIdle(later);  // answers a reminder, should one come
  for (SInt16 material : {kMaterialNegative, kMaterialPositive, kMaterialReflective}) {
    uipb_->setS16(uipb::kMaterial, material);
    EXPECT_EQ(1, T3_showCalibrationAlert(uipb_, nullptr));
    EXPECT_EQ(beeps, TBUITestCountEffects(kTBEffectBeep)) << "asked again for material " << material;
  }
  // The second action must still be waiting: a reminder in the loop would have used it up and left
  // 0.
  EXPECT_EQ(1u, TBUITestPendingIdleActions());
}

}  // namespace
