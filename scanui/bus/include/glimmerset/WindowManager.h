// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager: the four main windows of the scanning interface
// (preview 'WIND' 128, settings 129, information 130, scan job 131), their
// set-up, placement, show and tear-down; the routing of every platform
// event to the window it belongs to; the idle work on a 0.05-second timer;
// the loop flag word that ends the acquisition's event loop; and the
// window utilities (screens, window kinds, window colours, value limits).
#pragma once

#include <servicore/JobDatabase.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct UIPB;

// The loop flag word: bits are only set while the windows are up.
enum : SInt16 {
  kWMLeaveLoop = 0x0001,
  kWMScanJobs = 0x0010,    // always with kWMLeaveLoop
  kWMCAPIEnd2 = 0x0020,    // the command API's second end path
  kWMCAPIEnd3 = 0x0040,    // the command API's third end path
};
extern SInt16 gDone;
// 0 off; any other value arms a test scan, which ends the loop with the
// scan flag on the first idle tick more than 300 ticks after set-up, once.
extern UInt32 gTestScanMode;
// 1 while the application is active.
extern SInt16 gHaveFocus;
// A film-type selection waiting (1): an overview or a prescan chain has
// ended. The next idle tick with the focus clears it and fires the
// film-type selection timer at once, whose procedure asks the settings
// window to offer the choice (it does when the current job has no film
// type and the material is negative film).
extern SInt16 gFilmTypeSelectPopup;
extern EventLoopTimerRef gFilmTypeSelectTimerRef;
void wmPopupFilmTypeSelectDialog(EventLoopTimerRef timer, void* unused);

enum : SInt16 { kWMWindowPreview = 128, kWMWindowSettings = 129, kWMWindowInfo = 130, kWMWindowScanJob = 131 };

enum : OSErr {
  kWMSystemTooOldErr = -3,
  kWMNoMemoryErr = -6,
  kWMCalibrationStartedErr = -6300,
};

// ---- Set-up, show, tear-down -----------------------------------------------
SInt16 WM_Init();
void WM_Term();
// Creates and places the four windows (stored positions, else the default
// layout) and runs their bodies' set-up. 0; kWMSystemTooOldErr;
// kWMNoMemoryErr; resNotFound (a window resource that yields no window);
// kWMCalibrationStartedErr. On any failure nothing of the set-up is left: no
// window, record, port or timer.
SInt16 WM_SetupUI(SInt16 mode, void* hostData, Handle formats, long unused);
SInt16 WM_ShowUI();
void WM_UnSetupUI();
// Ends the preview's runs (an overview, a prescan) before the windows go:
// each is stopped, a wait of its scanner's (a busy one) ended, and their
// threads run until they have ended. A thread left waiting would go on in
// windows, buffers and code that are gone. A run that has not ended three
// minutes after the stop (longer than any wait it can be in then) is
// waited for no longer, said so on standard error.
void WM_EndPreviewRuns();
void RememberWindowPosition();
void DisposeAllGlobals();
// The window from its resource (null after reporting the failure).
WindowRef SetUpWindow(SInt16 windowID);
void DisposeT2WindowReference(WindowRef window);
void InitUIForScanner();
// The frame engine set up for the current scanner: the engine's material,
// then its scan-frame limits, resolution range and optical resolution as
// far as it offers them.
void T3_InitUIFEForScanner(UIPB* uipb);
void TermUIForScanner();
Boolean IsFrontProcess();
WindowRef FindHostStandardWindow();
SInt16 WMDeleteQkeyConflictMenu();

// ---- Event routing ---------------------------------------------------------
SInt16 WM_SetupEventHandler();
// Removes the timer and the handlers WM_SetupEventHandler installed.
void WM_RemoveEventHandlers();
OSStatus WMEventHandler(EventHandlerCallRef call, EventRef event, void* window);
OSStatus DoAppCommandProcess(EventHandlerCallRef call, EventRef event, void* unused);
SInt16 WM_ProcessEvent(EventRecord* event);
// The event procedure handed to the tool dialog and the film-table editor:
// what they pass on while they are up reaches the windows (an update event
// redraws its window).
void DoEvent(EventRecord* event);
void WM_IdleEventProcess(EventLoopTimerRef timer, void* unused);
void HandleIdle();
SInt16 HandleMouseDown(EventRecord* event);
void HandleGoAway(WindowRef window, EventRecord* event);
void DoGrowWindow(EventRecord* event);
void DoContentClick(WindowRef window, EventRecord* event);
void HandleKeyDown(EventRecord* event);
void HandleUpdateEvent(EventRecord* event);

// ---- Geometry, kinds, colours, limits ----------------------------------------
// kind 1 the main display, 2 the largest, 4 the current device; others
// leave out unchanged. 1.
SInt16 WMUTGetMonitorSize(SInt16 kind, Rect* out);
// The 1-based position of the display holding the port's top-left corner
// (its area in out), 0 when none.
SInt16 WMUTGetPortMonitorSize(GrafPtr port, Rect* out);
// 1 with out = the window rectangle moved onto its display; 0 for null
// arguments, no display, or a window larger than the display.
SInt16 WMUTGetNearestPositionScreenRect(GrafPtr port, const Rect* window, Rect* out);
SInt16 WMUTResizeWindow(WindowRef window, SInt16 width, SInt16 height);
// Keeps r inside bounds: keepSize moves the rectangle, else clips it.
void CheckRectBoundary(Rect* r, const Rect& bounds, SInt16 keepSize = 1);
SInt16 T3WM_AreMainWindowsActive();
Boolean IsT2Window(WindowRef window);
Boolean IsT2Floating(WindowRef window);
// 1 with the colour of part from 'wctb' resourceId; 0 when either is missing.
SInt16 GetWindowColor(RGBColor* out, SInt16 resourceId, SInt16 part);
// The materials the scanner offers: bit 1 << material.
SInt16 GetScannerAttached();
void AdjustShadowValue(UInt16* shadow, UInt16* highlight);
void AdjustHighlightValue(UInt16* shadow, UInt16* highlight);
void SetShadowValues(const UInt16* v0, const UInt16* v1, const UInt16* v2, const UInt16* v3, const UInt16* v4,
                     UInt16* shadows, UInt16* highlights);
void SetHighlightValues(const UInt16* v0, const UInt16* v1, const UInt16* v2, const UInt16* v3, const UInt16* v4,
                        UInt16* shadows, UInt16* highlights);
