// SPDX-License-Identifier: GPL-3.0-or-later
// The preference and scanner dialogs a person opens from the menus and
// closes again, with real clicks on a virtual X server: each is chosen from
// its menu, shows, and goes at a click on OK, Cancel or its closing button.
// None of them may change the job: the job files Quasset keeps are the same,
// byte for byte, when it ends after them as before the first.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace xdesktop;
using namespace xvfbroad;

// The menus, by their place in their menu bar: the host's (Quasset, File,
// Edit) and the preview window's own (Settings, Scanner, View, Preferences).
enum Menu { kQuassetMenu, kScannerMenu, kPreferencesMenu };
constexpr int kPlaceInBar[] = {0, 1, 3};

struct DialogStep {
  const char* name;       // of the picture
  Menu menu;
  int item;               // where it is chosen
  const char* title;      // of its window
  const char* resources;  // the file of its layout (empty: the host's)
  SInt16 items;           // its item list
  int button;             // the item that closes it
};

// The settings menu (first in the preview window's bar) and its
// Templates... item.
constexpr int kSettingsMenu = 0, kTemplatesItem = 5;

// The scan-job window's button that opens the job manager.
constexpr SInt16 kJobManagerButton = 19006;
// The scanner menu lists the scanners found (the simulated one) above its
// commands.
constexpr int kScannersListed = 1;

// Each dialog the preferences and scanner menus offer, closed alternately
// with OK and Cancel where it has both.
const DialogStep kDialogs[] = {
    {"host-preferences-cancel", kQuassetMenu, 3, "Quasset Preferences", "", 24204, 2},
    {"color-management-ok", kPreferencesMenu, 4, "Color Management", "CMS_SetupDlg", 2201, 1},
    {"white-black-points-cancel", kPreferencesMenu, 5, "White and Black Points", "T3_DLGWBPointMgr", 17400, 2},
    {"overview-setup-ok", kPreferencesMenu, 8, "Overview Options", "T3_DLGPSdlg", 1000, 1},
    {"prescan-setup-cancel", kPreferencesMenu, 9, "Prescan Options", "T3_DLGPrescanSetup", 1002, 2},
    {"more-preferences-ok", kPreferencesMenu, 13, "More Preferences", "T3_DLGMorePrefs", 1100, 1},
    {"default-preferences-cancel", kPreferencesMenu, 15, "Default Preferences", "T3_DLGDefaultPref", 6401, 2},
    {"scanner-information-ok", kScannerMenu, kScannersListed + 2, "Scanner Information", "T3_DLGScannerInfoDlg", 1400, 1},
    {"scanner-probe-done", kScannerMenu, kScannersListed + 3, "Scanner Probe", "T3_DLGScannerProbeDialog", 1320, 1},
    {"scanner-driver-manager-close", kScannerMenu, kScannersListed + 5, "Scanner Driver Manager", "SEM2_ScannerDriverMgr", 1350, 1},
    {"scanner-control-cancel", kScannerMenu, kScannersListed + 7, "Scanner Control", "T3_DLGScannerControl", 3500, 2},
    {"host-preferences-ok", kQuassetMenu, 3, "Quasset Preferences", "", 24204, 1},
};

TEST(XvfbDialogs, MenuDialogsOpenedAndClosedLeaveTheJobAsItWas) {
  Session session("chart", "xvfb-dialogs");
  ASSERT_TRUE(session.Start());
  const std::string context = session.Folders().ScannerContext();
  // The job as it stands: the job manager's button saves every job's file
  // before its dialog opens; Escape closes the dialog.
  session.PressJobButton(kJobManagerButton);
  ASSERT_TRUE(session.Window("Scan Job Manager").Found());
  const std::map<std::string, std::string> before = JobFiles(context);
  ASSERT_FALSE(before.empty());
  session.Picture("job-manager");
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone("Scan Job Manager"));

  for (const DialogStep& step : kDialogs) {
    if (step.menu == kQuassetMenu) session.ChooseHostMenu(kPlaceInBar[step.menu], step.item);
    else session.ChooseMenu(kPlaceInBar[step.menu], step.item);
    const DesktopWindow dialog = session.Window(step.title);
    session.Picture(step.name);
    ASSERT_TRUE(dialog.Found()) << step.title;
    const Layouts layout(*step.resources ? Layouts::FrameworkDialog(step.resources) : Layouts::Host());
    const Point2 button = layout.Item(step.items, step.button);
    dialog.Click(button.h, button.v);
    ASSERT_TRUE(WaitUntilGone(step.title)) << step.title;
  }
  session.Picture("closed");

  // Settings > Templates... (made for film: the dialog offers positive
  // film) cancelled: no file comes into the settings folder, not even for
  // a moment that only a clean end would take away, and the preview keeps
  // its scale.
  const std::vector<std::string> files = FilesIn(context);
  const Ruled scale = session.Rulers();
  ASSERT_GT(scale.dpi, 0) << "the preview's rulers cannot be read";
  session.ChooseMenu(kSettingsMenu, kTemplatesItem);
  const DesktopWindow templates = session.Window("New Settings from a Template");
  session.Picture("templates");
  ASSERT_TRUE(templates.Found()) << "Templates... opened nothing";
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone("New Settings from a Template"));
  // Nothing to wait for: the time a file the Cancel must not leave would
  // take to come.
  Pause(1);
  session.Picture("templates-cancelled");
  EXPECT_EQ(FilesIn(context), files) << "Cancel left files in the settings folder";
  double dpi = 0;
  EXPECT_TRUE(WaitFor([&] { return (dpi = session.Rulers().dpi) > 0; })) << "the preview's rulers cannot be read";
  EXPECT_EQ(dpi, scale.dpi) << "Cancel changed the preview's scale";
  session.Quit();
  // Byte for byte: the settings, the frame, the name and the mark (the
  // identifiers of the run's own memory blocks apart).
  const std::map<std::string, std::string> after = JobFiles(context);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : before) {
    ASSERT_EQ(after.count(name), 1u) << name;
    const std::string& now = after.at(name);
    EXPECT_EQ(Differences(bytes, now), "") << name;
  }
}

}  // namespace
