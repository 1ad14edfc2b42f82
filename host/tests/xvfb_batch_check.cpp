// A batch of three numbered jobs a person makes in the scan-job window and
// scans in one go, then keeps as a settings context and loads again, with
// real clicks and keys on a virtual X server: the first job is renamed in
// the rename dialog and given a low resolution, duplicated twice (the copies
// number themselves), all three are marked and scanned into three numbered
// files; the settings are saved as a context, then as a second, working
// context (saving makes it the current one) where a job is deleted, and
// loading the first context brings the three jobs back as they were saved.

#include "XvfbScenario.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace xdesktop;
using namespace xvfbscenario;
namespace fs = std::filesystem;

// The scan-job list: its inset in the window, the height of its header and
// of a row, and the middle of the name column.
constexpr int kListTop = 10, kHeaderRows = 17, kRowHeight = 30;
constexpr int kNameColumn = 349;
// The scan-job window's buttons.
constexpr SInt16 kDuplicateButton = 19004, kDeleteButton = 19005, kMarkButton = 19007, kSelectAllButton = 19008;
// The rename dialog and its OK button; the settings window's resolution
// field; the preview window's Scan button.
constexpr SInt16 kRenameDialog = 2700, kResolutionField = 16128, kScanButton = 148;
// The settings context menu: Open Settings... and Save Settings....
constexpr int kSettingsMenu = 0, kOpenSettingsItem = 2, kSaveSettingsItem = 3;
// The load dialog: its list of folders (from its top left, rows of 18),
// and its own area under the list (469 wide), whose first item is the
// Select button, centred across it.
constexpr int kBrowserLeft = 12, kBrowserTop = 40, kBrowserRowHeight = 18;
constexpr int kLoadAreaTop = 228, kLoadAreaWidth = 469;
constexpr SInt16 kLoadItems = 1213;
// The scan: 75 dots an inch over the job's frame of 4.25 by 5.85 inches.
constexpr UInt32 kScanWidth = 319, kScanLength = 439;

Point2 Row(int row) { return Point2{kNameColumn, kListTop + 1 + kHeaderRows + (row - 1) * kRowHeight + kRowHeight / 2}; }

// What a folder holds, for a failure's message.
std::string Listing(const std::string& folder) {
  std::string said = folder + ":";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) said += " [" + e.path().filename().string() + "]";
  return said;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// What a scanned file holds: its size, its samples and the darkest and
// lightest sample in it.
struct Scanned {
  UInt32 width = 0, length = 0;
  UInt16 samples = 0, bits = 0;
  int darkest = 255, lightest = 0;
};
Scanned ReadScan(const std::string& path) {
  Scanned s;
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) return s;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &s.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &s.length);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &s.samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &s.bits);
  std::vector<UInt8> row(std::size_t(TIFFScanlineSize(tiff)));
  for (UInt32 y = 0; y < s.length; ++y) {
    if (TIFFReadScanline(tiff, row.data(), y, 0) != 1) break;
    for (UInt8 b : row) s.darkest = std::min<int>(s.darkest, b), s.lightest = std::max<int>(s.lightest, b);
  }
  TIFFClose(tiff);
  return s;
}

// Waits until the windows went for the scan and came back.
bool ScanDone(const Quasset& quasset, double seconds) {
  bool gone = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && quasset.Running()) {
    const bool shows = WindowShows("Preview");
    if (!shows) gone = true;
    if (gone && shows) return true;
    Pause(250);
  }
  return false;
}

// Saves the settings as a context folder of that name (the save dialog
// opens in the documents folder); the folder.
std::string SaveSettingsAs(const Quasset& quasset, const Home& home, const std::string& name) {
  quasset.ChooseMenu(kSettingsMenu, kSaveSettingsItem);
  const DesktopWindow saveAs = quasset.Wait("Save Settings As");
  EXPECT_TRUE(saveAs.Found()) << quasset.Log();
  Retype(name);
  Picture("xvfb-batch-7-save-settings-" + name);
  Key("Return");
  EXPECT_TRUE(quasset.WaitGone("Save Settings As"));
  Pause(1000);
  return home.Documents() + "/" + name;
}

TEST(XvfbBatch, ThreeNumberedJobsScanIntoNumberedFilesAndComeBackFromTheirContext) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  const Home home;
  ASSERT_FALSE(home.path.empty());
  const Layouts& framework = FrameworkLayouts();
  ASSERT_TRUE(framework.Open());
  Quasset quasset(gQuassetProgram, home);
  ASSERT_TRUE(quasset.Up()) << quasset.Log();

  // The first job: renamed in its rename dialog (double click on its row;
  // the name is selected), then given 75 dots an inch.
  const Point2 first = Row(1);
  DoubleClick(quasset.jobs, first.h, first.v);
  const DesktopWindow rename = quasset.Wait("Rename Scan Job");
  ASSERT_TRUE(rename.Found()) << quasset.Log();
  Type("Batch 1");
  Picture("xvfb-batch-1-rename");
  const Point2 ok = framework.Item(kRenameDialog, 1);
  rename.Click(ok.h, ok.v);
  ASSERT_TRUE(quasset.WaitGone("Rename Scan Job"));
  const Point2 resolution = framework.Control(kResolutionField);
  quasset.settings.Click(resolution.h, resolution.v);
  Retype("75");
  Key("Return");
  Pause(700);

  // Two copies, each named with the next free number.
  quasset.PressJobButton(kDuplicateButton);
  quasset.PressJobButton(kDuplicateButton);
  Picture("xvfb-batch-2-duplicated");

  // Every job marked: the copies carry the first job's mark, so Mark over
  // all three takes it off them and a second Mark puts it on again.
  quasset.PressJobButton(kSelectAllButton);
  quasset.PressJobButton(kMarkButton);
  Picture("xvfb-batch-3-unmarked");
  quasset.PressJobButton(kMarkButton);
  Picture("xvfb-batch-4-marked");

  // One scan for the batch: the save dialog numbers the files.
  const Point2 scan = framework.Control(kScanButton);
  quasset.preview.Click(scan.h, scan.v + kHostBarRows);
  const DesktopWindow save = quasset.Wait("Save scanned images as", 60);
  ASSERT_TRUE(save.Found()) << quasset.Log();
  Picture("xvfb-batch-5-save-dialog");
  Type("Batch");
  Key("Return");
  ASSERT_TRUE(ScanDone(quasset, 240)) << quasset.Log();
  quasset.FindWindows();
  ASSERT_TRUE(quasset.Up()) << quasset.Log();
  Picture("xvfb-batch-6-scanned");
  std::vector<std::string> written;
  for (const auto& e : fs::directory_iterator(home.Documents())) written.push_back(e.path().filename().string());
  std::sort(written.begin(), written.end());
  const std::vector<std::string> numbered{"Batch_1.tif", "Batch_2.tif", "Batch_3.tif"};
  ASSERT_EQ(written, numbered);
  for (const std::string& name : numbered) {
    const Scanned s = ReadScan(home.Documents() + "/" + name);
    EXPECT_EQ(s.samples, 3) << name;
    EXPECT_EQ(s.bits, 8) << name;
    EXPECT_NEAR(double(s.width), double(kScanWidth), 1) << name;
    EXPECT_NEAR(double(s.length), double(kScanLength), 1) << name;
    EXPECT_LT(s.darkest, 64) << name;
    EXPECT_GT(s.lightest, 192) << name;
  }

  // The settings kept as a context of their own, then saved once more as
  // the working context (which becomes the current one) and changed there:
  // the third job deleted.
  const std::string context = SaveSettingsAs(quasset, home, "Batch Settings");
  const std::map<std::string, std::string> saved = JobFiles(context);
  const std::vector<std::string> savedNames{"Batch 1.rsj", "Batch 2.rsj", "Batch 3.rsj"};
  ASSERT_EQ(Names(saved), savedNames) << Listing(context);
  const std::string working = SaveSettingsAs(quasset, home, "Working");
  const Point2 third = Row(3);
  quasset.jobs.Click(third.h, third.v);
  Pause(500);
  quasset.PressJobButton(kDeleteButton);
  Picture("xvfb-batch-8-deleted");

  // The first context loaded again: the folder chosen in the load
  // dialog's list (its first row: the dialog opens where the contexts were
  // saved) and taken with the
  // Select button of the dialog's own area.
  quasset.ChooseMenu(kSettingsMenu, kOpenSettingsItem);
  const DesktopWindow open = quasset.Wait("Choose a Settings Folder");
  ASSERT_TRUE(open.Found()) << quasset.Log();
  open.Click(kBrowserLeft + 60, kBrowserTop + kBrowserRowHeight / 2 + 1);
  Pause(500);
  Picture("xvfb-batch-9-open-settings");
  const Rect select = framework.ItemRect(kLoadItems, 1);
  const int selectLeft = kBrowserLeft + std::abs(kLoadAreaWidth - (select.right - select.left)) / 2;
  open.Click(selectLeft + (select.right - select.left) / 2, kLoadAreaTop + (select.top + select.bottom) / 2);
  ASSERT_TRUE(quasset.WaitGone("Choose a Settings Folder"));
  Pause(2000);
  Picture("xvfb-batch-10-loaded");
  EXPECT_EQ(quasset.Quit(), 0) << quasset.Log();

  // The working context keeps the change, and the loaded context, current
  // until the end, holds its three jobs as they were saved.
  const std::vector<std::string> changedNames{"Batch 1.rsj", "Batch 2.rsj"};
  EXPECT_EQ(Names(JobFiles(working)), changedNames) << Listing(working);
  const std::map<std::string, std::string> loaded = JobFiles(context);
  ASSERT_EQ(Names(loaded), savedNames) << Listing(context);
  for (const auto& [name, bytes] : saved) EXPECT_EQ(Differences(bytes, loaded.at(name)), "") << name;
}

}  // namespace
