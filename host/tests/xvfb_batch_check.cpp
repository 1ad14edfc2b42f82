// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of three numbered jobs a person makes in the scan-job window and
// scans in one go, then keeps as a settings context and loads again, with
// real clicks and keys on a virtual X server: the first job is renamed in
// the rename dialog and given a low resolution, duplicated twice (the copies
// number themselves), all three are marked and scanned into three numbered
// files; the settings are saved as a context, then as a second, working
// context (saving makes it the current one) where a job is deleted, and
// loading the first context brings the three jobs back as they were saved.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace xdesktop;
using namespace xvfbroad;
namespace fs = std::filesystem;

// The scan-job window's buttons.
constexpr SInt16 kDuplicateButton = 19004, kDeleteButton = 19005, kMarkButton = 19007, kSelectAllButton = 19008;
// The rename dialog and its OK button; the settings window's resolution
// field.
constexpr SInt16 kRenameDialog = 2700, kResolutionField = 16128;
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

// What a folder holds, for a failure's message.
std::string Listing(const std::string& folder) {
  std::string said = folder + ":";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) said += " [" + e.path().filename().string() + "]";
  return said;
}

// The empty files a folder holds: a job never previewed has no image file,
// not an empty one.
std::vector<std::string> EmptyFiles(const std::string& folder) {
  std::vector<std::string> empty;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.file_size() == 0) empty.push_back(e.path().filename().string());
  std::sort(empty.begin(), empty.end());
  return empty;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// Saves the settings as a context folder of that name (the save dialog
// opens in the documents folder); the folder.
std::string SaveSettingsAs(Session& session, const std::string& name) {
  session.ChooseMenu(kSettingsMenu, kSaveSettingsItem);
  EXPECT_TRUE(session.Window("Save Settings As").Found());
  Retype(name);
  session.Picture("save-settings-" + name);
  Key("Return");
  EXPECT_TRUE(WaitUntilGone("Save Settings As"));
  Pause(1);
  return session.Folders().Documents() + "/" + name;
}

TEST(XvfbBatch, ThreeNumberedJobsScanIntoNumberedFilesAndComeBackFromTheirContext) {
  Session session("chart", "xvfb-batch");
  ASSERT_TRUE(session.Start());
  const Layouts& framework = session.Layout();
  const Home& home = session.Folders();

  // The first job: renamed in its rename dialog (double click on its row;
  // the name is selected), then given 75 dots an inch.
  const Point2 first = JobRow(1);
  DoubleClick(session.Jobs(), first.h, first.v);
  const DesktopWindow rename = session.Window("Rename Scan Job");
  ASSERT_TRUE(rename.Found());
  Type("Batch 1");
  session.Picture("rename");
  const Point2 ok = framework.Item(kRenameDialog, 1);
  rename.Click(ok.h, ok.v);
  ASSERT_TRUE(WaitUntilGone("Rename Scan Job"));
  const Point2 resolution = framework.Control(kResolutionField);
  session.Settings().Click(resolution.h, resolution.v);
  Retype("75");
  Key("Return");
  Pause(0.7);

  // Two copies, each named with the next free number.
  session.PressJobButton(kDuplicateButton);
  session.PressJobButton(kDuplicateButton);
  session.Picture("duplicated");

  // Every job marked: the copies carry the first job's mark, so Mark over
  // all three takes it off them and a second Mark puts it on again.
  session.PressJobButton(kSelectAllButton);
  session.PressJobButton(kMarkButton);
  session.Picture("unmarked");
  session.PressJobButton(kMarkButton);
  session.Picture("marked");

  // One scan for the batch: the save dialog numbers the files.
  ASSERT_FALSE(session.Scan("Batch").empty());
  session.Picture("scanned");
  const std::vector<std::string> written = FilesIn(home.Documents());
  const std::vector<std::string> numbered{"Batch_1.tif", "Batch_2.tif", "Batch_3.tif"};
  ASSERT_EQ(written, numbered);
  for (const std::string& name : numbered) {
    Picture scanned;
    ASSERT_TRUE(ReadTiff(home.Documents() + "/" + name, &scanned)) << name;
    EXPECT_EQ(scanned.samples, 3) << name;
    EXPECT_EQ(scanned.bits, 8) << name;
    EXPECT_NEAR(double(scanned.width), double(kScanWidth), 1) << name;
    EXPECT_NEAR(double(scanned.height), double(kScanLength), 1) << name;
    const auto [darkest, lightest] = std::minmax_element(scanned.values.begin(), scanned.values.end());
    EXPECT_LT(*darkest * 255, 64) << name;
    EXPECT_GT(*lightest * 255, 192) << name;
  }

  // The settings kept as a context of their own, then saved once more as
  // the working context (which becomes the current one) and changed there:
  // the third job deleted.
  const std::string context = SaveSettingsAs(session, "Batch Settings");
  const std::map<std::string, std::string> saved = JobFiles(context);
  const std::vector<std::string> savedNames{"Batch 1.rsj", "Batch 2.rsj", "Batch 3.rsj"};
  ASSERT_EQ(Names(saved), savedNames) << Listing(context);
  const std::string working = SaveSettingsAs(session, "Working");
  const Point2 third = JobRow(3);
  session.Jobs().Click(third.h, third.v);
  Pause(0.5);
  session.PressJobButton(kDeleteButton);
  session.Picture("deleted");

  // The first context loaded again: the folder chosen in the load
  // dialog's list (its first row: the dialog opens where the contexts were
  // saved) and taken with the
  // Select button of the dialog's own area.
  session.ChooseMenu(kSettingsMenu, kOpenSettingsItem);
  const DesktopWindow open = session.Window("Choose a Settings Folder");
  ASSERT_TRUE(open.Found());
  open.Click(kBrowserLeft + 60, kBrowserTop + kBrowserRowHeight / 2 + 1);
  Pause(0.5);
  session.Picture("open-settings");
  const Rect select = framework.ItemRect(kLoadItems, 1);
  const int selectLeft = kBrowserLeft + std::abs(kLoadAreaWidth - (select.right - select.left)) / 2;
  open.Click(selectLeft + (select.right - select.left) / 2, kLoadAreaTop + (select.top + select.bottom) / 2);
  ASSERT_TRUE(WaitUntilGone("Choose a Settings Folder"));
  Pause(2);
  session.Picture("loaded");
  session.Quit();

  // The working context keeps the change, and the loaded context, current
  // until the end, holds its three jobs as they were saved.
  const std::vector<std::string> changedNames{"Batch 1.rsj", "Batch 2.rsj"};
  EXPECT_EQ(Names(JobFiles(working)), changedNames) << Listing(working);
  const std::map<std::string, std::string> loaded = JobFiles(context);
  ASSERT_EQ(Names(loaded), savedNames) << Listing(context);
  // No job was previewed: none has an image file, in any folder of jobs.
  for (const std::string& folder : {home.ScannerContext(), context, working})
    EXPECT_EQ(EmptyFiles(folder), std::vector<std::string>{}) << Listing(folder);
  for (const auto& [name, bytes] : saved) EXPECT_EQ(Differences(bytes, loaded.at(name)), "") << name;
}

}  // namespace
