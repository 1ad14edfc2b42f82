// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog a person answers, played through the driver's file-dialog
// steps: the options of its custom area, the composed name, the one
// confirmation before numbered files are overwritten, and the start
// number's little arrows and alerts.
#include "HostFixture.h"

#include <toolbox/Folders.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace hosttest {
namespace {

constexpr SInt16 kCustomItemCount = 10;
constexpr SInt16 kNameField = 8;  // of the file dialog

class SaveWindow : public HostTest {
 protected:
  SaveWindow() {
    SetSaveDialogProc(nullptr);
    EXPECT_EQ(0, InitIEFMSupport(&formats_));
    GetQSSETDefaultHeader(&record_);
    record_.setS16(qsset::kJobsInScan, 1);
    record_.setS16(qsset::kNumbering, 0);
    record_.setS16(qsset::kExtensionFlag, 1);
    record_.setS16(qsset::kNextNumber, 12);
    FSSpec base = SpecOf(out_ + "/Photo");
    record_.setFSSpec(qsset::kSaveSpec, base);
  }
  ~SaveWindow() override { TermIEFMSupport(&formats_); }

  // Custom item n of the dialog in front.
  static ControlRef Custom(SInt16 n) {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, SInt16(CountDITL(d) - kCustomItemCount + n), &c);
    return c;
  }
  static void ClickAt(ControlRef c, SInt16 dv) {
    Rect r{};
    GetControlBounds(c, &r);
    TBUITestClick(FrontWindow(), Point{SInt16(r.top + dv), SInt16((r.left + r.right) / 2)});
  }
  static void TypeStartNumber(const char* digits) {
    TBUITestFileDialogClickItem(3);
    TBUITestWhenIdle([digits] {
      for (int i = 0; i < 4; ++i) TBUITestPressKey(kVK_RightArrow, 0x1D);
      for (int i = 0; i < 4; ++i) TBUITestPressKey(kVK_Delete, 8);
      TBUITestTypeText(digits);
    });
  }
  static std::string GetText(ControlRef c) {
    char text[16] = {};
    Size size = 0;
    GetControlData(c, kControlEditTextPart, kControlEditTextTextTag, sizeof text, text, &size);
    return std::string(text, std::size_t(std::min<Size>(size, sizeof text)));
  }
  static std::string NameField() {
    DialogItemType type = 0;
    Handle name = nullptr;
    Rect box{};
    GetDialogItem(GetDialogFromWindow(FrontWindow()), kNameField, &type, &name, &box);
    Str255 field{};
    GetDialogItemText(name, field);
    return std::string(reinterpret_cast<const char*>(field + 1), field[0]);
  }
  SInt16 Run(SInt16* accepted) { return Navi_GetSaveFile(&record_, accepted, formats_); }
  std::string BaseName() const { return SpecName(record_.fsspec(qsset::kSaveSpec)); }

  TBUITestSession session_;
  IEFM_ShowUI* formats_ = nullptr;
  QSSETHeader record_{};
};

TEST_F(SaveWindow, TheOptionsComposeTheNameAndBecomeTheRecord) {
  TBUITestFileDialogGoTo(SpecOf(out_));
  TBUITestFileDialogClickItem(2);  // numbering on: the name becomes Photo_12.tif
  bool shown = false;
  TBUITestWhenIdle([&shown] {
    shown = true;
    EXPECT_EQ(GetControlValue(Custom(2)), 1);
    EXPECT_TRUE(IsControlActive(Custom(2)));
    char text[16] = {};
    GetControlData(Custom(8), 0, kControlStaticTextTextTag, sizeof text, text, nullptr);
    EXPECT_STREQ(text, ".tif");
    TBUITestSaveWindowPNG(FrontWindow(), "quasset_save_dialog.png");
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  SInt16 accepted = -1;
  EXPECT_EQ(0, Run(&accepted));
  EXPECT_TRUE(shown);
  EXPECT_EQ(1, accepted);
  EXPECT_EQ("Photo", BaseName());
  EXPECT_EQ(1, record_.s16(qsset::kNumbering));
  EXPECT_EQ(12, record_.s16(qsset::kNextNumber));
  EXPECT_EQ(FourCC("TIFF"), record_.u32(qsset::kExportType));
}

// The dialog opens in the folder the last scan went to (not Documents);
// a folder that is gone leaves it in Documents.
TEST_F(SaveWindow, TheDialogOpensInTheLastScansFolder) {
  const auto picture = [](const char* name) {
    TBUITestWhenIdle([name] { TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(name).c_str()); });
  };
  picture("quasset_save_dialog_last_folder");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  SInt16 accepted = -1;
  EXPECT_EQ(0, Run(&accepted));
  ASSERT_EQ(1, accepted);
  const FSSpec last = SpecOf(out_ + "/Photo");
  FSSpec chosen = record_.fsspec(qsset::kSaveSpec);
  EXPECT_EQ(last.vRefNum, chosen.vRefNum);
  EXPECT_EQ(last.parID, chosen.parID) << "saved beside the last scan";

  std::filesystem::remove_all(out_);
  picture("quasset_save_dialog_folder_gone");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  EXPECT_EQ(0, Run(&accepted));
  ASSERT_EQ(1, accepted);
  SInt16 vRef = 0;
  SInt32 documents = 0;
  ASSERT_EQ(noErr, FindFolder(kUserDomain, kDocumentsFolderType, kCreateFolder, &vRef, &documents));
  chosen = record_.fsspec(qsset::kSaveSpec);
  EXPECT_EQ(documents, chosen.parID) << "Documents when the last folder is gone";
}

// A folder that cannot hold files is refused at Save, before any scan,
// and the dialog after it opens where the last scan went, not there.
TEST_F(SaveWindow, AFolderThatCannotHoldFilesIsRefusedAndNotReopened) {
  const FSSpec system = SpecOf("/proc/" + std::to_string(getpid()));
  TBUITestFileDialogGoTo(system);
  TBUITestFileDialogPress(kTBFileDialogDefault);
  TBUITestWhenIdle([] {
    TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("quasset_save_dialog_cannot_hold").c_str());
    TBUITestPressKey(kVK_Return, '\r');
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  SInt16 accepted = -1;
  EXPECT_EQ(1, Run(&accepted));
  EXPECT_EQ(0, accepted);
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_NE(TBUITestEffects().back().text.find("/proc/" + std::to_string(getpid())), std::string::npos)
      << TBUITestEffects().back().text;

  TBUITestFileDialogPress(kTBFileDialogDefault);
  EXPECT_EQ(0, Run(&accepted));
  ASSERT_EQ(1, accepted);
  EXPECT_EQ(SpecOf(out_ + "/Photo").parID, record_.fsspec(qsset::kSaveSpec).parID) << "not where the last scan went";
}

// A name no file may have is said over the dialog, which stays open with
// the name to mend; the mended name saves. So is a name whose base, once
// the extension (and the number, when numbering) comes off, stands for a
// folder: the number taken off is the one given, typed just before.
TEST_F(SaveWindow, ANameNoFileMayHaveIsSaidAndLeftToMend) {
  const struct {
    std::string typed;
    const char* said;  // how the alert begins
    const char* picture;
    const char* number;  // numbering on and this start number typed first; null: neither
  } cases[] = {
      {"Photo:1", "The name \xD2Photo:1\xD3 holds a colon.", "quasset_save_name_with_colon", nullptr},
      {std::string(60, 'n') + ".tif", "The name is too long.", "quasset_save_name_too_long", nullptr},
      {"..tif", "The name \xD2..tif\xD3 stands for a folder.", "quasset_save_name_dot_base", nullptr},
      {"...tif", "The name \xD2...tif\xD3 stands for a folder.", "quasset_save_name_dot_dot_base", nullptr},
      {"._7.tif", "The name \xD2._7.tif\xD3 stands for a folder.", "quasset_save_name_dot_base_numbered", "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    TBUITestClearEffects();
    if (c.number) {
      TBUITestFileDialogClickItem(2);
      TypeStartNumber(c.number);
    }
    TBUITestFileDialogTypeName(c.typed.c_str());
    TBUITestFileDialogPress(kTBFileDialogDefault);
    std::string left;
    TBUITestWhenIdle([&c] {
      TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(c.picture).c_str());
      TBUITestPressKey(kVK_Return, '\r');
    });
    TBUITestWhenIdle([&left] { left = NameField(); });
    TBUITestFileDialogTypeName("Mended");
    TBUITestFileDialogPress(kTBFileDialogDefault);
    SInt16 accepted = -1;
    EXPECT_EQ(0, Run(&accepted));
    EXPECT_EQ(1, accepted);
    EXPECT_EQ(c.typed, left);
    EXPECT_EQ("Mended", BaseName());
    ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
    const std::string said = TBUITestEffects().back().text;
    EXPECT_EQ(said.substr(0, std::strlen(c.said)), c.said) << said;
  }
}

TEST_F(SaveWindow, ThreeJobsAskOnceBeforeOverwritingNumberedFiles) {
  record_.setS16(qsset::kJobsInScan, 3);
  record_.setFSSpec(qsset::kSaveSpec, SpecOf(out_ + "/Scan"));
  root_.WriteFile("scans/Scan_13.tif", "old");
  TBUITestFileDialogGoTo(SpecOf(out_));
  TBUITestWhenIdle([] {
    // With two or more jobs numbering is forced on.
    EXPECT_EQ(GetControlValue(Custom(2)), 1);
    EXPECT_FALSE(IsControlActive(Custom(2)));
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  bool asked = false;
  TBUITestWhenIdle([&asked] {
    asked = true;
    TBUITestSaveWindowPNG(FrontWindow(), "quasset_replace_numbered.png");
    TBUITestPressKey(kVK_Return, 13);  // Cancel is the default
  });
  SInt16 accepted = -1;
  EXPECT_EQ(0, Run(&accepted));
  EXPECT_TRUE(asked);
  EXPECT_EQ(0, accepted);
  EXPECT_EQ("Scan", BaseName());
  EXPECT_EQ("old", root_.ReadFile("scans/Scan_13.tif"));
}

// With numbering, the question before a file is replaced names the file
// the save writes, not the name typed: a name typed with its extension
// ("holiday.tif", a file of that name there) saves under its first free
// number without a question, and a number given whose file is there is
// asked about once, by its own name.
TEST_F(SaveWindow, TheReplaceQuestionNamesTheFileTheScanWrites) {
  root_.WriteFile("scans/holiday.tif", "mine");
  const struct {
    const char* name;
    const char* number;  // typed as the start number; null: left to follow the name
    const char* asked;   // the question; null: none
    SInt16 written;
  } cases[] = {
      {"a free number", nullptr, nullptr, 1},
      {"a number given", "1", "\xD2holiday_1.tif\xD3 already exists. Do you want to replace it?", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBUITestClearEffects();
    if (c.number) root_.WriteFile("scans/holiday_1.tif", "old");
    TBUITestFileDialogGoTo(SpecOf(out_));
    TBUITestFileDialogClickItem(2);  // numbering on
    if (c.number) TypeStartNumber(c.number);
    TBUITestFileDialogTypeName("holiday.tif");
    if (c.asked) TBUITestAnswerAlert(kAlertStdAlertOKButton);
    TBUITestFileDialogPress(kTBFileDialogDefault);
    SInt16 accepted = -1;
    EXPECT_EQ(0, Run(&accepted));
    EXPECT_EQ(1, accepted);
    std::vector<std::string> alerts;
    for (const TBEffect& e : TBUITestEffects())
      if (e.kind == kTBEffectAlert) alerts.push_back(e.text);
    if (c.asked) {
      ASSERT_EQ(1u, alerts.size());
      EXPECT_EQ(c.asked, alerts[0].substr(0, std::strlen(c.asked))) << alerts[0];
    } else {
      EXPECT_TRUE(alerts.empty()) << alerts.size() << " alerts";
    }
    EXPECT_EQ("holiday", BaseName());
    EXPECT_EQ(c.written, record_.s16(qsset::kNextNumber));
    EXPECT_EQ(1, record_.s16(qsset::kNumbering));
    EXPECT_EQ(c.asked ? 1 : 0, ReplaceConfirmed());
    EXPECT_EQ("mine", root_.ReadFile("scans/holiday.tif"));
    record_.setS16(qsset::kNumbering, 0);
  }
}

TEST_F(SaveWindow, TheStartNumberMustLeaveRoomForEveryJob) {
  record_.setS16(qsset::kJobsInScan, 3);
  TypeStartNumber("998");
  TBUITestFileDialogClickItem(7);  // any click on a control checks the number
  TBUITestAnswerAlert(1);
  TBUITestFileDialogPress(kTBFileDialogCancel);
  SInt16 accepted = -1;
  EXPECT_EQ(1, Run(&accepted));
  EXPECT_EQ(0, accepted);
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(24100, TBUITestEffects().back().value);
  EXPECT_NE(std::string::npos, TBUITestEffects().back().text.find(QuassetMessage(4)));
  // Cancelled, the record keeps what the controls show.
  EXPECT_EQ(998, record_.s16(qsset::kNextNumber));
  EXPECT_EQ(0, record_.s16(qsset::kExtensionFlag));
}

TEST_F(SaveWindow, TheArrowsStayWithin1And999AndTheLastNumberFits) {
  TypeStartNumber("999");
  TBUITestWhenIdle([] { ClickAt(Custom(5), 3); });  // up: stays 999
  TBUITestFileDialogClickItem(7);  // 999 for one job: no alert
  TBUITestFileDialogPress(kTBFileDialogCancel);
  SInt16 accepted = -1;
  Run(&accepted);
  EXPECT_EQ(999, record_.s16(qsset::kNextNumber));
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));

  TypeStartNumber("2");
  TBUITestWhenIdle([] {
    const ControlRef arrows = Custom(5);
    Rect r{};
    GetControlBounds(arrows, &r);
    for (int i = 0; i < 3; ++i) ClickAt(arrows, SInt16(r.bottom - r.top - 3));  // down three times
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Run(&accepted);
  EXPECT_EQ(1, record_.s16(qsset::kNextNumber));
}

// The counter the runs took past 999 is shown and saved without an alert;
// a number typed past 999 is still the person's to mend.
TEST_F(SaveWindow, TheCounterPast999IsTakenAsItStands) {
  record_.setS16(qsset::kJobsInScan, 2);
  record_.setS16(qsset::kNextNumber, 1000);
  TBUITestFileDialogGoTo(SpecOf(out_));
  TBUITestFileDialogClickItem(7);  // a click on a control checks the number
  std::string shown;
  TBUITestWhenIdle([&shown] {
    shown = GetText(Custom(3));
    TBUITestSaveWindowPNG(FrontWindow(), "quasset_save_counter_past_999.png");
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  SInt16 accepted = -1;
  EXPECT_EQ(0, Run(&accepted));
  EXPECT_EQ("1000", shown);
  EXPECT_EQ(1, accepted);
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(1000, record_.s16(qsset::kNextNumber));

  TypeStartNumber("1001");
  TBUITestFileDialogClickItem(7);
  TBUITestAnswerAlert(1);
  TBUITestFileDialogPress(kTBFileDialogCancel);
  EXPECT_EQ(1, Run(&accepted));
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_NE(std::string::npos, TBUITestEffects().back().text.find(QuassetMessage(4)));
}

// The arrows step through the numbers a save takes: up from a counter past
// 999 it stays, down it comes to the last start number, and up again from
// there it goes back to the counter, which is saved without an alert.
TEST_F(SaveWindow, TheArrowsStepBetweenTheStartNumbersAndTheCounterPast999) {
  record_.setS16(qsset::kNumbering, 1);
  record_.setS16(qsset::kNextNumber, 1500);
  std::vector<std::string> shown;
  for (const bool up : {true, false, false, true, true}) {
    TBUITestWhenIdle([&shown, up] {
      shown.push_back(GetText(Custom(3)));
      // After the step up at the counter.
      if (shown.size() == 2)
        TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("quasset_save_arrows_up_at_the_counter").c_str());
      Rect r{};
      GetControlBounds(Custom(5), &r);
      ClickAt(Custom(5), up ? SInt16(3) : SInt16(r.bottom - r.top - 3));
    });
  }
  TBUITestWhenIdle([&shown] {
    shown.push_back(GetText(Custom(3)));
    TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("quasset_save_arrows_up_from_999").c_str());
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  SInt16 accepted = -1;
  EXPECT_EQ(0, Run(&accepted));
  EXPECT_EQ((std::vector<std::string>{"1500", "1500", "999", "998", "999", "1500"}), shown);
  EXPECT_EQ(1, accepted);
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ(1500, record_.s16(qsset::kNextNumber));
}

// A name typed with its extension keeps the number before the extension,
// and the numbering a batch forces is not kept for the next single scan.
TEST_F(SaveWindow, ATypedExtensionGoesAfterTheNumberAndABatchDoesNotKeepNumbering) {
  record_.setS16(qsset::kJobsInScan, 3);
  record_.setS16(qsset::kNextNumber, 4);
  record_.setFSSpec(qsset::kSaveSpec, SpecOf(out_ + "/full300"));  // its counter: 4
  root_.WriteFile("scans/full300_5.tif", "old");
  TBUITestFileDialogGoTo(SpecOf(out_));
  TBUITestFileDialogTypeName("full300.tif");
  TBUITestFileDialogClickItem(3);  // a click on the options composes the name again
  std::string shown;
  TBUITestWhenIdle([&shown] {
    shown = NameField();
    TBUITestSaveWindowPNG(FrontWindow(), "quasset_save_typed_extension.png");
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  TBUITestWhenIdle([] { TBUITestPressKey(kVK_Return, 13); });  // full300_5.tif exists: Cancel
  SInt16 accepted = -1;
  EXPECT_EQ(0, Run(&accepted));
  EXPECT_EQ(0, accepted);
  EXPECT_EQ("full300_4.tif", shown);
  EXPECT_EQ("full300", BaseName());
  EXPECT_EQ(0, record_.s16(qsset::kNumbering));  // the person's own choice

  // The next single scan opens with numbering off.
  record_.setS16(qsset::kJobsInScan, 1);
  TBUITestWhenIdle([] {
    EXPECT_EQ(GetControlValue(Custom(2)), 0);
    EXPECT_TRUE(IsControlActive(Custom(2)));
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Run(&accepted);
  EXPECT_EQ(0, record_.s16(qsset::kNumbering));
}

// After a batch of "batch", the start number follows the name typed over
// the base name and the folder chosen: the field shows the number the
// save takes, the name field is composed with it, and the save takes it.
// A number typed stands, also the counter's own; the last save's name goes
// on from the counter.
TEST_F(SaveWindow, TheStartNumberFollowsTheNameAndFolderUntilOneIsTyped) {
  const struct {
    const char* name;         // typed over the base name; null: "batch" left
    const char* typedNumber;  // typed after the name; null: left to follow
    const char* existing;     // a file already in the folder, or null
    const char* folder;       // another folder chosen, or null
    const char* shown;        // the start number field before Save
    const char* nameField;    // the name field before Save
    SInt16 start;
    const char* picture;      // the dialog before Save, or null
  } cases[] = {
      {"stopb", nullptr, nullptr, nullptr, "1", "stopb_1.tif", 1, nullptr},
      {"stopb", nullptr, "stopb_2.tif", nullptr, "3", "stopb_3.tif", 3, nullptr},
      {"stopb", "7", nullptr, nullptr, "7", "stopb_7.tif", 7, "quasset_save_number_typed"},
      {"stopb", "4", nullptr, nullptr, "4", "stopb_4.tif", 4, nullptr},
      {"batch", nullptr, nullptr, nullptr, "4", "batch_4.tif", 4, nullptr},
      {nullptr, nullptr, nullptr, "other", "1", "batch_1.tif", 1, "quasset_save_number_follows_the_folder"},
      {"stopb", nullptr, "other/stopb_1.tif", "other", "2", "stopb_2.tif", 2, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name ? c.name : "-") + " " + (c.typedNumber ? c.typedNumber : "-") + " " +
                 (c.existing ? c.existing : "-") + " " + (c.folder ? c.folder : "-"));
    std::filesystem::remove_all(out_);
    std::filesystem::create_directories(out_ + "/other");
    for (const char* made : {"batch_1.tif", "batch_2.tif", "batch_3.tif", c.existing})
      if (made) root_.WriteFile(std::string("scans/") + made, "old");
    record_.setS16(qsset::kJobsInScan, 3);
    record_.setS16(qsset::kNextNumber, 4);
    record_.setFSSpec(qsset::kSaveSpec, SpecOf(out_ + "/batch"));
    if (c.folder) TBUITestFileDialogGoTo(SpecOf(out_ + "/" + c.folder));
    // The dialog opens with the base name selected: the keys replace it.
    if (c.name) TBUITestWhenIdle([&c] { TBUITestTypeText(c.name); });
    if (c.typedNumber) TypeStartNumber(c.typedNumber);
    std::string shown, named;
    TBUITestWhenIdle([&shown, &named, &c] {
      shown = GetText(Custom(3));
      named = NameField();
      if (c.picture) TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(c.picture).c_str());
    });
    TBUITestFileDialogPress(kTBFileDialogDefault);
    SInt16 accepted = -1;
    EXPECT_EQ(0, Run(&accepted));
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(c.nameField, named);
    EXPECT_EQ(1, accepted);
    EXPECT_EQ(c.name ? c.name : "batch", BaseName());
    EXPECT_EQ(c.start, record_.s16(qsset::kNextNumber));
    EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
    TBUITestClearEffects();
  }
}

// The name composed again takes off the number the settings held before
// as well as the one in the field: in another folder the field follows the
// name to 1, and a person who then types the name with the number they
// knew, 12, and then 13 as the start number, gets the name with 13 alone.
TEST_F(SaveWindow, TheNumberTheSettingsHeldIsTakenOffTheNameTyped) {
  const struct {
    SInt16 extension;
    const char* typed;
    const char* composed;
  } cases[] = {{1, "Photo_12.TIF", "Photo_13.tif"}, {0, "Photo_12.tif", "Photo_13"}};
  std::filesystem::create_directories(out_ + "/other");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    record_.setS16(qsset::kNumbering, 1);
    record_.setS16(qsset::kNextNumber, 12);
    record_.setS16(qsset::kExtensionFlag, c.extension);
    record_.setFSSpec(qsset::kSaveSpec, SpecOf(out_ + "/Photo"));
    TBUITestFileDialogGoTo(SpecOf(out_ + "/other"));
    TBUITestFileDialogTypeName(c.typed);
    TypeStartNumber("13");
    std::string named;
    TBUITestWhenIdle([&named, &c] {
      named = NameField();
      if (c.extension)
        TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("quasset_save_number_taken_off").c_str());
    });
    TBUITestFileDialogPress(kTBFileDialogDefault);
    SInt16 accepted = -1;
    EXPECT_EQ(0, Run(&accepted));
    EXPECT_EQ(c.composed, named);
    EXPECT_EQ("Photo", BaseName());
    EXPECT_EQ(13, record_.s16(qsset::kNextNumber));
  }
}

// Cancelled, a number that only followed a name typed leaves the counter
// as the runs left it: the next dialog shows the last save's number again.
TEST_F(SaveWindow, CancelledANumberThatFollowedTheNameLeavesTheCounter) {
  record_.setS16(qsset::kNumbering, 1);
  record_.setS16(qsset::kNextNumber, 4);
  TBUITestWhenIdle([] { TBUITestTypeText("stopb"); });
  std::vector<std::string> shown;
  const auto read = [&shown] { TBUITestWhenIdle([&shown] { shown.push_back(GetText(Custom(3))); }); };
  read();
  TBUITestFileDialogPress(kTBFileDialogCancel);
  SInt16 accepted = -1;
  EXPECT_EQ(1, Run(&accepted));
  EXPECT_EQ(4, record_.s16(qsset::kNextNumber));
  read();
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Run(&accepted);
  EXPECT_EQ((std::vector<std::string>{"1", "4"}), shown);
}

// A person's save of a chain of two scans after a batch of "batch": the
// name typed, the number the field shows, and the files the scans write.
TEST_F(SaveWindow, TheFilesWrittenTakeTheNumberTheFieldShows) {
  for (const char* made : {"batch_1.tif", "batch_2.tif", "batch_3.tif"}) root_.WriteFile(std::string("scans/") + made, "old");
  QSSETHeader prefs{};
  GetQSSETDefaultHeader(&prefs);
  prefs.setS16(qsset::kNumbering, 1);
  prefs.setS16(qsset::kNextNumber, 4);
  prefs.setFSSpec(qsset::kSaveSpec, SpecOf(out_ + "/batch"));
  ASSERT_EQ(noErr, SaveQuassetPreference(&prefs));
  TBUITestWhenIdle([] { TBUITestTypeText("stopb"); });
  std::string shown;
  TBUITestWhenIdle([&shown] {
    shown = GetText(Custom(3));
    TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("quasset_save_number_follows_the_name").c_str());
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  Image first, second;
  first.again = true;
  second.startScan = false;
  ASSERT_EQ(0, HostTest::Run({first, second}));
  EXPECT_EQ("1", shown);
  for (const char* name : {"stopb_1.tif", "stopb_2.tif"}) {
    TIFF* tif = TIFFOpen(Out(name).c_str(), "r");
    ASSERT_NE(nullptr, tif) << name;
    uint32_t width = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    EXPECT_EQ(uint32_t(first.width), width) << name;
    TIFFClose(tif);
  }
  EXPECT_FALSE(std::filesystem::exists(Out("stopb_4.tif")));
  EXPECT_EQ("old", root_.ReadFile("scans/batch_3.tif"));
}

}  // namespace
}  // namespace hosttest
