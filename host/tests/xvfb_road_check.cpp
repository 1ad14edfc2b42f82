// A person's main road through Quasset, on a virtual X server with a window
// manager (openbox): Quasset runs on the desktop display on the simulated
// scanner; the test answers the calibration reminder with Later, presses
// Preview, waits for the chart in the preview window, draws a frame on it
// with the Frame tool, presses Scan, names the file in the save dialog and
// waits until the windows come back, all with real pointer clicks, drags and
// keys at the controls' places (read from the layouts Quasset shows), then
// quits with Control-Q. It checks the TIFF written, that the windows fit the
// screen, that no warm-up wait comes between and that Quasset ended
// cleanly, and keeps a picture of the screen at each step.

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

struct Point2 {
  int h = 0, v = 0;
};

Point2 Centre(const UInt8* rect) {
  const int top = be::GetS16(rect), left = be::GetS16(rect + 2);
  const int bottom = be::GetS16(rect + 4), right = be::GetS16(rect + 6);
  return Point2{(left + right) / 2, (top + bottom) / 2};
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

  // The centre of a control in its window's content.
  Point2 Control(SInt16 id) const {
    Handle h = Get1Resource(FourCC("CNTL"), id);
    EXPECT_TRUE(h && GetHandleSize(h) >= 8) << "CNTL " << id;
    return h && GetHandleSize(h) >= 8 ? Centre(reinterpret_cast<const UInt8*>(*h)) : Point2{};
  }

  // The centre of a dialog item (1 first) in its dialog's content.
  Point2 Item(SInt16 list, int item) const {
    Handle h = Get1Resource(FourCC("DITL"), list);
    if (!h || GetHandleSize(h) < 2) {
      ADD_FAILURE() << "DITL " << list;
      return Point2{};
    }
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    const long size = GetHandleSize(h);
    const int count = be::GetS16(p) + 1;
    long at = 2;
    for (int i = 1; i <= count && at + 14 <= size; ++i) {
      if (i == item) return Centre(p + at + 4);
      const long data = p[at + 13];
      at += 14 + data + (data & 1);
    }
    ADD_FAILURE() << "DITL " << list << " has no item " << item;
    return Point2{};
  }

 private:
  SInt16 file_ = -1;
};

// The shares of dark pixels (each channel below 80) and light ones (each
// above 200) among those of the window's content from (left, top) to
// (right, bottom): the chart shows many of both, the empty bed and a window
// not drawn yet show one kind only.
struct Shares {
  double dark = 0, light = 0;
};
Shares ContentShares(const DesktopWindow& w, int left, int top, int right, int bottom) {
  int x = 0, y = 0, width = 0, height = 0;
  if (!XClientRect(std::stoul(w.id), &x, &y, &width, &height)) return Shares{};
  int screenWidth = 0, screenHeight = 0;
  std::vector<std::uint32_t> pixels;
  if (!GrabXScreen(&screenWidth, &screenHeight, &pixels)) return Shares{};
  long dark = 0, light = 0, all = 0;
  for (int v = y + top; v < std::min(y + bottom, screenHeight); ++v) {
    for (int h = x + left; h < std::min(x + right, screenWidth); ++h) {
      const std::uint32_t p = pixels[std::size_t(v) * std::size_t(screenWidth) + std::size_t(h)];
      ++all;
      const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r < 80 && g < 80 && b < 80) ++dark;
      if (r > 200 && g > 200 && b > 200) ++light;
    }
  }
  if (!all) return Shares{};
  return Shares{double(dark) / double(all), double(light) / double(all)};
}

// Waits until the preview window shows the chart over the part the frame
// is drawn on; false when it does not within `seconds`.
bool WaitForChart(const DesktopWindow& preview, const Child& quasset, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && Running(quasset)) {
    const Shares shares = ContentShares(preview, 20, kMenuBarRows + 90, 420, kMenuBarRows + 400);
    if (shares.dark > 0.05 && shares.light > 0.2) return true;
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
  ASSERT_TRUE(WaitForChart(preview, quasset, 180)) << ReadAll(log);
  Picture("xvfb-road-2-overview");

  preview.Drag(kFrameFromH, kFrameFromV + kMenuBarRows, kFrameToH, kFrameToV + kMenuBarRows);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Picture("xvfb-road-3-frame");

  const Point2 scan = layouts.Control(kScanButton);
  preview.Click(scan.h, scan.v + kMenuBarRows);
  const DesktopWindow save = WaitForWindow("Save scanned images as", 60, quasset);
  ASSERT_TRUE(save.Found()) << ReadAll(log);
  Picture("xvfb-road-4-save-dialog");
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
  // The windows come back with the overview they showed before the scan.
  EXPECT_TRUE(WaitForChart(back, quasset, 10)) << ReadAll(log);
  Picture("xvfb-road-5-back");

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
  for (UInt32 y = 0; y < length; ++y) {
    ASSERT_EQ(TIFFReadScanline(tiff, row.data(), y, 0), 1);
    for (UInt8 b : row) darkest = std::min<int>(darkest, b), lightest = std::max<int>(lightest, b);
  }
  TIFFClose(tiff);
  EXPECT_LT(darkest, 64);
  EXPECT_GT(lightest, 192);

  // Control-Q in the preview window (a click on its menu bar's empty end
  // gives it the keyboard) ends Quasset.
  back.Click(700, kMenuBarRows / 2);
  RunProgram({"xdotool", "key", "ctrl+q"});
  for (int i = 0; i < 600 && Running(quasset); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (Running(quasset)) {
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
