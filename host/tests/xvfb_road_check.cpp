// A person's main road through Quasset, on a virtual X server with a window
// manager (openbox): Quasset runs on the desktop display on the simulated
// scanner; the test answers the calibration reminder with Later, presses
// Preview, waits for the chart in the preview window, draws a frame on it
// with the Frame tool, raises the job's brightness in the brightness tool
// opened from the settings window, presses Scan, names the file in the save
// dialog and waits until the windows come back, all with real pointer
// clicks, drags and keys at the controls' places (read from the layouts
// Quasset shows), then quits with Control-Q. It checks the TIFF written (the
// frame's part of the chart, brighter than the screen showed it before the
// change), that the windows fit the screen, that no warm-up wait comes
// between and that Quasset ended cleanly, and keeps a picture of the screen
// at each step.

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>
#include <xdesktop/XDesktop.h>
#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>
#include <signal.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace xdesktop;

const char* gQuasset = nullptr;

// Rows of the host's menu bar that ride on top of the preview window's
// content (it is the backmost document window, which carries the bar).
constexpr int kMenuBarRows = 20;
// The preview window's controls and the calibration reminder's Later
// button, by their layout resources.
constexpr SInt16 kOverviewButton = 143, kScanButton = 148;
constexpr SInt16 kCalibrationAlert = 6300, kLaterItem = 5;
// The frame drawn: from and to, in the preview window's content, over the
// chart's top left part.
constexpr int kFrameFromH = 60, kFrameFromV = 110, kFrameToH = 260, kFrameToV = 280;
// The settings window shows the expand button at its left margin 17 pixels
// below the top of the category caption; its first tool row (density
// range) 39 pixels below its resource's place and the next rows 24 pixels
// apart, the brightness row third after it.
constexpr SInt16 kCategoryCaption = 187, kExpandButton = 16158, kDensityRangeButton = 128;
constexpr int kExpandLeft = 10, kExpandBelowCaption = 17, kToolRowOffset = 39, kToolRowHeight = 24;
constexpr int kBrightnessRow = 3;
// The tool dialog places its screen's items from the top
// left corner of its anchor item; OK is its first item.
constexpr SInt16 kToolDialog = 16500, kScreenAnchorItem = 28, kOKItem = 1;
constexpr SInt16 kBrightnessScreen = 16560, kBrightnessField = 3;
constexpr const char* kBrightnessTool = "Tools: Brightness and Contrast";
// The brightness typed, of -100 to 100.
constexpr const char* kBrightness = "60";

struct Point2 {
  int h = 0, v = 0;
};

struct Box {
  int top = 0, left = 0, bottom = 0, right = 0;
  Point2 Centre() const { return Point2{(left + right) / 2, (top + bottom) / 2}; }
};

Box ReadBox(const UInt8* rect) {
  return Box{be::GetS16(rect), be::GetS16(rect + 2), be::GetS16(rect + 4), be::GetS16(rect + 6)};
}

// The framework's resources as Quasset reads them.
class Layouts {
 public:
  Layouts() {
    const char* stage = std::getenv("SUITE_STAGE");
    const std::string path = std::string(stage ? stage : ".") + "/share/scanner-suite/GlimmersetCore.rsrc";
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
  }
  ~Layouts() {
    if (file_ > 0) CloseResFile(file_);
  }
  bool Open() const { return file_ > 0; }

  // A control's place in its window's content, as its resource gives it.
  Box ControlBox(SInt16 id) const {
    Handle h = Get1Resource(FourCC("CNTL"), id);
    EXPECT_TRUE(h && GetHandleSize(h) >= 8) << "CNTL " << id;
    return h && GetHandleSize(h) >= 8 ? ReadBox(reinterpret_cast<const UInt8*>(*h)) : Box{};
  }
  Point2 Control(SInt16 id) const { return ControlBox(id).Centre(); }

  // A dialog item's (1 first) place in its dialog's content.
  Box ItemBox(SInt16 list, int item) const {
    Handle h = Get1Resource(FourCC("DITL"), list);
    if (!h || GetHandleSize(h) < 2) {
      ADD_FAILURE() << "DITL " << list;
      return Box{};
    }
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    const long size = GetHandleSize(h);
    const int count = be::GetS16(p) + 1;
    long at = 2;
    for (int i = 1; i <= count && at + 14 <= size; ++i) {
      if (i == item) return ReadBox(p + at + 4);
      const long data = p[at + 13];
      at += 14 + data + (data & 1);
    }
    ADD_FAILURE() << "DITL " << list << " has no item " << item;
    return Box{};
  }
  Point2 Item(SInt16 list, int item) const { return ItemBox(list, item).Centre(); }

  // The settings window's expand button and the button of a tool row (0
  // the first).
  Point2 SettingsExpandButton() const {
    const Box button = ControlBox(kExpandButton);
    const int top = ControlBox(kCategoryCaption).top + kExpandBelowCaption;
    return Point2{kExpandLeft + (button.right - button.left) / 2, top + (button.bottom - button.top) / 2};
  }
  Point2 SettingsToolButton(int row) const {
    const Point2 first = Control(kDensityRangeButton);
    return Point2{first.h, first.v + kToolRowOffset + row * kToolRowHeight};
  }

  // An item of a tool screen in the tool dialog's content.
  Point2 ToolScreenItem(SInt16 list, int item) const {
    const Box anchor = ItemBox(kToolDialog, kScreenAnchorItem);
    const Point2 c = Item(list, item);
    return Point2{anchor.left + c.h, anchor.top + c.v};
  }

 private:
  SInt16 file_ = -1;
};

// Hands each pixel's channels of the window's content from (left, top) to
// (right, bottom) to `visit`; false when the screen cannot be read.
template <typename Visit>
bool VisitContent(const DesktopWindow& w, int left, int top, int right, int bottom, Visit visit) {
  int x = 0, y = 0, width = 0, height = 0;
  if (!XClientRect(std::stoul(w.id), &x, &y, &width, &height)) return false;
  int screenWidth = 0, screenHeight = 0;
  std::vector<std::uint32_t> pixels;
  if (!GrabXScreen(&screenWidth, &screenHeight, &pixels)) return false;
  for (int v = y + top; v < std::min(y + bottom, screenHeight); ++v) {
    for (int h = x + left; h < std::min(x + right, screenWidth); ++h) {
      const std::uint32_t p = pixels[std::size_t(v) * std::size_t(screenWidth) + std::size_t(h)];
      visit(unsigned((p >> 16) & 0xFF), unsigned((p >> 8) & 0xFF), unsigned(p & 0xFF));
    }
  }
  return true;
}

// The shares of dark pixels (each channel below `darkBelow`) and light ones
// (each above 200) among those of the window's content from (left, top) to
// (right, bottom): the chart shows many of both, the empty bed and a window
// not drawn yet show one kind only.
struct Shares {
  double dark = 0, light = 0;
};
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

// The mean level of all channels of the window's content from (left, top)
// to (right, bottom); -1 when the screen cannot be read.
double ContentMean(const DesktopWindow& w, int left, int top, int right, int bottom) {
  double sum = 0;
  long count = 0;
  const bool read = VisitContent(w, left, top, right, bottom, [&](unsigned r, unsigned g, unsigned b) {
    sum += double(r) + double(g) + double(b);
    count += 3;
  });
  return read && count ? sum / double(count) : -1;
}

// The chart's dark patches as the screen shows them: below 80, or below 160
// with the job's brightness raised.
constexpr unsigned kChartDark = 80, kBrightenedChartDark = 160;

// Waits until the preview window shows the chart over the part the frame
// is drawn on; false when it does not within `seconds`.
bool WaitForChart(const DesktopWindow& preview, const Child& quasset, double seconds, unsigned darkBelow) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && Running(quasset)) {
    const Shares shares = ContentShares(preview, 20, kMenuBarRows + 90, 420, kMenuBarRows + 400, darkBelow);
    if (shares.dark > 0.05 && shares.light > 0.2) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return false;
}

// Waits until the window's content is at least `height` pixels tall (ten
// seconds at most).
bool WaitForHeight(const DesktopWindow& w, int height) {
  for (int i = 0; i < 40; ++i) {
    int x = 0, y = 0, width = 0, now = 0;
    if (XClientRect(std::stoul(w.id), &x, &y, &width, &now) && now >= height) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return false;
}

// Whether the window's frame, title bar included, lies on the screen.
bool OnScreen(const DesktopWindow& w) {
  int x = 0, y = 0, width = 0, height = 0, screenWidth = 0, screenHeight = 0;
  std::vector<std::uint32_t> pixels;
  if (!GrabXScreen(&screenWidth, &screenHeight, &pixels) || !XClientRect(std::stoul(w.id), &x, &y, &width, &height))
    return false;
  return y - w.TitleBar() >= 0 && x >= 0 && y + height <= screenHeight && x + width <= screenWidth;
}

// The window comes to lie on the screen once the window manager has framed
// and placed it (within ten seconds).
void ExpectOnScreen(const DesktopWindow& w, const char* title) {
  bool on = false;
  for (int i = 0; i < 40 && !(on = OnScreen(w)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_TRUE(on) << title;
}

// Waits until no window of that title shows; false when one still does
// after `seconds`.
bool WaitUntilGone(const char* title, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (WindowShows(title)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return true;
}

// Keys into the edit field that has the keyboard: all its text selected
// (Control-A, the PC keyboard's Command-A), `text` typed over it, and Tab to
// the next field; then a moment for the windows to follow.
void TypeOverField(const char* text) {
  RunProgram({"xdotool", "key", "ctrl+a"});
  RunProgram({"xdotool", "type", "--delay", "30", text});
  RunProgram({"xdotool", "key", "Tab"});
  std::this_thread::sleep_for(std::chrono::seconds(1));
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A throw-away home for Quasset's files, with the folder the save dialog
// opens in.
struct Home {
  Home() {
    char folder[] = "/tmp/quasset-road-XXXXXX";
    if (!mkdtemp(folder)) return;
    path = folder;
    std::filesystem::create_directories(path + "/Documents");
    unsetenv("SUITE_HOME");
    setenv("HOME", path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (path + "/cache").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (path + "/Documents").c_str(), 1);
    setenv("SUITE_USB", "simulated", 1);
  }
  ~Home() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
  std::string path;
};

void Picture(const char* name) { EXPECT_TRUE(SaveXScreen(TBUITestPicturePath(name))) << name; }

TEST(XvfbRoad, APersonPreviewsFramesAndScansIntoAFile) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  const Layouts layouts;
  ASSERT_TRUE(layouts.Open());
  const Home home;
  ASSERT_FALSE(home.path.empty());
  const std::string log = home.path + "/quasset.log";
  Child quasset = StartOnDesktop({gQuasset}, log);
  ASSERT_GT(quasset.pid, 0);

  const DesktopWindow reminder = WaitForWindow("Calibration", 120, quasset);
  ASSERT_TRUE(reminder.Found()) << ReadAll(log);
  const Point2 later = layouts.Item(kCalibrationAlert, kLaterItem);
  reminder.Click(later.h, later.v);

  const DesktopWindow preview = WaitForWindow("Preview", 120, quasset);
  ASSERT_TRUE(preview.Found()) << ReadAll(log);
  for (const char* title : {"Preview", "Settings", "Information", "Scan Jobs"}) {
    const DesktopWindow w = WaitForWindow(title, 30, quasset);
    ASSERT_TRUE(w.Found()) << title;
    ExpectOnScreen(w, title);
  }
  Picture("xvfb-road-1-windows");

  const Point2 overview = layouts.Control(kOverviewButton);
  preview.Click(overview.h, overview.v + kMenuBarRows);
  ASSERT_TRUE(WaitForChart(preview, quasset, 180, kChartDark)) << ReadAll(log);
  Picture("xvfb-road-2-overview");

  // The chart as the screen shows it inside the frame about to be drawn
  // (clear of its border), before any setting changes.
  const double shownMean = ContentMean(preview, kFrameFromH + 4, kFrameFromV + kMenuBarRows + 4, kFrameToH - 4,
                                       kFrameToV + kMenuBarRows - 4);
  ASSERT_GT(shownMean, 0);
  preview.Drag(kFrameFromH, kFrameFromV + kMenuBarRows, kFrameToH, kFrameToV + kMenuBarRows);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Picture("xvfb-road-3-frame");

  // The settings window's lower part opened and its brightness tool
  // pressed: the tool dialog comes with the brightness screen.
  const DesktopWindow settings = WaitForWindow("Settings", 10, quasset);
  ASSERT_TRUE(settings.Found());
  const Point2 expand = layouts.SettingsExpandButton();
  settings.Click(expand.h, expand.v);
  const Point2 tool = layouts.SettingsToolButton(kBrightnessRow);
  ASSERT_TRUE(WaitForHeight(settings, tool.v + kToolRowHeight)) << "the settings window did not open its tool rows";
  settings.Click(tool.h, tool.v);
  const DesktopWindow tools = WaitForWindow(kBrightnessTool, 60, quasset);
  ASSERT_TRUE(tools.Found()) << ReadAll(log);

  // A brightness typed into its field, then OK.
  const Point2 field = layouts.ToolScreenItem(kBrightnessScreen, kBrightnessField);
  tools.Click(field.h, field.v);
  TypeOverField(kBrightness);
  Picture("xvfb-road-4-brightness");
  const Point2 ok = layouts.Item(kToolDialog, kOKItem);
  tools.Click(ok.h, ok.v);
  ASSERT_TRUE(WaitUntilGone(kBrightnessTool, 10));

  const Point2 scan = layouts.Control(kScanButton);
  preview.Click(scan.h, scan.v + kMenuBarRows);
  const DesktopWindow save = WaitForWindow("Save scanned images as", 60, quasset);
  ASSERT_TRUE(save.Found()) << ReadAll(log);
  Picture("xvfb-road-5-save-dialog");
  // The name field has the keyboard with its base name selected.
  RunProgram({"xdotool", "type", "--delay", "30", "Road"});
  RunProgram({"xdotool", "key", "Return"});

  // The windows go while the scan runs and come back when it is done; the
  // lamp is warm, so no warm-up wait comes between.
  const std::string file = home.path + "/Documents/Road.tif";
  bool warmUpAsked = false, gone = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  while (std::chrono::steady_clock::now() < end && Running(quasset)) {
    if (WindowShows("Scanner Warm-Up")) {
      warmUpAsked = true;
      RunProgram({"xdotool", "key", "Return"});  // Ignore
    }
    const bool shows = WindowShows("Preview");
    if (!shows) gone = true;
    if (gone && shows) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  EXPECT_FALSE(warmUpAsked);
  ASSERT_TRUE(gone && WindowShows("Preview")) << ReadAll(log);
  const DesktopWindow back = WaitForWindow("Preview", 10, quasset);
  ASSERT_TRUE(back.Found());
  // The windows come back with the overview they showed before the scan,
  // shown with the job's raised brightness.
  EXPECT_TRUE(WaitForChart(back, quasset, 10, kBrightenedChartDark)) << ReadAll(log);
  Picture("xvfb-road-6-back");

  TIFF* tiff = TIFFOpen(file.c_str(), "r");
  ASSERT_NE(tiff, nullptr) << ReadAll(log);
  UInt32 width = 0, length = 0;
  UInt16 samples = 0, bits = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &length);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  EXPECT_EQ(samples, 3);
  EXPECT_EQ(bits, 8);
  ASSERT_GT(width, 0u);
  ASSERT_GT(length, 0u);
  // The frame as drawn: the same shape on the glass as on the screen.
  const double drawn = double(kFrameToH - kFrameFromH) / double(kFrameToV - kFrameFromV);
  EXPECT_NEAR(double(width) / double(length), drawn, 0.05) << width << " x " << length;
  // What it holds is the chart's part under the frame, not an empty bed.
  std::vector<UInt8> row(std::size_t(TIFFScanlineSize(tiff)));
  int darkest = 255, lightest = 0;
  double sum = 0;
  for (UInt32 y = 0; y < length; ++y) {
    ASSERT_EQ(TIFFReadScanline(tiff, row.data(), y, 0), 1);
    for (UInt8 b : row) darkest = std::min<int>(darkest, b), lightest = std::max<int>(lightest, b), sum += b;
  }
  TIFFClose(tiff);
  EXPECT_LT(darkest, int(kBrightenedChartDark));
  EXPECT_GT(lightest, 192);
  // The brightness raised: the scan is clearly lighter than the same part
  // of the chart on the screen before the change. Unchanged, the job scans
  // about 14 levels above what the screen shows (156 there); at a
  // brightness of 60 about 54 above.
  const double scannedMean = sum / (double(row.size()) * double(length));
  EXPECT_GT(scannedMean, shownMean + 34) << "shown " << shownMean;

  // Control-Q in the preview window (a click on its menu bar's empty end
  // gives it the keyboard) ends Quasset.
  back.Click(700, kMenuBarRows / 2);
  RunProgram({"xdotool", "key", "ctrl+q"});
  for (int i = 0; i < 600 && Running(quasset); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (Running(quasset)) {
    Picture("xvfb-road-quit-failed");
    ADD_FAILURE() << "Quasset did not end";
    kill(quasset.pid, SIGKILL);
  }
  EXPECT_EQ(Finish(quasset), 0);
  const std::string said = ReadAll(log);
  EXPECT_EQ(said.find("X Error"), std::string::npos) << said;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <Quasset>\n", argv[0]);
    return 2;
  }
  gQuasset = argv[1];
  const pid_t wm = StartWindowManager();
  if (wm < 0) return 2;
  const int result = RUN_ALL_TESTS();
  StopWindowManager(wm);
  return result;
}
