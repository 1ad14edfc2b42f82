// SPDX-License-Identifier: GPL-3.0-or-later
// Calls from the window manager's input and filter code into the message
// bus, the window manager's event processing and the preview's display
// update and geometry. Each entry is named after the call it stands for; an entry
// left null is skipped (the call then does nothing and answers 0). Tests
// install recording fakes; ResetWindowLinks puts back the built-in table,
// which holds the bus and what the window manager installs when the
// framework loads: its event processing, the command API's answers and the
// negative-film colour picker. The preview window's set-up installs the
// preview's entries.
#pragma once

#include <servicore/JobDatabase.h>

#include <pixelmill/LongRectType.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct EventRecord;
struct UIPB;
class ProgBase;

struct WindowLinks {
  // Posts message `message` to the window(s) of `target` (1 preview,
  // 2 settings, 4 scan job, 8 information, 0x10 tool dialog).
  SInt16 (*CIMEvent)(SInt16 message, SInt16 target, long p1, long p2);
  // Hands an event to the framework's windows; answers the loop flag word.
  SInt16 (*WM_ProcessEvent)(EventRecord* event);
  // The window manager's update of the window an update event names, its
  // event handler of the framework's windows, and the scanner's side of
  // the interface built again.
  void (*HandleUpdateEvent)(EventRecord* event);
  OSStatus (*WMEventHandler)(EventHandlerCallRef call, EventRef event, void* window);
  void (*InitUIForScanner)();

  // The preview's geometry: the image's destination rectangle in the
  // window; a rectangle of scan-bed units in display-buffer coordinates
  // (0 when units is null) and one of display-buffer coordinates in window
  // coordinates.
  void (*GetSrcDestRect)(Rect* destination);
  SInt16 (*PRVM_IURect2PWRect)(LONGRECT* units, LONGRECT* outLong, Rect* outRect, SInt16 clip);
  void (*Buffer2UIRect)(Rect* rect);
  // Nonzero when the point (window coordinates) lies on the frame of a job
  // other than the current one; makeCurrent 0 only asks.
  SInt16 (*SetNewCurrentFrame)(Point point, Boolean makeCurrent);
  // The running prescan thread's job (kSJDBNoJob while none is known).
  SJDBJobID (*PrescanThreadJob)();
  // The negative scan settings window's colour picker: in use, switch it off.
  Boolean (*IsUsingPicker)();
  void (*SetPickerStatus)(SInt16 status);
  // The command API's operation flags, and its report of an interface end
  // (the loop flag word).
  SInt32 (*CAPIGetOperationFlag)();
  SInt16 (*CAPIUIEventMessage)(SInt16 flags);
  // The acquisition's event processing for the windows of an interface run
  // (its hooks' processEvent; 0 while it has none).
  SInt16 (*AcquireProcessEvent)(EventRecord* event);
  // The windows above the preview that it and the tool dialogs call: the
  // paper check before a scan (0: refused), the negative scan settings
  // window shown or hidden and following the job's material, the end of
  // the film-table editor, the LCH screens registered with the tool dialog,
  // the progress bars of the preview's threads in the scan-job window and
  // in the preview window.
  SInt16 (*StartScanPaperCheck)(SInt16 flag);
  void (*NegScanSettingsShowUI)(Boolean show);
  OSStatus (*NegScanSettingsFollowMaterial)(Handle job, UIPB* parameters);
  void (*HandleFilmTableTermination)(SInt16 flag);
  void (*LCHRegisterScreens)();
  ProgBase* (*NewSJWProgBar)(SInt16 style);
  ProgBase* (*NewPWProgBarNonBK)();
  // The settings window's menus: a scanned resolution joins the recent
  // resolutions of the image-size menu; the item of a settings menu whose
  // text is a stored setting's name (0 when none).
  void (*SWIMAddNewResolution)(Handle job, const UIPB* uipb);
  SInt16 (*SWUISBStringToSettingsMenuItem)(unsigned char* name, ControlRef control);
  // The scan-job window's list: the job's row joins the selection, or leaves it.
  void (*ToggleScanJobRow)(SJDBJobID job);
  // The scan-job window's row of the job shows its mark again.
  void (*ShowScanJobMark)(SJDBJobID job);
  // The start-up splash stepped aside while an alert shows (true when it
  // was showing) and brought back after it.
  Boolean (*StepSplashAside)();
  void (*BringSplashBack)();
  // The scanner control dialog's calibration on request: whether the
  // scanner offers it, and the calibration itself (1 when it ran).
  Boolean (*ScannerCanCalibrate)();
  SInt16 (*CalibrateScannerNow)(UIPB* uipb);

  // What the bus reads of the four main windows' records, which are their
  // families' own: the window of a target (as for CIMEvent: 1 preview,
  // 2 settings, 4 scan job, 8 information; null while it is not made), the
  // preview's run (0 idle, 1 overview, 2 prescan) and view mode (0 nothing
  // shown, 1 overview, 2 job prescan), the preview's button of a tool
  // (134, 139 to 142) and the settings window's proportion lock.
  WindowRef (*MainWindow)(SInt16 target);
  SInt16 (*PreviewBusy)();
  SInt32 (*PreviewViewMode)();
  ControlRef (*PreviewToolButton)(SInt16 tool);
  ControlRef (*ProportionLockButton)();
};

WindowLinks& GetWindowLinks();
void ResetWindowLinks();
// The window manager's part of the built-in table, installed when the
// framework loads.
void SetBuiltinWindowLinks(void (*install)(WindowLinks& links));
