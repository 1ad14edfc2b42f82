// The real-window tests, run under a virtual X server with a window manager
// (openbox): the probes open their windows on the desktop display, each a
// window of the desktop with the window manager's frame, found by its title
// (xdotool search --name); real pointer clicks inside them and typed keys go
// through the X server, the probes report what their controls saw, and the
// X screen is read back through the server and kept as a picture.

#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>

#include "XScreen.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* gProbe = nullptr;
const char* gFileProbe = nullptr;  // the file-dialog probe, when given

struct Child {
  pid_t pid = -1;
  int out = -1;  // the child's standard output
};

// Starts a program from an argument vector (no shell), its output piped.
Child Start(const std::vector<std::string>& args, char** env = environ) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  Child c;
  if (pipe(fds) != 0) return c;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  if (posix_spawnp(&c.pid, argv[0], &actions, nullptr, argv.data(), env) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  c.out = fds[0];
  return c;
}

int Finish(Child& c) {
  int status = -1;
  if (c.pid > 0) waitpid(c.pid, &status, 0);
  if (c.out >= 0) close(c.out);
  c = Child{};
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program to its end; its output.
std::string RunProgram(const std::vector<std::string>& args) {
  Child c = Start(args);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(c.out, buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
  EXPECT_EQ(Finish(c), 0) << args[0] << " " << args[1];
  return out;
}

// Reads the child's next line, waiting at most `seconds`.
bool ReadLine(const Child& c, std::string* line, double seconds = 30) {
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

// The first line the child writes that starts with prefix.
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

// The X screen as the server holds it, saved as a PNG picture; false when
// the screen shows nothing but one colour.
bool SaveXScreen(const std::string& path) {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  EXPECT_TRUE(GrabXScreen(&width, &height, &pixels));
  if (pixels.empty()) return false;
  const Rect bounds{0, 0, SInt16(height), SInt16(width)};
  GWorldPtr world = nullptr;
  EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
  if (!world) return false;
  PixMapHandle pm = GetGWorldPixMap(world);
  const long rowBytes = (**pm).rowBytes & 0x3FFF;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<UInt8*>((**pm).baseAddr) + y * rowBytes;
    for (int h = 0; h < width; ++h) {
      const std::uint32_t p = pixels[std::size_t(y) * std::size_t(width) + std::size_t(h)];
      row[h * 4 + 1] = UInt8(p >> 16);
      row[h * 4 + 2] = UInt8(p >> 8);
      row[h * 4 + 3] = UInt8(p);
    }
  }
  EXPECT_EQ(TBSavePortPNG(world, path.c_str()), noErr);
  DisposeGWorld(world);
  for (std::uint32_t p : pixels) {
    if (p != pixels[0]) return true;
  }
  return false;
}

// The probe's environment: the desktop display on, and no leak report at its
// exit. The desktop's libraries (X11, SDL, GL drivers) keep blocks for the
// life of the process that they allocate without frame pointers, so their
// allocation stacks cannot be told apart from ours; the display code's own
// leaks are checked by the test that runs it on SDL's dummy driver.
std::vector<std::string> ProbeEnvironment() {
  std::vector<std::string> env;
  std::string asan = "ASAN_OPTIONS=";
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0) {
      asan = std::string(*e) + ":";
    } else if (std::strncmp(*e, "SUITE_DISPLAY=", 14) != 0) {
      env.emplace_back(*e);
    }
  }
  env.push_back(asan + "detect_leaks=0");
  env.emplace_back("SUITE_DISPLAY=sdl");
  return env;
}

// Starts a probe on the desktop display.
Child StartProbe(const std::vector<std::string>& args) {
  std::vector<std::string> envStrings = ProbeEnvironment();
  std::vector<char*> env;
  for (std::string& s : envStrings) env.push_back(s.data());
  env.push_back(nullptr);
  return Start(args, env.data());
}

// A window of the probe found by its whole title; its clicks at "h v" in
// its content.
struct ProbeWindow {
  explicit ProbeWindow(const std::string& title) {
    // --sync waits until the window is mapped.
    id = RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    id = id.substr(0, id.find('\n'));
  }
  void Click(const std::string& at) const {
    std::istringstream in(at);
    std::string h, v;
    in >> h >> v;
    RunProgram({"xdotool", "mousemove", "--window", id, "--sync", h, v, "click", "1"});
  }
  // The window manager's frame: its title bar's height (0 when it drew none
  // within two seconds).
  long TitleBar() const {
    long extents[4] = {};
    for (int i = 0; i < 80; ++i) {
      if (XFrameExtents(std::stoul(id), extents) && extents[2] > 0) return extents[2];
      usleep(25000);
    }
    std::fprintf(stderr, "no frame on %s\n", id.c_str());
    return 0;
  }
  int Stacking() const { return XStackingPosition(std::stoul(id)); }
  std::string id;
};

// The dialog and its parent are two windows of the desktop, framed by the
// window manager; the dialog stays above its parent and keeps the keyboard
// when the parent is clicked.
TEST(XvfbDialog, RealClicksAndKeysReachTheDialog) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Child probe = StartProbe({gProbe});
  ASSERT_GT(probe.pid, 0);
  std::string preview, field, ok, text;
  ASSERT_TRUE(Expect(probe, "preview ", &preview));
  ASSERT_TRUE(Expect(probe, "field ", &field));
  ASSERT_TRUE(Expect(probe, "ok ", &ok));
  ASSERT_TRUE(Expect(probe, "text ", &text));  // the dialog is on the screen
  EXPECT_EQ(text, "");

  const ProbeWindow parent("Scan Preview"), dialog("Save Scan");
  ASSERT_FALSE(parent.id.empty());
  ASSERT_FALSE(dialog.id.empty());
  EXPECT_NE(parent.id, dialog.id);
  EXPECT_GT(dialog.TitleBar(), 0);
  EXPECT_GT(parent.TitleBar(), 0);
  EXPECT_GT(dialog.Stacking(), parent.Stacking());

  dialog.Click(field);
  parent.Click(preview);  // refused: the dialog is modal
  RunProgram({"xdotool", "type", "--delay", "30", "Scan 42"});
  std::string seen;
  while (seen != "Scan 42" && Expect(probe, "text ", &seen)) {
  }
  EXPECT_EQ(seen, "Scan 42");
  EXPECT_GT(dialog.Stacking(), parent.Stacking());
  EXPECT_TRUE(SaveXScreen(TBUITestPicturePath("xvfb-dialog")));

  dialog.Click(ok);
  std::string result;
  ASSERT_TRUE(Expect(probe, "hit ", &result));
  EXPECT_EQ(result, "1 Scan 42");
  EXPECT_EQ(Finish(probe), 0);
}

// The save dialog as a real window: a click on its custom check box reaches
// the caller, a name typed into its field and a click on Save end it.
TEST(XvfbDialog, RealClicksAndKeysReachTheFileDialog) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  ASSERT_NE(gFileProbe, nullptr) << "the file-dialog probe is the second argument";
  char folder[] = "/tmp/xvfb-file-dialog-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  Child probe = StartProbe({gFileProbe, folder});
  ASSERT_GT(probe.pid, 0);
  std::string title, name, save, custom, seen;
  ASSERT_TRUE(Expect(probe, "title ", &title));
  ASSERT_TRUE(Expect(probe, "name ", &name));
  ASSERT_TRUE(Expect(probe, "save ", &save));
  ASSERT_TRUE(Expect(probe, "custom ", &custom));
  const ProbeWindow window(title);
  ASSERT_FALSE(window.id.empty());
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
  rmdir(folder);
}

// Starts the window manager and waits until it has announced itself: up to
// a minute, since on a small machine busy with other tests its start can take
// many seconds. A manager that exits at once is started again (twice at
// most); what it said goes to `log`, shown when it never came up.
pid_t StartWindowManager(const std::string& log) {
  char openbox[] = "openbox", smDisable[] = "--sm-disable";
  char* argv[] = {openbox, smDisable, nullptr};
  for (int attempt = 0; attempt < 3; ++attempt) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return -1;
    bool exited = false;
    for (int i = 0; i < 2400 && !XWindowManagerRunning(); ++i) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        exited = true;
        break;
      }
      usleep(25000);
    }
    if (!exited && XWindowManagerRunning()) return pid;
    if (!exited) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  return -1;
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
  char log[] = "/tmp/window-manager-XXXXXX";
  const int logFd = mkstemp(log);
  if (logFd < 0) return 2;
  close(logFd);
  const pid_t wm = StartWindowManager(log);
  if (wm < 0) {
    std::ifstream said(log);
    std::fprintf(stderr, "the window manager (openbox) did not start; it said:\n%s\n",
                 std::string(std::istreambuf_iterator<char>(said), {}).c_str());
    unlink(log);
    return 2;
  }
  unlink(log);
  const int result = RUN_ALL_TESTS();
  kill(wm, SIGTERM);
  waitpid(wm, nullptr, 0);
  return result;
}
