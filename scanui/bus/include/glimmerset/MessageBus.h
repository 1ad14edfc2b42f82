// SPDX-License-Identifier: GPL-3.0-or-later
// The central message bus between the framework's windows. A window that
// has done something the others must follow posts a numbered message to one
// target window; that window's event handler works out the cross-window
// consequences and issues commands, in a fixed order, to the command
// handlers of the windows that must follow. Delivery is synchronous: a
// message and every message it causes are handled before the post returns.
//
// Parameters are two machine words: job references of the job database,
// pointers or plain numbers, as each message says.
#pragma once

#include <toolbox/Controls.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

struct ECDB;

// Targets; compared for equality, never tested as bits (3 reaches nobody).
enum : SInt16 {
  kCIMPreview = 1,
  kCIMSettings = 2,
  kCIMScanJob = 4,
  kCIMInfo = 8,
  kCIMToolDialog = 0x10,
  kCIMHost = -1,  // 0xFFFF: the acquire interface's update-event procedure
};

// Events (posted with CIMEvent) and commands (carried out by the command
// handlers); some numbers are both.
enum : SInt16 {
  CIM_HostEvent = 0,
  CIM_HostUpdateEvent = 17,
  CIM_JobAdded = 100,
  CIM_JobsDeleted = 101,
  CIM_JobDuplicated = 103,
  CIM_SwapJobMenuItems = 104,
  CIM_JobRenamed = 105,
  CIM_SettingsChanged = 106,
  CIM_JobSwitch = 107,
  CIM_RebuildAll = 108,
  CIM_RefreshValues = 109,
  CIM_SetUIPB = 110,
  CIM_PreviewImageChanged = 111,
  CIM_UpdateSelection = 112,
  CIM_TextAreaOn = 113,
  CIM_TextAreaOff = 114,
  CIM_ToolSettingsApplied = 115,
  CIM_ToolScreenChanged = 116,
  CIM_SaveWindowPositions = 117,
  CIM_PreferencesApplied = 118,
  CIM_ViewJobPreview = 119,
  CIM_ScannerChanged = 120,
  CIM_LoadContext = 122,
  CIM_SaveContextAs = 123,
  CIM_NewContext = 124,
  CIM_SetPreviewBuffer = 126,
  CIM_PreviewWindowReady = 127,
  CIM_SelectionChanged = 128,
  CIM_TextEditBegin = 129,
  CIM_TextEditEnd = 130,
  CIM_LoadTagWindowsRequest = 131,
  CIM_SaveTagWindowsRequest = 132,
  CIM_PrescanOutdated = 133,
  CIM_ScannerProfilesChanged = 135,
  CIM_GetPreviewPoint = 136,
  CIM_GetSettingsMenu = 137,
  CIM_PreferencesChanged = 138,
  CIM_IsPreviewUpdating = 139,
  CIM_SettingsWindowRebuild = 140,
  CIM_RedrawPreviewMode4 = 141,
  CIM_RedrawPreviewMode2 = 142,
  CIM_ViewJob = 143,
  CIM_RebuildViewMenu = 144,
  CIM_SetProgressBar = 145,
  CIM_SetUpdateDelay = 146,
  CIM_ResetUpdateDelay = 147,
  CIM_OverviewDone = 148,
  CIM_PrescanDone = 149,
  CIM_PrescanRotated = 150,
  CIM_OverviewBusy = 151,
  CIM_PrescanBusy = 152,
  CIM_PrescanBusy2 = 153,
  CIM_QueryPreviewUpdate = 156,
  CIM_SaveTagWindows = 157,
  CIM_DisposeTagWindows = 158,
  CIM_LoadTagWindows = 159,
  CIM_ShowTagWindows = 160,
  CIM_HideTagWindows = 161,
  CIM_PreviewPointAt = 162,
  CIM_ValidatePrescan = 163,
  CIM_MakePrescanThumbnail = 165,
  CIM_SetPrescanThumbnail = 166,
  CIM_ImageTypeChanged = 167,
  CIM_JobRowChanged = 168,
  CIM_NewJob = 170,
  CIM_DeleteJobs = 171,
  CIM_DuplicateJob = 172,
  CIM_JobsDeletedNotice = 173,
  CIM_RenameJob = 174,
  CIM_JobListReset = 176,
  CIM_RestorePrescanThumbnail = 177,
  CIM_SettingsEdited = 178,
  CIM_DisplayOptionsChanged = 179,
  CIM_JobValueChanged = 180,
  CIM_ImageTypeEdited = 181,
  CIM_SetMenuCustom = 182,
  CIM_GetSettingsMenuControl = 183,
  CIM_SwitchSettingsMenu = 184,
  CIM_ResetSettingsMenus = 185,
  CIM_StartOverview = 187,  // p1 the display-area Rect*, p2 a ProgBase* or 0
  CIM_StartPrescan = 188,   // p1 a PrescanHandOver*, p2 a ProgBase* or 0
  CIM_OverviewFinished = 189,
  CIM_PrescanFinished = 190,
  CIM_RotatePrescan = 198,  // p1 points to two longs, the second the job
  CIM_ToolMouseDown = 200,
  CIM_ToolScreenSwitch = 202,
  CIM_ToolMenuCustom = 203,
  CIM_ToolMenuSwitch = 204,
  CIM_ToolMenusReset = 205,
  CIM_ToolPreviewRefresh = 206,
  CIM_ToolPreviewRedraw = 207,
  CIM_ToolIsPreviewUpdating = 208,
  CIM_ToolIsPreviewUpdating2 = 209,
  CIM_FilmTypeSelect = 214,
};

// In the first word of CIM_SettingsEdited and CIM_SettingsChanged: the
// job's frame changed.
constexpr long kCIMFrameChanged = 0x40;
// In the first word of CIM_SettingsEdited and CIM_SettingsChanged: the
// job's film or its colour temperature changed.
constexpr long kCIMFilmChanged = 0x20000;
// In the first word of CIM_SettingsEdited: the negative scan settings window
// edited the job, its film perhaps among what changed.
constexpr long kCIMNegativeSettingsEdited = long(0x80000000UL);

// p1 of CIM_LoadContext: what a context load keeps or changes. Flag 1 puts
// switchMaterial, flag 2 switchMedia into the UIPB (either reloads the
// material's preview frame); model 0 is the current model. The folder is
// made current by the caller, not by the load.
enum : UInt16 { kCXSwitchMaterial = 0x1, kCXSwitchMedia = 0x2 };
struct CXSwitchData {
  UInt16 switchFlags;
  FSSpec* contextFolder;
  SInt16 switchModelCode;
  SInt16 switchMaterial;
  SInt16 switchMedia;
};
// 0 for a null record; else clears it and answers 1.
SInt16 CXMInitSwitchData(CXSwitchData* record);

// Posts a message to one target and answers its event handler's result
// (0 for an unknown target).
SInt16 CIMEvent(SInt16 message, SInt16 target, long p1, long p2);
SInt16 CIMEventHandler(ECDB* block);
// One command of one window, without the cross-window fan-out; 0 for the
// tool dialog, the host and unknown targets.
SInt16 CIMCallSelf(SInt16 message, SInt16 target, long p1, long p2);
// The command to the preview, settings, scan-job and information windows,
// in that order; results dropped.
void CIMBroadcastToAll(SInt16 message, SInt16 sender, long p1, long p2);

// Forward to the windows' command handlers; the sender is carried, unread.
SInt16 PWCall(SInt16 message, SInt16 sender, long p1, long p2);
SInt16 SWCall(SInt16 message, SInt16 sender, long p1, long p2);
SInt16 SJWCall(SInt16 message, SInt16 sender, long p1, long p2);
SInt16 IWCall(SInt16 message, SInt16 sender, long p1, long p2);

// The four command handlers the forwards reach, in window order. Tests put
// recorders here to see the fan-out of an event; ResetWindowCommands puts
// the window manager's own back.
using WindowCommandProc = SInt16 (*)(SInt16 message, SInt16 sender, long p1, long p2);
struct WindowCommands {
  WindowCommandProc preview, settings, scanJob, info;
};
WindowCommands& GetWindowCommands();
void ResetWindowCommands();

// Where CIMEvent delivers: each target's event handler, and the host's
// update-event procedure (kCIMHost; p1 the EventRecord*). The window
// manager installs its event and command handlers when the framework
// loads; until then a message reaches nobody.
using WindowEventProc = SInt16 (*)(SInt16 message, long p1, long p2);
struct WindowEvents {
  WindowEventProc preview, settings, scanJob, info, toolDialog;
  SInt16 (*host)(long eventRecord);
};
void InstallWindowRoutes(const WindowEvents& events, const WindowCommands& commands);

// What p2 of CIM_GetSettingsMenu (the tool dialog's question, tool index
// p1) points to, filled by the settings window: its settings-menu control
// for that tool (null when it has none) and, in the high half of
// customItem, the number of the menu's custom item.
struct SettingsMenuAnswer {
  ControlRef control;
  SInt32 customItem;
};
