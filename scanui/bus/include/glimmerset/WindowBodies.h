// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager asks of the window bodies: the drawing, menus,
// lists, tag windows, preview threads and settings contexts of the preview,
// settings, scan-job and information windows and the tool dialogs (the
// edit fields, the framework's menus and the cursor shape are called
// directly). Those belong to the units that draw each window; each installs
// its functions here when it exists. An entry left null is a window without
// that body: nothing is drawn or changed, and a query answers the value
// given at it. Tests put recorders here.
#pragma once

#include <pixelmill/LPointType.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Windows.h>

struct UIPB;
struct UISB;
struct PREVIEWIMAGE;

struct WindowBodies {
  // ---- Preview window ----------------------------------------------------
  // A display update of count rectangles (none: the whole preview),
  // delayed by delay ticks, not before tick until.
  void (*PrepareDisplayBufferWithThread)(const LONGRECT* rects, SInt16 count, SInt32 delay, UInt32 until);
  void (*WMPWGetDarkestBrightest)();
  void (*FindAutoFocusFrame)();
  void (*ValidatePrescanImageByScanFrame)(long job);
  void (*DrawRuler)();
  void (*UpdateCorrectionsMenu)();
  void (*ReBuildViewMenu)();
  void (*FlushPreviewScenarioCache)();
  // The frame engine, view mode and title for a new preview image (null:
  // keep). The smoked bed needs no buffer of its own: each draw darkens the
  // display pixels outside the job frames.
  void (*WMPWSetViewMode)(SInt32 mode);
  void (*NewDrawImage)(SInt16 mode);
  void (*DrawPreviewWindowNonImageItems)(SInt16 option);
  // Shows job p1 (previous p2) in the preview.
  void (*WMPWDoViewChanged)(long job, long previous);
  void (*WMPWSetProgBar)(long bar);
  void (*HandlePostOverviewClick)();
  void (*HandlePostPrescanClick)(long status);
  void (*WMPWHiliteControlButtons)(SInt16 group, SInt16 on);
  void (*WMPWHiliteMenuBarItems)(long busy);
  // A window point to a preview-buffer pixel; 1 when it lies on the image.
  SInt16 (*PreviewPointToBuffer)(Point local, SInt32* h, SInt32* v);
  // Tag windows of the preview's list.
  void (*T3_TAGW_UpdateValuesAllTagWindows)(long list);
  void (*T3_TAGW_WriteTagWindows)(long list, long job, SInt16 model);  // when the list is dirty
  void (*T3_TAGW_ReadTagWindows)(long list, long job, SInt16 model);
  void (*T3_TAGW_DisposeAllTagWindows)(long list);
  void (*T3_TAGW_ShowAll)(long list, Boolean show);
  void (*T3_TAGW_DrawAllTagWindowIndicators)(long list);
  // A tag window's own events: 1 when the window is one of the list's.
  SInt16 (*T3_TAGW_IsTagWindow)(long list, WindowRef window);
  SInt16 (*T3_TAGW_HandleEventTagWindow)(long list, WindowRef window, EventRecord* event);
  void (*T3_TAGW_DrawTagWindow)(long list, WindowRef window);
  SInt16 (*T3_TAGW_HandleIdle)(long list);
  // A closed tag window goes (with all: every tag); the list is then dirty,
  // as after a drag.
  void (*T3_TAGW_CloseTagWindow)(long list, WindowRef window, Boolean all);
  void (*T3_TAGW_MarkTagWindowListDirty)(long list);
  // A new tag (number 0: the next free one) of its window's global place
  // and its preview-buffer pixel; its window, or null.
  WindowRef (*T3_TAGW_NewTagWindow)(long list, const Point* where, const LPoint* pixel, SInt16 number);
  SInt16 (*T3_TAGW_ShowTagWindow)(long list, WindowRef window);
  SInt16 (*T3_TAGW_ShowTagWindowIndicator)(long list, WindowRef window);
  // The tags' image pixels in list order (count entries at most; the
  // number of tags), and laid again from such an array.
  SInt16 (*T3_TAGW_GetAllTagWindowPixelLocations)(long list, LPoint* pixels, SInt16 count);
  void (*T3_TAGW_SetAllTagWindowPixelLocations)(long list, const LPoint* pixels);
  void (*InitPreviewWindow)();
  void (*DrawPreviewWindow)(SInt16 mode);
  void (*HandlePreviewWindowClick)(EventRecord* event, Point local);
  void (*PreviewWinActivateHandler)(WindowRef window, Boolean active);
  // The preview's tools and buttons from the keyboard (M Z H D F: tool
  // 139, 140, 141, 142, 134; O overview; P prescan; S scan).
  void (*HandlePWToolClick)(SInt16 tool);
  void (*HandleOverviewClick)(SInt16 how);
  void (*HandlePrescanClick)();
  void (*HandleScanButtonClick)();
  void (*MoveResizeFrameByKeys)(EventModifiers modifiers, SInt16 key);
  // Idle: one step of the current frame's ants; the cross-hair lines
  // moved to the mouse (remove 1: taken away).
  void (*AnimateCurrentFrame)();
  void (*DrawAuxLine)(SInt16 remove);
  // Idle: a blink of the darkest and brightest markers when it is due.
  void (*HandleFlashBWMarkerIdle)(WindowRef window);
  // ---- Settings contexts ---------------------------------------------------
  // Stores the current context of model (material -1: the current one).
  SInt16 (*CXMUpdateContext)(SInt16 model, UIPB* uipb, SInt16 material);
  // Loads a context; 0 or the loader's error.
  SInt16 (*CXMLoadContext)(FSSpec* context, SInt16 model);
  SInt16 (*CXMLoadContextWithSameMaterial)(FSSpec* context, SInt16 model);
  // ---- Settings window -----------------------------------------------------
  // Takes an edited value into the current job: flags kSWCommit | a field's
  // flag of the SW word (glimmerset/SettingFlags.h) takes that field's text
  // over, a field's flag alone follows a keystroke, kSWLockProportion the
  // lock check box.
  void (*UpdateSettingValue)(long a, long b, long flags, long d);
  // 1 while several jobs are edited at once.
  SInt16 (*WMSWMEMultiEditState)();
  void (*InitSettingWindow)();
  // Releases what set-up made for the popups, before the window goes.
  void (*TermSettingWindow)();
  // The window's activate handler: its text field takes the keys while it
  // is in front and gives them up when another window comes forward.
  void (*SettingWinActivateHandler)(WindowRef window, Boolean active);
  // Reloads the saved-settings menus for the job's image type; 0 once loaded.
  SInt16 (*SWSMReloadAllSettingsMenus)(SInt16 loaded);
  // The hover pass of the window's web-style controls (idle, while in front).
  SInt16 (*WMSWHandleWebStyleControlIdle)();
  // The cursor over the window's edit fields (idle, while in front and no
  // other window took the cursor).
  void (*UpdateCurSorSW)();
  // A preset chosen from the scan-frame, scaling or output text menu.
  void (*HandleGeneralMenuSwitch)(UISB** job, ControlRef control, SInt16 item);
  // Asks for a custom screen frequency (resolution unit item 5).
  void (*DoLpiCustomDlg)(UISB** job);
  void (*FillInSWJobMenu)();
  void (*SWSMRebuildFilmTypeMenu)();
  void (*SwitchSWJobMenuItems)(SInt16 first, SInt16 second);
  void (*SetSWJobPopup)(SInt16 item);
  void (*SWIMAddOpticalResToResolutionMenu)();
  // Settings menus of the changed tools to their default or custom item.
  void (*SWSMResetMenusForFlags)(UISB* settings, long flags, Boolean withLCH);
  void (*InvalidateScannerProfileControl)();
  // Recomputes which controls the jobs edited together differ in; the
  // controls whose mark changed.
  SInt16 (*WMSWMEFindUpdateCtrlFlags)(unsigned long* swChanged, unsigned long* aicChanged);
  void (*InvalidateSWRects)(long a, long b);
  void (*SWToolMenuToCustom)(SInt16 toolIndex);
  void (*SWSMSavePreAIEValues)(long from, long to);
  long (*SWSMSMIndexToUISBFlags)(long index);
  void (*SWPreferencesApplied)(long colourSpace);  // layout, tool buttons, highlighting, menus
  void (*WMSWHiliteControls)(long busy, SInt16 which);
  void (*SWBuildScannerProfileMenu)();
  void (*WMSWInvalidateOutputWidthHeightLabels)();
  // Applies an image-type menu item to a job; 0 when the user cancelled.
  SInt16 (*SWApplyImageType)(long job, long item);
  void (*SWSetRulerUnit)(long unit);
  void (*SWSelectSettingsMenuItem)(long settings, long indexAndItem, Boolean custom);
  void (*SWGetSettingsMenuControl)(long index, long answer);
  void (*HandleNegFilmTypeSelection)();
  void (*DrawSettingWindow)();
  void (*HandleSettingsWindowClick)(EventRecord* event, Point local);
  // ---- Scan-job window -------------------------------------------------------
  void (*InitScanJobWindow)();
  // Releases what set-up made, before the window goes.
  void (*TermScanJobWindow)();
  // Rows rebuilt from the job database (with the thumbnails), one row added
  // and the last selected, one job's row the only selection, a cell of a
  // job's row (2 image type, 3 thumbnail, 5 job size; job 0: every row).
  void (*WMSJWRebuildRows)();
  void (*WMSJWAddRow)();
  void (*WMSJWSelectRow)(long job);
  void (*WMSJWUpdateCell)(long job, SInt16 property);
  void (*WMSJWAcceptJobEdit)();
  void (*WMSJWSetButtonsActive)(Boolean active);
  void (*WMSJWCreateJobPrescanThumbnail)(long job);
  // The job's thumbnail from the overview shown, for a job without a
  // prescan of its own.
  void (*WMSJWCreateJobOverviewThumbnail)(long job);
  // The job's thumbnail made again as the preview shows the job now (its
  // settings changed), whether it has a prescan or not.
  void (*WMSJWRemakeJobThumbnail)(long job);
  void (*WMSJWSetPrescanThumbnail)(long job, long how);
  void (*DrawScanJobWindow)();
  void (*HandleScanJobWindowClick)(EventRecord* event, Point local);
  // A key for a name being edited in the list: 1 when taken.
  SInt16 (*HandleScanJobWindowKey)(const EventRecord* event);
  // Idle: 1 when it set the cursor (the mouse over the visible window).
  SInt16 (*HandleScanJobWindowIdle)();
  void (*ScanJobWinActivateHandler)(WindowRef window, Boolean active);
  // ---- Information window ----------------------------------------------------
  // After the preview window: the readouts, the dropper and the preview's
  // tag-window list; taken down before the windows go.
  void (*InitInfoWindow)();
  void (*TermInfoWindow)();
  // Every idle turn while the application has the focus.
  SInt16 (*InfoWindowIdle)();
  void (*DrawInfoWindow)();
  void (*T3DU_FlushDropperScenarios)();
  void (*HandleInfoWindowClick)(EventRecord* event, Point local);
  // ---- Tool dialogs ---------------------------------------------------------
  // The open tool dialog and film-table editor take events first: their
  // answer (bit 0x2: it ended, the rest its result).
  SInt16 (*AIEProcessEvent)(EventRecord* event);
  SInt16 (*FilmTableProcessEvent)(EventRecord* event);
  WindowRef (*ToolDialogWindow)();
  WindowRef (*FilmTableWindow)();
};

WindowBodies& GetWindowBodies();
void ResetWindowBodies();

// A tool dialog's entries with the window manager (the route of its events
// and its window): set while the dialog is open, cleared at its closing
// where they are still its own.
struct DialogBodies {
  SInt16 (*WindowBodies::*eventSlot)(EventRecord* event);
  SInt16 (*route)(EventRecord* event);
  WindowRef (*WindowBodies::*windowSlot)();
  WindowRef (*window)();

  void Open() const {
    WindowBodies& bodies = GetWindowBodies();
    bodies.*eventSlot = route;
    bodies.*windowSlot = window;
  }
  void Close() const {
    WindowBodies& bodies = GetWindowBodies();
    if (bodies.*eventSlot == route) bodies.*eventSlot = nullptr;
    if (bodies.*windowSlot == window) bodies.*windowSlot = nullptr;
  }
};
// The framework's own bodies, which ResetWindowBodies puts back: installed
// by the window manager when the framework loads.
void SetBuiltinWindowBodies(void (*install)(WindowBodies& bodies));
