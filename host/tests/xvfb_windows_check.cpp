// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a person first meets them, with real clicks and keys on a
// virtual X server: the calibration reminder stands alone on the screen
// and its default button calibrates the scanner; Quasset started again
// while its windows are open brings them forward and ends.
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace xdesktop;
using namespace xvfbroad;

// The calibration's progress dialog (titled as the reminder) and its bar,
// which gives way to the text that the calibration has ended.
constexpr SInt16 kCalibrationProgress = 3602, kProgressBarItem = 3;

// The reminder's default button (Return) calibrates at once, with its
// progress dialog and no alert, centred on the screen as the reminder; no
// other window stands behind the reminder or the progress; the four
// windows follow.
TEST(XvfbWindows, TheReminderDefaultButtonCalibrates) {
  Session session("chart", "xvfb-windows-calibrate");
  ASSERT_TRUE(session.Launch());
  const DesktopWindow reminder = session.Window("Calibration");
  ASSERT_TRUE(reminder.Found());
  // Keys reach the reminder once it is drawn.
  const Point2 size = ContentSize(reminder);
  WaitFor([&] { return ContentColours(reminder, 0, 0, size.h, size.v) >= 3; });
  session.Picture("reminder");
  EXPECT_EQ(Showing("About"), 0) << "a window stands behind the reminder";
  const Area where = WholeWindow(reminder);
  Key("Return");
  // The lamp may warm up (Ignore, the default, goes on at once), then the
  // progress dialog comes in the reminder's place and ends with OK.
  const Layouts progressLayout(Layouts::FrameworkDialog("T3_DLGScannerControl"));
  ASSERT_TRUE(progressLayout.Open());
  // The calibration and the lamp's warm-up before it each take their time:
  // a ceiling of two hangs.
  bool warmed = false, ended = false;
  WaitFor([&] {
    if (!warmed && Showing("Scanner Warm-Up") == 1) {
      warmed = true;
      session.Picture("warm-up");
      Key("Return");
      return false;
    }
    // The reminder has text where the progress has its bar.
    if (Showing("Calibration") != 1) return false;
    const DesktopWindow progress = session.Window("Calibration", 5);
    const Rect bar = progressLayout.ItemRect(kCalibrationProgress, kProgressBarItem);
    if (!progress.Found() || ContentColours(progress, bar.left, bar.top, bar.right, bar.bottom) != 1) return false;
    session.Picture("calibrated");
    EXPECT_EQ(Showing("About"), 0) << "a window stands behind the calibration";
    // Where the reminder was: centred on the screen, as it.
    const Area now = WholeWindow(progress);
    EXPECT_LE(std::abs((now.left + now.right) - (where.left + where.right)) / 2, 2) << "across";
    EXPECT_LE(std::abs((now.top + now.bottom) - (where.top + where.bottom)) / 2, 2) << "down";
    Key("Return");
    ended = WaitUntilGone("Calibration");
    return true;
  }, 2 * kHung);
  EXPECT_TRUE(ended) << session.Said();
  ASSERT_TRUE(session.AfterReminder());

  // Started again on the same settings, Quasset brings forward the windows
  // that are open (the preview, minimised a moment ago, shows again) and
  // ends: one set of windows on a person's settings and job list.
  RunProgram({"xdotool", "windowminimize", "--sync", session.Preview().Id()});
  ASSERT_TRUE(WaitUntilGone("Preview")) << "the preview was not minimised";
  session.Picture("preview-minimised");
  std::string said;
  EXPECT_EQ(session.StartBeside(&said), 0) << said;
  EXPECT_NE(said.find("already open"), std::string::npos) << said;
  WaitFor([] { return Showing("Preview") > 0; });
  session.Picture("started-again");
  for (const char* title : {"Preview", "Settings", "Scan Jobs", "Information"})
    EXPECT_EQ(Showing(title), 1) << title;
  session.Quit();
}

}  // namespace
