// What the real-window scenarios through Quasset share (see the header).
#include "XvfbScenario.h"

#include <toolbox/Appearance.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>
#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace xvfbscenario {

using namespace xdesktop;

const char* gQuassetProgram = nullptr;

namespace {

// The calibration reminder and its Later button.
constexpr SInt16 kCalibrationAlert = 6300, kLaterItem = 5;
// A job file holds the job's settings block from this byte; the block
// keeps the identifier of the job that owns it at its byte 80 and five
// (size, handle identifier) pairs of its external blocks from its byte 1904.
constexpr std::size_t kJobSettingsAt = 336, kJobOwner = 80, kJobBlockHandles = 1904 + 4;
constexpr int kJobBlocks = 5;
const auto gStarted = std::chrono::steady_clock::now();
// The scan-job window's buttons lie this far above its bottom edge.
constexpr int kJobButtonRise = 27;
// A menu opens this far below its title, in rows of this height.
constexpr int kMenuDrop = 4, kMenuItemRows = 16;
// Columns of a title's text further apart than this belong to two titles.
constexpr int kTitleGap = 6;

Rect ReadRect(const UInt8* p) {
  return Rect{be::GetS16(p), be::GetS16(p + 2), be::GetS16(p + 4), be::GetS16(p + 6)};
}

Point2 Centre(const Rect& r) { return Point2{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The columns (first, last) of the titles in a menu bar across a window's
// rows from `top` to `bottom`, as the screen shows them: runs of columns
// holding dark text pixels.
std::vector<Point2> MenuTitles(const DesktopWindow& w, int top, int bottom) {
  std::vector<Point2> titles;
  int x = 0, y = 0, width = 0, height = 0, screenWidth = 0, screenHeight = 0;
  std::vector<std::uint32_t> pixels;
  if (!XClientRect(std::stoul(w.id), &x, &y, &width, &height) || !GrabXScreen(&screenWidth, &screenHeight, &pixels))
    return titles;
  int last = -1000;
  for (int h = 0; h < width && x + h < screenWidth; ++h) {
    bool text = false;
    for (int v = top + 2; v < bottom - 2 && y + v < screenHeight && !text; ++v) {
      const std::uint32_t p = pixels[std::size_t(y + v) * std::size_t(screenWidth) + std::size_t(x + h)];
      text = ((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110;
    }
    if (!text) continue;
    if (h - last > kTitleGap) titles.push_back(Point2{h, h});
    titles.back().v = h;
    last = h;
  }
  // A frame's or a separator's line is no title.
  titles.erase(std::remove_if(titles.begin(), titles.end(), [](const Point2& t) { return t.v - t.h < kTitleGap; }),
               titles.end());
  return titles;
}

// Whether the window's frame, title bar included, lies on the screen where
// it lay a moment ago: the window manager has placed it.
bool Settled(const DesktopWindow& w) {
  int x = 0, y = 0, width = 0, height = 0, x2 = 0, y2 = 0, width2 = 0, height2 = 0;
  if (!XClientRect(std::stoul(w.id), &x, &y, &width, &height)) return false;
  Pause(150);
  if (!XClientRect(std::stoul(w.id), &x2, &y2, &width2, &height2)) return false;
  return x == x2 && y == y2 && width == width2 && height == height2 && y - w.TitleBar() >= 0 && x >= 0;
}

}  // namespace

Layouts::Layouts(const std::string& path) {
  const char* stage = std::getenv("SUITE_STAGE");
  file_ = TBOpenResFilePath((std::string(stage ? stage : ".") + "/" + path).c_str(), fsRdPerm);
  EXPECT_GT(file_, 0) << path;
}

Layouts::~Layouts() {
  if (file_ > 0) CloseResFile(file_);
}

Point2 Layouts::Control(SInt16 id) const {
  const SInt16 saved = CurResFile();
  UseResFile(file_);
  Handle h = Get1Resource(FourCC("CNTL"), id);
  UseResFile(saved);
  EXPECT_TRUE(h && GetHandleSize(h) >= 8) << "CNTL " << id;
  return h && GetHandleSize(h) >= 8 ? Centre(ReadRect(reinterpret_cast<const UInt8*>(*h))) : Point2{};
}

Rect Layouts::ItemRect(SInt16 list, int item) const {
  const SInt16 saved = CurResFile();
  UseResFile(file_);
  Handle h = Get1Resource(FourCC("DITL"), list);
  UseResFile(saved);
  if (!h || GetHandleSize(h) < 2) {
    ADD_FAILURE() << "DITL " << list;
    return Rect{};
  }
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  const long size = GetHandleSize(h);
  const int count = be::GetS16(p) + 1;
  long at = 2;
  for (int i = 1; i <= count && at + 14 <= size; ++i) {
    if (i == item) return ReadRect(p + at + 4);
    const long data = p[at + 13];
    at += 14 + data + (data & 1);
  }
  ADD_FAILURE() << "DITL " << list << " has no item " << item;
  return Rect{};
}

Point2 Layouts::Item(SInt16 list, int item) const { return Centre(ItemRect(list, item)); }

const Layouts& FrameworkLayouts() {
  // Read once: the framework's resource file is large.
  static const Layouts* framework = new Layouts(Layouts::Framework());
  return *framework;
}

Home::Home() {
  char folder[] = "/tmp/quasset-scenario-XXXXXX";
  if (!mkdtemp(folder)) return;
  path = folder;
  std::filesystem::create_directories(Documents());
  unsetenv("SUITE_HOME");
  setenv("HOME", path.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (path + "/cache").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", Documents().c_str(), 1);
  setenv("SUITE_USB", "simulated", 1);
}

Home::~Home() {
  if (!path.empty()) std::filesystem::remove_all(path);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> JobFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // A job's file is named after the job with its material's extension;
    // the first job of a new context is named after the material.
    const auto endsIn = [&name](const std::string& end) {
      return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    if (!e.is_regular_file() || !(endsIn(".rsj") || endsIn(".psj") || endsIn(".nsj") || endsIn(" Scan"))) continue;
    std::string bytes = ReadAll(e.path().string());
    std::vector<std::size_t> runTime{kJobSettingsAt + kJobOwner};
    for (int block = 0; block < kJobBlocks; ++block)
      runTime.push_back(kJobSettingsAt + kJobBlockHandles + std::size_t(block) * 8);
    for (const std::size_t at : runTime)
      if (at + 4 <= bytes.size()) bytes.replace(at, 4, 4, '\0');
    files[name] = bytes;
  }
  return files;
}

std::string Differences(const std::string& was, const std::string& is) {
  std::string said;
  const std::size_t n = std::min(was.size(), is.size());
  for (std::size_t i = 0; i < n;) {
    if (was[i] == is[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && was[end] != is[end]) ++end;
    char line[96];
    std::snprintf(line, sizeof line, "%zu+%zu:", i, end - i);
    said += line;
    for (std::size_t k = i; k < std::min(end, i + 8); ++k) {
      std::snprintf(line, sizeof line, " %02X>%02X", unsigned(UInt8(was[k])), unsigned(UInt8(is[k])));
      said += line;
    }
    said += "\n";
    i = end;
  }
  if (was.size() != is.size()) said += "sizes " + std::to_string(was.size()) + ">" + std::to_string(is.size()) + "\n";
  return said;
}

void Picture(const std::string& name) {
  // When each step was reached, for the scenario's time.
  std::fprintf(stderr, "%s at %.1f s\n", name.c_str(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - gStarted).count());
  EXPECT_TRUE(SaveXScreen(TBUITestPicturePath(name.c_str()))) << name;
}

Quasset::Quasset(const std::string& program, const Home& home) : log_(home.path + "/quasset.log") {
  child = StartOnDesktop({program}, log_);
  if (child.pid <= 0) return;
  // The calibration reminder comes first until it was answered once.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < end && Running() && !WindowShows("Preview")) {
    if (WindowShows("Calibration")) {
      const DesktopWindow reminder = Wait("Calibration");
      const Point2 later = FrameworkLayouts().Item(kCalibrationAlert, kLaterItem);
      reminder.Click(later.h, later.v);
      break;
    }
    Pause(100);
  }
  FindWindows();
}

void Quasset::FindWindows() {
  preview = WaitForWindow("Preview", 120, child);
  settings = WaitForWindow("Settings", 30, child);
  information = WaitForWindow("Information", 30, child);
  jobs = WaitForWindow("Scan Jobs", 30, child);
  if (!Up()) return;
  // The windows are drawn once the preview's menu bar shows its titles.
  SInt16 barHeight = 0;
  GetThemeMenuBarHeight(&barHeight);
  for (int i = 0; i < 300 && Running() && MenuTitles(preview, kHostBarRows, kHostBarRows + barHeight).size() < 4; ++i)
    Pause(100);
  for (const DesktopWindow* w : {&preview, &settings, &information, &jobs}) Settle(*w);
  // The windows made while the suite started may have been made anew.
  for (DesktopWindow* w : {&preview, &settings, &information, &jobs}) {
    const std::string title = w == &preview ? "Preview" : w == &settings ? "Settings" : w == &jobs ? "Scan Jobs" : "Information";
    *w = WaitForWindow(title, 10, child);
  }
}

Quasset::~Quasset() {
  if (child.pid <= 0) return;
  if (Running()) kill(child.pid, SIGKILL);
  Finish(child);
}

std::string Quasset::Log() const { return ReadAll(log_); }

bool Quasset::Running() const { return xdesktop::Running(child); }

int Quasset::Quit() {
  // A click on the host bar's empty end gives the preview window the
  // keyboard.
  preview.Click(700, kHostBarRows / 2);
  Key("ctrl+q");
  for (int i = 0; i < 600 && Running(); ++i) Pause(100);
  if (Running()) {
    ADD_FAILURE() << "Quasset did not end";
    kill(child.pid, SIGKILL);
  }
  return Finish(child);
}

void Quasset::ChooseMenu(int title, int item) const {
  SInt16 barHeight = 0;
  GetThemeMenuBarHeight(&barHeight);
  const std::vector<Point2> titles = MenuTitles(preview, kHostBarRows, kHostBarRows + barHeight);
  ASSERT_GT(int(titles.size()), title) << "menu titles shown: " << titles.size();
  const int h = titles[std::size_t(title)].h;
  preview.Click(h + 2, kHostBarRows + barHeight / 2);
  Pause(400);
  preview.Click(h + 8, kHostBarRows + barHeight + kMenuDrop + (item - 1) * kMenuItemRows + kMenuItemRows / 2);
}

void Quasset::ChooseHostMenu(int title, int item) const {
  const std::vector<Point2> titles = MenuTitles(preview, 0, kHostBarRows);
  ASSERT_GT(int(titles.size()), title) << "host menu titles shown: " << titles.size();
  const int h = titles[std::size_t(title)].h;
  preview.Click(h + 2, kHostBarRows / 2);
  Pause(400);
  // The host's menus open with their first item just below the bar.
  preview.Click(h + 8, kHostBarRows + 1 + (item - 1) * kMenuItemRows + kMenuItemRows / 2);
}

void Quasset::PressJobButton(SInt16 id) const {
  const Point2 across = FrameworkLayouts().Control(id);
  // A synchronous move waits for the pointer to move: it must not be there
  // already when the same button is pressed twice.
  RunProgram({"xdotool", "mousemove", "0", "0"});
  jobs.Click(across.h, ContentSize(jobs).v - kJobButtonRise + 10);
  Pause(700);
}

DesktopWindow Quasset::Wait(const std::string& title, double seconds) const {
  const DesktopWindow w = WaitForWindow(title, seconds, child);
  if (w.Found()) Settle(w);
  return w;
}

bool Quasset::WaitGone(const std::string& title, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && Running()) {
    if (!WindowShows(title)) return true;
    Pause(100);
  }
  return !WindowShows(title);
}

void Settle(const DesktopWindow& w) {
  int tries = 60;
  while (tries-- > 0 && !Settled(w)) continue;
  // What it shows is drawn in the turn after it was placed.
  Pause(300);
}

void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void DoubleClick(const DesktopWindow& w, int h, int v) {
  RunProgram({"xdotool", "mousemove", "--window", w.id, "--sync", std::to_string(h), std::to_string(v), "click",
              "--repeat", "2", "--delay", "80", "1"});
}

void Type(const std::string& text) { RunProgram({"xdotool", "type", "--delay", "30", text}); }

void Key(const std::string& keys) { RunProgram({"xdotool", "key", keys}); }

void Retype(const std::string& text) {
  Key("ctrl+a");
  Type(text);
}

Point2 ContentSize(const DesktopWindow& w) {
  int x = 0, y = 0, width = 0, height = 0;
  if (!XClientRect(std::stoul(w.id), &x, &y, &width, &height)) return Point2{};
  return Point2{width, height};
}

}  // namespace xvfbscenario

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <Quasset>\n", argv[0]);
    return 2;
  }
  xvfbscenario::gQuassetProgram = argv[1];
  const pid_t wm = xdesktop::StartWindowManager();
  if (wm < 0) return 2;
  const int result = RUN_ALL_TESTS();
  xdesktop::StopWindowManager(wm);
  return result;
}
