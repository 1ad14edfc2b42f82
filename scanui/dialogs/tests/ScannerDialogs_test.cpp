// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner dialogs inside a command-API run on the simulated scanner,
// opened through ScannerServiceCAPIEntry and answered by the test driver:
// what each shows, the driver manager's actions, and a picture of each in
// the test's working folder.
#include "CommandAPIFixture.h"
#include "DialogDriving.h"
#include "DialogSupport.h"
#include "HelpHandler.h"

#include <glimmerset/ScannerDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/ScannerList.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Menus.h>

#include <cstring>
#include <string>
#include <vector>

namespace capitest {
namespace {

using namespace dialogtest;

// A Pascal string keeps its length in byte 0 and its characters from byte 1, with no terminator to
// rely on: the bytes 3, U, S, B give "USB".
std::string Text(ConstStr255Param p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

// The dialog keeps its DialogList pointer in the pane control's reference value, and the cast
// takes it unchecked, so `item` must be a list pane. An item that is no control gives null.
DialogList* ListOf(DialogRef dialog, SInt16 item) {
  ControlRef pane = nullptr;
  if (GetDialogItemAsControl(dialog, item, &pane) != noErr) return nullptr;
  return reinterpret_cast<DialogList*>(GetControlReference(pane));
}

// Copies the list's cells out as text, row by row. The bounds are half open, so a list with top 0
// and bottom 2 has rows 0 and 1, and an empty list gives no rows.
std::vector<std::vector<std::string>> Rows(DialogList* list) {
  std::vector<std::vector<std::string>> rows;
  const ListBounds& b = (*list->list)->dataBounds;
  for (SInt16 v = b.top; v < b.bottom; ++v) {
    rows.emplace_back();
    for (SInt16 h = b.left; h < b.right; ++h) {
      char text[256];
      // LGetCell reads this as the buffer's size and writes back the bytes copied, so it is set
      // anew for each cell. The text is not terminated, hence the string built from pointer and
      // length.
      SInt16 length = sizeof text;
      LGetCell(text, &length, Cell{v, h}, list->list);
      rows.back().emplace_back(text, std::size_t(length));
    }
  }
  return rows;
}

// A local point inside row `row` of a dialog list.
Point RowPoint(DialogList* list, SInt16 row) {
  Rect cell{};
  // LRect answers in the window's local coordinates, which TBUITestClick takes. The row has to be
  // in view for its rectangle to be of use.
  LRect(&cell, Cell{row, 0}, list->list);
  return Point{SInt16(cell.top + 4), SInt16(cell.left + 30)};
}

void SavePicture(DialogRef dialog, const char* name) {
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), name));
}

class ScannerDialogsTest : public CommandAPITest {
 protected:
  void SetUp() override { ASSERT_EQ(0, Open()); }
  // The probe dialog opens only with this bundle in place, so tests that show it call this before
  // the command. The copy does not overwrite: a second call on the same root would throw on the
  // files already there.
  void InstallConnectionManager() {
    const std::string others = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Others");
    std::filesystem::create_directories(others);
    std::filesystem::copy(testsupport::BuildPath(LINKHUB_BUNDLE), others + "/Linkhub.bundle", std::filesystem::copy_options::recursive);
  }
  // Runs a dialog command whose dialog `look` inspects and closes.
  SInt16 RunDialogCommand(SInt16 code, std::function<void(DialogRef)> look) {
    bool seen = false;
    // Queued before the command because Command returns only once the dialog has closed. For the
    // same reason `look` must close the dialog, and the captures by reference stay valid while it
    // runs.
    TBUITestWhenIdle([&] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(nullptr, dialog);
      seen = true;
      look(dialog);
    });
    const SInt16 answer = Command(code, kActionSet);
    // A failed assertion inside the action leaves only the lambda, and a command that opens no
    // dialog never runs it. This flag makes both cases fail the test.
    EXPECT_TRUE(seen);
    EXPECT_EQ(0u, TBUITestPendingIdleActions());
    return answer;
  }
  // Returns a copy of the list entry, so a test can compare against it after the dialog has run;
  // writing to it changes nothing in the list.
  SEM2_SCANNER Current() { return SEM2_GetScannerList()[SEM2_GetCurrentScannerIndex()]; }
};

TEST_F(ScannerDialogsTest, InformationShowsTheCurrentScanner) {
  const SEM2_SCANNER scanner = Current();
  EXPECT_EQ(0, RunDialogCommand(kCmdScannerInfoDialog, [&](DialogRef dialog) {
    EXPECT_EQ(std::string(scanner.name), ItemText(dialog, 9));
    EXPECT_EQ("USB", ItemText(dialog, 10));
    EXPECT_EQ("--", ItemText(dialog, 11));  // no SCSI bus
    // Only the low 16 bits of the ID are shown: 0x10005 would read 5.
    EXPECT_EQ(std::to_string(scanner.deviceID & 0xFFFF), ItemText(dialog, 12));
    char firmware[16];
    // High byte, a point, low byte, both in hexadecimal. The first is padded with a space to two
    // places, so 0x0141 gives " 1.41" with the space in front.
    std::snprintf(firmware, sizeof firmware, "%2x.%02x", unsigned(UInt16(scanner.infoWord) >> 8),
                  unsigned(scanner.infoWord & 0xFF));
    EXPECT_EQ(firmware, ItemText(dialog, 13));
    EXPECT_EQ("16 bits per channel", ItemText(dialog, 16));
    EXPECT_TRUE(ItemVisible(dialog, 17));  // its help page is shipped
    SavePicture(dialog, "scanner_information.png");
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(1, Status());
}

// Each dialog's help button opens its own page and leaves the dialog up.
TEST_F(ScannerDialogsTest, HelpButtonsOpenTheirDialogsPage) {
  InstallConnectionManager();
  struct Case {
    SInt16 command;
    SInt16 helpItem;
    const char* page;
  };
  dialogtest::RecordingHelpHandler handler(root_.Join(""));
  // The handler gathers pages over all three cases, so the expected total grows 1, 2, 3 and the
  // newest page is the last one.
  std::size_t count = 0;
  for (const Case& c : {Case{kCmdScannerInfoDialog, 17, "/Help/scanner-information.html"},
                        Case{kCmdSCSIProbeDialog, 6, "/Help/scanner-probe.html"},
                        Case{kCmdScannerDriverMgrDlg, 9, "/Help/driver-manager.html"}}) {
    bool stillUp = false;
    RunDialogCommand(c.command, [&](DialogRef dialog) {
      ClickItem(dialog, c.helpItem);
      TBUITestRunQueuedEvents();
      stillUp = ModalDialogUp() == dialog;
      ClickItem(dialog, 1);
    });
    EXPECT_TRUE(stillUp) << c.page;
    const std::vector<std::string> opened = handler.Opened();
    ASSERT_EQ(++count, opened.size()) << c.page;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // without scanning the whole address.
    EXPECT_EQ(0u, opened.back().rfind("file:///", 0)) << opened.back();
    // Starting the search as many characters from the end as the page name has makes this a suffix
    // test. For an address shorter than the name the start wraps to a huge value and find reports
    // no match.
    EXPECT_NE(std::string::npos, opened.back().find(c.page, opened.back().size() - std::strlen(c.page))) << opened.back();
  }
}

// Escape (also what the window manager's close box sends) closes each
// scanner dialog as its closing button does.
TEST_F(ScannerDialogsTest, EscapeClosesEveryScannerDialog) {
  InstallConnectionManager();
  for (SInt16 command : {kCmdScannerInfoDialog, kCmdSCSIProbeDialog, kCmdScannerDriverMgrDlg}) {
    bool shown = false, stayed = false;
    TBUITestWhenIdle([&] {
      shown = ModalDialogUp() != nullptr;
      TBUITestPressKey(kVK_Escape, 0x1B);
      // Runs in the dialog's loop only when Escape left the dialog up.
      TBUITestWhenIdle([&] {
        // Closes a dialog that Escape left up, so that the test reports a failure instead of
        // waiting in the dialog's loop.
        if (DialogRef still = ModalDialogUp()) {
          stayed = true;
          ClickItem(still, 1);
        }
      });
    });
    Command(command, kActionSet);
    // When Escape did close the dialog, the inner action is still queued. It refers to this pass's
    // `stayed`, so it must be run before the pass ends, and it must not reach the next dialog.
    while (TBUITestRunIdleAction()) {
    }
    EXPECT_TRUE(shown) << command;
    EXPECT_FALSE(stayed) << command;
    EXPECT_EQ(nullptr, ModalDialogUp()) << command;
  }
}

TEST_F(ScannerDialogsTest, DriverVersionsDropTrailingZeros) {
  // The version is in hundredths: 150 shows as 1.5, 100 as 1.0.
  SEM2_SCANNER* scanner = &SEM2_GetScannerList()[SEM2_GetCurrentScannerIndex()];
  for (const auto& [version, shown] : {std::pair{150, "1.5"}, std::pair{100, "1.0"}, std::pair{1234, "12.34"}}) {
    // Written through a pointer into the scanner list itself, since the dialog would not see a
    // change to the copy that Current() returns.
    scanner->version = version;
    EXPECT_EQ(0, RunDialogCommand(kCmdScannerInfoDialog, [&, shown = shown](DialogRef dialog) {
      EXPECT_EQ(shown, ItemText(dialog, 14));
      ClickItem(dialog, 1);
    }));
  }
}

TEST_F(ScannerDialogsTest, DialogCommandsTakeOnlyTheSetAction) {
  for (SInt16 code : {kCmdSCSIProbeDialog, kCmdScannerInfoDialog, kCmdScannerDriverMgrDlg}) {
    // No answer is queued for a dialog, because the action is refused before one opens. The error
    // comes back both as the answer and in the status.
    EXPECT_EQ(kCAPIBadAction, Command(code, kActionCurrent)) << code;
    EXPECT_EQ(kCAPIBadAction, Status());
  }
}

TEST_F(ScannerDialogsTest, ProbeListsTheSimulatedScannerOnTheUSBBus) {
  InstallConnectionManager();
  EXPECT_EQ(0, RunDialogCommand(kCmdSCSIProbeDialog, [&](DialogRef dialog) {
    EXPECT_EQ(0, IsScanner());  // the scanner's connection is closed meanwhile
    ControlRef popup = nullptr;
    ASSERT_EQ(noErr, GetDialogItemAsControl(dialog, 3, &popup));
    MenuRef menu = nullptr;
    GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
    ASSERT_NE(nullptr, menu);
    Str255 bus{};
    // The pop-up's control value is the number of its chosen menu item, counted from 1.
    GetMenuItemText(menu, MenuItemIndex(GetControlValue(popup)), bus);
    EXPECT_NE(std::string::npos, Text(bus).find("USB"));
    DialogList* list = ListOf(dialog, 5);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ("#", list->titles.at(0));
    const auto rows = Rows(list);
    ASSERT_EQ(1u, rows.size());
    // The trailing space belongs to the name as listed, so the comparison keeps it.
    EXPECT_EQ((std::vector<std::string>{"1", "Vistagrab R2626 ", "1.41"}), rows[0]);
    SavePicture(dialog, "scanner_probe.png");
    ClickItem(dialog, 4);  // probe again: the same device
    // Looks once the second probe is done. A bottom of 1 with rows counted from 0 means the probe
    // replaced the row rather than adding another. `dialog` is captured by value because the
    // enclosing lambda has returned by then.
    TBUITestWhenIdle([dialog] {
      EXPECT_EQ(1, (*ListOf(dialog, 5)->list)->dataBounds.bottom);
      ClickItem(dialog, 1);
    });
  }));
  EXPECT_EQ(1, IsScanner());  // selected again
}

TEST_F(ScannerDialogsTest, ProbeWithoutAConnectionManagerKeepsTheScanner) {
  EXPECT_EQ(0, DLGScannerProbe());
  EXPECT_EQ(nullptr, TBAppModalWindow());
  EXPECT_EQ(1, IsScanner());
}

// Every test here starts with exactly one saved entry, the attached scanner. SaveInactiveScanner
// makes it two, and the counts and row numbers below rest on that: row 0 is the attached scanner,
// row 1 the SCSI one.
class DriverManagerTest : public ScannerDialogsTest {
 protected:
  // The saved list remembers the scanner the run found.
  void SetUp() override {
    // Comes first because it opens the run that finds the scanner; the merge below needs the
    // filled list.
    ScannerDialogsTest::SetUp();
    ASSERT_EQ(1, SEM2_MergeScannerListToSSPData(SEM2_GetScannerList()));
    ASSERT_EQ(1, UpdateSSPFile(gSSPFileRef));
    ASSERT_EQ(1, Saved());
  }
  // A saved SCSI scanner that is not attached: bus any (-1), target 5.
  void SaveInactiveScanner() {
    SSPData add{};
    add.setS16(ssp::kStatus, kSSPNotFound);
    add.setS16(ssp::kBusKind, 1);
    add.setS32(ssp::kLocation, -1);
    add.setS32(ssp::kDeviceID, 5);
    // Copies the 11 letters without a terminator; the bytes after them are zero from the record's
    // initialisation.
    std::memcpy(add.bytes + ssp::kName, "Old Scanner", 11);
    ASSERT_GE(AppendSSPData(gSSPFileRef, nullptr, &add, 1, nullptr), 2);
    ASSERT_EQ(1, UpdateSSPFile(gSSPFileRef));
  }
  // With no buffer to fill, the call serves only for its answer, the number of saved entries.
  SInt16 Saved() { return GetSSPData(gSSPFileRef, nullptr); }
  // Selects `row` and presses Remove; `after` then looks and closes. The
  // manager's answer.
  SInt16 RemoveRow(SInt16 row, std::function<void(DialogRef)> after) {
    TBUITestWhenIdle([row, after] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(nullptr, dialog);
      TBUITestClick(GetDialogWindow(dialog), RowPoint(ListOf(dialog, 5), row));
      ClickItem(dialog, 4);
      // Queued from within the action so that `after` runs when the Remove click has been handled.
      // Both captures are copies, as the outer action is over by then.
      TBUITestWhenIdle([dialog, after] { after(dialog); });
    });
    return SEM2_DoScannerDriverManager();
  }
};

TEST_F(DriverManagerTest, ListsTheSavedScannersAndClosesUnchanged) {
  SaveInactiveScanner();
  const SEM2_SCANNER scanner = Current();
  EXPECT_EQ(0, RunDialogCommand(kCmdScannerDriverMgrDlg, [&](DialogRef dialog) {
    DialogList* list = ListOf(dialog, 5);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ((std::vector<std::string>{"Scanners"}), list->titles);
    const auto rows = Rows(list);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("USB: " + std::string(scanner.name) + " ID " + std::to_string(scanner.deviceID), rows[0][0]);
    EXPECT_EQ("SCSI: Old Scanner ID 5", rows[1][0]);  // no bus shown for bus -1
    EXPECT_TRUE(ItemVisible(dialog, 9));
    SavePicture(dialog, "scanner_driver_manager.png");
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(1, Status());
  EXPECT_EQ(0, SEM2_DoScannerDriverManager());  // nothing changed: 0 (headless close)
}

TEST_F(DriverManagerTest, RemovingAnInactiveScannerTakesItOutOfTheFile) {
  SaveInactiveScanner();
  EXPECT_EQ(1, RemoveRow(1, [](DialogRef dialog) {  // one active entry left
    EXPECT_EQ(1u, Rows(ListOf(dialog, 5)).size());
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(1, Saved());
}

TEST_F(DriverManagerTest, RemovingAnActiveScannerKeepsItsEntry) {
  SaveInactiveScanner();
  RemoveRow(0, [](DialogRef dialog) {
    EXPECT_EQ(1u, Rows(ListOf(dialog, 5)).size());  // the row leaves the list
    ClickItem(dialog, 2);                           // and comes back on update
    // Waits for the update to finish before counting; counting right after the click could still
    // find the shortened list.
    TBUITestWhenIdle([dialog] {
      EXPECT_EQ(2u, Rows(ListOf(dialog, 5)).size());
      ClickItem(dialog, 1);
    });
  });
  EXPECT_EQ(2, Saved());
}

TEST_F(DriverManagerTest, RemoveKeepsTheLastSavedEntry) {
  // With a single saved entry Remove does nothing: the row stays and the manager answers 0 for no
  // change.
  EXPECT_EQ(0, RemoveRow(0, [](DialogRef dialog) {
    EXPECT_EQ(1u, Rows(ListOf(dialog, 5)).size());
    ClickItem(dialog, 1);
  }));
  EXPECT_EQ(1, Saved());
}

TEST_F(DriverManagerTest, UpdateLastsHalfASecondAndRefreshesTheRows) {
  UInt32 before = 0, after = 0;
  TBUITestWhenIdle([&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    before = TickCount();
    ClickItem(dialog, 2);
    TBUITestWhenIdle([&, dialog] {
      after = TickCount();
      EXPECT_EQ(1u, Rows(ListOf(dialog, 5)).size());
      ClickItem(dialog, 3);  // search all buses finds the same scanner again
    });
    // Queued alongside the action above and played after it, so it sees the rows as the search
    // left them.
    TBUITestWhenIdle([dialog] {
      EXPECT_EQ(1u, Rows(ListOf(dialog, 5)).size());
      ClickItem(dialog, 1);
    });
  });
  SEM2_DoScannerDriverManager();
  // Half a second is 30 ticks at 60 ticks a second.
  EXPECT_GE(after - before, 30u);
  EXPECT_EQ(1, IsScanner());
}

TEST_F(DriverManagerTest, DoubleClicksOpenTheInformationOrTheProbe) {
  SaveInactiveScanner();
  InstallConnectionManager();
  std::vector<std::string> opened;
  // Both clicks land on one point with no clock advance between them, which keeps them within the
  // double-click time.
  auto doubleClick = [](DialogRef dialog, SInt16 row) {
    const Point at = RowPoint(ListOf(dialog, 5), row);
    TBUITestClick(GetDialogWindow(dialog), at);
    TBUITestClick(GetDialogWindow(dialog), at);
  };
  // Each nested dialog records its title and closes with its item 1.
  auto recordAndClose = [&] {
    DialogRef inner = ModalDialogUp();
    ASSERT_NE(nullptr, inner);
    Str255 title{};
    GetWTitle(GetDialogWindow(inner), title);
    opened.push_back(Text(title));
    ClickItem(inner, 1);
  };
  TBUITestWhenIdle([&] {
    DialogRef dialog = ModalDialogUp();
    ASSERT_NE(nullptr, dialog);
    doubleClick(dialog, 0);
    // Actions are played in the order queued: this one meets the nested dialog and closes it, and
    // the next runs back in the manager.
    TBUITestWhenIdle(recordAndClose);
    TBUITestWhenIdle([&, dialog] {
      // Moves the clock past the double-click time, so that the first click on row 1 starts a new
      // pair instead of joining the earlier clicks.
      TBUITestAdvanceTicks(GetDblTime() + 1);
      doubleClick(dialog, 1);
      TBUITestWhenIdle(recordAndClose);
      TBUITestWhenIdle([dialog] { ClickItem(dialog, 1); });
    });
  });
  SEM2_DoScannerDriverManager();
  // The attached scanner's row opens its information, the row of the one not attached opens the
  // probe.
  EXPECT_EQ((std::vector<std::string>{"Scanner Information", "Scanner Probe"}), opened);
}

}  // namespace
}  // namespace capitest
