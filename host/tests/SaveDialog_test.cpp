// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog's answer: base names, the names a scan will write, and
// the one confirmation for existing numbered files, as a table.
#include "HostFixture.h"

namespace hosttest {
namespace {

// The formats' extensions come from the host's information list.
TEST(SaveNames, ExtensionsComeFromTheHostsInformationList) {
  // The buffer is a Pascal string, so a size of 3 leaves room for the length byte and two
  // characters: ".tif" comes back as ".t". An unlisted format still returns 0 and leaves the
  // buffer as it was.
  struct Case {
    const char* format;
    int size;
    const char* extension;  // what the buffer holds after the call
  } cases[] = {{"TIFF", 32, ".tif"}, {"EPS", 32, ".eps"}, {"TIFF", 3, ".t"}, {"PNGf", 32, "kept"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // Starts as the Pascal string "kept", so a call that writes nothing can be told from one that
    // writes an empty extension.
    unsigned char extension[32] = {4, 'k', 'e', 'p', 't'};
    CFStringRef key = CFStringCreateWithCString(nullptr, c.format, kCFStringEncodingMacRoman);
    EXPECT_EQ(0, GetFileExtensionFromKey(key, extension, c.size));
    CFRelease(key);
    EXPECT_EQ(c.extension, std::string(reinterpret_cast<char*>(extension + 1), extension[0]));
  }
  EXPECT_EQ(".jpg", FormatExtension("JPEG"));
}

// The third argument of StripSaveName is the number that may be taken off the end, with -1 for
// none. "Scan_7" keeps its 7 when the number is 12, and ".tif" stays whole because stripping it
// would leave no name.
TEST(SaveNames, OnlyATrailingNumberAndAKnownExtensionAreStripped) {
  EXPECT_EQ("Photo", StripSaveName("Photo.tif", ".tif", -1));
  EXPECT_EQ("Photo", StripSaveName("Photo.TIF", ".tif", -1));
  EXPECT_EQ("base", StripSaveName("base_12.tif", ".tif", 12));
  EXPECT_EQ("my.tif.notes", StripSaveName("my.tif.notes", ".tif", -1));
  EXPECT_EQ("a_12b", StripSaveName("a_12b_12", ".tif", 12));
  EXPECT_EQ("Scan_7", StripSaveName("Scan_7.tif", ".tif", 12));
  EXPECT_EQ(".tif", StripSaveName(".tif", ".tif", -1));
  // Extensions of other formats go too, whatever the current one is, and in either case of
  // letters. The digits of "full300" belong to the name, since no "_4" ends it.
  EXPECT_EQ("full300", StripSaveName("full300.tiff", ".tif", 4));
  EXPECT_EQ("full300", StripSaveName("full300.JPEG", ".tif", 4));
  EXPECT_EQ("full300_4.tif", ComposeSaveName(StripSaveName("full300.tif", ".tif", 4), true, 4, true, ".tif"));
  EXPECT_EQ("Photo.tif", ComposeSaveName("Photo", false, 0, true, ".tif"));
  EXPECT_EQ("base_12.tif", ComposeSaveName("base", true, 12, true, ".tif"));
  // Three jobs from 12 take the numbers 12 to 14, the end being start + jobs - 1.
  EXPECT_EQ((std::vector<std::string>{"Scan_12.tif", "Scan_13.tif", "Scan_14.tif"}),
            NamesToBeWritten("Scan", true, 12, 3, true, ".tif"));
}

struct OverwriteCase {
  const char* name;
  SInt16 jobs;
  SInt16 numbering;
  SInt16 start;
  const char* typed;
  std::vector<const char*> existing;
  // With 1 a clash is accepted without the confirmation; with -1 a clash refuses the save, while a
  // save without one still goes through.
  SInt16 replaceAnswer;  // 0: the confirmation is shown and answered with Replace
  SInt16 accepted;
  bool asked;
  // What ReplaceConfirmed() must return after the call: 1 where existing files were accepted for
  // replacement, 0 where nothing clashed or the save was refused.
  SInt16 replaceConfirmed;
  const char* said = "";  // the confirmation's words
};

// With three jobs from 12, Scan_14 clashes and Scan_15 does not. In the last row numbering is off,
// yet two jobs turn it on: "Scan_5.tif" loses its extension and its 5, the scan would write Scan_5
// and Scan_6, and the existing Scan_6 refuses the save.
const OverwriteCase kOverwrite[] = {
    {"NoFilesNoQuestion", 3, 1, 12, "Scan", {"Scan_15.tif"}, 0, 1, false, 0},
    {"ExactlyTheNumberedFilesAreChecked", 3, 1, 12, "Scan", {"Scan_14.tif"}, -1, 0, false, 0},
    {"ReplaceInTheConfirmationProceeds", 3, 1, 12, "Scan", {"Scan_12.tif", "Scan_13.tif"}, 0, 1, true, 1,
     "\"Scan_12.tif\" and more of the files the scan writes exist already (2 in all). Replace them?"},
    {"TheOneFileToBeReplacedIsNamed", 3, 1, 12, "Scan", {"Scan_13.tif"}, 0, 1, true, 1,
     "\"Scan_13.tif\" exists already. Replace it?"},
    {"ReplacingTheTypedFileIsChecked", 1, 0, 1, "Scan.tif", {"Scan.tif"}, 1, 1, false, 1},
    {"TheNameWithItsExtensionIsChecked", 1, 0, 1, "Scan", {"Scan"}, -1, 1, false, 0},
    {"TwoJobsForceNumbering", 2, 0, 5, "Scan_5.tif", {"Scan_6.tif"}, -1, 0, false, 0},
};

// Clicks item `item` of the dialog in front.
void ClickDialogItem(SInt16 item) {
  DialogItemType type = 0;
  Handle h = nullptr;
  Rect box{};
  GetDialogItem(GetDialogFromWindow(FrontWindow()), item, &type, &h, &box);
  // Point takes the vertical coordinate first. The middle of the item's box is clicked, so the
  // test doesn't depend on the dialog's layout.
  TBUITestClick(FrontWindow(), Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
}

class Overwrite : public HostTest, public ::testing::WithParamInterface<OverwriteCase> {
 protected:
  // Built before the test body and destroyed after it, so the session spans the whole run of the
  // dialog.
  TBUITestSession session_;
};

TEST_P(Overwrite, ChecksTheFilesTheScanWillWrite) {
  const OverwriteCase& c = GetParam();
  // The content "old" is read back at the end to show that accepting a replacement leaves the
  // files untouched.
  for (const char* e : c.existing) root_.WriteFile(std::string("scans/") + e, "old");
  gAnswer.numbering = c.numbering;
  gAnswer.startNumber = c.start;
  gAnswer.replaceAnswer = c.replaceAnswer;
  gAnswer.file = SpecOf(Out(c.typed));
  bool asked = false;
  std::string said;
  // Has to be set up before Navi_GetSaveFile, which returns only once the confirmation has been
  // answered. In the row without a clash the callback must not run, and `asked` stays false.
  if (c.replaceAnswer == 0)
    TBUITestWhenIdle([&asked, &said, &c] {
      asked = true;
      DialogItemType type = 0;
      Handle text = nullptr;
      Rect box{};
      // Item 3 holds the confirmation's words and item 1 is the Replace button clicked below. The
      // text has to be read before that click ends the dialog.
      GetDialogItem(GetDialogFromWindow(FrontWindow()), 3, &type, &text, &box);
      Str255 words{};
      GetDialogItemText(text, words);
      said.assign(reinterpret_cast<const char*>(words + 1), words[0]);
      TBUITestSaveWindowPNG(FrontWindow(), (std::string("quasset_replace_") + c.name + ".png").c_str());
      ClickDialogItem(1);
    });
  IEFM_ShowUI* list = nullptr;
  ASSERT_EQ(0, InitIEFMSupport(&list));
  QSSETHeader r{};
  GetQSSETDefaultHeader(&r);
  r.setS16(qsset::kJobsInScan, c.jobs);
  // Neither 0 nor 1, so a call that never sets the answer fails the comparison below.
  SInt16 accepted = -1;
  EXPECT_EQ(0, Navi_GetSaveFile(&r, &accepted, list));
  EXPECT_EQ(c.accepted, accepted);
  EXPECT_EQ(c.asked, asked);
  if (asked) EXPECT_EQ(c.said, said);
  EXPECT_EQ(c.replaceConfirmed, ReplaceConfirmed());
  const FSSpec saved = r.fsspec(qsset::kSaveSpec);
  // The header keeps the bare name, without number or extension, in the refused rows as well; the
  // extension is kept apart from it.
  EXPECT_EQ("Scan", std::string(reinterpret_cast<const char*>(saved.name + 1), saved.name[0]));
  EXPECT_EQ(".tif", QSSETExtension(r));
  // Nothing is deleted before the scan.
  for (const char* e : c.existing) EXPECT_EQ("old", root_.ReadFile(std::string("scans/") + e));
  TermIEFMSupport(&list);
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Overwrite, ::testing::ValuesIn(kOverwrite),
                         [](const auto& info) { return std::string(info.param.name); });

// A numbered save whose number is left to it, with every number of its
// name taken to the last, is refused in those words, not as a start
// number too large: none was given.
TEST_F(HostTest, ANameWithNoFreeNumbersLeftIsSaidSo) {
  // 32767 is the largest SInt16. The search starts at 32766, finds both names taken and has
  // nowhere further to go.
  for (const char* taken : {"Scan_32766.tif", "Scan_32767.tif"}) root_.WriteFile(std::string("scans/") + taken, "old");
  IEFM_ShowUI* list = nullptr;
  ASSERT_EQ(0, InitIEFMSupport(&list));
  QSSETHeader r{};
  GetQSSETDefaultHeader(&r);
  r.setFSSpec(qsset::kSaveSpec, gAnswer.file);
  r.setS16(qsset::kNextNumber, 32766);
  gAnswer.numbering = 1;
  gAnswer.nextFree = true;
  gAnswer.replaceAnswer = -1;
  SInt16 accepted = -1;
  // Capturing must begin before the call, or the message would go past the comparison. The refusal
  // shows in `accepted` and the message; the call itself still returns 0.
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, Navi_GetSaveFile(&r, &accepted, list));
  EXPECT_EQ("Quasset: No free numbers are left for \"Scan\" (they end at 32767): give another name or folder (-50)\n",
            testing::internal::GetCapturedStderr());
  EXPECT_EQ(0, accepted);
  TermIEFMSupport(&list);
}

TEST_F(HostTest, MissingArgumentsAndCancel) {
  // A missing header returns -1 before the answer is touched, so the 7 survives. Cancelling
  // returns 1 and does set it to 0.
  SInt16 accepted = 7;
  EXPECT_EQ(-1, Navi_GetSaveFile(nullptr, &accepted, nullptr));
  EXPECT_EQ(7, accepted);
  IEFM_ShowUI* list = nullptr;
  ASSERT_EQ(0, InitIEFMSupport(&list));
  gAnswer.save = false;
  gAnswer.numbering = 1;
  gAnswer.startNumber = 998;
  QSSETHeader r{};
  GetQSSETDefaultHeader(&r);
  EXPECT_EQ(1, Navi_GetSaveFile(&r, &accepted, list));
  EXPECT_EQ(0, accepted);
  EXPECT_EQ(1, r.s16(qsset::kNumbering));  // the controls' values stay
  EXPECT_EQ(998, r.s16(qsset::kNextNumber));
  TermIEFMSupport(&list);
}

}  // namespace
}  // namespace hosttest
