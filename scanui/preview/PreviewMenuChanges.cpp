// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's menus that change what the whole interface is set up for:
// the scanner menu (one item per scanner found) and the material menu
// (what the scanner offers), a change of either taking the scanner's side
// of the interface down and building it again; the ruler button's units
// and colours; pop-up menus over an area of the window; and the window's
// activation.
#include <devicecodes/ModelCodes.h>

#include <glimmerset/PreviewWindow.h>

#include "DustRemovalControls.h"
#include "WindowLinks.h"
#include "FamilyLinks.h"
#include "HookTable.h"
#include "MenuOwners.h"
#include "PreviewWindowParts.h"
#include "WindowMenus.h"

#include <glimmerset/CalibrationAlert.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/WindowManager.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsDefaults.h>

#include <pixelmill/PString.h>

#include <utilkit/ColorPickMgr.h>
#include <utilkit/DisplayUtils.h>

#include <widgetry/Rulers.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <cstdio>
#include <cstring>

namespace pw_menuchanges {

constexpr MenuID kMCMaterialMenu = 128, kMCImageTypeMenu = 16131;
constexpr SInt16 kMCScannerCommandItems = 7;
constexpr long kMCReadyTicks = 1200, kMCScannerReadyTicks = 30;
constexpr long kMCMaterialChangedOption = 0x10, kMCRulerUnitOption = 0x1;
constexpr SInt16 kMCFocusSourceCapability = 151;
// Interface strings of the scanner items: the bus kinds, and a SCSI
// scanner's bus and identifier.
constexpr SInt16 kStringSCSI = 145, kStringUSB = 146, kStringFireWire = 147;
constexpr SInt16 kStringSCSIBus = 143, kStringSCSIID = 144;
// The ruler menu: units 1 to 7 (6 pixels), then the two colours.
constexpr SInt16 kMCRulerPenItem = 8;
constexpr SInt32 kMCRulerColourPickerFlags = 527;
// The colour swatches beside items 8 and 9: entry 0 of each icon's table.
constexpr SInt16 kMCRulerPenSwatch = 381, kMCRulerBackSwatch = 382;

SInt16 CurrentMaterial() { return PWPrefWord(uipb::kMaterial); }

void ScannerNotReady() { ErrorMessage(FourCC("PW02"), 2, 1, kPWEngineNotReadyErr, 1); }

void EnableItem(MenuRef menu, MenuItemIndex item, bool on) {
  if (on)
    EnableMenuItem(menu, item);
  else
    DisableMenuItem(menu, item);
}

void CheckOnlyItem(MenuRef menu, MenuItemIndex first, MenuItemIndex last, MenuItemIndex item) {
  if (!menu) return;
  for (MenuItemIndex i = first; i <= last; ++i) CheckMenuItem(menu, i, i == item);
}

void AppendUIString(Str255 text, SInt16 string) {
  SInt16 length = 0, found = 0;
  if (const unsigned char* s = GetUIString(string, 0, &length, &found); s && found) Pstrcat(text, s);
}

void AppendCText(Str255 text, const char* c) {
  Str255 p{};
  p[0] = UInt8(std::strlen(c));
  std::memcpy(p + 1, c, p[0]);
  Pstrcat(text, p);
}

// "<bus>: <name>", and a SCSI scanner's bus and identifier after it.
void ScannerItemText(const SEM2_SCANNER& entry, Str255 text) {
  text[0] = 0;
  AppendUIString(text, entry.busKind == kSEBusUSB        ? kStringUSB
                       : entry.busKind == kSEBusFireWire ? kStringFireWire
                                                         : kStringSCSI);
  AppendCText(text, ": ");
  char name[sizeof entry.name + 1] = {};
  std::memcpy(name, entry.name, sizeof entry.name);
  AppendCText(text, name);
  if (entry.busKind == kSEBusSCSI && entry.location != -1) {
    char number[16];
    AppendUIString(text, kStringSCSIBus);
    std::snprintf(number, sizeof number, "%d", int(entry.location));
    AppendCText(text, number);
    AppendUIString(text, kStringSCSIID);
    std::snprintf(number, sizeof number, "%d", int(entry.deviceID));
    AppendCText(text, number);
  }
}

// The settings window's dust-removal controls follow the scanner and the
// material: reflective originals on the models that clean them, film on
// the film scanners (model 31 only with its holder recognised).
void DustRemovalFollowsMaterial(SInt16 material, SInt16 model) {
  CallHook(GetFamilyLinks().SetDustRemovalControls, DustRemovalMaterialReason(material, model));
}

// The focusing models read film and paper from different sources.
void FocusSourceFollowsMaterial(SInt16 material, SInt16 model) {
  if (!IsDualFrameModel(model)) return;
  UInt32 word = 0;
  SInt16 status = 0;
  SEGet(kMCFocusSourceCapability, 0, SEData(&word), &status);
  if (status != kSEStatusOK) return;
  SESet(kMCFocusSourceCapability, material == kMaterialReflective ? 1 : 2, 0, &status);
}

void TagWindowsAgain() {
  if (PWPrefWord(uipb::kPreviewTool) & 0x1) CIMCallSelf(CIM_ShowTagWindows, kCIMPreview, 0, 0);
}

// After a change the preview starts again at full size.
void ZoomBackToOne() {
  if (gPWZoomLevel == 1) return;
  gPWZoomLevel = gPWPreZoomLevel = 1;
  if (PWRec()) drawPWZoomLevel();
}

void NegativeWindowFollowsMaterial() {
  if (auto show = GetWindowLinks().NegScanSettingsShowUI) show(CurrentMaterial() == kMaterialNegative);
}

// Where the ruler's pen or background colour is stored.
std::size_t RulerColourAt(bool pen) { return uipb::kRulerButtons + (pen ? 0 : 6); }

RGBColor StoredRulerColour(const UIPB& prefs, bool pen) {
  const std::size_t at = RulerColourAt(pen);
  return RGBColor{prefs.u16(at), prefs.u16(at + 2), prefs.u16(at + 4)};
}

// The swatch of the ruler menu's pen or background item shows the stored
// colour the next time the menu is drawn.
void RecolourRulerSwatch(const UIPB& prefs, bool pen) {
  Handle icon = GetResource(FourCC("cicn"), pen ? kMCRulerPenSwatch : kMCRulerBackSwatch);
  if (!icon) return;
  const RGBColor colour = StoredRulerColour(prefs, pen);
  QPColorPickMgr().ChangeCIconIXColor(icon, 0, &colour);
}

// The ruler's pen (8) or background colour (9) picked from the stored one.
void PickRulerColour(UIPB& prefs, bool pen) {
  RGBColor colour = StoredRulerColour(prefs, pen);
  if (QPColorPickMgr().DoGetColorDlg(&colour, kMCRulerColourPickerFlags, 0) != noErr) return;
  const std::size_t at = RulerColourAt(pen);
  prefs.set16(at, colour.red);
  prefs.set16(at + 2, colour.green);
  prefs.set16(at + 4, colour.blue);
  if (pen)
    Ruler_SetPenColor(colour);
  else
    Ruler_SetBackColor(colour);
  DrawRuler();
  RecolourRulerSwatch(prefs, pen);
}

// Item `item` of the ruler menu carried out: a unit, or the rulers' pen or
// background colour. The ruler button's menu shows the unit in force.
void RulerChoice(UIPB& prefs, SInt16 item, ControlRef button) {
  if (item >= 1 && item < kMCRulerPenItem) {
    const SInt16 unit = SInt16(item == 6 ? -1 : item - 1);
    if (unit != prefs.s16(uipb::kRulerUnit)) {
      prefs.setS16(uipb::kRulerUnit, unit);
      CIMEvent(CIM_DisplayOptionsChanged, kCIMPreview, kMCRulerUnitOption, unit);
    }
  } else if (item >= kMCRulerPenItem) {
    PickRulerColour(prefs, item == kMCRulerPenItem);
  }
  const SInt16 unit = prefs.s16(uipb::kRulerUnit);
  const SInt16 unitItem = SInt16(unit == -1 ? 6 : unit + 1);
  SetControlData(button, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof unitItem, &unitItem);
}

}  // namespace pw_menuchanges

using namespace pw_menuchanges;

SInt16 BuildScannerMenu(MenuRef menu) {
  const SEM2_SCANNER* list = SEM2_GetScannerList();
  if (!menu || !list) return 0;
  const SInt16 total = SEM2_GetScannerNumber(), current = SEM2_GetCurrentScannerIndex();
  SInt16 n = 0;
  for (; n < total && n < kMaxScanners && list[n].setID[0]; ++n) {
    Str255 text{};
    ScannerItemText(list[n], text);
    // Inserted as a placeholder first: the name is set literally, so its
    // characters never act as menu metacharacters.
    InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\x01x"), MenuItemIndex(n));
    const MenuItemIndex item = MenuItemIndex(n + 1);
    SetMenuItemText(menu, item, text);
    EnableItem(menu, item, list[n].status == kScannerUsable);
    CheckMenuItem(menu, item, n == current);
  }
  return n;
}

SInt16 ClearScannerMenu(MenuRef menu) {
  if (!menu) return 0;
  const SInt16 count = SInt16(CountMenuItems(menu));
  for (SInt16 i = kMCScannerCommandItems; i < count; ++i) DeleteMenuItem(menu, 1);
  return count;
}

void AdjustMaterialMenu(unsigned char menuOnly) {
  UIPB* prefs = PWPrefs();
  MenuRef menu = GetMenuHandle(kMCMaterialMenu);
  if (!prefs) return;
  const SInt16 offered = GetScannerAttached();
  if (menu)
    for (SInt16 m = kMaterialReflective; m <= kMaterialNegative; ++m) EnableItem(menu, MenuItemIndex(m + 1), offered & (1 << m));
  SInt16 material = prefs->s16(uipb::kMaterial);
  const bool inRange = material >= kMaterialReflective && material <= kMaterialNegative;
  // With nothing offered the material stays as it is (every item disabled).
  if (offered && (!inRange || !(offered & (1 << material)))) {
    for (SInt16 m = kMaterialReflective; m <= kMaterialNegative; ++m)
      if (offered & (1 << m)) {
        material = m;
        break;
      }
    prefs->setS16(uipb::kMaterial, material);
  }
  CheckOnlyItem(menu, 1, 3, MenuItemIndex(material + 1));
  if (!menuOnly) pw_context::SetMaterialButton(material);
}

void HandleMaterialMenuChanged(SInt16 item) {
  UIPB* prefs = PWPrefs();
  if (!prefs) return;
  const SInt16 old = prefs->s16(uipb::kMaterial);
  if (SEMTestFuncReady(kMCReadyTicks, nullptr, 0, 0, 0) != 1) {
    pw_context::SetMaterialButton(old);
    ScannerNotReady();
    return;
  }
  if (item == old + 1 || item < 1 || item > 3) return;
  prefs->setS16(uipb::kMaterial, SInt16(item - 1));
  const SInt16 material = prefs->s16(uipb::kMaterial), model = GetCurrentModelCode();
  DustRemovalFollowsMaterial(material, model);
  FocusSourceFollowsMaterial(material, model);
  PRVM_DisablePreviewUpdate();
  KDSP_SetWatchCursor();
  TermUIForScanner();
  SEMSetMaterial(3, material);
  if (model != kFilmHolderModel && T3_showCalibrationAlert(prefs, nullptr) == kWMCalibrationStartedErr) gDone |= 0x1;
  LoadCurrentPreviewFrame(prefs);
  pw_context::NegativeWindow();
  if (CIMEvent(CIM_DisplayOptionsChanged, kCIMPreview, kMCMaterialChangedOption, old) != 0) {
    InitDepthMenu(GetMenuHandle(kMCImageTypeMenu), nullptr);
    pw_context::MaterialDefaults();
    pw_context::SetMaterialButton(material);
    InitT2Menu(0);
    PRVM_EnablePreviewUpdate();
    pw_context::RebuildPreview(true);
    TagWindowsAgain();
    InitCursor();
    ZoomBackToOne();
    return;
  }
  // A window refused the material: everything goes back to the old one.
  SaveCurrentPreviewFrame(prefs);
  TermUIForScanner();
  SEMSetMaterial(3, old);
  prefs->setS16(uipb::kMaterial, old);
  InitUIForScanner();
  pw_context::SetMaterialButton(old);
  CheckOnlyItem(GetMenuHandle(kMCMaterialMenu), 1, 3, MenuItemIndex(old + 1));
  LoadCurrentPreviewFrame(prefs);
  pw_context::NegativeWindow();
  InitCursor();
  PRVM_EnablePreviewUpdate();
}

void HandleScannerChanged(MenuRef menu, SInt16 item, SInt16 itemCount) {
  UIPB* prefs = PWPrefs();
  const SInt16 oldModel = GetCurrentModelCode(), oldIndex = SEM2_GetCurrentScannerIndex();
  const SInt16 oldMode = PWPrefWord(uipb::kAutoCorrectionMode);
  if (!prefs || item == oldIndex + 1) return;
  if (SEMTestSEReadyOnScanner(kMCScannerReadyTicks, SEM2_GetScannerList(), SInt16(item - 1)) != 1) {
    ScannerNotReady();
    return;
  }
  CheckOnlyItem(menu, 1, MenuItemIndex(itemCount - kMCScannerCommandItems), MenuItemIndex(item));
  PRVM_DisablePreviewUpdate();
  KDSP_SetWatchCursor();
  NEGCFPM_Term();
  TermUIForScanner();
  SEM2_UnSetScanner();
  SEM2_SetCurrentScannerByIndex(SInt16(item - 1));
  NEGCFPM_Init(CurrentMaterial(), GetCurrentModelCode());
  // The change stands even when a window could not follow it.
  pw_context::ReportSwitch(CIMEvent(CIM_ScannerChanged, kCIMPreview, oldModel, 0));
  AdjustMaterialMenu(0);
  InitDepthMenu(GetMenuHandle(kMCImageTypeMenu), nullptr);
  InitT2Menu(0);
  CIMEvent(CIM_SettingsWindowRebuild, kCIMPreview, CurrentMaterial(), CurrentMaterial());
  pw_context::MaterialDefaults();
  PRVM_EnablePreviewUpdate();
  pw_context::RebuildPreview(true);
  TagWindowsAgain();
  const SInt16 mode = PWPrefWord(uipb::kAutoCorrectionMode);
  if (mode != oldMode) CIMEvent(CIM_PreferencesChanged, kCIMPreview, mode, oldMode);
  InitCursor();
  NegativeWindowFollowsMaterial();
}

long HandleMenuAreaClick(Rect area, SInt16 menuID) {
  MenuRef menu = GetMenuHandle(menuID);
  if (!menu) return 0;
  Point corner{area.bottom, area.left};
  {
    PWPortScope port;
    LocalToGlobal(&corner);
  }
  const long chosen = PopUpMenuSelect(menu, corner.v, corner.h, 0);
  if (chosen >= 0x10000) HandleMenuChoice(chosen);
  return chosen;
}

void HandleMaterialButtonClick(EventRecord* event, Point where, ControlRef button) {
  if (!PWRec() || !button) return;
  HandleControlClick(button, where, event ? event->modifiers : 0, nullptr);
  SInt16 item = 0;
  GetControlData(button, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item, nullptr);
  if (item >= 1) HandleMenuChoice(long(kMCMaterialMenu) << 16 | item);
  // The button and its menu show the material in force, whatever came of it.
  pw_context::SetMaterialButton(CurrentMaterial());
  CheckOnlyItem(GetMenuHandle(kMCMaterialMenu), 1, 3, MenuItemIndex(CurrentMaterial() + 1));
}

void HandleRulerButtonSelect(EventRecord* event, Point where, ControlRef button) {
  UIPB* prefs = PWPrefs();
  if (!PWRec() || !button || !prefs) return;
  RecolourRulerSwatch(*prefs, true);
  RecolourRulerSwatch(*prefs, false);
  if (HandleControlClick(button, where, event ? event->modifiers : 0, nullptr) != kControlMenuPart) return;
  SInt16 item = 0;
  GetControlData(button, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item, nullptr);
  RulerChoice(*prefs, item, button);
}

void HandleUnitsAndRulers() {
  PreviewWindowRecord* pw = PWRec();
  UIPB* prefs = PWPrefs();
  MenuRef units = nullptr;
  if (!pw || !pw->rulerPopup || !prefs ||
      GetControlData(pw->rulerPopup, kControlMenuPart, kControlBevelButtonMenuRefTag, sizeof units, &units,
                     nullptr) != noErr ||
      !units)
    return;
  RecolourRulerSwatch(*prefs, true);
  RecolourRulerSwatch(*prefs, false);
  Rect button{};
  GetControlBounds(pw->rulerPopup, &button);
  Point corner{button.bottom, button.left};
  {
    PWPortScope port;
    LocalToGlobal(&corner);
  }
  const long chosen = PopUpMenuSelect(units, corner.v, corner.h, 0);
  if (chosen >= 0x10000) RulerChoice(*prefs, SInt16(chosen & 0xFFFF), pw->rulerPopup);
}

void PreviewWinActivateHandler(WindowRef window, Boolean active) {
  PreviewWindowRecord* pw = PWRec();
  if (!window) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  if (!pw || pw->window != window) return;
  for (ControlRef bar : {pw->verticalBar, pw->horizontalBar})
    if (bar) HiliteControl(bar, active ? 0 : 255);
  if (active) return;
  const RGBColor black{0, 0, 0};
  RGBForeColor(&black);
  SetPort(saved);
}

void PreviewScannerMenuOwners(MenuOwners& o) {
  o.BuildScannerMenu = [](MenuRef menu) { BuildScannerMenu(menu); };
  o.ClearScannerMenu = [](MenuRef menu) { ClearScannerMenu(menu); };
  o.AdjustMaterialMenu = [](SInt16 menuOnly) { AdjustMaterialMenu(menuOnly ? 1 : 0); };
  o.HandleMaterialMenuChanged = HandleMaterialMenuChanged;
  o.HandleScannerChanged = HandleScannerChanged;
}

// Shared with the context commands of the settings windows.
namespace pw_context {

void ReportSwitch(SInt16 result) {
  if (result != 1) ErrorMessage(FourCC("PW02"), 2, 1, result, 1);
}

void SetMaterialButton(SInt16 material) {
  if (PWRec()) WMPWSetupMaterialMenuButton(&gPreviewWindow->materialButton, material, 0);
}

void MaterialDefaults() {
  SInt16 exposure[4] = {};
  SEMSetpMaterialDefExposure(exposure);
  if (UIPB* uipb = PWPrefs())
    for (int i = 0; i < 4; ++i) uipb->setS16(uipb::kExposureInUse + 2 * std::size_t(i), exposure[i]);
}

void NegativeWindow() {
  Handle job = nullptr;
  auto follow = GetWindowLinks().NegScanSettingsFollowMaterial;
  if (follow && SJDBGetUISB(SJDBGetCur(), nullptr, &job) == 1 && job) follow(job, PWPrefs());
}

void RebuildPreview(bool drawFirst) {
  InitUIForScanner();
  if (!PWRec()) return;
  SetScrollValue();
  Rect area{};
  GetDisplayArea(&area);
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(gPreviewWindow->window);
  PWEraseIn(area, swbackcolor);
  SetPort(saved);
  if (drawFirst) DrawPreviewWindow(0);
  PrepareDisplayBuffer(nullptr, 0);
  if (!drawFirst) DrawPreviewWindow(0);
}

}  // namespace pw_context
