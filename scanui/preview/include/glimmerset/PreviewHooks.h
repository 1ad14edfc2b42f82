// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview engine asks of the parts of the framework around it: the
// message bus and the windows (the preview window, the scan-job window) and
// the progress bars of those windows. Each entry is named as the operation
// it stands for. The built-in table is headless: messages go nowhere, the
// windows are closed (no display rectangle, not active) and bars are
// faceless progress objects.
// Tests install recording tables; the windows install theirs when they are
// set up.
#pragma once

#include <servicore/UIPB.h>

#include <toolbox/MacTypes.h>

class ProgBase;

// Messages of the bus the preview engine posts.
enum : SInt16 {
  kCIMJobSwitch = 107,
  kCIMSelectionChanged = 128,
  kCIMPrescanOutdated = 133,
  kCIMSetProgBar = 145,
  kCIMSettingsEdited = 178,
  kCIMStartOverview = 187,
  kCIMStartPrescan = 188,
  kCIMOverviewDone = 189,
  kCIMPrescanDone = 190,
  kCIMRotatePrescan = 198,
};
// Targets of the bus.
enum : SInt16 { kCIMTargetPreview = 1, kCIMTargetSettings = 2, kCIMTargetScanJob = 4 };

struct PreviewHooks {
  // ---- The bus and the windows ----
  SInt16 (*CIMEvent)(SInt16 message, SInt16 target, long p1, long p2);
  // A command straight to the preview window.
  SInt16 (*PWCall)(SInt16 command, SInt16 flags, long p1, long p2);
  // The preview window's display rectangle; false when there is no window.
  Boolean (*WM_GetPWDisplayRect)(Rect* rect);
  Boolean (*T3WM_AreMainWindowsActive)();
  void (*WMPWViewSwitch)(UInt32 job, SInt16 how);
  void (*RefreshPreviewImageFromThread)(long status, long value);
  // The preview window's busy flag: non-zero while an overview or prescan runs.
  SInt16 (*WMPWIsBusy)();
  // What the preview shows: 0 nothing, 1 the overview, 2 one job's prescan.
  SInt16 (*WMPWGetViewMode)();
  // After an overview: the whole display rebuilt, scroll bars, rulers, the
  // View menu's first item and the resolution readout (empty when `blank`).
  void (*HandleDisplayAfterOverview)();
  void (*DrawPreviewResolution)(SInt16 blank, UInt16 resolution);
  void (*InvalPreviewWindow)();
  void (*WMPWSetupMaterialMenuButton)(SInt16 material);
  // The warm-up count-down; 0 when the user cancelled it.
  SInt16 (*DoScannerWarmUpDialog)(UIPB* uipb);
  void (*ReBuildViewMenu)();
  // The area of the window the image is shown in.
  void (*GetDisplayArea)(Rect* rect);
  // ---- Progress bars of the windows ----
  ProgBase* (*NewPWProgBar)(SInt16 style);
  ProgBase* (*NewPWProgBarNonBK)();
  ProgBase* (*NewSJWProgBar)(SInt16 style);
  // Lets the next idle pass offer the film-type selection once.
  void (*FilmTypeSelectPopup)();
};

const PreviewHooks& GetPreviewHooks();
// Installs a table (copied); null restores the built-in one.
void SetPreviewHooks(const PreviewHooks* table);
