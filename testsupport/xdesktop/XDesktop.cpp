// SPDX-License-Identifier: GPL-3.0-or-later
// Programs on the desktop display and their windows under a virtual X
// server, driven through the server with xdotool.

#include <xdesktop/XDesktop.h>
#include <xdesktop/XScreen.h>

#include <toolbox/QuickDraw.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

// The tools, the X server and the window manager are started with this environment, so a DISPLAY
// set with setenv reaches whatever is started after it.
extern char** environ;

namespace xdesktop {

// The condition is tried before the clock is read, so it runs at least once even with zero
// seconds, and once more after the last sleep. The wait can therefore overrun by a quarter of a
// second and the time the condition itself takes.
bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return true;
}

// The source is left with -1 in both fields, so its destructor neither kills the program nor
// closes the pipe that moved here.
Child::Child(Child&& other) noexcept : pid(std::exchange(other.pid, -1)), out(std::exchange(other.out, -1)) {}

// What this object held is ended first: assigning over a running program kills it. Finish assigns
// an empty Child to close the pipe.
Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    this->~Child();
    pid = std::exchange(other.pid, -1);
    out = std::exchange(other.out, -1);
  }
  return *this;
}

Child::~Child() {
  if (Running(*this)) kill(pid, SIGKILL);
  // Also reaps a program that ended by itself but was never passed to Finish; otherwise it would
  // stay a zombie.
  if (pid > 0) waitpid(pid, nullptr, 0);
  if (out >= 0) close(out);
}

// The argument vector needs at least the program's name, which is looked up on PATH. The pointers
// refer to the caller's strings, which have to last only until the spawn returns. When the program
// cannot be started, the Child has pid -1.
Child Start(const std::vector<std::string>& args, char** env, const std::string& errorLog) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  Child c;
  if (pipe(fds) != 0) return c;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order in the new process: the pipe's write end becomes standard output
  // before both original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  if (!errorLog.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (posix_spawnp(&c.pid, argv[0], &actions, nullptr, argv.data(), env) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or a read of the pipe would never see its end once
  // the program exits.
  close(fds[1]);
  c.out = fds[0];
  return c;
}

// Waits without a limit, so RunProgram reads the output to its end first. The pid is cleared
// before the wait, which keeps the destructor from waiting for it again. A status still at -1 does
// not count as a normal exit, so the result is -1 then too.
int Finish(Child& c) {
  int status = -1;
  if (c.pid > 0) waitpid(std::exchange(c.pid, -1), &status, 0);
  c = Child{};
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Running(const Child& c) {
  // Left unreaped, so Finish still reads its exit status.
  siginfo_t info{};
  // With WNOHANG the call also succeeds when nothing has ended; si_pid still at 0 tells that case
  // from an exit.
  return c.pid > 0 && waitid(P_PID, id_t(c.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The failure messages print the first two arguments, so callers pass at least two. The time limit
// covers the whole run, not each read.
std::string RunProgram(const std::vector<std::string>& args) {
  // A desktop tool waiting on a window that went away (xdotool's --sync
  // waits for ever) is ended as hung, so a program that died early fails
  // the step instead of holding the test until its time-out.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHung);
  Child c = Start(args, environ);
  std::string out;
  char buf[256];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{c.out, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) {
      ADD_FAILURE() << args[0] << " " << args[1] << " still running after " << kHung << " s: ended";
      kill(c.pid, SIGKILL);
      break;
    }
    const ssize_t n = read(c.out, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, std::size_t(n));
  }
  // A program killed above gives -1 here, so a hang is reported as a failed exit as well.
  EXPECT_EQ(Finish(c), 0) << args[0] << " " << args[1];
  return out;
}

// Reads one byte at a time, because a Child has no buffer: bytes taken beyond the newline would be
// lost to the next call. The limit is for the whole line. On false the line may hold the part read
// so far, as when the output ends without a newline.
bool ReadLine(const Child& c, std::string* line, double seconds) {
  line->clear();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{c.out, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) return false;
    char ch;
    if (read(c.out, &ch, 1) != 1) return false;
    if (ch == '\n') return true;
    line->push_back(ch);
  }
}

// Lines that do not match are consumed and dropped, and each line gets a fresh kHung limit. With
// prefix "ready ", the line "ready 42" gives "42". The result is left untouched on failure.
bool Expect(const Child& c, const std::string& prefix, std::string* rest) {
  std::string line;
  while (ReadLine(c, &line)) {
    if (line.rfind(prefix, 0) == 0) {
      *rest = line.substr(prefix.size());
      return true;
    }
  }
  return false;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> DesktopEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    // The inherited setting is dropped rather than followed by a second one, since a lookup
    // commonly stops at the first entry of a name.
    if (std::strncmp(*e, "SUITE_DISPLAY=", 14) != 0) env.emplace_back(*e);
  }
  env.emplace_back("SUITE_DISPLAY=sdl");
  return env;
}

Child StartOnDesktop(const std::vector<std::string>& args, const std::string& errorLog) {
  std::vector<std::string> envStrings = DesktopEnvironment();
  std::vector<char*> env;
  // These pointers refer to the strings in envStrings, which must neither change nor go before
  // Start returns.
  for (std::string& s : envStrings) env.push_back(s.data());
  env.push_back(nullptr);
  return Start(args, env.data(), errorLog);
}

// The picture is written even when the screen is all one colour; the result then tells the caller
// so. A failed grab or save is also a test failure.
bool SaveXScreen(const std::string& path) {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  EXPECT_TRUE(GrabXScreen(&width, &height, &pixels));
  if (pixels.empty()) return false;
  // Straight from the grabbed pixels (0xRRGGBB) to the picture's bytes,
  // written whole before they are read: no off-screen world between.
  const std::size_t count = pixels.size();
  auto rgb = std::make_unique_for_overwrite<UInt8[]>(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    // Red is bits 16 to 23, so 0x112233 is stored as the bytes 0x11, 0x22, 0x33.
    rgb[3 * i] = UInt8(pixels[i] >> 16);
    rgb[3 * i + 1] = UInt8(pixels[i] >> 8);
    rgb[3 * i + 2] = UInt8(pixels[i]);
  }
  EXPECT_EQ(TBSaveRGBPNG(rgb.get(), width, height, path.c_str()), noErr);
  return std::any_of(pixels.begin(), pixels.end(), [&pixels](std::uint32_t p) { return p != pixels[0]; });
}

namespace {

// The first visible window with that whole title; empty when none shows.
std::string Search(const std::string& title) {
  // Kept as decimal text, which xdotool takes as it is and std::stoul turns back for the X calls.
  const unsigned long id = XFindWindow(title);
  return id ? std::to_string(id) : std::string();
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title) : title_(title) {
  // The condition stores each search's result in id_, so the identifier that ended the wait is the
  // one kept.
  WaitFor([&] { return !(id_ = Search(title)).empty(); });
  EXPECT_TRUE(Found()) << "no window " << title;
}

// Asks the server on each call and may replace id_, which is why that field is mutable. A search
// that finds nothing keeps the old identifier. For a window never found the result is empty, and
// std::stoul throws on that, so TitleBar and Stacking need a found window.
const std::string& DesktopWindow::Id() const {
  int x, y, width, height;
  // For the window manager to frame the window (milliseconds, many seconds
  // on a loaded machine), or for the window made anew to show.
  if (Found() && !XClientRect(std::stoul(id_), &x, &y, &width, &height))
    WaitFor([&] {
      const std::string again = Search(title_);
      if (!again.empty()) id_ = again;
      return XClientRect(std::stoul(id_), &x, &y, &width, &height);
    });
  return id_;
}

// A number left out counts as 0: "12" clicks at (12, 0).
void DesktopWindow::Click(const std::string& at) const {
  std::istringstream in(at);
  int h = 0, v = 0;
  in >> h >> v;
  Click(h, v);
}

void DesktopWindow::Click(int h, int v) const {
  // --sync holds the click back until the pointer has moved, so the press lands at the new place.
  RunProgram({"xdotool", "mousemove", "--window", Id(), "--sync", std::to_string(h), std::to_string(v), "click", "1"});
}

void DesktopWindow::Drag(int fromH, int fromV, int toH, int toV, const char* held) const {
  // A hand's pace, not a wait for the program: the pointer rests a moment
  // where it lands before the press, as a person's does (the window's
  // cursor tracking, a few times a second, tells the press what lies under
  // it), moves in steps a moment apart, and rests before it lets go; a key
  // held is down a moment before the press and up a moment after.
  std::vector<std::string> args{"xdotool", "mousemove", "--window", Id(), "--sync", std::to_string(fromH),
                                std::to_string(fromV), "sleep", "0.2"};
  if (held) args.insert(args.end(), {"keydown", held, "sleep", "0.2"});
  args.insert(args.end(), {"mousedown", "1"});
  constexpr int kSteps = 4;
  // Whole-number steps that end exactly on the target: from 10 to 20 they are 12, 15, 17 and 20.
  // Multiplying before dividing keeps the rounding from adding up.
  for (int i = 1; i <= kSteps; ++i) {
    args.insert(args.end(), {"sleep", "0.2", "mousemove", "--window", Id(), "--sync",
                             std::to_string(fromH + (toH - fromH) * i / kSteps),
                             std::to_string(fromV + (toV - fromV) * i / kSteps)});
  }
  args.insert(args.end(), {"sleep", "0.2", "mouseup", "1"});
  if (held) args.insert(args.end(), {"sleep", "0.2", "keyup", held});
  // The whole gesture is one xdotool command, so its pauses and moves share a single kHung limit.
  RunProgram(args);
}

long DesktopWindow::TitleBar() const {
  long extents[4] = {};
  // The extents come as left, right, top, bottom, so index 2 is the title bar's side.
  if (WaitFor([&] { return XFrameExtents(std::stoul(Id()), extents) && extents[2] > 0; })) return extents[2];
  std::fprintf(stderr, "no frame on %s\n", id_.c_str());
  return 0;
}

int DesktopWindow::Stacking() const { return XStackingPosition(std::stoul(Id())); }

// Unlike the constructor, this reports no test failure when the window never shows; callers check
// Found. The program is looked at before the title, so once it has ended no further search is
// made.
DesktopWindow WaitForWindow(const std::string& title, double seconds, const Child& program) {
  DesktopWindow w;
  w.title_ = title;
  WaitFor([&] { return !Running(program) || !(w.id_ = Search(title)).empty(); }, seconds);
  return w;
}

bool WindowShows(const std::string& title) { return !Search(title).empty(); }

pid_t StartWindowManager() {
  std::string log = (std::filesystem::temp_directory_path() / "window-manager-XXXXXX").string();
  const int logFd = mkstemp(log.data());
  if (logFd < 0) return -1;
  close(logFd);
  char openbox[] = "openbox", smDisable[] = "--sm-disable";
  char* argv[] = {openbox, smDisable, nullptr};
  pid_t running = -1;
  for (int attempt = 0; attempt < 3 && running < 0; ++attempt) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened for appending, so the log keeps what each attempt said.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // A program that cannot even be spawned is not tried again.
    if (pid < 0) break;
    bool exited = false;
    // Ends on the announcement or on the manager's exit. The waitpid that notices the exit also
    // reaps the process, so the code below must not wait for it again.
    WaitFor([&] { return XWindowManagerRunning() || (exited = waitpid(pid, nullptr, WNOHANG) == pid); });
    if (!exited && XWindowManagerRunning()) {
      running = pid;
    } else if (!exited) {
      // Still running but never announced: it is ended and reaped before the next attempt, so that
      // two managers do not compete for the display.
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  if (running < 0) {
    std::ifstream said(log);
    std::fprintf(stderr, "the window manager (openbox) did not start; it said:\n%s\n",
                 std::string(std::istreambuf_iterator<char>(said), {}).c_str());
  }
  unlink(log.c_str());
  return running;
}

void StopWindowManager(pid_t manager) {
  // The guard matters: kill with 0 or -1 would signal a whole group of processes, not one.
  if (manager <= 0) return;
  kill(manager, SIGTERM);
  waitpid(manager, nullptr, 0);
}

OwnDesktop::OwnDesktop() : previous_(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") {
  for (int attempt = 0; attempt < 3 && manager_ <= 0; ++attempt) {
    // Ends the server of a failed attempt; on the first pass there is none and this does nothing.
    EndServer();
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output, which is the pipe ReadLine reads.
    server_ = Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, environ,
                    "/dev/null");
    std::string number;
    if (server_.pid <= 0 || !ReadLine(server_, &number)) continue;
    // Must come before the window manager starts, as both the manager and the check for it find
    // the server through DISPLAY. A number of 99 becomes ":99".
    setenv("DISPLAY", (":" + number).c_str(), 1);
    manager_ = StartWindowManager();
  }
}

// Can be called before the destructor calls it again: manager_ is then -1 and server_ empty, so
// nothing is signalled twice.
void OwnDesktop::End() {
  StopWindowManager(manager_);
  manager_ = -1;
  EndServer();
  setenv("DISPLAY", previous_.c_str(), 1);
}

void OwnDesktop::EndServer() {
  if (server_.pid <= 0) return;
  // SIGTERM rather than the destructor's SIGKILL lets the server shut down in order; Finish then
  // reaps it and empties server_.
  kill(server_.pid, SIGTERM);
  Finish(server_);
}

}  // namespace xdesktop
