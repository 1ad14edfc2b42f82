// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu's commands: each runs its dialog between the floating
// windows' deactivation and reactivation, has the preview's event handler
// switch the context, and rebuilds the material, menus, negative window,
// preview and tool-mode menu in the order each command needs.
#include <glimmerset/PreviewContextCommands.h>

#include "BodyCalls.h"
#include "FamilyLinks.h"
#include "HookTable.h"
#include "MenuOwners.h"
#include "PreviewWindowParts.h"
#include "WindowMenus.h"
#include "WindowRecords.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/CalibrationAlert.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/Contexts.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>

namespace pw_context {

constexpr MenuID kToolModeMenu = 188, kImageTypeMenu = 16131;
constexpr SInt16 kContextChangedMessage = 160, kToolModeMessage = 138, kMaterialMessage = 140;
constexpr SInt16 kDisplayOptionsMessage = 179;
constexpr long kMaterialChangedOption = 0x10;
constexpr SInt16 kAskAfterContextChange = 0x1;

SInt16 Material() { return PWPrefWord(uipb::kMaterial); }
SInt16 ToolMode() { return PWPrefWord(uipb::kAutoCorrectionMode); }

template <typename F>
auto InDialog(F run) {
  DeactivateFloatersAndFirstDocumentWindow();
  const auto result = run();
  ActivateFloatersAndFirstDocumentWindow();
  return result;
}

void ToolModeMenu(SInt16 before) {
  const SInt16 now = ToolMode();
  if (now != before) CIMEvent(kToolModeMessage, kCIMPreview, now, before);
  if (MenuRef menu = GetMenuHandle(kToolModeMenu)) {
    CheckMenuItem(menu, 1, now == 0);
    CheckMenuItem(menu, 2, now == 1);
  }
}

void AskAfterContextChange() {
  if (PWPrefWord(uipb::kPreviewTool) & kAskAfterContextChange) CIMCallSelf(kContextChangedMessage, kCIMPreview, 0, 0);
}

// The material of the new context differs from before (previous): the
// frame engine, scan source and preview frame follow, the jobs of the
// previous material are taken over, and the previous material's job files
// of the new context go (by type with a template).
void NewMaterial(SInt16 material, SInt16 previous, const FSSpec& context, bool fromTemplate) {
  PWPrefs()->setS16(uipb::kMaterial, material);
  TermUIForScanner();
  SEMSetMaterial(3, material);
  if (fromTemplate && GetCurrentModelCode() != kFilmHolderModel &&
      T3_showCalibrationAlert(PWPrefs(), nullptr) == kWMCalibrationStartedErr)
    gDone |= 0x1;
  LoadCurrentPreviewFrame(PWPrefs());
  CIMEvent(kDisplayOptionsMessage, kCIMPreview, kMaterialChangedOption, previous);
  const SInt16 mask = SInt16(1 << previous);
  if (fromTemplate)
    CXMDeleteJobsInContext2(&context, 0, mask);
  else
    CXMDeleteJobsInContext(&context, GetCurrentModelCode(), mask);
  InitDepthMenu(GetMenuHandle(kImageTypeMenu), nullptr);
  BodyCall(&WindowBodies::UpdateSettingValue, -1L, -1L, 0L, 0L);
  MaterialDefaults();
  SetMaterialButton(material);
  InitT2Menu(0);
}

// As the material menu's item for the material is chosen.
void ChooseMaterial(SInt16 material) { GetMenuOwners().HandleMaterialMenuChanged(SInt16(material + 1)); }

}  // namespace pw_context

using namespace pw_context;

void HandleLoadContext() {
  FSSpec folder{};
  if (InDialog([&] { return CallHook(GetFamilyLinks().CXMLoadContextDialog, &folder); }) != noErr) return;
  if (CXMValidateContext(&folder) != 1) {
    ErrorMessage(FourCC("WMPW"), 2, 1, kPWInvalidContextErr, 1);
    return;
  }
  KDSP_SetWatchCursor();
  const SInt16 material = Material(), toolMode = ToolMode();
  CXSwitchData record{};
  CXMInitSwitchData(&record);
  record.contextFolder = &folder;
  record.switchModelCode = GetCurrentModelCode();
  ReportSwitch(CIMEvent(CIM_LoadContext, kCIMPreview, long(&record), 0));
  if (Material() != material) {
    const SInt16 now = Material();
    PRVM_DisablePreviewUpdate();
    TermUIForScanner();
    SEMSetMaterial(3, now);
    LoadCurrentPreviewFrame(PWPrefs());
    InitDepthMenu(GetMenuHandle(kImageTypeMenu), nullptr);
    CIMEvent(kMaterialMessage, kCIMPreview, now, material);
    MaterialDefaults();
    SetMaterialButton(now);
    InitT2Menu(0);
    PRVM_EnablePreviewUpdate();
  }
  NegativeWindow();
  RebuildPreview(false);
  AskAfterContextChange();
  ToolModeMenu(toolMode);
  InitCursor();
}

void HandleSaveContext() {
  FSSpec folder{};
  if (InDialog([&] { return CallHook(GetFamilyLinks().CXMSaveContextDialog, &folder, nullptr, 0); }) != noErr) return;
  KDSP_SetWatchCursor();
  ReportSwitch(CIMEvent(CIM_SaveContextAs, kCIMPreview, GetCurrentModelCode(), long(&folder)));
  AskAfterContextChange();
  InitCursor();
}

short HandleNewContext() {
  const SInt16 previous = Material(), toolMode = ToolMode();
  short material = previous;
  FSSpec folder{};
  const OSErr chosen = InDialog([&] {
    return CallHook(GetFamilyLinks().CXMSaveContextDialog, &folder, &material, GetScannerAttached());
  });
  if (chosen != noErr) return chosen;
  PRVM_DisablePreviewUpdate();
  CIMEvent(CIM_NewContext, kCIMPreview, GetCurrentModelCode(), long(&folder));
  if (material != previous) {
    NewMaterial(material, previous, folder, false);
    NegativeWindow();
  }
  PRVM_EnablePreviewUpdate();
  RebuildPreview(true);
  ToolModeMenu(toolMode);
  return 1;
}

short HandleTemplates() {
  const SInt16 saved = Material();
  // Templates are made for film only: from reflective the dialog offers
  // positive film, and the scanner changes over only once a template was
  // made, so that a cancelled dialog leaves the settings, their files and
  // the preview as they were.
  short material = saved == kMaterialReflective ? SInt16(kMaterialPositive) : saved;
  FSSpec folder{};
  const OSErr chosen = InDialog([&] {
    return CallHook(GetFamilyLinks().CXMTemplateDialog, &folder, &material, GetScannerAttached());
  });
  if (chosen != noErr) return chosen;
  if (saved == kMaterialReflective && GetMenuOwners().HandleMaterialMenuChanged) ChooseMaterial(kMaterialPositive);
  PRVM_DisablePreviewUpdate();
  CIMEvent(CIM_NewContext, kCIMPreview, GetCurrentModelCode(), long(&folder));
  if (material != saved) NewMaterial(material, saved, folder, true);
  PRVM_EnablePreviewUpdate();
  RebuildPreview(true);
  NegativeWindow();
  return 1;
}
