// SPDX-License-Identifier: GPL-3.0-or-later
// A person keeps control of Quasset in ordinary moments, with real clicks
// and keys on a virtual X server: Stop ends a preview and a scan (no alert,
// no half file, the output says the scan was cancelled), the window
// manager's close boxes close the dialogs and the progress window (which
// stops its scan) and end Quasset from its main windows, a scan failing
// part-way is said in an alert with its words (and the windows that cannot
// come back after it end Quasset failed), and Control-Q during a scan asks
// (Escape declines, and the scan goes on), stops and quits. A scan whose
// file is whole on a scanner busy from then on waits for it briefly and
// says the file is kept, and OK on the close box's question ends a preview
// held by the busy scanner with New Scan Job open; one on a scanner gone
// from then on ends Quasset failed, saying where the scan was saved. A resolution typed out of range is
// refused with a message and kept for correcting, Settings follows a job
// added in Scan Jobs or drawn in the preview, and the Edit menu edits the
// field in front.
#include "XvfbSession.h"

#include <testsupport/ScopedEnv.h>
#include <xdesktop/XScreen.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace xdesktop;
using namespace xvfbroad;
namespace fs = std::filesystem;

// The preview window's Preview button, which its Stop button replaces
// while the preview runs.
constexpr SInt16 kOverviewButton = 143;
// The chart's last row of patches (grey to black), in inches as the
// preview's rulers show them: a preview stopped at its start never shows
// them.
constexpr InchArea kChartBottom{0.35, 3.5, 5.3, 4.45};
// The settings window's resolution and frame fields, and the pop-up of
// resolutions beside the field, which shows the job's.
constexpr SInt16 kResolutionField = 16128, kFrameWidthField = 16129, kFrameHeightField = 16130;
constexpr SInt16 kResolutionPresets = 155;
// The progress dialog and its Stop button.
constexpr SInt16 kProgressDialog = 1070, kStopItem = 1, kProgressTextItem = 7;
// The scan stopped: eight by ten inches at 1200 dots an inch, long enough
// to be stopped by hand. A scan the scanner holds busy needs its lines, not
// its width: one inch wide, it comes to the hold through an eighth of the
// pixels.
constexpr const char* kLongResolution = "1200";
constexpr const char* kLongWidth = "8";
constexpr const char* kHeldWidth = "1";
constexpr const char* kLongHeight = "10";

// Waits until `count` windows titled Quasset show (the small Quasset
// window and the alerts); false when they do not within kHung seconds.
bool QuassetWindows(int count) {
  return WaitFor([count] { return Showing("Quasset") == count; });
}

// Waits until Quasset has said `words`; false when it does not within
// kHung seconds.
bool WaitForSaid(const Session& session, const std::string& words) {
  return WaitFor([&] { return session.Said().find(words) != std::string::npos; });
}

// How often Quasset has said `words`.
int TimesSaid(const Session& session, const std::string& words) {
  const std::string said = session.Said();
  int times = 0;
  for (std::size_t at = said.find(words); at != std::string::npos; at = said.find(words, at + 1)) ++times;
  return times;
}

// The window manager's close box of a window: the last button at the right
// of its title bar.
void ClickCloseBox(const DesktopWindow& w) {
  constexpr int kFromRight = 9;
  const Point2 size = ContentSize(w);
  w.Click(size.h - kFromRight, -int(w.TitleBar() / 2));
}

// The progress dialog of a scan is titled with the scanner's name.
constexpr const char* kProgressTitle = "Scanner Engine R26QT";
// What Quasset says of a scan stopped.
constexpr const char* kCancelled = "The scan was cancelled";

// Which columns of a window's content, from `left` to `right` on the rows
// `top` to `bottom`, hold dark text pixels, as the screen shows them now
// (only that part read, so that a state lasting a fraction of a second is
// seen).
std::vector<bool> TextColumns(const DesktopWindow& w, int left, int right, int top, int bottom) {
  static Display* display = XOpenDisplay(nullptr);
  std::vector<bool> dark(std::size_t(std::max(right - left, 0)), false);
  int x = 0, y = 0, width = 0, height = 0;
  if (!display || dark.empty() || bottom <= top || !XClientRect(std::stoul(w.Id()), &x, &y, &width, &height))
    return dark;
  XImage* image = XGetImage(display, DefaultRootWindow(display), x + left, y + top, unsigned(right - left),
                            unsigned(bottom - top), AllPlanes, ZPixmap);
  if (!image) return dark;
  for (int h = 0; h < right - left; ++h)
    for (int v = 0; v < bottom - top; ++v) {
      const unsigned long p = XGetPixel(image, h, v);
      if (((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110) dark[std::size_t(h)] = true;
    }
  XDestroyImage(image);
  return dark;
}

// Waits until the button at `at` shows its title dark (it is active);
// false when it does not within `seconds`.
bool WaitForTitle(const DesktopWindow& w, Point2 at, double seconds = kHung) {
  constexpr int kHalf = 16, kRows = 5;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const std::vector<bool> dark = TextColumns(w, at.h - kHalf, at.h + kHalf, at.v - kRows, at.v + kRows);
    if (std::count(dark.begin(), dark.end(), true) > kHalf / 2) return true;
    Pause(0.02);  // the next look at the few rows read
  }
  return false;
}

// Waits until the Stop button has taken the place of the button at `at`,
// pressed a moment ago (its title, "Stop", is dark, and narrower than
// "Preview"); false when it never shows within `seconds`.
bool StopShows(const DesktopWindow& w, Point2 at, double seconds = kHung) {
  // Across the button's middle: "Stop" spans about 15 left to 10 right of
  // it, "Preview" 24 left to 20 right.
  constexpr int kHalf = 22, kStopHalf = 16, kRows = 6;
  const int v = at.v + kMenuBarRows;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const std::vector<bool> dark = TextColumns(w, at.h - kHalf, at.h + kHalf, v - kRows, v + kRows);
    int first = -1, last = -1;
    for (int i = 0; i < int(dark.size()); ++i)
      if (dark[std::size_t(i)]) {
        if (first < 0) first = i;
        last = i;
      }
    if (first >= 0 && first - kHalf > -kStopHalf - 2 && last - kHalf < kStopHalf - 2 && last - first > 10) return true;
    Pause(0.02);  // the next look at the few rows read, for a Stop pressed the moment it shows
  }
  return false;
}

// The same (within kHung seconds), and then clicks Stop.
bool WaitForStop(const DesktopWindow& w, Point2 at) {
  if (!StopShows(w, at)) return false;
  // The pointer rests there since the button was pressed.
  RunProgram({"xdotool", "click", "1"});
  return true;
}

// Sets the current job (marked at the start) to a scan long enough to stop
// by hand, `width` inches wide; returns once the settings window says the
// job's new size.
void MakeLongJob(Session& session, const char* width = kLongWidth) {
  const Layouts& layout = session.Layout();
  for (const auto& [field, text] : {std::pair{kResolutionField, kLongResolution}, std::pair{kFrameWidthField, width},
                                    std::pair{kFrameHeightField, kLongHeight}}) {
    const Point2 at = layout.Control(field);
    Activate(session.Settings());
    TypeInto(session.Settings(), at, text);
    // The next field is typed once this one shows its value taken (the
    // frame's fields in inches to three places).
    const std::string taken = field == kResolutionField ? text : std::string(text) + ".000";
    const Area shown{at.h - 27, at.v - 9, at.h + 28, at.v + 9};
    EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(session.Settings(), shown, taken, kFieldText); }))
        << "the field does not show " << taken << "\n" << session.Said();
  }
}

// Presses Scan; the save dialog (not found when it never came).
DesktopWindow PressScan(Session& session) {
  const Point2 scan = session.Layout().Control(148);
  ActivateByTitle(session.Preview());
  session.Preview().Click(scan.h, scan.v + kMenuBarRows);
  return session.Window("Save scanned images as");
}

// Presses Scan and names the file in the save dialog; the progress
// dialog once the scan runs (not found when it never came).
DesktopWindow StartScan(Session& session, const char* name) {
  if (!PressScan(session).Found()) return {};
  Type(name);
  Key("Return");
  return session.Window(kProgressTitle);
}

// The dialogs closed by their close boxes: from the host's menu bar (the
// Quasset menu) or the preview's (Scanner, View).
struct DialogStep {
  const char* name;  // of the pictures
  bool hostMenu;
  int menu, item;
  const char* title;
};
// The scanner menu lists the simulated scanner above its commands.
const DialogStep kClosedDialogs[] = {
    {"about-quasset", true, 0, 1, "About Quasset"},
    {"about-scanner-software", false, 2, 14, "About"},
    {"scanner-driver-manager", false, 1, 1 + 5, "Scanner Driver Manager"},
};

// Opens the dialog `step` names and waits until it shows.
void OpenDialog(Session& session, const DialogStep& step) {
  if (step.hostMenu) session.ChooseHostMenu(step.menu, step.item);
  else session.ChooseMenu(step.menu, step.item);
  EXPECT_TRUE(session.Window(step.title).Found()) << step.title;
}

// Waits until the four windows show again after a scan.
bool WindowsBack() {
  return WaitFor([] { return WindowShows("Preview") && WindowShows("Scan Jobs"); });
}

TEST(XvfbControl, StopEndsAPreviewAndAScanWithoutAnAlert) {
  Session session("chart", "xvfb-control");
  ASSERT_TRUE(session.Start());
  const int alertsBefore = Showing("Quasset");

  // Preview, then Stop at once, where the Preview button was: the preview
  // ends early and the Preview button comes back, with no alert.
  const Point2 overview = session.Layout().Control(kOverviewButton);
  session.Preview().Click(overview.h, overview.v + kMenuBarRows);
  ASSERT_TRUE(WaitForStop(session.Preview(), overview)) << session.Said();
  session.Picture("preview-stopping");
  // Ended, with no alert, once the Preview button is back.
  ASSERT_TRUE(WaitFor([&] { return !StopShows(session.Preview(), overview, 0.1); }))
      << "Stop did not end the preview\n" << session.Said();
  session.Picture("preview-stopped");
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << session.Said();
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Area chartBottom = rulers.Over(kChartBottom);
  const Shares bottom = ContentShares(session.Preview(), chartBottom.left, chartBottom.top + kMenuBarRows,
                                     chartBottom.right, chartBottom.bottom + kMenuBarRows);
  EXPECT_LT(bottom.dark, 0.01) << "the preview ran to its end";

  // A long scan, stopped from its progress dialog once its image comes: no
  // alert, no file, and the output says the scan was cancelled.
  MakeLongJob(session);
  session.Picture("long-job");
  const DesktopWindow bar = StartScan(session, "Stopped");
  ASSERT_TRUE(bar.Found()) << session.Said();
  session.Picture("scanning");
  const Point2 stop = Layouts().Item(kProgressDialog, kStopItem);
  // The share done, written left under the bar once the image comes.
  const Rect shareText = Layouts().ItemRect(kProgressDialog, kProgressTextItem);
  const Point2 share{shareText.left + 16, (shareText.top + shareText.bottom) / 2};
  ASSERT_TRUE(WaitForTitle(bar, stop));
  ASSERT_TRUE(WaitForTitle(bar, share)) << "the image never came";
  session.Picture("progress-share");
  bar.Click(stop.h, stop.v);
  ASSERT_TRUE(WindowsBack()) << session.Said();
  EXPECT_TRUE(WaitForSaid(session, kCancelled)) << session.Said();
  session.Picture("scan-stopped");
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << session.Said();
  EXPECT_FALSE(fs::exists(session.Folders().Documents() + "/Stopped.tif"));
  EXPECT_EQ(session.Said().find("could not"), std::string::npos) << session.Said();

  // Stop pressed as the progress window comes, while the scanner gets ready
  // and before any image: the same, and Quasset goes on (the steps below).
  const std::size_t saidBefore = session.Said().size();
  const DesktopWindow early = StartScan(session, "Early");
  ASSERT_TRUE(early.Found()) << session.Said();
  early.Click(stop.h, stop.v);
  session.Picture("stopped-at-start");
  ASSERT_TRUE(WindowsBack()) << session.Said();
  EXPECT_TRUE(WaitFor([&] { return session.Said().find(kCancelled, saidBefore) != std::string::npos; }))
      << session.Said().substr(saidBefore);
  session.Picture("scan-stopped-at-start");
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << session.Said();
  EXPECT_FALSE(fs::exists(session.Folders().Documents() + "/Early.tif"));
  EXPECT_EQ(session.Said().substr(saidBefore).find("could not"), std::string::npos) << session.Said().substr(saidBefore);

  // The dialogs' close boxes close them as their own buttons do.
  for (const DialogStep& step : kClosedDialogs) {
    OpenDialog(session, step);
    const DesktopWindow dialog = session.Window(step.title);
    ASSERT_TRUE(dialog.Found()) << step.title;
    session.Picture(std::string(step.name) + "-open");
    ClickCloseBox(dialog);
    EXPECT_TRUE(WaitUntilGone(step.title)) << step.title;
    session.Picture(std::string(step.name) + "-closed");
  }

  // The progress window's close box stops its scan.
  const int cancelled = TimesSaid(session, kCancelled);
  const DesktopWindow closed = StartScan(session, "Closed");
  ASSERT_TRUE(closed.Found()) << session.Said();
  ASSERT_TRUE(WaitForTitle(closed, stop));
  ClickCloseBox(closed);
  ASSERT_TRUE(WindowsBack()) << session.Said();
  EXPECT_TRUE(WaitFor([&] { return TimesSaid(session, kCancelled) > cancelled; })) << session.Said();
  session.Picture("progress-closed");
  EXPECT_FALSE(fs::exists(session.Folders().Documents() + "/Closed.tif"));

  // Control-Q during a scan asks, from its start on: typed as the progress
  // window comes, before the image, it asks, and Escape declines. Typed
  // again at once, as the question goes, it asks again (the keys typed into
  // a window as it closes reach Quasset); declined, the question goes and
  // the scan goes on. Typed once the image comes and agreed, the scan stops
  // and Quasset ends.
  const DesktopWindow quitting = StartScan(session, "Quitting");
  ASSERT_TRUE(quitting.Found()) << session.Said();
  // While the windows are away the small Quasset window shows, and the
  // question comes beside it.
  const int asked = alertsBefore + 2;
  Key("ctrl+q");
  EXPECT_TRUE(QuassetWindows(asked)) << "not asked while the scan started";
  session.Picture("quit-asked-at-start");
  const std::vector<std::string> first = ShowingIds("Quasset");
  // Escape and Control-Q in one stroke, as a quick hand types them: the
  // second key reaches the question as it closes. (Typed once it has gone,
  // the key would go wherever the window manager had put the focus by then:
  // on a busy machine, nowhere yet.)
  RunProgram({"xdotool", "key", "--delay", "0", "Escape", "ctrl+q"});
  // The first question went and another came in its place.
  const bool askedAgain = WaitFor([&] {
    const std::vector<std::string> now = ShowingIds("Quasset");
    return int(now.size()) == asked && now != first;
  });
  EXPECT_TRUE(askedAgain) << "Control-Q typed as the question went was lost";
  session.Picture("quit-asked-again");
  Key("Escape");
  EXPECT_TRUE(QuassetWindows(asked - 1)) << "the question stayed after Escape";
  session.Picture("quit-declined");
  ASSERT_TRUE(WaitForTitle(quitting, share)) << "the image never came";
  session.Picture("progress-share");
  Key("ctrl+q");
  EXPECT_TRUE(QuassetWindows(asked)) << "not asked while the image came";
  session.Picture("quit-asked");
  Key("Return");
  EXPECT_EQ(session.End(), 0) << session.Said();
  EXPECT_FALSE(fs::exists(session.Folders().Documents() + "/Quitting.tif"));
  EXPECT_EQ(session.Said().find("failed"), std::string::npos) << session.Said();
}

// A resolution typed out of range, and a job added in Scan Jobs.
namespace typed {

// The scan-job window's Add button and the dialog that names the new job.
constexpr SInt16 kAddButton = 19003;
constexpr const char* kNewJobTitle = "New Scan Job";
constexpr const char* kAddedName = "Added";
// Where a job file keeps its resolution: the settings block's 32-bit
// big-endian resolution, after the file's header.
constexpr std::size_t kResolutionAt = 336 + 2128;
// And its scan frame (four 32-bit values).
constexpr std::size_t kFrameAt = 336 + 48;
// And its output width.
constexpr std::size_t kOutputWidthAt = 336 + 64;
// The host's Edit menu and its Cut and Paste: the second title a person
// reads in the bar, the greyed File between not counted.
constexpr int kEditTitle = 1, kCutItem = 3, kPasteItem = 5;
// The drawn job's file: the name Add would give it, edited to start with
// "A ".
constexpr const char* kDrawnName = "A Reflective Scan 1.rsj";
// A frame drawn clear of the jobs' frames, at the preview's top left, in
// inches as its rulers show them.
constexpr InchArea kNewFrame{0.5, 1.1, 2.0, 3.1};

UInt32 Resolution(const std::string& jobFile) {
  if (jobFile.size() < kResolutionAt + 4) return 0;
  UInt32 v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | UInt8(jobFile[kResolutionAt + i]);
  return v;
}

// Types `text` into the settings window's resolution field and Tab; returns
// once the pop-up of resolutions beside the field shows the one taken.
void TypeResolution(Session& session, const char* text) {
  const std::vector<std::uint8_t> shownBefore = SettingsField(session, kResolutionPresets);
  Activate(session.Settings());
  TypeInto(session.Settings(), session.Layout().Control(kResolutionField), text);
  EXPECT_TRUE(WaitFor([&] { return SettingsField(session, kResolutionPresets) != shownBefore; }))
      << "the resolution " << text << " is not taken";
}

}  // namespace typed

// A resolution out of range is refused with a message at Tab, the typed
// text stays selected, and the value typed over it is the job's; a job
// added in Scan Jobs becomes the job Settings shows, so a resolution typed
// next is the new job's; Edit > Cut and Paste from the menu bar edit the
// field; a frame drawn with Shift in the preview becomes the current job.
// Read back from the job files Quasset keeps.
TEST(XvfbControl, AValueOutOfRangeIsRefusedAndSettingsFollowAnAddedJob) {
  using namespace typed;
  Session session("chart", "xvfb-control-typed");
  ASSERT_TRUE(session.Start());
  const int quasset = Showing("Quasset");

  TypeResolution(session, "99999");
  ASSERT_TRUE(QuassetWindows(quasset + 1)) << "no message came";
  session.Picture("resolution-out-of-range");
  Key("Return");
  ASSERT_TRUE(QuassetWindows(quasset));
  session.Picture("resolution-kept-selected");
  const std::vector<std::uint8_t> shownBefore = SettingsField(session, kResolutionPresets);
  Type("600");  // over the selected text
  Key("Tab");
  // Taken once the pop-up beside the field shows it; a message would have
  // come at Tab.
  EXPECT_TRUE(WaitFor([&] { return SettingsField(session, kResolutionPresets) != shownBefore; }))
      << "600 dots an inch is not taken";
  EXPECT_EQ(Showing("Quasset"), quasset) << "600 dots an inch is taken without a message";
  session.Picture("resolution-corrected");

  session.PressJobButton(kAddButton);
  ASSERT_TRUE(session.Window(kNewJobTitle).Found());
  Retype(kAddedName);
  Key("Return");
  ASSERT_TRUE(WaitUntilGone(kNewJobTitle));
  EXPECT_TRUE(WaitFor([&] { return RowShows(session.Jobs(), 2); })) << "the added job does not show";
  session.Picture("job-added");
  TypeResolution(session, "450");
  session.Picture("added-job-resolution");

  // Edit > Cut and Paste chosen with the mouse act on the resolution field
  // as their keys would: 450 cut, 1 typed, 450 pasted after it. The field's
  // text as its dark columns (a caret makes one or two) and the selection's
  // colour inside it.
  Activate(session.Settings());
  const Point2 resolution = session.Layout().Control(kResolutionField);
  const auto ink = [&] {
    const std::vector<bool> dark = TextColumns(session.Settings(), resolution.h - 14, resolution.h + 15,
                                               resolution.v - 5, resolution.v + 5);
    return int(std::count(dark.begin(), dark.end(), true));
  };
  const auto selection = [&] {
    return AccentShare(session.Settings(), resolution.h - 14, resolution.v - 5, resolution.h + 15, resolution.v + 5);
  };
  session.Settings().Click(resolution.h, resolution.v);
  Key("ctrl+a");
  session.ChooseHostMenu(kEditTitle, kCutItem, "edit-menu-on-a-selection");
  EXPECT_TRUE(WaitFor([&] { return ink() <= 2 && selection() < 0.05; })) << "Cut left text in the field";
  session.Picture("resolution-cut");
  Type("1");
  session.ChooseHostMenu(kEditTitle, kPasteItem, "edit-menu-with-the-clipboard");
  // Four digits' ink, where the 1 typed alone has a few columns.
  EXPECT_TRUE(WaitFor([&] { return ink() >= 15; })) << "Paste put nothing in the field";
  session.Picture("resolution-pasted");
  Key("Tab");

  // A frame drawn over the overview with Shift is a new job, which becomes
  // the job every window shows: a resolution typed next is the new job's.
  ASSERT_TRUE(session.Overview(kChartShown));
  RunProgram({"xdotool", "keydown", "shift"});
  const Area newFrame = session.Rulers().Over(kNewFrame);
  session.DrawFrame(newFrame.left, newFrame.top, newFrame.right, newFrame.bottom);
  RunProgram({"xdotool", "keyup", "shift"});
  session.Picture("frame-drawn-as-a-job");
  TypeResolution(session, "700");
  session.Picture("drawn-job-resolution");

  // The drawn job's name edited in the scan-job list (a click on the row
  // selected alone opens it, a double click's time later, all of the name
  // selected): Edit > Cut and Paste from the menu bar edit it.
  const Point2 drawnRow = JobRow(3);
  // The name column, 162 wide.
  constexpr int kNameHalfWidth = 81, kNameHalfHeight = 8;
  const auto name = [&] { return ShownAround(session.Jobs(), drawnRow, kNameHalfWidth, kNameHalfHeight); };
  const std::vector<std::uint8_t> named = name();
  session.Jobs().Click(drawnRow.h, drawnRow.v);
  ASSERT_TRUE(WaitFor([&] { return name() != named; })) << "the click did not open the job's name";
  session.Picture("job-name-edited");
  session.ChooseHostMenu(kEditTitle, kCutItem, "edit-menu-on-a-job-name");
  Type("A ");
  session.ChooseHostMenu(kEditTitle, kPasteItem);
  const Area nameCell{drawnRow.h - kNameHalfWidth, drawnRow.v - kNameHalfHeight, drawnRow.h + kNameHalfWidth,
                      drawnRow.v + kNameHalfHeight};
  EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(session.Jobs(), nameCell, "A Reflective Scan 1", kListText); }))
      << "Paste put nothing after the A";
  session.Picture("job-name-pasted");
  Key("Return");
  session.Quit();

  const std::map<std::string, std::string> jobs = JobFiles(session.Folders().ScannerContext());
  ASSERT_EQ(jobs.size(), 3u);
  const std::string added = std::string(kAddedName) + ".rsj";
  ASSERT_EQ(jobs.count(added), 1u);
  std::map<UInt32, std::string> byResolution;
  for (const auto& [name, bytes] : jobs) byResolution[Resolution(bytes)] = name;
  EXPECT_EQ(byResolution[1450], added);
  ASSERT_EQ(byResolution.size(), 3u) << "each job its own resolution";
  ASSERT_EQ(byResolution.count(600), 1u);
  ASSERT_EQ(byResolution.count(700), 1u);
  // The drawn job has its frame, the job it was drawn from kept its own;
  // named as Add names a job, and renamed through the Edit menu.
  EXPECT_EQ(byResolution[700], kDrawnName) << "renamed through the Edit menu";
  const std::string& drawn = jobs.at(byResolution[700]);
  EXPECT_NE(drawn.substr(kFrameAt, 16), jobs.at(added).substr(kFrameAt, 16));
  // At the added job's scaling, 100 %: its output as wide as its frame
  // (both stored big-endian, the frame left, top, right, bottom).
  const auto stored = [&drawn](std::size_t at) {
    SInt32 v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = SInt32(UInt32(v) << 8 | UInt8(drawn[at + i]));
    return v;
  };
  EXPECT_EQ(stored(kFrameAt + 8) - stored(kFrameAt), stored(kOutputWidthAt));
}

// ---- A preview after a restart.

// Chooses Negative Film from the material button's menu. The calibration
// reminder put off at the start does not come again: the negative scan
// settings window comes up.
bool ChooseNegativeFilm(Session& session) {
  const bool negative = NegativeFilmChosen(session).Found();
  EXPECT_EQ(Showing("Calibration"), 0) << "the calibration reminder came again";
  return negative;
}

// Presses Preview and waits until it runs (its Stop button shows) and its
// overview shows.
void PreviewRuns(Session& session, const char* what) {
  const Point2 overview = session.Layout().Control(kOverviewButton);
  ActivateByTitle(session.Preview());
  session.Preview().Click(overview.h, overview.v + kMenuBarRows);
  EXPECT_TRUE(StopShows(session.Preview(), overview)) << "Preview did nothing " << what << "\n" << session.Said();
  session.Picture(std::string("previewing-") + what);
  EXPECT_TRUE(session.ShowsOverview(kHolderShown, 180)) << session.Said();
}

// Negative film chosen (the calibration reminder put off at the start does
// not come again), a film strip previewed, Quasset quit and started again:
// the windows come without a question (the job ticked in the last run stays
// ticked), and Preview takes a new overview. Started once more, with a
// scanner that answers busy for minutes once a preview's first rows have
// come: the overview kept shows, and that preview, stopped then, leaves it
// on the bed; SIGTERM ends Quasset without waiting for the scanner.
TEST(XvfbControl, PreviewAfterARestart) {
  Session session("negative", "xvfb-control-restart");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(ChooseNegativeFilm(session));
  ASSERT_TRUE(session.Overview(kHolderShown));
  session.Quit();
  ASSERT_TRUE(session.Restart());
  PreviewRuns(session, "after-restart");
  session.Quit();

  setenv("SUITE_SIM_FAULT", "busy@200", 1);
  const bool restarted = session.Restart();
  unsetenv("SUITE_SIM_FAULT");
  ASSERT_TRUE(restarted);
  EXPECT_TRUE(session.ShowsOverview(kHolderShown, kHung)) << "the overview kept does not show";
  const Point2 overview = session.Layout().Control(kOverviewButton);
  ActivateByTitle(session.Preview());
  session.Preview().Click(overview.h, overview.v + kMenuBarRows);
  ASSERT_TRUE(StopShows(session.Preview(), overview)) << session.Said();
  // The first rows come; the scanner then holds the rest, which is said a
  // second into its wait.
  ASSERT_TRUE(WaitForSaid(session, "The scanner is busy"))
      << "the scanner did not hold the preview after its first rows\n" << session.Said();
  session.Picture("first-rows");
  const int busyAtStop = TimesSaid(session, "The scanner is busy");
  // The pointer rests on Stop since Preview was pressed.
  RunProgram({"xdotool", "click", "1"});
  ASSERT_TRUE(WaitFor([&] { return !StopShows(session.Preview(), overview, 0.1); }))
      << "Stop did not end the preview\n" << session.Said();
  // The scanner holds the preview for minutes, and a wait that went on
  // would say so every ten seconds: said once more at most (due as Stop
  // was clicked), Stop ended it.
  EXPECT_LE(TimesSaid(session, "The scanner is busy"), busyAtStop + 1)
      << "the busy scanner was waited for after the Stop\n" << session.Said();
  session.Picture("stopped-after-first-rows");
  EXPECT_TRUE(session.ShowsOverview(kHolderShown, kHung)) << "the bed lost the overview it showed";
  EXPECT_EQ(Showing("Quasset"), 0) << "a stop is no failure";
  session.Send(SIGTERM);
  EXPECT_EQ(session.End(), 128 + SIGTERM) << session.Said();
}

// The close box of one of the four windows does what Settings > Close
// does: Quasset ends, cleanly.
TEST(XvfbControl, AMainWindowsCloseBoxEndsQuasset) {
  Session session("chart", "xvfb-control-close");
  ASSERT_TRUE(session.Start());
  ClickCloseBox(session.Settings());
  EXPECT_EQ(session.End(), 0) << session.Said();
}

// The X identifier of the alert Quasset shows in front (a window titled
// Quasset with the keyboard focus, taller than the small Quasset window's
// menu bar) other than `other`, once it shows; empty when none does within
// kHung seconds.
std::string AlertInFront(const std::string& other) {
  std::string focus;
  const bool shows = WaitFor([&] {
    focus = std::to_string(XFocusWindow());
    const std::vector<std::string> shown = ShowingIds("Quasset");
    int x = 0, y = 0, width = 0, height = 0;
    return focus != other && std::find(shown.begin(), shown.end(), focus) != shown.end() &&
           XClientRect(std::stoul(focus), &x, &y, &width, &height) && height > 2 * kMenuBarRows;
  });
  return shows ? focus : std::string();
}

// Clicks OK, the default button at the bottom right of an alert.
void ClickOK(const std::string& alertId) {
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_TRUE(XClientRect(std::stoul(alertId), &x, &y, &width, &height));
  RunProgram({"xdotool", "mousemove", "--sync", std::to_string(x + width - 56), std::to_string(y + height - 28),
              "click", "1"});
}

// A scan that fails part-way (the scanner gone after 50 lines) is said in
// the windows: an alert with the failure's words. The windows then look for
// the scanner again; declined, Quasset ends failed (status 1), saying in an
// alert and on its output that the windows could not come back, not that a
// scan could not start (and no scan saved).
TEST(XvfbControl, AScanFailingPartWayIsSaidInTheWindows) {
  const testsupport::ScopedEnv gone("SUITE_SIM_FAULT", "disconnect@50");
  Session session("chart", "xvfb-control-failed");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(StartScan(session, "failed").Found()) << session.Said();
  const std::string failure = AlertInFront("");
  ASSERT_FALSE(failure.empty()) << "no alert said the failure\n" << session.Said();
  EXPECT_TRUE(WaitFor([&] { return ShowsText(failure, "The scan failed: The connection to the"); })) << session.Said();
  session.Picture("scan-failed");
  EXPECT_FALSE(ShowsText(failure, "The scan could not start"));
  EXPECT_NE(session.Said().find("The scan failed: The connection to the scanner failed."), std::string::npos)
      << session.Said();
  ClickOK(failure);
  // The windows look for the scanner, which is gone, and ask whether to
  // search again: Escape declines.
  const std::string question = AlertInFront(failure);
  ASSERT_FALSE(question.empty()) << "no question after the failure\n" << session.Said();
  EXPECT_TRUE(WaitFor([&] { return ShowsText(question, "No scanner was found.", kDialogText); })) << session.Said();
  session.Picture("search-again");
  Key("Escape");
  const std::string ended = AlertInFront(question);
  ASSERT_FALSE(ended.empty()) << "the end was not said in the windows\n" << session.Said();
  EXPECT_TRUE(WaitFor([&] { return ShowsText(ended, "The windows could not come back"); })) << session.Said();
  session.Picture("windows-not-back");
  ClickOK(ended);
  EXPECT_EQ(session.End(), 1) << session.Said();
  EXPECT_EQ(session.Said().find("could not start"), std::string::npos) << session.Said();
  EXPECT_EQ(session.Said().find("is saved in"), std::string::npos) << session.Said();
  EXPECT_NE(session.Said().find("The windows could not come back for the next scan"), std::string::npos)
      << session.Said();
}

// ---- The program's life on the desktop: the display going away, signals.

namespace life {

// What a person leaves for Quasset to keep: a job added and named, with a
// resolution of its own unless a scan runs (whose job is the long one), and
// the Information window moved. Its place on the screen, as the window
// manager shows it.
Area LeaveSomethingToKeep(Session& session, const std::string& job, const char* resolution, int moveTo) {
  session.PressJobButton(typed::kAddButton);
  EXPECT_TRUE(session.Window(typed::kNewJobTitle).Found());
  Retype(job);
  Key("Return");
  EXPECT_TRUE(WaitUntilGone(typed::kNewJobTitle));
  if (resolution) typed::TypeResolution(session, resolution);
  // Moved once the window manager has placed it anew: Quasset hears of it
  // before whatever the test does next.
  const Area before = WholeWindow(session.Information());
  RunProgram({"xdotool", "windowmove", session.Information().Id(), std::to_string(moveTo), "600"});
  Area placed = before;
  EXPECT_TRUE(WaitFor([&] {
    placed = WholeWindow(session.Information());
    return placed.left != before.left || placed.top != before.top;
  })) << "the Information window did not move";
  return placed;
}

// The job and the window's place are there at the next start (on the test
// program's own display).
void ExpectKept(Session& session, const std::string& job, UInt32 resolution, const Area& placed) {
  const std::map<std::string, std::string> jobs = JobFiles(session.Folders().ScannerContext());
  const auto kept = jobs.find(job + ".rsj");
  ASSERT_NE(kept, jobs.end()) << "the added job was not kept";
  EXPECT_EQ(typed::Resolution(kept->second), resolution);
  ASSERT_TRUE(session.Restart());
  const Area now = WholeWindow(session.Information());
  EXPECT_NEAR(now.left, placed.left, 2) << "the Information window's place was not kept";
  EXPECT_NEAR(now.top, placed.top, 2) << "the Information window's place was not kept";
}

// Nothing the sanitizers or X would say.
void ExpectNoReport(const std::string& said) {
  for (const char* report : {"AddressSanitizer", "runtime error", "LeakSanitizer", "X Error", "XIO"})
    EXPECT_EQ(said.find(report), std::string::npos) << said;
}


// What Quasset says when its display went away.
constexpr const char* kDisplayWentAway =
    "Quasset: the display went away; the scan jobs, settings and window places are saved\n";

// A signal a terminal, the system or the end of a session sends.
struct Ending {
  int signal;
  const char* name;
};
constexpr Ending kEndings[] = {{SIGTERM, "term"}, {SIGINT, "int"}, {SIGHUP, "hup"}};

// Quasset ended by `ending` as Quit ends it: with the exit status 128 and
// the signal's number, saying so, no file left but the `kept` ones, and a
// scanner busy for minutes (when one holds the scan) not waited for after
// the signal: its wait, which would be said every ten seconds, said once
// more at most (due as the signal came).
void ExpectEndedAsByQuit(Session& session, const Ending& ending, const std::vector<std::string>& kept = {}) {
  const std::size_t saidBefore = session.Said().size();
  const int busyBefore = TimesSaid(session, "The scanner is busy");
  session.Send(ending.signal);
  EXPECT_EQ(session.End(), 128 + ending.signal) << session.Said();
  EXPECT_LE(TimesSaid(session, "The scanner is busy"), busyBefore + 1)
      << "the busy scanner was waited for after the signal\n" << session.Said();
  const std::string said = session.Said().substr(saidBefore);
  ExpectNoReport(said);
  EXPECT_NE(said.find("as by Quit; the scan jobs and settings are saved"), std::string::npos) << said;
  EXPECT_EQ(FilesIn(session.Folders().Documents()), kept) << "a half file was left";
}

}  // namespace life

// The X server ends under Quasset's windows, the save dialog in front:
// Quasset closes the dialog (no scan starts), keeps the person's job and
// the windows' places, says so in one line and ends with status 1.
// Quasset is held still while the window manager and the server end, as a
// busy program would be: what they sent on the way (the window manager
// handing the windows back, taking its notes off the screen) waits unread
// before the end, and is read after the server has gone.
TEST(XvfbLife, TheDisplayGoingAwayKeepsWhatThePersonLeft) {
  using namespace life;
  Session session("chart", "xvfb-life-display");
  Area placed;
  {
    OwnDesktop desktop;
    ASSERT_TRUE(desktop.Up());
    ASSERT_TRUE(session.Start());
    placed = LeaveSomethingToKeep(session, "Kept", "321", 700);
    ASSERT_TRUE(PressScan(session).Found());
    session.Picture("left-to-keep");
    session.Send(SIGSTOP);
    desktop.End();
    session.Send(SIGCONT);
    EXPECT_EQ(session.End(), 1) << session.Said();
  }
  const std::string said = session.Said();
  ExpectNoReport(said);
  EXPECT_NE(said.find(kDisplayWentAway), std::string::npos) << said;
  EXPECT_TRUE(FilesIn(session.Folders().Documents()).empty());
  ExpectKept(session, "Kept", 321, placed);
  session.Picture("kept");
  session.Quit();
}

// SIGTERM, SIGINT and SIGHUP with the windows open and a dialog in front
// (each signal another): each ends Quasset as Quit does, the dialog closed
// as its close box would, and what the person left is there at the next
// start, which the next signal ends.
TEST(XvfbLife, ASignalEndsQuassetAsQuitDoes) {
  using namespace life;
  Session session("chart", "xvfb-life-signal");
  ASSERT_TRUE(session.Start());
  int step = 0;
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    ++step;
    const std::string job = std::string("Kept ") + ending.name;
    const std::string resolution = std::to_string(300 + step);
    const Area placed = LeaveSomethingToKeep(session, job, resolution.c_str(), 600 + 20 * step);
    const DialogStep& dialog = kClosedDialogs[step - 1];
    OpenDialog(session, dialog);
    session.Picture(std::string(ending.name) + "-before");
    ExpectEndedAsByQuit(session, ending);
    ExpectKept(session, job, UInt32(std::stoul(resolution)), placed);
    session.Picture(std::string(ending.name) + "-kept");
  }
  session.Quit();
}

// The same with an alert in front: the scan's folder removed from a shell
// as the scan starts, its file cannot be saved, and the alert saying so
// waits for OK. A signal ends Quasset as Quit does, the alert left
// unanswered, and the job the person added is kept.
TEST(XvfbLife, ASignalEndsQuassetUnderTheSaveFailureAlert) {
  using namespace life;
  Session session("chart", "xvfb-life-alert");
  ASSERT_TRUE(session.Start());
  LeaveSomethingToKeep(session, "Kept alert", "345", 660);
  const int shownBefore = Showing("Quasset");
  ASSERT_TRUE(PressScan(session).Found());
  Type("Lost");
  Key("Return");
  ASSERT_TRUE(WaitUntilGone("Save scanned images as"));
  const std::string documents = session.Folders().Documents();
  fs::remove_all(documents);
  ASSERT_TRUE(WaitForSaid(session, "The scanned files cannot be saved in")) << session.Said();
  // The small Quasset window shows while the scan's windows are away, and
  // the alert beside it.
  ASSERT_TRUE(QuassetWindows(shownBefore + 2)) << "the alert never showed\n" << session.Said();
  session.Picture("alert-open");
  fs::create_directory(documents);
  ExpectEndedAsByQuit(session, kEndings[0]);
  const std::map<std::string, std::string> jobs = JobFiles(session.Folders().ScannerContext());
  const auto kept = jobs.find("Kept alert.rsj");
  ASSERT_NE(kept, jobs.end()) << "the added job was not kept";
  EXPECT_EQ(typed::Resolution(kept->second), 345u);
}

// And with a menu open, waiting for the click that chooses from it: the
// menu closes and Quasset ends as Quit ends it.
TEST(XvfbLife, ASignalEndsQuassetWithAMenuOpen) {
  using namespace life;
  Session session("chart", "xvfb-life-menu");
  ASSERT_TRUE(session.Start());
  const Area placed = LeaveSomethingToKeep(session, "Kept menu", "346", 680);
  ASSERT_GE(session.OpenHostMenu(0), 0);
  session.Picture("menu-open");
  ExpectEndedAsByQuit(session, kEndings[0]);
  ExpectKept(session, "Kept menu", 346, placed);
  session.Quit();
}

namespace life {

// A scan held halfway: two jobs are ticked, the first job's small scan,
// then the long one; the simulated scanner answers busy once a scan has
// passed more lines than the first job has (SUITE_SIM_FAULT busy@6000),
// which holds the long job halfway, its file being written. Both files are
// named after `name`; the first job's is the one to stay.
struct HeldScan {
  std::string job, finished;
};
HeldScan HoldAScanHalfway(Session& session, const std::string& name) {
  const HeldScan held{"Kept " + name, name + "_1.tif"};
  LeaveSomethingToKeep(session, held.job, nullptr, 640);
  MakeLongJob(session, kHeldWidth);
  const DesktopWindow bar = StartScan(session, name.c_str());
  EXPECT_TRUE(bar.Found()) << session.Said();
  EXPECT_TRUE(WaitForSaid(session, "The scanner is busy")) << "the long job was never held\n" << session.Said();
  // The progress window says the wait, as it says the lamp's.
  EXPECT_TRUE(WaitFor([&] { return ShowsText(bar.Id(), "The scanner is busy: at most", kDialogText); }))
      << "the progress window does not say the wait";
  session.Picture("scanning");
  const std::string half = name + "_2.tif";
  const std::vector<std::string> writing = FilesIn(session.Folders().Documents());
  EXPECT_EQ(writing.size(), 3u) << "not the finished file, the half one's name and its temporary";
  if (writing.size() == 3) {
    EXPECT_EQ(writing[0], held.finished);
    EXPECT_EQ(writing[1], half);
    EXPECT_EQ(writing[2].rfind(half + ".", 0), 0u) << writing[2];
  }
  return held;
}

// Presses Stop in the held scan's progress window; false when none shows.
bool PressStop(Session& session) {
  const DesktopWindow bar = session.Window(kProgressTitle);
  if (!bar.Found()) return false;
  const Point2 stop = Layouts().Item(kProgressDialog, kStopItem);
  bar.Click(stop.h, stop.v);
  return true;
}

// After the held scan was ended: the first job's file is whole and the
// only one left, and the jobs are kept (the long job's resolution with
// them).
void ExpectHeldScanEnded(const Session& session, const HeldScan& held) {
  constexpr UInt32 kLong = 1200;  // the long job's resolution
  EXPECT_EQ(FilesIn(session.Folders().Documents()), std::vector<std::string>{held.finished}) << "a half file was left";
  Picture first;
  EXPECT_TRUE(ReadTiff(session.Folders().Documents() + "/" + held.finished, &first));
  EXPECT_EQ(first.dpi, 300) << "not the first job's file";
  const std::map<std::string, std::string> jobs = JobFiles(session.Folders().ScannerContext());
  EXPECT_EQ(jobs.count(held.job + ".rsj"), 1u) << "the added job was not kept";
  std::vector<UInt32> resolutions;
  for (const auto& [name, bytes] : jobs) resolutions.push_back(typed::Resolution(bytes));
  EXPECT_NE(std::find(resolutions.begin(), resolutions.end(), kLong), resolutions.end())
      << "the long job's resolution was not kept";
}

}  // namespace life

// The same during a scan: the scan stops without a question, its half file
// goes, and the jobs are kept. The first job's file, finished before the
// signal, is whole and stays.
TEST(XvfbLife, ASignalDuringAScanStopsItAndEndsQuasset) {
  using namespace life;
  const testsupport::ScopedEnv heldHalfway("SUITE_SIM_FAULT", "busy@6000");
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    Session session("chart", (std::string("xvfb-life-scan-") + ending.name).c_str());
    ASSERT_TRUE(session.Start());
    const HeldScan held = HoldAScanHalfway(session, ending.name);
    ASSERT_FALSE(HasFailure());
    ExpectEndedAsByQuit(session, ending, {held.finished});
    ExpectHeldScanEnded(session, held);
  }
}

namespace life {

// The preview's tool buttons.
constexpr SInt16 kFrameTool = 139, kZoomTool = 140;

// The pixels of the preview's status line, left of the Information
// window's first place (which covers the rest of it).
std::vector<std::uint8_t> StatusLine(const DesktopWindow& preview) {
  constexpr int kLeft = 212, kRight = 360, kBottomTop = 17, kBottomEnd = 3;
  const int bottom = ContentSize(preview).v;
  return ContentPixels(preview, kLeft, bottom - kBottomTop, kRight, bottom - kBottomEnd);
}

}  // namespace life

// Stop in the progress window while the busy scanner holds the scan: the
// scan is cancelled, its half file goes and the windows come back at once
// (what ended the wait is read: the busy scanner, waited for, says so every
// ten seconds for two minutes), the scanner still busy (it answers busy for
// minutes more) not waited for on the way; the preview's status says it is
// still busy (in the tool's line, which a tool picked brings back). The next
// scan waits for it again, saying so; Quit then, and agreed, ends Quasset at
// once (the busy scanner not waited for either).
TEST(XvfbLife, StopAndQuitEndABusyHeldScanAtOnce) {
  using namespace life;
  const testsupport::ScopedEnv heldHalfway("SUITE_SIM_FAULT", "busy@6000");
  Session session("chart", "xvfb-life-busy");
  ASSERT_TRUE(session.Start());
  const HeldScan held = HoldAScanHalfway(session, "stop");
  ASSERT_FALSE(HasFailure());
  const int busyAtStop = TimesSaid(session, "The scanner is busy");
  ASSERT_TRUE(PressStop(session));
  const bool back = WindowsBack();
  // One more at most: a notice due as Stop was pressed.
  EXPECT_LE(TimesSaid(session, "The scanner is busy"), busyAtStop + 1)
      << "the busy scanner was waited for after the Stop\n" << session.Said();
  session.Picture("stopped");
  ASSERT_TRUE(back) << "the windows did not come back\n" << session.Said();
  ASSERT_TRUE(session.WindowsBack());
  // The status says something else than the tool's line, which a tool
  // picked (Zoom, then Frame again) brings back.
  const std::vector<std::uint8_t> said = StatusLine(session.Preview());
  session.Picture("back-said-busy");
  for (const SInt16 tool : {kZoomTool, kFrameTool}) {
    const Point2 at = session.Layout().Control(tool);
    session.Preview().Click(at.h, at.v + kMenuBarRows);
  }
  EXPECT_TRUE(WaitFor([&] { return StatusLine(session.Preview()) != said; }))
      << "the windows came back without saying the scanner is busy\n" << session.Said();
  session.Picture("back-tool-picked");
  EXPECT_NE(session.Said().find("The scan was cancelled"), std::string::npos) << session.Said();
  EXPECT_EQ(session.Said().find("No scanner"), std::string::npos) << session.Said();
  ExpectHeldScanEnded(session, held);

  const int busyBefore = TimesSaid(session, "The scanner is busy");
  ASSERT_TRUE(StartScan(session, "quit").Found()) << session.Said();
  EXPECT_TRUE(WaitFor([&] { return TimesSaid(session, "The scanner is busy") > busyBefore; }))
      << "the next scan did not wait for the busy scanner\n" << session.Said();
  session.Picture("busy-again");
  const int shown = Showing("Quasset");
  Key("ctrl+q");
  ASSERT_TRUE(QuassetWindows(shown + 1)) << "not asked\n" << session.Said();
  session.Picture("quit-asked");
  const int busyAtQuit = TimesSaid(session, "The scanner is busy");
  Key("Return");
  EXPECT_EQ(session.End(), 0) << session.Said();
  EXPECT_LE(TimesSaid(session, "The scanner is busy"), busyAtQuit + 1)
      << "the busy scanner was waited for after Quit\n" << session.Said();
  ExpectHeldScanEnded(session, held);
}

namespace life {

// Presses Preview on a scanner that answers busy for minutes once the
// preview's first rows have come, and waits until Quasset says it waits.
bool HoldAPreview(Session& session) {
  const Point2 overview = session.Layout().Control(kOverviewButton);
  ActivateByTitle(session.Preview());
  session.Preview().Click(overview.h, overview.v + kMenuBarRows);
  if (!WaitForSaid(session, "The scanner is busy")) return false;
  // Its status line says the wait, beside the moving bar.
  EXPECT_TRUE(WaitFor([&] { return ShowsText(session.Preview().Id(), "The scanner is busy: at most", kStatusText); }))
      << "the preview's status does not say the wait";
  session.Picture("preview-held");
  return true;
}

}  // namespace life

// A preview stopped while a busy scanner held it leaves the scanner busy
// (it answers busy for minutes more): the next Preview waits for it from
// its first command, saying so, and Stop ends that wait too. The Preview
// button comes back with no alert: the wait's own end, at its two
// minutes, would have brought the scanner's failure.
TEST(XvfbControl, StopEndsTheBusyWaitAtAPreviewsStart) {
  using namespace life;
  const testsupport::ScopedEnv held("SUITE_SIM_FAULT", "busy@200");
  Session session("chart", "xvfb-control-busy-start");
  ASSERT_TRUE(session.Start());
  const int alertsBefore = Showing("Quasset");
  ASSERT_TRUE(HoldAPreview(session)) << "the preview was never held\n" << session.Said();
  const Point2 overview = session.Layout().Control(kOverviewButton);
  // The pointer rests on Stop since Preview was pressed.
  RunProgram({"xdotool", "click", "1"});
  ASSERT_TRUE(WaitFor([&] { return !StopShows(session.Preview(), overview, 0.1); }))
      << "Stop did not end the held preview\n" << session.Said();
  // Read once the Preview button is back: the held preview's wait, ended,
  // says no more.
  const int busyBefore = TimesSaid(session, "The scanner is busy");
  session.Preview().Click(overview.h, overview.v + kMenuBarRows);
  ASSERT_TRUE(WaitFor([&] { return TimesSaid(session, "The scanner is busy") > busyBefore; }))
      << "the next preview did not wait for the busy scanner\n" << session.Said();
  session.Picture("waiting-at-the-start");
  ASSERT_TRUE(StopShows(session.Preview(), overview));
  RunProgram({"xdotool", "click", "1"});
  EXPECT_TRUE(WaitFor([&] { return !StopShows(session.Preview(), overview, 0.1); }))
      << "Stop did not end the wait\n" << session.Said();
  session.Picture("stopped-at-the-start");
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << "an alert came\n" << session.Said();
  EXPECT_EQ(session.Said().find("(-100)"), std::string::npos) << session.Said();
  session.Quit();
  ExpectNoReport(session.Said());
}

// A scan stopped while a busy scanner held it leaves the scanner open for
// the windows that come back. The next Preview waits out the rest of the
// scanner's busy time, saying so, then shows the chart: the overview is
// laid out as the engine works it out for the bed, not at the size the
// stopped scan had given. A scan after it comes back with no alert.
TEST(XvfbLife, APreviewAfterABusyStopShowsTheChartOnceTheScannerIsFree) {
  using namespace life;
  const testsupport::ScopedEnv heldHalfway("SUITE_SIM_FAULT", "busy@6000");
  const testsupport::ScopedEnv briefly("SUITE_SIM_BUSY", "45");
  Session session("chart", "xvfb-life-busy-preview");
  ASSERT_TRUE(session.Start());
  const HeldScan held = HoldAScanHalfway(session, "free");
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(PressStop(session));
  ASSERT_TRUE(session.WindowsBack());
  ExpectHeldScanEnded(session, held);
  const int alertsBefore = Showing("Quasset");
  const int busyBefore = TimesSaid(session, "The scanner is busy");
  ASSERT_TRUE(session.Overview(kChartShown, 300)) << "the bed stayed blank";
  EXPECT_GT(TimesSaid(session, "The scanner is busy"), busyBefore)
      << "the scanner was free before the Preview: the road did not wait for it\n" << session.Said();
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << "an alert came\n" << session.Said();
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Area frame = rulers.Over(InchArea{1, 1, 2, 2});
  session.DrawFrame(frame.left, frame.top, frame.right, frame.bottom);
  EXPECT_FALSE(session.Scan("after").empty());
  session.Picture("scanned-after");
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << "an alert came\n" << session.Said();
  EXPECT_EQ(session.Said().find("-18510"), std::string::npos) << session.Said();
  session.Quit();
  ExpectNoReport(session.Said());
}

// Control-Q, and SIGTERM, while a busy scanner holds a preview: Quasset
// ends as Quit ends it (the preview's thread ended first), exit 0 and 143.
TEST(XvfbLife, QuitAndASignalEndAPreviewHeldByABusyScanner) {
  using namespace life;
  const testsupport::ScopedEnv held("SUITE_SIM_FAULT", "busy@200");
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "SIGTERM" : "Control-Q");
    Session session("chart", bySignal ? "xvfb-life-preview-term" : "xvfb-life-preview-quit");
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(HoldAPreview(session)) << "the preview was never held\n" << session.Said();
    if (bySignal) {
      session.Send(SIGTERM);
    } else {
      ActivateByTitle(session.Preview());
      Key("ctrl+q");
    }
    EXPECT_EQ(session.End(), bySignal ? 128 + SIGTERM : 0) << session.Said();
    ExpectNoReport(session.Said());
  }
}

// The display going away during a scan stops it as a signal does, while
// Quasset was held still as the window manager and the server ended.
TEST(XvfbLife, TheDisplayGoingAwayDuringAScanStopsIt) {
  using namespace life;
  const testsupport::ScopedEnv heldHalfway("SUITE_SIM_FAULT", "busy@6000");
  Session session("chart", "xvfb-life-display-scan");
  HeldScan held;
  {
    OwnDesktop desktop;
    ASSERT_TRUE(desktop.Up());
    ASSERT_TRUE(session.Start());
    held = HoldAScanHalfway(session, "display");
    ASSERT_FALSE(HasFailure());
    session.Send(SIGSTOP);
    desktop.End();
    session.Send(SIGCONT);
    EXPECT_EQ(session.End(), 1) << session.Said();
  }
  ExpectNoReport(session.Said());
  EXPECT_NE(session.Said().find(kDisplayWentAway), std::string::npos) << session.Said();
  ExpectHeldScanEnded(session, held);
}

// ---- The end of a scan whose file is whole, on a scanner busy or gone.

// What Quasset says of a scan whose closing commands did not wait for the
// busy scanner.
constexpr const char* kKeptPastBusyScanner =
    "the scanner was still busy after the scan and was not waited for: its files are kept";

// A scan whose file is whole, its scanner busy for minutes from then on
// (busy@end): the commands that close the scan wait for it a few seconds at
// most, as an unattended run's do, and say the file is kept (what ended the
// wait: those words, and the wait said once at most, a second into it,
// where the engine's own wait says it every ten seconds for two minutes).
// The windows
// come back at once, saying the scan is kept and the scanner still busy.
// A Preview then waits for the busy scanner; with New Scan Job open over
// it, the Preview's close box asks to stop it, and OK ends Quasset, the
// dialog closed as its close box would close it (no answer given to it).
TEST(XvfbControl, ABusyScannerAfterAWholeScanIsWaitedForBrieflyAndOKEndsAHeldPreviewUnderADialog) {
  using namespace life;
  const testsupport::ScopedEnv busyAtEnd("SUITE_SIM_FAULT", "busy@end");
  Session session("chart", "xvfb-control-busy-end");
  ASSERT_TRUE(session.Start());
  const std::string file = session.Scan("kept");
  ASSERT_FALSE(file.empty()) << session.Said();
  EXPECT_NE(session.Said().find("Quasset: " + std::string(kKeptPastBusyScanner) + "\n"), std::string::npos)
      << session.Said();
  EXPECT_LE(TimesSaid(session, "The scanner is busy"), 1) << "the busy scanner was waited for as for minutes\n"
                                                          << session.Said();
  Picture kept;
  EXPECT_TRUE(ReadTiff(file, &kept));
  EXPECT_TRUE(WaitFor([&] { return ShowsText(session.Preview().Id(), "The scan is kept; the scanner", kStatusText); }))
      << "the preview's status does not say the scan is kept";
  session.Picture("back-scan-kept");

  const int busyBefore = TimesSaid(session, "The scanner is busy");
  const Point2 overview = session.Layout().Control(kOverviewButton);
  ActivateByTitle(session.Preview());
  session.Preview().Click(overview.h, overview.v + kMenuBarRows);
  ASSERT_TRUE(WaitFor([&] { return TimesSaid(session, "The scanner is busy") > busyBefore; }))
      << "the preview did not wait for the busy scanner\n" << session.Said();
  session.PressJobButton(typed::kAddButton);
  const DesktopWindow newJob = session.Window(typed::kNewJobTitle);
  ASSERT_TRUE(newJob.Found()) << "New Scan Job did not open";
  session.Picture("new-job-over-held-preview");
  ClickCloseBox(session.Preview());
  const std::string question = AlertInFront(newJob.Id());
  ASSERT_FALSE(question.empty()) << "the close box asked nothing\n" << session.Said();
  EXPECT_TRUE(WaitFor([&] { return ShowsText(question, "A preview is running.", kDialogText); })) << session.Said();
  session.Picture("stop-the-preview-asked");
  Key("Return");
  EXPECT_EQ(session.End(), 0) << "OK did not end the windows with New Scan Job open\n" << session.Said();
  ExpectNoReport(session.Said());
}

// A scan whose file is whole, its scanner answering no more from then on
// (stall@end): the windows look for it as they come back and ask whether
// to search again. Declined, Quasset says in an alert and on its output
// that the windows could not come back and where the scan was saved, and
// ends failed (status 1), the file whole.
TEST(XvfbControl, AScannerStalledAfterAWholeScanEndsQuassetFailedSayingTheFileIsSaved) {
  const testsupport::ScopedEnv stalled("SUITE_SIM_FAULT", "stall@end");
  Session session("chart", "xvfb-control-stalled");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(StartScan(session, "stalled").Found()) << session.Said();
  const std::string question = AlertInFront("");
  ASSERT_FALSE(question.empty()) << "no question after the scan\n" << session.Said();
  EXPECT_TRUE(WaitFor([&] { return ShowsText(question, "No scanner was found.", kDialogText); })) << session.Said();
  session.Picture("search-again");
  Key("Escape");
  const std::string ended = AlertInFront(question);
  ASSERT_FALSE(ended.empty()) << "the end was not said in the windows\n" << session.Said();
  EXPECT_TRUE(WaitFor([&] { return ShowsText(ended, "The windows could not come back"); })) << session.Said();
  session.Picture("scan-saved-said");
  EXPECT_TRUE(ShowsText(ended, "The last scan is saved in", kDialogText)) << session.Said();
  ClickOK(ended);
  EXPECT_EQ(session.End(), 1) << session.Said();
  const std::string file = session.Folders().Documents() + "/stalled.tif";
  EXPECT_NE(session.Said().find("Quasset: The last scan is saved in \""), std::string::npos) << session.Said();
  EXPECT_NE(session.Said().find("/stalled.tif\"\n"), std::string::npos) << session.Said();
  Picture saved;
  EXPECT_TRUE(ReadTiff(file, &saved));
}

}  // namespace
