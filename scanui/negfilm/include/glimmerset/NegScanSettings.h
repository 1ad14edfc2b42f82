// SPDX-License-Identifier: GPL-3.0-or-later
// The negative scan settings window: while the material is negative film,
// the current job's film (brand, film type, ISO), exposure correction
// (automatic, typed or on a slider), colour temperature, colour cast
// (automatic or picked in the preview) and negative gradation, with named
// presets (NegScanPresets.h) and a reset. Every change is written into the
// job at once; most re-run the preview (message 178 to the settings window).
//
// The window and its sixteen controls come from dialog resource 16700 in
// the bundle's "NegScanSetting" resource file; each control carries the
// control ID ('NSST', n) and, but the exposure field, command n.
#pragma once

#include <glimmerset/FilmMenus.h>
#include <glimmerset/FrameworkIcons.h>
#include <glimmerset/HelpManager.h>
#include <glimmerset/NegFilmCatalogue.h>
#include <glimmerset/NegScanPresets.h>
#include <glimmerset/NegScanSettingsDialogs.h>

#include <pixelmill/FilmTables.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>

#include <functional>
#include <memory>
#include <vector>

constexpr SInt16 kNegScanSettingsDialogID = 16700;
constexpr OSType kNegScanControlSignature = FourCC("NSST");

enum : SInt16 {
  kNSSPreset = 1,
  kNSSBrand = 2,
  kNSSFilmType = 3,
  kNSSISO = 4,
  kNSSFilmTable = 5,
  kNSSAutoExposure = 6,
  kNSSExposureField = 7,
  kNSSExposureSlider = 8,
  kNSSColorTempLabel = 9,
  kNSSColorTempSlider = 10,
  kNSSOneShot = 11,
  kNSSAutoCast = 12,
  kNSSNegCurve = 13,
  kNSSPicker = 14,
  kNSSHelp = 15,
  kNSSReset = 16,
  kNSSControlCount = 16,
};

// The film table every reset goes back to.
constexpr char kNSSResetFilmTable[] = "negfilm001.00n7";
// The alert's texts when a job's film table is no longer there (STR# of
// the window's resource file); the job then takes the reset film. It comes
// once, when the window is first made.
constexpr SInt16 kFilmGoneStrings = 16732;
// The settings window's dialogs, installed by the settings window.
void SetNegScanSettingsDialogs(const NegScanSettingsDialogs* dialogs);

// Where the window first opens, while it has no place of its own: the
// window manager moves it there, among its own windows, before it shows;
// null leaves it where it is.
void SetNegScanSettingsPlacer(void (*place)(WindowRef window));

// Hands `measure` an unseen copy of the window, for a layout that leaves
// room for it before it is made, and disposes of the copy; false when none
// can be made.
bool MeasureNegScanSettings(const std::function<void(WindowRef)>& measure);

class CWMNegScanSettings {
 public:
  // Takes the catalogue over; a negative film index of the job becomes 0.
  CWMNegScanSettings(Handle job, NEGCPF_XML_Rep* catalogue);
  ~CWMNegScanSettings();
  CWMNegScanSettings(const CWMNegScanSettings&) = delete;
  CWMNegScanSettings& operator=(const CWMNegScanSettings&) = delete;

  // Builds the window: 0, or the error of its resource or window.
  OSStatus Init(UIPB* parameters);
  OSStatus ShowUI();
  OSStatus HideUI();
  void SelectWindowAndBringToFront();
  // -1 for a null handle.
  SInt32 ChangeUisb(Handle job);

  // The picker: a click in the preview window (window coordinates, the
  // preview's zoom) stores the pixel as the job's colour-cast point.
  void HandleNSSWinPickerClick(Point where, SInt16 zoom);
  // The picker on or off: its button's value and icon (the dropper alone
  // while off, on its plate while on).
  void SetPickerStatus(SInt32 on);
  SInt32 IsUsingPicker() const { return picker_; }
  void Set_ColorCast_OneShotBtn_Picker_ColorTempFromUisb();
  // -1 when block is not this window's job, else 0.
  SInt32 DoAutoExposureCorection(UISB* block);
  OSStatus SetExposureCorrection(double stops);
  void setProfileColorTemp(SInt16 source);
  // The film-table editor's hooks: the saved film taken over (jobs keep
  // their films by file name across the profile table's new enumeration),
  // or the automatic colour cast put back.
  SInt32 AfterSaveFilmTable(const FILM_PROFILE_INFO* saved);
  UInt16 AfterCancelFilmTable();
  static bool CheckWindowLoc(SInt16 left, SInt16 top);

  // Presets.
  SInt32 AddPreset(const char* name);
  SInt32 RemovePreset();
  OSStatus RefreshPresetMenu(const char* name);
  OSStatus SavePreset();
  OSStatus LoadPreset();
  SInt32 Preset2UISB(SInt16 position);
  SInt32 UISB2NSSW();
  SInt32 NSSW2UISB(SInt16 post);

  // The film pop-ups (also for the save dialog of the film-table editor).
  SInt32 setCurrentProfile(SInt32 index);
  SInt32 GetProfileIndexForCurrentFilmSelection() const;

  OSStatus HandleCommandProcess(UInt32 command);
  WindowRef window() const { return window_; }
  ControlRef control(SInt16 id) const { return id >= 1 && id <= kNSSControlCount ? controls_[id] : nullptr; }
  const NEGCPF_XML_Rep& catalogue() const { return *catalogue_; }
  const std::vector<NSSPreset>& presets() const { return presets_; }
  Handle job() const { return job_; }

 private:
  static OSStatus NSSEventHandler(EventHandlerCallRef call, EventRef event, void* data);
  UISB* Job() const;
  void rememberPlace();
  FilmPopups popups() const;
  SInt16 customItem() const { return SInt16(presets_.size() + 2); }
  void toCustom();
  // An edit: the job takes what the window shows, every other selected job
  // its film, and the preview runs again.
  void apply();
  void giveFilmToSelection();
  void post();
  void commitExposureField();
  void presetCommand();
  void addPresetCommand();
  void oneShotColorCast();
  void openFilmTableEditor();
  void reset();
  static ControlKeyFilterResult KeyFilterProc(ControlRef field, SInt16* keyCode, SInt16* charCode,
                                              EventModifiers* modifiers);

  DialogRef dialog_ = nullptr;
  WindowRef window_ = nullptr;
  MenuRef menus_[4] = {};  // the pop-ups' menus, owned
  ControlRef controls_[kNSSControlCount + 1] = {};
  UInt16 savedAutoCast_ = 0;
  Handle job_ = nullptr;
  std::unique_ptr<NEGCPF_XML_Rep> catalogue_;
  SInt32 picker_ = 0;
  // The exposure field holds text typed since its value was last shown.
  bool exposureTyped_ = false;
  std::vector<NSSPreset> presets_;
  EventHandlerRef handler_ = nullptr;
  UIPB* parameters_ = nullptr;  // where the window's place is remembered
  IconRef icons_[3] = {};         // the picker's off and on icons, the one-shot button's
};

// The one window, null until the material is first negative film.
extern CWMNegScanSettings* gNegScanSettingWindow;
// The help of the window and of the film-table editor and its save dialog,
// one for the whole run.
extern QKvsaHelpMgr gFilmTableHelpMgr;

// What the window manager does when the material or the current job
// changes: with negative film, the window (built on first use with a
// catalogue of every profile) shown for the job; otherwise hidden. 0, or
// the error of building it.
OSStatus NegScanSettingsFollowMaterial(Handle job, UIPB* parameters);
// Pure arithmetic of the automatic exposure: the job's frame (1/144000 inch)
// at the preview's resolution, relative to the preview image's bounds and
// clipped to its width and height: false when nothing of it lies inside.
bool FrameInPreview(const LONGRECT& frame, UInt16 resolution, const Rect& previewBounds, SInt32 width,
                    SInt32 height, LONGRECT* out);
