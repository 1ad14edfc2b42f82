// SPDX-License-Identifier: GPL-3.0-or-later
// The shared steps of the real-window roads, and their program's main: the
// Quasset to run comes as the first argument, the window manager is started
// once for every road of the run.
#include "XvfbSession.h"

#include <simscanner/originals/Film.h>
#include <toolbox/Appearance.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>
#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>
#include <signal.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <thread>

namespace xvfbroad {

namespace {

using namespace xdesktop;

const char* gQuassetProgram = nullptr;
const auto gStarted = std::chrono::steady_clock::now();

// The calibration reminder's layout and its Later button; the preview
// window's buttons.
constexpr SInt16 kCalibrationAlert = 6300, kLaterItem = 5;
constexpr SInt16 kOverviewButton = 143, kScanButton = 148;
// The preview window's menu bar.
constexpr SInt16 kPreviewMenuBar = 16130;
// The scan-job window's buttons lie this far above its bottom edge.
constexpr int kJobButtonRise = 27;
// A menu opens this far below its title, in rows of this height.
constexpr int kMenuDrop = 4, kMenuItemRows = 16;
// Columns of a title's text further apart than this belong to two titles.
constexpr int kTitleGap = 6;
// The preview's status line lies this far above its bottom edge.
constexpr int kStatusLineRise = 8;
// The scan-job list's inset in its window.
constexpr int kJobListInset = 10;
// A job file holds the job's settings block from this byte; the block
// keeps the identifier of the job that owns it at its byte 80 and five
// (size, handle identifier) pairs of its external blocks from its byte 1904.
constexpr std::size_t kJobSettingsAt = 336, kJobOwner = 80, kJobBlockHandles = 1904 + 4;
constexpr int kJobBlocks = 5;

Rect ReadRect(const UInt8* p) {
  return Rect{be::GetS16(p), be::GetS16(p + 2), be::GetS16(p + 4), be::GetS16(p + 6)};
}

Point2 Centre(const Rect& r) { return Point2{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Whether the window's frame, title bar included, lies on the screen.
bool OnScreen(const DesktopWindow& w) {
  int x = 0, y = 0, width = 0, height = 0, screenWidth = 0, screenHeight = 0;
  if (!XScreenSize(&screenWidth, &screenHeight) || !XClientRect(std::stoul(w.Id()), &x, &y, &width, &height))
    return false;
  return y - w.TitleBar() >= 0 && x >= 0 && y + height <= screenHeight && x + width <= screenWidth;
}

// The window comes to lie on the screen once the window manager has framed
// and placed it.
void ExpectOnScreen(const DesktopWindow& w, const std::string& title) {
  EXPECT_TRUE(WaitFor([&] { return OnScreen(w); })) << title;
}

// Waits until the window manager has placed the window (its top left
// corner, title bar included, lies on the screen where it lay at the look
// before) and it is drawn (in the turn after it was placed); a failure when
// it is not within kHung seconds.
void Settle(const DesktopWindow& w) {
  Area last{-1, -1, -1, -1};
  const bool placed = WaitFor([&] {
    int x = 0, y = 0, width = 0, height = 0;
    if (!XClientRect(std::stoul(w.Id()), &x, &y, &width, &height)) return false;
    const Area now{x, y, x + width, y + height};
    const bool still = now.left == last.left && now.top == last.top && now.right == last.right &&
                       now.bottom == last.bottom;
    last = now;
    return still && y - w.TitleBar() >= 0 && x >= 0;
  });
  EXPECT_TRUE(placed && WaitFor([&] { return Drawn(w); })) << "window " << w.Id() << " not placed and drawn";
}

// A part of the screen as it shows now (read through the X server, only
// that part: a screenful costs many times more), pixels 0x00RRGGBB.
struct ScreenPart {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  // Reads the screen from (l, t) to (r, b), cut to the screen; false when
  // nothing of it can be read.
  bool Read(int l, int t, int r, int b) {
    left = l, top = t, width = r - l, height = b - t;
    return width > 0 && height > 0 && GrabXArea(&left, &top, &width, &height, &pixels);
  }
  bool Holds(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
  // A pixel by its place on the screen; 0 (black) off the part read.
  std::uint32_t At(int x, int y) const {
    return Holds(x, y) ? pixels[std::size_t(y - top) * std::size_t(width) + std::size_t(x - left)] : 0;
  }
};

bool DarkPixel(std::uint32_t p) { return ((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110; }

// The columns (first, last) of the titles in a menu bar across a window's
// rows from `top` to `bottom`, as the screen shows them: runs of columns
// holding dark text pixels.
std::vector<Point2> MenuTitles(const DesktopWindow& w, int top, int bottom) {
  std::vector<Point2> titles;
  int x = 0, y = 0, width = 0, height = 0;
  ScreenPart bar;
  if (!XClientRect(std::stoul(w.Id()), &x, &y, &width, &height) || !bar.Read(x, y + top, x + width, y + bottom))
    return titles;
  int last = -1000;
  for (int h = 0; h < width; ++h) {
    bool text = false;
    for (int v = top + 2; v < bottom - 2 && !text; ++v) text = bar.Holds(x + h, y + v) && DarkPixel(bar.At(x + h, y + v));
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

// The titles of a menu bar once at least `count` show (a bar covered a
// moment ago is drawn again in a later turn), or those shown after
// `seconds`.
std::vector<Point2> ShownTitles(const DesktopWindow& w, int top, int bottom, std::size_t count, double seconds) {
  std::vector<Point2> titles;
  WaitFor([&] { return (titles = MenuTitles(w, top, bottom)).size() >= count; }, seconds);
  return titles;
}

SInt16 PreviewBarHeight() {
  SInt16 barHeight = 0;
  GetThemeMenuBarHeight(&barHeight);
  return barHeight;
}

// Hands each pixel of the screen (0x00RRGGBB) from (left, top) to (right,
// bottom), row by row, to `visit` for as long as it answers true; false
// when the screen cannot be read.
template <typename Visit>
bool VisitScreen(int left, int top, int right, int bottom, Visit visit) {
  ScreenPart part;
  if (!part.Read(left, top, right, bottom)) return false;
  for (const std::uint32_t p : part.pixels)
    if (!visit(p)) break;
  return true;
}

// Hands each pixel's channels of the window's content from (left, top) to
// (right, bottom) to `visit`; false when the screen cannot be read.
template <typename Visit>
bool VisitContent(const DesktopWindow& w, int left, int top, int right, int bottom, Visit visit) {
  int x = 0, y = 0, width = 0, height = 0;
  return XClientRect(std::stoul(w.Id()), &x, &y, &width, &height) &&
         VisitScreen(x + left, y + top, x + right, y + bottom, [&](std::uint32_t p) {
           visit(unsigned((p >> 16) & 0xFF), unsigned((p >> 8) & 0xFF), unsigned(p & 0xFF));
           return true;
         });
}

// The dark pixels (each channel below 110) of a picture, row by row.
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> dark;
  bool At(int h, int v) const { return dark[std::size_t(v) * std::size_t(width) + std::size_t(h)]; }
};

// The ink of `text` drawn by the toolbox as `look`, cut to the box its
// dark pixels fill.
Ink DrawnInk(const std::string& text, TextLook look) {
  const Rect bounds{0, 0, 32, 800};
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr || !world) return {};
  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(world, nullptr);
  ForeColor(blackColor);
  const RGBColor ground{look.ground, look.ground, look.ground};
  RGBBackColor(&ground);
  EraseRect(&bounds);
  TextFont(systemFont);
  TextSize(SInt16(look.points));
  TextFace(look.bold ? bold : normal);
  MoveTo(4, 22);
  DrawText(text.data(), 0, SInt16(text.size()));
  SetGWorld(savedPort, savedDevice);
  PixMapHandle pm = GetGWorldPixMap(world);
  const long rowBytes = (**pm).rowBytes & 0x3FFF;
  int left = bounds.right, right = -1, top = bounds.bottom, bottom = -1;
  auto dark = [&](int h, int v) {
    const auto* p = reinterpret_cast<const UInt8*>((**pm).baseAddr) + v * rowBytes + h * 4;
    return p[1] < 110 && p[2] < 110 && p[3] < 110;
  };
  for (int v = 0; v < bounds.bottom; ++v)
    for (int h = 0; h < bounds.right; ++h)
      if (dark(h, v)) {
        left = std::min(left, h), right = std::max(right, h);
        top = std::min(top, v), bottom = std::max(bottom, v);
      }
  Ink ink;
  if (right >= left) {
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    for (int v = top; v <= bottom; ++v)
      for (int h = left; h <= right; ++h) ink.dark.push_back(dark(h, v));
  }
  DisposeGWorld(world);
  return ink;
}

// The preview's rulers in its content (the menu bar's rows not counted), as
// its layout places them: both start at the image's top left corner, the
// horizontal one above the image, the vertical one left of it, each as
// broad as this; they end short of the content's right and bottom edges
// by the scroll bars and the lower bar.
constexpr Point2 kRulerStart{24, 70}, kRulerEnd{16, 36};
constexpr int kRulerBreadth = 16;
// Room for a main tick's label beside it.
constexpr int kRulerLabel = 20;

// The places along a ruler (from `from` to `to`) of its main ticks: lines
// across its whole breadth, where `dark(at, k)` tells whether the pixel k
// across it at `at` is dark. Finer ticks are shorter; a label stands
// beside its tick, and where a finer tick meets it the place is passed over.
std::vector<int> MainTicks(int from, int to, int breadth, const std::function<bool(int, int)>& dark) {
  std::vector<int> ticks;
  for (int at = from; at < to; ++at) {
    bool whole = true;
    for (int k = 1; k < breadth - 1 && whole; ++k) whole = dark(at, k);
    if (whole && (ticks.empty() || at - ticks.back() > kRulerLabel)) ticks.push_back(at);
  }
  return ticks;
}

}  // namespace

Point2 Ruled::At(double h, double v) const {
  return Point2{left + int(std::lround(h * dpi)), top + int(std::lround(v * dpi))};
}

Area Ruled::Over(const InchArea& a) const {
  const Point2 from = At(a.left, a.top), to = At(a.right, a.bottom);
  return Area{from.h, from.v, to.h, to.v};
}

Layouts::Layouts(const std::string& path) {
  file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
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

int Layouts::MenuRow(int title, int item) const {
  const SInt16 saved = CurResFile();
  UseResFile(file_);
  Handle bar = Get1Resource(FourCC("MBAR"), kPreviewMenuBar);
  Handle menu = nullptr;
  if (bar && GetHandleSize(bar) >= 2 * (title + 2))
    menu = Get1Resource(FourCC("MENU"), be::GetS16(reinterpret_cast<const UInt8*>(*bar) + 2 * (title + 1)));
  UseResFile(saved);
  if (!menu) {
    ADD_FAILURE() << "menu " << title << " of the preview's menu bar";
    return item - 1;
  }
  // ID, width, height, definition and filler (10 bytes), enable flags,
  // title; then each item's text and four bytes. A separator right after
  // another takes no row. Items the window adds at run time come before
  // the resource's separators and leave them as they are.
  const auto* p = reinterpret_cast<const UInt8*>(*menu);
  const long size = GetHandleSize(menu);
  long at = 14;
  if (at < size) at += 1 + p[at];
  int row = 0;
  bool separator = false;
  for (int i = 1; i < item; ++i) {
    const bool isSeparator = at < size && p[at] == 1 && p[at + 1] == '-';
    if (!(isSeparator && separator)) ++row;
    separator = isSeparator;
    if (at < size && p[at] != 0) at += 1 + p[at] + 4;
  }
  return row;
}

Shares ContentShares(const DesktopWindow& w, int left, int top, int right, int bottom, unsigned darkBelow) {
  long dark = 0, light = 0, all = 0;
  const bool read = VisitContent(w, left, top, right, bottom, [&](unsigned r, unsigned g, unsigned b) {
    ++all;
    if (r < darkBelow && g < darkBelow && b < darkBelow) ++dark;
    if (r > 200 && g > 200 && b > 200) ++light;
  });
  if (!read || !all) return Shares{};
  return Shares{double(dark) / double(all), double(light) / double(all)};
}

double ContentMean(const DesktopWindow& w, int left, int top, int right, int bottom) {
  double sum = 0;
  long count = 0;
  const bool read = VisitContent(w, left, top, right, bottom, [&](unsigned r, unsigned g, unsigned b) {
    sum += double(r) + double(g) + double(b);
    count += 3;
  });
  return read && count ? sum / double(count) : -1;
}

int ContentColours(const DesktopWindow& w, int left, int top, int right, int bottom) {
  std::set<std::uint32_t> colours;
  const bool read = VisitContent(w, left, top, right, bottom, [&](unsigned r, unsigned g, unsigned b) {
    colours.insert(r << 16 | g << 8 | b);
  });
  return read ? int(colours.size()) : -1;
}

std::vector<std::uint8_t> ContentPixels(const DesktopWindow& w, int left, int top, int right, int bottom) {
  std::vector<std::uint8_t> pixels;
  const bool read = VisitContent(w, left, top, right, bottom, [&](unsigned r, unsigned g, unsigned b) {
    pixels.insert(pixels.end(), {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
  });
  return read ? pixels : std::vector<std::uint8_t>{};
}

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void Key(const std::string& keys) { RunProgram({"xdotool", "key", keys}); }
void Type(const std::string& text) { RunProgram({"xdotool", "type", "--delay", "30", text}); }

void Retype(const std::string& text) {
  Key("ctrl+a");
  Type(text);
}

void ExpectKeyboard(const DesktopWindow& w) {
  EXPECT_TRUE(WaitFor([&] { return XFocusWindow() == std::stoul(w.Id()); }))
      << "window " << w.Id() << " does not have the keyboard: " << XFocusWindow();
}

void Activate(const DesktopWindow& w) {
  w.Click(5, 5);
  ExpectKeyboard(w);
}

void ActivateByTitle(const DesktopWindow& w) {
  w.Click(ContentSize(w).h / 2, -int(w.TitleBar() / 2));
  ExpectKeyboard(w);
}

bool MenuOpen() {
  int x = 0, y = 0, width = 0, height = 0;
  return XMenuRect(&x, &y, &width, &height);
}

std::vector<std::uint8_t> MenuShown() {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<std::uint8_t> shown;
  if (XMenuRect(&x, &y, &width, &height))
    VisitScreen(x, y, x + width, y + height, [&](std::uint32_t p) {
      shown.insert(shown.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
      return true;
    });
  return shown;
}

void ExpectMenuOpen() { EXPECT_TRUE(WaitFor(MenuOpen)) << "no menu opened"; }

void ExpectMenuClosed() { EXPECT_TRUE(WaitFor([] { return !MenuOpen(); })) << "the menu stayed open"; }

bool Drawn(const DesktopWindow& w) {
  constexpr int kColours = 3;
  int x = 0, y = 0, width = 0, height = 0;
  std::uint32_t seen[kColours] = {};
  int colours = 0;
  if (!XClientRect(std::stoul(w.Id()), &x, &y, &width, &height)) return false;
  VisitScreen(x, y, x + width, y + height, [&](std::uint32_t p) {
    if (std::find(seen, seen + colours, p) == seen + colours) seen[colours++] = p;
    return colours < kColours;
  });
  return colours == kColours;
}

void TypeInto(const DesktopWindow& w, Point2 field, const std::string& text) {
  w.Click(field.h, field.v);
  Retype(text);
  Key("Tab");
}

void DoubleClick(const DesktopWindow& w, int h, int v) {
  RunProgram({"xdotool", "mousemove", "--window", w.Id(), "--sync", std::to_string(h), std::to_string(v), "click",
              "--repeat", "2", "--delay", "80", "1"});
}

std::vector<std::string> ShowingIds(const std::string& title) {
  Child search = Start({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, environ);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(search.out, buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
  Finish(search);
  std::istringstream lines(out);
  std::vector<std::string> ids;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) ids.push_back(line);
  std::sort(ids.begin(), ids.end());
  return ids;
}

int Showing(const std::string& title) { return int(ShowingIds(title).size()); }

bool WaitUntilGone(const std::string& title, double seconds) {
  return WaitFor([&] { return !WindowShows(title); }, seconds);
}

Point2 ContentSize(const DesktopWindow& w) {
  int x = 0, y = 0, width = 0, height = 0;
  if (!XClientRect(std::stoul(w.Id()), &x, &y, &width, &height)) return Point2{};
  return Point2{width, height};
}

// The scan-job list's first columns: the job's number and its type.
constexpr int kNumberAndType = 150;

bool RowShows(const DesktopWindow& jobs, int row) {
  constexpr int kHalfHeight = 5;
  const Point2 at = JobRow(row);
  return ContentColours(jobs, kJobListInset + 4, at.v - kHalfHeight, kJobListInset + kNumberAndType, at.v + kHalfHeight) > 2;
}

double AccentShare(const DesktopWindow& w, int left, int top, int right, int bottom) {
  const std::vector<std::uint8_t> p = ContentPixels(w, left, top, right, bottom);
  std::size_t accent = 0;
  for (std::size_t i = 0; i + 2 < p.size(); i += 3) accent += p[i] < 90 && p[i + 2] > 180;
  return p.empty() ? 0 : double(accent) / double(p.size() / 3);
}

double SelectedShare(const DesktopWindow& jobs, int row) {
  const Point2 at = JobRow(row);
  return AccentShare(jobs, kJobListInset + 4, at.v - 8, kJobListInset + kNumberAndType, at.v + 8);
}

bool MarkShows(const DesktopWindow& jobs, int row) {
  // The mark column lies right of the number column; a job marked shows a
  // ticked box there, filled in the selection's colour, where an unmarked
  // one's box is white. Its top left quarter lies clear of the tick.
  constexpr int kBoxMiddle = kJobListInset + 1 + 42 + 33 / 2;
  const Point2 at = JobRow(row);
  return AccentShare(jobs, kBoxMiddle - 5, at.v - 4, kBoxMiddle - 1, at.v - 1) > 0.5;
}

Area WholeWindow(const DesktopWindow& w) {
  int x = 0, y = 0, width = 0, height = 0;
  long frame[4] = {};  // left, right, top, bottom
  if (!XClientRect(std::stoul(w.Id()), &x, &y, &width, &height)) return Area{};
  XFrameExtents(std::stoul(w.Id()), frame);
  return Area{x - int(frame[0]), y - int(frame[2]), x + width + int(frame[1]), y + height + int(frame[3])};
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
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

Home::Home(const char* original) {
  std::string folder = (std::filesystem::temp_directory_path() / "quasset-xvfb-XXXXXX").string();
  if (!mkdtemp(folder.data())) return;
  path = folder;
  std::filesystem::create_directories(Documents());
  unsetenv("SUITE_HOME");
  folders_.emplace(path);
  setenv("SUITE_USB", "simulated", 1);
  setenv("SUITE_SIM_ORIGINAL", original, 1);
}

Home::~Home() {
  folders_.reset();
  if (!path.empty()) std::filesystem::remove_all(path);
}

Session::Session(const char* original, const char* prefix) : home_(original), prefix_(prefix) {
  log_ = home_.path + "/quasset.log";
}

bool Session::Running() const { return xdesktop::Running(quasset_); }

void Session::Send(int signal) const {
  if (Running()) kill(quasset_.pid, signal);
}

bool Session::Start() { return Launch() && PutOffCalibration(kHung) && AfterReminder(); }

bool Session::Launch() {
  EXPECT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  EXPECT_FALSE(home_.path.empty());
  if (!layouts_.Open() || home_.path.empty() || !gQuassetProgram) return false;
  quasset_ = StartOnDesktop({gQuassetProgram}, log_);
  EXPECT_GT(quasset_.pid, 0);
  return quasset_.pid > 0;
}

bool Session::AfterReminder() {
  if (!FindWindows()) return false;
  Picture("windows");
  return true;
}

bool Session::Restart() {
  EXPECT_FALSE(Running());
  quasset_ = StartOnDesktop({gQuassetProgram}, log_);
  EXPECT_GT(quasset_.pid, 0);
  if (!FindWindows()) return false;
  Picture("windows-again");
  return true;
}

bool Session::FindWindows() {
  const std::pair<const char*, DesktopWindow*> windows[] = {
      {"Preview", &preview_}, {"Settings", &settings_}, {"Information", &information_}, {"Scan Jobs", &jobs_}};
  for (const auto& [title, w] : windows) {
    *w = Window(title);
    if (!w->Found()) return false;
  }
  // The windows are drawn once the preview's menu bar shows its titles.
  ShownTitles(preview_, kMenuBarRows, kMenuBarRows + PreviewBarHeight(), 4, kHung);
  // The windows made while the suite started may have been made anew.
  for (const auto& [title, w] : windows) {
    *w = Window(title);
    if (!w->Found()) return false;
    ExpectOnScreen(*w, title);
  }
  return true;
}

bool Session::PutOffCalibration(double seconds) {
  const DesktopWindow reminder = Window("Calibration", seconds);
  if (!reminder.Found()) return false;
  PressLater(reminder);
  return true;
}

void Session::PressLater(const DesktopWindow& reminder) const {
  const Point2 later = layouts_.Item(kCalibrationAlert, kLaterItem);
  reminder.Click(later.h, later.v);
}

void Session::Picture(const char* what) {
  const std::string name = prefix_ + "-" + std::to_string(++step_) + "-" + what;
  // When each step was reached, for the scenario's time.
  std::fprintf(stderr, "%s at %.1f s\n", name.c_str(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - gStarted).count());
  EXPECT_TRUE(SaveXScreen(TBUITestPicturePath(name.c_str()))) << name;
}

DesktopWindow Session::Window(const std::string& title, double seconds) const {
  const DesktopWindow w = WaitForWindow(title, seconds, quasset_);
  EXPECT_TRUE(w.Found()) << title << "\n" << Said();
  if (w.Found()) Settle(w);
  return w;
}

bool Session::Overview(InchArea shown, double seconds) {
  const Point2 overview = layouts_.Control(kOverviewButton);
  preview_.Click(overview.h, overview.v + kMenuBarRows);
  if (!ShowsOverview(shown, seconds)) {
    const Ruled rulers = Rulers();
    Picture("no-overview");
    ADD_FAILURE() << "no overview (the rulers read " << rulers.dpi << " pixels an inch from " << rulers.left << ","
                  << rulers.top << ")\n"
                  << Said();
    return false;
  }
  Picture("overview");
  return true;
}

bool Session::ShowsOverview(InchArea shown, double seconds, unsigned darkBelow) const {
  bool shows = false;
  WaitFor([&] {
    const Ruled rulers = Rulers();
    if (rulers.dpi > 0) {
      const Area at = rulers.Over(shown);
      const Shares shares =
          ContentShares(preview_, at.left, at.top + kMenuBarRows, at.right, at.bottom + kMenuBarRows, darkBelow);
      shows = shares.dark > 0.05 && shares.light > 0.2;
    }
    return shows || !Running();
  }, seconds);
  return shows;
}

Ruled Session::Rulers() const {
  int x = 0, y = 0, width = 0, height = 0;
  ScreenPart content;
  if (!XClientRect(std::stoul(preview_.Id()), &x, &y, &width, &height) || !content.Read(x, y, x + width, y + height))
    return Ruled{};
  // A pixel of the content (the menu bar's rows not counted) drawn dark.
  const auto dark = [&](int h, int v) {
    const int sx = x + h, sy = y + kMenuBarRows + v;
    return content.Holds(sx, sy) && DarkPixel(content.At(sx, sy));
  };
  const int contentHeight = height - kMenuBarRows;
  const std::vector<int> across = MainTicks(kRulerStart.h, width - kRulerEnd.h, kRulerBreadth,
                                            [&](int at, int k) { return dark(at, kRulerStart.v - kRulerBreadth + k); });
  const std::vector<int> down = MainTicks(kRulerStart.v, contentHeight - kRulerEnd.v, kRulerBreadth,
                                          [&](int at, int k) { return dark(kRulerStart.h - kRulerBreadth + k, at); });
  if (across.size() < 3 || down.empty()) return Ruled{};
  return Ruled{double(across.back() - across.front()) / double(across.size() - 1), across.front(), down.front()};
}

int AntsAlong(const DesktopWindow& preview, const Area& a) {
  int x = 0, y = 0, cw = 0, ch = 0;
  ScreenPart rows;
  if (!XClientRect(std::stoul(preview.Id()), &x, &y, &cw, &ch) ||
      !rows.Read(x + a.left, y + a.top + kMenuBarRows - 2, x + a.right, y + a.top + kMenuBarRows + 3))
    return -1;
  const auto level = [&](int h, int v) {
    const std::uint32_t p = rows.At(x + h, y + v);
    return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
  };
  int most = 0;
  for (int v = a.top + kMenuBarRows - 2; v <= a.top + kMenuBarRows + 2; ++v) {
    int changes = 0;
    bool dark = level(a.left + 4, v) < 3 * 100;
    for (int h = a.left + 5; h < a.right - 4; ++h) {
      const int l = level(h, v);
      if ((dark && l > 3 * 160) || (!dark && l < 3 * 100)) {
        dark = !dark;
        ++changes;
      }
    }
    most = std::max(most, changes);
  }
  return most;
}

void Session::DrawFrame(int fromH, int fromV, int toH, int toV) {
  const Area drawn{fromH, fromV, toH, toV};
  const int before = AntsAlong(preview_, drawn);
  preview_.Drag(fromH, fromV + kMenuBarRows, toH, toV + kMenuBarRows);
  // A frame's marching ants change between dark and light every four
  // pixels: half as many changes more show that one runs there.
  EXPECT_TRUE(WaitFor([&] { return AntsAlong(preview_, drawn) > before + (toH - fromH) / 8; }))
      << "no frame shows where one was drawn";
  Picture("frame");
}

std::string Session::Scan(const char* name, const char* extension, bool lampJustLit) {
  const Point2 scan = layouts_.Control(kScanButton);
  preview_.Click(scan.h, scan.v + kMenuBarRows);
  const DesktopWindow save = Window("Save scanned images as", 60);
  if (!save.Found()) return {};
  Picture("save-dialog");
  // The name field has the keyboard with its base name selected.
  Type(name);
  Key("Return");

  // The windows go while the scan runs and come back when it is done; a
  // warm lamp asks for no warm-up wait between.
  bool warmUpAsked = false, gone = false;
  WaitFor([&] {
    if (WindowShows("Scanner Warm-Up")) {
      warmUpAsked = true;
      Key("Return");  // Ignore
    }
    const bool shows = WindowShows("Preview");
    if (!shows) gone = true;
    return (gone && shows) || !Running();
  }, 300);
  if (!lampJustLit) EXPECT_FALSE(warmUpAsked);
  if (!gone || !WindowShows("Preview") || !FindWindows()) {
    ADD_FAILURE() << "the scan did not end\n" << Said();
    return {};
  }
  return home_.Documents() + "/" + name + extension;
}

bool Session::WindowsBack() {
  WaitFor([this] { return !Running() || WindowShows("Preview"); });
  if (!WindowShows("Preview") || !FindWindows()) {
    ADD_FAILURE() << "the windows did not come back\n" << Said();
    return false;
  }
  return true;
}

bool Session::OpenSettingsOut() const {
  // In front or not, the window opens out at the first click on its button.
  settings_.Click(kSettingsExpandButton.h, kSettingsExpandButton.v);
  constexpr int kMargin = 12;
  const int top = SettingsToolButton(0).v - kMargin, bottom = SettingsToolButton(kSettingsToolRows - 1).v + kMargin;
  // Below a window that has not grown the screen shows something else.
  if (WaitFor([&] { return ContentSize(settings_).v >= bottom && ContentShares(settings_, 10, top, 240, bottom).dark > 0.02; }))
    return true;
  ADD_FAILURE() << "the settings window's tool rows do not show\n" << Said();
  return false;
}

void Session::ChooseMenu(int title, int item) const {
  const int barHeight = PreviewBarHeight();
  const std::vector<Point2> titles =
      ShownTitles(preview_, kMenuBarRows, kMenuBarRows + barHeight, std::size_t(title) + 1, kHung);
  ASSERT_GT(int(titles.size()), title) << "menu titles shown: " << titles.size();
  const int h = titles[std::size_t(title)].h;
  preview_.Click(h + 2, kMenuBarRows + barHeight / 2);
  ExpectMenuOpen();
  preview_.Click(h + 8, kMenuBarRows + barHeight + kMenuDrop + layouts_.MenuRow(title, item) * kMenuItemRows +
                           kMenuItemRows / 2);
}

int Session::OpenHostMenu(int title) {
  const std::vector<Point2> titles = ShownTitles(preview_, 0, kMenuBarRows, std::size_t(title) + 1, kHung);
  EXPECT_GT(int(titles.size()), title) << "host menu titles shown: " << titles.size();
  if (int(titles.size()) <= title) return -1;
  const int h = titles[std::size_t(title)].h;
  preview_.Click(h + 2, kMenuBarRows / 2);
  ExpectMenuOpen();
  return h;
}

void Session::ChooseHostMenu(int title, int item, const char* picture) {
  const int h = OpenHostMenu(title);
  if (h < 0) return;
  if (picture) Picture(picture);
  // The host's menus open with their first item just below the bar.
  preview_.Click(h + 8, kMenuBarRows + 1 + (item - 1) * kMenuItemRows + kMenuItemRows / 2);
}

Point2 JobRow(int row) {
  // The list's inset in the window, the height of its header and of a row,
  // and the middle of the name column.
  constexpr int kHeaderRows = 17, kRowHeight = 30, kNameColumn = 349;
  return Point2{kNameColumn, kJobListInset + 1 + kHeaderRows + (row - 1) * kRowHeight + kRowHeight / 2};
}

void Session::PressJobButton(SInt16 id) const {
  const Point2 across = layouts_.Control(id);
  // A synchronous move waits for the pointer to move: it must not be there
  // already when the same button is pressed twice.
  RunProgram({"xdotool", "mousemove", "0", "0"});
  jobs_.Click(across.h, ContentSize(jobs_).v - kJobButtonRise + 10);
}

bool Session::ScanAndQuit(const char* name, InchArea shown, xvfbroad::Picture* picture, bool lampJustLit,
                          unsigned darkBelow) {
  const std::string file = Scan(name, ".tif", lampJustLit);
  if (file.empty()) return false;
  EXPECT_TRUE(ShowsOverview(shown, kHung, darkBelow)) << Said();
  Picture("back");
  const bool read = ReadTiff(file, picture);
  EXPECT_TRUE(read) << Said();
  Quit();
  if (!read) return false;
  EXPECT_EQ(picture->samples, 3);
  EXPECT_GT(picture->dpi, 0);
  return picture->samples == 3 && picture->dpi > 0;
}

bool Session::KeyboardSettled() const {
  // Resting anywhere will do, even on no window: a dialog just closed may
  // leave the keyboard where the session does not look, and whether the
  // chord then reaches Quasset is what the quit itself checks.
  constexpr int kRestingPolls = 5;
  unsigned long last = ~0ul;
  int resting = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHung);
  while (std::chrono::steady_clock::now() < end) {
    const unsigned long focus = XFocusWindow();
    resting = focus == last ? resting + 1 : 0;
    if (resting >= kRestingPolls) return true;
    last = focus;
    Pause(0.1);  // the next look: the keyboard's rest is five looks alike
  }
  return false;
}

void Session::Quit() {
  // A click on the preview's status line, which does nothing there, makes
  // the preview the active window, whose handlers take Control-Q. The
  // window manager gives the preview the keyboard and hands it on to the
  // scan-job window it keeps in front of it; a chord typed while the
  // keyboard moves loses its Control (the display lets go of the keys held
  // when the keyboard leaves a window, and the chord is over before the
  // next window has it), so the keys wait until the keyboard rests.
  const Point2 size = ContentSize(preview_);
  preview_.Click(size.h * 3 / 4, size.v - kStatusLineRise);
  EXPECT_TRUE(KeyboardSettled()) << "the keyboard never came to rest";
  Key("ctrl+q");
  if (!Ended(quasset_, "quit-failed")) {
    ADD_FAILURE() << "Quasset did not end on Control-Q";
    kill(quasset_.pid, SIGKILL);
  }
  const int status = Finish(quasset_);
  const std::string said = Said();
  EXPECT_EQ(status, 0) << said;
  EXPECT_EQ(said.find("X Error"), std::string::npos) << said;
}

bool Session::Ended(const xdesktop::Child& run, const char* picture) {
  const auto start = std::chrono::steady_clock::now();
  if (!WaitFor([&] { return !xdesktop::Running(run); })) {
    Picture(picture);
    return false;
  }
  // How near the ceiling a busy machine came.
  std::fprintf(stderr, "Quasset ended %.1f s into the wait for its end\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return true;
}

int Session::StartBeside(std::string* said) {
  const std::string log = home_.path + "/beside.log";
  xdesktop::Child beside = StartOnDesktop({gQuassetProgram}, log);
  EXPECT_GT(beside.pid, 0);
  const bool ended = Ended(beside, "beside-still-running");
  if (!ended) {
    ADD_FAILURE() << "the second Quasset did not end";
    kill(beside.pid, SIGKILL);
  }
  const int status = Finish(beside);
  *said = ReadAll(log);
  return ended ? status : -1;
}

int Session::End() {
  if (!Ended(quasset_, "end-failed")) {
    ADD_FAILURE() << "Quasset did not end";
    kill(quasset_.pid, SIGKILL);
    Finish(quasset_);
    return -1;
  }
  const int status = Finish(quasset_);
  EXPECT_EQ(Said().find("X Error"), std::string::npos) << Said();
  return status;
}

double Picture::Mean(UInt32 x0, UInt32 y0, UInt32 x1, UInt32 y1, UInt16 sample) const {
  double sum = 0;
  long n = 0;
  for (UInt32 y = y0; y < std::min(y1, height); ++y)
    for (UInt32 x = x0; x < std::min(x1, width); ++x, ++n) sum += At(x, y, sample);
  return n ? sum / double(n) : 0;
}

bool ReadTiff(const std::string& path, Picture* picture) {
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) {
    ADD_FAILURE() << "no TIFF " << path;
    return false;
  }
  Picture& p = *picture;
  float xres = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &p.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &p.height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &p.samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &p.bits);
  if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xres)) p.dpi = xres;
  bool good = p.width > 0 && p.height > 0 && p.samples > 0 && (p.bits == 8 || p.bits == 16);
  EXPECT_TRUE(good) << p.width << " x " << p.height << ", " << p.samples << " samples of " << p.bits << " bits";
  if (good) {
    std::vector<UInt8> row(std::size_t(TIFFScanlineSize(tiff)));
    p.values.resize(std::size_t(p.width) * p.height * p.samples);
    const std::size_t perRow = std::size_t(p.width) * p.samples;
    for (UInt32 y = 0; y < p.height && good; ++y) {
      good = TIFFReadScanline(tiff, row.data(), y, 0) == 1;
      float* out = p.values.data() + y * perRow;
      for (std::size_t i = 0; i < perRow && good; ++i) {
        // Deeper samples come in the machine's order once read.
        std::uint16_t deep = 0;
        if (p.bits == 16) std::memcpy(&deep, row.data() + 2 * i, 2);
        out[i] = p.bits == 8 ? float(row[i]) / 255.0f : float(deep) / 65535.0f;
      }
    }
    EXPECT_TRUE(good) << "a row could not be read";
  }
  TIFFClose(tiff);
  return good;
}

namespace {

// Luminance of a picture, averaged over cells of `cell` by `cell` pixels.
std::vector<float> Coarse(const std::vector<float>& values, int width, int height, int cell, int* outWidth,
                          int* outHeight) {
  const int w = width / cell, h = height / cell;
  std::vector<float> out(std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int j = 0; j < cell; ++j)
        for (int i = 0; i < cell; ++i) sum += values[std::size_t(y * cell + j) * std::size_t(width) + std::size_t(x * cell + i)];
      out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = float(sum / (cell * cell));
    }
  *outWidth = w;
  *outHeight = h;
  return out;
}

// The correlation of the picture (w by h) with the reference at (x, y),
// over every `stride`th pixel each way.
double Correlation(const std::vector<float>& pic, int w, int h, const std::vector<float>& ref, int refWidth, int x, int y,
                   int stride) {
  double sp = 0, sr = 0, spp = 0, srr = 0, spr = 0;
  long n = 0;
  // Through plain pointers: this code is unoptimised, and a placement
  // takes millions of these products.
  for (int j = 0; j < h; j += stride) {
    const float* picRow = pic.data() + std::size_t(j) * std::size_t(w);
    const float* refRow = ref.data() + std::size_t(y + j) * std::size_t(refWidth) + std::size_t(x);
    for (int i = 0; i < w; i += stride, ++n) {
      const double p = picRow[i];
      const double r = refRow[i];
      sp += p, sr += r, spp += p * p, srr += r * r, spr += p * r;
    }
  }
  if (n < 2) return -1;
  const double cov = spr - sp * sr / double(n), vp = spp - sp * sp / double(n), vr = srr - sr * sr / double(n);
  return vp > 0 && vr > 0 ? cov / std::sqrt(vp * vr) : -1;
}

// Whether the screen from (left, top), `width` by `height` pixels of the
// content of the window with X identifier `windowId`, shows `text` on one
// line as `look` draws it, dark on a light ground, glyph for glyph.
bool ShowsTextAt(const std::string& windowId, int left, int top, int width, int height, const std::string& text,
                 TextLook look) {
  const Ink glyphs = DrawnInk(text, look);
  int x = 0, y = 0, contentWidth = 0, contentHeight = 0;
  ScreenPart part;
  if (glyphs.dark.empty() || !XClientRect(std::stoul(windowId), &x, &y, &contentWidth, &contentHeight) ||
      !part.Read(x + left, y + top, x + std::min(left + width, contentWidth), y + std::min(top + height, contentHeight)))
    return false;
  Ink shown;
  shown.width = part.width;
  shown.height = part.height;
  if (shown.width < glyphs.width || shown.height < glyphs.height) return false;
  for (const std::uint32_t p : part.pixels) shown.dark.push_back(DarkPixel(p));
  // A few edge pixels may fall the other side of the threshold on another
  // ground; another text differs in many.
  const long inked = std::count(glyphs.dark.begin(), glyphs.dark.end(), true);
  const long allowed = std::max(2L, inked / 50);
  for (int row = 0; row + glyphs.height <= shown.height; ++row)
    for (int column = 0; column + glyphs.width <= shown.width; ++column) {
      long differ = 0;
      for (int v = 0; v < glyphs.height && differ <= allowed; ++v)
        for (int h = 0; h < glyphs.width && differ <= allowed; ++h)
          differ += glyphs.At(h, v) != shown.At(column + h, row + v);
      if (differ <= allowed) return true;
    }
  return false;
}

}  // namespace

bool ShowsText(const std::string& windowId, const std::string& text, TextLook look) {
  return ShowsTextAt(windowId, 0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), text, look);
}

bool ShowsTextIn(const DesktopWindow& w, const Area& a, const std::string& text, TextLook look) {
  return ShowsTextAt(w.Id(), a.left, a.top, a.right - a.left, a.bottom - a.top, text, look);
}

Placement Place(const Picture& picture, const std::vector<float>& reference, int referenceWidth) {
  const int width = int(picture.width), height = int(picture.height);
  const int refHeight = referenceWidth ? int(reference.size()) / referenceWidth : 0;
  const bool grey = picture.samples == 1;
  if (width > referenceWidth || height > refHeight || (!grey && picture.samples < 3)) return Placement{};
  std::vector<float> luma(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      luma[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
          grey ? picture.At(UInt32(x), UInt32(y), 0)
               : 0.25f * picture.At(UInt32(x), UInt32(y), 0) + 0.5f * picture.At(UInt32(x), UInt32(y), 1) +
                     0.25f * picture.At(UInt32(x), UInt32(y), 2);
  // Every place on cells of eight pixels, then the best one to the pixel.
  constexpr int kCell = 8;
  int cw = 0, ch = 0, rw = 0, rh = 0;
  const std::vector<float> pic = Coarse(luma, width, height, kCell, &cw, &ch);
  const std::vector<float> ref = Coarse(reference, referenceWidth, refHeight, kCell, &rw, &rh);
  Placement best;
  for (int y = 0; y + ch <= rh; ++y)
    for (int x = 0; x + cw <= rw; ++x)
      if (const double c = Correlation(pic, cw, ch, ref, rw, x, y, 1); c > best.correlation) best = {x, y, c};
  const int cx = best.x * kCell, cy = best.y * kCell;
  best.correlation = -1;
  for (int y = std::max(0, cy - kCell); y <= std::min(refHeight - height, cy + kCell); ++y)
    for (int x = std::max(0, cx - kCell); x <= std::min(referenceWidth - width, cx + kCell); ++x)
      if (const double c = Correlation(luma, width, height, reference, referenceWidth, x, y, 3); c > best.correlation)
        best = {x, y, c};
  return best;
}

void ActivateFromTheRight(const xdesktop::DesktopWindow& w) {
  w.Click(ContentSize(w).h - 5, 5);
  ExpectKeyboard(w);
}

bool Highlighted(const xdesktop::DesktopWindow& w, Point2 at) {
  constexpr int kHalfWidth = 20, kHalfHeight = 2;
  return AccentShare(w, at.h - kHalfWidth, at.v - kHalfHeight, at.h + kHalfWidth, at.v + kHalfHeight + 1) > 0.5;
}

void ChooseLooking(Session& session, const xdesktop::DesktopWindow& w, Point2 from, Point2 to, const char* what) {
  using xdesktop::RunProgram;
  const auto move = [&](Point2 at) {
    RunProgram({"xdotool", "mousemove", "--window", w.Id(), "--sync", std::to_string(at.h), std::to_string(at.v)});
  };
  move(from);
  Pause(0.2);  // a hand: the pointer rests before the press
  RunProgram({"xdotool", "mousedown", "1"});
  ExpectMenuOpen();
  session.Picture((std::string(what) + "-open").c_str());
  for (int i = 1; i <= 4; ++i) {
    move(Point2{from.h + (to.h - from.h) * i / 4, from.v + (to.v - from.v) * i / 4});
    Pause(0.2);  // a hand's pace down the menu
  }
  EXPECT_TRUE(WaitFor([&] { return Highlighted(w, to); })) << what << ": the item under the pointer is not highlighted";
  session.Picture((std::string(what) + "-at").c_str());
  RunProgram({"xdotool", "mouseup", "1"});
  ExpectMenuClosed();
  session.Picture((std::string(what) + "-chosen").c_str());
}

std::vector<std::uint8_t> ShownAround(const DesktopWindow& w, Point2 middle, int halfWidth, int halfHeight) {
  return ContentPixels(w, middle.h - halfWidth, middle.v - halfHeight, middle.h + halfWidth, middle.v + halfHeight);
}

Area FilmTypeArea(const Session& session) {
  constexpr int kTextLeft = 98, kTextRight = 75, kHalfHeight = 8;
  const Point2 popup = session.Layout().Control(kFilmTypePopup);
  return Area{popup.h - kTextLeft, popup.v - kHalfHeight, popup.h + kTextRight, popup.v + kHalfHeight};
}

std::vector<std::uint8_t> SettingsField(const Session& session, SInt16 field) {
  return ShownAround(session.Settings(), session.Layout().Control(field), 22, 5);
}

bool ShowsWholeToolBar(Session& session) {
  constexpr int kMaterialHalfWidth = 50;
  return ContentSize(session.Preview()).h >= session.Layout().Control(kMaterialButton).h + kMaterialHalfWidth;
}

xdesktop::DesktopWindow NegativeFilmChosen(Session& session) {
  constexpr int kNegativeFilmItem = 3;
  const Point2 material = session.Layout().Control(kMaterialButton);
  const int menuTop = material.v + kMenuBarRows + 10;
  ChooseLooking(session, session.Preview(), Point2{material.h, material.v + kMenuBarRows},
                Point2{material.h - 10, menuTop + kMenuItemHeight * (kNegativeFilmItem - 1) + kMenuItemHeight / 2},
                "material");
  const xdesktop::DesktopWindow negative = session.Window("Negative Scan Settings");
  if (!negative.Found()) {
    ADD_FAILURE() << "the material stayed as it was";
    return negative;
  }
  session.Picture("negative-film");
  return negative;
}

xdesktop::DesktopWindow NegativeFilmPreviewed(Session& session) {
  const xdesktop::DesktopWindow negative = NegativeFilmChosen(session);
  if (!negative.Found()) return negative;

  // The holder: dark around the strips, the film lighter. The glass is
  // black before the overview: it is done when the lower strip's window
  // shows (it comes last).
  if (!session.Overview(kHolderShown)) return xdesktop::DesktopWindow();
  const Ruled rulers = session.Rulers();
  const auto lower = simscanner::originals::Film::StripWindow(simscanner::originals::Film::kStrips - 1);
  const Point2 lowerFrom = rulers.At(lower.left, lower.top), lowerTo = rulers.At(lower.right(), lower.bottom());
  const bool shown = WaitFor([&] {
    return ContentMean(session.Preview(), lowerFrom.h, lowerFrom.v + kMenuBarRows, lowerTo.h,
                       lowerTo.v + kMenuBarRows) > 40;
  });
  if (!shown) {
    ADD_FAILURE() << "the overview never showed the holder's lower strip\n" << session.Said();
    return xdesktop::DesktopWindow();
  }
  session.Picture("holder");
  return negative;
}

xdesktop::DesktopWindow FilmTableEditorOnRed(Session& session, const xdesktop::DesktopWindow& negative) {
  constexpr int kFilmTableItem = 5, kRedButton = 17;
  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  ActivateFromTheRight(negative);
  const Point2 button = negativeLayout.Item(kNegativeSettings, kFilmTableItem);
  negative.Click(button.h, button.v);
  const xdesktop::DesktopWindow editor = session.Window("Film Table Editor");
  if (!editor.Found()) {
    ADD_FAILURE() << "Film Table... opened no editor";
    return editor;
  }
  session.Picture("editor");
  const Point2 red = Layouts(Layouts::FrameworkDialog("T3_DLGFilmTable")).Item(kFilmTableScreen, kRedButton);
  editor.Click(red.h, red.v);
  // What a step reads of the curve next is read against the red curve:
  // before it is drawn the curve item shows the master curve in black.
  EXPECT_TRUE(WaitFor([&] { return RedCurveShows(editor); })) << "the red curve is not drawn\n" << session.Said();
  return editor;
}

void BendRedCurve(const xdesktop::DesktopWindow& editor) {
  constexpr int kUp = 20;
  editor.Drag(kRedPoint.h, kRedPoint.v, kRedPoint.h, kRedPoint.v - kUp);
  EXPECT_TRUE(WaitFor([&] { return RedCurvePasses(editor, Point2{kRedPoint.h, kRedPoint.v - kUp}); }))
      << "the red curve does not pass where the drag let its point go";
}

std::vector<std::uint8_t> CurvePixels(const xdesktop::DesktopWindow& editor) {
  return ContentPixels(editor, kCurveLeft, kCurveBottom - kCurveSpan, kCurveLeft + kCurveSpan, kCurveBottom);
}

namespace {

bool PureRed(const std::uint8_t* p) { return p[0] > 180 && p[1] < 100 && p[2] < 100; }

}  // namespace

std::vector<double> RedRows(const std::vector<std::uint8_t>& pixels) {
  std::vector<double> sum(kCurveSpan, 0), count(kCurveSpan, 0);
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
    if (PureRed(&pixels[i])) {
      sum[(i / 3) % kCurveSpan] += double(i / 3 / kCurveSpan);
      ++count[(i / 3) % kCurveSpan];
    }
  std::vector<double> rows(kCurveSpan, -1);
  for (int c = 0; c < kCurveSpan; ++c)
    if (count[std::size_t(c)] > 0) rows[std::size_t(c)] = sum[std::size_t(c)] / count[std::size_t(c)];
  return rows;
}

bool RedCurveShows(const xdesktop::DesktopWindow& editor) {
  const std::vector<double> rows = RedRows(CurvePixels(editor));
  return std::count_if(rows.begin(), rows.end(), [](double row) { return row >= 0; }) > kCurveSpan / 2;
}

bool RedCurvePasses(const xdesktop::DesktopWindow& editor, Point2 at) {
  constexpr int kNear = 2;
  const std::vector<std::uint8_t> p = ContentPixels(editor, at.h - 1, at.v - kNear, at.h + 2, at.v + kNear + 1);
  for (std::size_t i = 0; i + 2 < p.size(); i += 3)
    if (PureRed(&p[i])) return true;
  return false;
}

bool FilmTableSaved(Session& session, const xdesktop::DesktopWindow& editor, const std::string& name) {
  const Layouts editorLayout(Layouts::FrameworkDialog("T3_DLGFilmTable"));
  const Point2 save = editorLayout.Item(kFilmTableScreen, kFilmTableSaveButton);
  editor.Click(save.h, save.v);
  if (!session.Window("Save Film Table").Found()) {
    ADD_FAILURE() << "Save... opened no dialog";
    return false;
  }
  Retype(name);
  session.Picture("film-table-named");
  Key("Return");
  if (!WaitUntilGone("Save Film Table")) {
    ADD_FAILURE() << "the save dialog stayed";
    return false;
  }
  if (Showing("Film Table Editor") == 1) {
    const Point2 ok = editorLayout.Item(26100, 1);
    editor.Click(ok.h, ok.v);
  }
  const bool closed = WaitUntilGone("Film Table Editor");
  EXPECT_TRUE(closed) << "the film-table editor stayed";
  return closed;
}

bool FavouriteAdded(Session& session, const std::string& name) {
  constexpr SInt16 kFavourites = 16578;
  constexpr int kDoneItem = 2, kAddItem = 4;
  const Point2 filmPopup = session.Layout().Control(kFilmTypePopup);
  ChooseLooking(session, session.Settings(), filmPopup, Point2{filmPopup.h, filmPopup.v + 3 * kMenuItemHeight},
                "favourites");
  const xdesktop::DesktopWindow favourites = session.Window("Favorites");
  if (!favourites.Found()) {
    ADD_FAILURE() << "Favorites... opened nothing";
    return false;
  }
  Retype(name);
  const Layouts layout(Layouts::FrameworkDialog("T3_DLGFavorites"));
  const Point2 add = layout.Item(kFavourites, kAddItem), done = layout.Item(kFavourites, kDoneItem);
  // The list of favourites, below the name's field.
  constexpr Area kList{15, 90, 240, 250};
  const auto list = [&] { return ContentPixels(favourites, kList.left, kList.top, kList.right, kList.bottom); };
  const std::vector<std::uint8_t> listBefore = list();
  favourites.Click(add.h, add.v);
  EXPECT_TRUE(WaitFor([&] { return list() != listBefore; })) << "Add put nothing in the list";
  session.Picture("favourite-added");
  favourites.Click(done.h, done.v);
  const bool gone = WaitUntilGone("Favorites");
  EXPECT_TRUE(gone) << "the favourites dialog stayed open";
  return gone;
}

}  // namespace xvfbroad

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <Quasset>\n", argv[0]);
    return 2;
  }
  xvfbroad::gQuassetProgram = argv[1];
  // The window manager keeps its files in the run's own folders.
  const testsupport::OwnFolders own;
  const pid_t wm = xdesktop::StartWindowManager();
  if (wm < 0) return xdesktop::kDisplayRefused;
  const int result = RUN_ALL_TESTS();
  xdesktop::StopWindowManager(wm);
  return result;
}
