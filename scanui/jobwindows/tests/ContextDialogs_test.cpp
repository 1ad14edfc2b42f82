// The load dialog of settings contexts, played by the test driver: the
// folders-only browser, the text naming the selection, the Select button's
// rule for settings contexts, the centred custom area, and the batch entry's
// folder choice (selector 16004) chosen and cancelled.
#include "AcquireState.h"
#include "CommandAPIFixture.h"

#include <glimmerset/ContextDialogs.h>

#include <servicore/Contexts.h>
#include <servicore/ScannerList.h>

#include <toolbox/Dialogs.h>
#include <toolbox/QDOffscreen.h>

#include <filesystem>
#include <string>

namespace capitest {
namespace {

// Custom items of the load dialog (the last four of the dialog).
enum : SInt16 { kSelect = 1, kSelected = 2, kHint = 3, kIcon = 4, kCustomItems = 4 };

ControlRef Custom(SInt16 n) {
  DialogRef d = GetDialogFromWindow(FrontWindow());
  ControlRef c = nullptr;
  GetDialogItemAsControl(d, SInt16(CountDITL(d) - kCustomItems + n), &c);
  return c;
}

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

class ContextDialogTest : public CommandAPITest {
 protected:
  void SetUp() override {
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
    FSSpec folder = context_;
    ASSERT_EQ(noErr, CXMSetCurrentContext(&folder));
    ASSERT_EQ(noErr, CXMSavePreference(2, GetCurrentModelCode(), &gAIM.uipb));
    ASSERT_EQ(noErr, CXMSavePreference(3, GetCurrentModelCode(), &gAIM.uipb));
  }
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
    EXPECT_EQ(SelectedText(), "Selected: \xD2Plain\xD3");
  });
  TBUITestFileDialogClickItem(kSelect);  // inactive: nothing happens
  TBUITestFileDialogSelect("notes.txt");  // files are not listed
  TBUITestWhenIdle([] { EXPECT_EQ(SelectedText(), "Selected: \xD2Plain\xD3"); });
  TBUITestFileDialogSelect("Context");
  TBUITestWhenIdle([] {
    EXPECT_TRUE(IsControlActive(Custom(kSelect)));
    EXPECT_EQ(SelectedText(), "Selected: \xD2" "Context\xD3");
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), "context_load_dialog.png"));
  });
  TBUITestFileDialogClickItem(kSelect);
  FSSpec chosen{};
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
    GetDialogItem(d, SInt16(CountDITL(d) - kCustomItems), &type, &h, &area);
    EXPECT_EQ(area.right - area.left, 469);
    EXPECT_EQ(area.bottom - area.top, 112);
    for (SInt16 n : {kSelect, kSelected, kHint}) {
      const Rect r = Bounds(n);
      EXPECT_EQ(r.left, area.left + std::abs((area.right - area.left) - (r.right - r.left)) / 2) << n;
    }
    EXPECT_EQ(Bounds(kIcon).right, Bounds(kHint).left - 8);
    EXPECT_EQ(Bounds(kIcon).top, area.top + 64);
  });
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
  ASSERT_EQ(noErr, CXMLoadContextDialog(&chosen, kCXMAnyFolder));
  EXPECT_TRUE(Same(chosen, context_));
}

// Selector 16004: the host learns the chosen folder, or an all-zero one.
TEST_F(ContextDialogTest, BatchDialogHandsTheChosenFolderToTheHost) {
  UInt8 spec[kFSSpecStoredSize];
  std::memset(spec, 0xAB, sizeof spec);
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Plain");  // any folder will do for a batch
  TBUITestFileDialogClickItem(kSelect);
  ASSERT_EQ(0, Batch(kBatchDialog, spec));
  FSSpec chosen{};
  ASSERT_EQ(noErr, TBLoadFSSpec(spec, &chosen));
  FSSpec plain{};
  ASSERT_EQ(noErr, PathToFSSpec(root_.Join("Settings/Plain").c_str(), &plain));
  EXPECT_TRUE(Same(chosen, plain));

  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Context");
  TBUITestFileDialogPress(kTBFileDialogCancel);
  ASSERT_EQ(0, Batch(kBatchDialog, spec));
  EXPECT_TRUE(std::all_of(std::begin(spec), std::end(spec), [](UInt8 b) { return b == 0; }));
  BatchErrorInfo info{};
  EXPECT_EQ(0, Batch(kBatchErrorInfo, &info));
  EXPECT_EQ(0, info.s16(0));
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

}  // namespace
}  // namespace capitest

namespace capitest {
namespace {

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

MenuRef MenuOfPopup(ControlRef popup) {
  MenuRef menu = nullptr;
  GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  return menu;
}

// The button pressed on the pop-up and released on its menu's item.
void ChoosePopupItem(ControlRef popup, MenuItemIndex item) {
  Rect r{};
  GetControlBounds(popup, &r);
  WindowRef window = GetControlOwner(popup);
  const Point topLeft = TBUITestLocalToGlobal(window, Point{r.top, r.left});
  Rect row{};
  TBGetPopUpMenuItemRect(MenuOfPopup(popup), topLeft.v, topLeft.h, SInt16(GetControlValue(popup)), item, &row);
  const Point centre{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  TBUITestDragGlobal(TBUITestLocalToGlobal(window, centre),
                     Point{SInt16((row.top + row.bottom) / 2), SInt16((row.left + row.right) / 2)});
}

void Picture(const char* name) {
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(name).c_str()));
}

enum : SInt16 { kNewItemCount = 2, kSaveAsItemCount = 1, kTemplateItemCount = 17 };
constexpr SInt16 kPositiveAndNegative = 0x6;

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
  EXPECT_EQ(kCXMDialogCancelled, CXMSaveContextDialog(&untouched));
  EXPECT_EQ(0, untouched.name[0]);
}

TEST_F(SaveContextDialogTest, AFileOfTheChosenNameIsNeitherReplacedNorHandedBack) {
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogTypeName("notes.txt");
  TBUITestAnswerAlert(1);  // Replace
  TBUITestFileDialogPress(kTBFileDialogDefault);
  FSSpec chosen{};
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
  TBUITestWhenIdle([] {
    EXPECT_EQ(3, GetControlValue(CustomOf(1, kNewItemCount)));
    Picture("context_new_dialog");
  });
  TBUITestFileDialogTypeName("Negatives");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  short material = kMaterialReflective;
  FSSpec chosen{};
  ASSERT_EQ(noErr, CXMSaveContextDialog(&chosen, &material, kPositiveAndNegative));
  EXPECT_EQ(kMaterialNegative, material);
  EXPECT_TRUE(IsFolderAt("Settings/Negatives"));

  // Cancelled: the material stays as it came in.
  TBUITestFileDialogPress(kTBFileDialogCancel);
  material = kMaterialPositive;
  EXPECT_EQ(kCXMDialogCancelled, CXMSaveContextDialog(&chosen, &material, kPositiveAndNegative));
  EXPECT_EQ(kMaterialPositive, material);
}

}  // namespace
}  // namespace capitest
