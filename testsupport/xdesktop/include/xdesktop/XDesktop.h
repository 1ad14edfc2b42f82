// SPDX-License-Identifier: GPL-3.0-or-later
// What the real-window tests share: they run under a virtual X server with a
// window manager (openbox), start programs on the desktop display, find
// their windows by title, click and type into them
// through the X server as a person would, and keep what the X screen shows
// as pictures.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace xdesktop {

// A program started by the test, its standard output piped.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

// Starts a program from an argument vector (no shell) with the environment
// `env` (null-ended, as environ); its standard error goes to `errorLog`
// when one is named.
Child Start(const std::vector<std::string>& args, char** env, const std::string& errorLog = "");
// Waits for the program's end; its exit status, -1 when a signal ended it.
int Finish(Child& c);
// Whether the program is still running.
bool Running(const Child& c);
// Runs a program to its end (a failing exit is a test failure); its output.
std::string RunProgram(const std::vector<std::string>& args);

// Reads the child's next line, waiting at most `seconds` (a sanitized
// program on a busy machine takes many seconds to say what it says at once
// alone; the default only ends a hang).
bool ReadLine(const Child& c, std::string* line, double seconds = 120);
// The rest of the first line the child writes that starts with prefix.
bool Expect(const Child& c, const std::string& prefix, std::string* rest);

// The environment of a program on the desktop display: this one's, with
// the display on. Its leak check at exit is the test command's, whose
// suppressions name the desktop's system libraries (which keep blocks for
// the life of the process).
std::vector<std::string> DesktopEnvironment();
// Starts a program on the desktop display.
Child StartOnDesktop(const std::vector<std::string>& args, const std::string& errorLog = "");

// The X screen as the server holds it, saved as a PNG picture; false when
// the screen shows nothing but one colour.
bool SaveXScreen(const std::string& path);

// A visible window found by its whole title.
struct DesktopWindow {
  DesktopWindow() = default;
  // Waits until the window shows (a minute at most).
  explicit DesktopWindow(const std::string& title);
  // Clicks at "h v" or (h, v) in its content.
  void Click(const std::string& at) const;
  void Click(int h, int v) const;
  // Presses the button at `from`, moves the mouse to `to` in steps and
  // lets go, as a hand drags; with `held` (an xdotool key name, "ctrl")
  // that key is held down from before the press until after it ends.
  void Drag(int fromH, int fromV, int toH, int toV, const char* held = nullptr) const;
  // The window manager's frame: its title bar's height (0 when it drew
  // none within thirty seconds).
  long TitleBar() const;
  // Where its frame lies in the stacking order (higher is nearer the front).
  int Stacking() const;
  bool Found() const { return !id_.empty(); }
  // The window's X identifier. A program may make a window anew under the
  // same title (a busy machine can show the old one to a search that comes
  // early): when the one found last is gone, the title is searched again.
  const std::string& Id() const;

 private:
  friend DesktopWindow WaitForWindow(const std::string& title, double seconds, const Child& program);
  mutable std::string id_;
  std::string title_;
};

// The window with that whole title when one shows within `seconds`, an
// empty one otherwise; gives up as soon as `program` has ended.
DesktopWindow WaitForWindow(const std::string& title, double seconds, const Child& program);
// Whether a window with that whole title shows now.
bool WindowShows(const std::string& title);

// Starts the window manager and waits until it has announced itself: up to
// a minute, since on a small machine busy with other tests its start can
// take many seconds. A manager that exits at once is started again (twice
// at most); what it said is written to standard error when it never came
// up, and -1 returned.
pid_t StartWindowManager();
void StopWindowManager(pid_t manager);
// The exit status of a program run under testsupport/xdesktop/on-xvfb.sh
// whose window manager the server refused: a busy machine was seen to
// leave a server that had said its number refusing every client, and a
// fresh one taking them. The script starts the server afresh and runs the
// program again.
constexpr int kDisplayRefused = 75;

}  // namespace xdesktop
