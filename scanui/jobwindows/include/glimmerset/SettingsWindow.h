// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window: its set-up, the value update after an edit, the
// text and colour of its controls, and the layout calls set-up uses. The
// record is gSettingWindow (the window manager's WindowRecords.h); the
// control flags are in SettingFlags.h, editing several jobs in MultiEdit.h.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/Files.h>
#include <toolbox/IconServices.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>

struct UISB;
struct CMSProfilesDesc;

// ---- Set-up ------------------------------------------------------------------
// Builds every control of the window from its control resources, sets the
// first values and gives the keyboard focus to the resolution field.
// Requires gSettingWindow allocated cleared with its window.
void InitSettingWindow();
// Releases the popups' menu records and unhooks the stored settings; the
// window itself stays.
void TermSettingWindow();
// The window's activate handler: activation makes its port current and gives
// the keys to the remembered text field; deactivation takes the keyboard
// focus from that field and leaves the caller's port current.
void SettingWinActivateHandler(WindowRef window, Boolean active);

// ---- Value update ----------------------------------------------------------------
// Loads the frame engine with the current job, hands it the edited value,
// writes what it recomputed into the fields, marks rejected values red,
// redraws exactly the controls that changed, tells the other windows and,
// with several jobs edited at once, copies the change to the others.
// jobChanges: 0x1 image type, 0x40 frame, 0x2000 resolution unit, 0x4000
// locks, 0x200000 rotation, -1 everything; unitChange bit 0x1: the
// measurement unit changed; editedControl: the SW flag of the control the
// user changed (with kSWCommit: commit that field's typed value);
// changeKind 0x2000: the negative film type changed.
void UpdateSettingValue(long jobChanges, long unitChange, long editedControl, long changeKind);
// When changed holds feFlag the engine did not take the value as given: the
// field's SW flag joins badValueFlags (with kSWBadAtSpecialLimit at the
// engine's special limit) and it is redrawn; 1. Otherwise a field that was
// bad is redrawn and cleared; 0.
SInt16 CheckForBadTextValue(UInt32 changed, UInt32 feFlag, UInt32 swFlag);

// Tick of the last keystroke of a pending text edit (-1 none) lives with
// the text fields (SettingTextFields.h); this is 1 after a keystroke's
// update and -1 after a commit.
extern SInt16 gTEAreaUpdate;
extern RGBColor gBadValueColor;
extern RGBColor gGoodValueColor;

// ---- Text and colour of one control ------------------------------------------
// (WMSWGetControlEditText and WMSWSetControlEditSelection are the text
// fields' own, SettingTextFields.h.)
SInt16 WMSWSetControlEditText(ControlRef control, const char* text, SInt16 length);
// A static text's text, at most max bytes (out holds max + 1); its full length.
SInt16 WMSWGetControlStatText(ControlRef control, char* out, SInt16 max);
SInt16 WMSWSetControlStatText(ControlRef control, const char* text, SInt16 length);
// The control's font and size, from its style where set, else the port's.
void WMSWGetFontForControl(ControlRef control, SInt16* font, SInt16* size);
// The settings window's font at size 11 with the given text and/or back
// colour; nothing when both are null.
void WMSWSetControlColor(ControlRef control, const RGBColor* foreground, const RGBColor* background);
// Swap a size's edit field and its static twin (text cut to 15 characters);
// current is the record's slot for that size.
void WMSWEditToStatTextControl(ControlRef* current, ControlRef edit, ControlRef statText);
void WMSWStatToEditTextControl(ControlRef* current, ControlRef statText, ControlRef edit);
// Has the labels left of the output width and height fields redrawn.
void WMSWInvalidateOutputWidthHeightLabels();

// ---- Web-style controls ----------------------------------------------------------
// The hover pass of the idle handler: the text menus and tool buttons under
// the mouse blue and underlined, the others plain (grey while inactive);
// only a change of colour is drawn. 1.
SInt16 WMSWHandleWebStyleControlIdle();
// One control's look (justification -1 flush right without the argument);
// a menu (withTriangle) gets its small downward triangle. 1.
SInt16 WMSWDrawWebStyleControl(ControlRef control, SInt16 hovered, SInt16 withTriangle, SInt16 justification);
SInt16 WMSWDrawWebStyleControl(ControlRef control, SInt16 hovered, SInt16 withTriangle);
// A small triangle in the pen colour: direction 1 right, else down.
void drawSmallTriangle(SInt16 h, SInt16 v, SInt16 direction);
// A click on a preset text menu pops its menu up at the control and hands
// a chosen item to the general menus; 0 for an inactive control, else 1.
SInt16 WMSWHandleWebStyleControlClick(UISB** job, ControlRef control);

// ---- Layout ------------------------------------------------------------------------
// Moves a control down by offset (the two font sizes are equal here, so
// nothing is scaled).
void AdjustSettingWindowControl(ControlRef control, SInt16 offset, SInt16 fontSize, SInt16 designSize);
// Re-centres a one-line text control vertically for the given text height.
void AdjustSettingWindowTextControl(ControlRef control, SInt16 textHeight);
// The label rectangle left of a field's (outset) bounds; with label width 0 it
// runs from the current port's left margin.
void AdjustSettingWindowTextBox(Rect* rect, SInt16 lineHeight, SInt16 labelWidth);

// ---- Drawing and clicks -------------------------------------------------------------
// Brings every visible control in line with the current job and the
// multi-edit marks; changes no job setting.
void DrawSettingWindow();
extern RGBColor gDisableTextColor;  // text of the window while it is inactive
// One click (local point): edit fields take the focus, the lock buttons,
// the restore check box, the expand button and the stored-settings popups
// act on the current job.
void HandleSettingsWindowClick(EventRecord* event, Point local);
// The handlers the click dispatch hands its controls to (settings: the
// current job's settings handle).
void HandleSWJobSwitch(Point local);
void HandleImageTypeChanged(Handle settings, ControlRef control);
void HandleResMenuSwitch(Handle settings, ControlRef control);
void HandleResUnitChanged(Handle settings, ControlRef control);
void HandleRulerUnitChanged(Handle settings, ControlRef control);
void HandleResetButtonClick(Handle settings);
void HandleTextBoxClick(EventRecord* event, ControlRef control);
// The I-beam over an edit field that takes typing, else the arrow.
void UpdateCurSorSW();
// Another window changed a job's image type to an image-type menu item:
// the job takes it (the popup and the window follow when it is the current
// job); 0 when the indexed-colour set-up was cancelled.
SInt16 SWApplyImageType(long job, SInt16 item);
// The measurement unit changed elsewhere: the window shows it.
void SWSetRulerUnit(SInt16 unit);
// The three lock buttons from a job's lock flags (2 where they differ among
// the jobs edited together); the proportion lock inactive while a size is.
void SWFrameStateControlsFromUISB(SInt16 locks);
// The job popup rebuilt from the job database: the current job's
// identifier, 0 without popup, menu or jobs.
SInt16 FillInSWJobMenu();
// Swaps the texts of job items a and b (the selection follows): 1 when both
// are items of the popup, else 0.
SInt16 SwitchSWJobMenuItems(SInt16 a, SInt16 b);
// Points the stored settings' hooks at the window's popups.
void InstallSettingWindowMenuHooks();

// ---- Control states ------------------------------------------------------------------
// Which controls can be used: state 0 idle, 1 the overview runs (no tool
// can be used), 2 a prescan runs (the size controls wait while it works on
// the current job or on jobs edited together); mode 1 a change of that
// state (only the popups' custom items follow), 2 a refresh. Follows the
// job's image type, the tool mode, the material and the scanner; changes
// no job setting. 1, or 0 before the window's controls exist.
SInt16 WMSWHiliteControls(SInt16 state, SInt16 mode);
// Fonts, colours and justification of the controls, once at set-up.
void WMSWSetUpControlFlags();

// ---- Automatic correction ------------------------------------------------------------
// All on the current job; without one the switch reads 0 and the rest do
// nothing.
SInt16 IsAutoCorrectionSetInUISB();
void SetAutoCorrectionInUISB(SInt16 on);
// The automatic tools of the tool mode on their automatic presets, the
// filter on its default, the restore values cleared, the automatic
// functions asked to run again: 0, or -1 for negative film.
SInt16 DoCorrectionSettings(long);
// The automatic tools' popups on their custom items, their bits cleared.
void ClrCorrectionSettings();
void HandleAutoCorrChkControlClick();
void HandleOneShutCorrControlClick();
// The restore check box active for colour jobs: 1, or 0 when deactivated.
SInt16 ActiveACRChkBox();
// The correction check box, one-shot button and restore box from the job,
// the material and the jobs edited together.
void SetAutoCorrChkBoxUIByUIPB_UISB();
// Whether a hand change of the control ends automatic correction (1), and
// the check box unchecked when it does.
SInt16 IsNeedUncheckAutoCorChkBoxByController(ControlRef control);
void UncheckAutoCorrectionChkBoxUIByController(ControlRef control);
// The automatic bits of the tools in toolFlags (reset groups) cleared; post
// nonzero also has the automatic functions run again.
void SetAutoFlagBy_UISBresetFlag(long toolFlags, long post);
// Each automatic tool's bit from the item its popup shows: 1 when a tool is
// no longer automatic (automatic correction is then off).
SInt16 SetAutoFlagByMenus(long post);

// ---- Tool window -------------------------------------------------------------------------
// The open tool dialog (null while none).
extern DialogRef gAIEDialogPtr;
// Tool 1 to 6 and 8 to 12 open the tool window on the job; 7 the custom
// descreen dialog; any other number nothing.
void HandleAIEButtonClick(UISB** job, SInt16 tool);
// The tool window closed (bit 0x4: OK; 0: it could not open, as Cancel):
// OK keeps the job's settings and marks the popups, Cancel puts the popups
// back.
void HandleAIETermination(SInt16 result);
void HandleFilmTableTermination(SInt16);
// The descreen dialog's Add button: the job's ruling stored as a new item
// of the descreen popup; the item, or 0 when none was added.
SInt16 AddDescreenToMenu(UISB* job);

// ---- Film type and filters ----------------------------------------------------------------
// Filter popup item n is image filter n - 1 (item 1: no filter).
SInt16 swMenuItemToFilterIndex(SInt16 item);
SInt16 swFilterIndexToMenuItem(SInt16 index);
SInt16 SWUISBToFilterItem(const UISB* job);
// The job's film profile plus 1, or -1 when that is not above 0.
SInt16 SWUISBToFilmTypeItem(const UISB* job);
// Negative film: the film-type popup rebuilt (the job's film, a separator,
// choose a film, edit the favourites, then the favourites) and the profile
// controls off; other materials: the profile controls on.
void SWSMRebuildFilmTypeMenu();
// Negative film: the popup rebuilt when it names another film than the
// current job's (the negative scan settings window gave the job its film).
void SWSMShowJobsFilm();
// A choice in the film-type popup (previousItem: its value before).
void HandleFilmTypeMenu(ControlRef control, SInt16 previousItem);
// Runs 'fsel' (choose a film: every selected job takes it), 'acsv' (edit
// the favourites) or 'scsv' (the favourite chosen in control).
void HandleNegFilmTypeSelection(UInt32 command, ControlRef control, SInt32 previousItem);
// Gives the negative scan settings window its preset dialogs (the name
// dialog and the remove dialog of the settings menus); its clicks wait
// while the tool dialog or the film-table editor is open.
void SWInstallNegScanSettingsDialogs();
// The favourites file in the user's work folder (moved there from the
// maker's preferences folder where an earlier version left it), made empty
// when missing; the last file-system result.
OSErr getNegProfileFavoritesSettingsFSRef(FSRef* out);

// ---- Profile, rotation, dust removal, icons -------------------------------------------------
// Inserts an item after afterItem showing name as it is.
void NoParseInsMenuItem(MenuRef menu, const unsigned char* name, SInt16 afterItem);
// 1 when item lies past the list's profiles and the window holds the job's
// own profile as the popup's first item.
SInt16 CustomProfileExists(SInt16 item, CMSProfilesDesc** list);
// The profile popup: the scanner's profiles, then its two fixed items. 1,
// or 0 without its menu.
SInt16 SWBuildScannerProfileMenu();
// The popup item of the job's profile; a profile the list lacks becomes the
// popup's first item.
SInt16 SWUISBToScannerProfileItem(Handle settings);
void HandleScannerProfileMenu(Handle settings, ControlRef control, SInt16 before);
void HandleScannerProfileButton(Handle settings, SInt16 item);
// Rotation menu items 1 to 4 are 0, 90, 180 and 270 degrees, 5 to 8 the
// same mirrored. *item is left for other angles; returns it.
SInt16 WMSWUISBToRotateMenu(const UISB* job, SInt16* item);
void WMSWRotateMenuToUISB(UISB* job, SInt16 item);
// With create 1 the rotation button is made; in every case it shows value.
ControlRef WMSWSetupRotateMenuButton(ControlRef button, SInt16 value, SInt16 create);
void HandleRotationButtonClick(Handle settings);
// The rotation chooser below the rotation button: the item hit (9 for
// Escape or a click outside), 0 when it cannot be shown.
SInt16 SWRotateMenuDialog(SInt16 item);
Boolean rotateMenuDialogFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
void HandleDICEControlClick(Handle settings);
// The installed image filters inserted after the filter popup's first item.
SInt16 SWBuildFilterMenu(ControlRef control);
// The image category after a tool changed by hand: default or custom.
SInt16 SWResetImageCatForAICChanges(UISB* settings);
SInt16 WMSWInitIcons();
SInt16 WMSWTermIcons();
// A lock button (made from control id when null) with the face of state
// (0 unlocked, 1 locked, 2 mixed); iconSlot keeps the face's reference.
ControlRef WMSWSetupFrameLockButton(ControlRef control, SInt16 id, SInt16 state, IconRef* iconSlot);

// ---- Window bodies -----------------------------------------------------------------
// Puts the settings window's set-up, value update, redraw request, multi-edit
// recomputation and output-label refresh into the window manager's body
// table (WindowBodies.h); the interface's set-up calls it.
void InstallSettingWindowBodies();
