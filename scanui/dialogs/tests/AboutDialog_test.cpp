// SPDX-License-Identifier: GPL-3.0-or-later
// The about box and the start-up splash inside a command-API run on the
// simulated scanner: the version and scanner lines, status messages, the
// splash over a start of the interface, and the modal box closed by its
// Close button or the keys, with pictures of each.
#include "CommandAPIFixture.h"
#include "DialogDriving.h"
#include "MenuOwners.h"

#include <glimmerset/AboutDialog.h>
#include <glimmerset/BatchEntry.h>

#include <servicore/ScannerList.h>

#include <toolbox/Dialogs.h>

#include <utilkit/CommandLine.h>

#include <functional>
#include <string>
#include <vector>

namespace capitest {
namespace {

using namespace dialogtest;

DialogRef FrontDialog() { return GetDialogFromWindow(FrontWindow()); }

class AboutDialogTest : public CommandAPITest {
 protected:
  void SetUp() override { ASSERT_EQ(0, Open()); }
  void TearDown() override {
    if (FrontDialog()) CloseAboutDlg();
  }
};

TEST_F(AboutDialogTest, ShowsTheVersionAndTheCurrentScanner) {
  SEM2_SCANNER& scanner = SEM2_GetScannerList()[SEM2_GetCurrentScannerIndex()];
  scanner.version = 123;
  const std::string name = scanner.name;
  ASSERT_EQ(1, OpenAboutDlg());
  DialogRef dialog = FrontDialog();
  ASSERT_NE(nullptr, dialog);
  // The item's text, then the bundle's version: the one --version says.
  const std::string version = ItemText(dialog, 3);
  ASSERT_EQ(0u, version.rfind("Version ", 0)) << version;
  EXPECT_EQ(VersionLine("Quasset"), "Quasset (scanner-suite) " + version.substr(8) + "\n");
  EXPECT_EQ("Scanner: " + name + " V1.23", ItemText(dialog, 2));
  EXPECT_FALSE(ItemVisible(dialog, 5));  // the splash closes by itself
  UpdateAboutDlg();
  EXPECT_EQ(name, std::string(scanner.name));  // drawing leaves the scanner list as it was
  EXPECT_EQ(123, scanner.version);
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath("about_box").c_str()));
  CloseAboutDlg();
  EXPECT_EQ(nullptr, FrontDialog());
  scanner.version = 0;  // no version: the status line keeps its own text
  ASSERT_EQ(1, OpenAboutDlg());
  EXPECT_EQ("", ItemText(FrontDialog(), 2));
}

TEST_F(AboutDialogTest, StatusLinesComeFromTextsOrInterfaceStrings) {
  EXPECT_EQ(0, PutStringOnAboutDialog(64, nullptr, 0));  // nothing open
  ASSERT_EQ(1, OpenAboutDlg());
  DialogRef dialog = FrontDialog();
  unsigned char cText[] = "Counting the lamps";
  EXPECT_EQ(1, PutStringOnAboutDialog(0, cText, 1));
  EXPECT_EQ("Counting the lamps", ItemText(dialog, 2));
  unsigned char pText[] = "\x05Ready";
  EXPECT_EQ(1, PutStringOnAboutDialog(0, pText, 0));
  EXPECT_EQ("Ready", ItemText(dialog, 2));
  EXPECT_EQ(1, PutStringOnAboutDialog(64, nullptr, 0));
  EXPECT_EQ("Looking for scanners", ItemText(dialog, 2));
  for (SInt16 missing : {SInt16(63), SInt16(0), SInt16(-5), SInt16(32000)}) {
    EXPECT_EQ(0, PutStringOnAboutDialog(missing, nullptr, 0)) << missing;
    EXPECT_EQ("Looking for scanners", ItemText(dialog, 2)) << missing;
  }
}

TEST_F(AboutDialogTest, ClosingWhatIsNotOpenIsReported) {
  TBUITestClearEffects();
  TBUITestAnswerAlert(1);
  CloseAboutDlg();
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
}

// The About item of the framework's menu: the box shows a Close button and
// stays through a click elsewhere; Close, Return and Escape end it.
TEST_F(AboutDialogTest, TheAboutBoxClosesByItsCloseButtonReturnOrEscape) {
  const struct {
    const char* way;
    std::function<void(DialogRef)> close;
  } ways[] = {
      {"Close", [](DialogRef dialog) { ClickItem(dialog, 5); }},
      {"Return", [](DialogRef) { TBUITestPressKey(kVK_Return, 13); }},
      {"Escape", [](DialogRef) { TBUITestPressKey(kVK_Escape, 0x1B); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    bool stayed = false;
    TBUITestWhenIdle([&] {
      DialogRef dialog = FrontDialog();
      ASSERT_NE(nullptr, dialog);
      EXPECT_EQ(GetDialogWindow(dialog), TBAppModalWindow());
      EXPECT_TRUE(ItemVisible(dialog, 5));
      EXPECT_EQ("Close", ItemText(dialog, 5));
      TBUITestClick(GetDialogWindow(dialog), Point{5, 5});  // on no item
      TBUITestWhenIdle([&, dialog] {
        DialogRef still = FrontDialog();
        ASSERT_EQ(dialog, still);
        stayed = true;
        TBUITestSaveWindowPNG(GetDialogWindow(still), TBUITestPicturePath("about_box_close").c_str());
        w.close(still);
      });
    });
    ASSERT_NE(nullptr, GetMenuOwners().acquireDoAbout);
    GetMenuOwners().acquireDoAbout();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(nullptr, FrontDialog());
    EXPECT_EQ(0u, TBUITestPendingIdleActions());
  }
}

std::vector<std::string>& SplashLines() {
  static std::vector<std::string> lines;
  return lines;
}

// A batch start of the interface shows the splash while the managers and
// the windows come up, writes each step on it and closes it before the
// event loop runs.
class SplashTest : public CommandAPITest {};

TEST_F(SplashTest, TheSplashFollowsTheStartOfTheInterface) {
  SplashLines().clear();
  static bool upAtWindows = false;
  AcquireHooks& h = GetAcquireHooks();
  h.openAbout = [] { OpenAboutDlg(); };
  h.updateAbout = UpdateAboutDlg;
  h.closeAbout = CloseAboutDlg;
  h.aboutString = [](SInt16 index, unsigned char* text, SInt16 isCString) -> SInt16 {
    const SInt16 set = PutStringOnAboutDialog(index, text, isCString);
    if (DialogRef splash = FrontDialog()) {
      SplashLines().push_back(ItemText(splash, 2));
      if (SplashLines().size() == 1) TBUITestSaveWindowPNG(GetDialogWindow(splash), TBUITestPicturePath("start_up_splash").c_str());
    }
    return set;
  };
  h.showUI = [](SInt16, UIPB*) -> SInt16 {
    upAtWindows = FrontDialog() != nullptr;  // the windows' set-up writes on it too
    return 0;
  };
  std::vector<UInt8> record(4096, 0);
  ASSERT_EQ(0, Batch(kBatchPrepare));
  EXPECT_EQ(0, Batch(kBatchShowUI, record.data()));
  ASSERT_FALSE(SplashLines().empty());
  EXPECT_EQ("Looking for scanners", SplashLines().front());
  EXPECT_TRUE(upAtWindows);
  EXPECT_EQ(nullptr, FrontDialog());
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

}  // namespace
}  // namespace capitest
