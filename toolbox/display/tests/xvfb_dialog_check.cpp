// SPDX-License-Identifier: GPL-3.0-or-later
// The real-window tests, run under a virtual X server with a window manager
// (openbox): the probes open their windows on the desktop display, each a
// window of the desktop with the window manager's frame, found by its title
// (as the window manager shows it); real pointer clicks inside them and typed keys go
// through the X server, the probes report what their controls saw, and the
// X screen is read back through the server and kept as a picture. A probe
// a failing check leaves running ends with the check (xdesktop's Child),
// and one whose display goes ends by itself.

#include <toolbox/UITestDriver.h>
#include <testsupport/OwnFolders.h>
#include <xdesktop/XDesktop.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace xdesktop;

const char* gProbe = nullptr;
const char* gFileProbe = nullptr;  // the file-dialog probe, when given

// Waits until the dialog probe reports its items and shows its dialog; the
// items' places in their windows' content.
struct ProbePlaces {
  std::string preview, field, ok;
};
ProbePlaces ShownProbe(Child& probe) {
  ProbePlaces at;
  std::string text;
  EXPECT_TRUE(Expect(probe, "preview ", &at.preview));
  EXPECT_TRUE(Expect(probe, "field ", &at.field));
  EXPECT_TRUE(Expect(probe, "ok ", &at.ok));
  EXPECT_TRUE(Expect(probe, "text ", &text));  // the dialog is on the screen
  EXPECT_EQ(text, "");
  return at;
}

// Types "Scan 42" into the focused field and waits until it is shown.
void TypeTheName(Child& probe) {
  RunProgram({"xdotool", "type", "--delay", "30", "Scan 42"});
  std::string seen;
  while (seen != "Scan 42" && Expect(probe, "text ", &seen)) {
  }
  EXPECT_EQ(seen, "Scan 42");
}

// Clicks OK and expects the probe to end with the name typed.
void PressOK(Child& probe, const DesktopWindow& dialog, const std::string& ok) {
  dialog.Click(ok);
  std::string result;
  ASSERT_TRUE(Expect(probe, "hit ", &result));
  EXPECT_EQ(result, "1 Scan 42");
  EXPECT_EQ(Finish(probe), 0);
}

// The dialog and its parent are two windows of the desktop, framed by the
// window manager; the dialog stays above its parent and keeps the keyboard
// when the parent is clicked.
TEST(XvfbDialog, RealClicksAndKeysReachTheDialog) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Child probe = StartOnDesktop({gProbe});
  ASSERT_GT(probe.pid, 0);
  const ProbePlaces at = ShownProbe(probe);
  ASSERT_FALSE(HasFailure()) << "the probe did not show its dialog";

  const DesktopWindow parent("Scan Preview"), dialog("Save Scan");
  ASSERT_TRUE(parent.Found());
  ASSERT_TRUE(dialog.Found());
  EXPECT_NE(parent.Id(), dialog.Id());
  EXPECT_GT(dialog.TitleBar(), 0);
  EXPECT_GT(parent.TitleBar(), 0);
  EXPECT_GT(dialog.Stacking(), parent.Stacking());

  dialog.Click(at.field);
  parent.Click(at.preview);  // refused: the dialog is modal
  TypeTheName(probe);
  EXPECT_GT(dialog.Stacking(), parent.Stacking());
  EXPECT_TRUE(SaveXScreen(TBUITestPicturePath("xvfb-dialog")));
  PressOK(probe, dialog, at.ok);
}

// An event another thread posts ends the display's wait: the probe's wait
// for it has no time-out, so what ended it is the post (one that did not
// wake the display's sleep would leave the probe silent until the check
// counts it as hung).
TEST(XvfbDialog, AnotherThreadsEventEndsTheWait) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Child probe = StartOnDesktop({gProbe, "woken"});
  ASSERT_GT(probe.pid, 0);
  std::string woken;
  ASSERT_TRUE(Expect(probe, "woken by ", &woken)) << "the post did not end the wait";
  EXPECT_EQ(woken, "the post");
  const ProbePlaces at = ShownProbe(probe);
  ASSERT_FALSE(HasFailure()) << "the probe did not show its dialog";
  const DesktopWindow dialog("Save Scan");
  ASSERT_TRUE(dialog.Found());
  TypeTheName(probe);
  PressOK(probe, dialog, at.ok);
}

// A request the server refuses (an event sent to a window already gone) is
// noted and ends nothing: the dialog still takes a name and its OK.
TEST(XvfbDialog, ARequestTheServerRefusesEndsNothing) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  std::string errors = (std::filesystem::temp_directory_path() / "xvfb-refused-XXXXXX").string();
  const int fd = mkstemp(errors.data());
  ASSERT_GE(fd, 0);
  close(fd);
  Child probe = StartOnDesktop({gProbe, "refused-request"}, errors);
  ASSERT_GT(probe.pid, 0);
  const ProbePlaces at = ShownProbe(probe);
  ASSERT_FALSE(HasFailure()) << "the probe did not show its dialog";
  std::string sent;
  ASSERT_TRUE(Expect(probe, "refused request ", &sent));
  EXPECT_EQ(sent, "sent");
  const DesktopWindow dialog("Save Scan");
  ASSERT_TRUE(dialog.Found());
  EXPECT_TRUE(SaveXScreen(TBUITestPicturePath("xvfb-dialog-after-refusal")));
  dialog.Click(at.field);
  TypeTheName(probe);
  PressOK(probe, dialog, at.ok);
  const std::string noted = ReadAll(errors);
  EXPECT_NE(noted.find("X request 25 refused (BadWindow"), std::string::npos) << noted;
  unlink(errors.c_str());
}

// The desktop going away under the dialog ends the probe, as it ends
// Quasset: it says so and exits with status 1, rather than answering its
// dialog for ever with nobody there.
TEST(XvfbDialog, TheDisplayGoingAwayEndsTheProbe) {
  std::string errors = (std::filesystem::temp_directory_path() / "xvfb-gone-XXXXXX").string();
  const int fd = mkstemp(errors.data());
  ASSERT_GE(fd, 0);
  close(fd);
  Child probe;
  {
    OwnDesktop desktop;
    ASSERT_TRUE(desktop.Up());
    probe = StartOnDesktop({gProbe}, errors);
    ASSERT_GT(probe.pid, 0);
    ShownProbe(probe);
    ASSERT_FALSE(HasFailure()) << "the probe did not show its dialog";
  }
  ASSERT_TRUE(WaitFor([&] { return !Running(probe); })) << "the probe runs on without its display";
  EXPECT_EQ(Finish(probe), 1);
  EXPECT_NE(ReadAll(errors).find("display_dialog_probe: the display went away"), std::string::npos) << ReadAll(errors);
  unlink(errors.c_str());
}

// The save dialog as a real window: a click on its custom check box reaches
// the caller, a name typed into its field and a click on Save end it.
TEST(XvfbDialog, RealClicksAndKeysReachTheFileDialog) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  ASSERT_NE(gFileProbe, nullptr) << "the file-dialog probe is the second argument";
  std::string folder = (std::filesystem::temp_directory_path() / "xvfb-file-dialog-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  Child probe = StartOnDesktop({gFileProbe, folder});
  ASSERT_GT(probe.pid, 0);
  std::string title, name, save, custom, seen;
  ASSERT_TRUE(Expect(probe, "title ", &title));
  ASSERT_TRUE(Expect(probe, "name ", &name));
  ASSERT_TRUE(Expect(probe, "save ", &save));
  ASSERT_TRUE(Expect(probe, "custom ", &custom));
  const DesktopWindow window(title);
  ASSERT_TRUE(window.Found());
  EXPECT_GT(window.TitleBar(), 0);
  window.Click(custom);
  ASSERT_TRUE(Expect(probe, "custom ", &seen));
  EXPECT_EQ(seen, "1");
  EXPECT_TRUE(SaveXScreen(TBUITestPicturePath("xvfb-file-dialog")));
  window.Click(name);
  RunProgram({"xdotool", "type", "--delay", "30", "Scan 42"});
  window.Click(save);
  std::string result;
  ASSERT_TRUE(Expect(probe, "reply ", &result));
  EXPECT_EQ(result, "0 Scan 42");
  EXPECT_EQ(Finish(probe), 0);
  rmdir(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <dialog probe> [<file-dialog probe>]\n", argv[0]);
    return 2;
  }
  gProbe = argv[1];
  if (argc > 2) gFileProbe = argv[2];
  // The window manager and the probes keep their files in the run's own
  // folders.
  const testsupport::OwnFolders own;
  const pid_t wm = StartWindowManager();
  if (wm < 0) return kDisplayRefused;
  const int result = RUN_ALL_TESTS();
  StopWindowManager(wm);
  return result;
}
