// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job manager dialog played by the test driver over the scan-job
// window's five jobs: job files added from a folder (renamed when their name
// is taken, refused with renaming off), jobs saved as template files, jobs
// removed until the confirming button, and Cancel taking everything back.
#include "ScanJobDriving.h"

#include <glimmerset/ScanJobManager.h>

#include <servicore/FolderUtils.h>
#include <servicore/JobFiles.h>
#include <servicore/UIPB.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Navigation.h>

#include <filesystem>

namespace sjwtest {
namespace {

// Custom items of the dialog (the last ten of the dialog).
enum : SInt16 {
  // These numbers count from 1 within the custom items; Custom() turns them into item numbers of
  // the whole dialog.
  kAdd = 1,
  kAddAll = 2,
  kSave = 3,
  kRemoveAll = 4,
  kRemove = 5,
  kListPlace = 6,
  kRename = 7,
  kNewFolder = 10,
  kCustomItems = 10,
};

// Counts back from the end of the item list, because the custom items stand last: in a dialog of
// 19 items, Custom(kSave) is item 19 - 10 + 3 = 12. The front window must be the manager, so tests
// call this from steps that run while the dialog is up.
ControlRef Custom(SInt16 n) {
  DialogRef d = GetDialogFromWindow(FrontWindow());
  ControlRef c = nullptr;
  GetDialogItemAsControl(d, SInt16(CountDITL(d) - kCustomItems + n), &c);
  return c;
}

// Item 1 is counted from the front of the dialog's items, unlike the numbers Custom() takes.
ControlRef DefaultButton() {
  ControlRef c = nullptr;
  GetDialogItemAsControl(GetDialogFromWindow(FrontWindow()), 1, &c);
  return c;
}

// The job list: the control over the list's place.
ControlRef JobList() {
  // Finds the list by a hit test 30 pixels down and right of the place's corner, which must land
  // inside the list.
  Rect place{};
  GetControlBounds(Custom(kListPlace), &place);
  ControlPartCode part = 0;
  return FindControlUnderMouse(Point{SInt16(place.top + 30), SInt16(place.left + 30)}, FrontWindow(), &part);
}

// Counts the rows directly under the root in any state, so the selection does not change the
// result.
UInt32 RowCount() {
  UInt32 count = 0;
  GetDataBrowserItemCount(JobList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
  return count;
}

// Row and modifiers are captured by value because the step runs after this function has returned.
// The cell is measured inside the step, when the dialog and its rows exist. The 120 ticks keep two
// clicks in a row from counting as a double click.
void ClickListRow(DataBrowserItemID row, EventModifiers modifiers = 0) {
  TBUITestWhenIdle([row, modifiers] {
    Rect r{};
    TBGetDataBrowserItemRect(JobList(), row, &r);
    TBUITestAdvanceTicks(120);
    TBUITestClick(FrontWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 20)}, modifiers);
  });
}

// The step keeps only the pointer, so name must outlive the dialog's run; the tests pass string
// literals.
void Picture(const char* name) {
  TBUITestWhenIdle([name] {
    DrawControls(FrontWindow());
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(name).c_str()));
  });
}

// With no front window the zeroed title reads as an empty string, and the answer is false.
bool ManagerUp() {
  Str255 title{};
  if (FrontWindow()) GetWTitle(FrontWindow(), title);
  return std::string(reinterpret_cast<const char*>(title + 1), title[0]) == "Scan Job Manager";
}

// Runs then once the dialog is up: the click on the button that opens it is
// tracked first, until the hand's release.
void WhenManagerUp(void (*then)(), int waits = 20) {
  // Each idle turn without the dialog releases the mouse and queues another try, 21 tries in all
  // with the default of 20 waits. After the last one it gives up silently, so a test has to check
  // for itself that its step ran. The step is a plain function pointer: its lambda cannot capture,
  // and what it shares with the test must be static.
  TBUITestWhenIdle([then, waits] {
    if (ManagerUp()) return then();
    Point at{};
    GetGlobalMouse(&at);
    TBUITestMouseUpGlobal(at);
    if (waits > 0) WhenManagerUp(then, waits - 1);
  });
}

// Adds to the five-job fixture a folder to take job files from and save them to, and the model
// code that both the dialog and the file types need.
class ScanJobManagerTest : public ScanJobWindowTest {
 protected:
  void SetUp() override {
    ScanJobWindowTest::SetUp();
    incoming_ = root_.Join("Incoming");
    std::filesystem::create_directories(incoming_);
    ASSERT_EQ(noErr, PathToFSSpec(incoming_.c_str(), &folder_));
    model_ = GetCurrentModelCode();
  }
  // A job file of the current material (reflective) in the incoming folder.
  void WriteJobFile(const char* name) {
    // The file type is that of material 0 whatever the name, so a test that wants a file of
    // another material can only show it by the suffix.
    FSSpec file{};
    PathToFSSpec((incoming_ + "/" + name).c_str(), &file);
    Handle block = wmtest::NewJobBlock();
    EXPECT_EQ(noErr, SJFWrite1Job(&file, block, MDUSetFileType(SJFMGetFileTypeForMaterial(0, kFileKindJob), model_)));
    DisposeUISBHandle(block, kAllBlocksMask);
  }
  // The dialog runs inside this call, so every step must be queued before it. The result is 1
  // after Cancel as well as after the default button; tests tell the two apart by the job names.
  void Run() { EXPECT_EQ(1, DLGScanJobMgr(model_)); }
  bool Exists(const char* name) const { return std::filesystem::exists(incoming_ + "/" + name); }
  static UInt32 Marks(SJDBJobID job) {
    UInt32 word = 0;
    SJDBGetJobRefCon(job, &word);
    // Keeps bits 8, 9 and 12 to 15 of the job's word: 0x1234 gives 0x1200. Other bits may stay set
    // without failing ExpectNoMarks().
    return word & 0xF300;
  }
  // Checked after the dialog closes, by either button: no job may keep one of these bits.
  static void ExpectNoMarks() {
    for (SInt16 i = 0; i < SJDBGetTotal(); ++i) EXPECT_EQ(0u, Marks(JobAt(i))) << i;
  }

  std::string incoming_;
  FSSpec folder_{};
  SInt16 model_ = 0;
};

using JobNames = std::vector<std::string>;
// Must list the names in the order SetUp() adds them, since Names() reads the database by
// position.
const JobNames kFive{"Alpha.rsj", "Beta 3.rsj", "Gamma.rsj", "Delta.rsj", "Epsilon.rsj"};

TEST_F(ScanJobManagerTest, AddedFilesAreRenamedWhenTakenAndKeptOnConfirm) {
  WriteJobFile("Beta 3.rsj");
  WriteJobFile("Omega.rsj");
  TBUITestFileDialogGoTo(folder_);
  TBUITestWhenIdle([] {
    // No file and no row is selected yet, so there is nothing to add or to save.
    EXPECT_FALSE(IsControlActive(Custom(kAdd)));
    EXPECT_FALSE(IsControlActive(Custom(kSave)));
    EXPECT_EQ(RowCount(), 5u);
  });
  TBUITestFileDialogSelect("Beta 3.rsj");
  TBUITestWhenIdle([] { EXPECT_TRUE(IsControlActive(Custom(kAdd))); });
  // "Beta 3" is taken, so its number is dropped and the first free one is used: "Beta 1".
  TBUITestFileDialogClickItem(kAdd);
  TBUITestFileDialogClickItem(kAdd);  // " 1" is taken now: " 2"
  TBUITestFileDialogSelect("Omega.rsj");
  TBUITestFileDialogClickItem(kAdd);
  // Five jobs and three added ones; the list shows them before the dialog is confirmed.
  TBUITestWhenIdle([] { EXPECT_EQ(RowCount(), 8u); });
  Picture("job_manager_added");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  Run();
  JobNames expected = kFive;
  expected.insert(expected.end(), {"Beta 1.rsj", "Beta 2.rsj", "Omega.rsj"});
  EXPECT_EQ(Names(), expected);
  ExpectNoMarks();
}

TEST_F(ScanJobManagerTest, CancelTakesAddedJobsBackAndKeepsRemovedOnes) {
  WriteJobFile("Omega.rsj");
  TBUITestFileDialogGoTo(folder_);
  TBUITestFileDialogSelect("Omega.rsj");
  TBUITestFileDialogClickItem(kAdd);
  ClickListRow(1);
  TBUITestWhenIdle([] {
    EXPECT_TRUE(IsControlActive(Custom(kRemove)));
    EXPECT_TRUE(IsControlActive(Custom(kSave)));
  });
  TBUITestFileDialogClickItem(kRemove);
  // One added and one removed gives five again, so the count alone proves little; the names after
  // Cancel show that Omega is gone and Alpha is back.
  TBUITestWhenIdle([] { EXPECT_EQ(RowCount(), 5u); });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Run();
  EXPECT_EQ(Names(), kFive);
  ExpectNoMarks();
}

TEST_F(ScanJobManagerTest, TwoSelectedRowsAreRemovedOnConfirm) {
  TBUITestFileDialogGoTo(folder_);
  ClickListRow(2);
  // The command key adds row 3 to the selection instead of replacing row 2.
  ClickListRow(3, cmdKey);
  TBUITestFileDialogClickItem(kRemove);
  TBUITestWhenIdle([] { EXPECT_EQ(RowCount(), 3u); });
  Picture("job_manager_removed");
  TBUITestWhenIdle([] { EXPECT_TRUE(IsControlActive(DefaultButton())) << "with no file selected"; });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  Run();
  EXPECT_EQ(Names(), (JobNames{"Alpha.rsj", "Delta.rsj", "Epsilon.rsj"}));
  ExpectNoMarks();
}

TEST_F(ScanJobManagerTest, RemovingEveryJobAsksFirst) {
  struct Case {
    SInt16 answer;
    JobNames left;
  };
  // Answer 2 declines and must come first: both rounds use the same database, and the second one
  // needs the five jobs still there.
  for (const Case& c : {Case{2, kFive}, Case{1, JobNames{}}}) {
    TBUITestFileDialogGoTo(folder_);
    TBUITestFileDialogClickItem(kRemoveAll);
    // The list empties as soon as Remove All is clicked; the question comes only with the default
    // button.
    TBUITestWhenIdle([] {
      EXPECT_EQ(RowCount(), 0u);
      EXPECT_FALSE(IsControlActive(Custom(kRemoveAll)));
    });
    TBUITestAnswerAlert(c.answer);
    TBUITestFileDialogPress(kTBFileDialogDefault);
    Run();
    EXPECT_TRUE(AlertShown(-18204));
    if (c.answer == 2) {
      EXPECT_EQ(Names(), c.left) << "nothing removed";
    } else {
      // The database is not left empty: a default job takes the place of the five.
      EXPECT_EQ(SJDBGetTotal(), 1) << "one new default job";
    }
    ExpectNoMarks();
  }
}

TEST_F(ScanJobManagerTest, SavedTemplatesAreRenamedOrRefused) {
  ClickListRow(1);
  TBUITestFileDialogGoTo(folder_);
  ClickListRow(1);
  TBUITestFileDialogClickItem(kSave);
  TBUITestFileDialogClickItem(kSave);  // taken: "Alpha 1.rsj"
  // Renaming is on when the dialog opens, so this click turns it off.
  TBUITestFileDialogClickItem(kRename);
  TBUITestAnswerAlert(1);
  TBUITestFileDialogClickItem(kSave);  // taken, renaming off: refused
  TBUITestWhenIdle([] { EXPECT_FALSE(IsControlActive(Custom(kAdd))); });
  Picture("job_manager_saved");
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Run();
  // Cancel takes back changes to the job list, but files already saved stay in the folder.
  EXPECT_TRUE(Exists("Alpha.rsj"));
  EXPECT_TRUE(Exists("Alpha 1.rsj"));
  EXPECT_FALSE(Exists("Alpha 2.rsj"));
  EXPECT_TRUE(AlertShown(-18203));
  FSSpec file{};
  PathToFSSpec((incoming_ + "/Alpha.rsj").c_str(), &file);
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&file, &info));
  // A saved job gets the template file type, not the job type that WriteJobFile() uses.
  EXPECT_EQ(info.fdType, MDUSetFileType(SJFMGetFileTypeForMaterial(0, kFileKindTemplate), model_));
  EXPECT_EQ(Names(), kFive);
}

TEST_F(ScanJobManagerTest, AddingATakenNameWithRenamingOffIsRefused) {
  WriteJobFile("Gamma.rsj");
  WriteJobFile("A name far too long to index.rsj");
  // The same long name is now in the database as a sixth job, so adding the file needs a new name.
  AddJob("A name far too long to index.rsj");
  TBUITestFileDialogGoTo(folder_);
  TBUITestFileDialogSelect("A name far too long to index.rsj");
  TBUITestFileDialogClickItem(kAdd);  // cannot be made unique: nothing added
  TBUITestFileDialogClickItem(kRename);
  TBUITestAnswerAlert(1);
  TBUITestFileDialogSelect("Gamma.rsj");
  TBUITestFileDialogClickItem(kAdd);
  // Still the six jobs from before: neither click on Add brought in a row.
  TBUITestWhenIdle([] { EXPECT_EQ(RowCount(), 6u); });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  Run();
  EXPECT_TRUE(AlertShown(-18202));
  EXPECT_EQ(SJDBGetTotal(), 6);
}

TEST_F(ScanJobManagerTest, AddAllBringsEveryJobFileOfTheFolder) {
  WriteJobFile("One.rsj");
  WriteJobFile("Two.rsj");
  WriteJobFile("Film.psj");  // another material
  TBUITestFileDialogGoTo(folder_);
  TBUITestFileDialogSelect("One.rsj");
  // Only One.rsj is selected, yet Two.rsj comes too: the command works on the folder, not on the
  // selection.
  TBUITestFileDialogClickItem(kAddAll);
  TBUITestFileDialogPress(kTBFileDialogDefault);
  Run();
  JobNames expected = kFive;
  expected.insert(expected.end(), {"One.rsj", "Two.rsj"});
  EXPECT_EQ(Names(), expected);
}

TEST_F(ScanJobManagerTest, NewFolderNamesStayInsideTheShownFolder) {
  TBUITestFileDialogGoTo(folder_);
  TBUITestFileDialogClickItem(kNewFolder);
  dialogtest::PlayDialog({
      [](DialogRef) {
        dialogtest::SelectAllText();
        TBUITestTypeText("../Outside");
      },
      [](DialogRef d) { dialogtest::ClickItem(d, 1); },  // refused: the dialog stays
      [](DialogRef d) {
        EXPECT_NE(nullptr, d);
        EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(d), TBUITestPicturePath("job_manager_folder").c_str()));
        dialogtest::SelectAllText();
        TBUITestTypeText("Templates");
      },
      [](DialogRef d) { dialogtest::ClickItem(d, 1); },
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Run();
  EXPECT_TRUE(std::filesystem::is_directory(incoming_ + "/Templates"));
  // Had the typed path been followed, the folder would stand here, beside Incoming.
  EXPECT_FALSE(std::filesystem::exists(root_.Join("Outside")));
}

TEST_F(ScanJobManagerTest, TheJobManagerButtonOpensTheDialog) {
  Open();
  // Static because the step cannot capture, and set to false again below because a static keeps
  // its value if the test is repeated in one process.
  static bool shown;
  shown = false;
  WhenManagerUp([] {
    shown = true;
    DrawControls(FrontWindow());
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("job_manager_open").c_str()));
    TBUITestFileDialogPress(kTBFileDialogCancel);
  });
  // The dialog opens and closes within this call, so the step that cancels it is queued first.
  Press(gScanJobWindow->jobManagerButton);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Names(), kFive);
  EXPECT_EQ(SelectedFlags(), (std::vector<SInt16>{1, 0, 0, 0, 0}));
}

TEST_F(ScanJobManagerTest, ARemovedJobGoesWithItsJobFileOnConfirm) {
  Open();
  static FSSpec incoming;
  // A static copy of the fixture's folder, which the captureless step could not reach otherwise.
  incoming = folder_;
  WhenManagerUp([] {
    TBUITestFileDialogGoTo(incoming);
    ClickListRow(1);
    TBUITestFileDialogClickItem(kRemove);
    TBUITestFileDialogPress(kTBFileDialogDefault);
  });
  Press(gScanJobWindow->jobManagerButton);
  EXPECT_EQ(Names(), (JobNames{"Beta 3.rsj", "Gamma.rsj", "Delta.rsj", "Epsilon.rsj"}));
  // Confirming the removal deletes the job's own file in the working folder; Gamma's file shows
  // that the others are left.
  EXPECT_FALSE(std::filesystem::exists(Working() + "/Alpha.rsj"));
  EXPECT_TRUE(std::filesystem::exists(Working() + "/Gamma.rsj"));
  ExpectNoMarks();
}

}  // namespace
}  // namespace sjwtest
