// SPDX-License-Identifier: GPL-3.0-or-later
// The load dialog of settings contexts, played by the test driver: the
// folders-only browser, the text naming the selection, the Select button's
// rule for settings contexts, the centred custom area, and the batch entry's
// folder choice (selector 16004) chosen and cancelled.
#include "AcquireState.h"
#include "CommandAPIFixture.h"
#include "PopupDriving.h"

#include <glimmerset/ContextDialogs.h>

#include <servicore/Contexts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ScannerList.h>
#include <servicore/UIStrings.h>

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>

#include <toolbox/Dialogs.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/QDOffscreen.h>

#include <filesystem>
#include <string>

namespace capitest {
namespace {

// Custom items of the load dialog (the last four of the dialog).
enum : SInt16 { kSelect = 1, kSelected = 2, kHint = 3, kIcon = 4, kCustomItems = 4 };

// Items are counted from the end of the dialog, so the browser's own items may vary: with 20 items
// in all, n = 1 gives 20 - 4 + 1 = 17. It reads the front window, so it has to run while the
// dialog is open, that is, inside a TBUITestWhenIdle step. c stays null when the item cannot be
// fetched.
ControlRef Custom(SInt16 n) {
  DialogRef d = GetDialogFromWindow(FrontWindow());
  ControlRef c = nullptr;
  GetDialogItemAsControl(d, SInt16(CountDITL(d) - kCustomItems + n), &c);
  return c;
}

// The text comes back as a Pascal string, so the length is in text[0] and the characters start at
// text + 1. The zeroed buffer reads as an empty string if nothing is written to it.
std::string SelectedText() {
  Str255 text{};
  GetDialogItemText(reinterpret_cast<Handle>(Custom(kSelected)), text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

Rect Bounds(SInt16 n) {
  Rect r{};
  GetControlBounds(Custom(n), &r);
  return r;
}

// Gives the tests a Settings folder holding a plain folder, a second folder that MakeContext can
// turn into a context, a file, and a link to that second folder. The tests queue their dialog
// steps first and then make the call that opens the dialog, because that call returns only once
// the dialog is closed.
class ContextDialogTest : public CommandAPITest {
 protected:
  void SetUp() override {
    // This also makes the Settings folder itself, which the file and the link below need.
    std::filesystem::create_directories(root_.Join("Settings/Plain"));
    std::filesystem::create_directories(root_.Join("Settings/Context"));
    root_.WriteFile("Settings/notes.txt", "n");
    std::filesystem::create_directory_symlink(root_.Join("Settings/Context"), root_.Join("Settings/Shortcut"));
    ASSERT_EQ(noErr, PathToFSSpec(root_.Join("Settings").c_str(), &settings_));
    ASSERT_EQ(noErr, PathToFSSpec(root_.Join("Settings/Context").c_str(), &context_));
  }
  // Makes Context a settings context of the simulated scanner's model (its
  // preference file, named as the model's own, which must exist too); the
  // run stays open so the model is known and the framework's resources are
  // open.
  void MakeContext() {
    ASSERT_EQ(0, Open());
    // The call takes a pointer to a changeable record. The copy keeps context_ as the expected
    // value for the comparisons later in the tests.
    FSSpec folder = context_;
    ASSERT_EQ(noErr, CXMSetCurrentContext(&folder));
    // The saves name no folder, so the context has to be made current before them.
    ASSERT_EQ(noErr, CXMSavePreference(2, GetCurrentModelCode(), &gAIM.uipb));
    ASSERT_EQ(noErr, CXMSavePreference(3, GetCurrentModelCode(), &gAIM.uipb));
  }
  // Compares the length byte together with the characters, 8 bytes for "Context". Names of
  // different length already differ at the first byte, so the rest of b's name is not read. The
  // volume is not compared.
  static bool Same(const FSSpec& a, const FSSpec& b) {
    return a.parID == b.parID && std::equal(a.name, a.name + a.name[0] + 1, b.name);
  }

  FSSpec settings_{}, context_{};
};

TEST_F(ContextDialogTest, SelectTakesOnlyAContextOfTheCurrentModel) {
  MakeContext();
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Plain");
  TBUITestWhenIdle([] {
    EXPECT_FALSE(IsControlActive(Custom(kSelect)));
    // D2 and D3 are the curly opening and closing quotes in Mac Roman.
    EXPECT_EQ(SelectedText(), "Selected: \xD2Plain\xD3");
  });
  // If this click did close the dialog, the call would hand back Plain and the comparison with
  // context_ at the end would fail.
  TBUITestFileDialogClickItem(kSelect);  // inactive: nothing happens
  TBUITestFileDialogSelect("notes.txt");  // files are not listed
  TBUITestWhenIdle([] { EXPECT_EQ(SelectedText(), "Selected: \xD2Plain\xD3"); });
  TBUITestFileDialogSelect("Context");
  TBUITestWhenIdle([] {
    EXPECT_TRUE(IsControlActive(Custom(kSelect)));
    // The literal is split because C is a hexadecimal digit: written together, the escape would be
    // read as D2C. The P of Plain needs no such split.
    EXPECT_EQ(SelectedText(), "Selected: \xD2" "Context\xD3");
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), "context_load_dialog.png"));
  });
  TBUITestFileDialogClickItem(kSelect);
  FSSpec chosen{};
  // Without the kCXMAnyFolder argument the dialog applies its rule for settings contexts, which is
  // what kept Select inactive for Plain.
  ASSERT_EQ(noErr, CXMLoadContextDialog(&chosen));
  EXPECT_TRUE(Same(chosen, context_));
  EXPECT_TRUE(std::filesystem::exists("context_load_dialog.png"));
}

TEST_F(ContextDialogTest, CustomItemsAreCentredWithTheIconLeftOfTheHint) {
  MakeContext();
  TBUITestWhenIdle([] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ASSERT_NE(d, nullptr);
    // The custom area is the empty item just before the custom items.
    DialogItemType type;
    Handle h;
    Rect area{};
    // The index is that of Custom(0), one before the Select button.
    GetDialogItem(d, SInt16(CountDITL(d) - kCustomItems), &type, &h, &area);
    EXPECT_EQ(area.right - area.left, 469);
    EXPECT_EQ(area.bottom - area.top, 112);
    for (SInt16 n : {kSelect, kSelected, kHint}) {
      const Rect r = Bounds(n);
      // The halving drops the remainder: a control 120 wide in the 469 wide area starts (469 -
      // 120) / 2 = 174 from its left edge. The absolute value covers a control wider than the
      // area.
      EXPECT_EQ(r.left, area.left + std::abs((area.right - area.left) - (r.right - r.left)) / 2) << n;
    }
    EXPECT_EQ(Bounds(kIcon).right, Bounds(kHint).left - 8);
    EXPECT_EQ(Bounds(kIcon).top, area.top + 64);
  });
  // Widening by 40 takes the area from 469 to 509, so the 120 wide Select button has to move to
  // (509 - 120) / 2 = 194 from the left edge.
  TBUITestFileDialogResize(40, 0);
  TBUITestWhenIdle([] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    DialogItemType type;
    Handle h;
    Rect area{};
    GetDialogItem(d, SInt16(CountDITL(d) - kCustomItems), &type, &h, &area);
    EXPECT_EQ(Bounds(kSelect).left, area.left + (509 - 120) / 2);
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  // Filled with recognisable values, so that the check after the call shows a cancelled dialog
  // leaves the caller's parent folder as it was. The name is a Pascal string whose length byte is
  // 3.
  FSSpec untouched{1, 2, "\x03" "old"};
  EXPECT_EQ(userCanceledErr, CXMLoadContextDialog(&untouched, kCXMAnyFolder));
  EXPECT_EQ(untouched.parID, 2);
}

TEST_F(ContextDialogTest, AFolderReachedThroughALinkIsHandedBackResolved) {
  MakeContext();
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Shortcut");
  TBUITestFileDialogClickItem(kSelect);
  FSSpec chosen{};
  // Any folder is accepted here, so the result depends on resolving the link alone. The record
  // must name Context in its own parent, not Shortcut.
  ASSERT_EQ(noErr, CXMLoadContextDialog(&chosen, kCXMAnyFolder));
  EXPECT_TRUE(Same(chosen, context_));
}

// Selector 16004: the host learns the chosen folder, or an all-zero one.
TEST_F(ContextDialogTest, BatchDialogHandsTheChosenFolderToTheHost) {
  UInt8 spec[kFSSpecStoredSize];
  // The filler makes sure that what is read back below was written by the call and was not there
  // before.
  std::memset(spec, 0xAB, sizeof spec);
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Plain");  // any folder will do for a batch
  TBUITestFileDialogClickItem(kSelect);
  ASSERT_EQ(0, Batch(kBatchDialog, spec));
  FSSpec chosen{};
  // The host's buffer holds the stored form of the record, so it is converted before it can be
  // compared.
  ASSERT_EQ(noErr, TBLoadFSSpec(spec, &chosen));
  FSSpec plain{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("Settings/Plain").c_str(), &plain));
  EXPECT_TRUE(Same(chosen, plain));

  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Context");
  TBUITestFileDialogPress(kTBFileDialogCancel);
  ASSERT_EQ(0, Batch(kBatchDialog, spec));
  // The buffer still held Plain from the first round, so the zeros show that cancelling overwrites
  // it. The call itself returns 0 in both rounds, which leaves the zeros as the host's sign of a
  // cancel.
  EXPECT_TRUE(std::all_of(std::begin(spec), std::end(spec), [](UInt8 b) { return b == 0; }));
  BatchErrorInfo info{};
  EXPECT_EQ(0, Batch(kBatchErrorInfo, &info));
  // A cancelled dialog must not be recorded as a batch error.
  EXPECT_EQ(0, info.s16(0));
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

}  // namespace
}  // namespace capitest

namespace capitest {
namespace {

// Like SelectedText, but for dialogs with another number of custom items: the caller passes that
// number, since it decides where the custom items begin. A missing control gives an empty string.
std::string CustomText(SInt16 n, SInt16 customItems) {
  DialogRef d = GetDialogFromWindow(FrontWindow());
  ControlRef c = nullptr;
  GetDialogItemAsControl(d, SInt16(CountDITL(d) - customItems + n), &c);
  Str255 text{};
  if (c) GetDialogItemText(reinterpret_cast<Handle>(c), text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

ControlRef CustomOf(SInt16 n, SInt16 customItems) {
  DialogRef d = GetDialogFromWindow(FrontWindow());
  ControlRef c = nullptr;
  GetDialogItemAsControl(d, SInt16(CountDITL(d) - customItems + n), &c);
  return c;
}

using popuptest::ChoosePopupItem;
using popuptest::MenuOfPopup;

// Takes whatever window is in front, so it is called from an idle step while the dialog is
// showing.
void Picture(const char* name) {
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(name).c_str()));
}

// How many items each dialog adds at its end. A wrong count would shift every lookup made through
// CustomOf and CustomText.
enum : SInt16 { kNewItemCount = 2, kSaveAsItemCount = 1, kTemplateItemCount = 17 };
// A mask of materials with bits 1 and 2 set and bit 0 clear. In the new-context dialog this leaves
// popup item 1 disabled and item 2 as the first one offered.
constexpr SInt16 kPositiveAndNegative = 0x6;

// Opens the run for each test, after the folders exist, so the scanner's model is known without
// making Context a settings context.
class SaveContextDialogTest : public ContextDialogTest {
 protected:
  void SetUp() override {
    ContextDialogTest::SetUp();
    ASSERT_EQ(0, Open());
  }
  bool IsFolderAt(const char* relative) { return std::filesystem::is_directory(root_.Join(relative)); }
};

TEST_F(SaveContextDialogTest, SaveAsMakesTheNamedFolder) {
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogTypeName("Studio");
  TBUITestWhenIdle([] {
    EXPECT_EQ(CustomText(1, kSaveAsItemCount),
              "The settings and their scan jobs are saved into a new folder of this name.");
    Picture("context_save_as_dialog");
  });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  FSSpec chosen{};
  ASSERT_EQ(noErr, CXMSaveContextDialog(&chosen));
  EXPECT_TRUE(IsFolderAt("Settings/Studio"));
  EXPECT_EQ(PathOf(chosen), root_.Join("Settings/Studio"));

  TBUITestFileDialogPress(kTBFileDialogCancel);
  FSSpec untouched{};
  // Cancelling gives this dialog's own code here, where the load and template dialogs return
  // userCanceledErr. The empty name shows that no folder was handed back.
  EXPECT_EQ(kCXMDialogCancelled, CXMSaveContextDialog(&untouched));
  EXPECT_EQ(0, untouched.name[0]);
}

TEST_F(SaveContextDialogTest, AFileOfTheChosenNameIsNeitherReplacedNorHandedBack) {
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogTypeName("notes.txt");
  // The answer is queued ahead of the press because the press is what brings up the alert.
  TBUITestAnswerAlert(1);  // Replace
  TBUITestFileDialogPress(kTBFileDialogDefault);
  FSSpec chosen{};
  // Agreeing to replace is not enough: a folder cannot take the place of the file, so the call
  // fails, the name stays empty and the file keeps its content.
  EXPECT_EQ(dupFNErr, CXMSaveContextDialog(&chosen));
  EXPECT_EQ(0, chosen.name[0]);
  EXPECT_EQ(root_.ReadFile("Settings/notes.txt"), "n");
}

TEST_F(SaveContextDialogTest, NewContextOffersOnlyTheScannersMaterials) {
  TBUITestFileDialogGoTo(settings_);
  TBUITestWhenIdle([] {
    ControlRef popup = CustomOf(1, kNewItemCount);
    ASSERT_NE(nullptr, popup);
    // Reflective is not offered: the lowest offered material is shown.
    EXPECT_EQ(2, GetControlValue(popup));
    EXPECT_FALSE(IsMenuItemEnabled(MenuOfPopup(popup), 1));
    EXPECT_TRUE(IsMenuItemEnabled(MenuOfPopup(popup), 3));
    ChoosePopupItem(popup, 3);
  });
  // The choice is checked in a later idle step, after the dialog has had a chance to act on it.
  TBUITestWhenIdle([] {
    EXPECT_EQ(3, GetControlValue(CustomOf(1, kNewItemCount)));
    Picture("context_new_dialog");
  });
  TBUITestFileDialogTypeName("Negatives");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  // Reflective is not in the mask, so the dialog cannot start on the material passed in and falls
  // back to item 2. The choice of item 3 then comes back as negative.
  short material = kMaterialReflective;
  FSSpec chosen{};
  ASSERT_EQ(noErr, CXMSaveContextDialog(&chosen, &material, kPositiveAndNegative));
  EXPECT_EQ(kMaterialNegative, material);
  EXPECT_TRUE(IsFolderAt("Settings/Negatives"));

  // Cancelled: the material stays as it came in.
  TBUITestFileDialogPress(kTBFileDialogCancel);
  // Set again because the first round left negative in it. A value that differs from both the
  // earlier choice and the initial one makes the check below meaningful.
  material = kMaterialPositive;
  EXPECT_EQ(kCXMDialogCancelled, CXMSaveContextDialog(&chosen, &material, kPositiveAndNegative));
  EXPECT_EQ(kMaterialPositive, material);
}

}  // namespace
}  // namespace capitest

namespace capitest {
namespace {

// Custom items of the template dialog.
enum : SInt16 { kTplMaterial = 1, kTplButton = 2, kTplLabel = 7, kTplLines = 17, kTplLinesLabel = 16 };

// Templates of the simulated scanner's model: positive film with two
// templates in one line variant and one in the second, negative film with
// one; the material's folder holds the model's preference file.
class TemplateDialogTest : public SaveContextDialogTest {
 protected:
  // The base set-up has to come first: it opens the run, and the model code that names the
  // template folder is known only then.
  void SetUp() override {
    SaveContextDialogTest::SetUp();
    FSSpec maker{};
    ASSERT_EQ(1, SJFMGetKorvessaFolder(&maker, 0));
    char code[8];
    // The cast to 16 bits keeps a negative code at four digits: -1 gives FFFF, where a
    // sign-extended value would give eight digits and overrun the room in code.
    std::snprintf(code, sizeof code, "%04X", unsigned(UInt16(GetCurrentModelCode())));
    model_ = PathOf(maker) + "/Templates/" + code + " Scanner";
    // The model's own preference file, which contexts are known by.
    ASSERT_EQ(noErr, CXMSavePreference(kPrefModel, GetCurrentModelCode(), &gAIM.uipb));
    // The first part of the path is the material and its line variant, the second the template's
    // number. Positive therefore has templates 1 and 2, and its second variant has template 1
    // alone.
    MakeTemplate("Positive/1");
    MakeTemplate("Positive/2");
    MakeTemplate("Positive 2/1");
    MakeTemplate("Negative/1");
    ASSERT_EQ(noErr, testsupport::WriteResourceFile(model_ + "/Template Names.rsrc",
                                                    {{FourCC("STR#"), 17461, "", Names({"Strips", "Mounts"})}}));
  }
  // The numbered folder is created empty, and the preference file goes into its parent:
  // "Positive/1" makes that folder and writes the file into Positive. A second template of the
  // same variant writes the same file again.
  void MakeTemplate(const std::string& relative) {
    const std::string folder = model_ + "/" + relative;
    std::filesystem::create_directories(folder);
    Str255 name{};
    ASSERT_EQ(noErr, getPrefFileInfo(kPrefModel, GetCurrentModelCode(), nullptr, nullptr, name));
    ASSERT_NE(0, name[0]);
    FSSpec file{};
    FSSpec parent{};
    ASSERT_EQ(noErr, PathToFSSpec(std::filesystem::path(folder).parent_path().c_str(), &parent));
    SInt32 dir = 0;
    Boolean isFolder = false;
    ASSERT_EQ(noErr, GetDirectoryID(parent.vRefNum, parent.parID, parent.name, &dir, &isFolder));
    // The result is not checked because a file that does not exist yet gives fnfErr, although the
    // record is filled in and can be used to create it.
    FSMakeFSSpec(parent.vRefNum, dir, name, &file);
    ASSERT_EQ(noErr, writePreferenceFile(&file, GetCurrentModelCode(), &gAIM.uipb));
  }
  // Builds the data of a string-list resource: a two-byte count, high byte first, then Pascal
  // strings. "Strips" and "Mounts" give 0, 2, 6, Strips, 6, Mounts, 16 bytes in all. The braces
  // build the string from single characters, so the leading zero byte is kept.
  static std::string Names(const std::vector<std::string>& items) {
    std::string data{char(items.size() >> 8), char(items.size() & 0xFF)};
    for (const std::string& s : items) data += char(s.size()) + s;
    return data;
  }
  std::string model_;
};

bool Active(SInt16 n) { return IsControlActive(CustomOf(n, kTemplateItemCount)); }
SInt16 ItemValue(SInt16 n) { return SInt16(GetControlValue(CustomOf(n, kTemplateItemCount))); }

TEST_F(TemplateDialogTest, AChosenTemplateMakesTheNewContextAndStaysChosen) {
  TBUITestFileDialogGoTo(settings_);
  TBUITestWhenIdle([] {
    // This popup lists just the materials on offer, so positive film is item 1 here, while it is
    // item 2 in the new-context dialog.
    EXPECT_EQ(1, ItemValue(kTplMaterial));  // positive film
    EXPECT_EQ(2, CountMenuItems(MenuOfPopup(CustomOf(kTplMaterial, kTemplateItemCount))));
    EXPECT_EQ(2, CountMenuItems(MenuOfPopup(CustomOf(kTplLines, kTemplateItemCount))));
    EXPECT_TRUE(IsControlVisible(CustomOf(kTplLines, kTemplateItemCount)));
    // The label joins the template's name from the resource with the number of the line variant,
    // so choosing variant 2 turns it into "Strips x 2".
    EXPECT_EQ(CustomText(kTplLabel, kTemplateItemCount), "Strips x 1");
    EXPECT_EQ(CustomText(kTplLabel + 1, kTemplateItemCount), "Mounts x 1");
    // Items 2 to 6 are the template buttons. Positive film has two templates in its first variant,
    // so the remaining three are inactive.
    for (SInt16 n : {2, 3}) EXPECT_TRUE(Active(n)) << n;
    for (SInt16 n : {4, 5, 6}) EXPECT_FALSE(Active(n)) << n;
    EXPECT_EQ(1, ItemValue(kTplButton));
    // Two templates span the caption's width without a gap at the end.
    Rect first{}, second{}, caption{}, note{};
    GetControlBounds(CustomOf(kTplButton, kTemplateItemCount), &first);
    GetControlBounds(CustomOf(kTplButton + 1, kTemplateItemCount), &second);
    GetControlBounds(CustomOf(13, kTemplateItemCount), &caption);
    GetControlBounds(CustomOf(14, kTemplateItemCount), &note);
    EXPECT_EQ(first.left, caption.left);
    EXPECT_EQ(second.right, note.right);
  });
  TBUITestFileDialogClickItem(kTplButton + 1);
  TBUITestWhenIdle([] {
    // The buttons exclude one another: turning the second on has to turn the first off.
    EXPECT_EQ(0, ItemValue(kTplButton));
    EXPECT_EQ(1, ItemValue(kTplButton + 1));
    Picture("context_template_dialog");
  });
  TBUITestFileDialogTypeName("Mounted Slides");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  short material = kMaterialPositive;
  FSSpec made{};
  ASSERT_EQ(noErr, CXMTemplateDialog(&made, &material, kPositiveAndNegative));
  EXPECT_EQ(kMaterialPositive, material);
  EXPECT_EQ(PathOf(made), root_.Join("Settings/Mounted Slides"));
  // The new folder must itself be recognised as a settings context, not merely exist.
  EXPECT_EQ(1, CXMValidateContext(&made));

  // Opened again, the same template is on; with the second line variant
  // only one template is there, so the first is chosen.
  TBUITestWhenIdle([] {
    EXPECT_EQ(1, ItemValue(kTplButton + 1));
    ChoosePopupItem(CustomOf(kTplLines, kTemplateItemCount), 2);
  });
  TBUITestWhenIdle([] {
    // The second variant has no template 2, so the remembered choice cannot be kept and its button
    // goes inactive and off.
    EXPECT_TRUE(Active(kTplButton));
    EXPECT_FALSE(Active(kTplButton + 1));
    EXPECT_EQ(0, ItemValue(kTplButton + 1));
    EXPECT_EQ(CustomText(kTplLabel, kTemplateItemCount), "Strips x 2");
    Picture("context_template_lines");
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  material = kMaterialPositive;
  EXPECT_EQ(userCanceledErr, CXMTemplateDialog(&made, &material, kPositiveAndNegative));
  EXPECT_EQ(kMaterialPositive, material);
}

// The new settings are offered the name of the settings in use: for the
// scanner's default settings a name for settings, not the scanner's.
TEST_F(TemplateDialogTest, TheNewSettingsAreOfferedTheSettingsName) {
  FSSpec standard{};
  ASSERT_EQ(noErr, CXMSetCurrentContext(&standard));  // the scanner's default
  Str255 scanner{};
  SEM2_GetCurrentScannerInfo(scanner, nullptr, nullptr, nullptr);
  ASSERT_NE(0, scanner[0]);
  // No name is typed in this test, so the default button accepts the name the dialog offers, and
  // made.name shows what that was.
  TBUITestFileDialogGoTo(settings_);
  TBUITestWhenIdle([] { Picture("context_template_offered_name"); });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  short material = kMaterialPositive;
  FSSpec made{};
  ASSERT_EQ(noErr, CXMTemplateDialog(&made, &material, kPositiveAndNegative));
  EXPECT_NE(testsupport::FromPStr(made.name), testsupport::FromPStr(scanner));
  EXPECT_EQ(testsupport::FromPStr(made.name),
            testsupport::FromPStr(GetUIString(kUIStrDefaultContext, 0, nullptr, nullptr)));
}

TEST_F(TemplateDialogTest, WithOneLineVariantTheLinesPopupIsHidden) {
  TBUITestWhenIdle([] {
    // The popup lists positive and then negative film, so the material passed in below selects
    // item 2.
    EXPECT_EQ(2, ItemValue(kTplMaterial));  // negative film asked for
    // Negative film has a single folder and no second variant, so there is nothing to choose and
    // the label is hidden along with the popup.
    EXPECT_FALSE(IsControlVisible(CustomOf(kTplLines, kTemplateItemCount)));
    EXPECT_FALSE(IsControlVisible(CustomOf(kTplLinesLabel, kTemplateItemCount)));
    EXPECT_TRUE(Active(kTplButton));
    EXPECT_FALSE(Active(kTplButton + 1));
    // A single template sits at the caption's left edge.
    Rect button{}, caption{};
    GetControlBounds(CustomOf(kTplButton, kTemplateItemCount), &button);
    GetControlBounds(CustomOf(13, kTemplateItemCount), &caption);
    EXPECT_EQ(button.left, caption.left);
    Picture("context_template_negative");
  });
  TBUITestFileDialogPress(kTBFileDialogCancel);
  short material = kMaterialNegative;
  FSSpec made{};
  EXPECT_EQ(userCanceledErr, CXMTemplateDialog(&made, &material, kPositiveAndNegative));
}

}  // namespace
}  // namespace capitest
