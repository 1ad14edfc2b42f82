// The settings window: its set-up, the value update after an edit, the
// text and colour of its controls, and the layout calls set-up uses. The
// record is gSettingWindow (the window manager's WindowRecords.h); the
// control flags are in SettingFlags.h, editing several jobs in MultiEdit.h.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

struct UISB;

// ---- Set-up ------------------------------------------------------------------
// Builds every control of the window from its control resources, sets the
// first values and gives the keyboard focus to the resolution field.
// Requires gSettingWindow allocated cleared with its window.
void InitSettingWindow();
// Releases the popups' menu records and unhooks the stored settings; the
// window itself stays.
void TermSettingWindow();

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
// The label rectangle left of a field's (outset) bounds.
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

// ---- Window bodies -----------------------------------------------------------------
// Puts the settings window's set-up, value update, redraw request, multi-edit
// recomputation and output-label refresh into the window manager's body
// table (WindowBodies.h); the interface's set-up calls it.
void InstallSettingWindowBodies();
