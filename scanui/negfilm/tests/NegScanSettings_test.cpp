// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/PreviewBuffer.h>

#include "DialogSteps.h"
#include "NegScanSettingsFixture.h"
#include "PickerFaces.h"

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <simscanner/originals/Film.h>
#include <testsupport/WindowPixels.h>

#include <pixelmill/FilmTables.h>
#include <pixelmill/NegAutoExposure.h>
#include <toolbox/Dialogs.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace negfilmtest;

TEST_F(NegScanSettingsTest, ANewJobShowsItsFilmAndCustomWithoutPresets) {
  Job()->setS16(uisb::kNegFilmType, -1);
  Window();
  EXPECT_TRUE(IsWindowVisible(Window().window()));
  EXPECT_EQ(CountMenuItems(PopupMenuOf(C(kNSSPreset))), 5);
  EXPECT_EQ(Selected(kNSSPreset), "Custom");
  EXPECT_FALSE(IsControlVisible(C(kNSSOneShot)));
  EXPECT_EQ(GetControl32BitValue(C(kNSSColorTempSlider)), 50);
  EXPECT_EQ(Field(), "0.0");
  EXPECT_GE(Job()->s16(uisb::kNegFilmType), 0) << "no film becomes a film";
  Save("negfilm_scan_settings");

  // Opened by a click, the preset menu begins with Custom over the pop-up:
  // no empty line stands for the presets there are none of yet.
  Rect box{};
  GetControlBounds(C(kNSSPreset), &box);
  const Point corner = TBUITestLocalToGlobal(Window().window(), Point{box.top, box.left});
  Rect shown{};
  TBUITestClick(Window().window(), Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
  TBUITestAfter(0.05, [&shown] {
    WindowRef menu = GetWindowList();
    ASSERT_NE(menu, nullptr);
    GetWindowBounds(menu, kWindowContentRgn, &shown);
    const Rect around{SInt16(shown.top - 8), SInt16(shown.left - 8), SInt16(shown.bottom + 8), SInt16(shown.right + 8)};
    EXPECT_EQ(TBUITestSaveScreenAreaPNG(&around, TBUITestPicturePath("negfilm_preset_menu_open").c_str()), noErr);
    TBUITestPressKey(kVK_Escape, 0x1B);
  });
  Run();
  EXPECT_EQ(shown.top, corner.v) << "the menu's first row is not Custom";
  EXPECT_EQ(Selected(kNSSPreset), "Custom");
}

// The film road's help page names the window's automatic check boxes as
// the window shows them.
TEST_F(NegScanSettingsTest, TheHelpNamesTheCheckBoxesAsTheWindowDoes) {
  std::ifstream in(TBInstalledPath(kTBInstallBundles, "GlimmersetCore.framework/Contents/Resources/Help/film.html"));
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(page.empty());
  Window();
  for (SInt16 item : {kNSSAutoExposure, kNSSAutoCast}) {
    Str255 title{};
    GetControlTitle(C(item), title);
    const std::string name(reinterpret_cast<const char*>(title + 1), title[0]);
    EXPECT_NE(page.find(name), std::string::npos) << "the help does not say \"" << name << "\"";
  }
}

TEST_F(NegScanSettingsTest, ChoosingAFilmWritesItIntoTheJob) {
  Window();
  Choose(kNSSBrand, "Orrin");
  EXPECT_EQ(Selected(kNSSFilmType), "Vista");
  Choose(kNSSISO, "160");
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP1.00N7"));
  EXPECT_EQ(JobText(uisb::kFilmBrand), "Orrin");
  EXPECT_EQ(JobText(uisb::kFilmType), "Vista");
  EXPECT_EQ(Job()->u16(uisb::kFilmSpeed), 160);
  EXPECT_EQ(JobText(uisb::kNamePreset), "Custom");
  Save("negfilm_scan_settings_film");
}

// With several jobs selected, the film chosen goes to each of them (its
// names, which keep it across runs, with it), as the settings window's edits
// do; a job not selected keeps its own.
TEST_F(NegScanSettingsTest, AFilmChosenWithSeveralJobsSelectedGoesToEach) {
  ASSERT_EQ(SJDBInit(), 1);
  std::vector<SJDBJobID> jobs;
  for (unsigned char n = '1'; n <= '4'; ++n) {
    Str255 name{1, n};
    jobs.push_back(SJDBAdd(job_, name, nullptr));
  }
  SJDBSetCur(jobs[0]);
  for (std::size_t i = 0; i < 3; ++i) SJDB_SetJobSelection(jobs[i], 1);
  ASSERT_EQ(SJDB_SelectedJobNum(), 3);
  const auto settings = [](SJDBJobID id) {
    Handle h = nullptr;
    SJDBGetUISB(id, nullptr, &h);
    return reinterpret_cast<UISB*>(*h);
  };
  Handle first = nullptr;
  SJDBGetUISB(jobs[0], nullptr, &first);
  ASSERT_EQ(NegScanSettingsFollowMaterial(first, &parameters_), noErr);
  const SInt16 own = settings(jobs[3])->s16(uisb::kNegFilmType);
  Choose(kNSSBrand, "Orrin");
  Choose(kNSSISO, "160");
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("job " + std::to_string(i + 1));
    const UISB* job = settings(jobs[i]);
    EXPECT_EQ(job->s16(uisb::kNegFilmType), IndexOf("UserNFP1.00N7"));
    EXPECT_STREQ(reinterpret_cast<const char*>(job->at(uisb::kFilmBrand)), "Orrin");
    EXPECT_STREQ(reinterpret_cast<const char*>(job->at(uisb::kFilmType)), "Vista");
    EXPECT_EQ(job->u16(uisb::kFilmSpeed), 160);
    EXPECT_EQ(job->u16(uisb::kColorTemperature), settings(jobs[0])->u16(uisb::kColorTemperature));
  }
  EXPECT_EQ(settings(jobs[3])->s16(uisb::kNegFilmType), own) << "a job not selected took the film";
  delete gNegScanSettingWindow;
  SJDBTerm();
}

TEST_F(NegScanSettingsTest, TypedExposureIsShownAndStored) {
  Window();
  Job()->set16(uisb::kNegAutoExposure, 0x13);
  SetControl32BitValue(C(kNSSAutoExposure), 1);
  TypeInto(C(kNSSExposureField), "-1.5");
  Run();
  TBUITestClearEffects();
  TBUITestTypeText("5");  // a fifth character
  Run();
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  EXPECT_EQ(Field(), "-1.5");
  TBUITestPressKey(kVK_Return, 13);
  Run();
  EXPECT_EQ(Field(), "-1.5");
  EXPECT_EQ(GetControl32BitValue(C(kNSSExposureSlider)), -15);
  EXPECT_EQ(GetControl32BitValue(C(kNSSAutoExposure)), 0);
  EXPECT_EQ(Job()->u16(uisb::kNegAutoExposure), 0);
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), -1.5);
  EXPECT_EQ(Selected(kNSSPreset), "Custom");
  TypeInto(C(kNSSExposureField), "x");
  Run();
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 2u) << "a letter is refused";
}

// A thumb dragged out of the window and let go there (below and right of
// it): the value, the field and the job agree with where the thumb stays.
TEST_F(NegScanSettingsTest, AThumbLetGoOutsideTheWindowSetsWhatItShows) {
  Window();
  ControlRef slider = C(kNSSExposureSlider);
  Rect box{};
  GetControlBounds(slider, &box);
  const SInt32 low = GetControl32BitMinimum(slider), high = GetControl32BitMaximum(slider);
  const SInt32 value = GetControl32BitValue(slider);
  const int x = box.left + 6 + int((value - low) * (box.right - box.left - 12) / (high - low));
  const Point thumb = TBUITestLocalToGlobal(Window().window(), Point{SInt16((box.top + box.bottom) / 2), SInt16(x)});
  Rect frame{};
  GetWindowBounds(Window().window(), kWindowStructureRgn, &frame);
  const Point outside{SInt16(frame.bottom + 40), SInt16(frame.right + 200)};
  TBUITestDragGlobal(thumb, outside);
  Run();
  // Beyond the slider's right end: the greatest exposure, in all three.
  EXPECT_EQ(GetControl32BitValue(slider), high);
  EXPECT_EQ(Field(), "4.0");
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), high / 10.0);
  Save("negfilm_scan_settings_thumb_let_go_outside");
}

// A typed exposure is taken when the field is left: by Tab, or by a click
// elsewhere in the window.
TEST_F(NegScanSettingsTest, TypedExposureIsTakenOnTabAndOnAClickElsewhere) {
  Window();
  TypeInto(C(kNSSExposureField), "1.5");
  Run();
  TBUITestClearEffects();
  TBUITestPressKey(kVK_Tab, 9);
  Run();
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 1.5);
  EXPECT_EQ(GetControl32BitValue(C(kNSSExposureSlider)), 15);

  TypeInto(C(kNSSExposureField), "-0.5");
  Run();
  // The empty band along the window's bottom edge.
  Rect content{};
  GetWindowBounds(Window().window(), kWindowContentRgn, &content);
  TBUITestClick(Window().window(), Point{SInt16(content.bottom - content.top - 3), 5});
  Run();
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), -0.5);
  EXPECT_EQ(GetControl32BitValue(C(kNSSExposureSlider)), -5);
}

TEST_F(NegScanSettingsTest, ExposuresOutsideTheRangeShowAsZero) {
  Window();
  for (const auto& [stops, shown, slider] :
       {std::tuple{4.5, "0.0", 0}, {-2.5, "0.0", 0}, {2.0, "2.0", 20}, {-0.75, "-0.8", -7}}) {
    Window().SetExposureCorrection(stops);
    EXPECT_EQ(Field(), shown) << stops;
    EXPECT_EQ(GetControl32BitValue(C(kNSSExposureSlider)), slider) << stops;
  }
}

TEST_F(NegScanSettingsTest, SlidersSetExposureAndColourTemperature) {
  Window();
  DragSliderTo(C(kNSSExposureSlider), -7);
  Run();
  EXPECT_EQ(Field(), "-0.7");
  EXPECT_DOUBLE_EQ(Job()->f64(uisb::kNegExposure), -0.7);
  DragSliderTo(C(kNSSColorTempSlider), 65);
  Run();
  EXPECT_EQ(StaticText(C(kNSSColorTempLabel)), "6500K");
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 6500);
}

// The framework's alerts fill in their words with ParamText (the calibration
// reminder at start, the save dialog's questions): the colour temperature's
// label, drawn as the job's 7300K, stays so, whether the window opened on
// the job read back at start or a preset brought the temperature, and the
// next command writes 7300 K into the job, not the label's first words.
TEST_F(NegScanSettingsTest, AnAlertLeavesTheColourTemperatureAsShown) {
  for (const bool preset : {false, true}) {
    SCOPED_TRACE(preset ? "a preset" : "the job read back at start");
    Job()->set16(uisb::kColorTemperature, preset ? 5000 : 7300);
    Window();
    if (preset) {
      DragSliderTo(C(kNSSColorTempSlider), 73);
      Run();
      AddPreset("Warm");
      DragSliderTo(C(kNSSColorTempSlider), 50);
      Run();
      Choose(kNSSPreset, "Warm");
    }
    WindowRef window = Window().window();
    Rect label{};
    GetControlBounds(C(kNSSColorTempLabel), &label);
    auto drawn = [&] {
      std::vector<UInt32> pixels;
      for (SInt16 v = label.top; v < label.bottom; ++v)
        for (SInt16 h = label.left; h < label.right; ++h) pixels.push_back(testsupport::WindowPixel(window, h, v));
      return pixels;
    };
    const std::vector<UInt32> before = drawn();
    EXPECT_EQ(StaticText(C(kNSSColorTempLabel)), "7300K");
    const unsigned char words[] = "\x0b""Calibration";
    ParamText(words, nullptr, nullptr, nullptr);
    DrawControls(window);  // the window's next update
    EXPECT_EQ(StaticText(C(kNSSColorTempLabel)), "7300K");
    EXPECT_TRUE(drawn() == before) << "the label as drawn";
    EXPECT_EQ(GetControl32BitValue(C(kNSSColorTempSlider)), 73);
    ClickControl(C(kNSSNegCurve));
    Run();
    EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 7300);
    Save(preset ? "negfilm_scan_settings_preset_after_alert" : "negfilm_scan_settings_restart_after_alert");
    ParamText(nullptr, nullptr, nullptr, nullptr);
    delete gNegScanSettingWindow;
  }
}

TEST_F(NegScanSettingsTest, AGreyJobHasNoColourControls) {
  Job()->setS16(uisb::kImageType, 2);
  Job()->set16(uisb::kNegCastAuto, 1);
  for (int i = 0; i < 3; ++i) Job()->setS16(uisb::kNegCast + 2 * i, SInt16(10 * (i + 1)));
  Window();
  for (SInt16 id : {kNSSColorTempSlider, kNSSOneShot, kNSSAutoCast, kNSSPicker})
    EXPECT_FALSE(IsControlActive(C(id))) << id;
  EXPECT_EQ(Job()->u16(uisb::kNegCastAuto), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Job()->s16(uisb::kNegCast + 2 * i), 0);
  Save("negfilm_scan_settings_grey");
}

TEST_F(NegScanSettingsTest, PresetsAreAddedChosenAndRemoved) {
  Window();
  AddPreset("Untitled");
  DragSliderTo(C(kNSSExposureSlider), 25);
  Run();
  AddPreset("Untitled0");
  EXPECT_EQ(Selected(kNSSPreset), "Untitled0");
  FakeDialogs::proposals.clear();
  FakeDialogs::names = {"Untitled", "Third"};  // a name held already, then a new one
  TBUITestClearEffects();
  Choose(kNSSPreset, "Add Preset...");
  EXPECT_EQ(FakeDialogs::proposals, (std::vector<std::string>{"Untitled1", "Untitled"}));
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  std::string path;
  ASSERT_EQ(NSSPresetFilePath(&path), noErr);
  EXPECT_EQ(std::filesystem::file_size(path), 362u);
  ASSERT_EQ(Window().presets().size(), 3u);

  Job()->set16(uisb::kNegAutoExposure, 0x11);
  Choose(kNSSPreset, "Untitled0");
  EXPECT_EQ(Field(), "2.5");
  EXPECT_EQ(GetControl32BitValue(C(kNSSExposureSlider)), 25);
  EXPECT_EQ(Job()->u16(uisb::kNegAutoExposure), 0) << "the preset's flag clears the word whole";
  EXPECT_EQ(JobText(uisb::kNamePreset), "Untitled0");

  FakeDialogs::remove = {2};
  Choose(kNSSPreset, "Remove Presets...");
  EXPECT_EQ(Window().presets().size(), 2u);
  EXPECT_EQ(Selected(kNSSPreset), "Custom");
  EXPECT_EQ(JobText(uisb::kNamePreset), "Custom");
  EXPECT_EQ(std::filesystem::file_size(path), 242u);
  Save("negfilm_scan_settings_presets");
}

TEST_F(NegScanSettingsTest, ACancelledNameKeepsTheJobsPreset) {
  Window();
  AddPreset("Warm");
  FakeDialogs::names = {""};
  Choose(kNSSPreset, "Add Preset...");
  EXPECT_EQ(Window().presets().size(), 1u);
  EXPECT_EQ(Selected(kNSSPreset), "Warm");
}

TEST_F(NegScanSettingsTest, APresetOfAFilmTheMenusLackShowsCustom) {
  Window();
  AddPreset("Mine");
  delete gNegScanSettingWindow;
  SetJobText(uisb::kNamePreset, "Mine");
  SetJobText(uisb::kFilmBrand, "Nobody");
  Window();
  EXPECT_EQ(Selected(kNSSPreset), "Custom");
}

// A job whose film table was deleted since it was saved is told once, when
// the window is made, naming the job and the film; the job takes the reset
// film.
TEST_F(NegScanSettingsTest, AJobsDeletedFilmIsToldOnceNamingJobAndFilm) {
  SetJobText(uisb::kFilmBrand, "Orrin");
  SetJobText(uisb::kFilmType, "Gone");
  Job()->set16(uisb::kFilmSpeed, 400);
  ASSERT_EQ(SJDBInit(), 1);
  Str255 name{5, 'S', 't', 'r', 'i', 'p'};
  const SJDBJobID id = SJDBAdd(job_, name, nullptr);
  Handle stored = nullptr;
  SJDBGetUISB(id, nullptr, &stored);
  TBUITestClearEffects();
  ASSERT_EQ(NegScanSettingsFollowMaterial(stored, &parameters_), noErr);
  std::vector<std::string> alerts;
  for (const TBEffect& e : TBUITestEffects())
    if (e.kind == kTBEffectAlert) alerts.push_back(e.text);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("\"Strip\""), std::string::npos) << alerts[0];
  EXPECT_NE(alerts[0].find("Orrin Gone 400"), std::string::npos) << alerts[0];
  const UISB* job = reinterpret_cast<const UISB*>(*stored);
  EXPECT_EQ(job->s16(uisb::kNegFilmType), IndexOf("negfilm001.00N7"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(job->at(uisb::kFilmBrand))), "Kestrel");

  // Switching jobs and material says nothing more.
  TBUITestClearEffects();
  parameters_.setS16(uipb::kMaterial, 0);
  NegScanSettingsFollowMaterial(stored, &parameters_);
  parameters_.setS16(uipb::kMaterial, kMaterialNegative);
  NegScanSettingsFollowMaterial(stored, &parameters_);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectAlert), 0u);
  delete gNegScanSettingWindow;
  SJDBTerm();
}

TEST_F(NegScanSettingsTest, ResetGoesBackToTheFirstFilmTable) {
  Window();
  Choose(kNSSBrand, "Orrin");
  Job()->set16(uisb::kNegCastAuto, 1);
  Job()->setS16(uisb::kNegCurveOn, 0);
  Window().SetExposureCorrection(1.5);
  ClickControl(C(kNSSReset));
  Run();
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("negfilm001.00N7")) << "found ignoring case";
  EXPECT_EQ(Selected(kNSSBrand), "Kestrel");
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 0.0);
  EXPECT_EQ(Job()->u16(uisb::kNegCastAuto), 0);
  EXPECT_EQ(Job()->s16(uisb::kNegCurveOn), 1);
  EXPECT_EQ(Field(), "0.0");
}

TEST_F(NegScanSettingsTest, ThePickerStoresTheClickedPixelOnce) {
  Window();
  Job()->set16(uisb::kNegCastAuto, 1);
  SetControl32BitValue(C(kNSSAutoCast), 1);
  ClickControl(C(kNSSPicker));
  Run();
  EXPECT_EQ(Window().IsUsingPicker(), 1);
  EXPECT_EQ(Job()->u16(uisb::kNegCastAuto), 0);
  EXPECT_EQ(GetControl32BitValue(C(kNSSAutoCast)), 0);
  Window().HandleNSSWinPickerClick(Point{81, 120}, 2);
  EXPECT_EQ(Job()->s32(uisb::kNegCastPoint), 60);
  EXPECT_EQ(Job()->s32(uisb::kNegCastPoint + 4), 40);
  EXPECT_EQ(Window().IsUsingPicker(), 0);
  EXPECT_EQ(GetControl32BitValue(C(kNSSPicker)), 0);
}

// The picker is a button whose icon tells its state: the dropper alone
// while off, on its light blue plate while on. The hidden one-shot button
// holds its own icon.
TEST_F(NegScanSettingsTest, ThePickerButtonShowsItsStateInItsIcon) {
  Window();
  EXPECT_EQ(tooltest::PickerFace(Window().window(), C(kNSSPicker)), "up");
  ClickControl(C(kNSSPicker));
  Run();
  EXPECT_EQ(Window().IsUsingPicker(), 1);
  EXPECT_EQ(tooltest::PickerFace(Window().window(), C(kNSSPicker)), "down");
  Save("negfilm_scan_settings_picker");
  ClickControl(C(kNSSPicker));
  Run();
  EXPECT_EQ(Window().IsUsingPicker(), 0);
  EXPECT_EQ(tooltest::PickerFace(Window().window(), C(kNSSPicker)), "up");
  ControlButtonContentInfo content{};
  ASSERT_EQ(GetControlData(C(kNSSOneShot), 0, kControlBevelButtonContentTag, sizeof content, &content, nullptr), noErr);
  EXPECT_EQ(content.contentType, kControlContentIconRef);
  EXPECT_TRUE(IsValidIconRef(static_cast<IconRef>(content.u.iconRef)));
}

TEST_F(NegScanSettingsTest, ClicksAreDroppedWhileAnotherDialogIsOpen) {
  Window();
  FakeDialogs::otherDialogOpen = true;
  ClickControl(C(kNSSNegCurve));
  Run();
  EXPECT_EQ(Job()->s16(uisb::kNegCurveOn), 1);
  FakeDialogs::otherDialogOpen = false;
  ClickControl(C(kNSSNegCurve));
  Run();
  EXPECT_EQ(Job()->s16(uisb::kNegCurveOn), 0);
}

TEST_F(NegScanSettingsTest, APlaceOffEveryScreenIsIgnored) {
  parameters_.setS16(uipb::kNegWindow, 1);
  parameters_.setS16(uipb::kNegWindow + 2, -5000);
  parameters_.setS16(uipb::kNegWindow + 4, -5000);
  Window();
  Rect content{};
  GetWindowBounds(Window().window(), kWindowContentRgn, &content);
  EXPECT_GT(content.left, -1000);
  parameters_.setS16(uipb::kNegWindow + 2, 40);
  parameters_.setS16(uipb::kNegWindow + 4, 60);
  Window().ShowUI();
  GetWindowBounds(Window().window(), kWindowContentRgn, &content);
  EXPECT_EQ(content.left, 40);
  EXPECT_EQ(content.top, 60);
}

TEST_F(NegScanSettingsTest, OtherMaterialsHideTheWindow) {
  Window();
  parameters_.setS16(uipb::kMaterial, kMaterialReflective);
  EXPECT_EQ(NegScanSettingsFollowMaterial(job_, &parameters_), noErr);
  EXPECT_FALSE(IsWindowVisible(Window().window()));
}

// The editor closing with OK without a saved table keeps the job's film and
// exposure; a saved table enumerated among the others keeps every job's film,
// and the job that takes it keeps its exposure (the table was stored
// without it) and the colour temperature the person set (not the one a
// saved table is catalogued with).
TEST_F(NegScanSettingsTest, AfterTheEditorJobsKeepTheirFilms) {
  constexpr UInt16 kKelvin = 8300;
  Job()->setS16(uisb::kNegFilmType, SInt16(IndexOf("UserNFP2.00N7")));
  SetJobText(uisb::kFilmBrand, "Orrin");
  SetJobText(uisb::kFilmType, "Pro");
  Job()->set16(uisb::kFilmSpeed, 200);
  Job()->setF64(uisb::kNegExposure, 1.5);
  Job()->set16(uisb::kColorTemperature, kKelvin);
  Window();
  ASSERT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP2.00N7"));
  // A user table whose name sorts before the job's film is saved: the
  // profiles are enumerated again and the job's index moves with its film.
  const SInt32 before = IndexOf("UserNFP2.00N7");
  const Film saved{"UserNFP0.00N7", "Orrin", "Studio", 800};
  ASSERT_TRUE(filmdata::WriteBytes(colourtest::ColourDataFolder(root_) + "/" + saved.file, FilmTable(saved)));
  EXPECT_EQ(Window().AfterSaveFilmTable(nullptr), kNegCatBrandUnknown);
  ASSERT_NE(IndexOf("UserNFP2.00N7"), before);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP2.00N7"));
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 1.5) << "nothing saved: the exposure stays";
  EXPECT_EQ(Selected(kNSSFilmType), "Pro");

  FILM_PROFILE_INFO record{};
  std::strcpy(record.filmName, "Orrin");
  std::strcpy(record.secondName, "Studio");
  record.filmValue = 800;
  EXPECT_EQ(Window().AfterSaveFilmTable(&record), 0);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP0.00N7"));
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 1.5);
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), kKelvin);
  EXPECT_EQ(Selected(kNSSFilmType), "Studio");
}

TEST(NegScanFrame, TheFrameIsTakenWithinThePreview) {
  const Rect bounds{20, 10, 220, 310};  // preview image at (10, 20), 300 x 200
  struct Case {
    LONGRECT frame;
    bool inside;
    LONGRECT out;
  } cases[] = {
      {{144000, 144000, 288000, 216000}, true, {90, 80, 190, 130}},        // 1 x 0.5 inch at 100 dpi
      {{0, 0, 1440000, 1440000}, true, {0, 0, 300, 200}},                  // larger than the preview
      {{-144000, -144000, 14400, 28800}, false, {}},                      // ends where it starts
      {{1440000, 0, 2880000, 144000}, false, {}},                          // right of it
  };
  for (const Case& c : cases) {
    LONGRECT out{};
    EXPECT_EQ(FrameInPreview(c.frame, 100, bounds, 300, 200, &out), c.inside) << c.frame.left;
    if (c.inside) {
      EXPECT_EQ(out.left, c.out.left);
      EXPECT_EQ(out.top, c.out.top);
      EXPECT_EQ(out.right, c.out.right);
      EXPECT_EQ(out.bottom, c.out.bottom);
    }
  }
}

}  // namespace


namespace {

// A preview of the simulated colour negative at 50 dpi whose image starts
// 30 pixels right of and 20 below the bed's corner; the job's frame is given
// on the bed.
class NegScanAutoExposureTest : public NegScanSettingsTest {
 protected:
  static constexpr UInt16 kDpi = 50;
  static constexpr SInt32 kWidth = 200, kHeight = 120;
  void SetUp() override {
    NegScanSettingsTest::SetUp();
    ASSERT_EQ(PRVMAllocatePreviewBuffers(SInt64(kWidth) * kHeight), 1);
    ASSERT_EQ(PRVMSetPreviewLayout(kWidth, kHeight, kDpi), 1);
    preview_.resolution = kDpi;
    preview_.depth = 8;
    preview_.material = kMaterialNegative;
    preview_.bounds = Rect{20, 30, SInt16(20 + kHeight), SInt16(30 + kWidth)};
    PRVMInitBasePreviewImage(&preview_);
    namespace sim = simscanner::originals;
    const sim::Film film(sim::FilmKind::ColourNegative);
    std::vector<UInt16> negative(std::size_t(kWidth) * kHeight * 3);
    const sim::Sampling s{30.0 / kDpi, 20.0 / kDpi, kDpi, kDpi, UInt32(kWidth), UInt32(kHeight)};
    ASSERT_TRUE(film.Render(s, sim::Strip{0, UInt32(kHeight), nullptr, nullptr, negative.data(), nullptr}));
    IMAGEBUF image{};
    ASSERT_EQ(PRVMLockPreviewBuffer(kPreviewImageBuffer, &image), 1);
    // Buffer pixels 20-120 by 20-80 hold a flat, thin negative, which asks
    // for another exposure than the rest.
    for (SInt32 y = 0; y < kHeight; ++y)
      for (SInt32 x = 0; x < kWidth * 3; ++x) {
        const bool thin = y >= 20 && y < 80 && x >= 60 && x < 360;
        const UInt16 level = negative[std::size_t(y) * kWidth * 3 + std::size_t(x)];
        reinterpret_cast<UInt8*>(image.planes[0])[SInt64(y) * image.rowBytes + x] =
            UInt8((thin ? 16384 + level / 16 : level) >> 8);
      }
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  }
  void TearDown() override {
    PRVMFreePreviewBuffers();
    NegScanSettingsTest::TearDown();
  }
  // The correction the film library finds on the preview's pixels x0-x1,
  // y0-y1 widened to 16 bits.
  SInt16 Expected(SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1) {
    IMAGEBUF image{};
    EXPECT_EQ(PRVMLockPreviewBuffer(kPreviewImageBuffer, &image), 1);
    std::vector<UInt16> wide;
    for (SInt32 y = y0; y < y1; ++y)
      for (SInt32 x = x0 * 3; x < x1 * 3; ++x)
        wide.push_back(UInt16(reinterpret_cast<UInt8*>(image.planes[0])[SInt64(y) * image.rowBytes + x] * 257));
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    IMAGEBUF region{};
    SetImageBuf(&region, 48, 1, (x1 - x0) * 6, x1 - x0, y1 - y0, wide.data(), nullptr, nullptr);
    unsigned char path[256] = {};
    NEGCFPM_GetFilmProfileInfo(Job()->s16(uisb::kNegFilmType), nullptr, nullptr, path, nullptr, nullptr);
    const intptr_t table = NEG_Start(reinterpret_cast<char*>(path), 16);
    const SInt16 answer = NEG_AutoExposure(reinterpret_cast<Handle>(table), &region);
    NEG_Finish(reinterpret_cast<Handle>(table));
    return answer;
  }
  void Frame(double left, double top, double right, double bottom) {
    Job()->setRect(uisb::kScanFrame, LONGRECT{SInt32(left * 144000), SInt32(top * 144000), SInt32(right * 144000),
                                              SInt32(bottom * 144000)});
  }
  PREVIEWIMAGE preview_{};
};

TEST_F(NegScanAutoExposureTest, TheFrameIsReadWhereItLiesInThePreview) {
  Window();
  Frame(1.0, 0.8, 3.0, 2.0);  // preview pixels 50-150 by 40-100, at 20-120 by 20-80 in the buffer
  const SInt16 want = Expected(20, 20, 120, 80);
  ASSERT_NE(want, Expected(50, 40, 150, 100)) << "the place matters";
  EXPECT_EQ(Window().DoAutoExposureCorection(Job()), 0);
  EXPECT_DOUBLE_EQ(Job()->f64(uisb::kNegExposure), want / 100.0);
  char shown[8];
  std::snprintf(shown, sizeof shown, "%1.1f", double(float(want / 100.0)));
  EXPECT_EQ(Field(), shown);
}

TEST_F(NegScanAutoExposureTest, AFrameBeyondThePreviewIsClippedToIt) {
  Window();
  Frame(2.0, 1.0, 9.0, 9.0);  // runs past the preview's right and bottom
  EXPECT_EQ(Window().DoAutoExposureCorection(Job()), 0);
  EXPECT_DOUBLE_EQ(Job()->f64(uisb::kNegExposure), Expected(70, 30, kWidth, kHeight) / 100.0);
}

TEST_F(NegScanAutoExposureTest, AFrameOutsideThePreviewOrAnotherJobChangesNothing) {
  Window();
  Job()->setF64(uisb::kNegExposure, 1.2);
  Frame(6.0, 0.0, 7.0, 1.0);
  EXPECT_EQ(Window().DoAutoExposureCorection(Job()), 0);
  EXPECT_EQ(Job()->f64(uisb::kNegExposure), 1.2);
  UISB other{};
  EXPECT_EQ(Window().DoAutoExposureCorection(&other), -1);
}

}  // namespace
