// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's registration of the windows with the bus, when the
// framework loads: where each message goes, the framework's own window
// bodies and links, and the film-holder check's message. The bus and the
// windows below the window manager reach each other only through these.
#include "AcquireState.h"
#include "FamilyLinks.h"
#include "InfoWindowRecord.h"
#include "MenuOwners.h"
#include "PreviewWindowRecord.h"
#include "ScanJobWindowRecord.h"
#include "SettingDustRemoval.h"
#include "SettingWindowRecord.h"
#include "WindowLinks.h"

#include <glimmerset/ColourDialogs.h>
#include <glimmerset/ContextDialogs.h>
#include <glimmerset/CommandAPI.h>
#include <glimmerset/FavSettings.h>
#include <glimmerset/FilmHolderCheck.h>
#include <glimmerset/FilmTableEditor.h>
#include <glimmerset/InfoWindow.h>
#include <glimmerset/LchScreens.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/NegFilmCatalogue.h>
#include <glimmerset/NegFilmDialogs.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/PreferenceDialogs.h>
#include <glimmerset/PreviewCommands.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScanJobProgress.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/ScanJobWindow.h>
#include <glimmerset/ScannerControl.h>
#include <glimmerset/ScannerDialogs.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/ToolDialog.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WBPointManager.h>
#include <glimmerset/WindowBodies.h>
#include <glimmerset/WindowHandlers.h>
#include <glimmerset/WindowManager.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>

#include <toolbox/DataBrowser.h>

#include <new>

namespace {

// Connects the message bus and the shared link tables to the functions that do the windows' work.
// Loading the framework initialises gWindowsRegistered, which runs RegisterWindowsWithBus; that
// installs the event and command routes and hands over the functions that fill the tables of
// bodies, window links and family links. Later calls through those links reach either a framework
// function directly or a small adapter here. Adapters that depend on a window or dialog object
// look at its global at the time of the call and have an answer for its absence, so registration
// can come before any window exists.
SInt16 RouteHostUpdateEvent(long eventRecord) {
  // A callback that is already set is kept. Only when there is none are all three installed
  // together, so the fetch on the next line has one to call.
  if (!UIGetUpdateCallback()) UISetUICallBackProc(AIMStartScanCallbackProc, AIMUpdateEvent, SJUtil_AreAllJobsChecked);
  // The bus carries the event's address as a long, so the argument must be a real EventRecord
  // pointer converted to that type.
  return UIGetUpdateCallback()(reinterpret_cast<EventRecord*>(eventRecord));
}

void FrameworkBodies(WindowBodies& bodies) {
  PreviewWindowBodies(bodies);
  ReadoutWindowBodies(bodies);
}

// The start-up splash steps aside for an alert or a dialog of the start
// (true when it was showing) and comes back after it.
Boolean StepSplashAside() {
  // Read before the close, so that the result tells how the splash was found. AIMCloseAbout is
  // called whatever the state was.
  const bool splash = gAIM.aboutState == 1;
  AIMCloseAbout();
  return splash;
}

// Nothing here checks that the splash was showing, so a caller should use this only after
// StepSplashAside returned true. The state is set to 2 before AIMOpenAbout runs.
void BringSplashBack() {
  gAIM.aboutState = 2;
  AIMOpenAbout();
}

// The four main windows' records are their families' own; the bus and the
// other families read them through these.
WindowRef MainWindowOf(SInt16 target) {
  // Null stands both for a window whose record does not exist and for a target outside these four,
  // so callers cannot tell the two apart.
  switch (target) {
    case kCIMPreview: return gPreviewWindow ? gPreviewWindow->window : nullptr;
    case kCIMSettings: return gSettingWindow ? gSettingWindow->window : nullptr;
    case kCIMScanJob: return gScanJobWindow ? gScanJobWindow->window : nullptr;
    case kCIMInfo: return gInfoWindow ? gInfoWindow->window : nullptr;
    default: return nullptr;
  }
}

// Tool 140, for example, gives zoomButton and tool 135 gives null. Null can also mean that there
// is no preview record or that the record's own button is null, so test the result before use.
ControlRef PreviewToolButton(SInt16 tool) {
  if (!gPreviewWindow) return nullptr;
  switch (tool) {
    case 134: return gPreviewWindow->autoFocusButton;
    case 139: return gPreviewWindow->marqueeButton;
    case 140: return gPreviewWindow->zoomButton;
    case 141: return gPreviewWindow->moveButton;
    case 142: return gPreviewWindow->dropperButton;
    default: return nullptr;
  }
}

// Entries not assigned here, such as CIMEvent, keep what the table already holds. The lambdas
// capture nothing and read their globals on every call, so they follow a window as it is opened or
// closed.
void FrameworkLinks(WindowLinks& links) {
  links.WM_ProcessEvent = WM_ProcessEvent;
  links.HandleUpdateEvent = HandleUpdateEvent;
  links.WMEventHandler = WMEventHandler;
  links.InitUIForScanner = WMInitUIForScanner;
  links.IsUsingPicker = []() -> Boolean { return gNegScanSettingWindow && gNegScanSettingWindow->IsUsingPicker(); };
  links.SetPickerStatus = [](SInt16 status) {
    if (gNegScanSettingWindow) gNegScanSettingWindow->SetPickerStatus(status);
  };
  links.CAPIGetOperationFlag = CAPIGetOperationFlag;
  links.CAPIUIEventMessage = CAPIUIEventMessage;
  links.AcquireProcessEvent = [](EventRecord* event) -> SInt16 {
    // The hook is looked up for each event, so one installed later is still found. Without a hook
    // the event counts as not handled and the result is 0.
    auto process = GetAcquireHooks().processEvent;
    return process ? process(event) : 0;
  };
  links.StartScanPaperCheck = StartScanPaperCheck;
  links.NegScanSettingsShowUI = [](Boolean show) {
    // With no window object both show and hide do nothing; this link never creates one.
    if (!gNegScanSettingWindow) return;
    if (show)
      gNegScanSettingWindow->ShowUI();
    else
      gNegScanSettingWindow->HideUI();
  };
  links.NegScanSettingsFollowMaterial = NegScanSettingsFollowMaterial;
  links.HandleFilmTableTermination = HandleFilmTableTermination;
  links.LCHRegisterScreens = LCHRegisterScreens;
  // A failed allocation gives null instead of an exception, so the caller must test the pointer.
  // No copy of it is kept here, nor by the next link.
  links.NewSJWProgBar = [](SInt16 style) -> ProgBase* { return new (std::nothrow) T3_WMSJWProgBar(style); };
  links.NewPWProgBarNonBK = []() -> ProgBase* { return new (std::nothrow) T3_WMPWProgBar_NonBK(); };
  links.SWIMAddNewResolution = [](Handle job, const UIPB* uipb) {
    SWIMAddNewValueToImageSizeMenu(job, uipb, kImageSizeResolution);
  };
  links.SWUISBStringToSettingsMenuItem = SWUISBStringToSettingsMenuItem;
  links.ShowScanJobMark = [](SJDBJobID job) { SJWUpdateCell(job, kSJWMarkColumn); };
  links.StepSplashAside = StepSplashAside;
  links.BringSplashBack = BringSplashBack;
  links.ScannerCanCalibrate = ScannerCanCalibrate;
  links.CalibrateScannerNow = CalibrateScannerNow;
  links.ToggleScanJobRow = [](SJDBJobID job) {
    if (!gSJQWDataBrowser) return;
    // Row ids are the job's position plus one, because the data browser reserves id 0 for no item:
    // position 0 becomes row 1, position 4 row 5. The toggle flips this row and leaves the rest of
    // the selection alone.
    const DataBrowserItemID row = DataBrowserItemID(SJDBGetPos(job) + 1);
    SetDataBrowserSelectedItems(gSJQWDataBrowser, 1, &row, kDataBrowserItemsToggle);
  };
  links.MainWindow = MainWindowOf;
  // Without a preview record the answer is 0, the same as for a record whose busy field is 0.
  links.PreviewBusy = []() -> SInt16 { return gPreviewWindow ? gPreviewWindow->busy : SInt16(0); };
  links.PreviewViewMode = []() -> SInt32 { return gPreviewWindow ? gPreviewWindow->viewMode : 0; };
  links.PreviewToolButton = PreviewToolButton;
  links.ProportionLockButton = []() -> ControlRef {
    return gSettingWindow ? gSettingWindow->proportionLockButton : nullptr;
  };
}

bool RunNegFilmTypeDialog(Handle settings, SInt16 profile, const FSRef* favorites, SInt16* picked) {
  const T3DLG_NegFilmType dialog(settings, NewNegFilmCatalogue(), profile, favorites);
  // On refusal *picked keeps the caller's value. It is written only after acceptance and without a
  // null test, so picked must point to storage.
  if (!dialog.acceptChanges()) return false;
  *picked = SInt16(dialog.getCurrentProfile());
  return true;
}

bool RunAddRmvFavoritesDialog(SInt32 profile, SInt32 temperature, const FSRef* favorites, SInt32* number,
                              SInt32* favProfile, SInt32* favTemperature) {
  const T3DLG_AddRmvFavorites dialog(profile, temperature, favorites);
  CFStringRef name = nullptr;
  // A selection counts only when the call succeeds and also yields a name.
  if (dialog.getSelectedSetting(number, &name) != noErr || !name) return false;
  // Without a store the two values stay as the caller left them while the result is still true, so
  // give them starting values beforehand.
  if (dialog.store()) dialog.store()->getFavSetting(name, favProfile, favTemperature);
  // The look-up above still needs the name, so the release must stay after it.
  CFRelease(name);
  return true;
}

void FrameworkFamilyLinks(FamilyLinks& links) {
  links.PreviewTagWindowList = PreviewTagWindowList;
  // A list set while there is no preview record is dropped, not kept for later.
  links.SetPreviewTagWindowList = [](long list) {
    if (gPreviewWindow) gPreviewWindow->tagWindowList = list;
  };
  links.PreviewBufferRef = []() -> long { return gPreviewWindow ? gPreviewWindow->bufferRef : 0; };
  links.SetDustRemovalControls = SetDustRemovalControls;
  links.IsPreviewUpdateActive = IsPreviewUpdateActive;
  links.StopPreviewUpdateThread = StopPreviewUpdateThread;
  links.DoADRForAJob = DoADRForAJob;
  links.GetBufferBounds = GetBufferBounds;
  links.GetPreviewImageDropperRect = GetPreviewImageDropperRect;
  links.UI2BufferPoint = UI2BufferPoint;
  links.Buffer2UIPoint = Buffer2UIPoint;
  links.WMPWGetPWPixelSize = WMPWGetPWPixelSize;
  links.GetDisplayArea = GetDisplayArea;
  links.SetColorCastToJob = SetColorCastToJob;
  links.SetShadowHighlightValuesToJob = SetShadowHighlightValuesToJob;
  links.PRVMAdjustPreviewFrame = PRVMAdjustPreviewFrame;
  links.PRVMGetPrescanType = PRVMGetPrescanType;
  links.OverviewSetupThreadEntry = OverviewSetupThreadEntry;
  links.PRVMSetupOriginalBuffer = [](SInt16 model) { return PRVMSetupOriginalBuffer(model); };
  links.PRVMSetupDisplayBuffer = PRVMSetupDisplayBuffer;
  links.PrescanThreadFrame = [](UInt32* job, UInt16* resolution, LONGRECT* frame) {
    // False means no prescan object exists, and the outputs are then untouched. Each output
    // pointer may be null when the caller does not want that value.
    if (!gPrescanMT) return false;
    if (job) *job = gPrescanMT->fJob;
    if (resolution) *resolution = gPrescanMT->fResolution;
    if (frame) *frame = gPrescanMT->fFrame;
    return true;
  };
  links.ValidatePrescanImageByScanFrame = ValidatePrescanImageByScanFrame;
  links.WMPWSetPreviewStatusMode = WMPWSetPreviewStatusMode;
  links.WMPWActivatePBCancelButton = WMPWActivatePBCancelButton;
  links.DrawPreviewStatusBar = DrawPreviewStatusBar;
  links.doResetDialog = doResetDialog;
  links.DoWBPointsDialog = [](SInt16 (*update)(UIPB*, long), UIPB* block, long userData) -> SInt16 {
    // The manager lives only for this one dialog, so nothing held in it carries over to the next
    // call.
    T3_WBPointMgr preferences;
    return preferences.DoT3_WBDialog(update, block, userData);
  };
  links.DrawColorMeterBufferPoint = DrawColorMeterBufferPoint;
  links.DoCustomDescreenDlg = DoCustomDescreenDlg;
  links.SetDescreenMenuAddProc = SetDescreenMenuAddProc;
  links.DoLpiCustomDlg = DoLpiCustomDlg;
  links.IdxColorSetupDlg = IdxColorSetupDlg;
  links.CMSM_GetProfilesDlg = CMSM_GetProfilesDlg;
  links.AIEInit = AIEInit;
  links.AIEProcessEvent = AIEProcessEvent;
  links.AIETerm = AIETerm;
  links.ToolDialogPtr = []() -> DialogRef { return gAICDlgObj ? gAICDlgObj->GetDialogPtr() : nullptr; };
  links.NegFilmTypeDialog = RunNegFilmTypeDialog;
  links.AddRmvFavoritesDialog = RunAddRmvFavoritesDialog;
  // Each look-up builds a fresh representation from the favorites reference and discards it
  // afterwards. This link returns no status, whereas the next one passes its OSStatus-like result
  // on.
  links.GetFavSetting = [](const FSRef* favorites, CFStringRef name, SInt32* profile, SInt32* temperature) {
    CCPF_FavSettings_XML_Rep(favorites).getFavSetting(name, profile, temperature);
  };
  links.GetFavSettingsName = [](const FSRef* favorites, CFArrayRef* names) {
    return CCPF_FavSettings_XML_Rep(favorites).getFavSettingsName(names);
  };
  links.FilmTableTerm = FilmTableTerm;
  links.SetNegScanSettingsDialogs = SetNegScanSettingsDialogs;
  links.CXMLoadContextDialog = [](FSSpec* folder) { return CXMLoadContextDialog(folder); };
  links.CXMSaveContextDialog = [](FSSpec* folder, short* material, short offered) {
    return CXMSaveContextDialog(folder, material, offered);
  };
  links.CXMTemplateDialog = CXMTemplateDialog;
  links.AICRegisterScreenClass = AICRegisterScreenClass;
  // Here and in the next link the host is used without a test, so callers must pass a live dialog.
  links.ToolLabConverter = [](AICMainDlg* host) { return host->LabConverter(); };
  links.ToolHistogramStorage = [](AICMainDlg* host) { return host->HistogramStorage(); };
}

bool RegisterWindowsWithBus() {
  // Both lists are filled by position, so their order must match the members of the two structs.
  // Swapping two handlers of the same signature would still compile but send messages to the wrong
  // window.
  InstallWindowRoutes(WindowEvents{PWEvent, SWEvent, SJWEvent, IWEvent, AIEEvent, RouteHostUpdateEvent},
                      WindowCommands{WM_PWCommand, WM_SWCommand, WM_SJWCommand, WM_IWCommand});
  SetBuiltinWindowBodies(FrameworkBodies);
  SetBuiltinWindowLinks(FrameworkLinks);
  SetBuiltinFamilyLinks(FrameworkFamilyLinks);
  SetBuiltinMenuOwners(FrameworkMenuOwners);
  SetFilmHolderMessage(ShowICEMessageDialog);
  // The two belong together in this order: the first clears the splash and reports whether it was
  // showing, the second restores it.
  SetErrorAlertStepAside(StepSplashAside, BringSplashBack);
  return true;
}

// Nothing reads this constant; its initialiser is what performs the registration at load. The
// order relative to other source files' globals is not fixed by the language, so the setters
// called must not rely on those being constructed already.
[[maybe_unused]] const bool gWindowsRegistered = RegisterWindowsWithBus();

}  // namespace
