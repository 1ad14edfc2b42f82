// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu's commands in an interface run on the simulated
// scanner: the dialogs played as a person would, the switch done by the
// preview's event handler, and what the command rebuilds afterwards.
#include "CommandAPIFixture.h"
#include "PopupDriving.h"

#include "MenuOwners.h"

#include <glimmerset/ContextDialogs.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/PreviewContextCommands.h>
#include <glimmerset/WindowBodies.h>
#include <glimmerset/SettingsContexts.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/EngineCalls.h>
#include <servicore/Contexts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/NewJobs.h>
#include <servicore/ScannerList.h>
#include <servicore/UISB.h>

#include <simscanner/originals/Film.h>

#include <toolbox/Menus.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace capitest {
namespace {

constexpr MenuID kToolModeMenu = 188;

std::vector<SInt16>& MaterialChoices() {
  static std::vector<SInt16> choices;
  return choices;
}

// Runs queue once a window titled title is in front: the scanner's waits
// before a dialog take the driver's idle steps too, so steps meant for the
// dialog are queued only when it is up.
void WhenWindowUp(const std::string& title, std::function<void()> queue) {
  TBUITestWhenIdle([title, queue] {
    Str255 front{};
    if (FrontWindow()) GetWTitle(FrontWindow(), front);
    if (std::string(reinterpret_cast<char*>(front + 1), front[0]) == title)
      queue();
    else
      WhenWindowUp(title, queue);
  });
}

class ContextCommandsTest : public CommandAPITest {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Open());
    ASSERT_EQ(1, CMSM_Init(nullptr));
    FSSpec rgb{}, cmyk{};
    ASSERT_EQ(1, CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr));
    Prefs()->setFSSpec(uipb::kRGBProfile, rgb);
    Prefs()->setFSSpec(uipb::kCMYKProfile, cmyk);
    InstallContextBodies();
    model_ = GetCurrentModelCode();
    ASSERT_EQ(noErr, CXMSavePreference(kPrefModel, model_, Prefs()));
    settings_ = Folder("Settings");
    home_ = Folder("Settings/Home");
    other_ = Folder("Settings/Other");
    toolModes_ = GetMenu(kToolModeMenu);
    ASSERT_NE(nullptr, toolModes_);
    InsertMenu(toolModes_, kInsertHierarchicalMenu);
    MaterialChoices().clear();
  }
  void TearDown() override {
    DeleteMenu(kToolModeMenu);
    DisposeMenu(toolModes_);
    // A change of material loads the image-type menu afresh.
    if (MenuRef types = GetMenuHandle(kImageTypeMenuID)) {
      DeleteMenu(kImageTypeMenuID);
      DisposeMenu(types);
    }
    ResetWindowBodies();
    ResetMenuOwners();
    PFLM_Term();  // a change of material keeps the scanner profiles' folders
    CMSM_Term();
  }
  static constexpr MenuID kImageTypeMenuID = 16131;
  static UIPB* Prefs() { return BaseGetUIPB(); }
  FSSpec Folder(const char* relative) {
    std::filesystem::create_directories(root_.Join(relative));
    FSSpec spec{};
    EXPECT_EQ(noErr, PathToFSSpec(root_.Join(relative).c_str(), &spec));
    return spec;
  }
  // A context holding jobs default jobs of the current material, stored
  // with the tool mode.
  void MakeContext(FSSpec folder, int jobs, SInt16 toolMode) {
    ASSERT_EQ(noErr, CXMSetCurrentContext(&folder));
    SJDBFlush();
    for (int i = 0; i < jobs; ++i) ASSERT_GT(CIMCreateOneJob(), 0);
    SJDBSetCur(SJDBFirst());
    Prefs()->setS16(uipb::kAutoCorrectionMode, toolMode);
    ASSERT_EQ(0, CXMUpdateContext(model_, Prefs()));
  }
  // The reflective job files of a folder, known by their file type.
  std::size_t JobFiles(const char* relative) {
    const OSType type = MDUSetFileType(SJFMGetFileTypeForMaterial(kMaterialReflective, 1), model_);
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root_.Join(relative))) {
      FSSpec file{};
      FInfo info{};
      if (PathToFSSpec(entry.path().c_str(), &file) == noErr && FSpGetFInfo(&file, &info) == noErr &&
          info.fdType == type)
        ++n;
    }
    return n;
  }
  // The names of every file of a folder, sorted.
  std::vector<std::string> FilesIn(const char* relative) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_.Join(relative)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string CurrentContextName() {
    FSSpec current{};
    CXMGetCurrentContext(&current);
    return std::string(reinterpret_cast<const char*>(current.name + 1), current.name[0]);
  }

  SInt16 model_ = 0;
  FSSpec settings_{}, home_{}, other_{};
  MenuRef toolModes_ = nullptr;
};

TEST_F(ContextCommandsTest, LoadingAContextBringsItsJobsAndMovesTheToolModeMark) {
  MakeContext(other_, 2, 1);
  MakeContext(home_, 1, 0);
  CheckMenuItem(toolModes_, 1, true);
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogSelect("Other");
  TBUITestFileDialogClickItem(1);  // Select
  HandleLoadContext();
  EXPECT_EQ("Other", CurrentContextName());
  EXPECT_EQ(2, SJDBGetTotal());
  EXPECT_EQ(1, Prefs()->s16(uipb::kAutoCorrectionMode));
  CharParameter mark = 0;
  GetItemMark(toolModes_, 2, &mark);
  EXPECT_NE(0, mark);
  GetItemMark(toolModes_, 1, &mark);
  EXPECT_EQ(0, mark);
  // The context left was stored first.
  EXPECT_EQ(1u, JobFiles("Settings/Home"));
}

TEST_F(ContextCommandsTest, TheSaveDialogNeverNamesAnExistingFolder) {
  MakeContext(home_, 2, 0);
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogTypeName("Home");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  TBUITestFileDialogPress(kTBFileDialogCancel);
  const size_t beeps = TBUITestCountEffects(kTBEffectBeep);
  HandleSaveContext();
  EXPECT_GT(TBUITestCountEffects(kTBEffectBeep), beeps);
  EXPECT_EQ("Home", CurrentContextName());
  EXPECT_EQ(2, SJDBGetTotal());
}

// The switch itself, asked to save the context into its own folder: the
// state is stored there once and nothing is copied onto itself.
TEST_F(ContextCommandsTest, AContextSavedAsItselfKeepsItsJobs) {
  MakeContext(home_, 2, 0);
  EXPECT_EQ(1, CIMEvent(CIM_SaveContextAs, kCIMPreview, model_, long(&home_)));
  EXPECT_EQ("Home", CurrentContextName());
  EXPECT_EQ(2, SJDBGetTotal());
  EXPECT_EQ(2u, JobFiles("Settings/Home"));
  EXPECT_EQ(1, CXMValidateContext(&home_));
}

TEST_F(ContextCommandsTest, SavingAsANewFolderCopiesTheContextThere) {
  MakeContext(home_, 2, 0);
  TBUITestFileDialogGoTo(settings_);
  TBUITestFileDialogTypeName("Copy");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  HandleSaveContext();
  EXPECT_EQ("Copy", CurrentContextName());
  EXPECT_EQ(2, SJDBGetTotal());
  EXPECT_EQ(2u, JobFiles("Settings/Copy"));
  EXPECT_EQ(2u, JobFiles("Settings/Home"));
}

// Templates are made for film: from reflective the dialog offers positive
// film, and Cancel there leaves the material and the context's files as
// they were (the scanner never went over to film and back).
TEST_F(ContextCommandsTest, ACancelledTemplateDialogChangesNothing) {
  MakeContext(home_, 1, 0);
  GetMenuOwners().HandleMaterialMenuChanged = [](SInt16 item) { MaterialChoices().push_back(item); };
  Prefs()->setS16(uipb::kMaterial, kMaterialReflective);
  const std::vector<std::string> before = FilesIn("Settings/Home");
  static SInt32 offered;
  offered = 0;
  WhenWindowUp("New Settings from a Template", [] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    constexpr SInt16 kCustomItems = 17;
    ControlRef popup = nullptr;
    GetDialogItemAsControl(d, SInt16(CountDITL(d) - kCustomItems + 1), &popup);
    if (popup) offered = GetControl32BitValue(popup);
    TBUITestFileDialogPress(kTBFileDialogCancel);
  });
  EXPECT_EQ(userCanceledErr, HandleTemplates());
  EXPECT_EQ(kMaterialPositive, offered) << "the material the dialog offered";
  EXPECT_TRUE(MaterialChoices().empty()) << "the material was changed";
  EXPECT_EQ(kMaterialReflective, Prefs()->s16(uipb::kMaterial));
  EXPECT_EQ(before, FilesIn("Settings/Home"));
}

TEST_F(ContextCommandsTest, ACancelledNewContextChangesNothing) {
  MakeContext(home_, 1, 0);
  WhenWindowUp("New Settings", [] { TBUITestFileDialogPress(kTBFileDialogCancel); });
  EXPECT_EQ(kCXMDialogCancelled, HandleNewContext());
  EXPECT_EQ("Home", CurrentContextName());
  EXPECT_EQ(1, SJDBGetTotal());
}

// A new context for another material: the new folder keeps no job files of
// the material left, the scanner reads the new one.
TEST_F(ContextCommandsTest, ANewContextOfAnotherMaterialLeavesTheOldMaterialsJobsBehind) {
  MakeContext(home_, 2, 0);
  ASSERT_EQ(kMaterialReflective, Prefs()->s16(uipb::kMaterial));
  static FSSpec settings;
  settings = settings_;
  WhenWindowUp("New Settings", [] {
    TBUITestFileDialogGoTo(settings);
    TBUITestWhenIdle([] {
      DialogRef d = GetDialogFromWindow(FrontWindow());
      ControlRef popup = nullptr;
      GetDialogItemAsControl(d, SInt16(CountDITL(d) - 1), &popup);  // custom item 1 of 2
      ASSERT_NE(nullptr, popup);
      popuptest::ChoosePopupItem(popup, 2);  // positive film
    });
    TBUITestFileDialogTypeName("Slides");
    TBUITestWhenIdle([] {
      EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("context_new_positive").c_str()));
    });
    TBUITestFileDialogPress(kTBFileDialogDefault);
  });
  EXPECT_EQ(1, HandleNewContext());
  EXPECT_EQ("Slides", CurrentContextName());
  EXPECT_EQ(kMaterialPositive, Prefs()->s16(uipb::kMaterial));
  EXPECT_EQ(0u, JobFiles("Settings/Slides")) << "no reflective jobs in the new context";
  EXPECT_EQ(2u, JobFiles("Settings/Home")) << "the context left keeps its own";
  // The scanner stayed open through the command and reads from its
  // transparency unit now.
  ESOURCEWORDS sources{};
  SInt16 status = 0;
  SEGet(kSECmdSource, 0, SEData(&sources), &status);
  EXPECT_EQ(kSEStatusOK, status);
  EXPECT_EQ(kSESourceTransparency, sources.current & kSESourceTransparency);
}

}  // namespace
}  // namespace capitest

namespace capitest {
namespace {

namespace sim = simscanner::originals;

// The templates the suite ships, put where an installation keeps them.
class ShippedTemplatesTest : public ContextCommandsTest {
 protected:
  // Negative film brings up its settings window, which the test closes.
  void TearDown() override {
    delete gNegScanSettingWindow;
    gNegScanSettingWindow = nullptr;
    ContextCommandsTest::TearDown();
  }
  void SetUp() override {
    ContextCommandsTest::SetUp();
    FSSpec maker{};
    ASSERT_EQ(1, SJFMGetKorvessaFolder(&maker, 0));
    std::string path;
    ASSERT_EQ(noErr, FSSpecToPath(&maker, &path));
    std::filesystem::copy(testsupport::BuildPath(SHIPPED_TEMPLATES), path + "/Templates",
                          std::filesystem::copy_options::recursive);
  }
};

// A template of the strip holder, both strips, applied on negative film:
// one job a frame, each on the simulated film's frame.
TEST_F(ShippedTemplatesTest, TheStripTemplateGivesAJobOnEachFrameOfTheFilm) {
  Prefs()->setS16(uipb::kMaterial, kMaterialNegative);
  SEMSetMaterial(3, kMaterialNegative);
  constexpr SInt16 kCustomItems = 17, kLinesPopup = 17, kFirstLabel = 7;
  WhenWindowUp("New Settings from a Template", [this] {
    DialogRef d = GetDialogFromWindow(FrontWindow());
    const SInt16 first = SInt16(CountDITL(d) - kCustomItems);
    ControlRef lines = nullptr;
    GetDialogItemAsControl(d, SInt16(first + kLinesPopup), &lines);
    ASSERT_NE(nullptr, lines);
    popuptest::ChoosePopupItem(lines, 2);
    TBUITestWhenIdle([first] {
      DialogRef d = GetDialogFromWindow(FrontWindow());
      ControlRef label = nullptr;
      GetDialogItemAsControl(d, SInt16(first + kFirstLabel), &label);
      Str255 text{};
      if (label) GetDialogItemText(reinterpret_cast<Handle>(label), text);
      EXPECT_EQ("35mm x 2", std::string(reinterpret_cast<char*>(text + 1), text[0]));
      EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("context_shipped_template").c_str()));
    });
    TBUITestFileDialogGoTo(settings_);
    TBUITestFileDialogTypeName("Strips");
    TBUITestFileDialogPress(kTBFileDialogDefault);
  });
  ASSERT_EQ(1, HandleTemplates());
  EXPECT_EQ("Strips", CurrentContextName());
  ASSERT_EQ(sim::Film::kFrames, SJDBGetTotal());
  constexpr double kUnitsPerMm = 144000 / 25.4;
  std::vector<bool> seen(sim::Film::kFrames, false);
  for (SJDBJobID job = SJDBFirst(), previous = kSJDBBeforeFirst; job && job != previous;
       previous = job, job = SJDBNext(job, 1)) {
    Handle settings = nullptr;
    ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &settings));
    const auto* s = reinterpret_cast<const UISB*>(*settings);
    const int index = s->s16(uisb::kJobNumber) - 1;
    ASSERT_TRUE(index >= 0 && index < sim::Film::kFrames) << index;
    seen[std::size_t(index)] = true;
    const LONGRECT frame = s->rect(uisb::kScanFrame);
    const sim::Rect want = sim::Film::Frame(index);
    const double got[4] = {frame.left / kUnitsPerMm, frame.top / kUnitsPerMm, frame.right / kUnitsPerMm,
                           frame.bottom / kUnitsPerMm};
    const double expected[4] = {want.left * 25.4, want.top * 25.4, want.right() * 25.4, want.bottom() * 25.4};
    for (int e = 0; e < 4; ++e) EXPECT_NEAR(got[e], expected[e], 0.1) << "frame " << index + 1 << " edge " << e;
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
}

}  // namespace
}  // namespace capitest
