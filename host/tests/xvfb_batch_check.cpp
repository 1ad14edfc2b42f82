// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of three numbered jobs a person makes in the scan-job window and
// scans in one go, then keeps as a settings context and loads again, with
// real clicks and keys on a virtual X server: the first job is renamed in
// the rename dialog and given a low resolution, duplicated twice (the copies
// number themselves), all three are marked and scanned into three numbered
// files; the settings are saved as a context, then as a second, working
// context (saving makes it the current one) where a job is deleted, and
// loading the first context brings the three jobs back as they were saved.
// Ten jobs made by a template of two rows of 35 mm slides are reached in the
// scan-job list by its scroll bar and by the wheel, the window maximized
// paints all of itself (and the preview grown shows nothing of its old
// bars), two jobs of different frame sizes leave the size
// fields of the settings window empty, and a frame nudged by the arrow keys
// scans into a file of the size it had.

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
constexpr int kSettingsMenu = 0, kOpenSettingsItem = 2, kSaveSettingsItem = 3, kTemplatesItem = 5;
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
  // Saved once the folder holds the three jobs' files.
  const std::string folder = session.Folders().Documents() + "/" + name;
  EXPECT_TRUE(WaitFor([&] { return JobFiles(folder).size() == 3; })) << "the settings were not saved in " << folder;
  return folder;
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

  // Two copies, each named with the next free number.
  const DesktopWindow& jobs = session.Jobs();
  for (int row = 2; row <= 3; ++row) {
    session.PressJobButton(kDuplicateButton);
    ASSERT_TRUE(WaitFor([&] { return RowShows(jobs, row); })) << "no copy in row " << row;
  }
  session.Picture("duplicated");

  // Every job marked: the copies carry the first job's mark, so Mark over
  // all three takes it off them and a second Mark puts it on again.
  const auto marked = [&](bool on) {
    return WaitFor([&] { return MarkShows(jobs, 1) == on && MarkShows(jobs, 2) == on && MarkShows(jobs, 3) == on; });
  };
  session.PressJobButton(kSelectAllButton);
  ASSERT_TRUE(WaitFor([&] { return SelectedShare(jobs, 3) > 0.5; })) << "Select All left the third job";
  session.PressJobButton(kMarkButton);
  ASSERT_TRUE(marked(false)) << "Mark left a job marked";
  session.Picture("unmarked");
  session.PressJobButton(kMarkButton);
  ASSERT_TRUE(marked(true)) << "Mark left a job unmarked";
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
  jobs.Click(third.h, third.v);
  ASSERT_TRUE(WaitFor([&] { return SelectedShare(jobs, 3) > 0.5 && SelectedShare(jobs, 1) < 0.1; }))
      << "the third job is not the one selected";
  session.PressJobButton(kDeleteButton);
  ASSERT_TRUE(WaitFor([&] { return !RowShows(jobs, 3); })) << "Delete left the third job";
  session.Picture("deleted");

  // The first context loaded again: the folder chosen in the load
  // dialog's list (its first row: the dialog opens where the contexts were
  // saved) and taken with the
  // Select button of the dialog's own area.
  session.ChooseMenu(kSettingsMenu, kOpenSettingsItem);
  const DesktopWindow open = session.Window("Choose a Settings Folder");
  ASSERT_TRUE(open.Found());
  const Point2 folderRow{kBrowserLeft + 60, kBrowserTop + kBrowserRowHeight / 2 + 1};
  open.Click(folderRow.h, folderRow.v);
  EXPECT_TRUE(WaitFor([&] { return Highlighted(open, folderRow); })) << "the folder's row is not selected";
  session.Picture("open-settings");
  const Rect select = framework.ItemRect(kLoadItems, 1);
  const int selectLeft = kBrowserLeft + std::abs(kLoadAreaWidth - (select.right - select.left)) / 2;
  open.Click(selectLeft + (select.right - select.left) / 2, kLoadAreaTop + (select.top + select.bottom) / 2);
  ASSERT_TRUE(WaitUntilGone("Choose a Settings Folder"));
  // Loaded once the list holds the context's three jobs again.
  EXPECT_TRUE(WaitFor([&] { return RowShows(jobs, 3); })) << "the loaded context's third job does not show";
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


// The scan-job list's scroll bar: its down arrow, and a point of its track
// (the list's insets in the window, the bar 15 wide).
constexpr int kListInset = 10, kListBottomGap = 35, kBarWidth = 15;
Point2 BarDownArrow(const DesktopWindow& jobs) {
  const Point2 size = ContentSize(jobs);
  return Point2{size.h - kListInset - 1 - kBarWidth / 2, size.v - kListBottomGap - 1 - kBarWidth / 2};
}
// The rows the list shows whole, below its header and inside its frame,
// at the window's height.
int RowsShown(const DesktopWindow& jobs) {
  constexpr int kHeaderRows = 17, kRowHeight = 30;
  return (ContentSize(jobs).v - kListInset - kListBottomGap - 2 - kHeaderRows) / kRowHeight;
}
// Whether a field of the settings window (its control resource) shows the
// keyboard's focus ring, in the selection's colour.
bool FocusRingShows(const Session& session, SInt16 field) {
  const Point2 c = session.Layout().Control(field);
  return AccentShare(session.Settings(), c.h - 30, c.v - 12, c.h + 30, c.v + 12) > 0.03;
}
// The colours inside an edit field of the settings window (its control
// resource): one, its white, while it is empty.
int FieldColours(const Session& session, SInt16 field) {
  const Point2 c = session.Layout().Control(field);
  return ContentColours(session.Settings(), c.h - 22, c.v - 5, c.h + 22, c.v + 5);
}

TEST(XvfbBatch, TenTemplateJobsScrollDifferAndANudgedFrameScansAtItsSize) {
  constexpr SInt16 kFrameWidth = 16129, kFrameHeight = 16130, kScaling = 16131, kOutputWidth = 16132,
                   kOutputHeight = 16133;
  // The left of the scan-job list's size column, in the window.
  constexpr int kSizeColumn = kListInset + 1 + 42 + 33 + 89 + 93 + 162;
  constexpr int kPositiveFilmItem = 2, kJobs = 10;
  // The template dialog's Lines pop-up and Save button, in its content.
  constexpr Point2 kTemplateLines{302, 269}, kTemplateSave{409, 437};
  Session session("slide", "xvfb-batch-jobs");
  ASSERT_TRUE(session.Start());
  const Point2 material = session.Layout().Control(kMaterialButton);
  const int menuTop = material.v + kMenuBarRows + 10;
  // The material button names the material chosen (its text, left of the
  // arrow), and the templates the settings menu offers are that material's.
  const auto materialNamed = [&] {
    return ContentPixels(session.Preview(), material.h - 40, material.v + kMenuBarRows - 5, material.h + 30,
                         material.v + kMenuBarRows + 5);
  };
  const std::vector<std::uint8_t> reflective = materialNamed();
  ChooseLooking(session, session.Preview(), Point2{material.h, material.v + kMenuBarRows},
                Point2{material.h - 10, menuTop + kMenuItemHeight * (kPositiveFilmItem - 1) + kMenuItemHeight / 2},
                "material");
  ASSERT_TRUE(WaitFor([&] { return materialNamed() != reflective; })) << "the material stayed reflective";
  session.ChooseMenu(kSettingsMenu, kTemplatesItem);
  const DesktopWindow templates = session.Window("New Settings from a Template");
  ASSERT_TRUE(templates.Found()) << "Templates... opened nothing";
  ChooseLooking(session, templates, kTemplateLines, Point2{kTemplateLines.h, kTemplateLines.v + kMenuItemHeight},
                "two-lines");
  templates.Click(kTemplateSave.h, kTemplateSave.v);
  ASSERT_TRUE(WaitUntilGone("New Settings from a Template"));
  const DesktopWindow& jobs = session.Jobs();
  ASSERT_TRUE(WaitFor([&] { return SelectedShare(jobs, 1) > 0.5; }))
      << "the template's first job is not the one selected";
  const int rowsShown = RowsShown(jobs);
  ASSERT_LT(rowsShown, kJobs) << "the list shows every job: nothing to scroll";
  EXPECT_TRUE(WaitFor([&] { return RowShows(jobs, rowsShown); })) << "the list is not drawn down to its last row";
  session.Picture("ten-jobs");

  // The tenth job by the bar's down arrow (a row a click: the first job's
  // row goes out of sight) and a click on its row, the last one shown; the
  // wheel takes it out of sight and back (a notch scrolls a row or more,
  // the list stops at its ends).
  // Each click scrolls the jobs' numbers in the list's rows by one.
  const Point2 down = BarDownArrow(jobs);
  const auto numbersShown = [&] {
    return ContentPixels(jobs, kListInset + 4, JobRow(1).v - 8, kListInset + 40, JobRow(rowsShown).v + 8);
  };
  for (int i = 0; i < kJobs - rowsShown; ++i) {
    const std::vector<std::uint8_t> before = numbersShown();
    jobs.Click(down.h, down.v);
    EXPECT_TRUE(WaitFor([&] { return numbersShown() != before; })) << "the bar's click " << i + 1 << " did not scroll the list";
  }
  EXPECT_TRUE(WaitFor([&] { return SelectedShare(jobs, 1) < 0.1; })) << "the bar did not scroll the list";
  const Point2 tenth = JobRow(rowsShown);
  jobs.Click(tenth.h, tenth.v);
  EXPECT_TRUE(WaitFor([&] { return SelectedShare(jobs, rowsShown) > 0.5; })) << "the tenth job's row is not selected";
  session.Picture("tenth-job-by-the-bar");
  // The notches a hand's pace apart.
  const auto wheel = [&](const char* button, int notches) {
    xdesktop::RunProgram({"xdotool", "mousemove", "--window", jobs.Id(), "--sync", std::to_string(tenth.h),
                          std::to_string(JobRow(3).v), "click", "--repeat", std::to_string(notches), "--delay",
                          "150", button});
  };
  wheel("4", kJobs - rowsShown);  // up
  const auto noneSelected = [&] {
    for (int row = 1; row <= rowsShown; ++row)
      if (SelectedShare(jobs, row) >= 0.1) return false;
    return true;
  };
  EXPECT_TRUE(WaitFor(noneSelected)) << "a row shows selected: the wheel did not scroll up";
  wheel("5", kJobs - rowsShown);  // down
  EXPECT_TRUE(WaitFor([&] { return SelectedShare(jobs, rowsShown) > 0.5; }))
      << "the wheel did not bring the tenth job back";
  session.Picture("tenth-job-by-the-wheel");

  // Maximized by a double click on its title, the window shows nothing but
  // itself: right of its former width lies its own grey or the list's white.
  const auto doubleClickTitle = [&jobs] {
    const Area whole = WholeWindow(jobs);
    xdesktop::RunProgram({"xdotool", "mousemove", "--sync", std::to_string((whole.left + whole.right) / 2),
                          std::to_string(whole.top + int(jobs.TitleBar()) / 2), "click", "--repeat", "2", "--delay",
                          "80", "1"});
  };
  const Point2 before = ContentSize(jobs);
  doubleClickTitle();
  ASSERT_TRUE(WaitFor([&] { return ContentSize(jobs).h > before.h + 200; })) << "the window was not maximized";
  const Point2 maximized = ContentSize(jobs);
  EXPECT_TRUE(WaitFor([&] {
    return ContentColours(jobs, before.h + 40, maximized.v / 2, maximized.h - 40, maximized.v - 60) <= 2;
  })) << "the maximized window shows what lay there before";
  session.Picture("jobs-maximized");
  doubleClickTitle();
  ASSERT_TRUE(WaitFor([&] { return ContentSize(jobs).h == before.h; })) << "the window was not restored";

  // The preview grown by the window manager: where its scroll bar and its
  // status line were, the bed's grey surround shows, one colour.
  const DesktopWindow& preview = session.Preview();
  const Point2 small = ContentSize(preview);
  xdesktop::RunProgram({"xdotool", "windowsize", preview.Id(), std::to_string(small.h + 110),
                        std::to_string(small.v + 90)});
  ASSERT_TRUE(WaitFor([&] { return ContentSize(preview).h == small.h + 110; })) << "the preview did not grow";
  EXPECT_TRUE(WaitFor([&] { return ContentColours(preview, small.h - 14, small.v / 2, small.h - 2, small.v / 2 + 80) == 1; }))
      << "the old scroll bar still shows";
  EXPECT_TRUE(WaitFor([&] { return ContentColours(preview, small.h / 2, small.v - 12, small.h / 2 + 100, small.v - 4) == 1; }))
      << "the old status line still shows";
  session.Picture("preview-grown");
  // Shrunk back (its drawing at the larger size left a part of it to draw
  // again), it draws its status line along its bottom edge again: its
  // buttons and words, where the bed's grey (and the page's white) would
  // show from the larger size.
  xdesktop::RunProgram({"xdotool", "windowsize", preview.Id(), std::to_string(small.h), std::to_string(small.v)});
  const bool back = WaitFor([&] { return ContentColours(preview, 30, small.v - 14, small.h - 20, small.v - 2) > 3; });
  session.Picture("preview-shrunk");
  EXPECT_TRUE(back) << "the preview shrunk back does not draw its status line along its bottom edge";
  // Dragged by its frame to far less, it stops at its smallest width, its
  // tool bar whole.
  xdesktop::RunProgram({"xdotool", "windowsize", preview.Id(), "200", "150"});
  ASSERT_TRUE(WaitFor([&] { return ContentSize(preview).v < small.v; })) << "the preview did not shrink";
  EXPECT_TRUE(WaitFor([&] { return ShowsWholeToolBar(session); })) << "the preview cuts its material pop-up off";
  session.Picture("preview-at-its-smallest");
  xdesktop::RunProgram({"xdotool", "windowsize", preview.Id(), std::to_string(small.h), std::to_string(small.v)});
  ASSERT_TRUE(WaitFor([&] { return ContentSize(preview).h == small.h && ContentSize(preview).v == small.v; }))
      << "the preview did not come back to its size";

  // Two jobs of different frame sizes: the first made 2 inches wide and
  // 1.5 high in Settings, then the second added to the selection: their
  // sizes show empty.
  wheel("4", 2);
  const Point2 one = JobRow(1), two = JobRow(2), three = JobRow(3);
  jobs.Click(one.h, one.v);
  ASSERT_TRUE(WaitFor([&] { return SelectedShare(jobs, 1) > 0.5; })) << "the first job is not selected";
  TypeInto(session.Settings(), session.Layout().Control(kFrameWidth), "2");
  Retype("1.5");
  Key("Return");
  ASSERT_TRUE(WaitFor([&] { return FieldColours(session, kFrameWidth) > 2; })) << "the first job's width does not show";
  xdesktop::RunProgram({"xdotool", "mousemove", "--window", jobs.Id(), "--sync", std::to_string(two.h),
                        std::to_string(two.v), "keydown", "ctrl", "click", "1", "keyup", "ctrl"});
  for (const auto& [field, name] :
       {std::pair{kFrameWidth, "width"}, std::pair{kFrameHeight, "height"}, std::pair{kOutputHeight, "output height"}})
    EXPECT_TRUE(WaitFor([&, field = field] { return FieldColours(session, field) == 1; }))
        << "the " << name << " of two jobs that differ in it is not empty";
  session.Picture("two-sizes-selected");

  // The third job (a 35 mm frame at 300 dots an inch) alone, marked alone,
  // its frame nudged down twice with the arrow key in the preview, scanned:
  // the file is the frame's size, 36 by 24 mm.
  session.PressJobButton(kSelectAllButton);
  session.PressJobButton(kMarkButton);
  jobs.Click(three.h, three.v);
  ASSERT_TRUE(WaitFor([&] { return SelectedShare(jobs, 3) > 0.5 && SelectedShare(jobs, 1) < 0.1; }))
      << "the third job is not the one selected";
  session.PressJobButton(kMarkButton);
  ASSERT_TRUE(WaitFor([&] { return MarkShows(jobs, 3) && !MarkShows(jobs, 1) && !MarkShows(jobs, 2); }))
      << "the third job is not the one marked";
  // What the windows say of the job before and after: its sizes in
  // Settings and its bytes in Settings and in the scan-job list, the
  // keyboard's caret parked in a field not read (the resolution, then the
  // scaling). Its focus ring shows there once the click is taken, and with
  // it every key and click before.
  const auto parkTheCaret = [&](SInt16 field) {
    const Point2 at = session.Layout().Control(field);
    session.Settings().Click(at.h, at.v);
    return WaitFor([&] { return FocusRingShows(session, field); });
  };
  ASSERT_TRUE(parkTheCaret(kResolutionField)) << "the resolution field did not take the keyboard";
  const auto said = [&] {
    std::vector<std::vector<std::uint8_t>> shown;
    for (SInt16 field : {kFrameWidth, kFrameHeight, kOutputWidth, kOutputHeight, kJobSizeField})
      shown.push_back(SettingsField(session, field));
    shown.push_back(ContentPixels(jobs, kSizeColumn, three.v - 8, kSizeColumn + 50, three.v + 8));
    return shown;
  };
  const auto saidBefore = said();
  ActivateByTitle(session.Preview());
  Key("Down");
  Key("Down");
  ASSERT_TRUE(parkTheCaret(kScaling)) << "the scaling field did not take the keyboard";
  session.Picture("nudged");
  const auto saidAfter = said();
  const char* names[] = {"frame width", "frame height", "output width", "output height", "size", "scan-job size"};
  for (std::size_t i = 0; i < saidBefore.size(); ++i)
    EXPECT_TRUE(saidBefore[i] == saidAfter[i]) << "the " << names[i] << " the windows say changed with the nudge";
  const std::string file = session.Scan("Nudged");
  ASSERT_FALSE(file.empty());
  session.Quit();
  Picture scanned;
  ASSERT_TRUE(ReadTiff(file, &scanned));
  // 36 by 24 mm at 300 dots an inch: 425.2 by 283.5 pixels, as the
  // settings window says the frame gives (1.417 by 0.945 inches).
  EXPECT_NEAR(scanned.dpi, 300, 0.5);
  EXPECT_EQ(scanned.width, 425u);
  EXPECT_EQ(scanned.height, 283u);
}

}  // namespace
