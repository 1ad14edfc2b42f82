// SPDX-License-Identifier: GPL-3.0-or-later
// Indexed names (a table of names, indexes and lengths) and the name dialog
// played by the test driver: typed names accepted or refused with a beep,
// the proposal and the caller's check.
#include "DialogSteps.h"

#include <glimmerset/NameDialog.h>

#include <servicore/BaseGlobals.h>

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using testsupport::FromPStr;

// Checks how names get and count up an index, first through plain calls and then through the modal
// name dialog. Two helpers turn a C++ string into a Pascal string, let the code change it in place
// and turn it back. For the dialog, the steps of the user are queued first and run while the
// dialog call waits, since that call returns only when the dialog closes. Resources and the base
// module must be ready before a dialog opens, which the fixture sees to.
std::string Indexed(const std::string& name, SInt16 maxLength, SInt16* index, SInt16 options) {
  Str255 s{};
  s[0] = UInt8(name.size());
  std::memcpy(s + 1, name.data(), name.size());
  T3NUIndexName(s, maxLength, index, options);
  return FromPStr(s);
}

// The length goes into one byte, so the name may have at most 255 characters; the call changes the
// buffer in place.
std::string Incremented(const std::string& name, SInt16 maxLength) {
  Str255 s{};
  s[0] = UInt8(name.size());
  std::memcpy(s + 1, name.data(), name.size());
  T3NUIncrementIndexedName(s, maxLength);
  return FromPStr(s);
}

// The result counts the digits of a proper index, while the number comes back separately:
// "Photo12" has no space, so it gives 0 digits but still the number 12. Four digits give 0 for
// both.
TEST(IndexedNameTest, RecognisesIndexesOfOneToThreeDigitsAfterASpace) {
  const struct {
    const char* name;
    SInt16 digits, index;
  } cases[] = {
      {"Portrait 5", 1, 5},   {"Portrait 42", 2, 42}, {"Portrait 123", 3, 123}, {"Portrait 1234", 0, 0},
      {"Portrait", 0, 0},     {"12", 0, 12},          {"Photo12", 0, 12},       {" 7", 1, 7},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    // A value no case expects, so a call that leaves the index unset fails, even for the empty
    // name.
    SInt16 index = -5;
    EXPECT_EQ(c.digits, T3NUIsIndexedName(testsupport::PStr(c.name), &index)) << c.name;
    EXPECT_EQ(c.index, index) << c.name;
  }
}

TEST(IndexedNameTest, IndexingAndCountingUpKeepTheLengthLimit) {
  SInt16 index = 1;
  EXPECT_EQ("Portrait 1", Indexed("Portrait", 31, &index, 0));
  EXPECT_EQ(1, index);
  index = 0;
  // With option 1 an index already in the name is kept and reported; with option 0, below, the
  // name moves on to 124.
  EXPECT_EQ("Portrait 123", Indexed("Portrait 123", 31, &index, 1));
  EXPECT_EQ(123, index);
  index = 0;
  EXPECT_EQ("Portrait 124", Indexed("Portrait 123", 31, &index, 0));
  EXPECT_EQ(124, index);
  index = 0;
  EXPECT_EQ("Portrait 6", Indexed("Portrait 5", 31, &index, 0));  // one digit is an index too
  EXPECT_EQ(6, index);
  index = 2000;  // made valid
  // 2000 becomes 1, and the name is cut to 29 letters so that with " 1" it is exactly 31 long.
  EXPECT_EQ(std::string(29, 'a') + " 1", Indexed(std::string(31, 'a'), 31, &index, 0));

  const std::string base29 = std::string(26, 'b') + " 99";
  EXPECT_EQ(std::string(26, 'b') + " 100", Incremented(base29, 31));
  const std::string base30 = std::string(27, 'b') + " 99";
  // Going from 99 to 100 adds a digit. 27 letters with " 100" would reach 31, so one letter goes
  // and 30 remain; the 29-character name above had room to grow.
  EXPECT_EQ(std::string(26, 'b') + " 100", Incremented(base30, 31));
  // After 999 comes 1, as an index has three digits at most.
  EXPECT_EQ("Name 1", Incremented("Name 999", 31));
  EXPECT_EQ("Name 10", Incremented("Name 9", 31));
  // Without an index to count up, the 1 is added with no space before it.
  EXPECT_EQ("Name1", Incremented("Name", 31));
  SInt16 bad = 1000;
  ValidateIndex(&bad);
  EXPECT_EQ(1, bad);
}

class NameDialogTest : public ::testing::Test {
 protected:
  NameDialogTest() {
    // Members are built before this body, so the test session is already up when the resources
    // open. The destructor's body closes the file before session and folder go.
    resFile_ = testsupport::OpenFrameworkResources();
    BaseModule_Init(nullptr, nullptr, resFile_, 0, nullptr);
  }
  ~NameDialogTest() override {
    // A file that failed to open gives no positive number and must not be closed.
    if (resFile_ > 0) CloseResFile(resFile_);
  }
  testsupport::TempRoot root_;
  TBUITestSession session_;
  SInt16 resFile_ = 0;
};

// Refuses names that start with "Taken".
SInt16 RefuseTaken(unsigned char* name, long parameter, SInt16 mode) {
  // In mode 1 no name is judged. The call is counted through the caller's parameter, an int's
  // address passed as a long.
  if (mode == 1) {
    *reinterpret_cast<int*>(parameter) += 1;
    return 0;
  }
  // Searching backwards from position 0 can match only at the start, so "Taken 2" is refused too.
  // A result other than 0 refuses.
  return FromPStr(name).rfind("Taken", 0) == 0 ? 1 : 0;
}

TEST_F(NameDialogTest, AcceptsATypedNameAndRefusesTooLongOrCheckedOnes) {
  using namespace dialogtest;
  int prepared = 0;
  std::string proposed, prompt;
  // The steps write to the locals by reference, so these must live until the dialog call below
  // returns.
  PlayDialog({
      [&](DialogRef dialog) {
        proposed = ItemText(dialog, 3);
        prompt = ItemText(dialog, 4);
        EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath("name_dialog").c_str()));
        TBUITestTypeText(std::string(31, 'x').c_str());  // replaces the selected proposal
        ClickItem(dialog, 1);                           // too long
      },
      [&](DialogRef dialog) {
        EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectBeep));
        EXPECT_EQ(std::string(31, 'x'), ItemText(dialog, 3));  // the text stays as typed
        // A refusal leaves the old text in the field; without selecting it, the new name would be
        // added to it.
        SelectAllText();
        TBUITestTypeText("Taken");
        ClickItem(dialog, 1);  // the check refuses it
      },
      [&](DialogRef dialog) {
        EXPECT_EQ(2u, TBUITestCountEffects(kTBEffectBeep));
        SelectAllText();
        // One letter fewer than the refused name: with a limit of 31, 30 is the longest accepted.
        // OK is left to the next step, after the picture.
        TBUITestTypeText(std::string(30, 'y').c_str());
      },
      [&](DialogRef dialog) {
        EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath("name_dialog_typed").c_str()));
        ClickItem(dialog, 1);
      },
  });
  Str255 name{};
  EXPECT_EQ(1, T3NUGetNameDialog(name, 31, RefuseTaken, reinterpret_cast<long>(&prepared), 113));
  EXPECT_EQ(std::string(30, 'y'), FromPStr(name));
  EXPECT_EQ("Untitled", proposed);  // string 48 for an empty name
  EXPECT_EQ("Name of the new settings:", prompt);
  // The check prepared once, although it was asked about names more than once.
  EXPECT_EQ(1, prepared);
  EXPECT_EQ(nullptr, TBAppModalWindow());
}

TEST_F(NameDialogTest, CancelLeavesTheNameAlone) {
  TBUITestWhenIdle([] {
    DialogRef dialog = dialogtest::ModalDialogUp();
    // The lambda ends here if no dialog is up, before the null reference is used.
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Kept", dialogtest::ItemText(dialog, 3));
    TBUITestTypeText("Other");
    dialogtest::ClickItem(dialog, 2);
  });
  // K is no hex digit, so the escape ends at the length byte 4.
  Str255 name = "\x04Kept";
  // Works without a check; 0 reports the cancel, and "Other", though typed, is not stored.
  EXPECT_EQ(0, T3NUGetNameDialog(name, 31, nullptr, 0, 0));
  EXPECT_EQ("Kept", FromPStr(name));
}

}  // namespace
