// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's controls as the job, the tool mode, the material
// and the preview's busy state allow them; automatic correction, the tool
// window, the film type and the rotation chooser, driven by clicks at the
// controls' places.
#include "DialogSteps.h"
#include "FamilyLinks.h"
#include "SettingWindowDriving.h"

#include <glimmerset/FormatList.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/ToolDialog.h>

#include <servicore/WindowLayers.h>

#include <widgetry/InstructionSets.h>

#include <testsupport/BuildTree.h>

#include <toolbox/Endian.h>

#include <filesystem>
#include <fstream>

namespace wmtest {
namespace {

using dialogtest::PlayDialog;

// kRGB is image type 5, the colour type of four channels.
constexpr SInt16 kRGB = 5, kGrey = 2, kLineArt = 0;

class SettingControlsTest : public SettingWindowTest {
 protected:
  void TearDown() override {
    gPrescanMT = nullptr;
    SettingWindowTest::TearDown();
  }
  // The busy state as the preview posts it to the settings window.
  static void Busy(SInt16 message, SInt16 state) { WM_SWCommand(message, 0, state, 0); }
  static bool Active(ControlRef c) { return c && IsControlActive(c); }
  // A step for the dialog in front (a plain modal dialog, not an
  // application-modal window), once it is up.
  static void WhenFront(std::function<void(DialogRef)> step) {
    TBUITestWhenIdle([step] {
      DialogRef dialog = GetDialogFromWindow(FrontWindow());
      ASSERT_NE(dialog, nullptr);
      step(dialog);
    });
  }
  static SInt16 CustomItem(ControlRef popup) {
    auto** info = reinterpret_cast<SettingsMenuInfo**>(GetControlReference(popup));
    return info ? (*info)->customItem : SInt16(0);
  }
  static bool CustomEnabled(ControlRef popup) {
    return IsMenuItemEnabled(GetMenuFromControl(popup), MenuItemIndex(CountMenuItems(GetMenuFromControl(popup)) - 3));
  }
};

// Which tool buttons may be used follows the image type in each tool mode.
TEST_F(SettingControlsTest, ToolButtonsFollowImageTypeAndToolMode) {
  using R = SettingWindowRecord;
  struct Case {
    SInt16 mode, type;
    std::vector<ControlRef R::*> on, off;
    bool acr, category;
    SInt16 dustRemoval;  // the job's mode after: line art and image type 5 cannot keep one
  };
  const Case cases[] = {
      {0, kLineArt, {&R::thresholdButton}, {&R::densityRangeButton, &R::toneCurveButton, &R::colorCorrectionButton}, false, false, 0},
      {0, kGrey, {&R::densityRangeButton, &R::toneCurveButton}, {&R::colorCorrectionButton}, false, false, 1},
      {0, kRGB, {&R::densityRangeButton, &R::toneCurveButton}, {&R::brightnessContrastButton, &R::colorCorrectionButton}, true, false, 0},
      {1, kLineArt, {&R::thresholdButton}, {&R::lchGradationButton, &R::lchWhiteBlackPointsButton, &R::filterButton}, false, false, 0},
      {1, kGrey, {&R::lchGradationButton, &R::lchWhiteBlackPointsButton}, {&R::lchColorCastButton, &R::lchToneCurveButton}, false, true, 1},
      {1, kRGB, {&R::lchColorCastButton, &R::selectiveColorButton, &R::lchToneCurveButton}, {}, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " type " << c.type);
    Job().setS16(kImageType, c.type);
    Job().setS16(kDustRemoval, 1);
    Open(c.mode);
    Redraw();
    const R& w = *gSettingWindow;
    for (auto f : c.on) EXPECT_TRUE(Active(w.*f));
    for (auto f : c.off) EXPECT_FALSE(Active(w.*f));
    EXPECT_EQ(Active(w.acrCheckBox), c.acr);
    EXPECT_EQ(Active(w.imageCategoryMenu), c.category);
    EXPECT_EQ(Job().s16(kDustRemoval), c.dustRemoval) << "only a job that cannot use dust removal loses its mode";
    if (c.type == kGrey) Save(c.mode ? "settings_grey_lch" : "settings_grey_classic");
    Close();
  }
}

TEST_F(SettingControlsTest, OverviewTurnsToolsOffAndKeepsSizes) {
  Job().setS16(kImageType, kRGB);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  Busy(CIM_OverviewBusy, 1);
  EXPECT_EQ(w.hiliteState, 1);
  for (ControlRef b : {w.densityRangeButton, w.toneCurveButton, w.filterButton}) EXPECT_FALSE(Active(b));
  EXPECT_TRUE(Active(w.toneCurveMenu)) << "the popups keep their state";
  EXPECT_FALSE(CustomEnabled(w.toneCurveMenu));
  EXPECT_TRUE(Active(w.scalingEdit));
  EXPECT_FALSE(Active(w.filmTypeButton));
  Redraw();
  Save("settings_overview_running");
  Busy(CIM_OverviewBusy, 0);
  EXPECT_TRUE(Active(w.toneCurveButton));
  EXPECT_TRUE(CustomEnabled(w.toneCurveMenu));
}

TEST_F(SettingControlsTest, PrescanOfTheCurrentJobTakesTheSizeControls) {
  const SJDBJobID other = AddJob("Other");
  SJDBSetCur(job_);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  MPrescanThread prescan;
  gPrescanMT = &prescan;
  for (SJDBJobID scanned : {job_, other}) {
    SCOPED_TRACE(scanned == job_ ? "current job" : "other job");
    prescan.fJob = scanned;
    Busy(CIM_PrescanBusy, 2);
    const bool usable = scanned != job_;
    for (ControlRef c : {w.scalingEdit, w.frameWidthEdit, w.outputHeightEdit, w.scanFrameMenu, w.frameSizeLockButton,
                         w.outputSizeLockButton})
      EXPECT_EQ(Active(c), usable);
    if (!usable) EXPECT_FALSE(Active(w.proportionLockButton));
    EXPECT_TRUE(Active(w.toneCurveButton)) << "a prescan leaves the tools";
  }
}

// Switching automatic correction on puts the automatic tools on their
// automatic item; off leaves them on their custom item with the values.
TEST_F(SettingControlsTest, AutomaticCorrectionCheckBoxInBothToolModes) {
  struct Case {
    SInt16 mode;
    std::vector<std::pair<ControlRef SettingWindowRecord::*, std::size_t>> tools;
  };
  using R = SettingWindowRecord;
  const Case cases[] = {
      {0, {{&R::whiteBlackPointsMenu, kWhiteBlackAuto}, {&R::toneCurveMenu, kCurveAuto}}},
      {1, {{&R::lchWhiteBlackPointsMenu, kLchWBAuto}, {&R::lchGradationMenu, kGradAuto}, {&R::lchColorCastMenu, kCastAuto}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Job().setS16(kImageType, kRGB);
    Job().set16(kRestoreAuto, 0x1);
    Open(c.mode);
    const R& w = *gSettingWindow;
    ClickOn(w.autoCorrectionCheckBox);
    EXPECT_EQ(Job().s16(kAutoCorrection), 1);
    for (const auto& [popup, bits] : c.tools) {
      EXPECT_EQ(GetControlValue(w.*popup), 2) << "the automatic preset";
      EXPECT_EQ(Job().u16(bits) & 0x1, 0x1);
    }
    EXPECT_EQ(Job().u16(kRestoreAuto) & 0x1F, 0) << "the restore is off";
    EXPECT_EQ(GetControlValue(w.autoCorrectionCheckBox), 1);
    EXPECT_FALSE(Active(w.acrCheckBox));
    if (c.mode == 1) {
      EXPECT_EQ(GetControlValue(w.imageCategoryMenu), 1);
      EXPECT_EQ(Job().u16(kCurveAuto) & 0x1F, 0) << "the LCH tools have no automatic tone curve";
    }
    Redraw();
    Save(c.mode ? "settings_auto_correction_lch" : "settings_auto_correction_classic");

    ClickOn(w.autoCorrectionCheckBox);
    EXPECT_EQ(Job().s16(kAutoCorrection), 0);
    for (const auto& [popup, bits] : c.tools) {
      EXPECT_EQ(GetControlValue(w.*popup), CustomItem(w.*popup)) << "kept as the job's own settings";
      EXPECT_EQ(Job().u16(bits) & 0x1F, 0);
    }
    EXPECT_EQ(GetControlValue(w.autoCorrectionCheckBox), 0);
    EXPECT_TRUE(Active(w.acrCheckBox));
    Close();
  }
}

// A tool popup moved by hand: its automatic item sets only its bit; any
// other item ends automatic correction.
TEST_F(SettingControlsTest, HandPicksInAnAutomaticToolPopup) {
  Job().setS16(kImageType, kRGB);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  ChooseFrom(w.toneCurveMenu, 2);
  EXPECT_EQ(GetControlValue(w.toneCurveMenu), 2);
  EXPECT_EQ(Job().u16(kCurveAuto) & 0x1, 0x1);
  EXPECT_EQ(Job().s16(kAutoCorrection), 0) << "not switched on by one tool";

  ClickOn(w.autoCorrectionCheckBox);
  ASSERT_EQ(Job().s16(kAutoCorrection), 1);
  ChooseFrom(w.whiteBlackPointsMenu, 1);
  EXPECT_EQ(GetControlValue(w.whiteBlackPointsMenu), 1);
  EXPECT_EQ(Job().s16(kAutoCorrection), 0);
  EXPECT_EQ(GetControlValue(w.autoCorrectionCheckBox), 0);
  EXPECT_EQ(Job().u16(kWhiteBlackAuto) & 0x1F, 0);
}

TEST_F(SettingControlsTest, NegativeFilmAndLineArtTakeTheCorrectionBoxes) {
  struct Case {
    SInt16 material, type, correction, shown;
  } cases[] = {{2, kRGB, 1, 0}, {0, kLineArt, 1, 1}, {0, kGrey, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.material << " " << c.type);
    gAIM.uipb.setS16(uipb::kMaterial, c.material);
    Job().setS16(kImageType, c.type);
    Job().setS16(kAutoCorrection, c.correction);
    Open(0);
    const SettingWindowRecord& w = *gSettingWindow;
    EXPECT_EQ(GetControlValue(w.autoCorrectionCheckBox), c.shown);
    if (c.type != kGrey) EXPECT_FALSE(Active(w.autoCorrectionCheckBox));
    if (c.material != 2) EXPECT_FALSE(Active(w.acrCheckBox)) << "no colour to restore";
    Close();
  }
}

// Without a preview the tool window cannot open: the window is as before.
TEST_F(SettingControlsTest, AToolWindowThatCannotOpenLeavesNothingBehind) {
  Job().setS16(kImageType, kRGB);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  const SInt16 before = GetControlValue(w.toneCurveMenu);
  ClickOn(w.toneCurveButton);
  EXPECT_EQ(gAIEDialogPtr, nullptr);
  EXPECT_EQ(w.openToolMenuIndex, 0);
  EXPECT_EQ(w.editedToolFlags, 0u);
  EXPECT_EQ(GetControlValue(w.toneCurveMenu), before);
  auto** info = reinterpret_cast<SettingsMenuInfo**>(GetControlReference(w.toneCurveMenu));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ((*info)->preToolWindowItem, 0) << "the remembered item dropped";
}

// The filter button does nothing while the filter popup is inactive.
TEST_F(SettingControlsTest, ToolButtonsOfInactivePopupsDoNothing) {
  Job().setS16(kImageType, kLineArt);
  Open(0);
  ASSERT_FALSE(Active(gSettingWindow->filterMenu));
  ClickOn(gSettingWindow->filterButton);
  EXPECT_EQ(gSettingWindow->openToolMenuIndex, 0);
  EXPECT_EQ(gAIEDialogPtr, nullptr);
}

// A stored setting of one block for every image type, changing nothing.
std::string StoredForAnyImage() {
  std::string bytes(8 + kIPBlockHeaderSize, '\0');
  be::Put32(bytes.data(), FourCC("IPst"));
  be::Put32(bytes.data() + 4, 1);
  be::Put16(bytes.data() + 8 + 32, 0xFFFF);
  return bytes;
}

// The items of a popup's menu as it opens, one string.
std::string Items(ControlRef popup) {
  MenuRef menu = GetMenuFromControl(popup);
  std::string items;
  for (MenuItemIndex i = 1; menu && i <= CountMenuItems(menu); ++i) {
    Str255 text{};
    GetMenuItemText(menu, i, text);
    items += (items.empty() ? "" : ", ") + std::string(reinterpret_cast<const char*>(text + 1), text[0]);
  }
  return items;
}

// Each tool's settings popup lists the settings stored for its own tool,
// the automatic correction only where the tool has one and the image
// filters only in the filter popup; a stored tone curve picked there is
// the one the job names.
TEST_F(SettingControlsTest, EachSettingsPopupListsItsOwnTool) {
  const std::string folder = root_.Join("Library/Preferences/Korvessa Preferences/Settings");
  std::filesystem::create_directories(folder);
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(folder + "/User Settings",
                                                  {{FourCC("smTC"), 128, "Soft Curve", StoredForAnyImage()},
                                                   {FourCC("smBC"), 128, "Bright Day", StoredForAnyImage()}}));
  Job().setS16(kImageType, kRGB);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  const std::string tail = "-, Custom, -, Save Settings..., Remove Settings...";
  const struct {
    ControlRef popup;
    std::string items;
  } cases[] = {
      {w.densityRangeMenu, "Default, " + tail},
      {w.whiteBlackPointsMenu, "Default, Automatic, " + tail},
      {w.toneCurveMenu, "Default, Automatic, Soft Curve, " + tail},
      {w.brightnessContrastMenu, "Default, Bright Day, " + tail},
      {w.colorCorrectionMenu, "Default, " + tail},
      {w.descreenMenu, "Default, " + tail},
  };
  for (const auto& c : cases) EXPECT_EQ(Items(c.popup), c.items);
  EXPECT_EQ(Items(w.filterMenu).rfind("Default, ", 0), 0u);
  EXPECT_NE(Items(w.filterMenu).find(", " + tail), std::string::npos);

  // Pressed on the popup, held while its menu is pictured, released on the
  // stored curve.
  Rect r{};
  GetControlBounds(w.toneCurveMenu, &r);
  const Point corner = TBUITestLocalToGlobal(Window(), Point{r.top, r.left});
  Rect row{};
  TBGetPopUpMenuItemRect(GetMenuFromControl(w.toneCurveMenu), corner.v, corner.h, GetControlValue(w.toneCurveMenu), 3,
                         &row);
  const Point onItem{SInt16((row.top + row.bottom) / 2), SInt16((row.left + row.right) / 2)};
  TBUITestWhenIdle([onItem] {
    EXPECT_EQ(noErr, TBUITestSaveScreenPNG(TBUITestPicturePath("settings_tone_curve_popup").c_str()));
    TBUITestMouseMoveGlobal(onItem);
    TBUITestMouseUpGlobal(onItem);
  });
  TBUITestMouseDownGlobal(TBUITestLocalToGlobal(Window(), Point{SInt16((r.top + r.bottom) / 2), SInt16(r.right - 8)}));
  PlayClicks();
  EXPECT_EQ(GetControlValue(w.toneCurveMenu), 3);
  const unsigned char* name = Job().at(kNameToneCurve);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "Soft Curve");
  Save("settings_stored_tone_curve");
}

// The text a popup shows: its current item's.
std::string FaceText(ControlRef popup) {
  Str255 text{};
  GetMenuItemText(GetMenuFromControl(popup), MenuItemIndex(GetControlValue(popup)), text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// With the shipped presets in the maker's settings folder, a new job's
// density range and filter show the stored settings its defaults name,
// and so they do again after Reset, not the custom item.
TEST_F(SettingControlsTest, ANewJobAndAResetJobShowTheirDefaultsNames) {
  const std::string settings = root_.Join("Local/Library/Application Support/Korvessa/Settings");
  std::filesystem::create_directories(settings);
  std::filesystem::copy_file(testsupport::BuildPath(PRESET_SETTINGS), settings + "/Preset Settings",
                             std::filesystem::copy_options::overwrite_existing);
  Job().setS16(kImageType, kRGB);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  Update();
  Save("settings_new_job_defaults");
  EXPECT_EQ(FaceText(w.densityRangeMenu), "Full Range");
  EXPECT_EQ(FaceText(w.filterMenu), "Sharpen Medium");
  // The automatic range and no sharpening, then Reset with the dialog's
  // own choice of tools.
  ChooseFrom(w.densityRangeMenu, SInt16(GetControlValue(w.densityRangeMenu) - 1));
  ChooseFrom(w.filterMenu, 1);
  Update();
  EXPECT_EQ(FaceText(w.densityRangeMenu), "Automatic");
  EXPECT_EQ(FaceText(w.filterMenu), "Default");
  PlayDialog({[](DialogRef dialog) { dialogtest::ClickItem(dialog, 1); }});
  ClickOn(w.resetButton);
  Update();
  Save("settings_reset_job_defaults");
  EXPECT_EQ(FaceText(w.densityRangeMenu), "Full Range");
  EXPECT_EQ(FaceText(w.filterMenu), "Sharpen Medium");
}

TEST_F(SettingControlsTest, DescreenButtonOpensTheCustomDescreenDialog) {
  Job().setS16(kImageType, kGrey);
  Job().setS16(kDustRemoval, 1);
  Job().setS16(kDescreen, 0);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  // Cancelled: nothing changes.
  PlayDialog({[](DialogRef dialog) { dialogtest::ClickItem(dialog, 2); }});
  ClickOn(w.descreenButton);
  EXPECT_EQ(Job().s16(kDescreen), 0);
  EXPECT_EQ(Job().s16(kDustRemoval), 1);
  EXPECT_EQ(w.openToolMenuIndex, 0) << "never the tool window";
  // A ruling typed and confirmed: the custom item, dust removal off.
  PlayDialog({[](DialogRef) {
                dialogtest::SelectAllText();
                TBUITestTypeText("133");
              },
              [](DialogRef dialog) { dialogtest::ClickItem(dialog, 1); }});
  ClickOn(w.descreenButton);
  EXPECT_EQ(Job().s16(kDescreen), 133);
  EXPECT_EQ(Job().s16(kDustRemoval), 0);
  EXPECT_EQ(GetControlValue(w.descreenMenu), CustomItem(w.descreenMenu));
}

TEST_F(SettingControlsTest, FilmTypePopupForNegativeFilm) {
  gAIM.uipb.setS16(uipb::kMaterial, 2);
  Job().setS16(kNegFilmType, -1);
  Job().setS16(2892, 0);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  MenuRef menu = GetMenuFromControl(w.filmTypeMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(CountMenuItems(menu), 4) << "no favourites";
  Str255 text{};
  GetMenuItemText(menu, 1, text);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), " ") << "no film yet";
  MenuCommand command = 0;
  GetMenuItemCommandID(menu, 3, &command);
  EXPECT_EQ(command, FourCC("fsel"));
  GetMenuItemCommandID(menu, 4, &command);
  EXPECT_EQ(command, FourCC("acsv"));
  EXPECT_EQ(GetControlValue(w.filmTypeMenu), 1);
  EXPECT_EQ(GetControlMaximum(w.filmTypeMenu), 4);
  EXPECT_FALSE(Active(w.profileMenu));
  EXPECT_FALSE(Active(w.profileCaption));
  // The film type is shown on the scanner profile's row, in its place.
  EXPECT_TRUE(IsControlVisible(w.filmTypeMenu));
  EXPECT_TRUE(IsControlVisible(w.filmTypeButton));
  EXPECT_FALSE(IsControlVisible(w.profileMenu));
  EXPECT_FALSE(IsControlVisible(w.profileCaption));
  Rect film{}, profile{};
  GetControlBounds(w.filmTypeMenu, &film);
  GetControlBounds(w.profileMenu, &profile);
  EXPECT_TRUE(EqualRect(&film, &profile));
  DrawControls(w.window);
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(w.window, TBUITestPicturePath("settings_film_type").c_str()));

  // Its fourth item is the way to the favourites.
  static bool favourites = false;
  favourites = false;
  TBUITestWhenIdle([] {
    Str255 title{};
    if (FrontWindow()) GetWTitle(FrontWindow(), title);
    favourites = std::string(reinterpret_cast<char*>(title + 1), title[0]) == "Favorites";
    if (!favourites) return;
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("settings_film_favourites").c_str()));
    DialogRef d = GetDialogFromWindow(FrontWindow());
    ControlRef done = nullptr;
    GetDialogItemAsControl(d, 2, &done);
    Rect r{};
    GetControlBounds(done, &r);
    TBUITestClick(FrontWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
  });
  ChooseFrom(w.filmTypeMenu, 4);
  EXPECT_TRUE(favourites) << "the favourites dialog came up";

  gAIM.uipb.setS16(uipb::kMaterial, 0);
  SWSMRebuildFilmTypeMenu();
  EXPECT_EQ(CountMenuItems(menu), 4) << "left as it was";
  EXPECT_TRUE(Active(w.profileMenu));
  EXPECT_FALSE(IsControlVisible(w.filmTypeMenu));
  EXPECT_TRUE(IsControlVisible(w.profileMenu));
}

// The profile row shows the longest names it is given whole: the staged
// scanner and output profiles' names, and a negative's film (its maker
// before its name).
TEST_F(SettingControlsTest, TheProfileRowShowsWholeNames) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  for (ControlRef popup : {w.profileMenu, w.filmTypeMenu})
    for (const char* name : {"Scanner B4 transparency", "Scanner 00 transparency", "Wide RGB working space",
                             "Generic - Color Negative 100", "Generic - Black & White 400"})
      EXPECT_EQ("", dialogtest::CutOffOnFace(popup, name));
}

// A material chosen after a negative (the window rebuilt for its jobs, or
// another job chosen) gives the profile its row back: no film type for a
// slide or a print.
TEST_F(SettingControlsTest, AnotherMaterialAfterANegativeShowsTheProfile) {
  for (SInt16 message : {SInt16(CIM_RebuildAll), SInt16(CIM_JobSwitch)}) {
    SCOPED_TRACE(message);
    for (SInt16 material : {1, 0}) {
      gAIM.uipb.setS16(uipb::kMaterial, 2);
      Job().setS16(kNegFilmType, 0);
      Open(0);
      const SettingWindowRecord& w = *gSettingWindow;
      ASSERT_TRUE(IsControlVisible(w.filmTypeMenu));
      gAIM.uipb.setS16(uipb::kMaterial, material);
      WM_SWCommand(message, 0, long(job_), 0);
      EXPECT_FALSE(IsControlVisible(w.filmTypeMenu)) << "material " << material;
      EXPECT_FALSE(IsControlVisible(w.filmTypeButton)) << "material " << material;
      EXPECT_TRUE(IsControlVisible(w.profileMenu)) << "material " << material;
      EXPECT_TRUE(Active(w.profileMenu)) << "material " << material;
      if (material == 1) Save("settings_positive_after_negative");
      Close();
    }
  }
}

// The film-type pop-up names the job's film whichever window changed it:
// the favourite the job was given stays ticked only while it names the
// job's film and colour temperature.
TEST_F(SettingControlsTest, TheFilmTypeFollowsAFilmChangedInAnotherWindow) {
  FamilyLinks& links = GetFamilyLinks();
  const FamilyLinks saved = links;
  // One favourite, "Daylight", of the first film at 5000 K.
  links.GetFavSettingsName = [](const FSRef*, CFArrayRef* names) -> OSStatus {
    const void* name = CFSTR("Daylight");
    *names = CFArrayCreate(nullptr, &name, 1, &kCFTypeArrayCallBacks);
    return noErr;
  };
  links.GetFavSetting = [](const FSRef*, CFStringRef, SInt32* profile, SInt32* temperature) {
    *profile = 0;
    *temperature = 5000;
  };
  constexpr SInt16 kFavouriteItem = 6;
  gAIM.uipb.setS16(uipb::kMaterial, 2);
  Job().setS16(kNegFilmType, 0);
  Job().setS16(kColorTemperature, 5000);
  Job().setS16(2892, kFavouriteItem);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  EXPECT_EQ(GetControlValue(w.filmTypeMenu), kFavouriteItem) << "the favourite given is ticked";
  const struct {
    const char* what;
    SInt16 film, temperature;
  } changes[] = {{"another film", 1, 5000}, {"another temperature", 0, 6500}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    Job().setS16(2892, kFavouriteItem);
    SWSMRebuildFilmTypeMenu();
    // What the negative scan settings window (or the film-table editor)
    // writes, then its word to the settings window.
    Job().setS16(kNegFilmType, change.film);
    Job().setS16(kColorTemperature, change.temperature);
    SWSMShowJobsFilm();
    EXPECT_EQ(GetControlValue(w.filmTypeMenu), 1) << "the favourite stays ticked";
  }
  DrawControls(w.window);
  EXPECT_EQ(noErr, TBUITestSaveWindowPNG(w.window, TBUITestPicturePath("settings_film_changed_elsewhere").c_str()));
  links = saved;
}

// The favourites are the person's own: they live in the user's data
// folder, moved there once from the preferences folder where an earlier
// version kept them.
TEST_F(SettingControlsTest, FavouritesLiveInTheUsersDataFolder) {
  const std::string old = root_.Join("Library/Preferences/Korvessa Preferences/Film Favorites.plist");
  const std::string now = root_.Join("Library/Application Support/Korvessa/Film Favorites.plist");
  std::filesystem::create_directories(std::filesystem::path(old).parent_path());
  { std::ofstream(old) << "kept"; }
  FSRef file{};
  ASSERT_EQ(getNegProfileFavoritesSettingsFSRef(&file), noErr);
  EXPECT_FALSE(std::filesystem::exists(old));
  std::ifstream in(now);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "kept");
  char path[1024] = {};
  ASSERT_EQ(FSRefMakePath(&file, reinterpret_cast<UInt8*>(path), sizeof path), noErr);
  EXPECT_EQ(std::filesystem::canonical(path), std::filesystem::canonical(now));
}

TEST_F(SettingControlsTest, RotationChooserBelowTheButton) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  // The last item: 270 degrees mirrored.
  WhenFront([](DialogRef dialog) {
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath("settings_rotation_chooser").c_str()));
    dialogtest::ClickItem(dialog, 8);
  });
  ClickOn(w.rotateButton);
  EXPECT_EQ(Job().s16(kRotation), 270);
  EXPECT_EQ(Job().s16(kMirror), 1);
  EXPECT_EQ(GetControlValue(w.rotateButton), 8);
  // Escape leaves the job as it is.
  WhenFront([](DialogRef) { TBUITestPressKey(0x35, 0x1B); });
  ClickOn(w.rotateButton);
  EXPECT_EQ(Job().s16(kRotation), 270);
  EXPECT_EQ(GetControlValue(w.rotateButton), 8);
  // Item 2: 90 degrees, not mirrored.
  WhenFront([](DialogRef dialog) { dialogtest::ClickItem(dialog, 2); });
  ClickOn(w.rotateButton);
  EXPECT_EQ(Job().s16(kRotation), 90);
  EXPECT_EQ(Job().s16(kMirror), 0);
}

// Line art chosen in the image-type popup: no colour to restore, no dust
// removal, and the threshold takes the brightness row.
TEST_F(SettingControlsTest, LineArtChosenInTheImageTypePopup) {
  Job().setS16(kImageType, kRGB);
  Job().setS16(kBitsPerChannel, 8);
  Job().set16(kRestoreAuto, 0x1);
  Job().setS16(kDustRemoval, 1);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  SInt16 lineArt = 0;
  SWUISBToImageType(&lineArt, 1, kLineArt, 0, 0);
  ASSERT_GT(lineArt, 0);
  ChooseFrom(w.imageTypeMenu, lineArt);
  EXPECT_EQ(Job().s16(kImageType), kLineArt);
  EXPECT_EQ(Job().u16(kRestoreAuto) & 0x1F, 0);
  EXPECT_EQ(Job().s16(kDustRemoval), 0);
  Redraw();
  EXPECT_TRUE(IsControlVisible(w.thresholdButton));
  EXPECT_TRUE(Active(w.thresholdButton));
  EXPECT_FALSE(Active(w.toneCurveButton));
}

// In batch acquisition a new image type must fit the output format chosen
// in the scan-job window: JPEG takes 8-bit colour and grey, not line art.
TEST_F(SettingControlsTest, AnImageTypeTheChosenFormatCannotStoreIsRefused) {
  Job().setS16(kImageType, kRGB);
  Job().setS16(kBitsPerChannel, 8);
  Handle list = NewHandleClear(Size(formatlist::kFirst) + Size(formatentry::kSize));
  be::Put32(*list + formatlist::kCount, 1);
  be::Put32(*list + formatlist::kFirst + formatentry::kFormat, FourCC("JPEG"));
  be::Put32(*list + formatlist::kFirst + formatentry::kModes, 0x5000);
  gScanJobWindow = static_cast<ScanJobWindowRecord*>(std::calloc(1, sizeof(ScanJobWindowRecord)));
  gScanJobWindow->formatList = list;
  gScanJobWindow->formatIndex = 1;
  UIsetUIRunningMode(kRunBatch);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  SInt16 colour = 0, lineArt = 0, grey = 0;
  SWUISBToImageType(&colour, 8, kRGB, 0, 0);
  SWUISBToImageType(&lineArt, 1, kLineArt, 0, 0);
  SWUISBToImageType(&grey, 8, 2, 0, 0);
  TBUITestAnswerAlert(1);
  ChooseFrom(w.imageTypeMenu, lineArt);
  EXPECT_TRUE(AlertSaid(-18207));
  EXPECT_EQ(Job().s16(kImageType), kRGB);
  EXPECT_EQ(GetControlValue(w.imageTypeMenu), colour);
  // Grey fits: taken without a word.
  const std::size_t alerts = TBUITestCountEffects(kTBEffectAlert);
  ChooseFrom(w.imageTypeMenu, grey);
  EXPECT_EQ(Job().s16(kImageType), 2);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), alerts);
  UIsetUIRunningMode(kRunInteractive);
  std::free(gScanJobWindow);
  gScanJobWindow = nullptr;
  DisposeHandle(list);
}

}  // namespace
}  // namespace wmtest
