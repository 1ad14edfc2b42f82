// SPDX-License-Identifier: GPL-3.0-or-later
// The owners of the commands the framework's menus carry out, in the
// windows, dialogs and managers built elsewhere. Each entry is named after
// the call it stands for; an entry left null is skipped. Tests install
// recording fakes; ResetMenuOwners puts back the built-in table (the
// scanner dialogs).
#pragma once

#include <toolbox/Menus.h>

struct UISB;
struct UIPB;

struct MenuOwners {
  // The preview's menus: the scanner list, the image views (and the
  // preview's view-menu globals: its current image and layout items), the
  // material menu's adjustment (may change the material), the corrections
  // and help menus.
  void (*BuildScannerMenu)(MenuRef menu);
  void (*ClearScannerMenu)(MenuRef menu);
  void (*SetViewMenuItems)(SInt16 imageItem, SInt16 layoutItem);
  void (*BuildViewMenu)(MenuRef menu, SInt16 build);
  void (*ReBuildViewMenu)();
  SInt16 (*T3WMPWGetVMImageItem)();
  void (*AdjustMaterialMenu)(SInt16 build);
  void (*UpdateCorrectionsMenu)();
  void (*UpdateHelpMenu)();
  // The preview's commands.
  void (*HandleMaterialMenuChanged)(SInt16 item);
  void (*HandleCheckAuxLines)(MenuRef menu, SInt16 item);
  void (*HandleScannerChanged)(MenuRef menu, SInt16 item, SInt16 count);
  void (*HandleViewChanged)(MenuRef menu, SInt16 item);
  void (*HandleZoomButtonClick)(SInt16 zoomIn);
  void (*DoResizeToFit)(SInt16);
  void (*HandlePrefEffectChoice)(MenuRef menu, SInt16 item);
  void (*HandleUnitsAndRulers)();
  void (*WMPWSetupToolsButton)(SInt16 tool, SInt16 state);
  void (*RedrawPreview)(SInt16 overlayFlags);  // PrepareDisplayBuffer, DrawPreviewWindowNonImageItems
  void (*WMPWInvalPWMarkerRects)();
  void (*SetMarkerControlActive)(Boolean active);
  // Settings contexts and templates.
  void (*HandleNewContext)();
  void (*HandleLoadContext)();
  void (*HandleSaveContext)();
  void (*HandleTemplates)();
  void (*ShowCurrentContextPath)();
  // The information window and the tag windows.
  void (*EnableDisableCheckMeterMenuItems)();
  void (*DrawInfoWindow)();
  void (*HandleCheckDropperSize)(MenuRef menu, SInt16 size);
  void (*DrawColorMeter)();
  void (*T3_TAGW_UpdateValuesAllTagWindows)();
  void (*T3_TAGW_HideAllTagWindows)();
  // The settings window.
  SInt16 (*IsAutoCorrectionSetInUISB)();
  void (*SetAutoCorrChkBoxUIByUIPB_UISB)();
  // Lays the tool rows out for the tool mode now in the parameter block.
  void (*ToolModeLayout)();
  void (*HandleAIEButtonClick)(UISB** job, SInt16 tool);
  void (*HandleNegFilmTypeSelection)();  // with SWSMRebuildFilmTypeMenu after it
  void (*SelectSettingsWindows)();       // and the negative scan settings window when open
  // Dialogs and the about box.
  void (*DoScannerControlDialog)(UIPB* uipb);
  SInt16 (*DLGScannerProbe)();
  SInt16 (*ScanInfoDlg)();
  SInt16 (*SEM2_DoScannerDriverManager)();
  void (*ColourProfilesDialog)(UIPB* uipb);
  void (*WhiteBlackPointManager)(UIPB* uipb);
  void (*PSDialog)(UIPB* uipb);
  void (*PrescanSetupDlg)(UIPB* uipb);
  void (*MPDialog)(UIPB* uipb);
  void (*DLG_DoDefaultPreferenceDialog)(UIPB* uipb);
  void (*acquireDoAbout)();
  void (*OpenMenuHelp)(SInt16 entry);
  // The host's set-up restrictions (image types and depths), when it gave any.
  Boolean (*TWAIN2WMData)(UInt16* types, UInt16* depths);
};

MenuOwners& GetMenuOwners();
void ResetMenuOwners();
// The framework's own owners, which ResetMenuOwners puts back: installed by
// the window manager when the framework loads.
void SetBuiltinMenuOwners(void (*install)(MenuOwners& owners));
