// SPDX-License-Identifier: GPL-3.0-or-later
// What the real-window tests share: they run under a virtual X server with a
// window manager (openbox), start programs on the desktop display, find
// their windows by title, click and type into them
// through the X server as a person would, and keep what the X screen shows
// as pictures.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace xdesktop {

// The longest a test waits for a program to end, or to show or say what
// the test waits for, before it counts the program as hung: a sanitized
// program on a machine that runs three test commands at once takes many
// seconds for what takes it a fraction of one alone. A step that must tell
// a fault from the sound case checks what ended the wait, not the time it
// took.
constexpr double kHung = 120;

// Waits until `done` holds, as the screen or a program's files come to show
// what a step did, looking again every quarter of a second; false when it
// does not within `seconds`.
bool WaitFor(const std::function<bool()>& done, double seconds = kHung);

// A program started by the test, its standard output piped. It ends with
// its owner: one still running then (a test that failed half way) is
// killed, so that nothing a test started outlives it.
struct Child {
  Child() = default;
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();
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

// Reads the child's next line, waiting at most `seconds` (the default only
// ends a hang).
bool ReadLine(const Child& c, std::string* line, double seconds = kHung);
// The rest of the first line the child writes that starts with prefix.
bool Expect(const Child& c, const std::string& prefix, std::string* rest);

// A file's bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);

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
  // Waits until the window shows (kHung seconds at most).
  explicit DesktopWindow(const std::string& title);
  // Clicks at "h v" or (h, v) in its content.
  void Click(const std::string& at) const;
  void Click(int h, int v) const;
  // Presses the button at `from`, moves the mouse to `to` in steps and
  // lets go, as a hand drags; with `held` (an xdotool key name, "ctrl")
  // that key is held down from before the press until after it ends.
  void Drag(int fromH, int fromV, int toH, int toV, const char* held = nullptr) const;
  // The window manager's frame: its title bar's height (0 when it drew
  // none within kHung seconds).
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

// Starts the window manager and waits until it has announced itself (on a
// small machine busy with other tests its start can take many seconds). A
// manager that exits at once is started again (twice at most); what it said
// is written to standard error when it never came up, and -1 returned.
pid_t StartWindowManager();
void StopWindowManager(pid_t manager);
// A virtual X server of the test's own with a window manager, named by
// DISPLAY while it runs, which the test can end under a program's windows.
// On a busy machine a server that said its number was seen refusing the
// window manager: it is started afresh, a few times.
class OwnDesktop {
 public:
  OwnDesktop();
  ~OwnDesktop() { End(); }
  OwnDesktop(const OwnDesktop&) = delete;
  OwnDesktop& operator=(const OwnDesktop&) = delete;
  bool Up() const { return manager_ > 0; }
  // The window manager ends, then the server (as at a logout), and DISPLAY
  // names the test's own again.
  void End();

 private:
  void EndServer();

  std::string previous_;
  Child server_;
  pid_t manager_ = -1;
};

// The exit status of a program run under testsupport/xdesktop/on-xvfb.sh
// whose window manager the server refused: a busy machine was seen to
// leave a server that had said its number refusing every client, and a
// fresh one taking them. The script starts the server afresh and runs the
// program again.
constexpr int kDisplayRefused = 75;

}  // namespace xdesktop
