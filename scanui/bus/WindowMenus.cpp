// SPDX-License-Identifier: GPL-3.0-or-later
// Building, refreshing and removing the framework's menus, and carrying
// out a choice.
#include "WindowMenus.h"

#include "HookTable.h"
#include "MenuOwners.h"
#include "WindowLinks.h"
#include "WindowRecords.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WindowManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/WindowLayers.h>

#include <widgetry/TemplateManager.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

#include <initializer_list>

// Loads the framework's menus into the hierarchical list, keeps their check marks and enabled
// states in step with the parameter block and the scanner, and turns a choice into a call to the
// code that owns the command. No menu handle is kept between calls: menus are found again by
// number, so InitT2Menu must have built them before a refresh, a key search or a choice can find
// one. MenuEvent packs menu and item into one long, HandleMenuChoice unpacks it and passes it to
// one function per menu. Owners' hooks may be null and are tested before each call. Shared state
// lives in the parameter block, reached through Field and SetField.
UInt32 gWMImageTypeMenuBitMask = 0xFFFFFFFF;

namespace {

// Resource numbers and menu list numbers are the same, so one constant serves both GetMenu and
// GetMenuHandle.
enum : MenuID {
  kMaterialMenu = 128,
  kAuxLinesMenu = 129,
  kToolModeMenu = 188,
  kImageTypeMenu = 16131,
  kScannerMenu = 16135,
  kViewMenu = 16136,
  kPreferencesMenu = 16137,
  kMeterMenu = 16138,
  kContextMenu = 16139,
  kToolsMenu = 16140,
  kHelpMenu = 16141,
};

// The menus of the windows' pop-up controls, loaded in this order (16178 to
// 16189: the saved-settings popups of the settings window).
constexpr MenuID kControlMenus[] = {16133, 16155, 16134, 16130, 16131, 16156, 16157, 16158, 16154, 16170, 16171,
                                    16172, 16173, 16174, 16175, 16176, 16159, 16178, 16179, 16180, 16181, 16182,
                                    16183, 16184, 16185, 16186, 16187, 16188, 16189, 16132, 1020,  1120,  700,
                                    701,   570,   1014,  1015};
// Every menu the tear-down removes.
constexpr MenuID kAllMenus[] = {16133, 16155, 16134, 16130, 16131, 16156, 16157, 16158, 16154, 16170, 16171,
                                16172, 16173, 16174, 16175, 16176, 16159, 16139, 16135, 16136, 16137, 16140,
                                16141, 16178, 16179, 16180, 16181, 16182, 16183, 16184, 16185, 16186, 16187,
                                16188, 16189, 16132, 128,   129,   16138, 26001, 26002, 253,   1020,  1120,
                                700,   701,   570,   1014,  1015,  188};

// Parameter-block fields (byte offsets).
enum : std::size_t {
  kInfoShown = 12,
  kJobsShown = 14,
  // Also the base for the window corners: HandleHideShowWind adds twice the slot number, so slot 7
  // keeps left and top at 30 and 32, slot 9 at 34 and 36.
  kPositionFlags = 16,
  kJobsRight = 42,
  kJobsBottom = 44,
  kAuxLineChoice = 108,
  kOverlayFlags = 116,
  kMeterOptions = 118,
  kPrefItem11 = 128,
  kMaterialField = 130,
  // First of four consecutive words (132, 134, 136, 138), which MaterialMenu fills together.
  kDefaultExposure = 132,
  kToolMode = 1082,
  kPrefsShifted = 1236,
  kAutoFocusReflective = 1310,
  kAutoFocusOther = 1312,
};

// Either bit is enough, since the mask is tested for any overlap. It greys the scanner menu as
// well as the context menu.
constexpr UInt32 kCAPINoContextMenus = 0x20000 | 0x40000;

const MenuOwners& Owners() { return GetMenuOwners(); }
UIPB* PB() { return BaseGetUIPB(); }
// Without a parameter block every field reads 0, which callers take as material 0 and tool mode 0.
SInt16 Field(std::size_t at) { return PB() ? PB()->s16(at) : 0; }
// Without a parameter block the value is dropped silently, so a later Field call still returns 0.
void SetField(std::size_t at, SInt16 v) {
  if (PB()) PB()->setS16(at, v);
}

// Removes a menu of that number from the list and releases it.
void Remove(MenuID id) {
  if (MenuRef m = GetMenuHandle(id)) {
    // The menu leaves the list before it is released; the other order would leave the list holding
    // a disposed menu.
    DeleteMenu(id);
    DisposeMenu(m);
  }
}

// Loads the menu's resource and inserts it among the hierarchical menus;
// null when the resource is missing (the menu is then skipped).
MenuRef Load(MenuID id) {
  MenuRef m = GetMenu(id);
  if (m) InsertMenu(m, kInsertHierarchicalMenu);
  return m;
}

// Keeps the item's present text when the string can't be found, and accepts a null menu, so
// callers need not check either.
void SetItemText(MenuRef menu, SInt16 item, SInt16 uiString) {
  SInt16 length = 0, found = 0;
  const unsigned char* text = GetUIString(uiString, 0, &length, &found);
  if (menu && text) SetMenuItemText(menu, MenuItemIndex(item), text);
}

void Enable(MenuRef menu, SInt16 item, bool on) {
  if (!menu) return;
  // Item 0 would address the whole menu instead of one line, so callers pass numbers from 1.
  on ? EnableMenuItem(menu, MenuItemIndex(item)) : DisableMenuItem(menu, MenuItemIndex(item));
}

bool CommandAPIHidesMenus() {
  return UIGetUIRunningMode() == kRunCommandAPI && (UIGetUICAPIUIFlag() & kCAPINoContextMenus);
}

// Mode 0 marks item 1 and mode 1 marks item 2; any other value clears both marks.
void CheckToolMode(MenuRef menu, SInt16 mode) {
  if (!menu) return;
  CheckMenuItem(menu, 1, mode == 0);
  CheckMenuItem(menu, 2, mode == 1);
}

// After the tool mode changed: the preview, the tag windows, the settings
// window's tool rows and its automatic-correction box follow.
void ToolModeChanged(SInt16 now, SInt16 before, bool tellPreview) {
  if (Owners().ToolModeLayout) Owners().ToolModeLayout();
  if (tellPreview) {
    if (auto post = GetWindowLinks().CIMEvent) post(138, 1, now, before);
  }
  if (Owners().T3_TAGW_UpdateValuesAllTagWindows) Owners().T3_TAGW_UpdateValuesAllTagWindows();
  if (Owners().IsAutoCorrectionSetInUISB && Owners().IsAutoCorrectionSetInUISB() &&
      Owners().SetAutoCorrChkBoxUIByUIPB_UISB) {
    Owners().SetAutoCorrChkBoxUIByUIPB_UISB();
  }
}

// The buffer starts as zeros and a status of 0 or less gives 0, so a failed query reads as a
// scanner with no capability bits set.
UInt16 EngineWord(SInt16 code) {
  UInt16 words[4] = {};
  SInt16 status = 0;
  SECapAvail(code, 0, SEData(words), &status);
  return status > 0 ? words[0] : 0;
}

// Templates are offered when the model has a folder of them for the material.
void TemplatesItem(MenuRef context) {
  if (context) Enable(context, 5, TMPLGetInfo(GetCurrentModelCode(), Field(kMaterialField), nullptr) == 1);
}

// Dialogs run with the floating windows and the first document window
// deactivated.
template <typename F>
void Dialog(F call) {
  // The hook is called without a test here, so callers check it first; that also avoids
  // deactivating and reactivating windows when there is no dialog.
  DeactivateFloatersAndFirstDocumentWindow();
  call();
  ActivateFloatersAndFirstDocumentWindow();
}

// A refresh only moves the check mark, with material 0 on item 1. A build also lets the owner
// adjust the menu, passes the material to the scanner, and then updates everything that depends on
// it.
void MaterialMenu(unsigned char build) {
  MenuRef menu = build ? Load(kMaterialMenu) : GetMenuHandle(kMaterialMenu);
  if (!menu) return;
  if (!build) {
    for (UInt16 i = CountMenuItems(menu); i >= 1; --i) CheckMenuItem(menu, i, false);
    CheckMenuItem(menu, MenuItemIndex(Field(kMaterialField) + 1), true);
    return;
  }
  // Read before AdjustMaterialMenu because that hook may change the field; the comparison below
  // decides whether the scanner's interface has to be restarted.
  const SInt16 before = Field(kMaterialField);
  if (Owners().AdjustMaterialMenu) Owners().AdjustMaterialMenu(build);
  const SInt16 material = Field(kMaterialField);
  CheckMenuItem(menu, MenuItemIndex(material + 1), true);
  if (IsScanner()) SEMSetMaterial(3, material);  // without a scanner there is no source to select
  if (material != before) {
    // The event goes out between the shutdown and the new start, and carries the old material; the
    // new one is already in the parameter block.
    TermUIForScanner();
    if (auto post = GetWindowLinks().CIMEvent) post(179, 1, 0x10, before);
    InitUIForScanner();
  }
  if (PB()) {
    LoadCurrentPreviewFrame(PB());
    SInt16 exposure[4] = {};
    // The four exposures are stored only when the call reports 1; otherwise the values already in
    // the block stay.
    if (SEMSetpMaterialDefExposure(exposure) == 1) {
      for (std::size_t i = 0; i < 4; ++i) SetField(kDefaultExposure + 2 * i, exposure[i]);
    }
  }
  // Passing the present menu matters: InitDepthMenu resets the bit mask only when it is given an
  // old menu.
  InitDepthMenu(GetMenuHandle(kImageTypeMenu), nullptr);
}

}  // namespace

SInt16 InitT2Menu(unsigned char build) {
  const MenuOwners& o = Owners();
  if (build) {
    WMDeleteQkeyConflictMenu();
    for (MenuID id : kControlMenus) {
      // Removing first keeps a repeated build from leaving two menus with the same number in the
      // list.
      Remove(id);
      Load(id);
    }
  }
  // Settings contexts.
  MenuRef context = nullptr;
  if (build) {
    context = GetMenu(kContextMenu);
    if (context && UIGetUIRunningMode() == kRunBatch) {
      // Batch mode renames the new, load, save and show-path items; this is done before the menu
      // is inserted.
      for (auto [item, text] : {std::pair{1, 131}, {2, 132}, {3, 133}, {7, 134}}) SetItemText(context, item, text);
    }
    // Item 0 stands for the whole menu, so every line is greyed while the items keep their own
    // states.
    if (context && CommandAPIHidesMenus()) DisableMenuItem(context, 0);
    if (context) InsertMenu(context, kInsertHierarchicalMenu);
  } else {
    context = GetMenuHandle(kContextMenu);
  }
  TemplatesItem(context);
  // Scanners.
  MenuRef scanners = nullptr;
  if (build) {
    if ((scanners = GetMenu(kScannerMenu))) {
      if (o.BuildScannerMenu) o.BuildScannerMenu(scanners);
      if (CommandAPIHidesMenus()) DisableMenuItem(scanners, 0);
      InsertMenu(scanners, kInsertHierarchicalMenu);
    }
  } else {
    scanners = GetMenuHandle(kScannerMenu);
  }
  if (scanners) {
    SInt16 status = 0;
    const bool control = SECapAvail(130, 0, 0, &status) > 0 || SECapAvail(131, 0, 0, &status) > 0;
    // The scanner control command is the last item, wherever the number of scanners puts it. It is
    // enabled when either capability, 130 or 131, is reported.
    Enable(scanners, SInt16(CountMenuItems(scanners)), control);
  }
  // Views.
  if (build) {
    if (o.SetViewMenuItems) o.SetViewMenuItems(1, 1);
    if (MenuRef view = GetMenu(kViewMenu)) {
      if (o.BuildViewMenu) o.BuildViewMenu(view, 1);
      InsertMenu(view, kInsertHierarchicalMenu);
    }
  } else if (o.ReBuildViewMenu) {
    o.ReBuildViewMenu();
  }
  // Preferences.
  MenuRef prefs = build ? Load(kPreferencesMenu) : GetMenuHandle(kPreferencesMenu);
  if (prefs) {
    // Done only when building: the menu then comes from its resource, whereas on a refresh this
    // would delete whatever had moved up to position 13.
    if (build) DeleteMenuItem(prefs, 13);
    for (MenuItemIndex item : {4, 5, 8, 9}) SetMenuItemModifiers(prefs, item, kMenuShiftModifier);
    CheckMenuItem(prefs, 11, Field(kPrefItem11) == 1);
  }
  CheckToolMode(GetMenuHandle(kToolModeMenu), Field(kToolMode));
  if (MenuRef aux = GetMenuHandle(kAuxLinesMenu)) {
    const SInt16 choice = Field(kAuxLineChoice);
    // Indexed by the stored choice, giving the item to mark: choice 0 marks item 4 and choice 3
    // marks item 1. A choice outside 0 to 3 leaves all four unmarked.
    constexpr SInt16 kItemOfChoice[4] = {4, 2, 3, 1};
    for (SInt16 item = 1; item <= 4; ++item) {
      CheckMenuItem(aux, MenuItemIndex(item), choice >= 0 && choice < 4 && kItemOfChoice[choice] == item);
    }
  }
  if (build) {
    Load(kHelpMenu);
    Load(kToolsMenu);
  }
  if (o.UpdateCorrectionsMenu) o.UpdateCorrectionsMenu();
  if (o.UpdateHelpMenu) o.UpdateHelpMenu();
  if (build) {
    for (MenuID id : {MenuID(kMeterMenu), MenuID(26001), MenuID(26002), MenuID(253)}) Load(id);
  }
  if (o.EnableDisableCheckMeterMenuItems) o.EnableDisableCheckMeterMenuItems();
  // Must follow the first loop when building, because it replaces the image-type menu loaded
  // there.
  MaterialMenu(build);
  return 0;
}

void TermT3Menu() {
  // Remove passes over numbers that are not in the list, so this also works after a partial build
  // or when called twice.
  for (MenuID id : kAllMenus) Remove(id);
}

long MenuEvent(const EventRecord* event) {
  // Held keys count too, so a repeating key can choose the same item again.
  if (!event || (event->what != keyDown && event->what != autoKey)) return 0;
  const UInt8 c = UInt8(event->message & charCodeMask);
  // The order of the table decides which menu wins when two enabled items share a key.
  for (MenuID id : kAllMenus) {
    MenuRef menu = GetMenuHandle(id);
    if (!menu) continue;
    for (UInt16 item = 1, n = CountMenuItems(menu); item <= n; ++item) {
      // A disabled match doesn't end the search; a later enabled item with the same key is still
      // found. Menu 16131, item 2 gives 0x3F030002.
      if (TBIsMenuItemKey(menu, item, c, event->modifiers) && IsMenuItemEnabled(menu, item)) return (long(id) << 16) | item;
    }
  }
  return 0;
}

void InitDepthMenu(MenuRef old, MenuRef) {
  if (old) {
    DeleteMenu(GetMenuID(old));
    DisposeMenu(old);
    // The code below only clears bits, so the mask has to be full again before a rebuild or
    // earlier deletions would still show in it.
    gWMImageTypeMenuBitMask = 0xFFFFFFFF;
  }
  // Catches a menu still listed under this number when the caller passed null or a different menu.
  Remove(kImageTypeMenu);
  MenuRef menu = Load(kImageTypeMenu);
  if (!menu) return;
  // Values used without a scanner. They yield colour and grey, each at eight bits and above, so
  // nothing is deleted for lack of capability.
  UInt16 types = 0x17, depths = 0x281;
  if (IsScanner()) {
    types = EngineWord(kSECmdImage);
    depths = EngineWord(kSECmdDepth);
  }
  UInt16 allowedTypes = 0, allowedDepths = 0;
  // The hook can only narrow what the scanner offers, since its masks are combined with AND.
  if (Owners().TWAIN2WMData && Owners().TWAIN2WMData(&allowedTypes, &allowedDepths)) {
    types &= allowedTypes;
    depths &= allowedDepths;
  }
  const bool colour = types & 0x78, grey = types & 0x04, eight = depths & 0x80, high = depths & 0xAA00;
  const bool colour8 = colour && eight, colourHigh = colour && high, grey8 = grey && eight, greyHigh = grey && high;
  // Position in the menu as it now stands, not in the resource. Deleting an item moves the next
  // one up, so the counter advances only past items that stay.
  SInt16 at = 1;
  // Without any high depth, item 2 is deleted and grey takes its place, then item 3 is deleted and
  // the following colour item becomes 3. The mask ends as 0xFFFFFFF5, which tells the original
  // positions apart from the present ones.
  auto optional = [&](bool offered, UInt32 bit) {
    if (offered) {
      EnableMenuItem(menu, MenuItemIndex(at++));
    } else {
      DeleteMenuItem(menu, MenuItemIndex(at));
      gWMImageTypeMenuBitMask &= ~bit;
    }
  };
  auto item = [&](bool on) { Enable(menu, at++, on); };
  item(colour8);
  optional(colourHigh, 0x2);
  item(grey8);
  optional(greyHigh, 0x8);
  item(colour8);
  auto capiFlags = GetWindowLinks().CAPIGetOperationFlag;
  if (UIGetUIRunningMode() == kRunCommandAPI && capiFlags && (capiFlags() & 0x1)) {
    // Command API runs with this flag lose the sixth item whatever the scanner offers; in other
    // runs it is only greyed when colour is not available at eight bits.
    optional(false, 0x20);
  } else {
    item(colour8);
  }
  // Steps over one item whose state stays as the resource set it; the same happens before the last
  // two.
  ++at;
  for (int i = 0; i < 3; ++i) item(colour8);
  ++at;
  for (int i = 0; i < 2; ++i) item(grey8);
}

namespace {

void MeterChoice(MenuRef menu, SInt16 item) {
  const MenuOwners& o = Owners();
  UInt16 options = UInt16(Field(kMeterOptions));
  switch (item) {
    case 1:
    case 2:
      // The low four bits hold the first pair's choice and the next four the second pair's, and
      // each case preserves the other's bits. With 0x01 stored, item 5 gives 0x11.
      SetField(kMeterOptions, SInt16((options & ~0xFu) | UInt16(item - 1)));
      CheckMenuItem(menu, 1, item == 1);
      CheckMenuItem(menu, 2, item == 2);
      break;
    case 4:
    case 5:
      SetField(kMeterOptions, SInt16((options & ~0xF0u) | UInt16((item - 4) << 4)));
      CheckMenuItem(menu, 4, item == 4);
      CheckMenuItem(menu, 5, item == 5);
      if (o.DrawInfoWindow) o.DrawInfoWindow();
      break;
    default:
      // Items 7 to 11 pass sizes 1 to 5 to the owner.
      if (item >= 7 && item <= 11 && o.HandleCheckDropperSize) o.HandleCheckDropperSize(menu, SInt16(item - 6));
      break;
  }
  if (o.DrawColorMeter) o.DrawColorMeter();
}

void ToolModeChoice(MenuRef menu, SInt16 item) {
  if (item != 1 && item != 2) return;
  const SInt16 before = Field(kToolMode), now = SInt16(item - 1);
  // Stored before anyone is told. Choosing the current mode again only renews the check marks.
  SetField(kToolMode, now);
  CheckToolMode(menu, now);
  if (now != before) ToolModeChanged(now, before, true);
}

void ContextChoice(SInt16 item, SInt16 modeAtEntry) {
  const MenuOwners& o = Owners();
  switch (item) {
    case 1: if (o.HandleNewContext) o.HandleNewContext(); break;
    case 2: if (o.HandleLoadContext) o.HandleLoadContext(); break;
    case 3: if (o.HandleSaveContext) o.HandleSaveContext(); break;
    case 5: if (o.HandleTemplates) o.HandleTemplates(); break;
    case 7: if (o.ShowCurrentContextPath) Dialog(o.ShowCurrentContextPath); break;
    case 9:
      // Sets one bit and leaves the others in place; under the command API the whole word is then
      // reported.
      gDone |= 0x0001;
      if (auto report = GetWindowLinks().CAPIUIEventMessage; report && UIGetUIRunningMode() == kRunCommandAPI)
        report(gDone);
      break;
    default: break;
  }
  // A context that came with another tool mode keeps the mode the user had.
  const SInt16 now = Field(kToolMode);
  if (now != modeAtEntry) {
    SetField(kToolMode, modeAtEntry);
    CheckToolMode(GetMenuHandle(kToolModeMenu), modeAtEntry);
    // The loaded mode is passed as the previous one, and the preview gets no event for this
    // restoration.
    ToolModeChanged(modeAtEntry, now, false);
  }
}

void ScannerChoice(MenuRef menu, SInt16 item) {
  const MenuOwners& o = Owners();
  const SInt16 count = SInt16(CountMenuItems(menu));
  UIPB* uipb = PB();
  // The last seven items are fixed commands and are counted from the end, because the number of
  // scanners varies. With nine items, 1 and 2 are scanners, 4 shows scanner information, 5 probes,
  // 7 opens the driver manager and 9 the scanner control.
  if (item >= 1 && item <= count - 7) {
    if (o.HandleScannerChanged) o.HandleScannerChanged(menu, item, count);
  } else if (item == count) {
    if (o.DoScannerControlDialog) Dialog([&] { o.DoScannerControlDialog(uipb); });
  } else if (item == count - 2) {
    if (o.SEM2_DoScannerDriverManager) Dialog(o.SEM2_DoScannerDriverManager);
    // The scanner list is cleared and filled again after the driver manager closes, whether or not
    // anything was changed there.
    if (o.ClearScannerMenu) o.ClearScannerMenu(menu);
    if (o.BuildScannerMenu) o.BuildScannerMenu(menu);
  } else if (item == count - 4) {
    if (o.DLGScannerProbe) Dialog(o.DLGScannerProbe);
  } else if (item == count - 5) {
    if (o.ScanInfoDlg) Dialog(o.ScanInfoDlg);
  }
}

WindowRef MainWindow(SInt16 target) { return CallHook(GetWindowLinks().MainWindow, target); }

// False when there is no preview window; zoom commands are ignored unless the preview is the front
// document window.
bool PreviewInFront() {
  WindowRef preview = MainWindow(kCIMPreview);
  return preview && KVSAFrontNonFloatingWindow() == preview;
}

void ViewChoice(MenuRef menu, SInt16 item) {
  const MenuOwners& o = Owners();
  // The owner's count of view items at the top shifts all commands below. With five views, zoom is
  // at 7 and 8, fit at 10, settings at 12, information at 13, scan jobs at 14, tags at 15 and
  // markers at 16.
  const SInt16 n = o.T3WMPWGetVMImageItem ? o.T3WMPWGetVMImageItem() : 0;
  const SInt16 count = SInt16(CountMenuItems(menu));
  if (item >= 1 && item <= n) {
    if (o.HandleViewChanged) o.HandleViewChanged(menu, item);
  } else if (item == count) {
    if (o.acquireDoAbout) Dialog(o.acquireDoAbout);
  } else if (item == n + 2 || item == n + 3) {
    if (PreviewInFront() && o.HandleZoomButtonClick) o.HandleZoomButtonClick(item == n + 2 ? 1 : 0);
  } else if (item == n + 5) {
    gTogglePWZoomInOut = 1;
    if (o.DoResizeToFit) o.DoResizeToFit(0);
  } else if (item == n + 7) {
    if (WindowRef settings = MainWindow(kCIMSettings)) SelectReferencedWindow(settings);
    if (o.SelectSettingsWindows) o.SelectSettingsWindows();
  } else if (item == n + 8) {
    HandleHideShowWind(9, MainWindow(kCIMInfo), 0x100, menu);
  } else if (item == n + 9) {
    HandleHideShowWind(7, MainWindow(kCIMScanJob), 0x10, menu);
  } else if (item == n + 10) {
    HandleHideShowPreviewWindowItem(1, 1, item, menu);
  } else if (item == n + 11) {
    HandleHideShowPreviewWindowItem(2, 1, item, menu);
  }
}

// The tool mode changed in a preferences dialog.
void AfterPreferences(SInt16 modeBefore) {
  const SInt16 now = Field(kToolMode);
  if (now != modeBefore) ToolModeChanged(now, modeBefore, true);
}

void PreferencesChoice(MenuRef menu, SInt16 item) {
  const MenuOwners& o = Owners();
  UIPB* uipb = PB();
  // With this field set, the chosen number is one higher than the case below that serves it: item
  // 5 is handled as 4.
  if (Field(kPrefsShifted) != 0) --item;
  // Taken before a dialog can change the mode, so AfterPreferences can compare.
  const SInt16 mode = Field(kToolMode);
  switch (item) {
    case 1: if (o.HandleUnitsAndRulers) o.HandleUnitsAndRulers(); break;
    case 4: if (o.ColourProfilesDialog) Dialog([&] { o.ColourProfilesDialog(uipb); }); break;
    case 5: if (o.WhiteBlackPointManager) Dialog([&] { o.WhiteBlackPointManager(uipb); }); break;
    case 8: if (o.PSDialog) Dialog([&] { o.PSDialog(uipb); }); break;
    case 9: if (o.PrescanSetupDlg) Dialog([&] { o.PrescanSetupDlg(uipb); }); break;
    case 11: if (o.HandlePrefEffectChoice) o.HandlePrefEffectChoice(menu, 11); break;
    case 13: {
      if (o.MPDialog) Dialog([&] { o.MPDialog(uipb); });
      AfterPreferences(mode);
      // Read after the dialog has closed, so it reflects what was just chosen. Material 0 has its
      // own auto focus setting; all other materials share the second.
      const bool autoFocus = Field(Field(kMaterialField) == 0 ? kAutoFocusReflective : kAutoFocusOther) != 0;
      if (o.WMPWSetupToolsButton) {
        if (autoFocus) {
          o.WMPWSetupToolsButton(134, 0);
        } else {
          o.WMPWSetupToolsButton(134, 3);
          // With auto focus off, its tool can't stay current, so the frame tool is selected
          // whatever was active before. With it on, the current tool is left alone.
          gPWCurrentTool = 139;
          o.WMPWSetupToolsButton(139, 1);
        }
      } else if (!autoFocus) {
        gPWCurrentTool = 139;
      }
      if (o.RedrawPreview) o.RedrawPreview(Field(kOverlayFlags));
      break;
    }
    case 15: if (o.DLG_DoDefaultPreferenceDialog) o.DLG_DoDefaultPreferenceDialog(uipb); break;
    default: break;
  }
}

void ToolsChoice(SInt16 item) {
  const MenuOwners& o = Owners();
  Handle settings = nullptr;
  // A tool works on the current job's settings, so nothing happens without a job or when its
  // settings can't be fetched.
  if (SJDBGetCur() == kSJDBNoJob || SJDBGetUISB(SJDBGetCur(), nullptr, &settings) != 1 || !settings) return;
  UISB** job = reinterpret_cast<UISB**>(settings);
  const bool negative = Field(kMaterialField) == 2;
  auto open = [&](SInt16 tool) {
    if (o.HandleAIEButtonClick) o.HandleAIEButtonClick(job, tool);
  };
  // Material 2 has its own film type handler; the other materials open tool 7.
  auto filmType = [&] {
    if (negative) {
      if (o.HandleNegFilmTypeSelection) o.HandleNegFilmTypeSelection();
    } else {
      open(7);
    }
  };
  if (Field(kToolMode) == 1) {
    // Tool mode 1 orders the items differently: item 2 opens tool 8 and item 7 opens tool 3. The 0
    // for item 3 is a placeholder, replaced below by 4 or 9 depending on the job's image type.
    constexpr SInt16 kLCHTools[8] = {1, 8, 0, 10, 11, 12, 3, 6};
    if (item == 9) return filmType();
    if (item < 1 || item > 8) return;
    SInt16 tool = kLCHTools[item - 1];
    if (item == 3) tool = (*job)->s16(uisb::kImageType) <= 1 ? 4 : 9;
    return open(tool);
  }
  // In the other mode, items 1 to 6 are the tool numbers themselves.
  if (item >= 1 && item <= 6) return open(item);
  if (item == 7) filmType();
}

}  // namespace

void HandleMenuChoice(long choice) {
  if (choice == 0) return;
  const MenuID id = MenuID(choice >> 16);
  const SInt16 item = SInt16(choice & 0xFFFF);
  MenuRef menu = GetMenuHandle(id);
  // A choice from a menu no longer in the list is ignored.
  if (!menu) return;
  // Read before any handler runs, because loading a context can overwrite the field and
  // ContextChoice has to put it back.
  const SInt16 modeAtEntry = Field(kToolMode);
  switch (id) {
    case kMeterMenu: return MeterChoice(menu, item);
    case kMaterialMenu:
      if (Owners().HandleMaterialMenuChanged) Owners().HandleMaterialMenuChanged(item);
      return;
    case kToolModeMenu: return ToolModeChoice(menu, item);
    case kAuxLinesMenu:
      if (item >= 1 && item <= 4 && Owners().HandleCheckAuxLines) Owners().HandleCheckAuxLines(menu, item);
      return;
    case kContextMenu: return ContextChoice(item, modeAtEntry);
    case kScannerMenu: return ScannerChoice(menu, item);
    case kViewMenu: return ViewChoice(menu, item);
    case kPreferencesMenu: return PreferencesChoice(menu, item);
    case kToolsMenu: return ToolsChoice(item);
    case kHelpMenu:
      if (Owners().OpenMenuHelp) Owners().OpenMenuHelp(SInt16(item - 1));
      return;
    // Choices from the pop-up controls' menus have no case here and do nothing.
    default: return;
  }
}

void HandleHideShowWind(SInt16 slot, WindowRef window, SInt16 positionFlag, MenuRef viewMenu) {
  // If even an empty region can't be allocated, the window is left as it is.
  RgnHandle probe = NewRgn();  // the memory check
  if (!probe || !window) {
    if (probe) DisposeRgn(probe);
    return;
  }
  DisposeRgn(probe);
  const SInt16 n = Owners().T3WMPWGetVMImageItem ? Owners().T3WMPWGetVMImageItem() : 0;
  const bool information = slot == 9;
  // The two corner words lie at an offset computed from the slot, so only slots with space
  // reserved in the block may be passed.
  const std::size_t left = kPositionFlags + 2 * std::size_t(slot), top = left + 2;
  if (IsWindowVisible(window)) {
    // Marks the position as valid; without this bit the next showing ignores the saved corner.
    SetField(kPositionFlags, SInt16(Field(kPositionFlags) | positionFlag));
    Rect r{};
    // The content corner is saved because MoveWindow places the content, not the frame; saving the
    // frame would make the window drift each time.
    GetWindowBounds(window, kWindowContentRgn, &r);
    SetField(left, r.left);
    SetField(top, r.top);
    if (slot == 7) {
      SetField(kJobsRight, r.right);
      SetField(kJobsBottom, r.bottom);
    }
    HideReferencedWindow(window);
    SetItemText(viewMenu, SInt16(n + (information ? 8 : 9)), information ? 15 : 16);
    SetField(information ? kInfoShown : kJobsShown, 0);
  } else {
    // With no saved position, the window appears where it already is.
    if (Field(kPositionFlags) & positionFlag) MoveWindow(window, Field(left), Field(top), false);
    ShowReferencedWindow(window);
    // A saved place may lie outside the present screens, so the window is pulled back after it is
    // shown.
    KDSPAdjustWindowOntoScreenArea(window);
    SelectReferencedWindow(window);
    SetItemText(viewMenu, SInt16(n + (information ? 8 : 9)), information ? 18 : 19);
    SetField(information ? kInfoShown : kJobsShown, 1);
  }
}

void HandleHideShowPreviewWindowItem(UInt32 bit, SInt16 toggle, SInt16 item, MenuRef menu) {
  const MenuOwners& o = Owners();
  // With toggle 0 the stored bit is left alone and only its effects and the item's text are
  // applied. Toggling 0x2 in 0x3 leaves 0x1, so markers go off and the item gets string 116.
  if (toggle) SetField(kOverlayFlags, SInt16(UInt16(Field(kOverlayFlags)) ^ bit));
  const bool on = UInt16(Field(kOverlayFlags)) & bit;
  // The offset from the view count selects the effect, so bit and item must agree: 0x1 with offset
  // 10, 0x2 with offset 11.
  const SInt16 d = SInt16(item - (o.T3WMPWGetVMImageItem ? o.T3WMPWGetVMImageItem() : 0));
  if (d == 10) {
    // Only switching off acts on the tag windows here; switching on changes the flag and the
    // item's text.
    if (!on && o.T3_TAGW_HideAllTagWindows) o.T3_TAGW_HideAllTagWindows();
    SetItemText(menu, item, on ? 115 : 114);
  } else if (d == 11) {
    if (o.WMPWInvalPWMarkerRects) o.WMPWInvalPWMarkerRects();
    if (o.SetMarkerControlActive) o.SetMarkerControlActive(on);
    SetItemText(menu, item, on ? 117 : 116);
  }
}

namespace {
using OwnersTable = HookTable<MenuOwners>;
}  // namespace

// Returns a changeable reference, so other code can fill in the hooks; Owners reads the same table
// through a const reference.
MenuOwners& GetMenuOwners() { return OwnersTable::Current(); }
void ResetMenuOwners() { OwnersTable::Reset(); }
void SetBuiltinMenuOwners(void (*install)(MenuOwners& owners)) { OwnersTable::SetBuiltin(install); }
