// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job window driven through the test driver: its layout, the list
// and its selection, the scan marks, the job commands and the name dialogs.
#include "ScanJobDriving.h"

#include <glimmerset/FormatButton.h>
#include <glimmerset/WindowManager.h>

#include <servicore/BaseGlobals.h>

#include <toolbox/Scrap.h>
#include <toolbox/Sound.h>

#include <filesystem>
#include <functional>

namespace sjwtest {

using dialogtest::ClickItem;
using dialogtest::ItemText;
using dialogtest::SelectAllText;

TEST_F(ScanJobWindowTest, SetUpPlacesTheButtonsAndSelectsTheCurrentJob) {
  // Positions count from 0 and rows from 1, so the job at position 2 is row 3 below.
  SJDBSetCur(JobAt(2));
  Open();
  const ScanJobWindowRecord& w = *gScanJobWindow;
  Rect port{};
  GetPortBounds(GetWindowPort(w.window), &port);
  for (ControlRef c : {w.addButton, w.duplicateButton, w.deleteButton, w.checkButton, w.selectAllButton,
                       w.jobManagerButton, w.moveUpButton, w.moveDownButton}) {
    ASSERT_NE(c, nullptr);
    Rect r{};
    GetControlBounds(c, &r);
    EXPECT_EQ(r.top, port.bottom - 27);
  }
  // The two move buttons exist and are placed like the others, but are hidden.
  EXPECT_FALSE(IsControlVisible(w.moveUpButton));
  EXPECT_FALSE(IsControlVisible(w.moveDownButton));
  EXPECT_EQ(w.formatButton, nullptr) << "no format button outside batch mode";
  EXPECT_EQ(scanjobs::controlID2Handle(19005), w.deleteButton);
  // An id that belongs to no control of the window gives null.
  EXPECT_EQ(scanjobs::controlID2Handle(19010), nullptr);
  Rect list{};
  GetControlBounds(gSJQWDataBrowser, &list);
  // The buttons start 27 pixels above the bottom edge, so 8 pixels stay free between them and the
  // list.
  EXPECT_EQ(list.bottom, port.bottom - 35);
  UInt32 rows = 0;
  GetDataBrowserItemCount(gSJQWDataBrowser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
  EXPECT_EQ(rows, 5u);
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{3});
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{0, 0, 1, 0, 0}));
  // Columns in their order, at their widths.
  const DataBrowserPropertyID order[] = {kSJWNumberColumn, kSJWMarkColumn,   kSJWTypeColumn,
                                         kSJWThumbnailColumn, kSJWNameColumn, kSJWSizeColumn};
  const SInt16 widths[] = {42, 33, 89, 93, 162, 60};
  // Each column must start where the one before it ends, so a gap, an overlap or a swapped pair
  // fails here. The first column's own left edge is taken as found.
  SInt16 left = Cell(1, order[0]).left;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Cell(1, order[i]).left, left) << i;
    EXPECT_EQ(Cell(1, order[i]).right - Cell(1, order[i]).left, widths[i]) << i;
    left = Cell(1, order[i]).right;
  }
  // The row height of 30 is also the step in which the window's height changes.
  EXPECT_EQ(Cell(1, kSJWNumberColumn).bottom - Cell(1, kSJWNumberColumn).top, 30);
  Save("scan_job_window");
}

// Ten jobs in a list that shows seven whole: its scroll bar's arrow and
// the wheel over it bring the tenth row into view, and a click there makes
// the tenth job the current one.
TEST_F(ScanJobWindowTest, TheTenthJobIsReachedByTheScrollBarAndByTheWheel) {
  // These join the fixture's five jobs before Open(), so the list is built with ten rows.
  for (const char* name : {"Zeta.rsj", "Eta.rsj", "Theta.rsj", "Iota.rsj", "Kappa.rsj"}) AddJob(name);
  Open();
  Rect list{};
  GetControlBounds(gSJQWDataBrowser, &list);
  ASSERT_GT(Cell(10, kSJWNumberColumn).top, list.bottom) << "the tenth row starts below the list";
  ControlRef bar = nullptr;
  ASSERT_EQ(GetIndexedSubControl(gSJQWDataBrowser, 1, &bar), noErr);
  Rect b{};
  GetControlBounds(bar, &b);
  // Seven pixels above the bar's lower end, in the middle of its width, lies the down arrow.
  const Point down{SInt16(b.bottom - 7), SInt16((b.left + b.right) / 2)};
  // Measured before any scrolling and kept in global coordinates, which the wheel calls take; it
  // stays over the list whichever row is under it later.
  const Point overList = TBUITestLocalToGlobal(gScanJobWindow->window, Centre(Cell(2, kSJWNameColumn)));
  const struct {
    const char* way;
    std::function<void()> scroll;
  } ways[] = {
      {"the bar's down arrow, three times",
       [&] {
         for (int i = 0; i < 3; ++i) {
           // Keeps each click on the arrow a single click.
           TBUITestAdvanceTicks(120);
           TBUITestClick(gScanJobWindow->window, down);
           Route();
         }
       }},
      {"the wheel a notch down", [&] {
         TBUITestWheelGlobal(overList, -1);
         Route();
       }},
  };
  for (const auto& w : ways) {
    // A positive count scrolls up. Five notches are more than enough to undo the three rows that
    // the way before may have scrolled.
    TBUITestWheelGlobal(overList, 5);  // back to the first row
    Route();
    // Makes the first job current again, so the check after ClickRow(10) cannot pass on what the
    // round before left.
    ClickRow(1);
    ASSERT_EQ(SJDBGetCur(), JobAt(0)) << w.way;
    w.scroll();
    const Rect tenth = Cell(10, kSJWNumberColumn);
    EXPECT_LE(tenth.bottom, list.bottom - 1) << w.way << ": the tenth row is in view, whole";
    // Ten rows with seven in view means scrolling by three, which puts row 4 on top. Three clicks
    // on the arrow and one notch of the wheel must both come to this.
    EXPECT_EQ(Cell(4, kSJWNumberColumn).top, list.top + 1 + 17) << w.way << ": the fourth row at the top";
    ClickRow(10);
    EXPECT_EQ(SJDBGetCur(), JobAt(9)) << w.way;
    EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{10}) << w.way;
  }
  Save("scan_job_window_tenth_job");
}

// At a start with the current job below the rows in view, the list opens
// scrolled to show its row whole, selected.
TEST_F(ScanJobWindowTest, TheListOpensScrolledToTheCurrentJob) {
  for (const char* name : {"Zeta.rsj", "Eta.rsj", "Theta.rsj", "Iota.rsj", "Kappa.rsj"}) AddJob(name);
  // Set before Open(), because the list takes its first selection and scroll position from the
  // current job.
  SJDBSetCur(JobAt(9));
  Open();
  Rect list{};
  GetControlBounds(gSJQWDataBrowser, &list);
  const Rect tenth = Cell(10, kSJWNumberColumn), first = Cell(1, kSJWNumberColumn);
  EXPECT_LE(tenth.bottom, list.bottom - 1) << "the current job's row is in view, whole";
  // Row 1 lying above the list's top edge proves that the list scrolled, and did not merely have
  // room for ten rows.
  EXPECT_LT(first.top, list.top) << "the first rows are scrolled above the view";
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{10});
  Save("scan_job_window_opened_at_the_tenth_job");
}

TEST_F(ScanJobWindowTest, ClicksPickTheCurrentJobAndCommandClicksSelectSeveral) {
  Open();
  ClickRow(2);
  EXPECT_EQ(SJDBGetCur(), JobAt(1)) << "one selected row makes its job current";
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{0, 1, 0, 0, 0}));
  // Moving works on a single job: the button is active with one row selected and dims with two,
  // while Delete and Duplicate stay active.
  EXPECT_TRUE(IsControlActive(gScanJobWindow->moveUpButton));
  ClickRow(4, cmdKey);
  EXPECT_EQ(SJDBGetCur(), JobAt(1)) << "several rows leave the current job";
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{0, 1, 0, 1, 0}));
  EXPECT_FALSE(IsControlActive(gScanJobWindow->moveUpButton));
  EXPECT_TRUE(IsControlActive(gScanJobWindow->deleteButton));
  EXPECT_TRUE(IsControlActive(gScanJobWindow->duplicateButton));
  // Taking a row out of the selection takes its job's flag too.
  ClickRow(2, cmdKey);
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{0, 0, 0, 1, 0}));
  // Back to a single selected row, so its job becomes the current one, though the click was on
  // another row.
  EXPECT_EQ(SJDBGetCur(), JobAt(3));
  // The last selected row cannot be taken out.
  ClickRow(4, cmdKey);
  // The command-click on the only selected row changes nothing, so the list keeps a selection.
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{4});
  Press(gScanJobWindow->selectAllButton);
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{1, 1, 1, 1, 1}));
  Save("scan_job_window_all_selected");
}

TEST_F(ScanJobWindowTest, TheCheckBoxMarksOnlyItsOwnJob) {
  Open();
  // Clears the marks first, so the test does not depend on what a new job starts with.
  for (SInt16 i = 0; i < 5; ++i) Settings(JobAt(i)).setS16(uisb::kMarked, 0);
  ClickRow(1);
  ClickRow(2, cmdKey);
  // Row 3 is outside the selection of rows 1 and 2, so a check box that acted on the selection
  // would mark the wrong jobs.
  TBUITestClick(gScanJobWindow->window, Centre(Cell(3, kSJWMarkColumn)));
  Route();
  EXPECT_EQ(Settings(JobAt(2)).s16(uisb::kMarked), 1);
  EXPECT_EQ(Settings(JobAt(0)).s16(uisb::kMarked), 0);
  EXPECT_EQ(Settings(JobAt(1)).s16(uisb::kMarked), 0);
  EXPECT_EQ(SelectedRows(), (std::vector<DataBrowserItemID>{1, 2})) << "the selection stays";
}

TEST_F(ScanJobWindowTest, MarkMarksAMixedSelectionThenUnmarksIt) {
  Open();
  // Only the second job starts marked, which makes the selection of rows 1 to 3 mixed.
  for (SInt16 i = 0; i < 5; ++i) Settings(JobAt(i)).setS16(uisb::kMarked, i == 1 ? 1 : 0);
  ClickRow(1);
  ClickRow(2, cmdKey);
  ClickRow(3, cmdKey);
  Press(gScanJobWindow->checkButton);
  // A mixed selection is marked as a whole; the marks are not flipped one by one, or the second
  // job would have lost its mark.
  for (SInt16 i : {0, 1, 2}) EXPECT_EQ(Settings(JobAt(i)).s16(uisb::kMarked), 1) << i;
  Save("scan_job_window_marked");
  Press(gScanJobWindow->checkButton);
  for (SInt16 i : {0, 1, 2}) EXPECT_EQ(Settings(JobAt(i)).s16(uisb::kMarked), 0) << i;
  // The fourth job was not selected, so neither press may touch it.
  EXPECT_EQ(Settings(JobAt(3)).s16(uisb::kMarked), 0);
}

TEST_F(ScanJobWindowTest, DeleteRemovesTheSelectedJobsAndKeepsOne) {
  Open();
  ClickRow(2);
  ClickRow(3, cmdKey);
  Press(gScanJobWindow->deleteButton);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha.rsj", "Delta.rsj", "Epsilon.rsj"}));
  // Row 3 is now Epsilon's: the selection stays at the place of the lower deleted row and does not
  // jump to the top.
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{3});
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{0, 0, 1}));
  // The last row of three: the new last row is selected.
  ClickRow(3);
  Press(gScanJobWindow->deleteButton);
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{2});
  // Every row selected: refused, nothing changes.
  Press(gScanJobWindow->selectAllButton);
  // Drops earlier effects, so that the alert found below comes from this refusal.
  TBUITestClearEffects();
  TBUITestAnswerAlert(1);
  Press(gScanJobWindow->deleteButton);
  EXPECT_TRUE(AlertShown(-2));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha.rsj", "Delta.rsj"}));
}

TEST_F(ScanJobWindowTest, DuplicatesAreAppendedWithFreeNumbers) {
  Open();
  ClickRow(2);  // "Beta 3"
  Press(gScanJobWindow->duplicateButton);
  ASSERT_EQ(SJDBGetTotal(), 6);
  // The copy does not become "Beta 3 1": the number is dropped and the first free one, 1, is
  // added. The search does not go on from 3.
  EXPECT_EQ(Names().back(), "Beta 1.rsj");
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{6});
  // Two rows: the copy of the lower row comes first and is selected.
  ClickRow(1);
  ClickRow(3, cmdKey);
  Press(gScanJobWindow->duplicateButton);
  const std::vector<std::string> names = Names();
  // Six jobs after the first copy, and two more now.
  ASSERT_EQ(names.size(), 8u);
  EXPECT_EQ(names[6], "Gamma 1.rsj");
  EXPECT_EQ(names[7], "Alpha 1.rsj");
  // Only the first of the two copies is selected: index 6 in the names, row 7 in the list.
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{7});
}

TEST_F(ScanJobWindowTest, ADuplicateOfALongNameGetsAShorterUniqueName) {
  const SJDBJobID job = AddJob("Holiday pictures of summer.rsj");  // 26 characters shown
  Open();
  // The position counts from 0, the row from 1.
  ClickRow(DataBrowserItemID(SJDBGetPos(job) + 1));
  Press(gScanJobWindow->duplicateButton);
  ASSERT_EQ(SJDBGetTotal(), 7);
  const std::vector<std::string> names = Names();
  EXPECT_EQ(names[SJDBGetPos(job)], "Holiday pictures of summer.rsj") << "the original keeps its name";
  // The cut leaves room for the number: 19 characters of "Holiday pictures of" and 2 of " 1" make
  // 21, the most that the rename field accepts too.
  EXPECT_EQ(names[6], "Holiday pictures of 1.rsj");
}

TEST_F(ScanJobWindowTest, AddProposesAFreeNameAndKeepsTheFilmOfTheCurrentJob) {
  Open();
  // This reference points into the job's relocatable block, so it is used only before the command
  // runs; the added job's block is fetched anew afterwards.
  UISB& current = Settings(SJDBGetCur());
  // The length of 6 takes in the terminating zero, as does the 5 for "Type"; the new job's fields
  // are later read as C strings.
  std::memcpy(current.bytes + uisb::kFilmBrand, "Brand", 6);
  std::memcpy(current.bytes + uisb::kFilmType, "Type", 5);
  current.setS16(uisb::kFilmSpeed, 400);
  std::string proposed;
  // Capturing by reference is sound here because the steps run inside Press(), while the test's
  // locals are still alive. Item 4 is the name field, item 1 OK.
  PlayWhenUp({[&](DialogRef d) {
    proposed = ItemText(d, 4);
    ClickItem(d, 1);
  }});
  Press(gScanJobWindow->addButton);
  // The dialog shows the name without its suffix; the database holds it with ".rsj".
  EXPECT_EQ(proposed, "Reflective Scan 1");
  ASSERT_EQ(SJDBGetTotal(), 6);
  EXPECT_EQ(Names().back(), "Reflective Scan 1.rsj");
  const UISB& added = Settings(JobAt(5));
  EXPECT_STREQ(reinterpret_cast<const char*>(added.bytes + uisb::kFilmBrand), "Brand");
  EXPECT_STREQ(reinterpret_cast<const char*>(added.bytes + uisb::kFilmType), "Type");
  EXPECT_EQ(added.s16(uisb::kFilmSpeed), 400);
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{6});
}

TEST_F(ScanJobWindowTest, AddRefusesTakenAndLongNamesAndCancelAddsNothing) {
  Open();
  PlayWhenUp({[](DialogRef d) {
                SelectAllText();
                // Differs from "Gamma" only in case, and still counts as taken.
                TBUITestTypeText("gamma");
                ClickItem(d, 1);
              },
              [](DialogRef d) {
                SelectAllText();
                // 27 characters, above the limit of 21.
                TBUITestTypeText("A name that is far too long");
                ClickItem(d, 1);
              },
              [](DialogRef d) { ClickItem(d, 2); }});
  TBUITestClearEffects();
  Press(gScanJobWindow->addButton);
  // One beep for each refused name; Cancel is silent.
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 2u);
  EXPECT_EQ(SJDBGetTotal(), 5);
}

TEST_F(ScanJobWindowTest, RenamingStepsThroughTheJobs) {
  Open();
  std::string suggestion, second;
  bool previousDimmed = false;
  PlayWhenUp({[&](DialogRef d) {
                ControlRef previous = nullptr;
                GetDialogItemAsControl(d, 5, &previous);
                // The dialog opens on the first job, which has none before it.
                previousDimmed = !IsControlActive(previous);
                SelectAllText();
                TBUITestTypeText("GAMMA");  // another job's name, in capitals
                ClickItem(d, 1);
              },
              [&](DialogRef d) {
                // After the refusal the field holds a free name made from what was typed, keeping
                // its capitals.
                suggestion = ItemText(d, 4);
                SelectAllText();
                TBUITestTypeText("First");
                // Next stores the name and moves on to the second job in the same dialog.
                ClickItem(d, 6);  // Next
              },
              [&](DialogRef d) {
                second = ItemText(d, 4);
                SelectAllText();
                TBUITestTypeText("Second");
                ClickItem(d, 2);  // Cancel: the first rename stays
              }});
  TBUITestClearEffects();
  DoubleClickRow(1);
  EXPECT_TRUE(previousDimmed);
  EXPECT_EQ(suggestion, "GAMMA 1");
  EXPECT_EQ(second, "Beta 3");
  // Only "GAMMA" was refused, so one beep.
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  EXPECT_EQ(Names()[0], "First.rsj");
  EXPECT_EQ(Names()[1], "Beta 3.rsj");
}

TEST_F(ScanJobWindowTest, ARenamedNameIsCheckedForLengthAtOK) {
  Open();
  std::string offered;
  PlayWhenUp({[](DialogRef d) {
                // Pasted text passes the key filter: it is checked at OK.
                SetDialogItemText(
                    [&] {
                      // Fetches the name field's handle, through which the text is set directly.
                      // No key events are involved, so all 24 characters reach the field.
                      DialogItemType type = 0;
                      Handle h = nullptr;
                      Rect box{};
                      GetDialogItem(d, 4, &type, &h, &box);
                      return h;
                    }(),
                    testsupport::PStr("A name of twenty-five ch"));
                ClickItem(d, 1);
              },
              [&](DialogRef d) {
                offered = ItemText(d, 4);
                ClickItem(d, 2);
              }});
  DoubleClickRow(3);
  // The first 21 of the 24 characters are offered.
  EXPECT_EQ(offered, "A name of twenty-five");
  // The shortened name was only a proposal: Cancel leaves the job as it was.
  EXPECT_EQ(Names()[2], "Gamma.rsj");
}

TEST_F(ScanJobWindowTest, TheRenameFieldTakesTwentyOneTypedCharacters) {
  Open();
  std::string typed;
  PlayWhenUp({[](DialogRef) {
                SelectAllText();
                TBUITestTypeText("abcdefghijklmnopqrstuvwxyz");
              },
              [&](DialogRef d) {
                // Read in a step of its own, after the dialog has handled the typed keys.
                typed = ItemText(d, 4);
                ClickItem(d, 2);
              }});
  DoubleClickRow(1);
  // Of 26 letters the field keeps the first 21, a to u; the rest are dropped.
  EXPECT_EQ(typed, "abcdefghijklmnopqrstu");
}

// Key codes stand for the key itself; Key() takes the character code beside them, such as '\r' for
// Return.
constexpr UInt16 kReturnKey = 0x24, kEscapeKey = 0x35, kDeleteKey = 0x33;

TEST_F(ScanJobWindowTest, ANameEditedInTheListRenamesTheJobAndItsFile) {
  Open();
  EditName(2);
  ASSERT_EQ(EditedRow(), 2u);
  EXPECT_EQ(FieldText(), "Beta 3") << "the name without its suffix, all selected";
  // The whole name is selected, so typing replaces it instead of adding to it.
  Type("Zeta");
  Save("scan_job_window_name_editing");
  EXPECT_EQ(Names()[1], "Beta 3.rsj") << "nothing changes before Return";
  TBUITestClearEffects();
  Key(kReturnKey, '\r');
  EXPECT_EQ(EditedRow(), kDataBrowserNoItem);
  // The suffix, which the field does not show, is put back on the new name.
  EXPECT_EQ(Names()[1], "Zeta.rsj");
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
  // The job's file in the working folder takes the new name as well.
  EXPECT_TRUE(std::filesystem::exists(Working() + "/Zeta.rsj"));
  Save("scan_job_window_name_edited");
}

TEST_F(ScanJobWindowTest, ARefusedNameStaysInTheFieldWithWhatTheWindowOffers) {
  struct Case {
    const char* what;
    std::function<void()> type;
    const char* offered;
  };
  const Case cases[] = {
      {"nothing", [] { TBUITestPressKey(kDeleteKey, 8); }, "Beta 3"},
      {"another job's name", [] { TBUITestTypeText("Gamma"); }, "Gamma 1"},
      {"another job's name in capitals", [] { TBUITestTypeText("GAMMA"); }, "GAMMA 1"},
      {"22 characters typed", [] { TBUITestTypeText("A name of twenty-two c"); }, "A name of twenty-two "},
      {"a long name pasted",
       [] {
         TBPutScrapText("Pasted names are checked too");
         TBUITestPressKey(TBUITestKeyCodeOf('v'), 'v', cmdKey);
       },
       "Pasted names are chec"},
  };
  Open();
  for (const Case& c : cases) {
    EditName(2);
    c.type();
    // The case has only queued its keys, and this plays them. They must reach the field before the
    // effects are cleared and Return is pressed.
    Route();
    TBUITestClearEffects();
    Key(kReturnKey, '\r');
    EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u) << c.what;
    EXPECT_EQ(EditedRow(), 2u) << c.what;
    // Both long names are cut to 21 characters, so "A name of twenty-two " keeps its last space.
    // Unlike the rename dialog, which stops typing at 21, this field is checked at Return.
    EXPECT_EQ(FieldText(), c.offered) << c.what;
    if (std::string(c.what) == "another job's name") Save("scan_job_window_name_refused");
    // Escape drops the edit, so every case starts again from "Beta 3".
    Key(kEscapeKey, 27);
    EXPECT_EQ(EditedRow(), kDataBrowserNoItem) << c.what;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha.rsj", "Beta 3.rsj", "Gamma.rsj", "Delta.rsj", "Epsilon.rsj"}))
        << c.what;
  }
}

TEST_F(ScanJobWindowTest, AClickOutsideTheNameCommitsItAndARefusedOneIsDropped) {
  Open();
  for (SInt16 i = 0; i < 5; ++i) Settings(JobAt(i)).setS16(uisb::kMarked, 0);
  EditName(3);
  Type("Omega");
  // A click on a button ends the edit first and then does its own work; row 3 is still selected,
  // so its job is the one marked.
  Press(gScanJobWindow->checkButton);
  EXPECT_EQ(Names()[2], "Omega.rsj");
  EXPECT_EQ(Settings(JobAt(2)).s16(uisb::kMarked), 1) << "the button's command ran too";
  EditName(4);
  Type("Alpha");
  TBUITestClearEffects();
  // "Alpha" is taken. When a click ends the edit, a refused name beeps and is dropped, whereas
  // after Return it would stay in the field.
  ClickRow(1);
  EXPECT_EQ(EditedRow(), kDataBrowserNoItem);
  EXPECT_EQ(Names()[3], "Delta.rsj");
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  EXPECT_EQ(SelectedRows(), std::vector<DataBrowserItemID>{1});
  // The window manager commits before clicks in other windows and menus.
  EditName(1);
  Type("Prime");
  // Commits the open edit directly, without a click in the list.
  WMSJWAcceptJobEdit();
  EXPECT_EQ(Names()[0], "Prime.rsj");
}

TEST(RemoveDigitsFromNameTest, DropsATrailingNumberAndItsSpace) {
  const struct {
    const char* name;
    const char* left;
  } cases[] = {
      {"Photo 12", "Photo"},   {"Photo12", "Photo"}, {"Photo  ", "Photo"},        {"Photo 7  ", "Photo"},
      {"2024", "2024"},        {"2024 ", "2024"},    {"Photo", "Photo"},          {"", ""},
      {"abcdefghijklmnopqrstuvwxyzABC 1", "abcdefghijklmnopqrstuvwxyzA"},
  };
  for (const auto& c : cases) {
    Str255 name{};
    // Builds the Pascal string by hand: the length goes in byte 0 and the text follows without a
    // terminator.
    name[0] = UInt8(std::strlen(c.name));
    std::memcpy(name + 1, c.name, name[0]);
    RemoveDigitsFromName(name);
    EXPECT_EQ(testsupport::FromPStr(name), c.left) << c.name;
  }
}

TEST(ScanJobWindowResizeTest, HeightsChangeInWholeRowsAndNeverBelowTheMinimum) {
  // Rect lists top, left, bottom, right: this window is 400 high and 520 wide.
  const Rect start{100, 200, 500, 720};
  const struct {
    SInt16 bottom, right, expectBottom;
  } cases[] = {
      {550, 720, 530},  // 50 pixels more: one row
      {560, 800, 560},  // two rows; the width stays
      {440, 720, 440},  // two rows less
      {455, 720, 470},  // 45 less: one row
      {250, 720, 100 + kMinScanJobHeight},  // below the smallest height: the smallest
  };
  for (const auto& c : cases) {
    const Rect r = WMSJWConstrainResize(start, Rect{100, 200, c.bottom, c.right}, 30);
    EXPECT_EQ(r.right, 720) << c.bottom;
    EXPECT_EQ(r.bottom, c.expectBottom) << c.bottom;
  }
}

TEST(ScanJobThumbnailPlaceTest, PicturesFitTheCellKeepingTheirProportions) {
  // The cell is 93 wide and 30 high.
  const Rect cell{0, 0, 30, 93};
  const struct {
    Rect frame, place;
  } cases[] = {
      {{0, 0, 20, 40}, {6, 26, 26, 66}},     // smaller: own size, centred, one pixel low
      {{0, 0, 20, 186}, {11, 0, 21, 93}},    // wider: the cell's width
      {{0, 0, 60, 20}, {1, 41, 31, 51}},     // taller: the cell's height
      {{0, 0, 60, 372}, {8, 0, 23, 93}},     // both, the width ratio larger
  };
  for (const auto& c : cases) {
    const Rect r = SJWThumbnailPlace(c.frame, cell);
    EXPECT_EQ(r.top, c.place.top);
    EXPECT_EQ(r.left, c.place.left);
    EXPECT_EQ(r.bottom, c.place.bottom);
    EXPECT_EQ(r.right, c.place.right);
  }
}


TEST_F(ScanJobWindowTest, AResizedWindowKeepsItsButtonsAtTheBottomInWholeRows) {
  Open();
  Rect before{};
  GetWindowBounds(gScanJobWindow->window, kWindowContentRgn, &before);
  Rect grown = before;
  grown.bottom = SInt16(grown.bottom + 50);
  grown.right = SInt16(grown.right + 40);
  // The window corrects the size it is given here, so the bounds are read back instead of trusting
  // grown.
  SetWindowBounds(gScanJobWindow->window, kWindowContentRgn, &grown);
  Rect after{};
  GetWindowBounds(gScanJobWindow->window, kWindowContentRgn, &after);
  // Of the 50 pixels asked for, only one row of 30 fits.
  EXPECT_EQ(after.bottom, before.bottom + 30) << "one whole row";
  EXPECT_EQ(after.right, before.right) << "the width stays";
  Rect port{}, button{}, list{};
  GetPortBounds(GetWindowPort(gScanJobWindow->window), &port);
  GetControlBounds(gScanJobWindow->addButton, &button);
  GetControlBounds(gSJQWDataBrowser, &list);
  // The same distances as when the window opens, so the controls have followed the new bottom
  // edge.
  EXPECT_EQ(button.top, port.bottom - 27);
  EXPECT_EQ(list.bottom, port.bottom - 35);
  Rect tiny = after;
  tiny.bottom = SInt16(tiny.top + 100);
  SetWindowBounds(gScanJobWindow->window, kWindowContentRgn, &tiny);
  GetWindowBounds(gScanJobWindow->window, kWindowContentRgn, &after);
  EXPECT_EQ(after.bottom - after.top, kMinScanJobHeight);
  Save("scan_job_window_resized");
}


TEST_F(ScanJobWindowTest, TheRenameDialogOfTheLastJobDimsNextAndKeepsAnUnchangedName) {
  Open();
  // Both start as the opposite of what is expected, so the test fails if the dialog never comes
  // up.
  bool nextDimmed = false, previousDimmed = true;
  PlayWhenUp({[&](DialogRef d) {
    ControlRef previous = nullptr, next = nullptr;
    GetDialogItemAsControl(d, 5, &previous);
    GetDialogItemAsControl(d, 6, &next);
    previousDimmed = !IsControlActive(previous);
    nextDimmed = !IsControlActive(next);
    ClickItem(d, 1);  // OK with the name as it was
  }});
  TBUITestClearEffects();
  DoubleClickRow(5);
  EXPECT_TRUE(nextDimmed);
  EXPECT_FALSE(previousDimmed);
  // The name is in use only by the job itself, which does not count as taken.
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
  EXPECT_EQ(Names()[4], "Epsilon.rsj");
}

// The window manager's idle turn shows the arrow while the mouse rests
// over the scan-job window, and leaves the cursor alone elsewhere or while
// the window is hidden.
TEST_F(ScanJobWindowTest, TheArrowShowsOverTheWindowAtIdle) {
  Open();
  Rect port{};
  GetWindowPortBounds(gScanJobWindow->window, &port);
  const Point over = TBUITestLocalToGlobal(gScanJobWindow->window, Centre(port));
  const Point beside =
      TBUITestLocalToGlobal(gScanJobWindow->window, Point{SInt16(port.bottom + 40), SInt16(port.right + 40)});
  const struct {
    const char* where;
    Point mouse;
    bool visible;
    bool arrow;
  } cases[] = {{"over the window", over, true, true},
               {"beside it", beside, true, false},
               {"over it, hidden", over, false, false}};
  for (const auto& c : cases) {
    if (c.visible) ShowReferencedWindow(gScanJobWindow->window);
    else HideReferencedWindow(gScanJobWindow->window);
    TBUITestMouseHoverGlobal(c.mouse);
    TBUITestRunQueuedEvents();
    // Set after the queued events have run, so an arrow found below can only come from
    // HandleIdle().
    SetThemeCursor(kThemeIBeamCursor);
    HandleIdle();
    TBCursorState shown{};
    TBGetCursorState(&shown);
    EXPECT_EQ(shown.isArrow, c.arrow) << c.where;
  }
}

}  // namespace sjwtest
