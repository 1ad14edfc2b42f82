// SPDX-License-Identifier: GPL-3.0-or-later
// Stored settings of the settings window: the preset and user settings
// files, the thirteen saved-settings popups (one per tool), the resolution
// popup and the three general menus (scan frame, scaling, output size).
//
// Both files are resource files of type 'swSF', creator 'zrQ5': the preset
// file in the maker's Application Support folder, the user file in the
// maker's preferences folder, each in the folder named by user-interface
// string 106. One resource per stored setting, named like its menu item:
// an instruction set ('smDR' to 'smIC', 'gmSF', 'gmSC', 'gmOP') or a 4-byte
// resolution ('imRS'). A popup's menu keeps a preset block and a user block
// where its placeholders stood (strings 22 and 23; at the end without
// them), its custom item (string 21), and its add and remove items two and
// three below the custom item (strings 37 and 38).
//
// The settings window owns the popups and the value update; the calls made
// into it go through SettingsMenuHooks and the window bodies. Holding
// Option while adding or removing works on the preset file.
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Controls.h>
#include <toolbox/Files.h>
#include <toolbox/Menus.h>

constexpr OSType kSettingsFileType = FourCC("swSF");
constexpr OSType kSettingsFileCreator = FourCC("zrQ5");
constexpr OSType kResolutionResType = FourCC("imRS");

// Saved-settings menu indexes 1 to 13 (14: the film type, which stores
// nothing), the resolution popup's image-size index and the general menus.
enum : SInt16 {
  kSMDensityRange = 1,
  kSMWhiteBlackPoints = 2,
  kSMToneCurve = 3,
  kSMBrightnessContrast = 4,
  kSMColorCorrection = 5,
  kSMFilter = 6,
  kSMDescreen = 7,
  kSMLCHWhiteBlackPoints = 8,
  kSMLCHGradation = 9,
  kSMLCHColorCast = 10,
  kSMLCHSaturation = 11,
  kSMSelectiveColor = 12,
  kSMImageCategory = 13,
  kSMFilmType = 14,
  kSMCount = 13,
  kImageSizeResolution = 102,
  kGMScanFrame = 1001,
  kGMScaling = 1002,
  kGMOutput = 1003,
};

// The record hung on each saved-settings popup (and the resolution popup)
// as its reference value; item numbers are 1-based.
struct SettingsMenuInfo {
  OSType resourceType;
  SInt16 presetItem;
  SInt16 presetCount;
  SInt16 userItem;
  SInt16 userCount;
  SInt16 customItem;          // 0: none
  SInt16 menuIndex;           // 1 to 13; 0 for the resolution popup
  SInt16 allowedImageTypes;
  SInt16 preToolWindowItem;   // 0: none
};

// The record of a general menu.
struct GeneralMenuInfo {
  OSType resourceType;
  SInt16 presetItem;
  SInt16 presetCount;
  SInt16 userItem;
  SInt16 userCount;
  SInt16 customItem;
  SInt16 addItem;
  SInt16 removeItem;
  SInt16 menuIndex;           // 1001 to 1003
  SInt16 reserved[2];
  SInt32 scalingPercent;      // hands a whole-number scaling to the value update
};

// What the stored settings ask of the settings window. Null entries: no
// window (no popup, no tool window, nothing redrawn).
struct SettingsMenuHooks {
  // The popup of a menu index 1 to 13 (3: the classic tone-curve popup),
  // kLCHToneCurvePopup, 102 or 1001 to 1003; null when none. Index 3 stands
  // for the popup of the tool mode shown (parameter block byte 1082).
  ControlRef (*popup)(SInt16 which);
  // True once the window's controls exist (its root control).
  Boolean (*windowReady)();
  // Opens the tool window of a menu index.
  void (*openToolWindow)(SInt16 index);
  // The automatic flags derived from the popups; the check box giving way
  // to a popup's manual choice (answers whether it had to).
  void (*setAutoFlagByMenus)(SInt16 which);
  Boolean (*uncheckAutoCorrection)(ControlRef popup);
  // The image category tested again after a tool changed.
  void (*resetImageCategory)(Handle job);
  // Selects image filter `index` for the job (0: none); kFilterDialogCancelled
  // (FilterUI.h) when the person cancelled the filter's dialog.
  SInt16 (*selectFilter)(Handle job, SInt16 index);
  // The open tool's index (bit 0x8000: its popup was marked custom).
  SInt16* openToolMenuIndex;
  // Editing several jobs at once: back up the edited job, copy the named
  // controls to the other jobs.
  void (*backupJob)();
  void (*copyChanges)(UInt32 swFlags, UInt32 aicFlags);
};
constexpr SInt16 kLCHToneCurvePopup = 15;
SettingsMenuHooks& GetSettingsMenuHooks();
void ResetSettingsMenuHooks();

// ---- Files and tables (settings menus) --------------------------------------
// Fills the file reference and status of the preset file and/or the user
// file (null: not wanted); with create a missing file is made. The status
// of the last file handled.
OSErr SWGetSettingsMenuFSSpecs(FSSpec* presetSpec, OSErr* presetErr, FSSpec* userSpec, OSErr* userErr,
                               Boolean create);
SInt16 getAllowedImageTypes(SInt16 imageType, SInt16 menuIndex);
// The load filter: an instruction set whose blocks lie inside the resource
// and whose image-type masks, ANDed into 0x31E, meet `allowed`.
Boolean checkSettingsMenuItemLoad(Handle resource, long allowed);
OSType SWSMSMIndexToResourceType(SInt16 index);
SInt16 SWSMSMIndexToNameField(SInt16 index);  // UISB byte; 0 outside 1-13
ControlRef SWSMSMIndexToMenuControl(SInt16 index);
// Field groups of index 4 follow the current job's image type (0: 0x1004).
SInt32 SWSMSMIndexToUISBFlags(SInt16 index);
UInt32 SWSMSMIndexToSWControlFlags(SInt16 index);
SInt16 SWSMSMUISBFlagsToFirstIndex(SInt32 groups, SInt32* rest);
UInt32 SWSMSMUISBFlagsToSWControlFlags(SInt32 groups);
MenuRef GetMenuFromControl(ControlRef control);
SInt16 SWFindPresetItem(MenuRef menu);
SInt16 SWFindUserItem(MenuRef menu);
SInt16 SWFindCustomItem(MenuRef menu);
SInt16 SWFindAddItem(MenuRef menu);
SInt16 SWFindRemoveItem(MenuRef menu);
// The name dialog's check on a menu (the parameter).
SInt16 CheckNameWithMenu(unsigned char* name, long menu, SInt16 makeUnique);
Boolean CheckValueWithMenu(SInt32 value, MenuRef menu);
void ResolutionToText(unsigned char* text, SInt32 resolution);
Boolean CheckForPresetKeys();

// ---- Loading ------------------------------------------------------------------
SInt16 SWInitAllSettingsMenus();
SInt16 SWInitSettingsMenu(SInt16 index);
SInt16 SWSMLoadSettingMenuItems(ControlRef control, SInt16 imageType);
// Kinds: 1 user items added, 2 removed, 3 presets added, 4 removed.
SInt16 SWUpdateSettingsMenuData(ControlRef control, SInt16 kind, SInt16 count);
SInt16 SWSMReloadAllSettingsMenus(SInt16 loaded);
SInt16 SWSMRestoreSettingsMenuFromResource(ControlRef control);
void SWSMDisposeSettingsMenuInfo(SInt16 index);
void SWTermAllSettingsMenus();

// ---- Applying and storing -----------------------------------------------------
void HandleSettingsMenuSwitch(Handle job, ControlRef control, SInt16 previous);
SInt16 SWSMAddNewSettingToMenu(Handle job, ControlRef control);
// Copy of the job with every field of the type's tool changed, so that the
// instruction writer stores exactly those fields. 0 for a null block or an
// unknown type, else 1.
SInt16 SWSetUpDefUISB(const UISB* job, UISB* copy, OSType resourceType);
SInt16 SWCopySettingsMenuItemToUISB(ControlRef control, const unsigned char* name, SInt16 item, UISB* uisb);
SInt16 SWClearSettingsMenuItemInUISB(ControlRef control, UISB* uisb);
SInt16 SWSMSetSettingsMenuCustomItem(ControlRef control);
SInt16 SWUISBStringToSettingsMenuItem(unsigned char* name, ControlRef control);
// The item a popup shows for the job's name field of that index.
SInt16 SWUISBToSettingsMenuItem(Handle job, SInt16 index);
SInt16 SWSMSavePreAIEValues(SInt16 first, SInt16 last);
SInt16 SWSMRestorePreAIEValues(SInt16 first, SInt16 last);
SInt16 SWSMClearPreAIEValues(SInt16 first, SInt16 last);
SInt16 SWSMResetOneMenuForDefaultValues(UISB* uisb, const UISB* defaults, SInt16 index);
SInt16 SWSMCheckAndSetOneMenuToCustom(UISB* uisb, const UISB* defaults, SInt16 index);
SInt16 SWSMResetForDefaultValues(UISB* uisb);
SInt16 SWSMCheckAndSetToCustom(UISB* uisb);

// ---- Remove-items dialog --------------------------------------------------------
// Lists items firstItem to lastItem of the menu in dialog 140; each row the
// user removes clears its bit (row n: bit 31 - (n-1) % 32 of word (n-1) / 32).
// The number of rows removed; 0 after Cancel or when the dialog cannot be made.
SInt16 SWRemoveCustomItemDialog(MenuRef menu, SInt16 firstItem, SInt16 lastItem, UInt32* keepBits);

// ---- Resolution popup -------------------------------------------------------------
SInt16 SWInitAllImageSizeMenus();
SInt16 SWIMAddNewValueToImageSizeMenu(Handle job, const UIPB* uipb, SInt16 index);
SInt16 SWIMAddOpticalResToResolutionMenu();
void SWTermAllImageSizeMenus();
ControlRef SWSMIMIndexToMenuControl(SInt16 index);

// ---- General menus --------------------------------------------------------------
SInt16 SWInitAllGeneralMenus();
SInt16 SWInitGeneralMenu(SInt16 index);
SInt16 SWUpdateGeneralMenuData(ControlRef control, SInt16 kind, SInt16 count);
ControlRef SWSMGMIndexToMenuControl(SInt16 index);
void SWTermAllGeneralMenus();
void HandleGeneralMenuSwitch(Handle job, ControlRef control, SInt16 item);
SInt16 SWSMAddNewSettingToGeneralMenu(Handle job, ControlRef control);
SInt16 SWSMSetUpGMDefUISB(const UISB* job, UISB* copy, OSType resourceType);
SInt32 SWSMGMHandleScanFrameMenuChange(Handle job, const UISB* stored);
SInt32 SWSMGMHandleScalingMenuChange(Handle job, const UISB* stored);
SInt32 SWSMGMHandleOutputMenuChange(Handle job, const UISB* stored);

// Puts the stored settings' entries into the window manager's body table.
void InstallSettingsMenuBodies();
